/*
 * Tests the File menu commands (New, Save, Open and Java import) against a design model, a file
 * dialog, code options and a modal hook, all supplied by a shared fixture. Each test builds a
 * design, queues dialog answers with choose() and answer(), runs one command, then checks the
 * files on disk, the model, the code ticks and the notices that were shown. Parameterised suites
 * cover the variants: overwrite answers, refused files, tick states, and the unsaved-changes
 * question across all three commands. Several tests limit file size or file creation while a save
 * runs, to show that a failed write keeps the old file and the design's state.
 */
#include "app/commands/FileCommands.h"

#include "CommandFixture.h"
#include "SaveQuestionHook.h"
#include "app/commands/FileSteps.h"
#include "support/ResourceLimits.h"
#include "platform/Cp1252.h"
#include "project/HashFunction.h"
#include "project/JavaGenerator.h"
#include "project/JavaImport.h"
#include "project/KVIReader.h"
#include "project/KVIWriter.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <memory>

using namespace app;
using platform::CommonDialog;
using platform::CommonDialogRequest;
using platform::Notices;

namespace {

// Fixture for every test here; the inherited CommandFixture supplies the model, dialogs, notices,
// temporary folder and file helpers.
class FileCommandsTest : public testsupport::CommandFixture
{
protected:
    // Bytes a correct save should write: the generated project text, encoded as CP1252 so that
    // each character is one byte.
    QByteArray projectBytes() { return platform::encodeCp1252(project::GenerateKVICode(model)); }

