#include "platform/TitleWidth.h"

#include <QApplication>
#include <QFontMetricsF>
#include <cmath>

namespace platform {

int windowWidthForTitle(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(title))) + TitleBarRoom;
}

} // namespace platform
