/*
 * Tests the number and value texts of platform under German and US English, each set as the
 * default locale with LocaleGuard. Singles, doubles and integers are written in a plain form that
 * switches to exponent notation beyond the type's digits. The Java forms always use a point, and a
 * number typed with the locale's comma is turned into a point. Parsing accepts the locale's form,
 * and the Boolean words follow the locale. Conversions to Int16, Int32, Bool and Single fail with
 * 6 or 13. Two further tests check that texts ignore the C library's numeric locale and that a
 * single written and read back writes the same text.
 */
#include "platform/NumberText.h"

#include "FailsWith.h"
#include "support/TestSupport.h"

#include <QPoint>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <ostream>

using testsupport::LocaleGuard;

namespace {

// Both locales are built once, and each case switches the default locale to one of them through a
// guard.
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale English(QLocale::English, QLocale::UnitedStates);

// ---------------------------------------------------------------- number to text

enum class Form { Single, Double, Int, SingleJava, DoubleJava };

struct TextCase
{
    QLocale::Language language;
    Form form;
    double value;
    const char* expected;
};

// Lets gtest print a failing case in readable form instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const TextCase& c)
{
    return os << QLocale::languageToCode(c.language).toStdString() << " " << static_cast<int>(c.form) << " "
              << c.value << " -> " << c.expected;
}

class NumberTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(NumberTextTest, WritesPlainForm)
{
    const TextCase& c = GetParam();
    // Any language other than German runs under the US English locale.
    LocaleGuard guard(c.language == QLocale::German ? German : English);
    QString text;
    switch (c.form) {
    case Form::Single: text = platform::singleText(c.value); break;
    case Form::Double: text = platform::doubleText(c.value); break;
    case Form::Int: text = platform::intText(static_cast<int64_t>(c.value)); break;
    case Form::SingleJava: text = platform::singleJavaText(c.value); break;
    case Form::DoubleJava: text = platform::doubleJavaText(c.value); break;
    }
    EXPECT_EQ(text, QString::fromUtf8(c.expected));
}

constexpr auto De = QLocale::German;
constexpr auto En = QLocale::English;

// Singles keep seven significant digits: 1/3 gives 0,3333333, and 12345678 has eight digits, so it
// becomes 1,234568E+07 while 1234567 stays plain. 0.0001 is written plain, but 0.00001 switches to
// E-05. Negative zero writes as 0, and the exponent carries a sign and at least two digits.
INSTANTIATE_TEST_SUITE_P(
    Single, NumberTextTest,
    ::testing::Values(TextCase{De, Form::Single, 0, "0"}, TextCase{De, Form::Single, -0.0, "0"},
                      TextCase{De, Form::Single, 1, "1"}, TextCase{De, Form::Single, -1, "-1"},
                      TextCase{De, Form::Single, 100, "100"}, TextCase{De, Form::Single, 1.5, "1,5"},
                      TextCase{De, Form::Single, -0.25, "-0,25"}, TextCase{De, Form::Single, 0.1, "0,1"},
                      TextCase{De, Form::Single, 1.0 / 3.0, "0,3333333"},
                      TextCase{De, Form::Single, 123456.7, "123456,7"},
                      TextCase{De, Form::Single, 1234567, "1234567"},
                      TextCase{De, Form::Single, 12345678, "1,234568E+07"},
                      TextCase{De, Form::Single, -12345678, "-1,234568E+07"},
                      TextCase{De, Form::Single, 1e20, "1E+20"}, TextCase{De, Form::Single, 0.0001, "0,0001"},
                      TextCase{De, Form::Single, 0.00001, "1E-05"},
                      TextCase{De, Form::Single, 0.000015, "1,5E-05"},
                      TextCase{En, Form::Single, 1.5, "1.5"},
                      TextCase{En, Form::Single, 12345678, "1.234568E+07"},
                      TextCase{En, Form::Single, 1234567, "1234567"}),
    testsupport::caseNames([](const auto& c) { return QLocale::languageToCode(c.language) + "_" + testsupport::num(c.value); }));

// Doubles keep fifteen significant digits. The fifteen-digit 123456789012345 stays plain, 1e15 has
// sixteen digits and becomes 1E+15, and 1/3 shows fifteen threes.
INSTANTIATE_TEST_SUITE_P(
    Double, NumberTextTest,
    ::testing::Values(TextCase{De, Form::Double, 0.1, "0,1"}, TextCase{De, Form::Double, 12345678, "12345678"},
                      TextCase{De, Form::Double, 1.0 / 3.0, "0,333333333333333"},
                      TextCase{De, Form::Double, 123456789012345.0, "123456789012345"},
                      TextCase{De, Form::Double, 1e15, "1E+15"}, TextCase{De, Form::Double, -2.5, "-2,5"},
                      TextCase{En, Form::Double, -2.5, "-2.5"}),
    testsupport::caseNames([](const auto& c) { return QLocale::languageToCode(c.language) + "_" + testsupport::num(c.value); }));

// Integers are written without grouping separators in both locales.
INSTANTIATE_TEST_SUITE_P(Int, NumberTextTest,
                         ::testing::Values(TextCase{De, Form::Int, 1234567, "1234567"},
                                           TextCase{De, Form::Int, -5, "-5"}, TextCase{De, Form::Int, 0, "0"},
                                           TextCase{En, Form::Int, 1234567, "1234567"}),
    testsupport::caseNames([](const auto& c) { return QLocale::languageToCode(c.language) + "_" + testsupport::num(c.value); }));

// Java source takes "." whatever the locale; the forms are otherwise those above.
INSTANTIATE_TEST_SUITE_P(
    Java, NumberTextTest,
    ::testing::Values(TextCase{De, Form::SingleJava, 13.5, "13.5"}, TextCase{De, Form::SingleJava, 640, "640"},
                      TextCase{De, Form::SingleJava, -0.25, "-0.25"},
                      TextCase{De, Form::SingleJava, 1.0 / 3.0, "0.3333333"},
                      TextCase{De, Form::SingleJava, 1073741823, "1.073742E+09"},
                      TextCase{De, Form::SingleJava, 0.000015, "1.5E-05"},
                      TextCase{De, Form::SingleJava, -0.0, "0"},
                      TextCase{De, Form::DoubleJava, 108.5, "108.5"},
                      TextCase{De, Form::DoubleJava, 1.0 / 3.0, "0.333333333333333"},
                      TextCase{En, Form::SingleJava, 13.5, "13.5"}, TextCase{En, Form::DoubleJava, -2.5, "-2.5"}),
    testsupport::caseNames([](const auto& c) {
        // The form is part of the name because 1/3 appears as both a single and a double case, and
        // names must differ.
        return QLocale::languageToCode(c.language) + "_" + (c.form == Form::SingleJava ? "single_" : "double_") +
               testsupport::num(c.value);
    }));

struct JavaNumberCase
{
    QLocale::Language language;
    const char* text;
    const char* expected;
};

class JavaNumberTextTest : public ::testing::TestWithParam<JavaNumberCase>
{
};

// Number texts typed in the locale's form reach the Java with a point; every
// other character stays, and so does a text that is no number.
TEST_P(JavaNumberTextTest, TurnsOnlyTheDecimalSeparatorOfANumber)
{
    LocaleGuard guard(GetParam().language == QLocale::German ? German : English);
    EXPECT_EQ(platform::javaNumberText(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().expected));
}

// Only the decimal comma of a German number is turned into a point. "1,2,3" and "a,b" are no
// numbers and stay as they are, and a leading zero is kept. Under English a comma is not the
// decimal separator, so "1,5" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, JavaNumberTextTest,
    ::testing::Values(JavaNumberCase{De, "1,5", "1.5"}, JavaNumberCase{De, "150", "150"},
                      JavaNumberCase{De, "0150", "0150"}, JavaNumberCase{De, "1.5", "1.5"},
                      JavaNumberCase{De, "-2,25E+03", "-2.25E+03"}, JavaNumberCase{De, "1,2,3", "1,2,3"},
                      JavaNumberCase{De, "a,b", "a,b"}, JavaNumberCase{De, "", ""},
                      JavaNumberCase{En, "1,5", "1,5"}, JavaNumberCase{En, "1.5", "1.5"}),
    testsupport::caseNames([](const auto& c) {
        return QLocale::languageToCode(c.language) + "_" + QString::fromUtf8(c.text).replace(',', 'c');
    }));

