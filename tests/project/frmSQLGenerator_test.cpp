/*
 * Tests the three-step SQL wizard frmSQLGenerator against the SqlSettings held by a DesignModel.
 * The fixture builds the model over a canvas widget and a RecordingNotices, seeds known settings,
 * keeps a copy in `saved` and shows the dialog. Tests drive the wizard through its click handlers
 * or key presses, then compare model.Sql with `saved` or with the typed texts. A parameterised
 * suite types or pastes texts with characters outside Windows-1252. It checks that finishing
 * either composes and stores them, or refuses with one notice naming the box and its step, storing
 * nothing.
 */
#include "project/frmSQLGenerator.h"

#include "platform/Cp1252Text.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

using project::frmSQLGenerator;

namespace {

// Shared fixture: every test starts with the dialog shown on its first step, filled from the
// seeded settings.
class SQLGeneratorTest : public ::testing::Test
{
protected:
    // Members are built in declaration order (canvas, notices, model, saved, dialog), so the model
    // gets a live canvas and notices, and the dialog gets a constructed model.
    SQLGeneratorTest() : model(&canvas, &notices), dialog(model)
    {
        project::SqlSettings& sql = model.Sql;
        sql.SqlServer = QStringLiteral("localhost");
        sql.SqlUser = QStringLiteral("schule");
        sql.SqlPassword = QStringLiteral("ge\"heim");
        sql.SqlDatabase = QStringLiteral("bibliothek");
        sql.SqlTable = QStringLiteral("buecher");
        // Flag 0 has no row in the list; rows 0 to 2 map to flags 1 to 3, so this seeds rows
        // Checked, Unchecked, Checked.
        sql.SQLFunctionFlags = {false, true, false, true};
        // The copy is taken before show(), which loads the dialog from model.Sql; `saved` is what
        // every "unchanged" check compares against.
        saved = sql;
        dialog.show();
    }

    // Covers every seeded field, but not SQLFunctionCode, which only the finish test checks.
    void expectSettingsUnchanged() const
    {
        const project::SqlSettings& sql = model.Sql;
        EXPECT_EQ(sql.SqlServer, saved.SqlServer);
        EXPECT_EQ(sql.SqlUser, saved.SqlUser);
        EXPECT_EQ(sql.SqlPassword, saved.SqlPassword);
        EXPECT_EQ(sql.SqlDatabase, saved.SqlDatabase);
        EXPECT_EQ(sql.SqlTable, saved.SqlTable);
        EXPECT_EQ(sql.SQLFunctionFlags, saved.SQLFunctionFlags);
    }
    // Changes all five boxes: the user is emptied, the password keeps leading and trailing blanks,
    // and the table name holds ü, which Windows-1252 can hold.
    void typeEverything()
    {
        dialog.txtServer->setText(QStringLiteral("192.168.0.7"));
        dialog.txtUser->setText(QString());
        dialog.txtPass->setText(QStringLiteral("  mit Leer  "));
        dialog.txtDB->setText(QStringLiteral("schule"));
        dialog.txtTableName->setText(QStringLiteral("sch\u00fcler"));
    }
    // Row indexes are list rows 0 to 2; the check box sits in column 0.
    Qt::CheckState check(int row) const { return dialog.lstDefined->topLevelItem(row)->checkState(0); }
    void setCheck(int row, Qt::CheckState state) { dialog.lstDefined->topLevelItem(row)->setCheckState(0, state); }

    // Step, page in front, forward caption and whether back is enabled.
    void expectStep(int step, const char* forward, bool backEnabled) const
    {
        // CurrentStep and shownPage must agree, so the step counter and the visible page cannot
        // drift apart.
        EXPECT_EQ(dialog.CurrentStep(), step);
        EXPECT_EQ(dialog.shownPage(), step);
        EXPECT_EQ(dialog.cmdStepForward->text(), QString::fromLatin1(forward));
        EXPECT_EQ(dialog.cmdStepBack->isEnabled(), backEnabled);
    }

