/*
 * Tests HttpResponseReader, which splits a stream of bytes into complete HTTP answers however the
 * bytes arrive in pieces. feed returns the answers finished by each piece. finish ends the stream,
 * completing an answer without a length or failing one cut short. The tests also check that a
 * failure sticks until reset, that the header and body size limits hold, that the header is
 * visible while its body is still arriving, and whether an answer closes the connection.
 */
#include "app/update/HttpResponseReader.h"

#include <gtest/gtest.h>

namespace {

using app::HttpResponse;
using app::HttpResponseReader;

const QByteArray Probe = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-1/10000\r\n"
                         "Content-Length: 2\r\n\r\nAB";
// The header name is lower-case here, so lookups by "Content-Length" must ignore letter case.
const QByteArray Block = "HTTP/1.1 206 Partial Content\r\ncontent-length: 5\r\nContent-Range: bytes 2-6/10000\r\n"
                         "\r\nhello";
const QByteArray NotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nNot Found";

// Feeds the pieces one by one and collects every completed answer.
QList<HttpResponse> feedAll(HttpResponseReader& reader, const QList<QByteArray>& pieces)
{
    QList<HttpResponse> all;
    for (const QByteArray& piece : pieces)
        all += reader.feed(piece);
    return all;
}

TEST(HttpResponseReaderTest, ReadsStatusHeadersAndBody)
{
    HttpResponseReader reader;
    const auto answers = reader.feed(Block);
    ASSERT_EQ(answers.size(), 1);
    const HttpResponse& a = answers[0];
    EXPECT_EQ(a.status, 206);
    EXPECT_EQ(a.statusLine, "HTTP/1.1 206 Partial Content");
    EXPECT_EQ(a.headerValue("Content-Range"), QByteArray("bytes 2-6/10000"));
    EXPECT_EQ(a.headerValue("Content-Length"), QByteArray("5"));
    EXPECT_EQ(a.body, "hello");
    // The header part includes the status line and the empty line that ends it; only the 5 body
    // bytes are left out.
    EXPECT_EQ(a.header, Block.left(Block.size() - 5));
    // The whole length is header plus body, which here is all of Block.
    EXPECT_EQ(a.wholeLength(), Block.size());
    EXPECT_EQ(reader.pendingLength(), 0);
}

// Three answers sent back to back, cut at every pair of positions: the same
// three answers come out, whatever the cut.
TEST(HttpResponseReaderTest, AnyCutGivesTheSameAnswers)
{
    const QByteArray stream = Probe + Block + NotFound;
    for (int i = 0; i <= stream.size(); ++i) {
        // i takes every position, while j moves in steps of 7 to keep the number of pairs small;
        // cuts can still give empty pieces.
        for (int j = i; j <= stream.size(); j += 7) {
            SCOPED_TRACE(testing::Message() << "cuts at " << i << " and " << j);
            HttpResponseReader reader;
            const auto answers = feedAll(reader, {stream.left(i), stream.mid(i, j - i), stream.mid(j)});
            ASSERT_EQ(answers.size(), 3);
            EXPECT_EQ(answers[0].body, "AB");
            EXPECT_EQ(answers[1].body, "hello");
            EXPECT_EQ(answers[2].status, 404);
            EXPECT_EQ(answers[2].body, "Not Found");
            EXPECT_FALSE(reader.failed());
        }
    }
}

TEST(HttpResponseReaderTest, ByteByByte)
{
    HttpResponseReader reader;
    QList<HttpResponse> answers;
    const QByteArray stream = Block + Probe;
    for (char c : stream)
        answers += reader.feed(QByteArray(1, c));
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0].body, "hello");
    EXPECT_EQ(answers[1].body, "AB");
}

TEST(HttpResponseReaderTest, AnIncompleteAnswerWaits)
{
    HttpResponseReader reader;
    // With one body byte missing, nothing is returned yet and the reader has not failed.
    EXPECT_TRUE(reader.feed(Block.left(Block.size() - 1)).isEmpty());
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(reader.feed(Block.right(1)).size(), 1);
}

TEST(HttpResponseReaderTest, WithoutLengthTheBodyRunsUntilTheEnd)
{
    HttpResponseReader reader;
    // Without Content-Length, the body keeps growing until finish.
    EXPECT_TRUE(reader.feed("HTTP/1.1 206 Partial Content\r\n\r\nabc").isEmpty());
    EXPECT_TRUE(reader.feed("def").isEmpty());
    const auto answers = reader.finish();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].body, "abcdef");
    EXPECT_FALSE(reader.failed());
}

TEST(HttpResponseReaderTest, AnAnswerCutShortByTheEndFails)
{
    HttpResponseReader reader;
    // Two body bytes are missing when the stream ends, so finish has no answer to give and marks
    // the reader as failed.
    reader.feed(Block.left(Block.size() - 2));
    EXPECT_TRUE(reader.finish().isEmpty());
    EXPECT_TRUE(reader.failed());
}

TEST(HttpResponseReaderTest, NothingPendingEndsCleanly)
{
    HttpResponseReader reader;
    reader.feed(Block);
    EXPECT_TRUE(reader.finish().isEmpty());
    EXPECT_FALSE(reader.failed());
}

struct BadCase
{
    const char* name;
    QByteArray bytes;
};