// ---------------------------------------------------------------- text to number

struct ParseCase
{
    QLocale::Language language;
    const char* text;
    bool ok;
    double value;
};

std::ostream& operator<<(std::ostream& os, const ParseCase& c)
{
    return os << QLocale::languageToCode(c.language).toStdString() << " \"" << c.text << "\"";
}

class ParseNumberTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseNumberTest, ReadsPlainForm)
{
    const ParseCase& c = GetParam();
    LocaleGuard guard(c.language == QLocale::German ? German : English);
    // The value -999 is a sentinel: a failed parse must leave the output untouched, as the else
    // branch checks.
    double value = -999;
    bool ok = platform::parseNumber(QString::fromUtf8(c.text), &value);
    EXPECT_EQ(ok, c.ok);
    if (c.ok)
        EXPECT_DOUBLE_EQ(value, c.value);
    else
        EXPECT_EQ(value, -999) << "value changed on failure";
}

// Under German both comma and point are read. Surrounding blanks are trimmed, and "+3" and ",5"
// are accepted. A blank inside the digits, two commas, trailing letters and a lone sign are
// rejected. Under English a comma is rejected. "1,234568E+07", a single's own text, reads back as
// 12345680.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberTest,
    ::testing::Values(ParseCase{De, "1,5", true, 1.5}, ParseCase{De, "1.5", true, 1.5},
                      ParseCase{De, " -2,25 ", true, -2.25}, ParseCase{De, "+3", true, 3},
                      ParseCase{De, ",5", true, 0.5}, ParseCase{De, "7", true, 7},
                      ParseCase{De, "1,234568E+07", true, 12345680}, ParseCase{De, "1E-05", true, 1e-5},
                      ParseCase{De, "", false, 0}, ParseCase{De, "   ", false, 0}, ParseCase{De, "abc", false, 0},
                      ParseCase{De, "12abc", false, 0}, ParseCase{De, "1,2,3", false, 0},
                      ParseCase{De, "1 000", false, 0}, ParseCase{De, "-", false, 0},
                      ParseCase{En, "1.5", true, 1.5}, ParseCase{En, "-0.25", true, -0.25},
                      ParseCase{En, "1,5", false, 0}, ParseCase{En, "1.234568E+07", true, 12345680}),
    testsupport::caseNames([](const auto& c) { return QLocale::languageToCode(c.language) + "_" + QString::fromUtf8(c.text); }));

