/*
 * Checks the export commands: writing generated Java as code-page 1252 bytes to a .java or .txt
 * file, exporting a folder of BlueJ templates plus the Java, and starting the program named by
 * state.BlueJPath. File dialogs are answered from the backend's queue filled by choose(), message
 * boxes from answer(), and outcomes are read back from notices.boxes, notices.reports and the
 * files on disk. A script written by standIn records its own path and arguments, which shows
 * whether a start happened and with what. FileSizeLimit caps file size so that writes stop
 * partway.
 */
#include "app/commands/ExportCommands.h"

#include "CommandFixture.h"
#include "app/commands/FileSteps.h"
#include "support/ResourceLimits.h"
#include "app/commands/FileCommands.h"
#include "platform/Cp1252.h"
#include "project/JavaGenerator.h"
#include "project/KVIWriter.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTest>

using namespace app;
using platform::CommonDialogRequest;
using platform::Notices;

namespace {

class ExportCommandsTest : public testsupport::CommandFixture
{
protected:
    // Java for the current model with the menu and SQL parts left out, encoded as the commands
    // write it; most tests compare written files with it byte for byte.
    QByteArray javaBytes() { return platform::encodeCp1252(project::GenerateCode(model, false, false)); }

    // A stand-in BlueJ at a path with blanks: it writes its own path and each
    // argument, one a line, into "aufruf.txt" beside it.
    QString standIn()
    {
        // Folder and script names hold blanks, so a start that split the path at spaces would not
        // find the script.
        const QString folder = path(QStringLiteral("Blue J"));
        EXPECT_TRUE(QDir().mkdir(folder));
        const QString script = folder + QStringLiteral("/blue j.sh");
        // The script writes to a .tmp file and then renames it, so standInCall never reads
        // aufruf.txt half written.
        writeBytes(script, "#!/bin/sh\n"
                           "out=\"$(dirname \"$0\")/aufruf.txt\"\n"
                           "printf '%s\\n' \"$0\" \"$@\" > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n");
        // Only the owner may read, write and run it; without the execute bit the start would fail.
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return script;
    }
    // The lines the stand-in wrote; the bound only catches a start that never happens.
    QStringList standInCall(const QString& script)
    {
        const QString out = QFileInfo(script).dir().filePath(QStringLiteral("aufruf.txt"));
        // Polls every 20 ms for at most 30 s; if the file never appears, bytesOf yields an empty
        // array and the comparison fails instead of hanging.
        QDeadlineTimer deadline(30000);
        while (!QFileInfo::exists(out) && !deadline.hasExpired())
            QTest::qWait(20);
        QStringList lines = QString::fromUtf8(bytesOf(out)).split(QLatin1Char('\n'));
        // printf ends every line with a newline, so splitting leaves one empty last entry that is
        // dropped; "a\nb\n" gives a and b, and an empty file gives an empty list.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // One commands object per test shares the fixture's model, state, file dialog and options, so
    // the dialog's last filename carries over from one call to the next.
    ExportCommands commands{model, state, fileDialog, options};
};

// --- .java and .txt ---

struct TextExportCase
{
    const char* name;
    // The menu handler this case runs; run() calls it on the fixture's commands.
    void (ExportCommands::*command)();
    // The filter the save dialog must receive: label and pattern pairs separated by |.
    const char* filter;
    const char* extension; // added to a name typed without one
};

class TextExportTest : public ExportCommandsTest, public ::testing::WithParamInterface<TextExportCase>
{
protected:
    void run() { (commands.*GetParam().command)(); }
};

TEST_P(TextExportTest, WritesTheGeneratedJavaAsSingleBytes)
{
    placeOneOfEachType();
    // Index 2 picks the all-files pair, yet the bare name still gains the export's own extension.
    choose(path("Ausgabe"), 2); // "Alle Dateien (*.*)"
    run();

    ASSERT_EQ(backend->requests.size(), 1u);
    EXPECT_EQ(backend->requests[0].kind, CommonDialogRequest::Kind::Save);
    EXPECT_EQ(backend->requests[0].filter, QString::fromUtf8(GetParam().filter));
    EXPECT_EQ(backend->requests[0].flags, 2048);
    // A name typed without an extension gets the export's own.
    const QString written = path("Ausgabe.") + QString::fromLatin1(GetParam().extension);
    EXPECT_EQ(bytesOf(written), javaBytes());
    // The bare name is never created, and the dialog's Filename afterwards is the extended path.
    EXPECT_FALSE(QFileInfo::exists(path("Ausgabe")));
    EXPECT_EQ(fileDialog.Filename(), written);
    // The model's generated text holds a character outside ASCII as one byte, so the byte
    // comparison above also checks the encoding.
    EXPECT_TRUE(javaBytes().contains("gr\xFCn"));
    EXPECT_TRUE(notices.boxes.empty());
}

TEST_P(TextExportTest, AsksBeforeReplacingAnExistingFile)
{
    // 30000 x characters, far from any generated text, so keeping or replacing is plain to see;
    // both runs ask, which makes two boxes.
    const QByteArray old(30000, 'x');
    writeBytes(path("SuMAnwendung.java"), old);

    choose(path("SuMAnwendung.java"));
    answer(Notices::Answer::No);
    run();
    EXPECT_EQ(bytesOf(path("SuMAnwendung.java")), old);

    choose(path("SuMAnwendung.java"));
    answer(Notices::Answer::Yes);
    run();
    EXPECT_EQ(bytesOf(path("SuMAnwendung.java")), javaBytes());

    ASSERT_EQ(notices.boxes.size(), 2u);
    EXPECT_EQ(notices.boxes[0].text, QStringLiteral("Die Datei existiert bereits! Überschreiben?"));
    EXPECT_EQ(notices.boxes[0].buttons, Notices::Buttons::YesNo);
}

TEST_P(TextExportTest, FailedGenerationWritesNothing)
{
    // Generation fails before the target is created, so no file exists afterwards and the single
    // report carries the generator's function name.
    breakJavaGeneration();
    choose(path("neu.java"));
    run();
    EXPECT_FALSE(QFileInfo::exists(path("neu.java")));
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, QStringLiteral("Main.File.Java.GenerateCode"));
}

TEST_P(TextExportTest, WriteCutShortIsReportedAndKeepsTheOldFile)
{
    placeOneOfEachType();
    const QString target = path("SuMAnwendung.java");
    writeBytes(target, "alter Stand");
    choose(target);
    answer(Notices::Answer::Yes);
    {
        // Half the Java's size, so the write stops partway; the limit is lifted when the block
        // ends, before the checks run.
        testsupport::FileSizeLimit limit(javaBytes().size() / 2);
        ASSERT_TRUE(limit.active());
        run();
    }

    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].number, 75);
    EXPECT_EQ(notices.reports[0].errorFunction, QString());
    EXPECT_TRUE(notices.reports[0].description.contains(QDir::toNativeSeparators(target)));
    EXPECT_TRUE(notices.reports[0].description.contains(
        QStringLiteral("Die Datei wäre größer, als das System erlaubt.")))
        << notices.reports[0].description.toStdString();
    // The old file keeps its bytes and the folder holds nothing else, hidden files included, so
    // the failed write leaves no partial file behind.
    EXPECT_EQ(bytesOf(target), "alter Stand");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"SuMAnwendung.java"});
}

