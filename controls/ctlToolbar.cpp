/*
 * Keeps a vertical list of toolbar items, numbered from 1, and draws them on its surface. Refresh
 * works out how many 40-pixel rows fit, sets up the inner scroll bar when they do not all fit,
 * draws the rows from the scroll value on and records which items it drew, which paintOver then
 * uses to place the focus mark. Clicks, keys through pick and wheel messages from the message hook
 * all end in a new scroll value or setSelectedIndex followed by Refresh; setSelectedIndex raises
 * SelectionChanged. Icons are colour-keyed on a hidden 16 x 16 surface before they are copied.
 */
#include "controls/ctlToolbar.h"

#include "controls/ControlBitmaps.h"
#include "controls/clsMsgHook.h"
#include "controls/ctlScrollV.h"
#include "platform/FocusFrame.h"
#include "platform/RuntimeError.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

namespace vantrel {

// Scrolling only redraws, since Refresh reads the scroll value as the first item; the hook passes
// wheel messages to Before, whose handler hands wParam to onWheel.
ctlToolbar::ctlToolbar(QWidget* parent)
    : platform::SurfaceWidget(parent), m_picDummy(IconSize, IconSize, Qt::white), m_vScroll(new ctlScrollV(this)),
      m_msgHook(std::make_unique<clsMsgHook>()), m_focusFrame(new platform::FocusFrame(this))
{
    ensureControlBitmaps();
    m_vScroll->setObjectName(QStringLiteral("vScroll"));
    connect(m_vScroll, &ScrollBar::Scroll, this, [this](qint16&) { Refresh(); });
    connect(m_msgHook.get(), &clsMsgHook::Before, this, [this](qint32& uMsg, qint32& wParam, qint32&, qint32&) {
        if (uMsg == modMsgHookProc::WM_MOUSEWHEEL)
            onWheel(wParam);
    });
    m_msgHook->Hook(this, {modMsgHookProc::WM_MOUSEWHEEL});
    Clear();
    m_refreshState = true;
}

ctlToolbar::~ctlToolbar() = default;

void ctlToolbar::Add(const QString& nKey, const QString& nCaption, const QImage& nIcon, uint32_t nAlpha)
{
    auto item = std::make_shared<clsToolBarItem>();
    item->setKey(nKey);
    item->setCaption(nCaption);
    item->setIcon(nIcon);
    item->setAlpha(nAlpha);
    item->setSelected(false);
    m_items.append(std::move(item));
    Refresh();
}

// Element 0 stays a null placeholder so items are numbered from 1 and Count is the size less one.
void ctlToolbar::Clear() { m_items = {nullptr}; }

qint16 ctlToolbar::Count() const { return qint16(m_items.size() - 1); }

const clsToolBarItem& ctlToolbar::item(int index) const
{
    if (index < 1 || index > Count())
        throw platform::RuntimeError::subscriptOutOfRange();
    return *m_items.at(index);
}

void ctlToolbar::setSelectedIndex(qint16 index)
{
    // Every selection is cleared before the index is checked, so a failing index leaves none
    // selected.
    for (int i = 1; i < m_items.size(); ++i)
        m_items[i]->setSelected(false);
    if (index == 0)
        throw platform::RuntimeError::objectNotSet();
    if (index < 0 || index > Count())
        throw platform::RuntimeError::subscriptOutOfRange();
    m_items[index]->setSelected(true);
    qint16 nIndex = index;
    emit SelectionChanged(nIndex);
    Refresh();
}

qint16 ctlToolbar::SelectedIndex() const
{
    // Scanning down from the last item returns the highest selected one.
    for (int i = Count(); i >= 1; --i)
        if (m_items.at(i)->Selected())
            return qint16(i);
    return 0;
}

void ctlToolbar::setRefreshState(bool state)
{
    m_refreshState = state;
    if (state)
        Refresh();
}

void ctlToolbar::Refresh()
{
    syncSurfaceSize();
    auto& s = surface();
    s.setBackground(Qt::white);
    s.clear();
    const int scaleWidth = width(), scaleHeight = height();
    m_vScroll->setGeometry(scaleWidth - ScrollBar::Thickness, 0, ScrollBar::Thickness, scaleHeight);

    const int n = Count();
    int first = 1;
    // Rows that fit fully in the height less 2: 130 pixels hold 3.
    int rows = int(std::floor((scaleHeight - 2) / double(RowHeight)));
    if (rows < n) {
        // With 5 items and 3 rows the maximum is 3, and value 3 shows items 3 to 5.
        const int maximum = n - rows + 1;
        // A new item count or height scrolls back to the top.
        if (!m_vScroll->Enabled() || m_vScroll->Maximum() != maximum) {
            m_vScroll->setMinimum(1);
            m_vScroll->setMaximum(qint16(maximum));
            m_vScroll->setEnabled(true);
            m_vScroll->setValue(1);
        }
        // A page of the track moves by the rows shown.
        m_vScroll->setLargeChange(qint16(qMax(1, rows)));
        first = m_vScroll->Value();
    } else {
        rows = n;
        m_vScroll->setEnabled(false);
    }
    // While the list is not scrolled to its end, one more row shows partly.
    int last = (m_vScroll->Enabled() && m_vScroll->Value() < m_vScroll->Maximum()) ? first + rows : first + rows - 1;
    // With 3 rows at value 1, last is 4, drawn partly below the height, and it never passes the
    // last item.
    last = qMin(last, n);

    // The shown range is emptied first, so while RefreshState is False nothing counts as drawn.
    m_firstShown = 1;
    m_lastShown = 0;
    if (!m_refreshState) {
        update();
        return;
    }
    const int itemWidth = scaleWidth - ScrollBar::Thickness;
    for (int i = first; i <= last; ++i)
        drawItem(i, (i - first) * RowHeight, itemWidth);
    m_firstShown = first;
    m_lastShown = last;
    // The outer frame is drawn after the items, over their edges.
    s.box(0, 0, itemWidth, scaleHeight - 1, frameColour(), false);
    update();
}

void ctlToolbar::drawItem(int index, int top, int itemWidth)
{
    auto& s = surface();
    const clsToolBarItem& it = *m_items.at(index);
    // Black reads well on white and on the light grey of the selection
    // alike; white on that grey would not.
    const QColor textColour = Qt::black;
    if (it.Selected()) {
        // The selected row is filled with the highlight colour and gets a white line just inside
        // its edge.
        s.box(0, top, itemWidth, top + RowHeight, highlightColour(), true);
        s.box(1, top + 1, itemWidth - 1, top + RowHeight - 1, Qt::white, false);
    }
    s.box(0, top, itemWidth, top + RowHeight, frameColour(), false);
    if (!it.Icon().isNull()) {
        prepareIcon(it);
        // The icon is taken from the keyed copy at x = (width - 36) / 2, 3 pixels below the row's
        // top.
        s.drawImage(m_picDummy.image(), (width() - 36) / 2.0, top + 3, IconSize, IconSize);
    }
    s.print((itemWidth - s.textWidth(it.Caption())) / 2, top + 22, it.Caption(), textColour);
}

void ctlToolbar::paintOver(QPainter& painter)
{
    if (!m_focusFrame->shown() || !m_refreshState)
        return;
    const int itemWidth = width() - ScrollBar::Thickness;
    platform::FocusFrame::paintFrame(painter, QRect(QPoint(0, 0), QPoint(itemWidth, height() - 1)));
    const int selected = SelectedIndex();
    // The mark needs the selected item among the last drawn ones; none selected (0) or nothing
    // drawn gives no mark.
    if (selected < m_firstShown || selected > m_lastShown)
        return;
    const int top = (selected - m_firstShown) * RowHeight;
    platform::FocusFrame::paintCurrent(painter, QRect(QPoint(0, top), QPoint(itemWidth, top + RowHeight)), 2);
}

void ctlToolbar::prepareIcon(const clsToolBarItem& it)
{
    m_picDummy.clear();
    m_picDummy.drawImage(it.Icon(), 0, 0);
    // Pixels equal to the item's Alpha take the colour of the row behind them.
    const QColor keyed = it.Selected() ? highlightColour() : QColor(Qt::white);
    for (int y = 0; y < IconSize; ++y)
        for (int x = 0; x < IconSize; ++x)
            if (platform::fromQColor(m_picDummy.pixel(x, y)) == it.Alpha())
                m_picDummy.setPixel(x, y, keyed);
}

void ctlToolbar::onWheel(qint32 wParam)
{
    // Towards the user (a negative delta) moves down the list; one item per
    // message, whatever the amount of rotation.
    const int step = modMsgHookProc::highWord(wParam) < 0 ? 1 : -1;
    const int value = qBound(int(m_vScroll->Minimum()), m_vScroll->Value() + step, int(m_vScroll->Maximum()));
    m_vScroll->setValue(qint16(value));
    Refresh();
}

int ctlToolbar::visibleRows() const { return qMax(1, int(std::floor((height() - 2) / double(RowHeight)))); }

void ctlToolbar::pick(int index)
{
    // An empty list selects nothing.
    if (Count() < 1)
        return;
    index = qBound(1, index, int(Count()));
    if (m_vScroll->Enabled()) {
        const int first = m_vScroll->Value();
        const int rows = visibleRows();
        // The row is scrolled into view at the nearest edge: with 3 rows shown from item 1,
        // picking 5 sets the value to 3.
        if (index < first)
            m_vScroll->setValue(qint16(index));
        else if (index > first + rows - 1)
            m_vScroll->setValue(qint16(index - rows + 1));
    }
    setSelectedIndex(qint16(index));
    Refresh();
}

void ctlToolbar::keyPressEvent(QKeyEvent* event)
{
    const int selected = SelectedIndex();
    int target = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    // From item 1, or with none selected, Up stays on 1; Down past the end is held at the last
    // item by pick.
    case Qt::Key_Left: target = selected <= 1 ? 1 : selected - 1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: target = selected + 1; break;
    case Qt::Key_Home: target = 1; break;
    case Qt::Key_End: target = Count(); break;
    default: platform::SurfaceWidget::keyPressEvent(event); return;
    }
    event->accept();
    platform::guarded([this, target] { pick(target); });
}

void ctlToolbar::resizeEvent(QResizeEvent* event)
{
    platform::SurfaceWidget::resizeEvent(event);
    platform::guarded([this] { Refresh(); });
}

void ctlToolbar::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const double y = event->position().y();
    platform::guarded([this, y] {
        // The row test is one pixel below the drawn rows: y = 40 still hits
        // the first row.
        int index = int(std::floor((y - 1) / RowHeight)) + 1;
        // Items scrolled away above the top are added to the row number.
        if (m_vScroll->Enabled())
            index += m_vScroll->Value() - 1;
        // A press that falls outside 1..Count, such as y = 0 when not scrolled or below the last
        // item, changes nothing.
        if (index < 1 || index > Count())
            return;
        setSelectedIndex(qint16(index));
        Refresh();
    });
}

// The second press of a double click is no press of its own.
void ctlToolbar::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

} // namespace vantrel
