/*
 * Tests the update dialog over a loopback server, from loading the version list to starting the
 * verified setup. The fixture names the server as host and the test signer's key as trusted, and
 * it sets the program's version to 1.2.0. The list has five lines: program version, library
 * version, and the setup URLs for program, library and both. Version comparison picks one setup.
 * That setup and its .sig file are fetched with the block downloader, checked against role, file
 * name and version, copied into a private folder and launched through the recording launcher.
 * Notices record every box; BoxNotices can change files while the success box stands open, to test
 * the checks made after it.
 */
#include "LoopbackServer.h"
#include "TestSigner.h"
#include "UpdateServerFixture.h"
#include "UpdateTestSupport.h"
#include "app/update/Launcher.h"
#include "app/update/PrivateFolder.h"
#include "app/update/cDownload.h"
#include "app/state/SettingsStore.h"
#include "app/update/frmUpdate.h"
#include "app/update/network/QtNetworkServices.h"
#include "components/dFortschritt.h"
#include "platform/Notices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::LoopbackServer;
using testsupport::HangLimitMs;
using testsupport::waitFor;

const QString ListFailure = QStringLiteral("Ein Fehler ist aufgetreten:\r\n"
                                           "Die Versionsverzeichnisliste konnte nicht geladen werden.\r\n"
                                           "Das Update wurde abgebrochen.");
const QString CheckFailure =
    QString::fromUtf8("Das Update konnte nicht vollständig oder nicht verifiziert heruntergeladen werden.");

// The tests rely on one size always giving the same bytes.
QByteArray setupBytes(int size) { return testsupport::patternBytes(size); }

// Records boxes and runs a step while a box stands open.
class BoxNotices : public platform::RecordingNotices
{
public:
    // The step runs after the box has been recorded and before its answer goes back. Anything it
    // does happens between showing the box and the dialog's next step.
    Answer messageBox(const QString& text, Icon icon, const QString& title, Buttons buttons) override
    {
        const Answer answer = RecordingNotices::messageBox(text, icon, title, buttons);
        if (whileOpen)
            whileOpen();
        return answer;
    }
    // Empty by default, so it then acts as plain recording.
    std::function<void()> whileOpen;
};

class UpdateDialogTest : public testsupport::UpdateServerFixture
{
protected:
    // Both the download target and the run copies live under this folder.
    QString privateFolder() const { return dir.filePath("data/update"); }

    std::unique_ptr<app::frmUpdate> make(const QString& libraryVersion = QStringLiteral("1.2.0.6"))
    {
        options.updateFolder = privateFolder();
        options.cacheFolder = dir.filePath("cache");
        options.versionListTimeoutMs = timeoutMs;
        // The library version is the one the dialog reads as installed. An empty string stands for
        // a library that cannot be found.
        options.libraryVersion = [libraryVersion] { return libraryVersion; };
        return std::make_unique<app::frmUpdate>(settings, notices, launcher, app::QtNetworkServices::standard(),
                                                options);
    }

    // Loads the list naming a newer program, downloads its setup and waits
    // until the dialog is done with it.
    std::unique_ptr<app::frmUpdate> downloadProgramSetup(const QByteArray& setup)
    {
        // Program 1.3.0 is newer than the fixture's 1.2.0 and the library versions are equal, so
        // the program's setup is chosen.
        serveList("1.3.0", "1.2.0.6");
        serveSetup("/program/setup_program.bin", setup, "1.3.0");
        auto dlg = make();
        EXPECT_TRUE(load(*dlg));
        dlg->show();
        dlg->cmdDownload_Click();
        // The dialog is returned still alive, so tests can check its state after the download and
        // the steps that follow it.
        EXPECT_TRUE(waitFor([&] { return !dlg->isDownloading(); }));
        return dlg;
    }

    // The version list with these two versions and setup URLs on the server.
    void serveList(const QString& program, const QString& library)
    {
        // Five lines in the list's order: program version, library version, then the program,
        // library and both setup URLs.
        serveLines({program, library, server.url("/program/setup_program.bin"),
                    server.url("/library/setup_library.bin"), server.url("/both/setup_both.bin")});
    }
    void serveLines(const QStringList& lines)
    {
        server.setFile("/korvi_version.ver", lines.join("\r\n").toLatin1());
    }
    // The setup and, unless told otherwise, its signature over its role
    // (the path's folder: program, library or both), its file name and the
    // version the list announces for it.
    void serveSetup(const QByteArray& path, const QByteArray& bytes, const QByteArray& version,
                    bool withSignature = true)
    {
        server.setFile(path, bytes);
        // Worked example: "/program/setup_program.bin" has two slashes and splits into "",
        // "program", "setup_program.bin", so the role is "program". A path with one slash falls
        // back to "program".
        const QByteArray role = path.count('/') > 1 ? path.split('/')[1] : QByteArray("program");
        if (withSignature)
            server.setFile(path + ".sig",
                           signer.signSetup(role, path.mid(path.lastIndexOf('/') + 1), version, bytes));
    }

    // Window load up to the end of the list's wait: whether the list loaded.
    static bool load(app::frmUpdate& dlg)
    {
        // Form_Load returns before the list arrives, so load also waits for the loading to end and
        // then reports whether the list was taken.
        return dlg.Form_Load() && waitFor([&] { return !dlg.isLoadingList(); }) && dlg.listLoaded();
    }

    // The paths asked for after the version list.
    QStringList downloads() const
    {
        QStringList log = server.requestLog();
        // The version list's own entry is logged with an empty range, which leaves a trailing
        // blank.
        log.removeAll(QStringLiteral("/korvi_version.ver "));
        return log;
    }