// Whole numbers, the form of every position and size in a project file,
// are read by a shorter way: the value, its sign included, must be the one
// the general reading gives, under either locale.
struct WholeCase
{
    const char* name;
    const char* text;
};

class WholeNumberTest : public ::testing::TestWithParam<WholeCase>
{
};

TEST_P(WholeNumberTest, ReadsAsTheGeneralFormDoes)
{
    const QString text = QString::fromLatin1(GetParam().text);
    // The reference value is the C locale's reading of the trimmed text, so neither test locale
    // influences it.
    const double expected = QLocale::c().toDouble(text.trimmed());
    for (const QLocale& locale : {German, English}) {
        LocaleGuard guard(locale);
        double value = -999;
        ASSERT_TRUE(platform::parseNumber(text, &value));
        EXPECT_EQ(value, expected);
        // EXPECT_EQ treats -0 and 0 as equal, so signbit checks that "-0" keeps its sign.
        EXPECT_EQ(std::signbit(value), std::signbit(expected));
    }
}

// "2147483648" is one past the largest 32-bit int, so the shorter way must not overflow on ten
// digits.
INSTANTIATE_TEST_SUITE_P(
    Forms, WholeNumberTest,
    ::testing::Values(WholeCase{"Zero", "0"}, WholeCase{"NegativeZero", "-0"}, WholeCase{"Whole", "37"},
                      WholeCase{"Negative", "-5"}, WholeCase{"LeadingZeros", "0012"},
                      WholeCase{"NineDigits", "123456789"}, WholeCase{"NegativeNineDigits", "-999999999"},
                      WholeCase{"TenDigits", "2147483648"}, WholeCase{"Blanks", " 7 "}),
    [](const auto& info) { return std::string(info.param.name); });

