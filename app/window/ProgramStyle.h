#pragma once
// The program's widget style: the platform's own, except for the arrows of
// the overflow buttons of menu and tool bars. The style reads those from
// image files, and reading the first image file makes Qt load every image
// format plugin installed: a cost the program's start would pay for a
// button that shows only when the menu bar does not fit its window. Here
// they are drawn instead.
#include <QProxyStyle>

namespace app {

class ProgramStyle : public QProxyStyle
{
public:
    // Over the style of this name, as QStyleFactory makes it.
    explicit ProgramStyle(const QString& key) : QProxyStyle(key) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// The double arrow ("»" lying on its side when vertical) of an overflow
// button, side x side pixels on a transparent background.
QImage drawOverflowArrow(int side, bool vertical);

} // namespace app
