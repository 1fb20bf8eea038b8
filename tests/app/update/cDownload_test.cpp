/*
 * Tests the block downloader against a loopback HTTP server, end to end: requests, file contents,
 * signals and cleanup. Every download starts with a probe for bytes 0-1, which yields the total
 * size. After that the file is asked for in ranges of 3584 bytes and written to the target file.
 * The DownloadTest fixture binds a fresh transport to the downloader in SetUp, because a
 * downloader without one refuses to start. Parameterised suites vary block counts, URLs, cuts in
 * answers, server faults, reconnects and deadlines. In each failure case Finished must come
 * exactly once, or not at all after an abort, and no partial file may be left behind.
 */
#include "LoopbackServer.h"
#include "UpdateTestSupport.h"
#include "app/update/cDownload.h"
#include "app/update/network/QtNetworkServices.h"
#include "platform/Notices.h"
#include "support/ResourceLimits.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::LoopbackServer;

using testsupport::HangLimitMs;
using testsupport::waitFor;

// The tests rely on equal sizes giving equal bytes: the expected file is built by a second call
// and compared with what was served.
QByteArray content(int size) { return testsupport::patternBytes(size); }

// Each test gets its own temporary folder, loopback server, recorded notices and downloader. The
// transport pointer is kept so that tests can check afterwards that the downloader left its
// connection unconnected.
class DownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Binding has to come before any DoDownload; WithoutSocketNothingStarts shows that an
        // unbound downloader only raises an error box.
        down.SetWSock(app::QtNetworkServices::standard().createTransport());
        socket = down.WSock();
        ASSERT_NE(socket, nullptr);
    }

    QString target() const { return dir.filePath("setup.bin"); }

    // Starts a download of /setup.bin and waits for Finished (the bound
    // only catches a hang); then lets late events arrive.
    bool run(const QByteArray& served, const QString& url = QString())
    {
        server.setFile("/setup.bin", served);
        QSignalSpy finished(&down, &app::cDownload::Finished);
        // An empty url means the server's own /setup.bin. A false start returns false here, and
        // the tests ASSERT on it.
        if (!down.DoDownload(url.isEmpty() ? server.url("/setup.bin") : url, target()))
            return false;
        if (!finished.wait(HangLimitMs))
            return false;
        // The short extra wait gives a second Finished time to arrive, so finishedCount also
        // catches a double emission and not only a missing one.
        QTest::qWait(20);
        finishedCount = finished.count();
        return true;
    }

    // One download from a server of its own that sends the answer to the
    // request with this number in two pieces, cut at `cut`.
    void downloadWithCut(int requestIndex, int cut, const QByteArray& served)
    {
        // Many cuts run in one test, and the trace names the request and the cut of any iteration
        // that fails.
        SCOPED_TRACE(testing::Message() << "request " << requestIndex << " cut at " << cut);
        // A fresh server per call keeps one cut's fault from reaching the next download. The same
        // downloader is reused, so each DoDownload must also start cleanly after a finished one.
        LoopbackServer cutting;
        cutting.setFault(requestIndex, LoopbackServer::Fault::cut({cut}, 2));
        cutting.setFile("/setup.bin", served);
        QSignalSpy finished(&down, &app::cDownload::Finished);
        ASSERT_TRUE(down.DoDownload(cutting.url("/setup.bin"), target()));
        ASSERT_TRUE(finished.wait(HangLimitMs));
        EXPECT_TRUE(down.Completed()) << down.failureReason().toStdString();
        EXPECT_EQ(targetBytes(), served);
    }

    // Starts a download of 10000 bytes whose second block never comes and
    // waits until the server has that request.
    void startStalledDownload()
    {
        server.setFile("/setup.bin", content(10000));
        // Requests are numbered 0 probe, 1 first block, 2 second block. Waiting for three requests
        // makes sure that the stalled request has arrived, so the target already exists holding
        // the first block when the test goes on.
        server.setFault(2, LoopbackServer::Fault::stall());
        ASSERT_TRUE(down.DoDownload(server.url("/setup.bin"), target()));
        ASSERT_TRUE(waitFor([&] { return server.requests().size() == 3; }));
    }

    QByteArray targetBytes() const
    {
        QFile f(target());
        // A missing file turns into a marker that cannot equal any served content, so the failure
        // message still shows what happened.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    LoopbackServer server;
    platform::RecordingNotices notices;
    app::cDownload down{notices};
    // The downloader keeps owning this transport; the tests only read its state.
    app::TcpTransport* socket = nullptr; // the downloader's own
    int finishedCount = 0;
};

