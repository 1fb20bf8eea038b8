#include "platform/Cp1252Text.h"

#include "platform/Cp1252.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct TypedCase
{
    const char* name;
    QString typed;
    QString stored;                 // the composed text, when it is accepted
    std::optional<char32_t> refused; // the character named, when it is not
};

std::ostream& operator<<(std::ostream& os, const TypedCase& c) { return os << c.name; }

const QString Nul(QChar(0));

class Cp1252TextTest : public ::testing::TestWithParam<TypedCase>
{
};

TEST_P(Cp1252TextTest, ComposesAndFindsTheFirstCharacterTheCodePageLacks)
{
    const TypedCase& c = GetParam();
    const QString composed = platform::composedText(c.typed);
    EXPECT_EQ(platform::firstOutsideCp1252(composed), c.refused);

    if (!c.refused) {
        EXPECT_EQ(composed, c.stored);
        EXPECT_EQ(platform::storableText(c.typed), c.stored);
        // What is accepted comes back from the file as it was typed.
        EXPECT_EQ(platform::decodeCp1252(platform::encodeCp1252(composed)), c.stored);
        return;
    }
    try {
        platform::storableText(c.typed);
        ADD_FAILURE() << "accepted";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 380);
        EXPECT_EQ(e.description(), platform::outsideCp1252Message(*c.refused));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cp1252TextTest,
    ::testing::Values(
        TypedCase{"PlainAscii", QStringLiteral("Hallo Welt 123 ?"), QStringLiteral("Hallo Welt 123 ?"), {}},
        TypedCase{"Empty", QString(), QString(), {}},
        TypedCase{"UmlautsAndEuro", QStringLiteral("äöüß€"), QStringLiteral("äöüß€"), {}},
        // The characters of 0x80..0x9F that are no control characters.
        TypedCase{"HighRangeCharacters", QStringLiteral("„…“‚‘’–—•™šœŸ"), QStringLiteral("„…“‚‘’–—•™šœŸ"), {}},
        // Line ends, tabs and the collection separator are written as they are.
        TypedCase{"ControlCharactersTheFilesHandle", QStringLiteral("a\r\nb\tc") + Nul + QStringLiteral("d"),
                  QStringLiteral("a\r\nb\tc") + Nul + QStringLiteral("d"), {}},
        TypedCase{"AccentTypedAfterItsLetter", QStringLiteral("Caf\u0065\u0301"), QStringLiteral("Café"), {}},
        TypedCase{"UmlautTypedAsTwoCharacters", QStringLiteral("U\u0308bung"), QStringLiteral("Übung"), {}},
        TypedCase{"LatinExtended", QStringLiteral("Ā"), {}, U'\u0100'},
        TypedCase{"Cjk", QStringLiteral("Name: 漢字"), {}, U'\u6F22'},
        TypedCase{"EmojiIsOneCharacter", QStringLiteral("ok \U0001F600"), {}, U'\U0001F600'},
        // No composed form of "q" with an acute accent exists.
        TypedCase{"CombiningMarkWithoutComposedForm", QStringLiteral("q\u0301"), {}, U'\u0301'},
        // U+0080 is a control character; its byte carries the euro sign.
        TypedCase{"ControlCharacterOfTheHighRange", QStringLiteral("a\u0080"), {}, U'\u0080'},
        // Bytes the code page leaves unassigned: the file could hold them,
        // the Java compiler cannot read them.
        TypedCase{"UnassignedByte81", QStringLiteral("a\u0081"), {}, U'\u0081'},
        TypedCase{"UnassignedByte8D", QStringLiteral("\u008Db"), {}, U'\u008D'},
        TypedCase{"UnassignedByte8F", QStringLiteral("\u008F"), {}, U'\u008F'},
        TypedCase{"UnassignedByte90", QStringLiteral("x\u0090y"), {}, U'\u0090'},
        TypedCase{"UnassignedByte9D", QStringLiteral("\u009D"), {}, U'\u009D'},
        TypedCase{"FirstOfSeveral", QStringLiteral("aΩ漢"), {}, U'\u03A9'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cp1252TextMessage, NamesTheCharacterAsTheUserSeesItWithItsNumber)
{
    EXPECT_EQ(platform::outsideCp1252Message(U'\u6F22'),
              QStringLiteral("Das Zeichen „漢“ (U+6F22) kann nicht gespeichert werden: Projektdatei und "
                             "Java-Quelltext kennen nur die Zeichen von Windows-1252."));
    EXPECT_TRUE(platform::outsideCp1252Message(U'\U0001F600').startsWith(QStringLiteral("Das Zeichen „\U0001F600“ (U+1F600)")));
    EXPECT_TRUE(platform::outsideCp1252Message(U'\u0301').startsWith(QStringLiteral("Das Zeichen „◌\u0301“ (U+0301)")));
}

TEST(Cp1252TextCompose, ComposesEveryTextAndNamesTheFirstRefusedAmongThem)
{
    QString first = QStringLiteral("e\u0301");
    QString second = QStringLiteral("Ω");
    QString third = QStringLiteral("漢a\u0308");
    EXPECT_EQ(platform::composeForCp1252({first, second, third}), platform::outsideCp1252Message(U'\u03A9'));
    EXPECT_EQ(first, QStringLiteral("é"));
    EXPECT_EQ(third, QStringLiteral("漢ä"));

    QString fine = QStringLiteral("o\u0308");
    EXPECT_EQ(platform::composeForCp1252({fine}), std::nullopt);
    EXPECT_EQ(fine, QStringLiteral("ö"));
}

} // namespace
