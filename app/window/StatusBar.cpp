/*
 * Keeps three panel texts and widths and checks every panel number through checked. Setters
 * repaint only when the value actually changes, and paintEvent draws the panels left to right as
 * sunken frames with their text.
 */
#include "app/window/StatusBar.h"

#include "platform/RuntimeError.h"
#include "platform/Surface.h"

#include <QPainter>
#include <algorithm>

namespace app {

StatusBar::StatusBar(QWidget* parent) : QWidget(parent)
{
    setFont(platform::dialogFont());
}

int StatusBar::checked(int panel)
{
    // Panel 0 or 4 throws the subscript error; panel 1 maps to index 0.
    if (panel < 1 || panel > PanelCount)
        throw platform::RuntimeError::subscriptOutOfRange();
    return panel - 1;
}

void StatusBar::setPanelText(int panel, const QString& text)
{
    const int i = checked(panel);
    if (m_texts[i] == text)
        return;
    m_texts[i] = text;
    update();
}

QString StatusBar::panelText(int panel) const { return m_texts[checked(panel)]; }

void StatusBar::setPanelWidth(int panel, int width)
{
    const int i = checked(panel);
    if (m_widths[i] == width)
        return;
    m_widths[i] = width;
    update();
}

int StatusBar::panelWidth(int panel) const { return m_widths[checked(panel)]; }

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QColor shadow(128, 128, 128), light(255, 255, 255);
    // Each panel starts where the one before it ends: widths 400, 75 and 125 put panel 2 at 400,
    // framed from 401 and 73 wide.
    int left = 0;
    for (int i = 0; i < PanelCount; ++i) {
        const int w = std::max(m_widths[i], 0);
        const QRect panel(left + 1, 2, w - 2, height() - 3);
        // Dark top and left edges with light bottom and right ones make the frame look sunken; a
        // frame too small to draw is skipped but still takes up its width.
        if (panel.width() > 0 && panel.height() > 0) {
            p.setPen(shadow);
            p.drawLine(panel.topLeft(), panel.topRight());
            p.drawLine(panel.topLeft(), panel.bottomLeft());
            p.setPen(light);
            p.drawLine(panel.bottomLeft(), panel.bottomRight());
            p.drawLine(panel.topRight(), panel.bottomRight());
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(panel.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, m_texts[i]);
        }
        left += w;
    }
}

} // namespace app
