/*
 * Draws the library's arrow, plus and minus pictures in code and registers a plain and a selected
 * factory for each under its upper-cased name. group() holds one BitmapGroup whose setup adds both
 * factories for every entry, and ensureControlBitmaps calls ensure() on it. A picture is drawn
 * each time its factory is called. controlBitmapNames lists the same entries in lower case with
 * "_s".
 */
#include "controls/ControlBitmaps.h"

#include "platform/Bitmaps.h"
#include "platform/Colour.h"
#include "platform/Surface.h"

namespace vantrel {

QColor frameColour() { return platform::toQColor(platform::RGB(200, 200, 200)); }
QColor highlightColour() { return platform::toQColor(platform::RGB(220, 220, 220)); }

namespace {

enum class Symbol { Up, Down, Left, Right, Plus, Minus };

const QColor SymbolGrey(120, 120, 120);

// A triangle of four rows pointing in the symbol's direction, centred on
// the middle of the 20 x 20 picture.
void drawArrow(platform::Surface& s, Symbol symbol, const QColor& colour)
{
    for (int k = 0; k < 4; ++k) {
        // Row k covers columns 9 - k through 10 + k, so it is 2 pixels wide at k = 0 and 8 at k =
        // 3.
        const int from = 9 - k, to = 10 + k; // both inclusive
        switch (symbol) {
        case Symbol::Up:
            // Up puts the narrow row at y 8 and the wide row at y 11, so the point is on top. Down
            // reverses the rows, and Left and Right do the same with x and y swapped.
            s.line(from, 8 + k, to + 1, 8 + k, colour);
            break;
        case Symbol::Down:
            s.line(from, 11 - k, to + 1, 11 - k, colour);
            break;
        case Symbol::Left:
            s.line(8 + k, from, 8 + k, to + 1, colour);
            break;
        case Symbol::Right:
            s.line(11 - k, from, 11 - k, to + 1, colour);
            break;
        default:
            break;
        }
    }
}

QImage draw(Symbol symbol, bool selected)
{
    platform::Surface s(BitmapSize, BitmapSize, selected ? highlightColour() : QColor(Qt::white));
    s.clear();
    const QColor ink = selected ? QColor(Qt::white) : SymbolGrey;
    s.box(0, 0, BitmapSize - 1, BitmapSize - 1, frameColour(), false);
    if (symbol == Symbol::Plus || symbol == Symbol::Minus) {
        // The inner square at 5..13 is white when selected and frame grey otherwise. The bar runs
        // x 7..12 on row 9, and Plus adds the upright at column 9.
        s.box(5, 5, 13, 13, selected ? QColor(Qt::white) : frameColour(), false);
        s.line(7, 9, 12, 9, ink);
        if (symbol == Symbol::Plus)
            s.line(9, 7, 9, 12, ink);
    } else {
        drawArrow(s, symbol, ink);
    }
    // The surface image is converted to 24-bit RGB without alpha before it is handed out.
    return s.image().convertToFormat(QImage::Format_RGB888);
}

struct Entry
{
    const char* name;
    Symbol symbol;
};

const Entry Entries[] = {
    {"up", Symbol::Up},       {"down", Symbol::Down}, {"left", Symbol::Left},
    {"right", Symbol::Right}, {"plus", Symbol::Plus}, {"minus", Symbol::Minus},
};

platform::BitmapGroup& group()
{
    static platform::BitmapGroup g([] {
        for (const Entry& e : Entries) {
            const Symbol symbol = e.symbol;
            // Names are registered upper-cased ("UP", "UP_S"), while controlBitmapNames reports
            // them in lower case ("up", "up_s").
            const QString name = QString::fromLatin1(e.name).toUpper();
            // symbol is captured by value, so each factory keeps its own symbol after the loop has
            // moved on.
            platform::Bitmaps::addFactory(name, [symbol] { return draw(symbol, false); });
            platform::Bitmaps::addFactory(name + QStringLiteral("_S"), [symbol] { return draw(symbol, true); });
        }
    });
    return g;
}

} // namespace

void ensureControlBitmaps() { group().ensure(); }

QStringList controlBitmapNames()
{
    QStringList names;
    for (const Entry& e : Entries) {
        names << QString::fromLatin1(e.name) << QString::fromLatin1(e.name) + QStringLiteral("_s");
    }
    return names;
}

} // namespace vantrel
