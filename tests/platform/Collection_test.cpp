/*
 * Checks the text helpers of platform/Collection. splitEntries and joinEntries cut a value apart
 * at character zero and put it back together. splitFields and joinFields do the same at '|'.
 * fieldAt reads one field or fails with error 9, and toRecordForm and fromRecordForm swap
 * character zero for character one and back. Each split case is also joined again, so every case
 * must give back what it started from.
 */
#include "platform/Collection.h"

#include "FailsWith.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Character zero separates entries; character one takes its place in record form.
const QChar Nul(0);
const QChar One(1);

struct SplitCase
{
    QString value;
    QStringList entries;
};

class SplitEntriesTest : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitEntriesTest, SplitsAtCharacterZero)
{
    EXPECT_EQ(platform::splitEntries(GetParam().value), GetParam().entries);
}

TEST_P(SplitEntriesTest, JoinGivesValueBack)
{
    EXPECT_EQ(platform::joinEntries(GetParam().entries), GetParam().value);
}

// A null or empty value gives no entries at all, while a lone character zero gives two empty ones;
// "x|y" stays one entry because '|' separates fields, not entries.
INSTANTIATE_TEST_SUITE_P(
    Values, SplitEntriesTest,
    ::testing::Values(SplitCase{QString(), {}}, SplitCase{QStringLiteral(""), {}},
                      SplitCase{QStringLiteral("Eins"), {QStringLiteral("Eins")}},
                      SplitCase{QStringLiteral("a") + Nul + "b", {"a", "b"}},
                      SplitCase{QStringLiteral("a") + Nul + Nul + "b", {"a", "", "b"}},
                      SplitCase{QString(Nul), {"", ""}}, SplitCase{QStringLiteral("a") + Nul, {"a", ""}},
                      SplitCase{Nul + QStringLiteral("a"), {"", "a"}},
                      SplitCase{QStringLiteral("x|y") + Nul + "z", {"x|y", "z"}}),
    testsupport::caseNames([](const auto& c) { return c.value; }));

struct FieldsCase
{
    QString entry;
    QStringList fields;
};

class SplitFieldsTest : public ::testing::TestWithParam<FieldsCase>
{
};

TEST_P(SplitFieldsTest, SplitsAtBarAndKeepsEmptyFields)
{
    EXPECT_EQ(platform::splitFields(GetParam().entry), GetParam().fields);
    EXPECT_EQ(platform::joinFields(GetParam().fields), GetParam().entry);
}

// Unlike splitEntries, an empty entry gives one empty field, so joinFields({""}) gives back "";
// "|" gives two empty fields.
INSTANTIATE_TEST_SUITE_P(Values, SplitFieldsTest,
                         ::testing::Values(FieldsCase{"a|b|c", {"a", "b", "c"}}, FieldsCase{"a||c", {"a", "", "c"}},
                                           FieldsCase{"|", {"", ""}}, FieldsCase{"ohne", {"ohne"}},
                                           FieldsCase{"", {""}}),
    testsupport::caseNames([](const auto& c) { return c.entry; }));

class FieldAtTest : public ::testing::TestWithParam<int>
{
};

TEST_P(FieldAtTest, MissingIndexFails9)
{
    // Only indices 0 and 1 exist here; -1, 2 and 100 must each fail with error 9.
    const QStringList fields{"a", "b"};
    EXPECT_TRUE(failsWith(9, [&] { platform::fieldAt(fields, GetParam()); }));
}

INSTANTIATE_TEST_SUITE_P(Indices, FieldAtTest, ::testing::Values(-1, 2, 100),
    testsupport::caseNames([](const auto& c) { return "Index" + testsupport::num(c); }));

TEST(FieldAt, ReturnsPresentFields)
{
    // "a||c" gives three fields; the empty middle one is present, so index 1 returns "" instead of
    // failing.
    const QStringList fields = platform::splitFields(QStringLiteral("a||c"));
    EXPECT_EQ(platform::fieldAt(fields, 0), "a");
    EXPECT_EQ(platform::fieldAt(fields, 1), "");
    EXPECT_EQ(platform::fieldAt(fields, 2), "c");
    // With no fields, even index 0 is missing.
    EXPECT_TRUE(failsWith(9, [] { platform::fieldAt(QStringList(), 0); }));
}

TEST(RecordForm, SwapsCharacterZeroForCharacterOneAndBack)
{
    // The two zeros in a row and the trailing one show that each is swapped on its own; '|' and
    // 'ü' pass through unchanged.
    const QString value = QStringLiteral("Rot") + Nul + Nul + QStringLiteral("Grün|x") + Nul;
    const QString record = platform::toRecordForm(value);
    EXPECT_EQ(record, QStringLiteral("Rot") + One + One + QStringLiteral("Grün|x") + One);
    EXPECT_FALSE(record.contains(Nul));
    EXPECT_EQ(platform::fromRecordForm(record), value);
    EXPECT_EQ(platform::toRecordForm(QString()), QString());
}

} // namespace
