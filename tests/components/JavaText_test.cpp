/*
 * Checks that stringLiteral and charLiteral turn a text into the Java source of a literal that
 * shows exactly that text. Quotes and backslashes get a backslash before them, and a CR LF pair
 * becomes the two escapes \r and \n. A tab stays as it is, and so does a single quote inside
 * double quotes. Every backslash is doubled however many stand together, so no u after them can
 * start a Unicode escape. A null QString gives two quotes.
 */
#include "components/JavaText.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using components::JavaText::charLiteral;
using components::JavaText::stringLiteral;

// A text and the literal that shows it, written as the Java source holds it.
struct LiteralCase
{
    const char* name;
    QString text;
    QString literal;
};

class StringLiteralTest : public ::testing::TestWithParam<LiteralCase>
{
};

// The literal is compared as a whole, its quotes included.
TEST_P(StringLiteralTest, ShowsExactlyTheText)
{
    EXPECT_EQ(stringLiteral(GetParam().text), GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringLiteralTest,
    ::testing::Values(
        LiteralCase{"Plain", QStringLiteral("Gr\u00f6\u00dfe, Breite"), QStringLiteral("\"Gr\u00f6\u00dfe, Breite\"")},
        LiteralCase{"Empty", QString(), QStringLiteral("\"\"")},
        LiteralCase{"Quote", QStringLiteral("Sag \"Hallo\""), QStringLiteral("\"Sag \\\"Hallo\\\"\"")},
        LiteralCase{"Path", QStringLiteral("C:\\temp\\neu"), QStringLiteral("\"C:\\\\temp\\\\neu\"")},
        // Doubled, the backslash before u stands after an odd number of
        // backslashes: the compiler's Unicode pass leaves it alone.
        LiteralCase{"UnicodeEscape", QStringLiteral("\\u0041"), QStringLiteral("\"\\\\u0041\"")},
        LiteralCase{"BackslashesBeforeU", QStringLiteral("\\\\u0041\\\\\\uuu0042"),
                    QStringLiteral("\"\\\\\\\\u0041\\\\\\\\\\\\uuu0042\"")},
        LiteralCase{"BackslashAtTheEnd", QStringLiteral("a\\"), QStringLiteral("\"a\\\\\"")},
        LiteralCase{"BackslashQuote", QStringLiteral("\\\""), QStringLiteral("\"\\\\\\\"\"")},
        LiteralCase{"SingleQuote", QStringLiteral("it's"), QStringLiteral("\"it's\"")},
        LiteralCase{"LineBreaks", QStringLiteral("a\r\nb"), QStringLiteral("\"a\\r\\nb\"")},
        LiteralCase{"Tab", QStringLiteral("a\tb"), QStringLiteral("\"a\tb\"")}),
    [](const auto& info) { return std::string(info.param.name); });

class CharLiteralTest : public ::testing::TestWithParam<LiteralCase>
{
};

// Each case is one character. A single quote needs its backslash here, though not in a string
// literal, and a double quote gets one in both.
TEST_P(CharLiteralTest, ShowsExactlyTheCharacter)
{
    EXPECT_EQ(charLiteral(GetParam().text), GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(Cases, CharLiteralTest,
                         ::testing::Values(LiteralCase{"Star", QStringLiteral("*"), QStringLiteral("'*'")},
                                           LiteralCase{"Comma", QStringLiteral(","), QStringLiteral("','")},
                                           LiteralCase{"SingleQuote", QStringLiteral("'"), QStringLiteral("'\\''")},
                                           LiteralCase{"DoubleQuote", QStringLiteral("\""), QStringLiteral("'\\\"'")},
                                           LiteralCase{"Backslash", QStringLiteral("\\"), QStringLiteral("'\\\\'")}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
