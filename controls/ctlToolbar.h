#pragma once
// The icon toolbar ("Vantrel.ctlToolbar"): a vertical list of items, each a
// 16 x 16 icon above a centred caption in a 40-pixel row, at most one of
// them selected. A click selects an item and raises SelectionChanged. When
// the rows do not all fit, an inner ctlScrollV (vScroll) at the right edge
// scrolls the list, and so does the mouse wheel, which the toolbar receives
// through a message hook on its own window.
//
// Icons are colour-keyed: icon pixels of exactly the item's Alpha colour take
// the row's background (white, or RGB(220, 220, 220) on the selected row).
// Each icon is prepared on a hidden 16 x 16 surface and copied from there.
//
// Items are numbered from 1.
//
// Keyboard, while the toolbar has the focus: Up and Down (Left and Right
// too) select the item before or after the selected one, Home and End the
// first and last, each as a click would, and scroll it into view.
#include "controls/HostedControl.h"
#include "controls/VantrelExport.h"
#include "controls/clsToolBarItem.h"
#include "platform/SurfaceWidget.h"

#include <QVector>
#include <memory>

namespace platform {
class FocusFrame;
}

namespace vantrel {

class clsMsgHook;
class ctlScrollV;

class VANTREL_EXPORT ctlToolbar : public platform::SurfaceWidget, public HostedControl
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 40;
    static constexpr int IconSize = 16;

    explicit ctlToolbar(QWidget* parent = nullptr);
    ~ctlToolbar() override;

    // Appends an unselected item, then redraws.
    void Add(const QString& nKey, const QString& nCaption, const QImage& nIcon = QImage(),
             uint32_t nAlpha = clsToolBarItem::DefaultAlpha);
    // Removes every item; neither redraws nor raises anything.
    void Clear();
    qint16 Count() const;
    void Refresh();
    // Selects item index (only it), raises SelectionChanged for every
    // assignment, also of the current index, then redraws. Outside 1..n
    // it fails (91 for 0, 9 otherwise) after clearing every selection,
    // raising nothing and drawing nothing.
    void setSelectedIndex(qint16 index);
    // The highest selected index, or 0.
    qint16 SelectedIndex() const;
    // While False, drawing only clears the surface and lays out the scroll
    // bar. Setting True redraws.
    void setRefreshState(bool state);
    bool RefreshState() const { return m_refreshState; }

    // Item index (1..n); fails with 9 outside.
    const clsToolBarItem& item(int index) const;
    ctlScrollV* vScroll() const { return m_vScroll; }
    clsMsgHook& msgHook() const { return *m_msgHook; }
    // The items of the last full drawing (first > last: none drawn).
    int firstShownItem() const { return m_firstShown; }
    int lastShownItem() const { return m_lastShown; }
    // The hidden 16 x 16 surface the last icon was prepared on.
    const platform::Surface& iconSurface() const { return m_picDummy; }

signals:
    void SelectionChanged(qint16& nIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // While the toolbar has the keyboard: a frame around the items and a
    // mark on the selected one.
    void paintOver(QPainter& painter) override;

private:
    void drawItem(int index, int top, int itemWidth);
    void prepareIcon(const clsToolBarItem& item);
    void onWheel(qint32 wParam);
    // Rows fully shown at once.
    int visibleRows() const;
    // Selects an item by keyboard and scrolls it into view.
    void pick(int index);

    QVector<std::shared_ptr<clsToolBarItem>> m_items; // element 0 holds no item
    bool m_refreshState = true;
    int m_firstShown = 1;
    int m_lastShown = 0;
    platform::Surface m_picDummy;
    ctlScrollV* m_vScroll;
    std::unique_ptr<clsMsgHook> m_msgHook;
    platform::FocusFrame* m_focusFrame;
};

} // namespace vantrel
