/*
 * Builds the table preview's header pictures in code and registers their factories with the bitmap
 * store under TABLE_HEADER and TABLE_SEPERATOR; registerTableBitmaps asks the group to ensure that
 * registration.
 */
#include "components/TableBitmaps.h"

#include "components/BitmapDrawing.h"
#include "platform/Bitmaps.h"

#include <QImage>

namespace components {

namespace {

const QColor Face(235, 234, 219);
// Rows 16 to 19 of both pictures: the shadow under the header.
const QColor Shadow[4] = {QColor(226, 222, 205), QColor(214, 210, 194), QColor(203, 199, 184),
                          QColor(236, 233, 216)};

QImage headerPiece(int width)
{
    // Sixteen rows of face colour over the four shadow rows give the 20-row height.
    std::vector<QColor> rows(16, Face);
    rows.insert(rows.end(), std::begin(Shadow), std::end(Shadow));
    return rowBands(rows, width);
}

QImage separator()
{
    QImage img = headerPiece(2);
    // Rows 2 to 14 get a dark left column and a white right column; the top rows and the shadow
    // stay as in the header piece.
    for (int y = 2; y <= 14; ++y) {
        img.setPixelColor(0, y, QColor(199, 197, 178));
        img.setPixelColor(1, y, QColor(255, 255, 255));
    }
    return img;
}

platform::BitmapGroup group([] {
    using platform::Bitmaps;
    Bitmaps::addFactory(QStringLiteral("TABLE_HEADER"), [] { return headerPiece(5); });
    Bitmaps::addFactory(QStringLiteral("TABLE_SEPERATOR"), [] { return separator(); });
});

} // namespace

void registerTableBitmaps() { group.ensure(); }

} // namespace components
