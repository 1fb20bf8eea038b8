/*
 * Checks NumberCommit, whose committedText turns typed number text into one canonical form with a
 * point as the decimal separator, and whose isNumber tells whether text is a number. Each commit
 * case runs under German, English and French default locales, and every case must give the same
 * result.
 */
#include "controls/NumberCommit.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using vantrel::NumberCommit;

struct CommitCase
{
    QString typed;
    QString committed;
};

class NumberCommitText : public ::testing::TestWithParam<std::tuple<QLocale::Language, CommitCase>>
{};

// The committed text is the same whatever the system's number format is.
TEST_P(NumberCommitText, IsIndependentOfTheLocale)
{
    // The guard sets the default locale only for this case.
    const auto [language, c] = GetParam();
    testsupport::LocaleGuard guard{QLocale(language)};
    EXPECT_EQ(NumberCommit::committedText(c.typed), c.committed);
}

// A comma is read as a decimal separator, so 1,25 commits as 1.25, while 1.000 commits as 1 rather
// than a thousand. Leading zeros, trailing zeros and a trailing point are dropped, and empty or
// non-numeric text commits as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberCommitText,
    ::testing::Combine(::testing::Values(QLocale::German, QLocale::English, QLocale::French),
                       ::testing::Values(CommitCase{"1.5", "1.5"}, CommitCase{"007", "7"}, CommitCase{"1.000", "1"},
                                         CommitCase{"1,25", "1.25"}, CommitCase{"", "0"}, CommitCase{"abc", "0"},
                                         CommitCase{"12.", "12"}, CommitCase{"-3", "-3"}, CommitCase{"0.10", "0.1"})),
    testsupport::caseNames([](const auto& c) { return QLocale::languageToCode(std::get<0>(c)) + "_" + std::get<1>(c).typed; }));

TEST(NumberCommit, RecognisesNumbers)
{
    EXPECT_TRUE(NumberCommit::isNumber("1.5"));
    EXPECT_FALSE(NumberCommit::isNumber(""));
    // Two points make text no number.
    EXPECT_FALSE(NumberCommit::isNumber("1.2.3"));
}
