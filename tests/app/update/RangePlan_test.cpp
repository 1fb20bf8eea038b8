/*
 * Checks the range plan that splits a download into HTTP Range requests of 3584 bytes each. next
 * takes the bytes already held and the total size and gives the following inclusive range, or
 * nothing once the file is complete or the total is unknown. A two-byte probe range comes first.
 * totalFromProbeHeader reads the size from the probe reply's Content-Range. contentRangeMatches
 * accepts a later reply only if it names exactly the range and total that were asked for.
 */
#include "app/update/RangePlan.h"

#include <gtest/gtest.h>

namespace {

using app::ByteRange;
using app::RangePlan;

// One next case: fileLength is the bytes already held, total is the full size, and expected is the
// range with inclusive ends, or nullopt when nothing is left to fetch.
struct NextCase
{
    const char* name;
    qint64 fileLength;
    qint64 total;
    std::optional<ByteRange> expected;
};

class RangePlanNextTest : public ::testing::TestWithParam<NextCase>
{
};

TEST_P(RangePlanNextTest, GivesTheNextRange)
{
    const auto got = RangePlan::next(GetParam().fileLength, GetParam().total);
    ASSERT_EQ(got.has_value(), GetParam().expected.has_value());
    if (got) {
        EXPECT_EQ(got->first, GetParam().expected->first);
        EXPECT_EQ(got->last, GetParam().expected->last);
    }
}

// The cases pin the block size at 3584. From 7168 with total 10000, the range ends at min(7168 +
// 3584, 10000) - 1 = 9999. From 3584 with total 3585, a one-byte range is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangePlanNextTest,
    ::testing::Values(NextCase{"FirstOfMany", 0, 10000, ByteRange{0, 3583}},
                      NextCase{"Second", 3584, 10000, ByteRange{3584, 7167}},
                      NextCase{"ShortLast", 7168, 10000, ByteRange{7168, 9999}},
                      NextCase{"ExactlyOneBlock", 0, 3584, ByteRange{0, 3583}},
                      NextCase{"OneByteMore", 3584, 3585, ByteRange{3584, 3584}},
                      NextCase{"Tiny", 0, 2, ByteRange{0, 1}},
                      NextCase{"Complete", 3584, 3584, std::nullopt},
                      NextCase{"Longer", 4000, 3584, std::nullopt},
                      NextCase{"UnknownTotal", 0, 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RangePlanTest, ProbeAndRequestText)
{
    EXPECT_EQ(RangePlan::probe().requestValue(), "bytes=0-1");
    EXPECT_EQ((ByteRange{7168, 9999}).requestValue(), "bytes=7168-9999");
    // length counts both ends: 9999 - 7168 + 1 = 2832.
    EXPECT_EQ((ByteRange{7168, 9999}).length(), 2832);
}

// header is a raw response head; expected is the total size, or nullopt when the reply gives none
// the plan accepts.
struct TotalCase
{
    const char* name;
    QByteArray header;
    std::optional<int32_t> expected;
};

class RangePlanTotalTest : public ::testing::TestWithParam<TotalCase>
{
};

TEST_P(RangePlanTotalTest, ReadsTheSizeMarker)
{
    EXPECT_EQ(RangePlan::totalFromProbeHeader(GetParam().header), GetParam().expected);
}

// The header name is matched with its exact case, and a 0-0 range and an unknown total are
// refused. The total must fit int32_t, so 2147483647 passes while one more fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangePlanTotalTest,
    ::testing::Values(
        TotalCase{"Plain", "HTTP/1.1 206 X\r\nContent-Range: bytes 0-1/10000\r\nContent-Length: 2\r\n\r\n", 10000},
        TotalCase{"LastLine", "HTTP/1.1 206 X\r\nContent-Range: bytes 0-1/77\r\n\r\n", 77},
        TotalCase{"OtherCase", "HTTP/1.1 206 X\r\ncontent-range: bytes 0-1/77\r\n\r\n", std::nullopt},
        TotalCase{"OneByteFile", "HTTP/1.1 206 X\r\nContent-Range: bytes 0-0/1\r\n\r\n", std::nullopt},
        TotalCase{"Missing", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n", std::nullopt},
        TotalCase{"Star", "HTTP/1.1 206 X\r\nContent-Range: bytes 0-1/*\r\n\r\n", std::nullopt},
        TotalCase{"Largest", "HTTP/1.1 206 X\r\nContent-Range: bytes 0-1/2147483647\r\n\r\n", 2147483647},
        TotalCase{"TooLarge", "HTTP/1.1 206 X\r\nContent-Range: bytes 0-1/2147483648\r\n\r\n", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct MatchCase
{
    const char* name;
    QByteArray value;
    bool expected;
};

class RangePlanMatchTest : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(RangePlanMatchTest, OnlyTheRangeAskedFor)
{
    // Every case is checked against the range 3584-7167 of a 10000-byte file, so any other first
    // byte, last byte or total fails, as do the unsatisfiable form and empty text.
    EXPECT_EQ(RangePlan::contentRangeMatches(GetParam().value, ByteRange{3584, 7167}, 10000), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RangePlanMatchTest,
                         ::testing::Values(MatchCase{"Exact", "bytes 3584-7167/10000", true},
                                           MatchCase{"Shorter", "bytes 3584-7000/10000", false},
                                           MatchCase{"Elsewhere", "bytes 0-3583/10000", false},
                                           MatchCase{"OtherTotal", "bytes 3584-7167/10001", false},
                                           MatchCase{"Unsatisfiable", "bytes */10000", false},
                                           MatchCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
