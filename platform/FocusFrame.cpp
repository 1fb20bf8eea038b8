/*
 * Tracks whether the keyboard focus lies inside one pane and draws the focus marks in the
 * palette's active highlight colour. The constructor follows the application's focusChanged signal
 * and also takes the current focus widget at once, so a pane built while it already holds focus
 * starts shown. follow repaints the pane only when shown flips, and the pane's paint handler then
 * calls the two static painters.
 */
#include "platform/FocusFrame.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace platform {

namespace {

QColor frameColour() { return QApplication::palette().color(QPalette::Active, QPalette::Highlight); }

void outline(QPainter& painter, const QRect& r)
{
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

FocusFrame::FocusFrame(QWidget* pane) : QObject(pane), m_pane(pane)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    follow(QApplication::focusWidget());
}

void FocusFrame::follow(QWidget* now)
{
    // A null widget, when focus has left the application, hides the frame.
    const bool shown = now && (now == m_pane || m_pane->isAncestorOf(now));
    if (shown == m_shown)
        return;
    m_shown = shown;
    m_pane->update();
}

void FocusFrame::paintFrame(QPainter& painter, const QRect& area)
{
    // Below 2 pixels in either direction the inner rectangle would have no size, so nothing is
    // drawn.
    if (area.width() < 2 || area.height() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 is Qt's cosmetic one-pixel pen; without antialiasing each line covers exactly the
    // rectangle's inclusive edge pixels.
    painter.setPen(QPen(frameColour(), 0));
    painter.setBrush(Qt::NoBrush);
    outline(painter, area);
    outline(painter, area.adjusted(1, 1, -1, -1));
    painter.restore();
}

void FocusFrame::paintCurrent(QPainter& painter, const QRect& item, int inset)
{
    const QRect r = item.adjusted(inset, inset, -inset, -inset);
    if (r.width() < 1 || r.height() < 1)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(frameColour(), 0));
    outline(painter, r);
    painter.restore();
}

} // namespace platform
