#pragma once
// The parts of a design that the dialogs edit, apart from the components:
// the window size, the author, the menu tree and the database settings, as
// one text. Equal texts before and after a dialog mean it changed nothing.
#include <QString>

namespace project {
class DesignModel;
}

namespace app {

QString projectSnapshot(const project::DesignModel& model);

} // namespace app
