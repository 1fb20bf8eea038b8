/*
 * Checks the frmProjectSettings dialog, which edits the window width, window height and author of
 * a project::DesignModel. When chkConnect is ticked, editing one size box recomputes the other
 * from AspectRatio, which is taken from the boxes at the moment the box is ticked. Accepting
 * writes the model only when both sizes fit 1 to 32767 after rounding halves to the even neighbour
 * and the composed author fits Windows-1252. A refusal shows a single notice, stores nothing and
 * leaves the dialog open. Cancel and the close box leave the model unchanged.
 */
#include "app/dialogs/frmProjectSettings.h"
#include "controls/ctlButton.h"
#include "platform/Cp1252Text.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using app::frmProjectSettings;

class ProjectSettingsTest : public ::testing::Test
{
protected:
    // Sets the model first, because the dialog reads it when it is built. The default size is 640
    // by 480.
    frmProjectSettings& open(int16_t width = 640, int16_t height = 480, const QString& author = QString())
    {
        model.WindowWidth = width;
        model.WindowHeight = height;
        model.Author = author;
        dialog = std::make_unique<frmProjectSettings>(model);
        dialog->show();
        return *dialog;
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5)); }

    // Replaces a box's text by typing, one character at a time.
    static void type(QLineEdit* box, const QString& text)
    {
        // Focusing and selecting everything lets the typed keys replace the old text.
        box->setFocus();
        box->selectAll();
        // keyClicks with an empty string would type nothing, so Delete clears the selection
        // instead.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }

    void expectModel(int width, int height, const QString& author) const
    {
        EXPECT_EQ(model.WindowWidth, width);
        EXPECT_EQ(model.WindowHeight, height);
        EXPECT_EQ(model.Author, author);
    }

    QWidget canvas;
    platform::RecordingNotices notices;
    // The model holds pointers to canvas and notices. Both are declared earlier, so they exist by
    // the time the model is built.
    project::DesignModel model{&canvas, &notices};
    std::unique_ptr<frmProjectSettings> dialog;
};

