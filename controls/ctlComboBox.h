#pragma once
// An owner-drawn drop-down list ("Vantrel.ctlComboBox"). Closed, it is one
// 20-pixel row showing the selected caption in bold with the "down" arrow at
// its right end. Opened, it grows downwards and lists up to five items of 20
// pixels each; with more than five items an inner ctlScrollV (vScroll) at
// the right edge scrolls the shown window. Hovering highlights a row, a
// click on a row selects its item, closes the list and raises
// SelectionChanged. Losing the focus closes the list.
//
// Items are numbered from 1; index 0 holds no item. The host makes room
// below the control for the open list.
#include "controls/HostedControl.h"
#include "controls/VantrelExport.h"
#include "platform/SurfaceWidget.h"

#include <QImage>
#include <QVariant>
#include <QVector>

namespace vantrel {

class ctlScrollV;

class VANTREL_EXPORT ctlComboBox : public platform::SurfaceWidget, public HostedControl
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 20;
    static constexpr int VisibleRows = 5;

    explicit ctlComboBox(QWidget* parent = nullptr);

    // Redraws, and sets the height to the closed or open size. With
    // changeByScroll an open long list shows its items from scrollValue on;
    // otherwise the shown window holds the selected item. An empty list
    // drops the selection. Fails with 9 when the selection or the shown
    // window lies past the last item.
    void Refresh(bool changeByScroll = false, qint16 scrollValue = 0);
    // Appends an item (the icon is kept but not drawn); the first item of an
    // empty list becomes selected.
    void AddListItem(const QString& lCaption, const QString& lKey, const QImage& lIcon = QImage());
    // Removes item nKey (1..n, else fails with 9); later items move up. A
    // selection that would lie past the last item moves to the last item;
    // an emptied list has no selection.
    void RemoveListItem(qint16 nKey);
    // Removes every item; neither redraws nor touches the selection (the
    // next drawing drops it).
    void ClearAllItems();
    // Caption and key of item nIndex (any value convertible to an integer);
    // fail with 9 outside 0..n.
    QString Caption(const QVariant& nIndex) const;
    QString Key(const QVariant& nIndex) const;
    QImage Icon(const QVariant& nIndex) const;
    qint32 hWnd() const;
    qint16 SelectedIndex() const { return m_selectedIndex; }
    // Stores the selection unchecked and redraws; raises nothing. A value
    // past the last item makes this and every later drawing fail with 9.
    void setSelectedIndex(qint16 index);
    // Kept for the interface; returns an empty value.
    QVariant SpaceUnderControl() const { return QVariant(); }

    int ItemCount() const { return m_captions.size() - 1; }
    bool ListOpen() const { return m_listOpen; }
    // The first item shown in the open list (0 while closed or empty).
    int firstShownItem() const { return m_firstShown; }
    ctlScrollV* vScroll() const { return m_vScroll; }

signals:
    // The user clicked a list row (also the already selected one).
    void SelectionChanged(qint16& nIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int checkedIndex(const QVariant& nIndex) const;
    bool scrollShown() const;
    void setControlHeight(int height);
    void drawHeader(bool hoverArrow);
    void printCaption(double x, double y, const QString& text, bool bold, const QColor& colour);
    void close();

    QVector<QString> m_captions;
    QVector<QString> m_keys;
    QVector<QImage> m_icons;
    qint16 m_selectedIndex = 0;
    bool m_listOpen = false;
    int m_firstShown = 0;
    bool m_inRefresh = false;
    ctlScrollV* m_vScroll;
};

} // namespace vantrel
