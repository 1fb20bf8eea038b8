/*
 * Tests CodeCommands, the handlers behind the Code, Functions and Help menus, against the
 * CommandFixture model. Opening Code enables the menu and SQL options according to whether the
 * design has a menu bar or an SQL server, and it keeps their ticks. The menu editor and the SQL
 * wizard tick and enable those options to match what they leave behind. No dialog is really shown:
 * modal.setHook receives each dialog and returns its result, so a test can read the code window or
 * change the model as a user would. Failures and the help notice are read back from notices.
 */
#include "app/commands/CodeCommands.h"

#include "CommandFixture.h"
#include "app/dialogs/SyntaxHighlighter.h"
#include "app/dialogs/frmCode.h"
#include "platform/Colour.h"
#include "project/JavaGenerator.h"
#include "project/frmMenuGenerator.h"
#include "project/frmSQLGenerator.h"

#include <QTextCursor>
#include <QTextEdit>

using namespace app;
using platform::Notices;

namespace {

class CodeCommandsTest : public testsupport::CommandFixture
{
protected:
    // The code window's text, shown through the modal runner.
    QString generatedWindowText()
    {
        QString text;
        // Rejecting closes the window with no effect; the text is captured while the dialog still
        // exists.
        modal.setHook([&](QDialog& dialog) {
            text = static_cast<frmCode&>(dialog).code();
            return int(QDialog::Rejected);
        });
        commands.mnuCodeGenerate_Click();
        return text;
    }

