#include "app/dialogs/frmCode.h"

#include "app/dialogs/SyntaxHighlighter.h"
#include "platform/Colour.h"
#include "platform/RuntimeError.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace app {

namespace {

QFont codeFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(9.75);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

frmCode::frmCode(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Korvi - Codefenster"));
    setFixedSize(697, 468);

    Frame1 = new QGroupBox(QStringLiteral("Codeansicht"), this);
    Frame1->setGeometry(8, 8, 681, 425);

    // Created after the frame, so it lies over the frame's inner area.
    rtfCode = new QTextEdit(this);
    rtfCode->setGeometry(16, 24, 665, 401);
    rtfCode->setFont(codeFont());
    rtfCode->setReadOnly(true);
    rtfCode->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    rtfCode->setAcceptRichText(false);
    rtfCode->setUndoRedoEnabled(false);
    rtfCode->setLineWrapMode(QTextEdit::NoWrap);
    rtfCode->installEventFilter(this);

    cmdClose = new QPushButton(QStringLiteral("Schließen"), this);
    cmdClose->setGeometry(536, 440, 153, 20);
    connect(cmdClose, &QPushButton::clicked, this, [this] { platform::guarded([this] { cmdClose_Click(); }); });
}

void frmCode::setCode(const QString& text)
{
    m_code = text;
    rtfCode->setPlainText(text);
}

void frmCode::HightlightSyntax()
{
    // Each stretch of one final colour is coloured once, with the format set
    // rather than merged: the box splits its text's pieces only where a
    // colour begins or ends. Stretches without colour keep the box's own
    // format.
    const SyntaxHighlighter highlighter(m_code);
    QTextDocument* document = rtfCode->document();
    const int last = document->characterCount() - 1; // behind the last character
    const auto place = [&](int offset) { return qBound(0, highlighter.documentPosition(offset), last); };
    // The box's own format with the colour added, as a merge would give.
    const QTextCharFormat base = QTextCursor(document).charFormat();
    const auto formatOf = [&](uint32_t colour) {
        QTextCharFormat format = base;
        format.setForeground(platform::toQColor(colour));
        return format;
    };

    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const ColouredSpan& span : highlighter.spans()) {
        if (!span.coloured)
            continue;
        cursor.setPosition(place(span.start));
        cursor.setPosition(place(span.start + span.length), QTextCursor::KeepAnchor);
        cursor.setCharFormat(formatOf(span.colour));
    }
    cursor.endEditBlock();

    QTextCursor start(document);
    start.setPosition(0);
    rtfCode->setTextCursor(start);
}

void frmCode::cmdClose_Click() { reject(); }

bool frmCode::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == rtfCode && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace app
