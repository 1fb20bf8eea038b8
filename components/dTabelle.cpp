/*
 * Keeps a table's row count and column titles, writes them into Java construction text and the
 * design record, and paints a preview. The preview has a header strip with one title per column,
 * rows 20 units high, and scroll bars on the right and at the bottom. The column value is split
 * into entries by the collection helpers. The Java text uses only each entry's first field, while
 * the preview prints the whole entry. Each setter repaints at once, and a resize first raises the
 * size to its minimum.
 */
#include "components/dTabelle.h"

#include "components/EntryFields.h"
#include "components/RecordBuilder.h"
#include "components/ScrollBitmaps.h"
#include "components/TableBitmaps.h"
#include "platform/Collection.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace components {

const QColor dTabelle::BackColour = QColor(236, 233, 216);

dTabelle::dTabelle(QWidget* parent) : DesignComponent(parent)
{
    registerScrollBitmaps();
    registerTableBitmaps();
    setGripRule(GripRule{MinWidth, MinHeight, GripRule::MoreThan, 15});
    // A new table starts with the three columns A, B and C.
    m_columns = platform::joinEntries({defaultColumnTitle(0), defaultColumnTitle(1), defaultColumnTitle(2)});
    addObjectNameProperty();
    addIntProperty(QStringLiteral("Rows"), [this] { return m_rows; }, [this](int32_t v) { setRows(v); }, false);
    addTextProperty(QStringLiteral("Columns"), [this] { return m_columns; },
                    [this](const QString& v) { setColumns(v); });
    // In the order of the Java lines.
    addHandler(QStringLiteral("EventChanged"), QStringLiteral("InhaltGeaendert"), true);
    addHandler(QStringLiteral("EventSelectionChanged"), QStringLiteral("MarkierungGeaendert"), true);
    addFocusHandlers();
    declareOrder({"ObjectName", "Rows", "Columns", "EventGotFocus", "EventLostFocus", "EventChanged",
                  "EventSelectionChanged"});
    surface().setBackground(BackColour);
}

void dTabelle::setRows(int32_t rows)
{
    // 0 becomes 1 and 80 becomes 50.
    m_rows = std::clamp<int32_t>(rows, MinRows, MaxRows);
    Refresh();
}

void dTabelle::setColumns(const QString& columns)
{
    m_columns = columns;
    Refresh();
}

QString dTabelle::defaultColumnTitle(int index)
{
    QString title;
    // Letters work as a base-26 count without a zero. Index 27 gives n 28: (27 % 26) is 'B', then
    // n becomes 1, giving 'A' in front, so the title is "AB".
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        title.prepend(QChar(u'A' + (n - 1) % 26));
    return title;
}

int dTabelle::columnCount() const { return static_cast<int>(platform::splitEntries(m_columns).size()); }

QString dTabelle::CreateInitText(float x, float y) const
{
    using platform::intText;
    const QStringList columns = platform::splitEntries(m_columns);
    // The constructor gets the row count and the column count; titles follow one call each, by
    // 1-based column number.
    QString text = constructionStart(x, y) + QStringLiteral(", ") + intText(m_rows) + QStringLiteral(", ") +
                   intText(columns.size()) + QStringLiteral(");") + CRLF;
    for (int i = 0; i < columns.size(); ++i) {
        // The title is the entry's first field. An empty entry (a column
        // added in the collection editor without a caption) has no field at
        // all: its column gets the empty title.
        const QString title = columns[i].isEmpty() ? QString() : firstField(columns[i]);
        text += JavaText::callLine(ObjectName(), QStringLiteral("setzeSpaltentitelAn"),
                                   JavaText::stringLiteral(title) + QStringLiteral(", ") + intText(i + 1));
    }
    return text + registrations();
}

QString dTabelle::CreateKVIString(int32_t x, int32_t y) const
{
    // The record order differs from the Java order: rows, columns, then the four handler flags in
    // an order of their own.
    return record(x, y)
        .number(m_rows)
        .collection(m_columns)
        .flags(handlerStates({"EventChanged", "EventSelectionChanged", "EventGotFocus", "EventLostFocus"}))
        .build();
}

void dTabelle::handleResize()
{
    // Each change runs this handling again before the rest goes on.
    if (Width() < MinWidth)
        setWidth(MinWidth);
    if (Height() < MinHeight)
        setHeight(MinHeight);
    placeGrip();
    stretchBorder();
    Refresh();
}

void dTabelle::Refresh()
{
    if (deferRefresh())
        return;
    platform::Surface& s = surface();
    const double SW = ScaleWidth(), SH = ScaleHeight();
    // 17 units on the right are kept for the vertical scroll bar.
    const double gridRight = SW - 17;
    const QStringList columns = platform::splitEntries(m_columns);
    const int n = static_cast<int>(columns.size());
    // Columns share the grid width evenly: SW 317 with 3 columns gives a grid of 300 and a width
    // of 100. With no columns, w stays 0 and there is no division.
    const double w = n > 0 ? gridRight / n : 0;
    const QString header = QStringLiteral("TABLE_HEADER");
    const QString divider = QStringLiteral("TABLE_SEPERATOR");

    s.clear();
    for (int i = 0; i < n; ++i) {
        s.drawBitmap(header, i * w, 0, w, -1);
        // Each column has a divider one unit left of its start. The closing divider sits at the
        // grid's right end.
        s.drawBitmap(divider, i * w - 1, 0);
        s.print(i * w + 4, (20 - s.textHeight(columns[i])) / 2, columns[i]);
    }
    // Without columns, the header still spans the whole grid.
    if (n == 0)
        s.drawBitmap(header, 0, 0, gridRight, -1);
    s.drawBitmap(divider, gridRight, 0);
    // This fills the corner above the scroll bar with the back colour.
    s.box(SW - 16, 0, SW, 20, BackColour, true);

    // Row r lies from 20r to 20(r + 1), below the 20-unit header. Each row is filled white, then
    // outlined black. Three rows end at 80.
    for (int r = 1; r <= m_rows; ++r) {
        s.box(0, 20 * r, gridRight, 20 * (r + 1), Qt::white, true);
        s.box(0, 20 * r, gridRight, 20 * (r + 1), Qt::black, false);
    }
    // Inner lines only: none at the left edge. They run from the header's bottom to the last row's
    // bottom.
    for (int c = 1; c < n; ++c)
        s.line(c * w, 20, c * w, 20 * (m_rows + 1), s.foreground());

    s.drawBitmap(QStringLiteral("SCROLL_UP"), SW - 16, 20);
    // The bar lies between the two arrows. SH - 52 leaves room for the header and both 16-unit
    // arrows, and it is held at 0 when the control is shorter than that.
    s.drawBitmap(QStringLiteral("SCROLL_BAR_V"), SW - 16, 36, -1, std::max(0.0, SH - 52));
    s.drawBitmap(QStringLiteral("SCROLL_DOWN"), SW - 16, SH - 31);
    s.drawBitmap(QStringLiteral("SCROLL_LEFT"), 0, SH - 16);
    s.drawBitmap(QStringLiteral("SCROLL_BAR_H"), 16, SH - 16, std::max(0.0, SW - 32), -1);
    s.drawBitmap(QStringLiteral("SCROLL_RIGHT"), SW - 31, SH - 16);
    update();
}

} // namespace components
