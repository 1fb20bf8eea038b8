#pragma once
// The check of a radio group's buttons ("OptionButtons") in the collection
// editor, for each typed field and for every field before the editor hands
// the buttons back: a number must be one the group holds (a left or top is
// kept as the whole number the group reads it as); a button keeps the name
// that it held itself when the editor opened, unless another button has
// taken that name since; any other name must be a free Java name bringing
// no method the class has. The name a new button carries before it is
// numbered is always taken. The caption and the selected state are not
// checked here.
#include "controls/CollectionExchange.h"

#include <QString>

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
QString optionButtonsFieldFault(const vantrel::CollectionEntries& entries, int row, int field, QString& text,
                                const components::DesignComponent& group, const project::DesignModel& model);

} // namespace app
