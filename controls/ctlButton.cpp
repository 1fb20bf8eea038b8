/*
 * Draws the button onto its surface in Refresh and shows it through update. The mouse handlers arm
 * a click on a left press, draw the pressed look during any press, and emit Click on a left
 * release inside the button. The property bag calls go through setCaption, so each of them also
 * redraws.
 */
#include "controls/ctlButton.h"

#include "controls/ControlBitmaps.h"
#include "platform/NumberText.h"
#include "platform/PropertyBag.h"
#include "platform/RuntimeError.h"

#include <QMouseEvent>

namespace vantrel {

namespace {
const QString CaptionKey = QStringLiteral("caption");
} // namespace

ctlButton::ctlButton(QWidget* parent) : platform::SurfaceWidget(parent)
{
    ensureControlBitmaps();
    Refresh(false);
}

void ctlButton::setCaption(const QString& caption)
{
    m_caption = caption;
    Refresh(false);
}

void ctlButton::Refresh(bool mousePressed)
{
    syncSurfaceSize();
    auto& s = surface();
    s.setBackground(Qt::white);
    s.clear();
    // right and bottom are the last pixel column and row, so the frame sits on the widget's outer
    // edge.
    const double right = width() - 1, bottom = height() - 1;
    if (mousePressed)
        s.box(0, 0, right, bottom, highlightColour(), true);
    s.box(0, 0, right, bottom, frameColour(), false);
    const QFont normal = s.font();
    QFont bold = normal;
    bold.setBold(true);
    s.setFont(bold);
    // The caption is centred using its width measured in bold; for example, a width of 100 and a
    // 40-pixel caption give x = 30.
    const double x = (width() - s.textWidth(m_caption)) / 2;
    const double y = (height() - s.textHeight(m_caption)) / 2;
    s.print(x, y, m_caption, mousePressed ? QColor(Qt::white) : QColor(Qt::black));
    // The previous font comes back, so later drawing is not bold.
    s.setFont(normal);
    m_showsPressed = mousePressed;
    update();
}

void ctlButton::InitProperties() { setCaption(QString()); }

void ctlButton::ReadProperties(const platform::PropertyBag& bag)
{
    setCaption(platform::valueToText(bag.read(CaptionKey, QString())));
}

void ctlButton::WriteProperties(platform::PropertyBag& bag) const { bag.write(CaptionKey, m_caption); }

void ctlButton::resizeEvent(QResizeEvent* event)
{
    platform::SurfaceWidget::resizeEvent(event);
    platform::guarded([this] { Refresh(false); });
}

void ctlButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Any button shows the pressed look, but only a left press arms the click.
    m_clickPending = event->button() == Qt::LeftButton;
    platform::guarded([this] { Refresh(true); });
}

// The second press of a double click is no press of its own: it neither
// shows the pressed look nor leads to a second Click.
void ctlButton::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void ctlButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool click = m_clickPending && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_clickPending = false;
    platform::guarded([&] {
        // The button is redrawn before Click is raised, so a handler already sees the normal look.
        Refresh(false);
        if (click)
            emit Click();
    });
}

} // namespace vantrel
