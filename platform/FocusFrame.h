#pragma once
// Shows which pane of a window has the keyboard. A pane owns one FocusFrame:
// it repaints the pane whenever the input focus enters or leaves it (the
// pane itself or any of its children), and the pane's paint handler draws,
// while shown() holds, a frame around its content and a mark on its current
// item, both in the style's highlight colour, over its picture.
#include <QObject>
#include <QRect>

class QPainter;
class QWidget;

namespace platform {

class FocusFrame : public QObject
{
    Q_OBJECT
public:
    explicit FocusFrame(QWidget* pane);

    // The focus lies on the pane or one of its children (of the active
    // window).
    bool shown() const { return m_shown; }

    // A frame two pixels wide just inside `area` (corners inclusive).
    static void paintFrame(QPainter& painter, const QRect& area);
    // A one-pixel outline `inset` pixels inside the item `item` (corners
    // inclusive).
    static void paintCurrent(QPainter& painter, const QRect& item, int inset);

private:
    void follow(QWidget* now);

    QWidget* m_pane;
    bool m_shown = false;
};

} // namespace platform
