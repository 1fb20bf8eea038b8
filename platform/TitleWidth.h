#pragma once
// How wide a window must be for the window manager to show its title whole:
// the title in the application's font or in the desktop's title-bar font,
// whichever is wider, bold as title bars commonly draw it, plus room for the
// title bar's icon and close box.
#include <QString>

namespace platform {

constexpr int TitleBarRoom = 80;

int windowWidthForTitle(const QString& title);

} // namespace platform
