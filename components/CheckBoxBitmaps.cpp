#include "components/CheckBoxBitmaps.h"

#include "components/BitmapDrawing.h"
#include "platform/Bitmaps.h"

#include <QImage>

namespace components {

namespace {

constexpr int Size = 13;
const QColor Border(28, 81, 128);
const QColor ShadeFrom(220, 220, 215);
const QColor ShadeTo(255, 255, 255);
const QColor Tick(33, 161, 33);

// One-pixel border around a diagonal shading, top left to bottom right.
QImage emptyBox()
{
    QImage img(Size, Size, QImage::Format_RGB32);
    img.fill(Border);
    constexpr int inner = Size - 2;
    for (int y = 1; y <= inner; ++y)
        for (int x = 1; x <= inner; ++x)
            img.setPixelColor(x, y, mix(ShadeFrom, ShadeTo, double(x - 1 + y - 1) / (2 * (inner - 1))));
    return img;
}

// The tick: a short stroke down to the right, then a long one up, three
// pixels high throughout.
QImage tickedBox()
{
    QImage img = emptyBox();
    const int strokeTop[] = {5, 6, 7, 6, 5, 4, 3};
    for (int i = 0; i < 7; ++i)
        for (int k = 0; k < 3; ++k)
            img.setPixelColor(3 + i, strokeTop[i] + k, Tick);
    return img;
}

platform::BitmapGroup group([] {
    using platform::Bitmaps;
    Bitmaps::addFactory(QStringLiteral("CHECKBOX_UNCHECKED"), [] { return emptyBox(); });
    Bitmaps::addFactory(QStringLiteral("CHECKBOX_CHECKED"), [] { return tickedBox(); });
});

} // namespace

void registerCheckBoxBitmaps() { group.ensure(); }

} // namespace components
