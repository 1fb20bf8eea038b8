/*
 * Draws a drop-down list onto its surface. Refresh paints either the closed header with the
 * selected caption, or the open list below it, with the control resized to fit and the inner bar
 * shown for lists longer than VisibleRows. The three item lists start with an empty placeholder,
 * so items count from 1 and a selection of 0 shows no caption. Presses open, close or pick, moves
 * draw the hover look, and losing focus closes the list.
 */
#include "controls/ctlComboBox.h"

#include "controls/ControlBitmaps.h"
#include "controls/ctlScrollV.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <cmath>

namespace vantrel {

ctlComboBox::ctlComboBox(QWidget* parent) : platform::SurfaceWidget(parent), m_vScroll(new ctlScrollV(this))
{
    ensureControlBitmaps();
    // Mouse tracking lets moves without a held button draw the hover arrow and the highlighted
    // row.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_vScroll->setObjectName(QStringLiteral("vScroll"));
    // The inner bar keeps its first place until the list first opens long;
    // it stays hidden until then.
    m_vScroll->setGeometry(248, 8, ScrollBar::Thickness, 100);
    m_vScroll->hide();
    // Moving the bar redraws the open list starting at the bar's value.
    connect(m_vScroll, &ScrollBar::Scroll, this, [this](qint16& pValue) { Refresh(true, pValue); });
    ClearAllItems();
    Refresh(false);
}

int ctlComboBox::checkedIndex(const QVariant& nIndex) const
{
    // Accepts 0, which yields the placeholder entry, as well as every item index.
    const int index = platform::valueToInt32(nIndex);
    if (index < 0 || index >= m_captions.size())
        throw platform::RuntimeError::subscriptOutOfRange();
    return index;
}

QString ctlComboBox::Caption(const QVariant& nIndex) const { return m_captions.at(checkedIndex(nIndex)); }
QString ctlComboBox::Key(const QVariant& nIndex) const { return m_keys.at(checkedIndex(nIndex)); }
QImage ctlComboBox::Icon(const QVariant& nIndex) const { return m_icons.at(checkedIndex(nIndex)); }

qint32 ctlComboBox::hWnd() const { return static_cast<qint32>(winId()); }

void ctlComboBox::AddListItem(const QString& lCaption, const QString& lKey, const QImage& lIcon)
{
    m_captions.append(lCaption);
    m_keys.append(lKey);
    m_icons.append(lIcon);
    // Only the first item added selects itself; later additions keep the selection.
    if (ItemCount() == 1)
        m_selectedIndex = 1;
    Refresh();
}

void ctlComboBox::RemoveListItem(qint16 nKey)
{
    if (nKey < 1 || nKey > ItemCount())
        throw platform::RuntimeError::subscriptOutOfRange();
    m_captions.remove(nKey);
    m_keys.remove(nKey);
    m_icons.remove(nKey);
    const int n = ItemCount();
    // Whichever item was removed, the selection never stays past the end.
    if (m_selectedIndex > n)
        m_selectedIndex = qint16(n);
    Refresh();
}

void ctlComboBox::ClearAllItems()
{
    // The selection is not touched here; Refresh sets it to 0 when it finds no items.
    m_captions = {QString()};
    m_keys = {QString()};
    m_icons = {QImage()};
}

void ctlComboBox::setSelectedIndex(qint16 index)
{
    m_selectedIndex = index;
    Refresh();
}

bool ctlComboBox::scrollShown() const { return !m_vScroll->isHidden(); }

void ctlComboBox::setControlHeight(int h)
{
    if (height() != h)
        resize(width(), h);
    syncSurfaceSize();
}

void ctlComboBox::drawHeader(bool hoverArrow)
{
    auto& s = surface();
    s.drawBitmap(hoverArrow ? QStringLiteral("down_s") : QStringLiteral("down"), width() - 20, 0);
    s.box(0, 0, width() - 1, RowHeight - 1, frameColour(), false);
}

void ctlComboBox::printCaption(double x, double y, const QString& text, bool bold, const QColor& colour)
{
    auto& s = surface();
    const QFont normal = s.font();
    QFont f = normal;
    f.setBold(bold);
    s.setFont(f);
    s.print(x, y, text, colour);
    s.setFont(normal);
}

void ctlComboBox::Refresh(bool changeByScroll, qint16 scrollValue)
{
    // Setting the height below resizes the control; that resize must not
    // start a drawing of its own in the middle of this one.
    const bool outer = !m_inRefresh;
    m_inRefresh = true;
    // Clears the flag on every way out, exceptions included, but only in the call that set it, so
    // a nested Refresh leaves it set.
    struct Reset
    {
        bool& flag;
        bool outer;
        ~Reset()
        {
            if (outer)
                flag = false;
        }
    } reset{m_inRefresh, outer};

    syncSurfaceSize();
    auto& s = surface();
    s.setBackground(Qt::white);
    s.clear();
    const int n = ItemCount();
    if (n == 0)
        m_selectedIndex = 0;
    // m_firstShown stays 0 unless an open list draws rows; then it is the item in the first row
    // below the header.
    m_firstShown = 0;

    if (!m_listOpen) {
        setControlHeight(RowHeight);
        drawHeader(false);
        if (m_selectedIndex > 0)
            printCaption(3, 3, Caption(m_selectedIndex), true, Qt::black);
        update();
        return;
    }

    drawHeader(false);
    // An open list without a selection still lists its items, so that one
    // can be picked; only an empty list shows nothing but its header.
    if (m_selectedIndex > 0)
        printCaption(3, 3, Caption(m_selectedIndex), true, Qt::black);
    if (n == 0) {
        update();
        return;
    }
    // With no selection, the list is laid out as if item 1 were selected.
    const int anchor = qMax(int(m_selectedIndex), 1);
    if (n <= VisibleRows) {
        setControlHeight((n + 1) * RowHeight);
        s.box(0, 0, width() - 1, height() - 1, frameColour(), false);
        for (int i = 1; i <= n; ++i)
            printCaption(3, i * RowHeight + 3, Caption(i), false, Qt::black);
        m_vScroll->hide();
        m_firstShown = 1;
    } else {
        setControlHeight((VisibleRows + 1) * RowHeight);
        s.box(0, 0, width() - 1, height() - 1, frameColour(), false);
        int a;
        // With 20 items and 8 visible rows, selection 15 gives 20 − 15 = 5 < 8, so a = 13 and rows
        // 13..20 fill the list; selection 12 gives a = 12 and rows 12..19. A scroll value is used
        // as given.
        if (changeByScroll)
            a = scrollValue;
        else if (n - anchor < VisibleRows)
            a = n - (VisibleRows - 1);
        else
            a = anchor;
        for (int i = a; i <= a + VisibleRows - 1; ++i)
            printCaption(3, (i - a + 1) * RowHeight + 3, Caption(i), false, Qt::black);
        m_firstShown = a;
        m_vScroll->setGeometry(width() - ScrollBar::Thickness, RowHeight, ScrollBar::Thickness,
                               VisibleRows * RowHeight);
        m_vScroll->setMinimum(1);
        // The largest start that still fills every row: with 20 items and 8 rows, it is 13.
        m_vScroll->setMaximum(qint16(n - (VisibleRows - 1)));
        m_vScroll->setValue(qint16(a));
        m_vScroll->setEnabled(true);
        m_vScroll->show();
    }
    update();
}

void ctlComboBox::close()
{
    m_listOpen = false;
    Refresh(false);
}

void ctlComboBox::resizeEvent(QResizeEvent* event)
{
    platform::SurfaceWidget::resizeEvent(event);
    if (!m_inRefresh)
        platform::guarded([this] { Refresh(false); });
}

void ctlComboBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const double y = event->position().y();
    platform::guarded([&] {
        if (!m_listOpen) {
            m_listOpen = true;
            Refresh(false);
        } else if (y >= 0 && y <= RowHeight - 1) {
            // Only a press on the header row closes the list without a pick.
            close();
        } else if (y > RowHeight) {
            // A pick needs y above RowHeight, so a press at exactly y = RowHeight matches neither
            // test and does nothing.
            m_listOpen = false;
            const int row = int(y / RowHeight);
            // With the bar at 13, a press in list row 3 picks item 13 + 3 − 1 = 15; without the
            // bar, the row number is the item.
            m_selectedIndex = qint16(scrollShown() ? m_vScroll->Value() + row - 1 : row);
            // The list is already marked closed when SelectionChanged is raised; the closed look
            // is drawn after it.
            emit SelectionChanged(m_selectedIndex);
            Refresh(false);
        }
    });
}