    QWidget canvas;
    platform::RecordingNotices notices;
    project::DesignModel model;
    project::SqlSettings saved;
    frmSQLGenerator dialog;
};

TEST_F(SQLGeneratorTest, OpensOnStepOneShowingTheSettings)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Korvi - SQL Assistent"));
    expectStep(0, "Weiter >>", false);
    EXPECT_EQ(dialog.cmdStepBack->text(), QStringLiteral("<< Zur\u00fcck"));
    EXPECT_TRUE(dialog.cmdStepForward->isDefault());
    EXPECT_EQ(dialog.txtServer->text(), QStringLiteral("localhost"));
    EXPECT_EQ(dialog.txtUser->text(), QStringLiteral("schule"));
    EXPECT_EQ(dialog.txtPass->text(), QStringLiteral("ge\"heim"));
    EXPECT_EQ(dialog.txtDB->text(), QStringLiteral("bibliothek"));
    EXPECT_EQ(dialog.txtTableName->text(), QStringLiteral("buecher"));
    EXPECT_EQ(check(0), Qt::Checked);
    EXPECT_EQ(check(1), Qt::Unchecked);
    EXPECT_EQ(check(2), Qt::Checked);
}

TEST_F(SQLGeneratorTest, PasswordIsMasked)
{
    EXPECT_EQ(dialog.txtPass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.txtPass->displayText().contains(QStringLiteral("heim")), false);
}

TEST_F(SQLGeneratorTest, MethodListHasTwoColumnsAndThreeCheckableRows)
{
    QTreeWidget* list = dialog.lstDefined;
    ASSERT_EQ(list->columnCount(), 2);
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Methodenname"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Beschreibung"));
    EXPECT_EQ(list->columnWidth(0), 183);
    EXPECT_EQ(list->columnWidth(1), 216);
    const struct { const char16_t* method; const char16_t* description; } rows[] = {
        {u"AnzahlDerTabellen()", u"Gibt die Anzahl der Tabellen zur\u00fcck"},
        {u"NameDerTabelle(int pIndex)", u"Gibt den Tabellennamen zur\u00fcck"},
        {u"AnzahlDerEintraege()", u"Anzahl der aktuellen Tabelleneintr\u00e4ge"},
    };
    ASSERT_EQ(list->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->topLevelItem(i)->text(0), QString::fromUtf16(rows[i].method));
        EXPECT_EQ(list->topLevelItem(i)->text(1), QString::fromUtf16(rows[i].description));
        EXPECT_TRUE(list->topLevelItem(i)->flags() & Qt::ItemIsUserCheckable);
    }
}

// Step 3 shows both list columns whole, without scrolling sideways, and its
// help as one sentence in one label.
TEST_F(SQLGeneratorTest, StepThreeShowsItsListAndItsHelpWhole)
{
    // Two forward clicks reach step index 2, the third page.
    dialog.cmdStepForward_Click();
    dialog.cmdStepForward_Click();
    // Lets pending layout events run, so the viewport width and scroll bar state are final before
    // they are measured.
    QCoreApplication::processEvents();
    QTreeWidget* list = dialog.lstDefined;
    QAbstractItemView* view = list;
    EXPECT_GE(list->viewport()->width(), list->columnWidth(0) + list->columnWidth(1));
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    for (int column = 0; column < 2; ++column)
        EXPECT_LE(view->sizeHintForColumn(column), list->columnWidth(column)) << column;

    QStringList help;
    // Gathers only labels inside the list's grandparent widget, so help texts from other steps do
    // not count.
    for (const QLabel* label : list->window()->findChildren<QLabel*>())
        if (list->parentWidget()->parentWidget()->isAncestorOf(label))
            help << label->text();
    EXPECT_TRUE(help.contains(QStringLiteral("Es besteht mit diesem Assistenten die M\u00f6glichkeit, "
                                             "vordefinierte Abfragen erstellen zu lassen.")))
        << help.join('\n').toStdString();
}

