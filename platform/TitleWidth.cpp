#include "platform/TitleWidth.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace platform {

int windowWidthForTitle(const QString& title)
{
    // The window manager's title font where the desktop names one, else the
    // application's; whichever needs more room.
    double widest = 0;
    for (QFont font : {QApplication::font(), QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
        font.setBold(true);
        widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(title));
    }
    return int(std::ceil(widest)) + TitleBarRoom;
}

} // namespace platform