TEST_P(TextExportTest, FolderAsTargetIsRefusedBeforeAnyQuestion)
{
    // A folder carrying the target's name must get the folderAsTargetMessage box instead of the
    // overwrite question, stay empty and cause no report.
    const QString folder = path("SuMAnwendung.java");
    ASSERT_TRUE(QDir().mkdir(folder));
    choose(folder);
    run();

    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, folderAsTargetMessage(folder));
    EXPECT_TRUE(notices.reports.empty());
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_P(TextExportTest, StaleTicksOfDisabledOptionsAddNothing)
{
    // The menu entry and the SQL server give both options something to add; with the actions
    // disabled the stale ticks are ignored, so the output equals GenerateCode(model, false,
    // false).
    addEntry(addMenu(QStringLiteral("hatMenuDatei"), QStringLiteral("Datei")), QStringLiteral("Neu"), 2);
    model.Sql.SqlServer = QStringLiteral("db.example.invalid");
    includeMenu.setChecked(true);
    includeSql.setChecked(true);
    includeMenu.setEnabled(false);
    includeSql.setEnabled(false);
    choose(path("alt.java"));
    run();
    EXPECT_EQ(bytesOf(path("alt.java")), javaBytes());

    // Once enabled, both ticks count and the output matches GenerateCode(model, true, true), which
    // must differ from the first file.
    includeMenu.setEnabled(true);
    includeSql.setEnabled(true);
    choose(path("neu.java"));
    run();
    EXPECT_EQ(bytesOf(path("neu.java")), platform::encodeCp1252(project::GenerateCode(model, true, true)));
    EXPECT_NE(bytesOf(path("neu.java")), bytesOf(path("alt.java")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextExportTest,
    ::testing::Values(TextExportCase{"Java", &ExportCommands::mnuProjectExportJava_Click,
                                     "SuMAnwendung.java|SuMAnwendung.java|Alle Dateien (*.*)|*.*", "java"},
                      TextExportCase{"Text", &ExportCommands::mnuProjectExportText_Click,
                                     "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*", "txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportCommandsTest, JavaExportOnTheNameOfTheOpenedProjectAsksFirst)
{
    // Opening x.kvi through FileCommands sets the shared dialog's filename to the project file,
    // which the Java export then offers.
    FileCommands files(model, fileDialog, options, modal, &owner);
    const QByteArray project = platform::encodeCp1252(project::GenerateKVICode(model));
    writeBytes(path("x.kvi"), project);
    choose(path("x.kvi"));
    files.mnuFileOpen_Click();

    // The user confirms the name the dialog offers.
    backend->answers.push_back(platform::CommonDialogAnswer::file(fileDialog.Filename()));
    answer(Notices::Answer::No);
    commands.mnuProjectExportJava_Click();

    EXPECT_EQ(backend->requests.back().filename, path("x.kvi"));
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(bytesOf(path("x.kvi")), project);
}

// --- BlueJ ---

QByteArray crlfLines(const QStringList& lines)
{
    // Joins with CR LF and adds one more at the end before converting to Latin-1; {a, b} gives
    // "a\r\nb\r\n".
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Expected content of both bluej.pkg and bluej.pkh.
const QStringList PackageLines = {
    "#BlueJ package file",     "package.editor.height=400", "package.editor.width=560",   "package.editor.x=0",
    "package.editor.y=0",      "package.numDependencies=0", "package.numTargets=1",       "package.showExtends=true",
    "package.showUses=true",   "target1.editor.height=540", "target1.editor.width=320",   "target1.editor.x=0",
    "target1.editor.y=0",      "target1.height=50",         "target1.name=SuMAnwendung",  "target1.showInterface=false",
    "target1.type=ClassTarget", "target1.width=120",        "target1.x=60",               "target1.y=10"};

// Expected content of SuMAnwendung.ctxt; the backslash before each blank belongs to the file text.
const QStringList ContextLines = {"#BlueJ class context",
                                  "comment0.target=class\\ SuMAnwendung",
                                  "comment1.target=hatKnopf3",
                                  "comment2.target=hatKnopf2",
                                  "comment3.target=hatKnopf1",
                                  "comment4.params=",
                                  "comment4.target=void\\ hatKnopf3Geklickt()",
                                  "comment5.params=",
                                  "comment5.target=void\\ hatKnopf2Geklickt()",
                                  "comment6.params=",
                                  "comment6.target=void\\ hatKnopf1Geklickt()",
                                  "comment7.params=",
                                  "comment7.target=SuMAnwendung()",
                                  "numComments=8"};

TEST_F(ExportCommandsTest, BlueJFolderHoldsTheTemplatesAndTheJava)
{
    placeOneOfEachType();
    const QString folder = path("Mein Projekt");
    choose(folder);
    commands.mnuProjectExportBlueJ_Click();

    // The folder dialog gets no filter, and the chosen folder is created holding exactly five
    // files, listed by name.
    ASSERT_EQ(backend->requests.size(), 1u);
    EXPECT_EQ(backend->requests[0].filter, QString());
    EXPECT_EQ(backend->requests[0].flags, 2048);
    const QDir d(folder);
    EXPECT_EQ(d.entryList(QDir::Files, QDir::Name),
              (QStringList{"Readme.txt", "SuMAnwendung.ctxt", "SuMAnwendung.java", "bluej.pkg", "bluej.pkh"}));
    // Counting the lines guards the expected lists themselves against an entry dropped or added by
    // mistake.
    EXPECT_EQ(PackageLines.size(), 20);
    EXPECT_EQ(bytesOf(d.filePath("bluej.pkg")), crlfLines(PackageLines));
    EXPECT_TRUE(bytesOf(d.filePath("bluej.pkg")).startsWith("#BlueJ package file\r\n"));
    EXPECT_EQ(bytesOf(d.filePath("bluej.pkh")), crlfLines(PackageLines));
    EXPECT_EQ(ContextLines.size(), 14);
    EXPECT_EQ(bytesOf(d.filePath("SuMAnwendung.ctxt")), crlfLines(ContextLines));
    EXPECT_EQ(bytesOf(d.filePath("SuMAnwendung.java")), javaBytes());
    EXPECT_TRUE(notices.reports.empty());
}

TEST_F(ExportCommandsTest, BlueJReadmeKeepsItsOwnForm)
{
    // An empty design is enough, since the Readme does not depend on the model.
    choose(path("p"));
    commands.mnuProjectExportBlueJ_Click();
    const QByteArray readme = bytesOf(QDir(path("p")).filePath("Readme.txt"));

    EXPECT_FALSE(readme.contains('\r'));
    ASSERT_TRUE(readme.endsWith('\n'));
    // The final newline is cut before splitting so no empty last entry is counted; 14 entries
    // means 14 newlines.
    const QList<QByteArray> lines = readme.left(readme.size() - 1).split('\n');
    ASSERT_EQ(lines.size(), 14);
    const QByteArray frame(72, '-');
    EXPECT_EQ(lines[0], frame);
    EXPECT_EQ(lines[6], frame);
    EXPECT_TRUE(lines[4].endsWith(' '));
    EXPECT_EQ(lines[7], QByteArray());
    const QList<QByteArray> headings = {"PROJEKTBEZEICHNUNG:", "PROJEKTZWECK:", "VERSION oder DATUM:",
                                        "WIE IST DAS PROJEKT ZU STARTEN:", "AUTOR(EN):", "BENUTZERHINWEISE:"};
    EXPECT_EQ(lines.mid(8), headings);
    // ä, ü and Ü as single bytes of the code page.
    for (const char* umlaut : {"\xE4", "\xFC", "\xDC"})
        EXPECT_TRUE(readme.contains(umlaut)) << umlaut;
    EXPECT_FALSE(readme.contains("\xC3")) << "no UTF-8";
}

// The BlueJ dialog proposes a folder that does not exist yet: the project's
// name beside the name last chosen (else beside the project file), numbered
// from 2 when something has that name. Confirming it exports without a
// failure.
struct ProposalCase
{
    const char* name;
    const char* projectFile; // nullptr: the design has none
    bool lastChosenKept;     // else the last dialog was cancelled
    // Folders created before the export.
    QStringList folders;     // existing before
    // Files created before the export, each holding "eigenes".
    QStringList files;
    // Path relative to the test folder that the dialog must offer; it is also queued as the
    // answer.
    const char* proposed;
};

class BlueJProposalTest : public ExportCommandsTest, public ::testing::WithParamInterface<ProposalCase>
{
};

TEST_P(BlueJProposalTest, ProposesANewFolderNamedAfterTheProject)
{
    const ProposalCase& c = GetParam();
    // Klasse always exists; lastChosenKept sets the last filename to Klasse/alt.java, else empty,
    // so the proposal falls back to the project file's folder.
    ASSERT_TRUE(QDir().mkdir(path("Klasse")));
    for (const QString& folder : c.folders)
        ASSERT_TRUE(QDir().mkpath(path(folder)));
    for (const QString& file : c.files)
        writeBytes(path(file), "eigenes");
    if (c.projectFile)
        model.setProjectFile(path(c.projectFile));
    fileDialog.setFilename(c.lastChosenKept ? path("Klasse/alt.java") : QString());
    const QString proposed = path(c.proposed);
    choose(proposed);

    commands.mnuProjectExportBlueJ_Click();

    ASSERT_EQ(backend->requests.size(), 1u);
    EXPECT_EQ(backend->requests[0].filename, proposed);
    EXPECT_TRUE(notices.reports.empty());
    // Confirming the proposal must give a folder with five files and no report.
    EXPECT_EQ(QDir(proposed).entryList(QDir::Files).size(), 5);
}

// Numbering starts at 2 and skips names taken by files as well as folders: Rechner is a folder and
// Rechner2 a file, so Rechner3 is offered. After a cancel the proposal lies beside Rechner.kvi in
// the test folder, although Klasse/Rechner exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlueJProposalTest,
    ::testing::Values(ProposalCase{"NoProjectFile", nullptr, true, {}, {}, "Klasse/SuMAnwendung"},
                      ProposalCase{"ProjectName", "Rechner.kvi", true, {}, {}, "Klasse/Rechner"},
                      ProposalCase{"ProjectNameTaken", "Rechner.kvi", true, {"Klasse/Rechner"}, {}, "Klasse/Rechner2"},
                      ProposalCase{"TakenByAFolderAndAFile", "Rechner.kvi", true, {"Klasse/Rechner"},
                                   {"Klasse/Rechner2"}, "Klasse/Rechner3"},
                      ProposalCase{"BesideTheProjectFileAfterACancel", "Rechner.kvi", false, {"Klasse/Rechner"}, {},
                                   "Rechner"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportCommandsTest, SecondBlueJExportProposesTheNextNumber)
{
    model.setProjectFile(path("Rechner.kvi"));
    fileDialog.setFilename(path("Rechner.kvi"));
    // The first export creates Rechner, so the second proposes Rechner2; with no answer queued the
    // second dialog is cancelled and nothing is reported.
    choose(path("Rechner"));
    commands.mnuProjectExportBlueJ_Click();
    commands.mnuProjectExportBlueJ_Click(); // cancelled

    ASSERT_EQ(backend->requests.size(), 2u);
    EXPECT_EQ(backend->requests[0].filename, path("Rechner"));
    EXPECT_EQ(backend->requests[1].filename, path("Rechner2"));
    EXPECT_TRUE(notices.reports.empty());
}

struct ExistingCase
{
    const char* name;
    bool folder; // else an ordinary file of that name
};

class BlueJExistingTest : public ExportCommandsTest, public ::testing::WithParamInterface<ExistingCase>
{
};

TEST_P(BlueJExistingTest, ExistingNameIsReportedAndLeftAlone)
{
    // Either a folder already holding bluej.pkg or a plain file named Projekt; both must be
    // refused with one report, no overwrite question and their content untouched.
    const QString target = path("Projekt");
    if (GetParam().folder) {
        ASSERT_TRUE(QDir().mkdir(target));
        writeBytes(target + "/bluej.pkg", "eigenes");
    } else {
        writeBytes(target, "eigenes");
    }
    state.BlueJPath = standIn();
    choose(target);

    commands.mnuProjectExportBlueJ_Click();

    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, QString());
    EXPECT_TRUE(notices.boxes.empty()) << "no overwrite question: the folder must be new";
    if (GetParam().folder) {
        EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList{"bluej.pkg"});
        EXPECT_EQ(bytesOf(target + "/bluej.pkg"), "eigenes");
    } else {
        EXPECT_EQ(bytesOf(target), "eigenes");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BlueJExistingTest,
                         ::testing::Values(ExistingCase{"Folder", true}, ExistingCase{"File", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportCommandsTest, BlueJExportWithFailedGenerationMakesNoFolder)
{
    // The failed generation must leave no Projekt folder behind, and the single report names the
    // generator.
    breakJavaGeneration();
    state.BlueJPath = standIn();
    choose(path("Projekt"));
    commands.mnuProjectExportBlueJ_Click();
    EXPECT_FALSE(QFileInfo::exists(path("Projekt")));
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, QStringLiteral("Main.File.Java.GenerateCode"));
}

TEST_F(ExportCommandsTest, BlueJExportIntoAMissingFolderIsReported)
{
    // The parent folder fehlt does not exist; the export reports number 76 with no function name.
    choose(path("fehlt/Projekt"));
    commands.mnuProjectExportBlueJ_Click();
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].number, 76);
    EXPECT_EQ(notices.reports[0].errorFunction, QString());
}

struct BlueJCutShortCase
{
    const char* name;
    rlim_t limit;      // the largest file the process may write
    const char* named; // the file the report names
};

class BlueJCutShortTest : public ExportCommandsTest, public ::testing::WithParamInterface<BlueJCutShortCase>
{
};

// A full disk or a quota stops one of the files partway: the export is
// reported with that file's name and takes its new folder away again, so no
// half project is left and BlueJ is not started on one.
TEST_P(BlueJCutShortTest, IsReportedAndLeavesNoFolder)
{
    // Keeps the Java above 2000 bytes, so the AtTheJava limit of 1000 lies below the Java's size
    // and it is the Java file that is cut.
    placeOneOfEachType();
    ASSERT_GT(javaBytes().size(), 2000);
    state.BlueJPath = standIn();
    const QString folder = path("Projekt");
    choose(folder);
    {
        testsupport::FileSizeLimit limit(GetParam().limit);
        ASSERT_TRUE(limit.active());
        commands.mnuProjectExportBlueJ_Click();
    }

    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].number, 75);
    EXPECT_EQ(notices.reports[0].errorFunction, QString());
    EXPECT_TRUE(notices.reports[0].description.contains(
        QDir::toNativeSeparators(QDir(folder).filePath(QString::fromUtf8(GetParam().named)))))
        << notices.reports[0].description.toStdString();
    // The folder is gone and aufruf.txt was never written, so the program at BlueJPath was not
    // started.
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(state.BlueJPath).dir().filePath("aufruf.txt")));
}

// Every template is smaller than 1000 bytes, the Java of one component of
// each kind larger.
INSTANTIATE_TEST_SUITE_P(Cases, BlueJCutShortTest,
                         ::testing::Values(BlueJCutShortCase{"AtTheJava", 1000, "SuMAnwendung.java"},
                                           BlueJCutShortCase{"AtTheFirstTemplate", 0, "bluej.pkg"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportCommandsTest, BlueJExportToAnExistingNameNamesIt)
{
    // The folder here is empty, and the report still carries number 75 and names the target path.
    const QString target = path("Projekt");
    ASSERT_TRUE(QDir().mkdir(target));
    choose(target);
    commands.mnuProjectExportBlueJ_Click();
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].number, 75);
    EXPECT_TRUE(notices.reports[0].description.contains(QDir::toNativeSeparators(target)));
}

struct NoStartCase
{
    const char* name;
    const char* blueJPath; // relative to the test folder; "" stays empty
};

class BlueJNoStartTest : public ExportCommandsTest, public ::testing::WithParamInterface<NoStartCase>
{
};

TEST_P(BlueJNoStartTest, WritesTheFolderAndStartsNothing)
{
    // The script exists, but BlueJPath is empty, names its folder, or names a missing file;
    // neither the export nor the plain start may run anything or report, while the export still
    // writes all five files.
    const QString script = standIn();
    const QString given = QString::fromUtf8(GetParam().blueJPath);
    state.BlueJPath = given.isEmpty() ? QString() : path(given);
    choose(path("Projekt"));

    commands.mnuProjectExportBlueJ_Click();
    commands.mnuFileStartBlueJ_Click();

    EXPECT_EQ(QDir(path("Projekt")).entryList(QDir::Files).size(), 5);
    // A start would have been reported had it failed: none was tried.
    EXPECT_TRUE(notices.reports.empty());
    EXPECT_TRUE(notices.boxes.empty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(script).dir().filePath("aufruf.txt")));
}

