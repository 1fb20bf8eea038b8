/*
 * Checks PropertyValueText::texts, which gives the display text of a property by its type, and its
 * enumPairs and folder helpers. Booleans show Ja or Nein. Enums show the value and caption taken
 * from a pipe-separated parameter. Collections show a count of entries. Files show only the file
 * name. A number held as text is shown with the current locale's decimal separator.
 */
#include "controls/PropertyValueText.h"
#include "controls/clsProperties.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantrel;

struct TextCase
{
    PropertyType type;
    QVariant value;
    QString parameter; // pEnum
    QStringList expected;
};

class ValueText : public ::testing::TestWithParam<TextCase>
{};

TEST_P(ValueText, ByType)
{
    clsProperty p;
    p.setPropType(GetParam().type);
    p.setValue(GetParam().value);
    // Every case sets the pEnum parameter, even for types that do not use it, so one body serves
    // all types.
    p.SetParameter(pEnum, GetParam().parameter);
    EXPECT_EQ(PropertyValueText::texts(p), GetParam().expected);
}

// Value and caption alternate, separated by pipes.
const QString Align = QStringLiteral("0|Links|1|Mitte|2|Rechts");

// A boolean given as text is true only for the word true, so 1 shows Nein. An enum value with no
// pair, like 7, gives an empty list. Collections count NUL-separated parts, so a trailing NUL adds
// an empty third entry, while a pipe separates nothing. An empty or missing file shows ( ... ),
// and both backslashes and slashes cut the path.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueText,
    ::testing::Values(TextCase{tString, QVariant(), "", {""}}, TextCase{tString, QStringLiteral("abc"), "", {"abc"}},
                      TextCase{tNumber, QVariant::fromValue<qint16>(12), "", {"12"}},
                      TextCase{tBoolean, true, "", {"Ja"}}, TextCase{tBoolean, false, "", {"Nein"}},
                      TextCase{tBoolean, QStringLiteral("true"), "", {"Ja"}},
                      TextCase{tBoolean, QStringLiteral("1"), "", {"Nein"}},
                      TextCase{tEnum, QVariant::fromValue<qint16>(2), Align, {"2 - Rechts"}},
                      TextCase{tEnum, QStringLiteral("0"), Align, {"0 - Links"}},
                      TextCase{tEnum, QVariant::fromValue<qint16>(7), Align, {}},
                      TextCase{tCollection, QString(), "", {"(0 Einträge)"}},
                      TextCase{tCollection, QStringLiteral("a") + QChar(0) + "b" + QChar(0) + "", "", {"(3 Einträge)"}},
                      TextCase{tCollection, QStringLiteral("a|b"), "", {"(1 Einträge)"}},
                      TextCase{tFile, QVariant(), "", {"( ... )"}}, TextCase{tFile, QString(), "", {"( ... )"}},
                      TextCase{tFile, QStringLiteral("bild.png"), "", {"bild.png"}},
                      TextCase{tFile, QStringLiteral("C:\\Bilder\\bild.png"), "", {"bild.png"}},
                      TextCase{tFile, QStringLiteral("/home/lea/bilder/bild.png"), "", {"bild.png"}}),
    testsupport::caseNames([](const auto& c) { return "Type" + testsupport::num(c.type) + "_" + c.value.toString(); }));

TEST(PropertyValueText, EnumPairsIgnoreALastPartWithoutPartner)
{
    // The trailing 1 has no caption, so only the 0 pair is kept.
    const auto pairs = PropertyValueText::enumPairs("0|Links|1");
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs[0].second, "Links");
    EXPECT_TRUE(PropertyValueText::enumPairs("").isEmpty());
}

TEST(PropertyValueText, FolderKeepsTheLastSeparator)
{
    // The folder keeps its last separator. A bare name has no folder and gives an empty string.
    EXPECT_EQ(PropertyValueText::folder("C:\\Bilder\\bild.png"), "C:\\Bilder\\");
    EXPECT_EQ(PropertyValueText::folder("/home/lea/bild.png"), "/home/lea/");
    EXPECT_EQ(PropertyValueText::folder("bild.png"), "");
}

// A number field of the collection editor holds the text the grid commits,
// with "."; it is shown as the user types it, with the German comma.
TEST(PropertyValueText, ANumberTextShowsTheLocalesDecimalSeparator)
{
    // The guard makes German the default locale for the lambda's calls. Text that is not a number,
    // like 1.5., is shown as it is, and 08 keeps its leading zero.
    testsupport::LocaleGuard german{QLocale(QLocale::German)};
    const auto shown = [](const QVariant& value) {
        clsProperty p;
        p.setPropType(tNumber);
        p.setValue(value);
        return PropertyValueText::texts(p);
    };
    EXPECT_EQ(shown(QStringLiteral("150.5")), QStringList{"150,5"});
    EXPECT_EQ(shown(QStringLiteral("08")), QStringList{"08"});
    EXPECT_EQ(shown(120.5f), QStringList{"120,5"});
    EXPECT_EQ(shown(QStringLiteral("1.5.")), QStringList{"1.5."});
}