// Seven digits do not carry every bit of a single, but text written and read
// back must write the same text again.
// The program takes the C library's locale from the system when it starts;
// a German one writes printf's numbers with a comma. Number texts follow
// only the program's own locale.
TEST(NumberTextCLocale, TextsDoNotFollowTheCLibrarysNumericLocale)
{
    // The guard switches the C library's numeric locale to German. Machines without that locale
    // skip the test.
    testsupport::CNumericLocaleGuard cLocale("de_DE.UTF-8");
    if (!cLocale.switched())
        GTEST_SKIP() << "no German C library locale here";
    // Confirms that printf-style output would now use a comma, so every point in the English
    // results below proves independence from it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    {
        LocaleGuard guard(English);
        EXPECT_EQ(platform::singleText(1.5), QStringLiteral("1.5"));
        EXPECT_EQ(platform::doubleText(-2.5), QStringLiteral("-2.5"));
        EXPECT_EQ(platform::singleText(12345678), QStringLiteral("1.234568E+07"));
        EXPECT_EQ(platform::valueToText(0.25), QStringLiteral("0.25"));
    }
    // Under German only the plain forms use a comma, and the Java forms keep their point.
    LocaleGuard guard(German);
    EXPECT_EQ(platform::singleText(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(platform::doubleText(0.000012345), QStringLiteral("1,2345E-05"));
    EXPECT_EQ(platform::singleJavaText(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(platform::doubleJavaText(0.000012345), QStringLiteral("1.2345E-05"));
}

TEST(NumberTextRoundTrip, SingleTextIsStableWhenReadBack)
{
    for (const QLocale& locale : {German, English}) {
        LocaleGuard guard(locale);
        // The values include texts in exponent form (12345678, 1e20, 0.00001234) as well as plain
        // ones.
        for (double v : {0.1, -2.75, 1.0 / 3.0, 12345678.0, 0.00001234, 1e20, 640.0}) {
            double back = 0;
            QString text = platform::singleText(v);
            ASSERT_TRUE(platform::parseNumber(text, &back)) << text.toStdString();
            // The text is compared, not the number: seven digits may lose bits of v, but the value
            // read back must write the same text again.
            EXPECT_EQ(platform::singleText(back), text);
        }
    }
}

// ---------------------------------------------------------------- Boolean words

struct WordCase
{
    QLocale::Language language;
    QLocale::Territory territory;
    const char* trueWord;
    const char* falseWord;
};

class BooleanWordTest : public ::testing::TestWithParam<WordCase>
{
};

TEST_P(BooleanWordTest, FollowsDefaultLocale)
{
    const WordCase& c = GetParam();
    // Austria gives the same words as Germany, and French falls back to the English words.
    LocaleGuard guard(QLocale(c.language, c.territory));
    EXPECT_EQ(platform::booleanWord(true), QString::fromUtf8(c.trueWord));
    EXPECT_EQ(platform::booleanWord(false), QString::fromUtf8(c.falseWord));
}

INSTANTIATE_TEST_SUITE_P(Locales, BooleanWordTest,
                         ::testing::Values(WordCase{De, QLocale::Germany, "Wahr", "Falsch"},
                                           WordCase{De, QLocale::Austria, "Wahr", "Falsch"},
                                           WordCase{En, QLocale::UnitedStates, "True", "False"},
                                           WordCase{En, QLocale::UnitedKingdom, "True", "False"},
                                           WordCase{QLocale::French, QLocale::France, "True", "False"}),
    testsupport::caseNames([](const auto& c) { return QLocale::languageToCode(c.language) + "_" + QLocale::territoryToCode(c.territory); }));

// ---------------------------------------------------------------- value conversions

enum class Target { Int16, Int32, Bool, Single };

struct ConvCase
{
    Target target;
    QVariant input;
    double expected;  // Booleans as 1 / 0
    int failure;      // 0 when the conversion succeeds
};

std::ostream& operator<<(std::ostream& os, const ConvCase& c)
{
    return os << static_cast<int>(c.target) << " " << c.input.typeName() << " \""
              << c.input.toString().toStdString() << "\"";
}

// The helpers build cases that expect a value, or a failure number with the value left at 0.
ConvCase ok(Target t, QVariant v, double expected) { return ConvCase{t, std::move(v), expected, 0}; }
ConvCase fails(Target t, QVariant v, int number) { return ConvCase{t, std::move(v), 0, number}; }

// Every target is returned as a double, with Booleans as 1 or 0, so one expected field serves all
// four.
double convert(const ConvCase& c)
{
    switch (c.target) {
    case Target::Int16: return platform::valueToInt16(c.input);
    case Target::Int32: return platform::valueToInt32(c.input);
    case Target::Bool: return platform::valueToBool(c.input) ? 1 : 0;
    case Target::Single: return platform::valueToSingle(c.input);
    }
    // The return after the switch covers a value outside the listed targets.
    return 0;
}

class ValueConversionTest : public ::testing::TestWithParam<ConvCase>
{
};

TEST_P(ValueConversionTest, ConvertsOrFailsWithNumber)
{
    const ConvCase& c = GetParam();
    if (c.failure == 0)
        EXPECT_EQ(convert(c), c.expected);
    else
        EXPECT_TRUE(failsWith(c.failure, [&] { convert(c); }));
}

// Numbers round halves to even, so 2.5 gives 2 and 3.5 gives 4, and the text "1.5" gives 2 as
// well. True and "Wahr" give -1. -32768 fits, while -32769 and 32767.5, which rounds to 32768,
// fail with 6. Text that is no number, the empty text and a QPoint fail with 13.
INSTANTIATE_TEST_SUITE_P(
    Int16, ValueConversionTest,
    ::testing::Values(ok(Target::Int16, 5, 5), ok(Target::Int16, 2.5, 2), ok(Target::Int16, 3.5, 4),
                      ok(Target::Int16, QString("2,5"), 2), ok(Target::Int16, QString("1.5"), 2),
                      ok(Target::Int16, QString("  7 "), 7), ok(Target::Int16, true, -1),
                      ok(Target::Int16, false, 0), ok(Target::Int16, QString("Wahr"), -1),
                      ok(Target::Int16, -32768, -32768), fails(Target::Int16, QString("abc"), 13),
                      fails(Target::Int16, QString(""), 13), fails(Target::Int16, QString("12px"), 13),
                      fails(Target::Int16, QPoint(1, 2), 13), fails(Target::Int16, 40000, 6),
                      fails(Target::Int16, QString("40000"), 6), fails(Target::Int16, -32769.0, 6),
                      fails(Target::Int16, 32767.5, 6)),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.input.typeName()) + "_" + c.input.toString(); }));