struct RangeCase
{
    const char* name;
    int size;
    QStringList ranges; // after the probe
};

class DownloadRangeTest : public DownloadTest, public ::testing::WithParamInterface<RangeCase>
{
};

// The expected log is always the probe's 0-1 first, followed by the block ranges of the case.
TEST_P(DownloadRangeTest, AsksForTheBlocksAndGivesTheSameBytes)
{
    const QByteArray served = content(GetParam().size);
    ASSERT_TRUE(run(served));
    // Each log entry is the path and the Range value, joined by a blank.
    QStringList expected{"/setup.bin bytes=0-1"};
    for (const QString& r : GetParam().ranges)
        expected << "/setup.bin bytes=" + r;
    EXPECT_EQ(server.requestLog(), expected);
    EXPECT_TRUE(down.Completed());
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(down.TotalSize(), GetParam().size);
    EXPECT_EQ(targetBytes(), served);
}

// Worked examples: 3585 bytes is one full block of 3584 plus a block of the single byte 3584-3584.
// 10000 bytes ends with 7168-9999, which is 2832 bytes. Two bytes still get a block request 0-1
// after the probe.
INSTANTIATE_TEST_SUITE_P(Cases, DownloadRangeTest,
                         ::testing::Values(RangeCase{"OneBlock", 3584, {"0-3583"}},
                                           RangeCase{"OneByteMore", 3585, {"0-3583", "3584-3584"}},
                                           RangeCase{"ThreeBlocks", 10000, {"0-3583", "3584-7167", "7168-9999"}},
                                           RangeCase{"TwoBytes", 2, {"0-1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Header order, capitalisation and CRLF line ends are checked byte for byte, for the probe and for
// the one block of a 100-byte file.
TEST_F(DownloadTest, RequestsAreTheExactText)
{
    ASSERT_TRUE(run(content(100)));
    ASSERT_EQ(server.requests().size(), 2);
    const QByteArray host = server.host().toLatin1();
    EXPECT_EQ(server.requests()[0].text,
              "GET /setup.bin HTTP/1.1\r\nHost: " + host + "\r\nRange: bytes=0-1\r\nAccept: */*\r\n\r\n");
    EXPECT_EQ(server.requests()[1].text,
              "GET /setup.bin HTTP/1.1\r\nHost: " + host + "\r\nRange: bytes=0-99\r\nAccept: */*\r\n\r\n");
}

// Each Progress carries the file bytes of the earlier blocks plus the whole current answer, header
// included, with the total as the second value.
TEST_F(DownloadTest, ProgressCountsTheWholeAnswerOnTopOfTheFile)
{
    QSignalSpy progress(&down, &app::cDownload::Progress);
    QSignalSpy start(&down, &app::cDownload::Start);
    ASSERT_TRUE(run(content(10000)));
    EXPECT_EQ(start.count(), 1);
    ASSERT_EQ(progress.count(), 3);
    // answers 1..3 belong to the blocks (answer 0 is the probe's)
    qint64 before = 0;
    for (int i = 0; i < 3; ++i) {
        // Answer 0 is the probe, so block i's answer is at index i + 1.
        const qint64 whole = server.answers()[i + 1].size();
        EXPECT_EQ(progress[i][0].toInt(), before + whole) << i;
        EXPECT_EQ(progress[i][1].toInt(), 10000);
        // Only body bytes carry over to the next report: 3584, 3584, then 2832 for the last block
        // of 10000.
        before += (i < 2 ? 3584 : 2832);
    }
    // The last report overshoots 10000 because it counts the last answer's header bytes;
    // BytesReceived still gives the exact file size.
    EXPECT_GT(progress[2][0].toInt(), 10000);
    EXPECT_EQ(down.BytesReceived(), 10000);
}

struct UrlCase
{
    const char* name;
    const char* url; // %1 is the host
    const char* host;
    const char* path;
};

class DownloadUrlTest : public DownloadTest, public ::testing::WithParamInterface<UrlCase>
{
};

// The host comes out of the URL whatever the scheme's case or even without a scheme, and a missing
// path becomes "/". The server serves "/" for the NoPath case.
TEST_P(DownloadUrlTest, SplitsHostAndPath)
{
    server.setFile("/", content(10));
    ASSERT_TRUE(run(content(10), QString::fromLatin1(GetParam().url).arg(server.host())));
    EXPECT_EQ(down.Host(), server.host());
    EXPECT_EQ(down.RequestPath(), GetParam().path);
    EXPECT_EQ(server.requests().first().path, GetParam().path);
    EXPECT_TRUE(down.Completed());
}

INSTANTIATE_TEST_SUITE_P(Cases, DownloadUrlTest,
                         ::testing::Values(UrlCase{"Lower", "http://%1/setup.bin", "", "/setup.bin"},
                                           UrlCase{"Capitals", "HTTP://%1/setup.bin", "", "/setup.bin"},
                                           UrlCase{"NoScheme", "%1/setup.bin", "", "/setup.bin"},
                                           UrlCase{"NoPath", "http://%1", "", "/"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file of one byte answers the probe with "bytes 0-0/1": no size marker,
// the total stays unknown and nothing completes.
TEST_F(DownloadTest, OneByteFileNeverCompletes)
{
    ASSERT_TRUE(run(content(1)));
    EXPECT_EQ(down.TotalSize(), 0);
    EXPECT_FALSE(down.Completed());
    EXPECT_EQ(finishedCount, 1);
    // With an unknown total no target file is created at all.
    EXPECT_FALSE(QFileInfo::exists(target()));
}

// The probe's answer cut at every byte boundary, arriving in two pieces.
TEST_F(DownloadTest, ProbeAnswerCutAnywhere)
{
    const QByteArray served = content(5000);
    server.setFile("/setup.bin", served);
    // Cuts run from 1 to length - 1, so neither piece is empty.
    const int probeLength = server.answerFor("/setup.bin", "bytes=0-1").size();
    for (int cut = 1; cut < probeLength; ++cut)
        downloadWithCut(0, cut, served);
}

// One block's answer cut at every boundary inside its header and at a few
// inside its body.
TEST_F(DownloadTest, BlockAnswerCutAnywhereInTheHeader)
{
    const QByteArray served = content(5000);
    server.setFile("/setup.bin", served);
    const QByteArray answer = server.answerFor("/setup.bin", "bytes=0-3583");
    // The + 4 counts the blank line, so cuts cover every position inside the header, up to and
    // including its end.
    const int headerLength = answer.indexOf("\r\n\r\n") + 4;
    QList<int> cuts;
    for (int cut = 1; cut <= headerLength; ++cut)
        cuts << cut;
    // Three cuts in the body: just past the header, further in, and before the last byte.
    cuts << headerLength + 1 << headerLength + 1000 << answer.size() - 1;
    for (int cut : cuts)
        downloadWithCut(1, cut, served);
}

TEST_F(DownloadTest, EveryAnswerInManySmallPieces)
{
    const QByteArray served = content(8000);
    // Four faults cover every answer of an 8000-byte download: the probe plus blocks of 3584, 3584
    // and 832 bytes.
    for (int i = 0; i < 4; ++i)
        server.setFault(i, LoopbackServer::Fault::cut({10, 40, 41, 90, 200, 1500, 3000}, 1));
    ASSERT_TRUE(run(served));
    EXPECT_TRUE(down.Completed());
    EXPECT_EQ(targetBytes(), served);
}

struct FaultCase
{
    const char* name;
    int requestIndex; // 0 the probe, 1 the first block, ...
    LoopbackServer::Fault fault;
};

class DownloadFaultTest : public DownloadTest, public ::testing::WithParamInterface<FaultCase>
{
};

TEST_P(DownloadFaultTest, EndsAsFailedOnceWithNoFileLeft)
{
    // A 300 ms stall limit lets the stall cases fail well inside the hang bound used by run.
    down.setStallLimit(300);
    server.setFault(GetParam().requestIndex, GetParam().fault);
    ASSERT_TRUE(run(content(10000)));
    EXPECT_FALSE(down.Completed());
    EXPECT_FALSE(down.failureReason().isEmpty());
    EXPECT_EQ(finishedCount, 1);
    EXPECT_TRUE(down.IsFinished());
    EXPECT_FALSE(QFileInfo::exists(target()));
    // Failures during a transfer come back through failureReason and Finished, not as message
    // boxes, and they leave the connection closed.
    EXPECT_TRUE(socket->isUnconnected());
    EXPECT_TRUE(notices.boxes.empty());
}

// The index counts requests: 0 the probe, 1 the first block, 2 the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadFaultTest,
    ::testing::Values(FaultCase{"ProbeIgnoresRange", 0, LoopbackServer::Fault::ignoreRange()},
                      FaultCase{"BlockIgnoresRange", 2, LoopbackServer::Fault::ignoreRange()},
                      FaultCase{"NotFound", 0, LoopbackServer::Fault::withStatus(404)},
                      FaultCase{"BlockNotFound", 1, LoopbackServer::Fault::withStatus(404)},
                      FaultCase{"Unsatisfiable", 2, LoopbackServer::Fault::withStatus(416)},
                      FaultCase{"ServerError", 1, LoopbackServer::Fault::withStatus(500)},
                      FaultCase{"CloseMidBody", 2, LoopbackServer::Fault::closeMidBody()},
                      FaultCase{"ProbeStalls", 0, LoopbackServer::Fault::stall()},
                      FaultCase{"BlockStalls", 2, LoopbackServer::Fault::stall()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, NoServerFailsTheDownload)
{
    quint16 port;
    {
        LoopbackServer closed;
        port = closed.port();
    }
    QSignalSpy finished(&down, &app::cDownload::Finished);
    ASSERT_TRUE(down.DoDownload(QStringLiteral("http://127.0.0.1:%1/setup.bin").arg(port), target()));
    ASSERT_TRUE(finished.wait(HangLimitMs));
    EXPECT_FALSE(down.Completed());
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(DownloadTest, ExistingTargetIsReplaced)
{
    // The old file is larger than the new one: replacing has to drop the old tail, not just
    // overwrite the front.
    QFile old(target());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(20000, 'x'));
    old.close();
    const QByteArray served = content(4000);
    ASSERT_TRUE(run(served));
    EXPECT_EQ(targetBytes(), served);
}

TEST_F(DownloadTest, NewDownloadWhileOneRunsAbortsTheFirst)
{
    QSignalSpy finished(&down, &app::cDownload::Finished);
    startStalledDownload();
    const QString second = dir.filePath("second.bin");
    server.setFile("/second.bin", content(300));
    // A second DoDownload during a stalled one aborts the first and deletes its file. The one
    // Finished that follows belongs to the second download.
    ASSERT_TRUE(down.DoDownload(server.url("/second.bin"), second));
    EXPECT_FALSE(QFileInfo::exists(target()));
    ASSERT_TRUE(finished.wait(HangLimitMs));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(down.Completed());
    QFile f(second);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), content(300));
}

TEST_F(DownloadTest, AbortStopsWithoutFinishedAndDeletesThePartialFile)
{
    QSignalSpy finished(&down, &app::cDownload::Finished);
    startStalledDownload();
    ASSERT_TRUE(QFileInfo::exists(target()));
    // An abort deletes the partial file and closes the connection, and it emits no Finished.
    down.AbortDownload();
    QTest::qWait(20);
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_TRUE(socket->isUnconnected());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(down.isRunning());
}

TEST_F(DownloadTest, BindingAnotherConnectionStopsTheRunningDownloadAndDropsTheOldOne)
{
    QSignalSpy finished(&down, &app::cDownload::Finished);
    startStalledDownload();
    ASSERT_TRUE(QFileInfo::exists(target()));
    // Rebinding while a download runs stops it and deletes its file, without Finished. The server
    // sees the old connection closed.
    down.SetWSock(app::QtNetworkServices::standard().createTransport());
    EXPECT_FALSE(down.isRunning());
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_TRUE(waitFor([&] { return server.openConnections() == 0; }));
    EXPECT_EQ(finished.count(), 0);
    // The new connection carries the next download.
    const QByteArray served = content(4000);
    ASSERT_TRUE(run(served));
    EXPECT_TRUE(down.Completed());
    EXPECT_EQ(targetBytes(), served);
}

struct StartFailureCase
{
    const char* name;
    const char* url;
};

class DownloadStartFailureTest : public DownloadTest, public ::testing::WithParamInterface<StartFailureCase>
{
};

TEST_P(DownloadStartFailureTest, ShowsTheErrorBoxAndStartsNothing)
{
    QSignalSpy finished(&down, &app::cDownload::Finished);
    // Each URL is refused before any connection: a bad or out-of-range port, an empty host, or a
    // control character, blank or DEL that would break the request line. The refusal shows one
    // critical box with an empty title.
    EXPECT_FALSE(down.DoDownload(QString::fromLatin1(GetParam().url), target()));
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_TRUE(notices.boxes[0].text.startsWith("Fehler!\r\nError: "));
    EXPECT_EQ(notices.boxes[0].icon, platform::Notices::Icon::Critical);
    EXPECT_EQ(notices.boxes[0].title, "");
    EXPECT_FALSE(down.isRunning());
    EXPECT_EQ(finished.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DownloadStartFailureTest,
                         ::testing::Values(StartFailureCase{"PortNoNumber", "http://127.0.0.1:abc/x"},
                                           StartFailureCase{"PortTooLarge", "http://127.0.0.1:70000/x"},
                                           StartFailureCase{"NoHost", "http:///x"},
                                           StartFailureCase{"LineFeedInPath", "http://127.0.0.1/a\nX-Injected: yes\nX: /s"},
                                           StartFailureCase{"CarriageReturn", "http://127.0.0.1/a\rb"},
                                           StartFailureCase{"BlankInPath", "http://127.0.0.1/a b"},
                                           StartFailureCase{"TabInHost", "http://127.0.0.1\t/a"},
                                           StartFailureCase{"Delete", "http://127.0.0.1/a\x7f"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, RequestPathIsPercentEncoded)
{
    // The served name is the encoded form. The given URL carries raw characters: ä becomes the
    // UTF-8 bytes %C3%A4, # becomes %23, and a % not followed by two hex digits becomes %25. An
    // existing escape such as %41 is passed on as it is.
    server.setFile("/dir/%C3%A4%22%3C%3E%5E%60%7B%7C%7D%23%25zz%41.bin", content(50));
    ASSERT_TRUE(run(content(50), server.url(QString::fromUtf8("/dir/\u00e4\"<>^`{|}#%zz%41.bin"))));
    EXPECT_TRUE(down.Completed()) << down.failureReason().toStdString();
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_TRUE(server.requests()[0].text.startsWith(
        "GET /dir/%C3%A4%22%3C%3E%5E%60%7B%7C%7D%23%25zz%41.bin HTTP/1.1\r\nHost: "));
}

// A 206 whose length is not the asked one fails as soon as its header is
// in: the client goes long before the server's stream ends.
struct BoundCase
{
    const char* name;
    int requestIndex;
    LoopbackServer::Fault fault;
};

class DownloadBoundTest : public DownloadTest, public ::testing::WithParamInterface<BoundCase>
{
};

TEST_P(DownloadBoundTest, AnnouncedOrMissingLengthFailsAtOnce)
{
    server.setFault(GetParam().requestIndex, GetParam().fault);
    ASSERT_TRUE(run(content(10000)));
    EXPECT_FALSE(down.Completed());
    EXPECT_EQ(finishedCount, 1);
    EXPECT_FALSE(QFileInfo::exists(target()));
    // Staying below the server's stream limit shows that the client closed early, once the header
    // was known, instead of reading on.
    EXPECT_LT(server.streamedBytes(), LoopbackServer::StreamLimit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadBoundTest,
    ::testing::Values(BoundCase{"ProbeHugeLength", 0, LoopbackServer::Fault::hugeLength()},
                      BoundCase{"BlockHugeLength", 1, LoopbackServer::Fault::hugeLength()},
                      BoundCase{"ProbeNoLength", 0, LoopbackServer::Fault::noLength()},
                      BoundCase{"BlockNoLength", 1, LoopbackServer::Fault::noLength()}),
    [](const auto& info) { return std::string(info.param.name); });

// Servers that close between complete answers: the download goes on over
// a new connection from the bytes already written.
struct ReconnectCase
{
    const char* name;
    int keepAliveLimit;
    bool connectionClose;
};

class DownloadReconnectTest : public DownloadTest, public ::testing::WithParamInterface<ReconnectCase>
{
};

TEST_P(DownloadReconnectTest, GoesOnFromTheBytesWritten)
{
    server.setKeepAliveLimit(GetParam().keepAliveLimit);
    server.setConnectionClose(GetParam().connectionClose);
    // 5 * 3584 + 7 is 17927 bytes: five full blocks plus a last block 17920-17926 of seven bytes.
    const QByteArray served = content(5 * 3584 + 7);
    ASSERT_TRUE(run(served));
    EXPECT_TRUE(down.Completed()) << down.failureReason().toStdString();
    EXPECT_EQ(targetBytes(), served);
    EXPECT_EQ(finishedCount, 1);
    EXPECT_GT(down.reconnects(), 0);
    QStringList expected{"/setup.bin bytes=0-1"};
    for (int first = 0; first < served.size(); first += 3584)
        expected << QStringLiteral("/setup.bin bytes=%1-%2").arg(first).arg(std::min(first + 3583, 5 * 3584 + 6));
    EXPECT_EQ(server.requestLog(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DownloadReconnectTest,
                         ::testing::Values(ReconnectCase{"EveryAnswer", 1, false},
                                           ReconnectCase{"AfterTwo", 2, false},
                                           ReconnectCase{"AfterThree", 3, false},
                                           ReconnectCase{"ConnectionClose", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, ANewConnectionWithoutAnswerFails)
{
    // The long stall limit makes sure that the closed connection ends this download, not the stall
    // timer.
    down.setStallLimit(HangLimitMs);
    server.setKeepAliveLimit(2);
    // requests: 0 probe, 1 first block, then the connection ends; 2 is the
    // first on the new connection and gets no answer either.
    server.setFault(2, LoopbackServer::Fault::closeInstead());
    ASSERT_TRUE(run(content(10000)));
    EXPECT_FALSE(down.Completed());
    EXPECT_EQ(finishedCount, 1);
    EXPECT_FALSE(QFileInfo::exists(target()));
    // Three requests means the downloader gives up after the failed new connection instead of
    // trying once more.
    EXPECT_EQ(server.requests().size(), 3);
}

// One byte at a time keeps the stall timer quiet; the deadlines end it.
struct DeadlineCase
{
    const char* name;
    int requestIndex;
    bool probeDeadline; // else the block deadline is short
};

class DownloadDeadlineTest : public DownloadTest, public ::testing::WithParamInterface<DeadlineCase>
{
};

TEST_P(DownloadDeadlineTest, TrickleFailsByTheDeadline)
{
    // The byte-by-byte trickle goes to the probe (0) or to the second block (2). The matching
    // deadline is cut to 300 ms, and the failure reason must begin with the timeout wording.
    server.setFault(GetParam().requestIndex, LoopbackServer::Fault::trickle(20));
    if (GetParam().probeDeadline)
        down.setProbeDeadline(300);
    else
        down.setBlockDeadline(300);
    ASSERT_TRUE(run(content(10000)));
    EXPECT_FALSE(down.Completed());
    EXPECT_EQ(finishedCount, 1);
    EXPECT_TRUE(down.failureReason().startsWith(QString::fromUtf8("Zeitüberschreitung")));
    EXPECT_FALSE(QFileInfo::exists(target()));
}

INSTANTIATE_TEST_SUITE_P(Cases, DownloadDeadlineTest,
                         ::testing::Values(DeadlineCase{"Probe", 0, true}, DeadlineCase{"Block", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, SizeAboveTheMaximumIsRefusedBeforeAnythingIsWritten)
{
    // The maximum is one byte below the size, so the probe's total alone ends the download: no
    // block is asked for and no file is created.
    down.setMaxSize(9999);
    ASSERT_TRUE(run(content(10000)));
    EXPECT_FALSE(down.Completed());
    EXPECT_EQ(server.requestLog(), QStringList{"/setup.bin bytes=0-1"});
    EXPECT_FALSE(QFileInfo::exists(target()));
}

// A target that takes no more bytes (the file-size limit stops it as a
// full disk would) fails the download, which says why.
TEST_F(DownloadTest, ATargetThatTakesNoMoreBytesSaysWhy)
{
    {
        // The limit holds only inside this scope, while the download runs; the checks after it see
        // the normal limits again.
        testsupport::FileSizeLimit limit(5000);
        ASSERT_TRUE(limit.active());
        ASSERT_TRUE(run(content(10000)));
    }
    EXPECT_FALSE(down.Completed());
    EXPECT_EQ(down.failureReason(), QStringLiteral("Die Zieldatei kann nicht geschrieben werden. "
                                                   "Die Datei wäre größer, als das System erlaubt."));
    EXPECT_FALSE(QFileInfo::exists(target()));
}

TEST_F(DownloadTest, WithoutSocketNothingStarts)
{
    // Without SetWSock no transport is bound, and DoDownload fails at once with a box whose error
    // number is 91.
    app::cDownload unbound(notices);
    EXPECT_FALSE(unbound.DoDownload(server.url("/setup.bin"), target()));
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_TRUE(notices.boxes[0].text.startsWith("Fehler!\r\nError: 91\r\n"));
}

} // namespace