class HttpResponseReaderBadTest : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(HttpResponseReaderBadTest, FailsAndStaysFailed)
{
    HttpResponseReader reader;
    // Each case is expected to fail within a single feed.
    EXPECT_TRUE(reader.feed(GetParam().bytes).isEmpty());
    EXPECT_TRUE(reader.failed());
    EXPECT_FALSE(reader.error().isEmpty());
    // Once failed, even a valid answer yields nothing.
    EXPECT_TRUE(reader.feed(Block).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpResponseReaderBadTest,
    ::testing::Values(BadCase{"Chunked", "HTTP/1.1 206 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"},
                      BadCase{"Gzip", "HTTP/1.1 206 OK\r\nTransfer-Encoding: gzip\r\nContent-Length: 1\r\n\r\nx"},
                      BadCase{"NoHttp", "ICY 200 OK\r\nContent-Length: 0\r\n\r\n"},
                      BadCase{"BadStatus", "HTTP/1.1 2x6 OK\r\nContent-Length: 0\r\n\r\n"},
                      BadCase{"HeaderWithoutColon", "HTTP/1.1 206 OK\r\nContent-Length 5\r\n\r\nhello"},
                      BadCase{"NegativeLength", "HTTP/1.1 206 OK\r\nContent-Length: -5\r\n\r\nhello"},
                      BadCase{"BodyWithoutHeader", "just some bytes\r\n\r\n"},
                      BadCase{"EndlessHeader", QByteArray("HTTP/1.1 206 OK\r\nX: ") +
                                                   QByteArray(HttpResponseReader::MaxHeaderLength + 10, 'a')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpResponseReaderTest, IdentityEncodingIsPlain)
{
    HttpResponseReader reader;
    // An identity transfer encoding is read like an answer without any encoding.
    const auto answers = reader.feed("HTTP/1.1 206 OK\r\nTransfer-Encoding: identity\r\nContent-Length: 2\r\n\r\nok");
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].body, "ok");
}

TEST(HttpResponseReaderTest, ResetStartsAfresh)
{
    HttpResponseReader reader;
    reader.feed("garbage\r\n\r\n");
    ASSERT_TRUE(reader.failed());
    // reset clears the failure and the buffered bytes, so a fresh answer is read again.
    reader.reset();
    EXPECT_EQ(reader.feed(Probe).size(), 1);
}

} // namespace

namespace {

struct LimitCase
{
    const char* name;
    QByteArray bytes;
    bool failed;
};

class HttpResponseReaderLimitTest : public ::testing::TestWithParam<LimitCase>
{
};

// With a body limit of 5, nothing larger is ever held.
TEST_P(HttpResponseReaderLimitTest, BodyLimit)
{
    HttpResponseReader reader;
    reader.setBodyLimit(5);
    reader.feed(GetParam().bytes);
    EXPECT_EQ(reader.failed(), GetParam().failed);
    // Whether or not it fails, the reader never holds more than 5 bytes waiting.
    EXPECT_LE(reader.pendingLength(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpResponseReaderLimitTest,
    ::testing::Values(LimitCase{"AtTheLimit", Block, false},
                      LimitCase{"AnnouncedAboveFailsBeforeTheBody",
                                "HTTP/1.1 206 Partial Content\r\nContent-Length: 1000000000000\r\n\r\n", true},
                      LimitCase{"AnnouncedOneAboveFailsBeforeTheBody",
                                "HTTP/1.1 206 Partial Content\r\nContent-Length: 6\r\n\r\n", true},
                      LimitCase{"NoLengthWithinTheLimitWaits", "HTTP/1.1 206 Partial Content\r\n\r\n12345", false},
                      LimitCase{"NoLengthBeyondTheLimit", "HTTP/1.1 206 Partial Content\r\n\r\n123456", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpResponseReaderTest, TheHeaderInProgressIsVisibleBeforeItsBody)
{
    HttpResponseReader reader;
    EXPECT_TRUE(reader.betweenAnswers());
    reader.feed(Block.left(Block.size() - 2));
    // With the header complete and the body not, the parsed header is already available and
    // reports the declared length.
    ASSERT_NE(reader.headerInProgress(), nullptr);
    EXPECT_EQ(reader.headerInProgress()->contentLength(), 5);
    EXPECT_FALSE(reader.betweenAnswers());
    EXPECT_EQ(reader.feed(Block.right(2)).size(), 1);
    EXPECT_EQ(reader.headerInProgress(), nullptr);
    EXPECT_TRUE(reader.betweenAnswers());
}

struct CloseCase
{
    const char* name;
    QByteArray header;
    bool closes;
};

class HttpResponseCloseTest : public ::testing::TestWithParam<CloseCase>
{
};

TEST_P(HttpResponseCloseTest, ClosesConnection)
{
    HttpResponseReader reader;
    // A zero length is added so that each case ends its answer within one feed.
    const auto answers = reader.feed(GetParam().header + "Content-Length: 0\r\n\r\n");
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].closesConnection(), GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpResponseCloseTest,
    ::testing::Values(CloseCase{"KeepAliveByDefault", "HTTP/1.1 206 Partial Content\r\n", false},
                      CloseCase{"Close", "HTTP/1.1 206 Partial Content\r\nConnection: close\r\n", true},
                      CloseCase{"CloseAnyCaseInAList", "HTTP/1.1 206 X\r\nconnection: Upgrade, CLOSE\r\n", true},
                      CloseCase{"Http10", "HTTP/1.0 206 Partial Content\r\n", true},
                      CloseCase{"Http10KeepAlive", "HTTP/1.0 206 Partial Content\r\nConnection: keep-alive\r\n",
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
