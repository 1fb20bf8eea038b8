#pragma once
// The start of the program: its three user settings and the project path
// on its command line.
#include <QString>
#include <QStringList>

namespace app {

class SettingsStore;
struct AppState;

// Reads "BlueJPath", "GridStyle" and "GridColor" into the state; writes
// nothing. A missing or mistyped value gives its default (empty, 0, 0); a
// GridStyle outside the 16-bit range reads as 0.
void readStartupSettings(const SettingsStore& settings, AppState& state);

// The project path of a command line, given as the program's arguments with
// the program's own name first: the arguments after it joined by one blank,
// with every double quote removed. Nothing is trimmed or split, so two
// names make one path. Empty when there are no arguments.
QString commandLinePath(const QStringList& arguments);

} // namespace app
