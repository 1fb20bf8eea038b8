#pragma once
// The main window's caption: "Korvi" for a new, unchanged design, else
// "Korvi - " and the project file's name ("Unbenannt" without one), marked
// with "*" while the design has changes that are not saved.
#include <QString>

namespace app {

QString mainWindowTitle(const QString& projectFile, bool changed);

} // namespace app
