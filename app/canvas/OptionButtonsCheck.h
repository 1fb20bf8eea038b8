#pragma once
// The check of a radio group's buttons ("OptionButtons") as the collection
// editor takes each typed field: a number must be one the group holds (a
// left or top is kept as the whole number the group reads it as); a name
// typed over a button's must be a free Java name bringing no method the
// class has, as the group's buttons are checked when the editor hands them
// back (PropertyBinding). A name the group held already may stay, as often
// as it held it, and the name a new button carries before it is numbered is
// always taken. The caption and the selected state are not checked here.
#include <QString>
#include <QStringList>

namespace components {
class DesignComponent;
}
namespace project {
class DesignModel;
}

namespace app {

// Why `text` cannot stand in field `field` (from 1) of the entry at `row`
// (from 0) of `entries`, the group's buttons as the editor holds them; ""
// when it can, and `text` is then what the field keeps.
QString optionButtonsFieldFault(const QStringList& entries, int row, int field, QString& text,
                                const components::DesignComponent& group, const project::DesignModel& model);

} // namespace app
