/*
 * Wraps a frameless QLineEdit in a framed surface and filters what is typed into it: each key
 * press on the edit reaches eventFilter, which sends its character through filterKey to pass, drop
 * or replace it. layout places the edit and redraws the frame at construction and on every resize,
 * and presses on the frame only focus the edit.
 */
#include "controls/ctlTextBox.h"

#include "controls/ControlBitmaps.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace vantrel {

namespace {
constexpr char16_t Backspace = 8;
constexpr char16_t CarriageReturn = 13;
// Desktop keyboards send Delete with this character; it is an editing key.
constexpr char16_t DeleteChar = 127;
} // namespace

// The focus proxy sends focus given to the box into the edit, and the event filter lets
// eventFilter see each key before the edit does; Changed follows textChanged, so typed and set
// text both raise it.
ctlTextBox::ctlTextBox(QWidget* parent) : platform::SurfaceWidget(parent), m_txtText(new QLineEdit(this))
{
    m_txtText->setObjectName(QStringLiteral("txtText"));
    m_txtText->setFrame(false);
    QFont font = platform::defaultSurfaceFont();
    font.setBold(true);
    m_txtText->setFont(font);
    QPalette pal = m_txtText->palette();
    pal.setColor(QPalette::Base, Qt::white);
    m_txtText->setPalette(pal);
    m_txtText->installEventFilter(this);
    setFocusProxy(m_txtText);
    connect(m_txtText, &QLineEdit::textChanged, this, [this] { emit Changed(); });
    layout();
}

void ctlTextBox::SetFocus() { m_txtText->setFocus(); }

QString ctlTextBox::Text() const { return m_txtText->text(); }

qint16 ctlTextBox::SelStart() const
{
    // With a selection its start counts rather than the caret, the same rule eventFilter uses when
    // it calls filterKey.
    const int pos = m_txtText->hasSelectedText() ? m_txtText->selectionStart() : m_txtText->cursorPosition();
    return platform::toInt16(pos);
}

void ctlTextBox::setText(const QString& text)
{
    if (text != m_txtText->text())
        m_txtText->setText(text);
}

void ctlTextBox::setSelStart(int position)
{
    if (position < 0)
        throw platform::RuntimeError::invalidPropertyValue();
    // A position past the end lands on the end: with text "abc", 10 puts the caret at 3.
    m_txtText->setCursorPosition(qMin(position, int(m_txtText->text().size())));
}

ctlTextBox::KeyAction ctlTextBox::filterKey(QChar c, bool numberFormat, const QString& text, int selStart)
{
    if (c.unicode() == CarriageReturn)
        return KeyAction::ReturnPressed;
    if (!numberFormat)
        return KeyAction::Pass;
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (digit || c.unicode() == Backspace)
        return KeyAction::Pass;
    if (c != QLatin1Char(',') && c != QLatin1Char('.'))
        return KeyAction::Swallow;
    // A point is refused when the text already holds one anywhere or the caret is at the start:
    // "," typed into "12" at 2 gives TypePoint and "12.", while "." into "1.5", or at position 0,
    // is dropped.
    if (text.contains(QLatin1Char('.')) || selStart == 0)
        return KeyAction::Swallow;
    return c == QLatin1Char(',') ? KeyAction::TypePoint : KeyAction::Pass;
}

bool ctlTextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_txtText || event->type() != QEvent::KeyPress)
        return platform::SurfaceWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // A combination with Ctrl edits (select all, copy, paste) and types no
    // character.
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    QChar c;
    // Return and Enter are both turned into carriage return, so filterKey raises ReturnPressed for
    // either.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        c = QChar(CarriageReturn);
    else if (!key->text().isEmpty() && key->text().at(0).unicode() != DeleteChar)
        c = key->text().at(0);
    else
        return false; // no typed character: arrows, Delete and the like pass unfiltered
    bool swallow = false;
    platform::guarded([&] {
        const int selStart = m_txtText->hasSelectedText() ? m_txtText->selectionStart() : m_txtText->cursorPosition();
        switch (filterKey(c, m_numberFormat, m_txtText->text(), selStart)) {
        case KeyAction::Pass:
            break;
        case KeyAction::Swallow:
            swallow = true;
            break;
        case KeyAction::ReturnPressed:
            swallow = true;
            emit ReturnPressed();
            break;
        case KeyAction::TypePoint:
            swallow = true;
            // QLineEdit::insert replaces any selection with the point at the caret.
            m_txtText->insert(QStringLiteral("."));
            break;
        }
    });
    // True keeps the key from the edit.
    return swallow;
}

void ctlTextBox::layout()
{
    syncSurfaceSize();
    surface().setBackground(Qt::white);
    surface().clear();
    // The width never goes below 0, so a box narrower than 4 pixels leaves the edit zero-wide.
    m_txtText->setGeometry(2, 3, qMax(width() - 4, 0), EditHeight);
    surface().box(0, 0, width() - 1, height() - 1, frameColour(), false);
    update();
}

void ctlTextBox::resizeEvent(QResizeEvent* event)
{
    platform::SurfaceWidget::resizeEvent(event);
    platform::guarded([this] { layout(); });
}

void ctlTextBox::mousePressEvent(QMouseEvent* event)
{
    // Accepting keeps the press from reaching the parent.
    event->accept();
    m_txtText->setFocus(Qt::MouseFocusReason);
}

void ctlTextBox::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void ctlTextBox::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

} // namespace vantrel