    // Declared in the derived fixture, so it is built after the base members it refers to; owner
    // is the parent the tests expect every dialog to have.
    CodeCommands commands{model, modal, &owner, options};
};

// --- Opening "&Code" ---

struct EnableCase
{
    const char* name;
    // Whether a menu bar is added before Code is opened.
    bool menuBar;
    // Whether an SQL server name is set before Code is opened.
    bool server;
};

class CodeMenuEnableTest : public CodeCommandsTest, public ::testing::WithParamInterface<EnableCase>
{
};

TEST_P(CodeMenuEnableTest, OptionsAreEnabledByWhatTheDesignHasAndKeepTheirTicks)
{
    if (GetParam().menuBar)
        addMenu(QStringLiteral("hatMenuDatei"), QStringLiteral("Datei"));
    if (GetParam().server)
        model.Sql.SqlServer = QStringLiteral("db.example.invalid");
    // These ticks are set before opening to show that mnuCode_Click changes only the enabled
    // state. The menu tick survives, and the SQL option stays unticked even when it becomes
    // enabled.
    includeMenu.setChecked(true);
    includeSql.setEnabled(false);

    commands.mnuCode_Click();

    EXPECT_EQ(includeMenu.isEnabled(), GetParam().menuBar);
    EXPECT_EQ(includeSql.isEnabled(), GetParam().server);
    EXPECT_TRUE(includeMenu.isChecked());
    EXPECT_FALSE(includeSql.isChecked());
}

INSTANTIATE_TEST_SUITE_P(Cases, CodeMenuEnableTest,
                         ::testing::Values(EnableCase{"NewProject", false, false},
                                           EnableCase{"MenuBarOnly", true, false},
                                           EnableCase{"ServerOnly", false, true}, EnableCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Menu editor and SQL wizard ---

TEST_F(CodeCommandsTest, MenuEditorTicksTheMenuOptionExactlyWhenAMenuBarIsLeft)
{
    commands.mnuCode_Click();
    EXPECT_FALSE(includeMenu.isEnabled());

    QDialog* shown = nullptr;
    modal.setHook([&](QDialog& dialog) {
        shown = &dialog;
        // The hook edits the model as the user would inside the editor, so the command finds a
        // menu bar when the dialog returns.
        addMenu(QStringLiteral("hatMenuDatei"), QStringLiteral("Datei"));
        return int(QDialog::Accepted);
    });
    commands.mnuFunctionsMenuGenerator_Click();
    ASSERT_NE(dynamic_cast<project::frmMenuGenerator*>(shown), nullptr);
    EXPECT_EQ(shown->parentWidget(), &owner);
    EXPECT_TRUE(includeMenu.isChecked());
    // Enabled at once: an export before the next opening of "&Code" takes
    // the new menu bar.
    EXPECT_TRUE(includeMenu.isEnabled());
    // The export now includes the menu, as the generated constructor call shows.
    EXPECT_TRUE(options.generate(model).contains(QStringLiteral("new Menue(")));
    commands.mnuCode_Click();
    EXPECT_TRUE(includeMenu.isEnabled());

    // The same editor again; this time the user removes every menu.
    QDialog* second = nullptr;
    modal.setHook([&](QDialog& dialog) {
        second = &dialog;
        model.Menus.resize(1);
        return int(QDialog::Accepted);
    });
    commands.mnuFunctionsMenuGenerator_Click();
    // The editor dialog is kept and shown again, not built anew.
    EXPECT_EQ(second, shown);
    EXPECT_FALSE(includeMenu.isChecked());
    EXPECT_FALSE(includeMenu.isEnabled());
}

TEST_F(CodeCommandsTest, SqlWizardTicksTheSqlOptionExactlyWhenAServerIsSet)
{
    commands.mnuCode_Click();
    EXPECT_FALSE(includeSql.isEnabled());

    bool wizard = false;
    modal.setHook([&](QDialog& dialog) {
        // The dialog must be the SQL wizard, with the main window as its parent.
        wizard = dynamic_cast<project::frmSQLGenerator*>(&dialog) && dialog.parentWidget() == &owner;
        model.Sql.SqlServer = QStringLiteral("db.example.invalid");
        return int(QDialog::Accepted);
    });
    commands.mnuFunctionsSQLGenerator_Click();
    EXPECT_TRUE(wizard);
    EXPECT_TRUE(includeSql.isChecked());
    EXPECT_TRUE(includeSql.isEnabled());
    EXPECT_TRUE(options.generate(model).contains(QStringLiteral("hatDatenbank")));
    commands.mnuCode_Click();
    EXPECT_TRUE(includeSql.isEnabled());

    // Clearing the server inside the wizard must untick and disable the option again.
    modal.setHook([&](QDialog&) {
        model.Sql.SqlServer.clear();
        return int(QDialog::Accepted);
    });
    commands.mnuFunctionsSQLGenerator_Click();
    EXPECT_FALSE(includeSql.isChecked());
    EXPECT_FALSE(includeSql.isEnabled());
}

TEST_F(CodeCommandsTest, StaleSqlTickOfADisabledOptionAddsNoDatabaseCode)
{
    // A tick left on an option that the following mnuCode_Click disables.
    includeSql.setChecked(true);
    commands.mnuCode_Click(); // no server: disabled
    EXPECT_FALSE(generatedWindowText().contains(QStringLiteral("hatDatenbank")));

    // A server set since: the enabled state is that of the last opening.
    model.Sql.SqlServer = QStringLiteral("db.example.invalid");
    // Generation follows the enabled state recorded at the last opening, not the current model.
    // The server set later therefore adds nothing until Code is opened again.
    EXPECT_FALSE(generatedWindowText().contains(QStringLiteral("hatDatenbank")));

    commands.mnuCode_Click();
    EXPECT_TRUE(generatedWindowText().contains(QStringLiteral("hatDatenbank")));
}

// --- Code window ---

TEST_F(CodeCommandsTest, GenerateShowsTheColouredCodeOverTheMainWindow)
{
    // A design with each component type, so the code has imports to colour.
    placeOneOfEachType();
    bool checked = false;
    modal.setHook([&](QDialog& dialog) {
        auto* window = dynamic_cast<frmCode*>(&dialog);
        EXPECT_NE(window, nullptr);
        if (!window)
            return int(QDialog::Rejected);
        checked = true;
        EXPECT_EQ(window->parentWidget(), &owner);
        // The window holds exactly what GenerateCode yields with both options off.
        EXPECT_EQ(window->code(), project::GenerateCode(model, false, false));
        QTextCursor cursor(window->rtfCode->document());
        cursor.setPosition(1); // the "i" of the first "import"
        // Keyword colour at position 1 shows that the highlighter ran over the text, and the caret
        // at 0 shows that the window opens at the top.
        EXPECT_EQ(cursor.charFormat().foreground().color(), platform::toQColor(SyntaxHighlighter::KeywordColour));
        EXPECT_EQ(window->rtfCode->textCursor().position(), 0);
        return int(QDialog::Rejected);
    });
    commands.mnuCodeGenerate_Click();
    EXPECT_TRUE(checked);
}

TEST_F(CodeCommandsTest, FailedGenerationIsReportedAndShowsAnEmptyWindow)
{
    // Fixture helper that makes Java generation fail.
    breakJavaGeneration();
    // The failure leaves the window empty and files a single report naming the generating
    // function.
    EXPECT_EQ(generatedWindowText(), QString());
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, QStringLiteral("Main.File.Java.GenerateCode"));
}

// --- Help ---

TEST_F(CodeCommandsTest, HelpSaysThatThereIsNoHelpFile)
{
    commands.mnuHelpHelp_Click();
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, QStringLiteral("Zurzeit existiert noch keine Hilfedatei!"));
    EXPECT_EQ(notices.boxes[0].icon, Notices::Icon::Information);
    EXPECT_EQ(notices.boxes[0].title, QString()) << "the program's title, Korvi";
    EXPECT_EQ(notices.boxes[0].buttons, Notices::Buttons::Ok);
}

} // namespace