    BoxNotices notices;
    int timeoutMs = HangLimitMs;
    // Set only where lambdas run from the dialog's events need the dialog; it does not own it.
    app::frmUpdate* dlg_ = nullptr; // the dialog under test, for steps run from its events
};

TEST_F(UpdateDialogTest, WindowBeforeLoading)
{
    // Before any load the version rows show fixed placeholder values and equal signs.
    auto dlg = make();
    EXPECT_EQ(dlg->windowTitle(), "Korvi - Onlineupdate");
    EXPECT_EQ(dlg->size(), QSize(449, 256));
    EXPECT_EQ(dlg->picLogo->pixmap().size(), QSize(128, 129));
    EXPECT_EQ(dlg->lblHeading->text(), "Onlineupdate");
    EXPECT_TRUE(dlg->lblHeading->font().bold());
    EXPECT_EQ(dlg->lblHeading->font().pointSizeF(), 18.0);
    EXPECT_EQ(dlg->fraVersions->title(), "Versionsvergleich:");
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(dlg->lblVersionLocal[row]->text(), "1.3.0");
        EXPECT_EQ(dlg->lblVersionRemote[row]->text(), "1.3.0");
        EXPECT_EQ(dlg->lblCompare[row]->text(), "=");
        EXPECT_TRUE(dlg->lblCompare[row]->font().bold());
    }
    EXPECT_EQ(dlg->fraUpdate->title(), "Update:");
    EXPECT_EQ(dlg->lblComponentCaption->text(), "Komponente:");
    EXPECT_EQ(dlg->lblComponent->text(), "");
    EXPECT_EQ(dlg->lblPercent->text(), "0 %");
    EXPECT_TRUE(dlg->lblPercent->font().bold());
    EXPECT_EQ(dlg->cmdDownload->text(), "Download");
    EXPECT_EQ(dlg->lblStatus->text(), "Status: Warte ...");
    EXPECT_EQ(dlg->pgStatus->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(dlg->pgStatus->Min(), 0);
    EXPECT_EQ(dlg->pgStatus->Max(), 100);
}

