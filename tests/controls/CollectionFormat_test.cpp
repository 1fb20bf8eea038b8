/*
 * Checks CollectionFormat, which reads a pipe-separated template made of an entry name followed by
 * caption, type word and default triples. From the template it counts fields, lists them and
 * builds a new entry by joining the defaults with pipes. The remaining helpers split stored
 * entries, write and read booleans, tell whether a field's text fits, and make keys that
 * numericKeyPosition must read back under any locale.
 */
#include "controls/CollectionFormat.h"
#include "controls/KeyedList.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantrel;

// Entry name Spalte, then three triples: Titel as text defaulting to Neu, Breite as a number
// defaulting to 50, and Sichtbar as a boolean defaulting to False.
const QString Columns = QStringLiteral("Spalte|Titel|tString|Neu|Breite|tNumber|50|Sichtbar|tBoolean|False");

TEST(CollectionFormat, ReadsTheTemplate)
{
    EXPECT_EQ(CollectionFormat::entryName(Columns), "Spalte");
    EXPECT_EQ(CollectionFormat::fieldCount(Columns), 3);
    const auto fields = CollectionFormat::fields(Columns);
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[1].caption, "Breite");
    EXPECT_EQ(fields[1].type, tNumber);
    EXPECT_EQ(fields[2].type, tBoolean);
    EXPECT_EQ(fields[2].defaultText, "False");
    EXPECT_EQ(CollectionFormat::newEntry(Columns), "Neu|50|False");
}

TEST(CollectionFormat, OneFieldTemplateEndsWithAnEmptyDefault)
{
    const QString t = QStringLiteral("Listeneintrag|Beschriftung|tString|");
    EXPECT_EQ(CollectionFormat::fieldCount(t), 1);
    EXPECT_EQ(CollectionFormat::newEntry(t), "");
    // With one field, the whole text is that field, pipe included. With two fields, it is split at
    // the pipe.
    EXPECT_EQ(CollectionFormat::splitEntry("a|b", 1), QStringList{"a|b"});
    EXPECT_EQ(CollectionFormat::splitEntry("a|b", 2), (QStringList{"a", "b"}));
}

TEST(CollectionFormat, UnknownTypeWordTakesThePreviousFieldsType)
{
    // tColour is not a known type word, so B keeps A's tNumber. A first field with an unknown word
    // falls back to tString.
    const auto fields = CollectionFormat::fields("E|A|tNumber|0|B|tColour|x|C|tWhatever|y");
    EXPECT_EQ(fields[1].type, tNumber);
    EXPECT_EQ(CollectionFormat::fields("E|A|tColour|x")[0].type, tString);
}

TEST(CollectionFormat, BooleansAreWrittenLowerCaseAndReadIgnoringCase)
{
    EXPECT_EQ(CollectionFormat::booleanText(true), "true");
    EXPECT_EQ(CollectionFormat::booleanText(false), "false");
    // Reading ignores case, but only the English word counts, so Wahr reads false.
    EXPECT_TRUE(CollectionFormat::readBoolean("TRUE"));
    EXPECT_FALSE(CollectionFormat::readBoolean("Wahr"));
}

TEST(CollectionFormat, PipeFitsOnlyOneFieldEntries)
{
    // A pipe is accepted only in single-field entries, where splitEntry keeps it whole. A NUL
    // character is refused even there.
    EXPECT_TRUE(CollectionFormat::fieldTextFits("a|b", 1));
    EXPECT_FALSE(CollectionFormat::fieldTextFits("a|b", 2));
    EXPECT_FALSE(CollectionFormat::fieldTextFits(QStringLiteral("a") + QChar(0), 1));
}

class FieldKey : public ::testing::TestWithParam<QLocale::Language>
{};

// The keys are written and read in the same number format, and each names
// its own field's position.
TEST_P(FieldKey, ReadsBackAsItsPosition)
{
    // The guard sets the default locale for the whole loop, so writing and reading both run under
    // German or English number formats. Key k must come back as position k for every k from 1 to
    // 20.
    testsupport::LocaleGuard guard{QLocale(GetParam())};
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(numericKeyPosition(CollectionFormat::fieldKey(k)).value_or(-1), k) << k;
}

INSTANTIATE_TEST_SUITE_P(Locales, FieldKey, ::testing::Values(QLocale::German, QLocale::English),
    testsupport::caseNames([](const auto& c) { return QLocale::languageToString(c); }));
