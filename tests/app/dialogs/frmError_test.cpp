/*
 * Checks the frmError dialog, which is built from an error number, a description, a function tag
 * and a support address. The tests read the composed report, the read-only text box that shows it,
 * and the handling label below it. They also check the window's size, title and parent, and that
 * the close button ends the dialog as accepted. The report uses CRLF line ends, while the text box
 * and the label are expected to hold plain LF text.
 */
#include "app/dialogs/frmError.h"

#include "controls/ctlButton.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(frmErrorTest, ShowsTheFilledReportInFiveCrlfLines)
{
    QWidget owner;
    // The owner becomes the dialog's parent widget. The number 9 and the description "D" appear
    // verbatim in the report.
    app::frmError dialog(9, "D", "Main.File.KVI.ReadKVIFile", "hilfe@example.invalid", &owner);
    // Expected layout: a number line, a description line, an empty line, a fixed sentence, then
    // the function tag on its own line. Every line ends in CRLF.
    EXPECT_EQ(dialog.reportText(), QString("Fehlernummer: 9\r\nFehlerbeschreibung: D\r\n\r\n"
                                           "Aufgetreten ist innerhalb folgender Funktion aufgetreten:\r\n"
                                           "Main.File.KVI.ReadKVIFile\r\n"));
    // The text box shows the same report with every CRLF turned into a single LF.
    EXPECT_EQ(dialog.txtError()->toPlainText(), QString(dialog.reportText()).replace("\r\n", "\n"));
    EXPECT_TRUE(dialog.txtError()->isReadOnly());
    EXPECT_EQ(dialog.parentWidget(), &owner);
    EXPECT_EQ(dialog.windowTitle(), "Korvi - Fehlermeldung");
    EXPECT_EQ(dialog.width(), 350);
    // Only a lower bound is checked, because the dialog grows taller when the wrapped handling
    // text needs more room.
    EXPECT_GE(dialog.height(), 394) << "at least as designed, taller when the text needs it";
    EXPECT_EQ(dialog.cmdClose()->Caption(), QString::fromUtf8("Meldung schließen"));
}

// The handling text is shown whole: the label is as high as its text at its
// width, and the button lies below it inside the window.
TEST(frmErrorTest, HandlingTextIsNeverCut)
{
    // A long address lengthens the first paragraph, so the label must wrap onto more lines and
    // grow to fit them.
    app::frmError dialog(9, "D", "", "eine.sehr.lange.adresse.fuer.hilfe@example.invalid", nullptr);
    const QLabel* label = dialog.findChild<QLabel*>(QStringLiteral("lblHandling"));
    ASSERT_NE(label, nullptr);
    // heightForWidth gives the height the wrapped text needs at the label's actual width. Any
    // smaller height would cut off the last lines.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_GE(dialog.cmdClose()->y(), label->geometry().bottom());
    // geometry().bottom() is y + height - 1, so comparing it with height() - 1 keeps the button's
    // last pixel row inside the window.
    EXPECT_LE(dialog.cmdClose()->geometry().bottom(), dialog.height() - 1);
}

TEST(frmErrorTest, EmptyTagAndTagInsideTheDescription)
{
    // An empty tag is replaced by the placeholder "|Keine Angaben|" on the last line, and a
    // negative number keeps its sign.
    app::frmError empty(-5, "x", "", "a", nullptr);
    EXPECT_TRUE(empty.reportText().endsWith("|Keine Angaben|\r\n"));
    EXPECT_TRUE(empty.reportText().startsWith("Fehlernummer: -5\r\n"));
    // The "#func" marker inside the description is replaced by the tag.
    app::frmError inside(13, "vor #func nach", "Main.File.Import.Analyse", "a", nullptr);
    EXPECT_TRUE(inside.reportText().contains("vor Main.File.Import.Analyse nach"));
}

TEST(frmErrorTest, HandlingTextHasFourParagraphsWithTheSupportAddress)
{
    const QString expected = QString::fromUtf8(
        "Sie können diese Beschreibung kopieren und per eMail an den Autor senden (hilfe@example.invalid)."
        "\r\n\r\n"
        "Sollte dieser Fehler während eines Dateizugriffs (Importieren, Exportieren, Laden, Speichern, ...) "
        "aufgetreten sein, so senden Sie bitte die entsprechende Datei mit."
        "\r\n\r\n"
        "Wir werden uns so schnell wie möglich um Ihr Problem kümmern und ein Update der Software herausbringen, "
        "sollte dies notwendig sein."
        "\r\n\r\n"
        "Der Vorgang wurde abgebrochen um Folgefehler bzw. einen Programmabsturz zu verhindern.");
    // handlingText is static and needs only the address. It joins four paragraphs with blank CRLF
    // lines and puts the address in parentheses in the first.
    EXPECT_EQ(app::frmError::handlingText("hilfe@example.invalid"), expected);
    // What the user reads: the label holds all four paragraphs.
    app::frmError dialog(9, "D", "", "hilfe@example.invalid", nullptr);
    EXPECT_EQ(dialog.lblHandling()->text(), QString(expected).remove(QLatin1Char('\r')));
}

TEST(frmErrorTest, TheCloseButtonEndsTheDialog)
{
    app::frmError dialog(9, "D", "", "a", nullptr);
    dialog.show();
    // The click lands at (10, 10), inside the button. Closing through it reports Accepted rather
    // than Rejected and hides the dialog.
    QTest::mouseClick(dialog.cmdClose(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
