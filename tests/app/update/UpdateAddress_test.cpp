/*
 * Checks two rules for update addresses. refusal gives a non-empty reason for any URL with a
 * control character, a blank of any kind, or no text at all. requestTarget percent-encodes what an
 * HTTP request line cannot carry, while keeping valid escapes and query text as given.
 */
#include "app/update/UpdateAddress.h"

#include <gtest/gtest.h>

namespace {

struct RefusalCase
{
    const char* name;
    QString url;
    bool refused;
};

class UpdateAddressRefusalTest : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(UpdateAddressRefusalTest, RefusesControlsAndBlanksAnywhere)
{
    EXPECT_EQ(!app::UpdateAddress::refusal(GetParam().url).isEmpty(), GetParam().refused);
}

// A line feed is refused wherever it stands: before the last slash, in the path or in the host.
// Also refused are a carriage return, NUL, DEL, the C1 control U+0085, a plain or trailing space,
// the no-break space and U+2028. Letters outside ASCII pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateAddressRefusalTest,
    ::testing::Values(RefusalCase{"Plain", "http://host:8080/dir/setup.bin", false},
                      RefusalCase{"Umlaut", QString::fromUtf8("http://host/\u00e4.bin"), false},
                      RefusalCase{"Empty", "", true},
                      RefusalCase{"LineFeedBeforeLastSlash", "http://h/a\nX-Injected: yes\nX: /setup.bin", true},
                      RefusalCase{"OnlyALineFeedInThePath", "http://h/a\nX-Injected:yes\nX:/setup.bin", true},
                      RefusalCase{"OnlyALineFeedInTheHost", "http://h\nX-Injected:yes/setup.bin", true},
                      RefusalCase{"CarriageReturn", "http://h/a\r.bin", true},
                      RefusalCase{"Nul", QString("http://h/a") + QChar(0) + "b", true},
                      RefusalCase{"Blank", "http://h/a b.bin", true},
                      RefusalCase{"TrailingBlank", "http://h/a.bin ", true},
                      RefusalCase{"NoBreakSpace", QString::fromUtf8("http://h/a\u00a0b"), true},
                      RefusalCase{"LineSeparator", QString::fromUtf8("http://h/a\u2028b"), true},
                      RefusalCase{"C1Control", QString::fromUtf8("http://h/a\u0085b"), true},
                      RefusalCase{"Delete", "http://h/a\x7f", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct TargetCase
{
    const char* name;
    QString path;
    QByteArray target;
};

class UpdateAddressTargetTest : public ::testing::TestWithParam<TargetCase>
{
};

TEST_P(UpdateAddressTargetTest, EncodesWhatTheRequestLineCannotCarry)
{
    EXPECT_EQ(app::UpdateAddress::requestTarget(GetParam().path), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateAddressTargetTest,
    ::testing::Values(TargetCase{"Plain", "/dir/setup-1.2_x~.bin", "/dir/setup-1.2_x~.bin"},
                      TargetCase{"QueryKept", "/get?file=a&v=1", "/get?file=a&v=1"},
                      TargetCase{"Utf8", QString::fromUtf8("/\u00e4"), "/%C3%A4"},
                      TargetCase{"Specials", "/\"<>\\^`{|}#", "/%22%3C%3E%5C%5E%60%7B%7C%7D%23"},
                      TargetCase{"EscapeKept", "/a%20b%2f", "/a%20b%2f"},
                      TargetCase{"LonePercent", "/100%", "/100%25"},
                      TargetCase{"PercentNoHex", "/%zz", "/%25zz"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