// The second press of a double click is no press of its own.
void ctlComboBox::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void ctlComboBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const double x = event->position().x(), y = event->position().y();
    platform::guarded([&] {
        if (!m_listOpen) {
            syncSurfaceSize();
            // On a closed list only the header is redrawn, with the hover arrow while the pointer
            // is over the rightmost 20 pixels.
            drawHeader(x >= width() - 20 && x < width());
            update();
            return;
        }
        // Only rows of the list itself; a held button can carry the pointer
        // below the control, where there is no item.
        if (y <= RowHeight || y >= height())
            return;
        const int rowTop = int(std::floor(y / RowHeight)) * RowHeight;
        const int row = rowTop / RowHeight;
        const bool shown = scrollShown();
        const int item = shown ? m_vScroll->Value() + row - 1 : row;
        const int right = shown ? width() - 20 : width();
        // The list is redrawn from the bar's current value, so hovering never moves the view; a
        // short list ignores that value.
        Refresh(true, m_vScroll->Value());
        auto& s = surface();
        // The hovered row is filled and framed, stopping 20 pixels short of the right edge when
        // the bar shows; its caption is then drawn bold in white.
        s.box(0, rowTop, right, rowTop + RowHeight - 1, highlightColour(), true);
        s.box(0, rowTop, right, rowTop + RowHeight - 1, frameColour(), false);
        printCaption(3, rowTop + 3, Caption(item), true, Qt::white);
        update();
    });
}

void ctlComboBox::focusOutEvent(QFocusEvent* event)
{
    platform::SurfaceWidget::focusOutEvent(event);
    // Deactivating the window closes an open list too, else it would come
    // back stuck open; a closed list is not redrawn for that.
    if (m_listOpen || event->reason() != Qt::ActiveWindowFocusReason)
        platform::guarded([this] { close(); });
}

} // namespace vantrel
