#pragma once
// A flat, framed single-line text field ("Vantrel.ctlTextBox"). It wraps a
// borderless line edit (txtText: bold, 16 pixels high, at (2, 3), as wide as
// the control less 4) inside a RGB(200, 200, 200) frame. Enter raises
// ReturnPressed and never reaches the text; in number mode only a decimal
// number can be typed. A press on the frame belongs to the box: it focuses
// the text and goes no further.
#include "controls/HostedControl.h"
#include "controls/VantrelExport.h"
#include "platform/SurfaceWidget.h"

class QLineEdit;

namespace vantrel {

class VANTREL_EXPORT ctlTextBox : public platform::SurfaceWidget, public HostedControl
{
    Q_OBJECT
public:
    static constexpr int EditHeight = 16;

    explicit ctlTextBox(QWidget* parent = nullptr);

    // Gives the input focus to the inner text field.
    void SetFocus();

    QString Text() const;
    bool NumberFormat() const { return m_numberFormat; }
    // The caret position (the start of a selection); fails with overflow (6)
    // beyond 32767.
    qint16 SelStart() const;

    // Sets the text unfiltered; a new text raises Changed.
    void setText(const QString& text);
    // Switches the number mode; nothing is redrawn.
    void setNumberFormat(bool numberFormat) { m_numberFormat = numberFormat; }
    // Moves the caret (clearing any selection); a position past the end goes
    // to the end, a negative one fails with 380.
    void setSelStart(int position);

    // The inner text field, for hosts that place or inspect it.
    QLineEdit* txtText() const { return m_txtText; }

    // What the key filter does with one typed character.
    enum class KeyAction {
        Pass,          // the character reaches the text
        Swallow,       // dropped
        ReturnPressed, // dropped, ReturnPressed raised
        TypePoint,     // dropped, a "." typed in its place
    };
    // The key filter: character c typed into text whose caret (or selection
    // start) is at selStart. Carriage return (13) always raises
    // ReturnPressed. In number mode only "0".."9", ",", "." and Backspace
    // pass; "," becomes "."; a point is refused when the text already holds
    // one (a selection it would replace included) or at position 0.
    static KeyAction filterKey(QChar c, bool numberFormat, const QString& text, int selStart);

signals:
    // Every change of the text, typed or set through setText.
    void Changed();
    // Enter was typed.
    void ReturnPressed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layout();

    QLineEdit* m_txtText;
    bool m_numberFormat = false;
};

} // namespace vantrel
