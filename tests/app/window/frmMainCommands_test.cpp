// The file, export and code commands as the main window runs them from its
// menu bar.
#include "MainWindowFixture.h"
#include "app/dialogs/frmCode.h"
#include "platform/CommonDialog.h"
#include "platform/Cp1252.h"
#include "project/DesignModel.h"
#include "project/KVIWriter.h"
#include "project/cMenu.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// Declared before scope, backend already exists when scope installs it. From then on every common
// file dialog the window opens goes to this recorder, which answers from its queued answers and
// logs each request; dir gives each test its own folder for saved files.
class MainWindowCommands : public apptest::MainWindowFixture
{
protected:
    std::shared_ptr<platform::RecordingCommonDialogBackend> backend =
        std::make_shared<platform::RecordingCommonDialogBackend>();
    platform::ScopedCommonDialogBackend scope{backend};
    QTemporaryDir dir;
};

TEST_F(MainWindowCommands, OpeningTheCodeMenuEnablesTheOptionsByTheDesign)
{
    app::frmMain& w = build();
    // The two code options are only set as the menu is about to show, so the test emits that
    // signal itself after each change to the design.
    emit w.mnuCode->aboutToShow();
    EXPECT_FALSE(w.mnuCodeMenu->isEnabled());
    EXPECT_FALSE(w.mnuCodeSQL->isEnabled());

    // Adding a menu to the one a new design holds, and naming an SQL server, is enough for both
    // options to become enabled.
    w.model().Menus.push_back(std::make_shared<project::cMenu>());
    w.model().Sql.SqlServer = QStringLiteral("db.example.invalid");
    emit w.mnuCode->aboutToShow();
    EXPECT_TRUE(w.mnuCodeMenu->isEnabled());
    EXPECT_TRUE(w.mnuCodeSQL->isEnabled());
}

TEST_F(MainWindowCommands, MenuEditorAndWizardOpenOverTheMainWindowAndSetTheTicks)
{
    app::frmMain& w = build();
    std::vector<QWidget*> owners;
    // The hook stands in for each modal dialog. It records the owner, changes the design as an
    // accepting user would and returns 1. After that, the window ticks the code options that now
    // have something to include.
    modal.setHook([&](QDialog& dialog) {
        owners.push_back(dialog.parentWidget());
        w.model().Menus.push_back(std::make_shared<project::cMenu>());
        w.model().Sql.SqlServer = QStringLiteral("db.example.invalid");
        return 1;
    });
    w.mnuFunctionsMenuGenerator->trigger();
    w.mnuFunctionsSQLGenerator->trigger();
    EXPECT_EQ(owners, (std::vector<QWidget*>{&w, &w}));
    EXPECT_TRUE(w.mnuCodeMenu->isChecked());
    EXPECT_TRUE(w.mnuCodeSQL->isChecked());
}

TEST_F(MainWindowCommands, GenerateShowsTheCodeWindowOverTheMainWindow)
{
    app::frmMain& w = build();
    QString code;
    QWidget* owner = nullptr;
    // Only the code window is examined; any other dialog returns 0 untouched.
    modal.setHook([&](QDialog& dialog) {
        if (auto* window = dynamic_cast<app::frmCode*>(&dialog)) {
            code = window->code();
            owner = window->parentWidget();
        }
        return 0;
    });
    w.mnuCodeGenerate->trigger();
    // The generated Java starts with its import line and ends lines with CR LF.
    EXPECT_TRUE(code.startsWith(QStringLiteral("import sum.ereignis.*;\r\n")));
    EXPECT_EQ(owner, &w);
}

TEST_F(MainWindowCommands, SaveAndExportShareTheWindowsFileDialog)
{
    app::frmMain& w = build();
    const QString project = dir.filePath(QStringLiteral("x.kvi"));
    // Only one answer is queued: this path with filter index 2. Save uses it; the export dialog
    // then finds no answer and is cancelled, but its request shows that it starts from the path
    // and filter of the save.
    backend->answers.push_back(platform::CommonDialogAnswer::file(project, 2));
    w.mnuFileSave->trigger();
    w.mnuProjectExportJava->trigger(); // cancelled

    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved file holds the design's project text encoded as CP1252.
    EXPECT_EQ(file.readAll(), platform::encodeCp1252(project::GenerateKVICode(w.model())));
    ASSERT_EQ(backend->requests.size(), 2u);
    EXPECT_EQ(backend->requests[1].filename, project);
    EXPECT_EQ(backend->requests[1].filterIndex, 2);
}

TEST_F(MainWindowCommands, NewEmptiesTheDesignAndRemovesTheCodeTicks)
{
    app::frmMain& w = build();
    // Each field gets a value a new project doesn't have, so New must put back every default, 640
    // for the width, and clear both code ticks.
    w.model().Author = QStringLiteral("Lea");
    w.model().WindowWidth = 800;
    w.model().Sql.SqlServer = QStringLiteral("localhost");
    w.model().Sql.SqlPassword = QStringLiteral("geheim");
    w.mnuCodeMenu->setChecked(true);
    w.mnuCodeSQL->setChecked(true);
    w.mnuFileNew->trigger();
    EXPECT_EQ(w.model().Author, QString());
    EXPECT_EQ(w.model().WindowWidth, 640);
    EXPECT_EQ(w.model().Sql.SqlServer, QString());
    EXPECT_EQ(w.model().Sql.SqlPassword, QString());
    EXPECT_FALSE(w.mnuCodeMenu->isChecked());
    EXPECT_FALSE(w.mnuCodeSQL->isChecked());
}

TEST_F(MainWindowCommands, HelpShowsItsNotice)
{
    app::frmMain& w = build();
    // Help has no file to show and only puts up a notice box.
    w.mnuHelpHelp->trigger();
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, QStringLiteral("Zurzeit existiert noch keine Hilfedatei!"));
}

} // namespace