INSTANTIATE_TEST_SUITE_P(Cases, BlueJNoStartTest,
                         ::testing::Values(NoStartCase{"EmptyPath", ""}, NoStartCase{"Folder", "Blue J"},
                                           NoStartCase{"Missing", "Blue J/fehlt.sh"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportCommandsTest, BlueJGetsTheFolderAsItsOneArgument)
{
    state.BlueJPath = standIn();
    // The name holds quotes, a semicolon and blanks; the recorded call must show the script's path
    // and then the folder as exactly one argument, so nothing split or interpreted it.
    const QString folder = path("Projekt \"eins\" ; echo x");
    choose(folder);

    commands.mnuProjectExportBlueJ_Click();

    EXPECT_EQ(standInCall(state.BlueJPath), (QStringList{state.BlueJPath, folder}));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 5);
    EXPECT_TRUE(notices.reports.empty());
}

TEST_F(ExportCommandsTest, StartBlueJPassesNoArgument)
{
    // Starting without an export passes no argument and opens no file dialog.
    state.BlueJPath = standIn();
    commands.mnuFileStartBlueJ_Click();
    EXPECT_EQ(standInCall(state.BlueJPath), QStringList{state.BlueJPath});
    EXPECT_TRUE(backend->requests.empty());
}

TEST_F(ExportCommandsTest, BlueJThatCannotStartIsReportedAndTheFolderStays)
{
    // A text file written by writeBytes and not made executable cannot be started; the failed
    // start gives one report, while the exported folder keeps its five files.
    state.BlueJPath = path("kein Programm.txt");
    writeBytes(state.BlueJPath, "kein Programm");
    choose(path("Projekt"));

    commands.mnuProjectExportBlueJ_Click();

    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, QString());
    EXPECT_EQ(QDir(path("Projekt")).entryList(QDir::Files).size(), 5);
}

} // namespace
