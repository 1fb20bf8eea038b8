/*
 * Builds a white, fixed-width error dialog with a header picture, a read-only report box, the
 * handling paragraphs and a close button. The height grows with the wrapped handling text so
 * nothing is cut off. The report keeps its CRLF form for reportText(), while the widgets get
 * LF-only text. The dialog beeps once it is built, and the close button accepts it.
 */
#include "app/dialogs/frmError.h"

#include "app/dialogs/DialogPictures.h"
#include "controls/ctlButton.h"
#include "platform/Bitmaps.h"
#include "platform/Notices.h"
#include "platform/RuntimeError.h"
#include "platform/Surface.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

namespace app {

frmError::frmError(int number, const QString& description, const QString& errorFunction,
                   const QString& supportAddress, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Korvi - Fehlermeldung"));
    // A provisional size; the final height is set further down, once the handling label's height
    // is known.
    setFixedSize(350, 394);
    setFont(platform::dialogFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    // Called before Bitmaps::get looks up the header picture by name.
    registerDialogPictures();
    auto* header = new QLabel(this);
    header->setPixmap(QPixmap::fromImage(platform::Bitmaps::get(QStringLiteral("ERROR_HEADER"))));
    header->setGeometry(0, 0, 350, 65);

    auto* heading = new QLabel(QStringLiteral("Es ist ein Fehler aufgetreten!"), this);
    QFont bold = platform::dialogFont();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setGeometry(8, 72, 334, 17);

    // reportText() keeps the CRLF form, while the box gets LF line ends so each break becomes a
    // single line break.
    m_reportText = platform::errorReportText(number, description, errorFunction);
    m_txtError = new QPlainTextEdit(this);
    m_txtError->setObjectName(QStringLiteral("txtError"));
    m_txtError->setReadOnly(true);
    m_txtError->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_txtError->setPlainText(QString(m_reportText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_txtError->setGeometry(8, 94, 334, 90);

    // Removing CR turns each CR LF CR LF paragraph break into an empty line between paragraphs.
    m_lblHandling = new QLabel(handlingText(supportAddress).remove(QLatin1Char('\r')), this);
    m_lblHandling->setObjectName(QStringLiteral("lblHandling"));
    m_lblHandling->setWordWrap(true);
    m_lblHandling->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblHandling->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label is as high as its text needs at its width, and the button
    // and the window follow it down: the last paragraph is never cut.
    const int handlingHeight = qMax(160, m_lblHandling->heightForWidth(334));
    m_lblHandling->setGeometry(8, 190, 334, handlingHeight);

    m_cmdClose = new vantrel::ctlButton(this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdClose->setCaption(QStringLiteral("Meldung schließen"));
    const int buttonTop = 190 + handlingHeight + 8;
    m_cmdClose->setGeometry(212, buttonTop, 130, 26);
    setFixedSize(350, qMax(394, buttonTop + 26 + 10));
    // The click runs inside platform::guarded and accepts rather than rejects the dialog.
    connect(m_cmdClose, &vantrel::ctlButton::Click, this, [this] { platform::guarded([this] { accept(); }); });

    QApplication::beep();
}

// Four paragraphs separated by CR LF CR LF; the support address is inserted as given.
QString frmError::handlingText(const QString& supportAddress)
{
    const QString paragraphBreak = QStringLiteral("\r\n\r\n");
    return QStringLiteral("Sie können diese Beschreibung kopieren und per eMail an den Autor senden (")
        + supportAddress + QStringLiteral(").") + paragraphBreak
        + QStringLiteral("Sollte dieser Fehler während eines Dateizugriffs (Importieren, Exportieren, Laden, "
                         "Speichern, ...) aufgetreten sein, so senden Sie bitte die entsprechende Datei mit.")
        + paragraphBreak
        + QStringLiteral("Wir werden uns so schnell wie möglich um Ihr Problem kümmern und ein Update der "
                         "Software herausbringen, sollte dies notwendig sein.")
        + paragraphBreak
        + QStringLiteral("Der Vorgang wurde abgebrochen um Folgefehler bzw. einen Programmabsturz zu "
                         "verhindern.");
}

} // namespace app