// Escape on step 1 closes the dialog and stores none of the typed texts or the cleared check.
TEST_F(SQLGeneratorTest, EscapeAtOnceChangesNothing)
{
    typeEverything();
    setCheck(0, Qt::Unchecked);
    QTest::keyClick(dialog.txtPass, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    expectSettingsUnchanged();
}

// The second half reopens with show(), types again and closes with the close box; this must
// discard the input just as Escape does.
TEST_F(SQLGeneratorTest, EscapeOnTheLastStepAndTheCloseBoxChangeNothing)
{
    typeEverything();
    dialog.cmdStepForward_Click();
    dialog.cmdStepForward_Click();
    QTest::keyClick(dialog.lstDefined, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    expectSettingsUnchanged();

    dialog.show();
    typeEverything();
    dialog.close();
    expectSettingsUnchanged();
}

// Back on step 0 does nothing: the step stays 0, Back stays disabled and the dialog stays open.
TEST_F(SQLGeneratorTest, StepsForwardAndBack)
{
    dialog.cmdStepForward_Click();
    expectStep(1, "Weiter >>", true);
    dialog.cmdStepForward_Click();
    expectStep(2, "Fertig", true);
    dialog.cmdStepBack_Click();
    expectStep(1, "Weiter >>", true);
    dialog.cmdStepBack_Click();
    expectStep(0, "Weiter >>", false);
    dialog.cmdStepBack_Click();
    expectStep(0, "Weiter >>", false);
    EXPECT_TRUE(dialog.isVisible());
    expectSettingsUnchanged();
}

// Each step puts the focus on its first input: server on step 1, table name on step 2, the list on
// step 3.
TEST_F(SQLGeneratorTest, StepsMoveTheFocusToTheirInput)
{
    dialog.cmdStepForward_Click();
    EXPECT_EQ(dialog.focusWidget(), dialog.txtTableName);
    dialog.cmdStepForward_Click();
    EXPECT_EQ(dialog.focusWidget(), dialog.lstDefined);
    dialog.cmdStepBack_Click();
    dialog.cmdStepBack_Click();
    EXPECT_EQ(dialog.focusWidget(), dialog.txtServer);
}

// The third forward click is "Fertig". The rows end Unchecked, Checked, Checked (row 2 kept from
// the seed), hence flags 1 to 3 are false, true, true.
TEST_F(SQLGeneratorTest, FinishStoresEveryTextExactlyAndTheChecks)
{
    typeEverything();
    setCheck(0, Qt::Unchecked);
    setCheck(1, Qt::Checked);
    dialog.cmdStepForward_Click();
    dialog.cmdStepForward_Click();
    dialog.cmdStepForward_Click();

    EXPECT_FALSE(dialog.isVisible());
    const project::SqlSettings& sql = model.Sql;
    EXPECT_EQ(sql.SqlServer, QStringLiteral("192.168.0.7"));
    EXPECT_EQ(sql.SqlUser, QString());
    EXPECT_EQ(sql.SqlPassword, QStringLiteral("  mit Leer  "));
    EXPECT_EQ(sql.SqlDatabase, QStringLiteral("schule"));
    EXPECT_EQ(sql.SqlTable, QStringLiteral("sch\u00fcler"));
    EXPECT_FALSE(sql.SQLFunctionFlags[1]);
    EXPECT_TRUE(sql.SQLFunctionFlags[2]);
    EXPECT_TRUE(sql.SQLFunctionFlags[3]);
    // The method texts are not the wizard's to change.
    EXPECT_EQ(sql.SQLFunctionCode, saved.SQLFunctionCode);
}

// Three clicks go through both steps and finish; flag 0 was seeded false, so all four flags end
// false.
TEST_F(SQLGeneratorTest, AllRowsUncheckedClearsAllFlags)
{
    for (int i = 0; i < 3; ++i)
        setCheck(i, Qt::Unchecked);
    for (int i = 0; i < 3; ++i)
        dialog.cmdStepForward_Click();
    EXPECT_EQ(model.Sql.SQLFunctionFlags, (std::array<bool, 4>{false, false, false, false}));
}

TEST_F(SQLGeneratorTest, EnterPressesForward)
{
    // Return in a line edit triggers the default forward button, as long as the current step has
    // no refused text.
    QTest::keyClick(dialog.txtServer, Qt::Key_Return);
    EXPECT_EQ(dialog.CurrentStep(), 1);
    QTest::keyClick(dialog.txtTableName, Qt::Key_Return);
    EXPECT_EQ(dialog.CurrentStep(), 2);
}

// The check set here is never stored. After reopening, the rows must follow the all-false flags
// read meanwhile, not the dialog's last state.
TEST_F(SQLGeneratorTest, ReopeningStartsOverWithTheSettingsInForce)
{
    dialog.cmdStepForward_Click();
    dialog.cmdStepForward_Click();
    setCheck(1, Qt::Checked);
    dialog.close();

    // Meanwhile a project file was read.
    model.Sql.SqlServer = QStringLiteral("db.example");
    model.Sql.SQLFunctionFlags = {false, false, false, false};
    dialog.show();

    expectStep(0, "Weiter >>", false);
    EXPECT_EQ(dialog.txtServer->text(), QStringLiteral("db.example"));
    ASSERT_EQ(dialog.lstDefined->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(check(i), Qt::Unchecked);
}

// --- Characters the files cannot hold

enum class Box { Server, User, Password, Database, Table };

// One case for the parameterised suite. `stored` is only compared when `refused` is empty;
// otherwise `refused` is the code point the notice must name.
struct CharCase
{
    const char* name;
    Box box;
    QString typed;
    bool pasted;    // from the clipboard
    QString stored;
    std::optional<char32_t> refused;
};

// Lets gtest print a failing parameter by its case name.
std::ostream& operator<<(std::ostream& os, const CharCase& c) { return os << c.name; }

class SQLCharacterTest : public SQLGeneratorTest, public ::testing::WithParamInterface<CharCase>
{
protected:
    // The array follows the order of Box, so the enum value indexes it directly.
    QLineEdit* box(Box b) const
    {
        const std::array<QLineEdit*, 5> boxes{dialog.txtServer, dialog.txtUser, dialog.txtPass, dialog.txtDB,
                                              dialog.txtTableName};
        return boxes[static_cast<std::size_t>(b)];
    }
    // Reads the stored value fresh from model.Sql on each call, so it shows what finishing wrote.
    QString setting(Box b) const
    {
        const project::SqlSettings& sql = model.Sql;
        const std::array<QString, 5> settings{sql.SqlServer, sql.SqlUser, sql.SqlPassword, sql.SqlDatabase,
                                              sql.SqlTable};
        return settings[static_cast<std::size_t>(b)];
    }
};

// The settings go into the project file and the Java in Windows-1252:
// "Fertig" composes every text, and refuses by name a text that still holds
// another character, storing nothing. The notice names the box and its step,
// and the wizard goes back to that step with the focus in the box.
TEST_P(SQLCharacterTest, FinishComposesOrRefusesByName)
{
    const CharCase& c = GetParam();
    QLineEdit* input = box(c.box);
    // Pasting goes through the clipboard path of the line edit. The assertion makes sure the paste
    // kept the text as given before the wizard judges it.
    if (c.pasted) {
        QApplication::clipboard()->setText(c.typed);
        input->clear();
        input->paste();
        ASSERT_EQ(input->text(), c.typed);
    } else {
        input->setText(c.typed);
    }
    setCheck(0, Qt::Checked);
    for (int i = 0; i < 3; ++i)
        dialog.cmdStepForward_Click();

    if (!c.refused) {
        EXPECT_TRUE(notices.boxes.empty());
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(setting(c.box), c.stored);
        return;
    }
    ASSERT_EQ(notices.boxes.size(), 1u);
    // Only the table name lives on step 2 (index 1); the other four boxes are on step 1 (index 0),
    // where Back is disabled.
    const bool table = c.box == Box::Table;
    const std::array<const char*, 5> names{"Server", "Username", "Passwort", "Datenbank", "Name der Tabelle"};
    // For example, Box::Database gives "Schritt 1, Feld „Datenbank“:" followed by CR LF, then the
    // message.
    const QString named = QStringLiteral("Schritt %1, Feld \u201E%2\u201C:\r\n")
                              .arg(table ? 2 : 1)
                              .arg(QString::fromLatin1(names[static_cast<std::size_t>(c.box)]));
    if (c.box == Box::Password) {
        // The box hides the password: the notice does not show its character.
        EXPECT_EQ(notices.boxes[0].text, named + platform::secretOutsideCp1252Message());
        // fromUcs4 with one code point also covers the emoji above the BMP, which becomes a
        // surrogate pair.
        EXPECT_FALSE(notices.boxes[0].text.contains(QString::fromUcs4(&*c.refused, 1)));
    } else {
        EXPECT_EQ(notices.boxes[0].text, named + platform::outsideCp1252Message(*c.refused));
    }
    EXPECT_EQ(notices.boxes[0].title, QStringLiteral("Fehler"));
    expectSettingsUnchanged();
    EXPECT_TRUE(dialog.isVisible());
    // The wizard returns to the box's own step, whichever step Fertig was pressed on, and keeps
    // the refused text in the box.
    expectStep(table ? 1 : 0, "Weiter >>", table);
    EXPECT_EQ(dialog.focusWidget(), input);
    EXPECT_EQ(input->text(), c.typed);

    // Corrected, the wizard goes on from there and stores.
    input->setText(QStringLiteral("neu"));
    // From step index s, 3 - s clicks reach "Fertig": two clicks for the table name, three for the
    // others.
    for (int i = table ? 1 : 0; i < 3; ++i)
        dialog.cmdStepForward_Click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(setting(c.box), QStringLiteral("neu"));
    // The corrected run adds no second notice.
    EXPECT_EQ(notices.boxes.size(), 1u);
}

// With refused characters in several boxes, the first in the order of the
// steps is named; its step is shown even from the last one.
TEST_F(SQLGeneratorTest, FirstRefusedBoxInStepOrderIsNamed)
{
    // Both texts are refused, but the database box on step 1 comes before the table name on step
    // 2, so only it is named.
    dialog.txtTableName->setText(QStringLiteral("\u4E66"));
    dialog.txtDB->setText(QStringLiteral("\u670D"));
    for (int i = 0; i < 3; ++i)
        dialog.cmdStepForward_Click();
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_TRUE(notices.boxes[0].text.startsWith(QStringLiteral("Schritt 1, Feld \u201EDatenbank\u201C:")));
    expectStep(0, "Weiter >>", false);
    EXPECT_EQ(dialog.focusWidget(), dialog.txtDB);
    expectSettingsUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SQLCharacterTest,
    ::testing::Values(
        CharCase{"ServerCjk", Box::Server, QStringLiteral("服务器"), false, {}, U'\u670D'},
        CharCase{"UserLatinExtended", Box::User, QStringLiteral("Ādam"), false, {}, U'\u0100'},
        CharCase{"PasswordPastedEmoji", Box::Password, QStringLiteral("geheim\U0001F511"), true, {}, U'\U0001F511'},
        CharCase{"DatabaseMarkWithoutComposedForm", Box::Database, QStringLiteral("q\u0301"), false, {}, U'\u0301'},
        CharCase{"TablePasted", Box::Table, QStringLiteral("b\u00FCcher\u2013\u4E66"), true, {}, U'\u4E66'},
        CharCase{"TableComposed", Box::Table, QStringLiteral("Schu\u0308ler"), false, QStringLiteral("Schüler"), {}},
        CharCase{"PasswordComposedKeepsItsBlanks", Box::Password, QStringLiteral(" Cafe\u0301 €"), true,
                 QStringLiteral(" Café €"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