// A qlonglong of 5000000000 and the text "2147483648" exceed 32 bits and fail with 6, even though
// they are valid numbers.
INSTANTIATE_TEST_SUITE_P(
    Int32, ValueConversionTest,
    ::testing::Values(ok(Target::Int32, 100000, 100000), ok(Target::Int32, QString("-70000"), -70000),
                      ok(Target::Int32, true, -1), ok(Target::Int32, 2.5, 2),
                      fails(Target::Int32, 3e9, 6), fails(Target::Int32, QString("2147483648"), 6),
                      fails(Target::Int32, QVariant::fromValue(qlonglong(5000000000LL)), 6),
                      fails(Target::Int32, QString("x"), 13)),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.input.typeName()) + "_" + c.input.toString(); }));

// Any nonzero number counts as true, and so does the text "-1". True and false words are accepted
// in German and English, in any case.
INSTANTIATE_TEST_SUITE_P(
    Bool, ValueConversionTest,
    ::testing::Values(ok(Target::Bool, true, 1), ok(Target::Bool, false, 0), ok(Target::Bool, 5, 1),
                      ok(Target::Bool, 0, 0), ok(Target::Bool, 0.0, 0), ok(Target::Bool, QString("0"), 0),
                      ok(Target::Bool, QString("-1"), 1), ok(Target::Bool, QString("Falsch"), 0),
                      ok(Target::Bool, QString("Wahr"), 1), ok(Target::Bool, QString("TRUE"), 1),
                      ok(Target::Bool, QString("false"), 0), fails(Target::Bool, QString("abc"), 13),
                      fails(Target::Bool, QString(""), 13)),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.input.typeName()) + "_" + c.input.toString(); }));

// 1e39 is beyond the largest single and fails with 6 instead of becoming infinity.
INSTANTIATE_TEST_SUITE_P(Single, ValueConversionTest,
                         ::testing::Values(ok(Target::Single, QString("1,5"), 1.5), ok(Target::Single, true, -1),
                                           fails(Target::Single, 1e39, 6),
                                           fails(Target::Single, QString("eins"), 13)),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.input.typeName()) + "_" + c.input.toString(); }));

struct ToTextCase
{
    QVariant input;
    const char* expected;
};

class ValueToTextTest : public ::testing::TestWithParam<ToTextCase>
{
};

TEST_P(ValueToTextTest, WritesPlainFormOnGermanLocale)
{
    LocaleGuard guard(German);
    EXPECT_EQ(platform::valueToText(GetParam().input), QString::fromUtf8(GetParam().expected));
}

// The variant's type picks the form: 12345678 stored as a double writes plain, but stored as a
// float it writes as a single, 1,234568E+07. A null variant gives an empty text.
INSTANTIATE_TEST_SUITE_P(Cases, ValueToTextTest,
                         ::testing::Values(ToTextCase{true, "Wahr"}, ToTextCase{false, "Falsch"},
                                           ToTextCase{2.5, "2,5"}, ToTextCase{12345678.0, "12345678"},
                                           ToTextCase{12345678.0f, "1,234568E+07"}, ToTextCase{42, "42"},
                                           ToTextCase{-7, "-7"}, ToTextCase{QString("abc"), "abc"},
                                           ToTextCase{QVariant(), ""}),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.input.typeName()) + "_" + c.input.toString(); }));

TEST(ValueToTextLocale, BooleanOnEnglishLocale)
{
    LocaleGuard guard(English);
    // The same conversion under English gives the English word and a point.
    EXPECT_EQ(platform::valueToText(true), QStringLiteral("True"));
    EXPECT_EQ(platform::valueToText(1.5), QStringLiteral("1.5"));
}

} // namespace