TEST_F(ProjectSettingsTest, OpensWithTheStoredValuesAndTheirRatio)
{
    frmProjectSettings& d = open(640, 480, QString());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Korvi - Projekteinstellungen"));
    EXPECT_EQ(d.height(), 210);
    // Only a lower bound is checked, because the dialog widens when its title needs more room.
    EXPECT_GE(d.width(), 185) << "at least as designed, wider when the title needs it";
    EXPECT_EQ(d.txtWidth()->text(), QStringLiteral("640"));
    EXPECT_EQ(d.txtHeight()->text(), QStringLiteral("480"));
    EXPECT_EQ(d.txtAuthor()->text(), QString());
    EXPECT_DOUBLE_EQ(d.AspectRatio(), 4.0 / 3.0);
    EXPECT_FALSE(d.chkConnect()->isChecked());
    EXPECT_EQ(d.chkConnect()->text(), QString());
    EXPECT_EQ(d.chkConnect()->toolTip(), QStringLiteral("Seitenverhältnis bei Änderung beibehalten"));
    EXPECT_EQ(d.picConnect()->toolTip(), d.chkConnect()->toolTip());
    // The box has no text and a fixed 16 by 16 geometry. Its tooltip carries the explanation and
    // is shared with the picture.
    EXPECT_EQ(d.chkConnect()->geometry(), QRect(128, 36, 16, 16));
    EXPECT_EQ(d.cmdCancel()->Caption(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(d.cmdAccept()->Caption(), QStringLiteral("Übernehmen"));
    // The accept button spans the width less an 8-pixel margin on each side.
    EXPECT_EQ(d.cmdAccept()->geometry(), QRect(8, 168, d.width() - 16, 25));
}

TEST_F(ProjectSettingsTest, TickedBoxKeepsTheRatioWhileTyping)
{
    frmProjectSettings& d = open();
    click(d.chkConnect());
    ASSERT_TRUE(d.chkConnect()->isChecked());
    // At a ratio of 4/3, a width of 800 gives a height of 600, and a height of 300 then gives a
    // width of 400.
    type(d.txtWidth(), QStringLiteral("800"));
    EXPECT_EQ(d.txtHeight()->text(), QStringLiteral("600"));
    type(d.txtHeight(), QStringLiteral("300"));
    EXPECT_EQ(d.txtWidth()->text(), QStringLiteral("400"));
    // The guard that stops the recomputed box from feeding back is expected to be clear once
    // typing ends.
    EXPECT_FALSE(d.IsUpdating());
}

TEST_F(ProjectSettingsTest, HalvesGoToTheEvenNeighbour)
{
    // The ratio is 2: 645 / 2 = 322.5 becomes 322, and 647 / 2 = 323.5 becomes 324.
    frmProjectSettings& d = open(640, 320);
    click(d.chkConnect());
    d.txtWidth()->setText(QStringLiteral("645"));
    EXPECT_EQ(d.txtHeight()->text(), QStringLiteral("322"));
    d.txtWidth()->setText(QStringLiteral("647"));
    EXPECT_EQ(d.txtHeight()->text(), QStringLiteral("324"));
}

TEST_F(ProjectSettingsTest, ClearingTheWidthPutsTheStoredWidthBack)
{
    frmProjectSettings& d = open();
    click(d.chkConnect());
    type(d.txtWidth(), QStringLiteral("800"));
    ASSERT_EQ(d.txtHeight()->text(), QStringLiteral("600"));
    // An emptied width returns to the stored 640, and the height follows back to 480.
    type(d.txtWidth(), QString());
    EXPECT_EQ(d.txtWidth()->text(), QStringLiteral("640"));
    EXPECT_EQ(d.txtHeight()->text(), QStringLiteral("480"));
}

TEST_F(ProjectSettingsTest, TickingTakesTheRatioTheBoxesHold)
{
    frmProjectSettings& d = open();
    // Unticked, the boxes are independent. Ticking then takes 640 / 240 as the ratio.
    type(d.txtHeight(), QStringLiteral("240"));
    EXPECT_EQ(d.txtWidth()->text(), QStringLiteral("640"));
    click(d.chkConnect());
    EXPECT_DOUBLE_EQ(d.AspectRatio(), 640.0 / 240.0);
    // 320 divided by 8/3 gives 120.
    type(d.txtWidth(), QStringLiteral("320"));
    EXPECT_EQ(d.txtHeight()->text(), QStringLiteral("120"));
}

TEST_F(ProjectSettingsTest, AKeyInTheBoxTakesTheRatioToo)
{
    frmProjectSettings& d = open();
    d.txtHeight()->setText(QStringLiteral("240"));
    d.chkConnect()->setFocus();
    // The X key does not tick the box, but the ratio is still retaken from the boxes.
    QTest::keyClick(d.chkConnect(), Qt::Key_X);
    EXPECT_FALSE(d.chkConnect()->isChecked());
    EXPECT_DOUBLE_EQ(d.AspectRatio(), 640.0 / 240.0);
}

TEST_F(ProjectSettingsTest, TickingWithAZeroHeightKeepsTheRatio)
{
    frmProjectSettings& d = open();
    // A zero height would give no usable ratio, so the test expects 4/3 to be kept.
    d.txtHeight()->setText(QStringLiteral("0"));
    click(d.chkConnect());
    EXPECT_DOUBLE_EQ(d.AspectRatio(), 4.0 / 3.0);
    d.txtWidth()->setText(QStringLiteral("40000"));
    EXPECT_EQ(d.txtHeight()->text(), QStringLiteral("30000"));
    // 50000 at 4/3 would give 37500, above the 32767 the accept cases allow. The height box keeps
    // 30000.
    d.txtWidth()->setText(QStringLiteral("50000"));
    EXPECT_EQ(d.txtHeight()->text(), QStringLiteral("30000"));
}

TEST_F(ProjectSettingsTest, AcceptStoresExactlyTheBoxes)
{
    frmProjectSettings& d = open();
    type(d.txtWidth(), QStringLiteral("800"));
    type(d.txtHeight(), QStringLiteral("600"));
    // Leading and trailing spaces are stored as typed.
    type(d.txtAuthor(), QStringLiteral(" Jana Beispiel "));
    click(d.cmdAccept());
    expectModel(800, 600, QStringLiteral(" Jana Beispiel "));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(ProjectSettingsTest, CancelAndCloseBoxStoreNothing)
{
    // Both ways of closing run, each on a freshly opened dialog.
    for (bool closeBox : {false, true}) {
        frmProjectSettings& d = open(640, 480, QStringLiteral("A"));
        click(d.chkConnect());
        type(d.txtWidth(), QStringLiteral("800"));
        type(d.txtAuthor(), QStringLiteral("B"));
        if (closeBox)
            d.close();
        else
            click(d.cmdCancel());
        EXPECT_FALSE(d.isVisible()) << closeBox;
        expectModel(640, 480, QStringLiteral("A"));
    }
}

// "Übernehmen" with the German default locale. A size it cannot store is
// refused with a notice that names the box, what it holds and the allowed
// range; nothing is stored, and the dialog stays open on that box.
struct AcceptCase
{
    const char* name;
    const char* width;
    const char* height;
    // A stored width of 0 marks a refused case.
    int storedWidth; // 0: nothing stored, the dialog stays open
    int storedHeight;
    const char* refusal = nullptr; // the first line; the second gives the range
    bool heightRefused = false;    // else the width box is named
};

// Lets gtest print the case name instead of raw bytes when a test fails.
std::ostream& operator<<(std::ostream& os, const AcceptCase& c) { return os << c.name; }

class ProjectSettingsAcceptTest : public ProjectSettingsTest, public ::testing::WithParamInterface<AcceptCase>
{
};

TEST_P(ProjectSettingsAcceptTest, StoresValidSizesOnly)
{
    frmProjectSettings& d = open(640, 480, QStringLiteral("A"));
    d.txtWidth()->setText(QString::fromUtf8(GetParam().width));
    d.txtHeight()->setText(QString::fromUtf8(GetParam().height));
    d.txtAuthor()->setText(QStringLiteral("B"));
    click(d.cmdAccept());
    if (GetParam().storedWidth == 0) {
        expectModel(640, 480, QStringLiteral("A"));
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(notices.boxes.size(), 1u);
        EXPECT_EQ(notices.boxes[0].text, QString::fromUtf8(GetParam().refusal) +
                                             QStringLiteral("\r\nErlaubt sind ganze Zahlen von 1 bis 32767 (Pixel)."));
        EXPECT_EQ(notices.boxes[0].title, QStringLiteral("Fehler"));
        EXPECT_EQ(d.focusWidget(), GetParam().heightRefused ? d.txtHeight() : d.txtWidth());
    } else {
        expectModel(GetParam().storedWidth, GetParam().storedHeight, QStringLiteral("B"));
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(notices.boxes.empty());
    }
}

// The comma is the decimal mark. "640,5" becomes 640 and "641,5" becomes 642, each going to the
// even neighbour. "32767,5" rounds to 32768 and is refused, and the notice quotes the text exactly
// as typed. When both sizes are wrong, the width is named.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectSettingsAcceptTest,
                         ::testing::Values(
                             AcceptCase{"HalfDown", "640,5", "480", 640, 480},
                             AcceptCase{"HalfUp", "641,5", "480", 642, 480},
                             AcceptCase{"Largest", "32767", "32767", 32767, 32767},
                             AcceptCase{"Smallest", "1", "1", 1, 1},
                             AcceptCase{"ZeroHeight", "640", "0", 0, 0,
                                        "Die Höhe „0“ liegt außerhalb des erlaubten Bereichs.",
                                        true},
                             AcceptCase{"TooWide", "40000", "480", 0, 0,
                                        "Die Breite „40000“ liegt außerhalb des erlaubten Bereichs."},
                             AcceptCase{"TooHighByRounding", "640", "32767,5", 0, 0,
                                        "Die Höhe „32767,5“ liegt außerhalb des erlaubten Bereichs.",
                                        true},
                             AcceptCase{"NegativeWidth", "-5", "480", 0, 0,
                                        "Die Breite „-5“ liegt außerhalb des erlaubten Bereichs."},
                             AcceptCase{"BothWrongNamesTheWidth", "40000", "0", 0, 0,
                                        "Die Breite „40000“ liegt außerhalb des erlaubten Bereichs."},
                             AcceptCase{"EmptyWidth", "", "480", 0, 0,
                                        "Die Breite fehlt."},
                             AcceptCase{"NoNumber", "640", "hoch", 0, 0,
                                        "Die Höhe „hoch“ ist keine Zahl.",
                                        true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The author goes into the project file and the Java in Windows-1252.
struct AuthorCase
{
    const char* name;
    // The author text before accepting.
    QString typed;
    bool pasted; // from the clipboard, else set as a paste leaves it
    QString stored;
    // The first character outside Windows-1252, or empty when the author is accepted.
    std::optional<char32_t> refused;
};

std::ostream& operator<<(std::ostream& os, const AuthorCase& c) { return os << c.name; }

class ProjectSettingsAuthorTest : public ProjectSettingsTest, public ::testing::WithParamInterface<AuthorCase>
{
};

// "Übernehmen" composes the author; one that still holds another character
// is refused by name, nothing is stored and the dialog stays open.
TEST_P(ProjectSettingsAuthorTest, IsComposedOrRefusedByName)
{
    const AuthorCase& c = GetParam();
    frmProjectSettings& d = open(640, 480, QStringLiteral("A"));
    d.txtWidth()->setText(QStringLiteral("800"));
    if (c.pasted) {
        // The paste goes through the real clipboard and must reproduce the text exactly before
        // accepting.
        QApplication::clipboard()->setText(c.typed);
        d.txtAuthor()->clear();
        d.txtAuthor()->paste();
        ASSERT_EQ(d.txtAuthor()->text(), c.typed);
    } else {
        d.txtAuthor()->setText(c.typed);
    }
    click(d.cmdAccept());

    if (!c.refused) {
        EXPECT_TRUE(notices.boxes.empty());
        // The box is unticked, so the height stays at the stored 480 while the width takes the new
        // 800.
        expectModel(800, 480, c.stored);
        EXPECT_FALSE(d.isVisible());
        return;
    }
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, platform::outsideCp1252Message(*c.refused));
    EXPECT_EQ(notices.boxes[0].title, QStringLiteral("Fehler"));
    expectModel(640, 480, QStringLiteral("A"));
    EXPECT_TRUE(d.isVisible());
    // The refused text stays in the box for the user to correct.
    EXPECT_EQ(d.txtAuthor()->text(), c.typed);
}

// U+738B, U+0100 and the emoji are each the first character outside the code page. The decomposed
// e plus acute and u plus diaeresis compose into single code-page letters. The last case uses only
// characters that Windows-1252 holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectSettingsAuthorTest,
    ::testing::Values(AuthorCase{"Cjk", QStringLiteral("王芳"), false, {}, U'\u738B'},
                      AuthorCase{"PastedLatinExtended", QStringLiteral("Ānanda Ōta"), true, {}, U'\u0100'},
                      AuthorCase{"Emoji", QStringLiteral("Jana \U0001F60A"), false, {}, U'\U0001F60A'},
                      AuthorCase{"PastedComposed", QStringLiteral("Rene\u0301e Mu\u0308ller"), true,
                                 QStringLiteral("Renée Müller"), {}},
                      AuthorCase{"CodePageCharacters", QStringLiteral("Zoë „Š“ Œ"), false,
                                 QStringLiteral("Zoë „Š“ Œ"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
