#include "components/OptionBitmaps.h"

#include "components/BitmapDrawing.h"
#include "platform/Bitmaps.h"

#include <QImage>
#include <cmath>

namespace components {

namespace {

// A bullet 11 pixels across (rows and columns 2 to 12) around (7, 7): a
// ring shaded from dark at the upper left to light at the lower right,
// white inside.
QImage bullet(bool active)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 2; y <= 12; ++y) {
        for (int x = 2; x <= 12; ++x) {
            const double d = std::hypot(x - 7.0, y - 7.0);
            if (d <= 5.5 && d > 3.0)
                img.setPixelColor(x, y, mix(QColor(64, 88, 112), QColor(195, 203, 212), (x + y - 4) / 20.0));
        }
    }
    if (active) {
        // The dot, rows and columns 6 to 9, its corners softened.
        for (int y = 6; y <= 9; ++y) {
            for (int x = 6; x <= 9; ++x) {
                const bool corner = (x == 6 || x == 9) && (y == 6 || y == 9);
                img.setPixelColor(x, y, corner ? QColor(204, 204, 204)
                                               : mix(QColor(64, 80, 96), QColor(140, 148, 156), (x + y - 12) / 6.0));
            }
        }
    }
    return img;
}

platform::BitmapGroup group([] {
    using platform::Bitmaps;
    Bitmaps::addFactory(QStringLiteral("OPTION_INACTIVE"), [] { return bullet(false); });
    Bitmaps::addFactory(QStringLiteral("OPTION_ACTIVE"), [] { return bullet(true); });
});

} // namespace

void registerOptionBitmaps() { group.ensure(); }

} // namespace components