TEST_F(UpdateDialogTest, ProgressBarNeverShowsItsGrip)
{
    serveList("1.2.0", "1.2.0.6");
    auto dlg = make();
    ASSERT_TRUE(load(*dlg));
    dlg->show();
    // A click must not give the bar focus, and its resizer stays hidden. The value stays 0 because
    // nothing was downloaded.
    QTest::mouseClick(dlg->pgStatus, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_FALSE(dlg->pgStatus->hasFocus());
    ASSERT_NE(dlg->pgStatus->lResizer(), nullptr);
    EXPECT_FALSE(dlg->pgStatus->lResizer()->isVisible());
    EXPECT_EQ(dlg->pgStatus->value(), 0);
}

struct SignCase
{
    const char* name;
    const char* remoteProgram;
    const char* remoteLibrary;
    const char* localLibrary;
    const char* programSign;
    const char* librarySign;
};

class UpdateSignTest : public UpdateDialogTest, public ::testing::WithParamInterface<SignCase>
{
};

// The local program version is always the fixture's 1.2.0. The sign compares local with remote:
// "<" means the local one is older.
TEST_P(UpdateSignTest, GoodListFillsLabelsAndSigns)
{
    serveList(GetParam().remoteProgram, GetParam().remoteLibrary);
    auto dlg = make(QString::fromUtf8(GetParam().localLibrary));
    ASSERT_TRUE(load(*dlg));
    EXPECT_TRUE(notices.boxes.empty());
    EXPECT_EQ(dlg->lblVersionLocal[0]->text(), "1.2.0");
    EXPECT_EQ(dlg->lblVersionLocal[1]->text(),
              *GetParam().localLibrary ? QString::fromUtf8(GetParam().localLibrary) : QStringLiteral("~Fehler~"));
    EXPECT_EQ(dlg->lblVersionRemote[0]->text(), GetParam().remoteProgram);
    EXPECT_EQ(dlg->lblVersionRemote[1]->text(), GetParam().remoteLibrary);
    EXPECT_EQ(dlg->lblCompare[0]->text(), QString::fromUtf8(GetParam().programSign));
    EXPECT_EQ(dlg->lblCompare[1]->text(), QString::fromUtf8(GetParam().librarySign));
    EXPECT_EQ(dlg->lblStatus->text(), "Status: Warte auf Aktion ...");
    EXPECT_EQ(dlg->SetupURLs().size(), 3);
    EXPECT_TRUE(QFileInfo::exists(dlg->versionListFile()));
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateSignTest,
                         ::testing::Values(SignCase{"ProgramOlder", "1.3.0", "1.2.0.6", "1.2.0.6", "<", "="},
                                           SignCase{"ProgramSame", "1.2.0", "1.2.0.6", "1.2.0.6", "=", "="},
                                           SignCase{"ProgramNewer", "1.1.9", "1.2.0.6", "1.2.0.6", ">", "="},
                                           SignCase{"LibraryNumeric", "1.2.0", "1.2.0.10", "1.2.0.6", "=", "<"},
                                           SignCase{"LibraryNewer", "1.2.0", "1.2.0.5", "1.2.0.6", "=", ">"},
                                           SignCase{"LibraryNotFound", "1.2.0", "junk", "", "=", "\u00b1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateDialogTest, ListWithTrailingLineEndAndMoreLinesIsFine)
{
    // Lines after the fifth, including a trailing empty one, are ignored; the three URL lines are
    // taken as they stand.
    serveLines({"1.3.0", "1.2.0.6", "a", "b", "c", "ignored", ""});
    auto dlg = make();
    EXPECT_TRUE(load(*dlg));
    EXPECT_EQ(dlg->SetupURLs(), QStringList({"a", "b", "c"}));
}

struct ListFailureCase
{
    const char* name;
    QStringList lines; // empty: no list on the server
    LoopbackServer::Fault fault;
};

class UpdateListFailureTest : public UpdateDialogTest, public ::testing::WithParamInterface<ListFailureCase>
{
};

// Each bad list, or a list that cannot be fetched, gives the same information box, the error
// status and a rejected, hidden dialog. The 500 ms list timeout lets the stalling case end
// quickly.
TEST_P(UpdateListFailureTest, TellsTheUserAndClosesTheDialog)
{
    if (!GetParam().lines.isEmpty())
        serveLines(GetParam().lines);
    server.setPathFault("/korvi_version.ver", GetParam().fault);
    timeoutMs = 500;
    auto dlg = make();
    dlg->show();
    EXPECT_FALSE(load(*dlg));
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, ListFailure);
    EXPECT_EQ(notices.boxes[0].title, "Fehler");
    EXPECT_EQ(notices.boxes[0].icon, platform::Notices::Icon::Information);
    EXPECT_EQ(dlg->lblStatus->text(), "Status: Ein Fehler ist aufgetreten!");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    // A refused list does not stay behind, whatever was wrong with it.
    EXPECT_FALSE(QFileInfo::exists(dlg->versionListFile()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateListFailureTest,
    ::testing::Values(
        ListFailureCase{"FourLines", {"1.3.0", "1.2.0.6", "a", "b"}, {}},
        ListFailureCase{"FourLinesEnded", {"1.3.0", "1.2.0.6", "a", "b", ""}, {}},
        ListFailureCase{"TwoPartProgram", {"1.3", "1.2.0.6", "a", "b", "c"}, {}},
        ListFailureCase{"PartTooLarge", {"1.40000.0", "1.2.0.6", "a", "b", "c"}, {}},
        ListFailureCase{"LibraryNoNumber", {"1.3.0", "1.x.0.6", "a", "b", "c"}, {}},
        ListFailureCase{"Missing", {}, {}},
        ListFailureCase{"ServerError", {"1.3.0", "1.2.0.6", "a", "b", "c"}, LoopbackServer::Fault::withStatus(500)},
        ListFailureCase{"NoAnswer", {"1.3.0", "1.2.0.6", "a", "b", "c"}, LoopbackServer::Fault::stall()},
        // A good list, but said to be encoded: only a plain one is taken.
        ListFailureCase{"Brotli", {"1.3.0", "1.2.0.6", "a", "b", "c"}, LoopbackServer::Fault::encoded("br")},
        ListFailureCase{"Deflate", {"1.3.0", "1.2.0.6", "a", "b", "c"}, LoopbackServer::Fault::encoded("deflate")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateDialogTest, TheListIsAskedForUncompressed)
{
    serveList("1.3.0", "1.2.0.6");
    auto dlg = make();
    ASSERT_TRUE(load(*dlg));
    ASSERT_EQ(server.requests().size(), 1);
    QByteArrayList encodings;
    // The prefix "accept-encoding:" is 16 characters, so mid(16) keeps only the value; exactly one
    // header with "identity" is expected.
    for (const QByteArray& line : server.requests()[0].text.split('\n')) {
        if (line.toLower().startsWith("accept-encoding:"))
            encodings << line.mid(16).trimmed();
    }
    EXPECT_EQ(encodings, QByteArrayList{"identity"});
}

struct ChoiceCase
{
    const char* name;
    const char* remoteProgram;
    const char* remoteLibrary;
    const char* localLibrary;
    const char* path; // "" nothing downloaded
};

class UpdateChoiceTest : public UpdateDialogTest, public ::testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(UpdateChoiceTest, PicksTheSetupOfWhatIsOlder)
{
    // The chosen setup's path is stalled, so the download stays running while the labels and the
    // disabled button are checked. An empty path sets a fault no request ever meets.
    serveList(GetParam().remoteProgram, GetParam().remoteLibrary);
    server.setPathFault(GetParam().path, LoopbackServer::Fault::stall());
    auto dlg = make(QString::fromUtf8(GetParam().localLibrary));
    ASSERT_TRUE(load(*dlg));
    dlg->cmdDownload_Click();
    // The status switches to loading even when there is nothing to download.
    EXPECT_EQ(dlg->lblStatus->text(), "Status: Lade Update ...");
    const QString path = QString::fromLatin1(GetParam().path);
    if (path.isEmpty()) {
        EXPECT_FALSE(dlg->isDownloading());
        EXPECT_EQ(dlg->lblComponent->text(), "");
        QTest::qWait(20);
        EXPECT_TRUE(downloads().isEmpty());
    } else {
        const QString name = path.mid(path.lastIndexOf('/') + 1);
        EXPECT_EQ(dlg->SetupFileName(), name);
        EXPECT_EQ(dlg->lblComponent->text(), name);
        EXPECT_EQ(dlg->SetupFile(), privateFolder() + "/" + name);
        EXPECT_FALSE(dlg->cmdDownload->isEnabled());
        ASSERT_TRUE(waitFor([&] { return !downloads().isEmpty(); }));
        EXPECT_EQ(downloads().first(), path + " bytes=0-1");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateChoiceTest,
    ::testing::Values(ChoiceCase{"BothOlder", "1.3.0", "1.2.0.7", "1.2.0.6", "/both/setup_both.bin"},
                      ChoiceCase{"OnlyLibrary", "1.2.0", "1.2.0.10", "1.2.0.6", "/library/setup_library.bin"},
                      ChoiceCase{"OnlyProgram", "1.3.0", "1.2.0.6", "1.2.0.6", "/program/setup_program.bin"},
                      ChoiceCase{"ProgramWithoutLibrary", "1.3.0", "9.9.9.9", "", "/program/setup_program.bin"},
                      ChoiceCase{"NothingOlder", "1.2.0", "1.2.0.6", "1.2.0.6", ""},
                      ChoiceCase{"AllNewer", "1.1.0", "1.0.0.0", "1.2.0.6", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateDialogTest, RefusedFileNameStartsNothing)
{
    // A URL ending in a slash leaves no file name, so nothing starts and the button stays enabled.
    serveLines({"1.3.0", "1.2.0.6", server.url("/downloads/"), "b", "c"});
    auto dlg = make();
    ASSERT_TRUE(load(*dlg));
    dlg->cmdDownload_Click();
    EXPECT_FALSE(dlg->isDownloading());
    EXPECT_NE(dlg->lblStatus->text(), "Status: Lade Update ...");
    EXPECT_TRUE(dlg->cmdDownload->isEnabled());
    QTest::qWait(20);
    EXPECT_TRUE(downloads().isEmpty());
}

TEST_F(UpdateDialogTest, VerifiedSetupIsStartedAndTheProgramEnds)
{
    serveList("1.3.0", "1.2.0.7");
    const QByteArray setup = setupBytes(9000);
    // The both setup is signed with both versions joined by a slash, program first.
    serveSetup("/both/setup_both.bin", setup, "1.3.0/1.2.0.7");
    auto dlg = make();
    ASSERT_TRUE(load(*dlg));
    dlg->show();
    dlg->cmdDownload_Click();
    ASSERT_TRUE(waitFor([&] { return !dlg->isDownloading(); }));
    // What is started is a fresh private copy of the verified bytes.
    const QString file = privateFolder() + "/setup_both.bin";
    ASSERT_EQ(launcher.started.size(), 1);
    const QString started = launcher.started[0];
    EXPECT_EQ(QFileInfo(started).fileName(), "setup_both.bin");
    // The launched file is a copy in a run- folder under the private folder. The downloaded file
    // and its signature are gone once it starts.
    EXPECT_TRUE(started.startsWith(privateFolder() + "/run-")) << started.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(launcher.endCount, 1);
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].title, "Download erfolgreich");
    EXPECT_EQ(notices.boxes[0].text, "Das Update wurde erfolgreich heruntergeladen.\r\n"
                                     "Korvi wird nun beendet und das Update - Setup wird gestartet.");
    EXPECT_TRUE(notices.reports.empty());
    EXPECT_EQ(dlg->pgStatus->value(), 100);
    EXPECT_EQ(dlg->lblPercent->text(), "100 %");
    EXPECT_EQ(dlg->lblStatus->text(), "Status: Laden des Updates abgeschlossen");
    QFile f(started);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), setup);
    EXPECT_TRUE(QFileInfo(started).permissions() & QFileDevice::ExeOwner);
    EXPECT_FALSE(QFileInfo::exists(file + ".sig"));
    // 0x7077 masks the owner, group and other bits. Only the owner's read, write and execute may
    // be set on the private folder.
    EXPECT_EQ(QFileInfo(privateFolder()).permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The signature goes through the same downloader; its single block covers bytes 0-63.
    EXPECT_TRUE(downloads().contains("/both/setup_both.bin.sig bytes=0-63"));
}

struct CheckFailureCase
{
    const char* name;
    bool withSignature;
    bool forged;
    // Requests are numbered 0 list, 1 probe, 2 the setup's first block; an empty Fault leaves the
    // setup untouched.
    LoopbackServer::Fault setupFault; // on the setup's first block
    // Signed by the publisher, but as another file, version or role (none:
    // in the earlier format, which named no role).
    const char* signedName = "setup_program.bin";
    const char* signedVersion = "1.3.0";
    const char* signedRole = "program";
};

class UpdateCheckFailureTest : public UpdateDialogTest, public ::testing::WithParamInterface<CheckFailureCase>
{
};

TEST_P(UpdateCheckFailureTest, NothingStartsTheFileIsGoneAndTheDialogStays)
{
    serveList("1.3.0", "1.2.0.6");
    const QByteArray setup = setupBytes(5000);
    server.setFile("/program/setup_program.bin", setup);
    const QByteArray name = GetParam().signedName;
    const QByteArray version = GetParam().signedVersion;
    if (GetParam().withSignature)
        server.setFile("/program/setup_program.bin.sig",
                       GetParam().signedRole
                           ? signer.signSetup(GetParam().signedRole, name, version, setup)
                           : signer.sign("Korvi-Setup-Signatur 1\n" + name + "\n" + version + "\n" + setup));
    if (GetParam().forged) {
        // A fresh signer has a key of its own, so this signature does not match the key in the
        // settings.
        testsupport::TestSigner forger;
        server.setFile("/program/setup_program.bin.sig",
                       forger.signSetup("program", "setup_program.bin", "1.3.0", setup));
    }
    // requests: 0 list, 1 probe, 2 first block
    server.setFault(2, GetParam().setupFault);
    auto dlg = make();
    ASSERT_TRUE(load(*dlg));
    dlg->show();
    dlg->cmdDownload_Click();
    ASSERT_TRUE(waitFor([&] { return !dlg->isDownloading(); }));
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_EQ(launcher.endCount, 0);
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, CheckFailure);
    EXPECT_EQ(notices.boxes[0].title, "Fehler");
    EXPECT_FALSE(QFileInfo::exists(privateFolder() + "/setup_program.bin"));
    EXPECT_FALSE(QFileInfo::exists(privateFolder() + "/setup_program.bin.sig"));
    // After a failed check the dialog stays open with the button enabled, ready for another try.
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->cmdDownload->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateCheckFailureTest,
    ::testing::Values(CheckFailureCase{"BadSignature", true, true, {}},
                      CheckFailureCase{"MissingSignature", false, false, {}},
                      CheckFailureCase{"SetupNotFound", true, false, LoopbackServer::Fault::withStatus(404)},
                      CheckFailureCase{"SetupCutShort", true, false, LoopbackServer::Fault::closeMidBody()},
                      CheckFailureCase{"OlderSignedVersion", true, false, {}, "setup_program.bin", "1.2.5"},
                      CheckFailureCase{"SignedAsAnotherFile", true, false, {}, "setup_both.bin", "1.3.0"},
                      CheckFailureCase{"SignedAsTheLibrarys", true, false, {}, "setup_program.bin", "1.3.0", "library"},
                      CheckFailureCase{"SignedAsTheSetupOfBoth", true, false, {}, "setup_program.bin", "1.3.0", "both"},
                      CheckFailureCase{"SignedInTheEarlierFormat", true, false, {}, "setup_program.bin", "1.3.0",
                                       nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct LibraryRoleCase
{
    const char* name;
    const char* signedRole;
    bool started;
};

class UpdateLibraryOnlyTest : public UpdateDialogTest, public ::testing::WithParamInterface<LibraryRoleCase>
{
};

// Only the library is older: its setup must be signed for the library's
// role and its version.
TEST_P(UpdateLibraryOnlyTest, StartsTheLibrarysSetupOnlyWhenSignedForTheLibrary)
{
    serveList("1.2.0", "1.2.0.7");
    const QByteArray setup = setupBytes(5000);
    server.setFile("/library/setup_library.bin", setup);
    server.setFile("/library/setup_library.bin.sig",
                   signer.signSetup(GetParam().signedRole, "setup_library.bin", "1.2.0.7", setup));
    auto dlg = make();
    ASSERT_TRUE(load(*dlg));
    dlg->show();
    dlg->cmdDownload_Click();
    ASSERT_TRUE(waitFor([&] { return !dlg->isDownloading(); }));
    EXPECT_EQ(downloads().first(), "/library/setup_library.bin bytes=0-1");
    ASSERT_EQ(notices.boxes.size(), 1u);
    if (GetParam().started) {
        ASSERT_EQ(launcher.started.size(), 1);
        EXPECT_EQ(QFileInfo(launcher.started[0]).fileName(), "setup_library.bin");
        EXPECT_EQ(launcher.endCount, 1);
        EXPECT_EQ(notices.boxes[0].title, "Download erfolgreich");
    } else {
        EXPECT_TRUE(launcher.started.isEmpty());
        EXPECT_EQ(launcher.endCount, 0);
        EXPECT_EQ(notices.boxes[0].text, CheckFailure);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateLibraryOnlyTest,
                         ::testing::Values(LibraryRoleCase{"SignedForTheLibrary", "library", true},
                                           LibraryRoleCase{"SignedForTheProgram", "program", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateDialogTest, UntrustedWhenNoKeyIsConfigured)
{
    // With no key setting nothing can be verified, so even a well-signed setup is deleted and not
    // launched.
    settings.values.remove(app::UpdateFlow::KeySetting);
    serveList("1.3.0", "1.2.0.6");
    serveSetup("/program/setup_program.bin", setupBytes(3000), "1.3.0");
    auto dlg = make();
    ASSERT_TRUE(load(*dlg));
    dlg->cmdDownload_Click();
    ASSERT_TRUE(waitFor([&] { return !dlg->isDownloading(); }));
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(privateFolder() + "/setup_program.bin"));
}

TEST_F(UpdateDialogTest, FailingStartIsReportedOverTheDialogWhichThenCloses)
{
    launcher.failStart = true;
    serveList("1.3.0", "1.2.0.6");
    serveSetup("/program/setup_program.bin", setupBytes(4000), "1.3.0");
    auto dlg = make();
    ASSERT_TRUE(load(*dlg));
    dlg->show();
    dlg->cmdDownload_Click();
    ASSERT_TRUE(waitFor([&] { return !dlg->isDownloading(); }));
    // A failing launch is reported with the dialog as owner and the given function name. The
    // program is not ended and the dialog closes.
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, "Update.DownloadCompleted");
    EXPECT_EQ(notices.reports[0].owner, dlg.get());
    EXPECT_EQ(launcher.endCount, 0);
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(UpdateDialogTest, ClosingMidDownloadStopsItAndRemovesThePartialFile)
{
    serveList("1.3.0", "1.2.0.6");
    // 20000 bytes need six blocks. With request 4, the third block, stalled, the target holds two
    // blocks when the dialog is closed.
    serveSetup("/program/setup_program.bin", setupBytes(20000), "1.3.0");
    // requests: 0 list, 1 probe, 2 and 3 blocks, 4 stalls
    server.setFault(4, LoopbackServer::Fault::stall());
    auto dlg = make();
    ASSERT_TRUE(load(*dlg));
    dlg->show();
    dlg->cmdDownload_Click();
    EXPECT_FALSE(dlg->cmdDownload->isEnabled());
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 5; }));
    const QString file = privateFolder() + "/setup_program.bin";
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_GT(dlg->pgStatus->value(), 0);
    EXPECT_FALSE(dlg->cmdDownload->isEnabled());
    app::TcpTransport* socket = dlg->wSock();
    dlg->close();
    EXPECT_FALSE(dlg->isVisible());
    // The transport pointer is read before the reset; after close it must be unconnected and the
    // partial file deleted.
    EXPECT_TRUE(socket->isUnconnected());
    EXPECT_FALSE(QFileInfo::exists(file));
    dlg.reset();
    // The wait after destroying the dialog lets late socket events run, so anything still
    // connected to the freed objects would show up here.
    QTest::qWait(50); // late socket events must find nothing freed
    EXPECT_TRUE(notices.boxes.empty());
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_TRUE(waitFor([&] { return server.openConnections() == 0; }));
}

TEST_F(UpdateDialogTest, ShowsAtOnceWhileTheListLoadsAndCancelEndsTheWait)
{
    server.setPathFault("/korvi_version.ver", LoopbackServer::Fault::stall());
    auto dlg = make();
    // The list request stalls, so the dialog shows a busy bar and a cancel button while the event
    // loop goes on.
    ASSERT_TRUE(dlg->Form_Load()); // returns while the server keeps silent
    dlg->show();
    EXPECT_TRUE(dlg->isLoadingList());
    EXPECT_EQ(dlg->lblStatus->text(), QString::fromUtf8("Status: Lade Versionsverzeichnisliste \u2026"));
    EXPECT_TRUE(dlg->pgBusy->isVisible());
    EXPECT_EQ(dlg->pgBusy->maximum(), 0); // a busy indicator, no percentage
    EXPECT_FALSE(dlg->lblPercent->isVisible());
    EXPECT_TRUE(dlg->cmdCancel->isVisible());
    EXPECT_EQ(dlg->cmdCancel->text(), "Abbrechen");
    // Nothing is known of the server's versions yet.
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(dlg->lblVersionRemote[row]->text(), "");
        EXPECT_EQ(dlg->lblCompare[row]->text(), "");
    }
    EXPECT_FALSE(dlg->cmdDownload->isVisible());
    // The event loop runs meanwhile: the request reaches the server.
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 1; }));
    EXPECT_TRUE(dlg->isLoadingList());
    // Cancel ends the list wait at once: rejected, hidden, no box, no list file, and the server's
    // connection closed.
    QTest::mouseClick(dlg->cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(dlg->isLoadingList());
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_TRUE(notices.boxes.empty());
    EXPECT_FALSE(QFileInfo::exists(dlg->versionListFile()));
    EXPECT_TRUE(waitFor([&] { return server.openConnections() == 0; }));
}

struct AddressCase
{
    const char* name;
    const char* address; // %1 is the host
};

class UpdateAddressTest : public UpdateDialogTest, public ::testing::WithParamInterface<AddressCase>
{
};

TEST_P(UpdateAddressTest, AnAddressWithAControlOrBlankIsRefused)
{
    // The setup is served at the root so that only the address's characters can stop it. Each
    // address is refused before any request, with the invalid-characters status.
    serveLines({"1.3.0", "1.2.0.6", QString::fromLatin1(GetParam().address).arg(server.host()), "b", "c"});
    serveSetup("/setup_program.bin", setupBytes(100), "1.3.0");
    auto dlg = make();
    ASSERT_TRUE(load(*dlg));
    dlg->cmdDownload_Click();
    EXPECT_FALSE(dlg->isDownloading());
    EXPECT_EQ(dlg->lblStatus->text(), QString::fromUtf8("Status: Die Adresse des Updates enthält ungültige Zeichen."));
    QTest::qWait(20);
    EXPECT_TRUE(downloads().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateAddressTest,
                         ::testing::Values(AddressCase{"LoneLineFeeds", "http://%1/a\nX-Injected: yes\nX: /setup_program.bin"},
                                           AddressCase{"OnlyLineFeedsInThePath",
                                                       "http://%1/a\nX-Injected:yes\nX:/setup_program.bin"},
                                           AddressCase{"OnlyALineFeedInTheHost",
                                                       "http://%1\nX-Injected:yes/setup_program.bin"},
                                           AddressCase{"Blank", "http://%1/a /setup_program.bin"},
                                           AddressCase{"Tab", "http://%1/a\t/setup_program.bin"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ListBoundCase
{
    const char* name;
    LoopbackServer::Fault fault;
    int padding; // bytes of a sixth line
};

class UpdateListBoundTest : public UpdateDialogTest, public ::testing::WithParamInterface<ListBoundCase>
{
};

TEST_P(UpdateListBoundTest, AnOverlongListIsRefusedAndDeleted)
{
    // The sixth line is padding; only its size matters for the list.
    serveLines({"1.3.0", "1.2.0.6", "a", "b", "c", QString(GetParam().padding, 'x')});
    server.setPathFault("/korvi_version.ver", GetParam().fault);
    // The size limit ends the load, not the time limit: a load still
    // running when the wait's bound is over counts as hanging.
    timeoutMs = 4 * HangLimitMs;
    auto dlg = make();
    ASSERT_TRUE(dlg->Form_Load());
    ASSERT_TRUE(waitFor([&] { return !dlg->isLoadingList(); }));
    EXPECT_FALSE(dlg->listLoaded());
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, ListFailure);
    EXPECT_FALSE(QFileInfo::exists(dlg->versionListFile()));
    // Staying below the server's stream limit shows that the dialog stopped reading at its own
    // size bound, for a long body, a huge or missing length, or a compressed body that grows
    // large.
    EXPECT_LT(server.streamedBytes(), LoopbackServer::StreamLimit);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateListBoundTest,
                         ::testing::Values(ListBoundCase{"LongList", {}, 40000},
                                           ListBoundCase{"HugeLength", LoopbackServer::Fault::hugeLength(), 0},
                                           ListBoundCase{"EndlessBody", LoopbackServer::Fault::noLength(), 0},
                                           ListBoundCase{"GzipBomb", LoopbackServer::Fault::gzipBomb(), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateDialogTest, ASetupReplacedWhileTheBoxIsOpenIsNotStarted)
{
    const QString file = privateFolder() + "/setup_program.bin";
    // The step runs while the success box is open. It overwrites the verified setup with different
    // bytes of the same size, starting with a shell line.
    notices.whileOpen = [&] {
        if (!QFileInfo::exists(file))
            return;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(setupBytes(5000).replace(0, 9, "#!/bin/sh"));
    };
    auto dlg = downloadProgramSetup(setupBytes(5000));
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_EQ(launcher.endCount, 0);
    ASSERT_EQ(notices.boxes.size(), 2u);
    EXPECT_EQ(notices.boxes[0].title, "Download erfolgreich");
    // Two boxes: the success box, then the check failure. The setup is checked again after the
    // box, so the changed file is deleted and not launched.
    EXPECT_EQ(notices.boxes[1].text, CheckFailure);
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(UpdateDialogTest, AFifoPutInPlaceOfTheSetupWhileTheBoxIsOpenIsRefusedWithoutWaiting)
{
    const QString file = privateFolder() + "/setup_program.bin";
    const QByteArray fifo = QFile::encodeName(file);
    notices.whileOpen = [&] {
        // The verified file is swapped for a FIFO while the box stands open; the check after the
        // box must refuse it.
        if (QFileInfo::exists(file) && QFile::remove(file))
            ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    };
    // The releaser serves the FIFO for this test; finish() is expected to return false.
    testsupport::FifoReleaser releaser(fifo);
    auto dlg = downloadProgramSetup(setupBytes(5000));
    EXPECT_FALSE(releaser.finish());
    EXPECT_TRUE(launcher.started.isEmpty());
    ASSERT_EQ(notices.boxes.size(), 2u);
    EXPECT_EQ(notices.boxes[1].text, CheckFailure);
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(UpdateDialogTest, TheCheckRunsWithTheWindowResponsiveAndAbbrechenStopsIt)
{
    const QString file = privateFolder() + "/setup_program.bin";
    bool clicked = false;
    // mayEndProgram is asked once per agreed start. The first time it schedules a zero-delay step
    // that checks the running check's busy state and clicks cancel. Later calls just agree.
    options.mayEndProgram = [&] {
        if (clicked)
            return true;
        // The first event after the agreement: the second check has begun
        // and cannot have reported yet.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(dlg_->isDownloading());
            EXPECT_TRUE(dlg_->pgBusy->isVisible());
            EXPECT_FALSE(dlg_->lblPercent->isVisible());
            ASSERT_TRUE(dlg_->cmdCancel->isVisible());
            QTest::mouseClick(dlg_->cmdCancel, Qt::LeftButton);
            clicked = true;
        });
        return true;
    };
    serveList("1.3.0", "1.2.0.6");
    serveSetup("/program/setup_program.bin", setupBytes(5000), "1.3.0");
    auto dlg = make();
    dlg_ = dlg.get();
    ASSERT_TRUE(load(*dlg));
    dlg->show();
    dlg->cmdDownload_Click();
    ASSERT_TRUE(waitFor([&] { return clicked && !dlg->isDownloading(); }));
    // The cancelled check may still end later; the extra wait shows that its end starts nothing
    // and shows no further box.
    QTest::qWait(50); // the cancelled check's end must change nothing
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_EQ(launcher.endCount, 0);
    EXPECT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(dlg->lblStatus->text(), "Status: Abgebrochen");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->cmdDownload->isVisible());
    EXPECT_TRUE(dlg->cmdDownload->isEnabled());
    EXPECT_FALSE(dlg->cmdCancel->isVisible());
    EXPECT_FALSE(QFileInfo::exists(file));
    // Another try goes through.
    dlg->cmdDownload_Click();
    ASSERT_TRUE(waitFor([&] { return !dlg->isDownloading(); }));
    EXPECT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.endCount, 1);
}

TEST_F(UpdateDialogTest, AnOversizedSignatureIsRefusedBeforeItsBodyIsFetched)
{
    serveList("1.3.0", "1.2.0.6");
    const QByteArray setup = setupBytes(5000);
    serveSetup("/program/setup_program.bin", setup, "1.3.0");
    server.setFile("/program/setup_program.bin.sig",
                   signer.signSetup("program", "setup_program.bin", "1.3.0", setup) + QByteArray(64 * 1024, 'x'));
    auto dlg = make();
    ASSERT_TRUE(load(*dlg));
    dlg->cmdDownload_Click();
    ASSERT_TRUE(waitFor([&] { return !dlg->isDownloading(); }));
    QStringList signatureRequests = downloads().filter(".sig ");
    EXPECT_EQ(signatureRequests, QStringList{"/program/setup_program.bin.sig bytes=0-1"});
    EXPECT_TRUE(launcher.started.isEmpty());
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, CheckFailure);
}

TEST_F(UpdateDialogTest, TheNextUpdateRemovesTheCopyOfAnEarlierRunButNotTheOneItStarts)
{
    QString earlier;
    {
        app::PrivateFolder folder(privateFolder());
        earlier = folder.writeFreshCopy("setup_program.bin", "alt");
        // A run copy left by an earlier update, marked with a process id taken to be unused, so
        // that run counts as ended.
        folder.markRun(earlier, 0x7ffffffe); // a process id no process has
    }
    // The setup started still runs, and is not this process.
    launcher.processId = ::getppid();
    auto dlg = downloadProgramSetup(setupBytes(5000));
    // The next update removes the earlier run's whole folder.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(earlier).absolutePath()));
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(launcher.started[0]));
    // The marker beside the run folder holds the launched process id as decimal text.
    QFile marker(QFileInfo(launcher.started[0]).absolutePath() + ".pid");
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(marker.readAll(), QByteArray::number(qint64(::getppid())));
    // A second cleanup keeps the copy whose marked process still runs.
    app::PrivateFolder::removeEarlierRunsIn(privateFolder());
    EXPECT_TRUE(QFileInfo::exists(launcher.started[0]));
}

TEST_F(UpdateDialogTest, AFolderOthersCanWriteIsRefused)
{
    ASSERT_TRUE(QDir().mkpath(privateFolder()));
    // 0x7777 gives everyone write access. The folder is refused before any request, with the
    // folder status.
    ASSERT_TRUE(QFile::setPermissions(privateFolder(), QFileDevice::Permissions(0x7777)));
    auto dlg = downloadProgramSetup(setupBytes(100));
    EXPECT_EQ(dlg->lblStatus->text(), QString::fromUtf8("Status: Der Ordner für das Update kann nicht angelegt werden."));
    EXPECT_TRUE(downloads().isEmpty());
    EXPECT_TRUE(launcher.started.isEmpty());
}

struct EndCase
{
    const char* name;
    bool allowed;
};

class UpdateEndTest : public UpdateDialogTest, public ::testing::WithParamInterface<EndCase>
{
};

// The designer may ask (e.g. to save a changed design) after the user
// agreed and before anything is started.
TEST_P(UpdateEndTest, TheProgramMayDeclineToEnd)
{
    std::vector<size_t> boxesWhenAsked;
    options.mayEndProgram = [&] {
        boxesWhenAsked.push_back(notices.boxes.size());
        EXPECT_TRUE(launcher.started.isEmpty());
        return GetParam().allowed;
    };
    auto dlg = downloadProgramSetup(setupBytes(5000));
    // The program is asked exactly once, while one box, the success box, has been shown, and
    // before anything is launched.
    EXPECT_EQ(boxesWhenAsked, std::vector<size_t>{1u});
    EXPECT_EQ(launcher.started.size(), GetParam().allowed ? 1 : 0);
    EXPECT_EQ(launcher.endCount, GetParam().allowed ? 1 : 0);
    if (!GetParam().allowed) {
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(dlg->cmdDownload->isEnabled());
        // A declined end starts nothing, deletes the setup and leaves the dialog usable.
        EXPECT_FALSE(QFileInfo::exists(privateFolder() + "/setup_program.bin"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateEndTest, ::testing::Values(EndCase{"Allowed", true}, EndCase{"Declined", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateDialogTest, ASetupAboveTheMaximumSettingIsNotFetched)
{
    // A limit of 1 MB is refused by one byte: the probe's total is 1024 * 1024 + 1, so no block is
    // fetched and the check fails.
    settings.SaveRegistryLong(app::UpdateFlow::MaxMegabytesSetting, 1);
    auto dlg = downloadProgramSetup(setupBytes(1024 * 1024 + 1));
    EXPECT_EQ(downloads(), QStringList{"/program/setup_program.bin bytes=0-1"});
    EXPECT_TRUE(launcher.started.isEmpty());
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, CheckFailure);
}

struct ProgressCase
{
    const char* name;
    qint32 received;
    qint32 total;
    int bar;
    const char* percent;
};

class UpdateProgressTest : public UpdateDialogTest, public ::testing::WithParamInterface<ProgressCase>
{
};

// The downloader's report, as the flow hears it from its own downloader.
TEST_P(UpdateProgressTest, ShowsThePercentage)
{
    serveList("1.2.0", "1.2.0.6");
    auto dlg = make();
    ASSERT_TRUE(load(*dlg));
    // The bar starts at 12, so the TotalZero case can show that a report with no total leaves the
    // bar as it was.
    dlg->pgStatus->setValue(12);
    // Only the downloader that is a direct child of the flow is used, the one whose reports the
    // dialog follows.
    auto* down = dlg->flow().findChild<app::cDownload*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(down, nullptr);
    emit down->Progress(GetParam().received, GetParam().total);
    EXPECT_EQ(dlg->pgStatus->value(), GetParam().bar);
    EXPECT_EQ(dlg->lblPercent->text(), GetParam().percent);
    if (GetParam().total != 0)
        EXPECT_EQ(dlg->lblStatus->text(),
                  QStringLiteral("Status: Laden des Updates in Arbeit ... ") + GetParam().percent);
    else
        EXPECT_EQ(dlg->lblStatus->text(), "Status: Warte auf Aktion ...");
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateProgressTest,
                         ::testing::Values(ProgressCase{"Part", 3700, 10000, 37, "37 %"},
                                           ProgressCase{"AheadOfTheTotal", 10250, 10000, 100, "102 %"},
                                           ProgressCase{"HalfGoesToEven", 125, 1000, 12, "12 %"},
                                           ProgressCase{"TotalZero", 500, 0, 12, "0 %"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
