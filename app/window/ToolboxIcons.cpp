/*
 * Holds the table of toolbox tools and draws the 16 x 16 toolbox pictures in code, each through
 * icon on a magenta key colour. The group's registration pairs entry i of toolboxTools with entry
 * i of its drawer list and registers that drawer under the tool's bitmap name in capitals, so both
 * lists must keep the same order. registerToolboxIcons triggers the registration through
 * group.ensure.
 */
#include "app/window/ToolboxIcons.h"

#include "platform/Bitmaps.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <functional>

namespace app {

const std::array<ToolboxTool, ToolCount>& toolboxTools()
{
    // A function-local static, built on first call; the order of its rows decides which drawer
    // each tool gets in the group below.
    static const std::array<ToolboxTool, ToolCount> tools{{
        {QStringLiteral("label"), QStringLiteral("Etikett"), QStringLiteral("label"), QStringLiteral("Etikett")},
        {QStringLiteral("button"), QStringLiteral("Knopf"), QStringLiteral("button"), QStringLiteral("Knopf")},
        {QStringLiteral("textfield"), QStringLiteral("Textfeld"), QStringLiteral("text"), QStringLiteral("Textfeld")},
        {QStringLiteral("charfield"), QStringLiteral("Zeichenbereich"), QStringLiteral("field"),
         QStringLiteral("Zeichenbereich")},
        {QStringLiteral("rowfield"), QStringLiteral("Zeilenbereich"), QStringLiteral("rowfield"),
         QStringLiteral("Zeilenbereich")},
        {QStringLiteral("password"), QStringLiteral("Kennwortfeld"), QStringLiteral("password"),
         QStringLiteral("Kennwortfeld")},
        {QStringLiteral("checkbox"), QStringLiteral("Schalter"), QStringLiteral("check"), QStringLiteral("Schalter")},
        {QStringLiteral("optiongroup"), QStringLiteral("Radiogruppe"), QStringLiteral("option"),
         QStringLiteral("Radiogruppe")},
        {QStringLiteral("combobox"), QStringLiteral("Auswahl"), QStringLiteral("combo"), QStringLiteral("Auswahl")},
        {QStringLiteral("slider"), QStringLiteral("Regler"), QStringLiteral("slider"), QStringLiteral("Regler")},
        {QStringLiteral("progressbar"), QStringLiteral("Fortschrittsbalken"), QStringLiteral("progress"),
         QStringLiteral("Fortschrittsbalken")},
        {QStringLiteral("table"), QStringLiteral("Tabelle"), QStringLiteral("table"), QStringLiteral("Tabelle")},
        {QStringLiteral("picture"), QStringLiteral("Multimedia: Bild"), QStringLiteral("picture"),
         QStringLiteral("Multimedia: Bild")},
        {QStringLiteral("sound"), QStringLiteral("Multimedia: Ton"), QStringLiteral("sound"),
         QStringLiteral("Multimedia: Ton")},
        {QStringLiteral("movie"), QStringLiteral("Multimedia: Film"), QStringLiteral("movie"),
         QStringLiteral("Multimedia: Film")},
    }};
    return tools;
}

namespace {

constexpr int Size = 16;
const QColor Key(255, 0, 255);
const QColor Ink(40, 40, 40);
const QColor Frame(110, 110, 120);
const QColor Field(255, 255, 255);
const QColor Face(212, 208, 200);
const QColor Accent(40, 90, 170);

// A 16 x 16 picture on magenta, drawn without smoothing so that no pixel
// mixes with the colour key.
QImage icon(const std::function<void(QPainter&)>& draw)
{
    // The format has no alpha channel, so the background is marked only by the key colour filled
    // next.
    QImage img(Size, Size, QImage::Format_RGB32);
    img.fill(Key);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    draw(p);
    return img;
}

void field(QPainter& p, int x, int y, int w, int h)
{
    p.setPen(Frame);
    p.setBrush(Field);
    // With a 1-pixel pen and no smoothing, a rectangle of w - 1 by h - 1 covers exactly w x h
    // pixels: field(p, 0, 4, 16, 8) covers columns 0 to 15 and rows 4 to 11.
    p.drawRect(x, y, w - 1, h - 1);
}

void textLines(QPainter& p, int x, int y, int w, int count, int gap)
{
    p.setPen(Ink);
    for (int i = 0; i < count; ++i)
        p.drawLine(x, y + i * gap, x + w - 1 - (i % 2) * 2, y + i * gap);
}

QImage labelIcon()
{
    return icon([](QPainter& p) {
        // A capital A.
        p.setPen(Ink);
        // Two slanted strokes meet at a two-pixel flat top on row 2, and the crossbar sits on row
        // 9.
        p.drawLine(3, 13, 7, 2);
        p.drawLine(8, 2, 12, 13);
        p.drawLine(5, 9, 10, 9);
        p.drawLine(7, 2, 8, 2);
    });
}

QImage buttonIcon()
{
    return icon([](QPainter& p) {
        // With no pen the face fills columns 1 to 14 and rows 4 to 11; white top and left edges
        // and dark bottom and right ones make it look raised, and the short line on row 8 stands
        // for the caption.
        p.setPen(Qt::NoPen);
        p.setBrush(Face);
        p.drawRect(1, 4, 14, 8);
        p.setPen(Qt::white);
        p.drawLine(1, 4, 14, 4);
        p.drawLine(1, 4, 1, 11);
        p.setPen(Ink);
        p.drawLine(1, 12, 15, 12);
        p.drawLine(15, 4, 15, 12);
        p.drawLine(5, 8, 11, 8);
    });
}

QImage textIcon()
{
    return icon([](QPainter& p) {
        field(p, 0, 4, 16, 8);
        p.setPen(Ink);
        p.drawLine(3, 6, 3, 9);   // the caret
        p.drawLine(2, 6, 4, 6);
        p.drawLine(2, 9, 4, 9);
    });
}

QImage fieldIcon()
{
    return icon([](QPainter& p) {
        field(p, 0, 1, 16, 14);
        textLines(p, 2, 4, 10, 4, 3);
    });
}

QImage rowfieldIcon()
{
    return icon([](QPainter& p) {
        field(p, 0, 1, 16, 14);
        // Shorter lines than in fieldIcon leave room for the scroll bar at columns 11 to 15.
        textLines(p, 2, 4, 8, 4, 3);
        p.setPen(Frame);
        p.setBrush(Face);
        p.drawRect(11, 1, 4, 13);   // its scroll bar
    });
}

QImage passwordIcon()
{
    return icon([](QPainter& p) {
        field(p, 0, 4, 16, 8);
        p.setPen(Ink);
        // Four 2 x 2 dots at columns 2, 5, 8 and 11.
        for (int x = 2; x <= 11; x += 3) {
            p.drawLine(x, 7, x + 1, 7);
            p.drawLine(x, 8, x + 1, 8);
        }
    });
}

QImage checkIcon()
{
    return icon([](QPainter& p) {
        field(p, 2, 2, 12, 12);
        p.setPen(Ink);
        // The tick is drawn twice, one row apart, so that it is two pixels thick.
        p.drawLine(4, 7, 6, 10);
        p.drawLine(6, 10, 11, 4);
        p.drawLine(4, 8, 6, 11);
        p.drawLine(6, 11, 11, 5);
    });
}

QImage optionIcon()
{
    return icon([](QPainter& p) {
        p.setPen(Frame);
        p.setBrush(Field);
        // Two round buttons, the upper one filled as chosen, each with a caption line beside it.
        p.drawEllipse(1, 1, 6, 6);
        p.drawEllipse(1, 9, 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawRect(3, 3, 3, 3);
        p.setPen(Ink);
        p.drawLine(9, 4, 15, 4);
        p.drawLine(9, 12, 15, 12);
    });
}

QImage comboIcon()
{
    return icon([](QPainter& p) {
        field(p, 0, 4, 16, 8);
        // The drop-down button at the right end of the field, with a small triangle pointing down.
        p.setPen(Frame);
        p.setBrush(Face);
        p.drawRect(9, 4, 6, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawPolygon(QPolygon({QPoint(10, 7), QPoint(14, 7), QPoint(12, 9)}));
    });
}

QImage sliderIcon()
{
    return icon([](QPainter& p) {
        p.setPen(Frame);
        // A track across the middle with a thumb standing over it.
        p.drawLine(1, 8, 14, 8);
        p.setPen(Ink);
        p.setBrush(Face);
        p.drawRect(6, 3, 3, 10);
    });
}

QImage progressIcon()
{
    return icon([](QPainter& p) {
        field(p, 0, 4, 16, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        // The bar fills columns 2 to 9 of the field's inside, so it reads as partly done.
        p.drawRect(2, 6, 8, 4);
    });
}

QImage tableIcon()
{
    return icon([](QPainter& p) {
        field(p, 0, 1, 16, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(Face);
        // A header row in the face colour, row lines at 5, 8 and 11, and column lines at 5 and 10.
        p.drawRect(1, 2, 14, 3);
        p.setPen(Frame);
        for (int y = 5; y <= 11; y += 3)
            p.drawLine(1, y, 14, y);
        p.drawLine(5, 2, 5, 13);
        p.drawLine(10, 2, 10, 13);
    });
}

QImage pictureIcon()
{
    return icon([](QPainter& p) {
        field(p, 0, 2, 16, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(135, 190, 235));
        // Sky over the whole inside, a green hill from the lower left and a small sun at the upper
        // right.
        p.drawRect(1, 3, 14, 10);
        p.setBrush(QColor(70, 160, 70));
        p.drawPolygon(QPolygon({QPoint(1, 13), QPoint(6, 7), QPoint(11, 13)}));
        p.setBrush(QColor(250, 210, 60));
        p.drawRect(11, 5, 2, 2);
    });
}

QImage soundIcon()
{
    return icon([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawRect(2, 6, 3, 4);    // the speaker
        p.drawPolygon(QPolygon({QPoint(5, 6), QPoint(9, 2), QPoint(9, 14), QPoint(5, 10)}));
        p.setPen(Ink);
        p.drawLine(11, 6, 11, 9);   // its sound
        p.drawLine(13, 4, 13, 11);
    });
}

QImage movieIcon()
{
    return icon([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawRect(1, 2, 14, 12);
        p.setBrush(Field);
        for (int y = 3; y <= 11; y += 4) {   // the perforation
            p.drawRect(2, y, 1, 2);
            p.drawRect(13, y, 1, 2);
        }
        p.setBrush(QColor(135, 190, 235));
        // The frame's picture, between the two strips of perforation.
        p.drawRect(4, 4, 8, 8);
    });
}

platform::BitmapGroup group([] {
    // The same order as toolboxTools: entry i draws the tool in row i.
    const std::function<QImage()> drawers[ToolCount] = {
        labelIcon,  buttonIcon, textIcon,     fieldIcon, rowfieldIcon, passwordIcon, checkIcon, optionIcon,
        comboIcon,  sliderIcon, progressIcon, tableIcon, pictureIcon,  soundIcon,    movieIcon,
    };
    for (int i = 0; i < ToolCount; ++i)
        platform::Bitmaps::addFactory(toolboxTools()[i].bitmap.toUpper(), drawers[i]);
});

} // namespace

// The factories are added only through this call, not when the file loads.
void registerToolboxIcons() { group.ensure(); }

} // namespace app
