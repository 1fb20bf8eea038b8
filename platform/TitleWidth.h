#pragma once
// How wide a window must be for the window manager to show its title whole:
// the title in the application's font or in the desktop's title-bar font,
// whichever is wider, bold as title bars commonly draw it, plus room for the
// title bar's icon and buttons. Title bars that centre the title keep the
// buttons' room free on its other side as well, so the room counts twice.
#include <QString>

namespace platform {

constexpr int TitleBarRoom = 120;

int windowWidthForTitle(const QString& title);

} // namespace platform
