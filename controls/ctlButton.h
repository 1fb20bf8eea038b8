#pragma once
// A flat push button ("Vantrel.ctlButton"): a centred bold caption in a
// RGB(200, 200, 200) frame on white. While a mouse button is held on it, it
// shows the pressed look: filled with RGB(220, 220, 220), white caption.
// The caption is persisted in the host's property bag under "caption".
#include "controls/HostedControl.h"
#include "controls/VantrelExport.h"
#include "platform/SurfaceWidget.h"

namespace vantrel {

class VANTREL_EXPORT ctlButton : public platform::SurfaceWidget, public HostedControl
{
    Q_OBJECT
public:
    explicit ctlButton(QWidget* parent = nullptr);

    const QString& Caption() const { return m_caption; }
    // Stores the caption and redraws in the normal look.
    void setCaption(const QString& caption);
    // Redraws in the pressed or the normal look.
    void Refresh(bool mousePressed = false);

    // Whether the pressed look is showing.
    bool showsPressed() const { return m_showsPressed; }

    void InitProperties() override;
    void ReadProperties(const platform::PropertyBag& bag) override;
    void WriteProperties(platform::PropertyBag& bag) const override;

signals:
    // A left-button press and release on the button.
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    bool m_showsPressed = false;
    bool m_clickPending = false;
};

} // namespace vantrel