    // Declared after the base class is built, so the fixture's model, dialog, options and modal
    // hook already exist when the commands take them.
    FileCommands commands{model, fileDialog, options, modal, &owner};
};

// --- New ---

struct NewCase
{
    const char* name;
    bool designed; // components (two of them deleted), a menu, a size and an author
};

class FileCommandsNewTest : public FileCommandsTest, public ::testing::WithParamInterface<NewCase>
{
};

// When designed is false the design is already empty, so the case checks that New still resets
// database settings, ticks and dialog state.
TEST_P(FileCommandsNewTest, EmptiesTheDesignItsDatabaseSettingsAndTheCodeTicks)
{
    if (GetParam().designed) {
        placeOneOfEachType();
        // Deleted components are only hidden until New.
        model.list(2).at(1)->setVisible(false);
        model.list(7).at(1)->setVisible(false);
        addMenu(QStringLiteral("hatMenuDatei"), QStringLiteral("Datei"));
        model.WindowWidth = 800;
        model.WindowHeight = 600;
        model.Author = QStringLiteral("Lea");
    }
    model.Sql.SqlServer = QStringLiteral("db.example.invalid");
    model.Sql.SqlPassword = QStringLiteral("geheim");
    model.Sql.SQLFunctionFlags[2] = true;
    includeMenu.setChecked(true);
    includeSql.setChecked(true);
    state.SelectedTool = 7;
    // The filename and filter index are put into the dialog directly, so the checks after New can
    // show that New leaves them alone.
    choose(path("x.kvi"), 2);
    fileDialog.ShowOpen();
    QSignalSpy cleared(&model, &project::DesignModel::selectionCleared);
    QSignalSpy layout(&model, &project::DesignModel::layoutRequested);
    // With the design marked unchanged, New asks no save question, and no SaveQuestionHook is
    // installed here.
    model.markUnchanged(); // the design as built is the saved one

    commands.mnuFileNew_Click();

    // Each of the 15 type lists must be back to a single entry, whether or not a component of that
    // type was placed.
    for (int type = 1; type <= 15; ++type)
        EXPECT_EQ(model.list(type).count(), 1) << "type " << type;
    EXPECT_EQ(model.Menus.size(), 1u);
    EXPECT_EQ(model.WindowWidth, 640);
    EXPECT_EQ(model.WindowHeight, 480);
    EXPECT_EQ(model.Author, QString());
    EXPECT_GE(cleared.count(), 1);
    EXPECT_GE(layout.count(), 1);

    // Nothing of the former design's database moves into the new one.
    EXPECT_EQ(model.Sql.SqlServer, QString());
    EXPECT_EQ(model.Sql.SqlPassword, QString());
    EXPECT_FALSE(model.Sql.SQLFunctionFlags[2]);
    // The function flag is cleared, but the function code text is expected to be non-empty after
    // New.
    EXPECT_FALSE(model.Sql.SQLFunctionCode[1].isEmpty());
    EXPECT_FALSE(includeMenu.isChecked());
    EXPECT_FALSE(includeSql.isChecked());
    // New does not touch the selected tool or the file dialog's name and filter index.
    EXPECT_EQ(state.SelectedTool, 7);
    EXPECT_EQ(fileDialog.Filename(), path("x.kvi"));
    EXPECT_EQ(fileDialog.FilterIndex(), 2);
    EXPECT_TRUE(notices.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileCommandsNewTest,
    ::testing::Values(NewCase{"EmptyDesign", false}, NewCase{"AfterDeletionsWithMenuSizeAndAuthor", true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Save ---

TEST_F(FileCommandsTest, SaveWritesTheProjectTextAsSingleBytes)
{
    // Saves a design with every type placed and a non-ASCII author name, then compares the file
    // byte for byte with projectBytes().
    placeOneOfEachType();
    model.Author = QStringLiteral("Jürgen Größe");
    const QByteArray expected = projectBytes();
    ASSERT_FALSE(expected.isEmpty());
    choose(path("neu.kvi"));

    commands.mnuFileSave_Click();

    EXPECT_EQ(bytesOf(path("neu.kvi")), expected);
    // The literal is split so that the 'e' is not read as part of the \xDF hex escape. Each of the
    // three non-ASCII letters is a single byte in the file.
    EXPECT_TRUE(expected.contains("J\xFCrgen Gr\xF6\xDF" "e"));
    EXPECT_TRUE(notices.boxes.empty()) << "no question for a new file";
    EXPECT_TRUE(notices.reports.empty());
}

// A name typed without an extension is saved with ".kvi", whichever filter
// entry was chosen, so that the open dialog lists it; the design's project
// file and the next dialog carry the whole name.
TEST_F(FileCommandsTest, SaveAddsTheProjectExtensionToANameWithoutOne)
{
    placeOneOfEachType();
    const QByteArray expected = projectBytes();
    // Filter index 2 is chosen to show that the extension is added whichever filter is selected.
    choose(path("noext"), 2);

    commands.mnuFileSave_Click();

    EXPECT_EQ(bytesOf(path("noext.kvi")), expected);
    EXPECT_FALSE(QFileInfo::exists(path("noext")));
    EXPECT_EQ(model.projectFile(), path("noext.kvi"));
    // No answer is queued, so this open dialog is cancelled; its request shows which filename the
    // dialog was offered.
    commands.mnuFileOpen_Click(); // cancelled
    ASSERT_EQ(backend->requests.size(), 2u);
    EXPECT_EQ(backend->requests[1].filename, path("noext.kvi"));
    EXPECT_TRUE(notices.boxes.empty());
}

struct OverwriteCase
{
    const char* name;
    Notices::Answer answer;
    bool replaced;
    const char* typed = "alt.kvi";
};

class FileCommandsOverwriteTest : public FileCommandsTest, public ::testing::WithParamInterface<OverwriteCase>
{
};

TEST_P(FileCommandsOverwriteTest, SaveAsksBeforeReplacingAnExistingFile)
{
    // The old file is larger than the new text, so a write that did not truncate would leave a
    // tail of 'x' bytes and fail the comparison below.
    const QByteArray old = QByteArray(20000, 'x');
    writeBytes(path("alt.kvi"), old);
    const QByteArray expected = projectBytes();
    ASSERT_LT(expected.size(), old.size());
    // The third case types "alt" without an extension. The extension rule turns it into alt.kvi,
    // so the overwrite question must still appear.
    choose(path(GetParam().typed));
    answer(GetParam().answer);

    commands.mnuFileSave_Click();

    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, QStringLiteral("Die Datei existiert bereits! Überschreiben?"));
    EXPECT_EQ(notices.boxes[0].icon, Notices::Icon::Exclamation);
    EXPECT_EQ(notices.boxes[0].title, QString());
    EXPECT_EQ(notices.boxes[0].buttons, Notices::Buttons::YesNo);
    // Yes must leave exactly the generated text; No must leave the 20000 old bytes.
    EXPECT_EQ(bytesOf(path("alt.kvi")), GetParam().replaced ? expected : old);
    EXPECT_TRUE(notices.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FileCommandsOverwriteTest,
                         ::testing::Values(OverwriteCase{"YesLeavesOnlyTheNewText", Notices::Answer::Yes, true},
                                           OverwriteCase{"NoLeavesTheFileUntouched", Notices::Answer::No, false},
                                           OverwriteCase{"TypedWithoutExtension", Notices::Answer::Yes, true, "alt"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, FailedProjectTextAfterYesKeepsTheOldFile)
{
    const QByteArray old("alter Inhalt\r\n");
    writeBytes(path("alt.kvi"), old);
    // With project generation broken, GenerateKVICode returns an empty text and reports once. The
    // save must stop before opening the file, even though Yes was answered.
    breakProjectGeneration();
    choose(path("alt.kvi"));
    answer(Notices::Answer::Yes);

    commands.mnuFileSave_Click();

    EXPECT_EQ(bytesOf(path("alt.kvi")), old);
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, QStringLiteral("Main.File.KVI.GenerateKVICode"));
}

// The check on an empty text is the only failure signal the commands use, so this test pins it for
// both generators. Each broken generator adds one report, giving two.
TEST_F(FileCommandsTest, GeneratorsSignalFailureOnlyByAnEmptyText)
{
    // The commands rely on this: a successful text is never empty, a failed
    // one always is.
    EXPECT_FALSE(project::GenerateKVICode(model).isEmpty());
    EXPECT_FALSE(project::GenerateCode(model, false, false).isEmpty());
    breakProjectGeneration();
    EXPECT_TRUE(project::GenerateKVICode(model).isEmpty());
    breakJavaGeneration();
    EXPECT_TRUE(project::GenerateCode(model, false, false).isEmpty());
    EXPECT_EQ(notices.reports.size(), 2u);
}

struct CutShortSaveCase
{
    const char* name;
    bool oldFile; // the chosen name exists, the user answers Yes
};

class FileCommandsCutShortSaveTest : public FileCommandsTest, public ::testing::WithParamInterface<CutShortSaveCase>
{
};

// A full disk or a quota (here: the process may write no file larger than
// half the project) stops the write partway.
TEST_P(FileCommandsCutShortSaveTest, IsReportedWithTheFileNameAndLosesNothing)
{
    placeOneOfEachType();
    const QString target = path("projekt.kvi");
    const QByteArray old = QByteArray("#Begin.Korvi.Window\r\nder alte Stand\r\n");
    // When the file already exists, Yes is queued for the overwrite question so that the write is
    // actually attempted.
    if (GetParam().oldFile) {
        writeBytes(target, old);
        answer(Notices::Answer::Yes);
    }
    const QByteArray expected = projectBytes();
    choose(target);
    {
        // The limit lasts only for this block, so the test's own reads and directory listing
        // afterwards are not affected.
        testsupport::FileSizeLimit limit(expected.size() / 2);
        ASSERT_TRUE(limit.active());
        commands.mnuFileSave_Click();
    }

    ASSERT_EQ(notices.reports.size(), 1u);
    // The report carries number 75 with no function name; its description names the target in
    // native separators together with the size message.
    EXPECT_EQ(notices.reports[0].number, 75);
    EXPECT_EQ(notices.reports[0].errorFunction, QString());
    EXPECT_TRUE(notices.reports[0].description.contains(QDir::toNativeSeparators(target)))
        << notices.reports[0].description.toStdString();
    EXPECT_TRUE(notices.reports[0].description.contains(
        QStringLiteral("Die Datei wäre größer, als das System erlaubt.")))
        << notices.reports[0].description.toStdString();
    // Hidden entries are listed too, so any partial or helper file left in the folder would fail
    // the checks below.
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (GetParam().oldFile) {
        EXPECT_EQ(bytesOf(target), old);
        // Over an old file, only projekt.kvi with its old content may remain. As a new file, the
        // folder must end up empty.
        EXPECT_EQ(left, QStringList{"projekt.kvi"});
    } else {
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FileCommandsCutShortSaveTest,
                         ::testing::Values(CutShortSaveCase{"OverAnOldFile", true},
                                           CutShortSaveCase{"AsANewFile", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, TargetThatCannotBeOpenedIsAnAccessFailureAndKeepsTheOldFile)
{
    // No file can be opened at all, whoever runs the test.
    const QString target = path("alt.kvi");
    writeBytes(target, "alt");
    choose(target);
    answer(Notices::Answer::Yes);
    {
        // NoNewFiles blocks opening any file for this block. The folder exists, so the failure is
        // 75 and not the path-not-found number 76.
        testsupport::NoNewFiles noFiles;
        ASSERT_TRUE(noFiles.active());
        commands.mnuFileSave_Click();
    }

    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].number, 75) << "the folder is there: no 76 Pfad nicht gefunden";
    EXPECT_EQ(notices.reports[0].errorFunction, QString());
    // The formatted report text must contain the "|Keine Angaben|" placeholder exactly once when
    // the report has no function name.
    EXPECT_EQ(platform::errorReportText(notices.reports[0].number, notices.reports[0].description,
                                        notices.reports[0].errorFunction)
                  .count(QStringLiteral("|Keine Angaben|")),
              1);
    EXPECT_EQ(bytesOf(target), "alt");
}

TEST_F(FileCommandsTest, SaveIntoAMissingFolderIsPathNotFound)
{
    // The folder "fehlt" is never created, so the save reports 76 and shows no box, including no
    // overwrite question.
    choose(path("fehlt/neu.kvi"));
    commands.mnuFileSave_Click();
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].number, 76);
    EXPECT_TRUE(notices.boxes.empty());
}

TEST_F(FileCommandsTest, FolderChosenAsSaveTargetIsRefusedBeforeAnyQuestion)
{
    // The folder name ends in .kvi, so the extension rule leaves it unchanged and the command sees
    // the folder itself as the target.
    const QString folder = path("Ordner.kvi");
    ASSERT_TRUE(QDir().mkdir(folder));
    choose(folder);

    commands.mnuFileSave_Click();

    ASSERT_EQ(notices.boxes.size(), 1u) << "no overwrite question";
    EXPECT_EQ(notices.boxes[0].text, folderAsTargetMessage(folder));
    EXPECT_TRUE(notices.boxes[0].text.contains(QDir::toNativeSeparators(folder)));
    EXPECT_EQ(notices.boxes[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(notices.boxes[0].buttons, Notices::Buttons::Ok);
    EXPECT_TRUE(notices.reports.empty());
    // The folder must survive as an empty folder: nothing was written into it or put in its place.
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(FileCommandsTest, CancelledSaveWritesNothing)
{
    // No answer is queued, so the save dialog is cancelled and the temporary folder stays empty.
    commands.mnuFileSave_Click();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(notices.boxes.empty());
}

// --- The dialogs each command shows ---

struct DialogCase
{
    const char* name;
    // Pointer to the command under test; each test calls it with commands.*command.
    void (FileCommands::*command)();
    CommonDialogRequest::Kind kind;
    const char* filter;
    int flags;
};

class FileCommandsDialogTest : public FileCommandsTest, public ::testing::WithParamInterface<DialogCase>
{
};

TEST_P(FileCommandsDialogTest, SetsFilterAndFlagsBeforeShowing)
{
    // A different filter and flags are set first, so the checks prove that each command sets its
    // own values before the dialog is shown.
    fileDialog.setFilter(QStringLiteral("alt|*.alt"));
    fileDialog.setFlags(1);
    (commands.*GetParam().command)();
    ASSERT_EQ(backend->requests.size(), 1u);
    EXPECT_EQ(backend->requests[0].kind, GetParam().kind);
    EXPECT_EQ(backend->requests[0].filter, QString::fromUtf8(GetParam().filter));
    EXPECT_EQ(backend->requests[0].flags, GetParam().flags);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileCommandsDialogTest,
    ::testing::Values(DialogCase{"Open", &FileCommands::mnuFileOpen_Click, CommonDialogRequest::Kind::Open,
                                 "kvi - Dateien (*.kvi)|*.kvi|Alle Dateien (*.*)|*.*", 4096},
                      DialogCase{"Save", &FileCommands::mnuFileSave_Click, CommonDialogRequest::Kind::Save,
                                 "kvi - Dateien (*.kvi)|*.kvi|Alle Dateien (*.*)|*.*", 4096},
                      DialogCase{"ImportJava", &FileCommands::mnuFileImportJava_Click,
                                 CommonDialogRequest::Kind::Open, "SuMAnwendung.java|SuMAnwendung.java", 4096}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, SaveDialogOffersThePathOfTheOpenedProject)
{
    // Opening x.kvi with filter index 2 must carry both the name and the index into the next save
    // dialog.
    writeBytes(path("x.kvi"), projectBytes());
    choose(path("x.kvi"), 2);
    commands.mnuFileOpen_Click();
    commands.mnuFileSave_Click(); // cancelled

    ASSERT_EQ(backend->requests.size(), 2u);
    EXPECT_EQ(backend->requests[1].filename, path("x.kvi"));
    EXPECT_EQ(backend->requests[1].filterIndex, 2);
}

TEST_F(FileCommandsTest, CancelledDialogLeavesTheNextOneEmpty)
{
    // The first dialog is offered x.kvi. Once it is cancelled, the import's dialog must be offered
    // an empty name.
    fileDialog.setFilename(path("x.kvi"));
    commands.mnuFileOpen_Click(); // cancelled
    commands.mnuFileImportJava_Click();

    ASSERT_EQ(backend->requests.size(), 2u);
    EXPECT_EQ(backend->requests[0].filename, path("x.kvi"));
    EXPECT_EQ(backend->requests[1].filename, QString());
}

// --- Open and import ---

TEST_F(FileCommandsTest, OpenLoadsTheChosenProject)
{
    placeOneOfEachType();
    model.Author = QStringLiteral("Lea");
    // The project file is written first and New then empties the design, so the open has to
    // restore the author and all 15 components. The mark set before New means New asks no
    // question.
    writeBytes(path("x.kvi"), projectBytes());
    model.markUnchanged(); // the design as built is the saved one
    commands.mnuFileNew_Click();
    choose(path("x.kvi"));

    commands.mnuFileOpen_Click();

    EXPECT_EQ(model.Author, QStringLiteral("Lea"));
    EXPECT_EQ(model.visibleComponents().size(), 15u);
    EXPECT_TRUE(notices.boxes.empty());
}

// A file that is refused leaves everything as it was: the design, its
// database settings, the code ticks, and the name the next save offers.
struct RefusedFileCase
{
    const char* name;
    void (FileCommands::*command)();
    const char* file;
    // A null QByteArray stands for the folder case. The empty-file cases use QByteArray(""), which
    // is empty but not null, so isNull() can tell the two apart.
    QByteArray bytes; // nothing: the chosen path is a folder
    // Null for the folder case: that one is reported as a failure instead of being shown as an
    // error box.
    const QString* message;
};

class FileCommandsRefusedTest : public FileCommandsTest, public ::testing::WithParamInterface<RefusedFileCase>
{
};

TEST_P(FileCommandsRefusedTest, LeavesDesignTicksAndNameAsTheyWere)
{
    placeOneOfEachType();
    model.Sql.SqlServer = QStringLiteral("localhost");
    model.Sql.SqlPassword = QStringLiteral("geheim");
    includeMenu.setChecked(true);
    includeSql.setChecked(true);
    // This is the name the next save should offer. A refused file must leave it as it was, even
    // though the chosen file and index 2 went through the dialog.
    fileDialog.setFilename(path("mein.kvi"));
    const QString chosen = path(QString::fromLatin1(GetParam().file));
    if (GetParam().bytes.isNull())
        ASSERT_TRUE(QDir().mkdir(chosen));
    else
        writeBytes(chosen, GetParam().bytes);
    choose(chosen, 2);
    // The design counts as saved, so the command asks no save question and goes straight to its
    // file dialog.
    model.markUnchanged(); // the design as built is the saved one

    (commands.*GetParam().command)();

    if (GetParam().message) {
        ASSERT_EQ(notices.boxes.size(), 1u);
        EXPECT_EQ(notices.boxes[0].text, *GetParam().message);
        EXPECT_EQ(notices.boxes[0].title, QStringLiteral("Fehler"));
        EXPECT_TRUE(notices.reports.empty()) << "bad input is no failure to report";
    } else {
        EXPECT_EQ(notices.reports.size(), 1u);
    }
    EXPECT_EQ(model.visibleComponents().size(), 15u);
    EXPECT_EQ(model.Sql.SqlPassword, QStringLiteral("geheim"));
    EXPECT_TRUE(includeMenu.isChecked());
    EXPECT_TRUE(includeSql.isChecked());
    EXPECT_EQ(fileDialog.Filename(), path("mein.kvi"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileCommandsRefusedTest,
    ::testing::Values(
        RefusedFileCase{"OpenPicture", &FileCommands::mnuFileOpen_Click, "bild.png", QByteArray("\x89PNG\r\n"),
                        &project::ForeignFileMessage},
        RefusedFileCase{"OpenEmptyFile", &FileCommands::mnuFileOpen_Click, "leer.kvi", QByteArray(""),
                        &project::EmptyFileMessage},
        RefusedFileCase{"OpenDamagedProject", &FileCommands::mnuFileOpen_Click, "alt.kvi",
                        QByteArray("#Begin.Korvi.Window\r\n640\r\n480\r\n"), &project::DamagedFileMessage},
        RefusedFileCase{"OpenFolder", &FileCommands::mnuFileOpen_Click, "ordner.kvi", QByteArray(), nullptr},
        RefusedFileCase{"ImportEmptyFile", &FileCommands::mnuFileImportJava_Click, "SuMAnwendung.java",
                        QByteArray(""), &project::EmptyJavaMessage},
        RefusedFileCase{"ImportText", &FileCommands::mnuFileImportJava_Click, "SuMAnwendung.java",
                        QByteArray("Hallo\r\nWelt\r\n"), &project::NoComponentMessage}),
    [](const auto& info) { return std::string(info.param.name); });

// A design opened or imported sets both code options from what it has:
// "&Menü einbeziehen" ticked and enabled exactly when it has a menu bar (an
// import never takes one), "&SQL einbeziehen" exactly when a server is set.
// The design before had both ticked but disabled, as the last opening of
// "&Code" left them for a design without menu and database; the Java that an
// export writes holds the new design's menu and database code.
struct TicksCase
{
    const char* name;
    bool import;
    bool menuBar;
    bool database;
};

class FileCommandsTicksTest : public FileCommandsTest, public ::testing::WithParamInterface<TicksCase>
{
};

TEST_P(FileCommandsTicksTest, OptionsFollowTheDesign)
{
    const TicksCase& c = GetParam();
    place(2, QStringLiteral("hatKnopf1"), 10, 10, 80, 25);
    if (c.menuBar)
        addMenu(QStringLiteral("hatMenueDatei"), QStringLiteral("Datei"));
    if (c.database) {
        model.Sql.SqlServer = QStringLiteral("localhost");
        model.Sql.SqlDatabase = QStringLiteral("schule");
    }
    const QString file = path(c.import ? "SuMAnwendung.java" : "x.kvi");
    // An import case writes generated Java in CP1252; an open case writes the project text. Either
    // way the file holds the design as it is at this point.
    writeBytes(file, c.import ? platform::encodeCp1252(project::GenerateCode(model, true, true)) : projectBytes());
    // The server is changed after the file is written, so the check below shows that the server
    // comes from the file, or is cleared when the file has none.
    model.Sql.SqlServer = QStringLiteral("anderer");
    includeMenu.setChecked(true);
    includeSql.setChecked(true);
    // Both options start ticked and disabled, so the test can see both the checked and the enabled
    // state being set from the loaded design.
    includeMenu.setEnabled(false);
    includeSql.setEnabled(false);
    choose(file);
    model.markUnchanged(); // the design as built is the saved one

    if (c.import)
        commands.mnuFileImportJava_Click();
    else
        commands.mnuFileOpen_Click();

    ASSERT_EQ(model.list(2).visibleCount(), 1);
    ASSERT_EQ(fileDialog.Filename(), file);
    // An import never brings a menu bar, so the menu option follows the menu bar only when
    // opening.
    const bool menu = c.menuBar && !c.import;
    EXPECT_EQ(model.Sql.SqlServer, c.database ? QStringLiteral("localhost") : QString());
    EXPECT_EQ(includeMenu.isChecked(), menu);
    EXPECT_EQ(includeMenu.isEnabled(), menu);
    EXPECT_EQ(includeSql.isChecked(), c.database);
    EXPECT_EQ(includeSql.isEnabled(), c.database);
    // The Java generated with the new ticks must contain the menu and database code exactly when
    // the corresponding option is ticked.
    const QString java = options.generate(model);
    EXPECT_EQ(java.contains(QStringLiteral("hatMenueDatei = new Menue(")), menu);
    EXPECT_EQ(java.contains(QStringLiteral("hatDatenbank.verbindeMySQL(")), c.database);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileCommandsTicksTest,
                         ::testing::Values(TicksCase{"OpenWithMenuAndDatabase", false, true, true},
                                           TicksCase{"OpenWithMenuOnly", false, true, false},
                                           TicksCase{"OpenWithDatabaseOnly", false, false, true},
                                           TicksCase{"OpenWithNeither", false, false, false},
                                           TicksCase{"ImportWithMenuAndDatabase", true, true, true},
                                           TicksCase{"ImportWithDatabaseOnly", true, false, true},
                                           TicksCase{"ImportWithNeither", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, ImportBuildsTheDesignFromTheJavaFile)
{
    placeOneOfEachType();
    // The generated Java is written out and New empties the design, so the import must rebuild the
    // design from the file alone.
    const QString java = project::GenerateCode(model, false, false);
    const size_t placed = model.visibleComponents().size();
    writeBytes(path("SuMAnwendung.java"), platform::encodeCp1252(java));
    model.markUnchanged(); // the design as built is the saved one
    commands.mnuFileNew_Click();
    choose(path("SuMAnwendung.java"));

    commands.mnuFileImportJava_Click();

    EXPECT_TRUE(notices.reports.empty());
    EXPECT_GT(model.visibleComponents().size(), 0u);
    // An import may recover fewer components than were placed, but it must recover at least one
    // and no more than were placed.
    EXPECT_LE(model.visibleComponents().size(), placed);
    EXPECT_EQ(model.list(2).at(1)->getProperty(QStringLiteral("Caption")).toString(), QStringLiteral("OK"));
}

TEST_F(FileCommandsTest, UnreadableJavaFileIsReportedAndKeepsTheDesign)
{
    placeOneOfEachType();
    // A folder with the Java file's name cannot be read. The import must report it with no
    // function name and keep all 15 components.
    ASSERT_TRUE(QDir().mkdir(path("SuMAnwendung.java")));
    choose(path("SuMAnwendung.java"));
    model.markUnchanged(); // the design as built is the saved one

    commands.mnuFileImportJava_Click();

    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, QString());
    EXPECT_EQ(model.visibleComponents().size(), 15u);
}

// --- Unsaved work ---

// A command that may drop the design, with what shows that it went on.
struct DropCommand
{
    const char* name;
    void (FileCommands::*command)();
};

struct QuestionCase
{
    std::string name;
    DropCommand command;
    const char* button;     // "" when no question is expected
    bool changed;           // the design has unsaved changes
    bool named;             // the design has a project file
    // Only matters when the design has no project file: Ja then needs a save dialog, and this
    // decides whether neu.kvi is chosen in it or the dialog is cancelled.
    bool saveDialogAnswered; // the save dialog (Ja without a file) is confirmed
    bool saveFails;
    bool savedExpected;
    bool wentOnExpected;
    // The save's write itself fails: the file may not grow beyond half the
    // design while the command runs.
    bool writeFails = false;
};

class FileCommandsQuestionTest : public FileCommandsTest, public ::testing::WithParamInterface<QuestionCase>
{
protected:
    // New went on if the design is empty. Open and import went on if their own open dialog was the
    // last one requested, which a cancelled save dialog or an early stop leaves unmet.
    bool wentOn(const QuestionCase& c) const
    {
        if (c.command.command == &FileCommands::mnuFileNew_Click)
            return model.visibleComponents().empty();
        // Open and import went on to their own file dialog.
        return !backend->requests.empty() && backend->requests.back().kind == CommonDialogRequest::Kind::Open;
    }
};

TEST_P(FileCommandsQuestionTest, AsksBeforeDroppingAChangedDesign)
{
    const QuestionCase& c = GetParam();
    apptest::SaveQuestionHook question;
    // The hook answers the save question with the case's button and records whether it was asked,
    // with its captions, title and icon.
    question.install(modal, QString::fromUtf8(c.button));
    placeOneOfEachType();
    if (c.saveFails)
        breakProjectGeneration();
    if (c.named) {
        writeBytes(path("alt.kvi"), "alt");
        model.setProjectFile(path("alt.kvi"));
    }
    model.markUnchanged();
    if (c.changed)
        model.forgetSavedState();
    // With generation broken, projectBytes() would return an empty text and add a report, so it is
    // not called in that case.
    const QByteArray design = c.saveFails ? QByteArray() : projectBytes();
    const size_t placed = model.visibleComponents().size();
    if (c.saveDialogAnswered)
        choose(path("neu.kvi"));
    const QString fileBefore = model.projectFile();

    {
        // The size limit exists only in write-failure cases and only while the command runs. Those
        // cases have generation intact, so projectBytes() works here.
        std::unique_ptr<testsupport::FileSizeLimit> limit;
        if (c.writeFails) {
            limit = std::make_unique<testsupport::FileSizeLimit>(projectBytes().size() / 2);
            ASSERT_TRUE(limit->active());
        }
        (commands.*c.command.command)();
    }

    EXPECT_EQ(question.asked, QString::fromUtf8(c.button).isEmpty() ? 0 : 1);
    if (question.asked) {
        EXPECT_EQ(question.captions, (QStringList{"&Ja", "&Nein", "Abbrechen"}));
        EXPECT_EQ(question.title, QStringLiteral("Korvi"));
        EXPECT_EQ(question.icon, QMessageBox::Question);
    }
    // A named design saves to alt.kvi without a dialog; an unnamed one saves to neu.kvi through
    // the save dialog.
    const QString target = c.named ? path("alt.kvi") : path("neu.kvi");
    if (c.savedExpected) {
        EXPECT_EQ(bytesOf(target), design);
        EXPECT_FALSE(model.isChanged());
        // New empties the design and clears its project file afterwards, so the saved name is
        // checked only for open and import.
        if (c.command.command != &FileCommands::mnuFileNew_Click)
            EXPECT_EQ(model.projectFile(), target);
    } else {
        // Nothing was saved: alt.kvi keeps "alt" when the design was named, and an unnamed design
        // never had alt.kvi, so the expectation there is empty bytes.
        EXPECT_EQ(bytesOf(path("alt.kvi")), c.named ? QByteArray("alt") : QByteArray());
        EXPECT_FALSE(QFileInfo::exists(path("neu.kvi")));
    }
    EXPECT_EQ(wentOn(c), c.wentOnExpected);
    if (!c.wentOnExpected) {
        EXPECT_EQ(model.visibleComponents().size(), placed);
        // A command that stops keeps the design's changed mark, unless a save has already cleared
        // it.
        EXPECT_EQ(model.isChanged(), c.changed && !c.savedExpected);
        EXPECT_EQ(model.projectFile(), fileBefore);
    }
}

const DropCommand New{"New", &FileCommands::mnuFileNew_Click};
const DropCommand Open{"Open", &FileCommands::mnuFileOpen_Click};
const DropCommand Import{"ImportJava", &FileCommands::mnuFileImportJava_Click};

std::vector<QuestionCase> questionCases()
{
    std::vector<QuestionCase> cases;
    // Every scenario is run for each of the three commands that may drop the design.
    for (const DropCommand& d : {New, Open, Import}) {
        const std::string n = d.name;
        // Arguments in order: name suffix, button, changed, named, save dialog answered,
        // generation fails, saved expected, went on expected. writeFails keeps its default of
        // false.
        auto add = [&](const char* suffix, const char* button, bool changed, bool named, bool answered, bool fails,
                       bool saved, bool wentOn) {
            cases.push_back({n + suffix, d, button, changed, named, answered, fails, saved, wentOn});
        };
        add("UnchangedAsksNothing", "", false, true, false, false, false, true);
        add("YesWithoutFileSavesUnderTheChosenName", "&Ja", true, false, true, false, true, true);
        add("YesWithFileSavesThereWithoutADialog", "&Ja", true, true, false, false, true, true);
        // Example: the design is changed and unnamed, and Ja opens a save dialog that gets no
        // answer. Nothing is saved, New leaves the components, and the last request for open or
        // import is Save rather than Open, so the command did not go on.
        add("YesWithCancelledSaveDialogStops", "&Ja", true, false, false, false, false, false);
        add("YesWithFailedSaveStops", "&Ja", true, true, false, true, false, false);
        // A write that fails half way keeps the old file, the design, its
        // file name and its mark; the command does not go on.
        cases.push_back({n + "YesWithFailedWriteStops", d, "&Ja", true, true, false, false, false, false, true});
        cases.push_back(
            {n + "YesWithoutFileAndFailedWriteStops", d, "&Ja", true, false, true, false, false, false, true});
        add("NoDropsTheChanges", "&Nein", true, true, false, false, false, true);
        add("CancelKeepsEverything", "Abbrechen", true, true, false, false, false, false);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, FileCommandsQuestionTest, ::testing::ValuesIn(questionCases()),
                         [](const auto& info) { return info.param.name; });

// Which file the design belongs to and whether it counts as changed after
// each command.
TEST_F(FileCommandsTest, CommandsKeepTheProjectFileAndTheChangedMark)
{
    // One design is checked through open, a refused open, an import, New with Ja, and a plain
    // save, with the project file and the changed mark checked after each step.
    placeOneOfEachType();
    const QString java = project::GenerateCode(model, false, false);
    writeBytes(path("SuMAnwendung.java"), platform::encodeCp1252(java));
    writeBytes(path("x.kvi"), projectBytes());
    writeBytes(path("kaputt.kvi"), "kein Projekt\r\n");
    model.markUnchanged(); // the design as built is the saved one

    choose(path("x.kvi"));
    commands.mnuFileOpen_Click();
    EXPECT_EQ(model.projectFile(), path("x.kvi"));
    EXPECT_FALSE(model.isChanged());

    choose(path("kaputt.kvi"));
    commands.mnuFileOpen_Click();
    EXPECT_NE(model.projectFile(), path("kaputt.kvi")) << "a refused file does not become the project file";
    // A refused file leaves the design as it was, so it still counts as unchanged against x.kvi.
    EXPECT_FALSE(model.isChanged());

    choose(path("SuMAnwendung.java"));
    commands.mnuFileImportJava_Click();
    EXPECT_EQ(model.projectFile(), QString()) << "an import has no project file";
    EXPECT_TRUE(model.isChanged());

    apptest::SaveQuestionHook question;
    question.install(modal, QStringLiteral("&Ja"));
    // After the import there is no project file, so Ja to New's question needs the save dialog,
    // which is answered with neu.kvi.
    choose(path("neu.kvi"));
    commands.mnuFileNew_Click();
    EXPECT_EQ(question.asked, 1);
    EXPECT_FALSE(bytesOf(path("neu.kvi")).isEmpty());
    // New clears the project file even though it has just saved under neu.kvi.
    EXPECT_EQ(model.projectFile(), QString());
    EXPECT_FALSE(model.isChanged());

    // The design is marked changed again so that the next save has something to clear, and can set
    // y.kvi as the project file.
    model.forgetSavedState();
    choose(path("y.kvi"));
    commands.mnuFileSave_Click();
    EXPECT_EQ(model.projectFile(), path("y.kvi"));
    EXPECT_FALSE(model.isChanged());
}

// A save takes the saved state from the records it has just written and an
// open from the records as it read them: the design is compared as the file
// holds it. The file opened here holds the button's click flag as "-1" or
// "0", which reads as the flag but is not how the writer writes it: after
// an open, that button counts as changed as soon as it is compared, and
// after a save (which wrote the writer's form) it does not.
enum class FileCommand { SaveUnderAName, SaveToTheProjectFile, Open };

struct SavedStateCase
{
    const char* name;
    FileCommand command;
    bool fileFormKept; // the saved state is still the opened file's records
};

class FileCommandsSavedStateTest : public FileCommandsTest, public ::testing::WithParamInterface<SavedStateCase>
{
protected:
    // The project text with the button's click flag written as a number,
    // and its digest over that.
    QByteArray projectBytesWithNumericFlag()
    {
        const QString text = project::GenerateKVICode(model);
        // The last 40 characters of the text are its SHA-1 digest in hex. They are cut off here
        // and rebuilt below over the altered body, so the file still passes the digest check.
        const QString body = text.left(text.size() - 40);
        QStringList lines = body.split(QStringLiteral("\r\n"));
        // Records of type 2 begin with "2" followed by a NUL separator. Only those lines are
        // altered.
        const QString buttonStart = QStringLiteral("2") + QChar(0);
        for (QString& line : lines)
            if (line.startsWith(buttonStart)) {
                QStringList fields = line.split(QChar(0));
                // The eighth field is read as a boolean and written back as "-1" or "0", keeping
                // its meaning but not the form the writer uses.
                fields[7] = project::ConvertToBoolean(fields[7]) ? QStringLiteral("-1") : QStringLiteral("0");
                line = fields.join(QChar(0));
            }
        const QString changed = lines.join(QStringLiteral("\r\n"));
        // If no line had been altered, the test could not tell the two saved states apart.
        EXPECT_NE(changed, body);
        return platform::encodeCp1252(changed + project::ComputeSha1(changed));
    }
};

TEST_P(FileCommandsSavedStateTest, ComparesTheDesignAsTheFileHoldsIt)
{
    placeOneOfEachType();
    apptest::SaveQuestionHook question;
    question.install(modal, QStringLiteral("&Ja"));
    writeBytes(path("x.kvi"), projectBytesWithNumericFlag());
    // Marked unchanged so the open asks no question and the saved state comes only from what the
    // open reads.
    model.markUnchanged();
    choose(path("x.kvi"));
    commands.mnuFileOpen_Click();
    ASSERT_EQ(model.projectFile(), path("x.kvi"));

    switch (GetParam().command) {
    case FileCommand::SaveUnderAName:
        choose(path("neu.kvi"));
        commands.mnuFileSave_Click();
        break;
    case FileCommand::SaveToTheProjectFile:
        // Ja to the save question; the open dialog that follows is cancelled.
        model.forgetSavedState();
        commands.mnuFileOpen_Click();
        ASSERT_EQ(question.asked, 1);
        break;
    case FileCommand::Open:
        break;
    }

    EXPECT_TRUE(notices.reports.empty());
    EXPECT_FALSE(model.isChanged());
    components::DesignComponent* button = model.list(2).at(1);
    const auto placed = model.visibleComponents();
    ASSERT_EQ(placed.size(), 15u);
    // Moving any other component by one must mark the design changed, and moving it back must
    // clear the mark. This shows that each value is compared against the saved state.
    for (components::DesignComponent* c : placed) {
        if (c == button)
            continue;
        const float left = c->Left();
        model.setComponentProperty(c, QStringLiteral("Left"), left + 1);
        EXPECT_TRUE(model.isChanged()) << c->objectName().toStdString();
        model.setComponentProperty(c, QStringLiteral("Left"), left);
        EXPECT_FALSE(model.isChanged()) << c->objectName().toStdString();
    }
    // Setting the button's Left to its own value makes the model compare that component. It
    // differs from the saved state only when the state still holds the numeric flag read from the
    // file.
    model.setComponentProperty(button, QStringLiteral("Left"), button->Left());
    EXPECT_EQ(model.isChanged(), GetParam().fileFormKept);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileCommandsSavedStateTest,
                         ::testing::Values(SavedStateCase{"SaveUnderAName", FileCommand::SaveUnderAName, false},
                                           SavedStateCase{"SaveToTheProjectFile", FileCommand::SaveToTheProjectFile, false},
                                           SavedStateCase{"Open", FileCommand::Open, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
