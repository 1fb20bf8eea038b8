/*
 * Drives UpdateFlow against a loopback HTTP server with no window. load fetches the version list,
 * and download fetches and checks the setup and hands it to the launcher. The fixture records each
 * status text, busy change and close request the flow signals. CountingServices wraps the standard
 * network services to count the transports, list downloads and Ed25519 checks asked for. Tests
 * wait on isLoadingList before calling download and on isDownloading afterwards.
 */
#include "LoopbackServer.h"
#include "TestSigner.h"
#include "UpdateServerFixture.h"
#include "UpdateTestSupport.h"
#include "app/state/SettingsStore.h"
#include "app/update/Launcher.h"
#include "app/update/UpdateFlow.h"
#include "app/update/network/QtNetworkServices.h"
#include "platform/Notices.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <atomic>

namespace {

using testsupport::LoopbackServer;
using testsupport::waitFor;

// The program's own services, counting what the update asks of them.
class CountingServices : public app::NetworkServices
{
public:
    // Each override counts the call and then passes it on to the standard services, so behaviour
    // stays the same.
    std::unique_ptr<app::TcpTransport> createTransport() override
    {
        ++transports;
        return app::QtNetworkServices::standard().createTransport();
    }
    std::unique_ptr<app::VersionListDownload> createVersionListDownload() override
    {
        ++lists;
        return app::QtNetworkServices::standard().createVersionListDownload();
    }
    bool verifyEd25519(const QByteArray& data, const QByteArray& signature,
                       const QByteArray& publicKey) const override
    {
        ++verifications;
        return app::QtNetworkServices::standard().verifyEd25519(data, signature, publicKey);
    }

    int transports = 0;
    int lists = 0;
    mutable std::atomic<int> verifications{0}; // asked from the check's thread
};

// The flow alone, with no window: what it reports comes as its signals.
class UpdateFlowTest : public testsupport::UpdateServerFixture
{
protected:
    void SetUp() override
    {
        UpdateServerFixture::SetUp();
        options.updateFolder = dir.filePath("update");
        options.cacheFolder = dir.filePath("cache");
        options.libraryVersion = [] { return QStringLiteral("1.2.0.6"); };
    }
    std::unique_ptr<app::UpdateFlow> make()
    {
        // The signals are connected before the flow is returned, so every status from load onward
        // is recorded.
        auto flow = std::make_unique<app::UpdateFlow>(settings, notices, launcher, services, options);
        QObject::connect(flow.get(), &app::UpdateFlow::statusChanged, [this](const QString& s) { statuses << s; });
        QObject::connect(flow.get(), &app::UpdateFlow::busyChanged, [this](bool busy) { busyShown << busy; });
        QObject::connect(flow.get(), &app::UpdateFlow::closeRequested, [this] { ++closeRequests; });
        return flow;
    }

    platform::RecordingNotices notices;
    CountingServices services;
    QStringList statuses;
    QList<bool> busyShown;
    int closeRequests = 0;
};

struct LoadCase
{
    // list is served as the version list file, statuses is the expected sequence of status texts,
    // and closes says whether the flow ends closed.
    const char* name;
    QByteArray list; // empty: none on the server
    QStringList statuses;
    bool closes;
};

class UpdateFlowLoadTest : public UpdateFlowTest, public ::testing::WithParamInterface<LoadCase>
{
};

// Each step of the load shows, in order; a list that fails closes the flow
// and asks its window to close.
TEST_P(UpdateFlowLoadTest, ShowsEachStepOfTheLoad)
{
    if (!GetParam().list.isEmpty())
        server.setFile("/korvi_version.ver", GetParam().list);
    auto flow = make();
    ASSERT_TRUE(flow->load());
    ASSERT_TRUE(waitFor([&] { return !flow->isLoadingList(); }));
    EXPECT_EQ(statuses, GetParam().statuses);
    // Busy is shown once and cleared once in every case, even when the list fails.
    EXPECT_EQ(busyShown, (QList<bool>{true, false}));
    EXPECT_EQ(closeRequests, GetParam().closes ? 1 : 0);
    EXPECT_EQ(flow->isClosed(), GetParam().closes);
    EXPECT_EQ(flow->listLoaded(), !GetParam().closes);
}

const QString Init = QStringLiteral("Initialisiere Update - Modul ...");
const QString Loading = QString::fromUtf8("Lade Versionsverzeichnisliste \u2026");
const QString Loaded = QStringLiteral("Versionsverzeichnisliste geladen. Auswertung in Arbeit ...");
const QString Failed = QStringLiteral("Ein Fehler ist aufgetreten!");

// Five lines are accepted and four are not. The short list fails after the loaded status, while a
// missing list fails straight after loading starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateFlowLoadTest,
    ::testing::Values(LoadCase{"GoodList", "1.3.0\r\n1.2.0.6\r\na\r\nb\r\nc",
                               {Init, Loading, Loaded, QStringLiteral("Warte auf Aktion ...")}, false},
                      LoadCase{"ShortList", "1.3.0\r\n1.2.0.6\r\na\r\nb", {Init, Loading, Loaded, Failed}, true},
                      LoadCase{"NoList", {}, {Init, Loading, Failed}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Everything the update does on the network goes through the services it
// was given: the list, the setup's connection and both checks.
TEST_F(UpdateFlowTest, RunsOnTheServicesItIsGiven)
{
    const QByteArray setup = testsupport::patternBytes(5000);
    // The third list line is the setup's URL. Its signature is served beside it with .sig appended
    // and is made over role program, the file name and version 1.3.0.
    server.setFile("/korvi_version.ver", "1.3.0\r\n1.2.0.6\r\n" + server.url("/program/setup_program.bin").toLatin1() +
                                             "\r\nb\r\nc");
    server.setFile("/program/setup_program.bin", setup);
    server.setFile("/program/setup_program.bin.sig", signer.signSetup("program", "setup_program.bin", "1.3.0", setup));
    auto flow = make();
    ASSERT_TRUE(flow->load());
    ASSERT_TRUE(waitFor([&] { return !flow->isLoadingList(); }));
    flow->download();
    ASSERT_TRUE(waitFor([&] { return !flow->isDownloading(); }));
    // One launcher start and end, one list download, one transport for the setup and two Ed25519
    // checks show that each network step used these services.
    EXPECT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.endCount, 1);
    EXPECT_EQ(services.lists, 1);
    EXPECT_EQ(services.transports, 1);
    EXPECT_EQ(services.verifications, 2);
}

} // namespace
