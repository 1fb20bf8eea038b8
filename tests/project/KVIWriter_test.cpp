/*
 * Checks the text GenerateKVICode builds from a design model, once encoded as CP1252. That text
 * holds the window size and author, component records, menu records, database settings and a
 * closing SHA-1 digest, and each section opens with its "#Begin.Korvi" marker line. Fixture tests
 * fill the model through the fixture's helpers and compare whole files. Two parameter tables cover
 * the values a record may carry after its last field and the line of database flags. Further tests
 * check line endings and the digest on raw bytes, characters CP1252 lacks, and a position that
 * makes generation fail with a report.
 */
#include "project/KVIWriter.h"

#include "DesignFixture.h"
#include "ProjectFileLines.h"
#include "platform/Cp1252.h"
#include "support/TestSupport.h"

#include <QByteArrayList>
#include <gtest/gtest.h>

using project::cMenu;
using project::GenerateKVICode;

namespace {

using testsupport::fields;
using testsupport::sealed;
using testsupport::sha1;

// Every test generates from the fixture's model, so a test finishes setting up the design before
// it calls generate().
class KVIWriterTest : public testsupport::DesignFixture
{
protected:
    // Encodes before comparing, so expected texts are written as CP1252 bytes such as "\xF6"
    // rather than as Unicode escapes.
    QByteArray generate() { return platform::encodeCp1252(GenerateKVICode(model)); }
};

TEST_F(KVIWriterTest, EmptyDesignGivesTheSectionsAndDefaults)
{
    // With nothing set, the window falls back to 640 by 480 with an empty author line, and the
    // component and menu sections stay empty. The five database lines are empty, followed by a
    // flags line of three zeros.
    EXPECT_EQ(generate(), sealed({
                              "#Begin.Korvi.Window",
                              "640",
                              "480",
                              "",
                              "#Begin.Korvi.Components",
                              "#Begin.Korvi.Menu",
                              "#Begin.Korvi.SQL",
                              "",
                              "",
                              "",
                              "",
                              "",
                              "0;0;0",
                              "#Begin.Korvi.Hash",
                          }));
    // Generating a default design must leave the fixture's notice collector empty.
    EXPECT_TRUE(notices.reports.empty());
}

TEST_F(KVIWriterTest, DesignWithComponentsMenusAndDatabase)
{
    model.WindowWidth = 800;
    model.WindowHeight = 600;
    model.Author = QStringLiteral("J\u00f6rg M\u00fcller");
    // The button comes first on the canvas; labels (type 1) are still
    // written before it. Positions are rounded half to even.
    auto* button = place(2, QStringLiteral("hatKnopf1"), 200.5, 13.5, 80, 25);
    button->setProperty(QStringLiteral("Caption"), QStringLiteral("OK"));
    button->setProperty(QStringLiteral("EventLostFocus"), true);
    place(1, QStringLiteral("hatEtikett1"), 10, 12.5, 100, 20)->setProperty(QStringLiteral("Caption"), "Name:");
    place(1, QStringLiteral("hatEtikett2"), 10, 40, 100, 20)->setVisible(false); // deleted on the canvas
    auto* label = place(1, QStringLiteral("hatEtikett3"), 10.5, 70, 120, 20);
    label->setProperty(QStringLiteral("Caption"), QStringLiteral("Gr\u00f6\u00dfe"));
    // FontSize 12 replaces the 8 that a label without it writes as its last field.
    label->setProperty(QStringLiteral("FontSize"), 12);

    cMenu* file = addMenu(QStringLiteral("hatMenueDatei"), QStringLiteral("Datei"));
    addEntry(file, QStringLiteral("\u00d6ffnen"), cMenu::Item);
    addEntry(file, QString(), cMenu::Separator);
    // addEntry returns the new node, so the submenu can take its own entry one level deeper.
    cMenu* exportMenu = addEntry(file, QStringLiteral("Export"), cMenu::Submenu);
    addEntry(exportMenu, QStringLiteral("Text"), cMenu::Item);
    addMenu(QStringLiteral("hatMenueHilfe"), QStringLiteral("Hilfe"));

    model.Sql.SqlServer = QStringLiteral("localhost");
    model.Sql.SqlUser = QStringLiteral("schueler");
    model.Sql.SqlPassword = QStringLiteral("ge;heim");
    model.Sql.SqlDatabase = QStringLiteral("schule");
    model.Sql.SqlTable = QStringLiteral("Kunden");
    model.Sql.SQLFunctionFlags = {false, true, false, true};

    // Rounding half to even gives 200.5 to 200, 13.5 to 14, 12.5 to 12 and 10.5 to 10, and the
    // hidden label is left out. Menu records start with nesting level, then kind: 0 menu, 1
    // submenu, 2 item, 3 separator here, and a separator has no caption field. The semicolon in
    // the password stays as typed. The three flag values come from the second to fourth flags, so
    // {false,true,false,true} gives "-1;0;-1".
    EXPECT_EQ(generate(), sealed({
                              "#Begin.Korvi.Window",
                              "800",
                              "600",
                              "J\xF6rg M\xFCller",
                              "#Begin.Korvi.Components",
                              fields({"1", "10", "12", "100", "20", "hatEtikett1", "Name:", "0", "8"}),
                              fields({"1", "10", "70", "120", "20", "hatEtikett3", "Gr\xF6\xDF" "e", "0", "12"}),
                              fields({"2", "200", "14", "80", "25", "hatKnopf1", "OK", "Wahr", "Falsch", "Wahr"}),
                              "#Begin.Korvi.Menu",
                              fields({"0", "0", "hatMenueDatei", "Datei"}),
                              fields({"1", "2", "\xD6" "ffnen"}),
                              fields({"1", "3"}),
                              fields({"1", "1", "Export"}),
                              fields({"2", "2", "Text"}),
                              fields({"0", "0", "hatMenueHilfe", "Hilfe"}),
                              "#Begin.Korvi.SQL",
                              "localhost",
                              "schueler",
                              "ge;heim",
                              "schule",
                              "Kunden",
                              "-1;0;-1",
                              "#Begin.Korvi.Hash",
                          }));
}

TEST_F(KVIWriterTest, OneComponentOfEachTypeInTheFixedOrder)
{
    model.WindowWidth = 700;
    model.WindowHeight = 500;
    model.Author = QStringLiteral("Tester");
    // The records expected below show what this fixture helper puts on the canvas: one component
    // of each type code from 1 to 15, written in that order.
    placeOneOfEachType();

    // X and Y whole pixels (the label's 12.5 rounds to the even 12), the
    // handler flags in record order, collections with the character 1.
    EXPECT_EQ(generate(),
              sealed({
                  "#Begin.Korvi.Window",
                  "700",
                  "500",
                  "Tester",
                  "#Begin.Korvi.Components",
                  fields({"1", "12", "10", "100", "20", "hatEtikett1", "Name:", "2", "12"}),
                  fields({"2", "120", "10", "80", "25", "hatKnopf1", "OK", "Wahr", "Wahr", "Falsch"}),
                  fields({"3", "10", "40", "150", "20", "hatTextfeld1", "Eingabe", "1", "Wahr", "Falsch", "Wahr",
                          "Wahr"}),
                  fields({"4", "10", "70", "200", "60", "hatZeichenbereich1", "Text", "Falsch", "Wahr", "Falsch",
                          "Wahr"}),
                  fields({"5", "220", "70", "100", "60", "hatZeilenbereich1", "", "Wahr", "Falsch", "Falsch", "Wahr"}),
                  fields({"6", "10", "140", "120", "20", "hatKennwortfeld1", "geheim", "Wahr", "Falsch", "Falsch",
                          "Falsch", "#", "0"}),
                  fields({"7", "140", "140", "100", "20", "hatSchalter1", "Aktiv", "Falsch", "Falsch", "Wahr", "Wahr"}),
                  fields({"8", "100", "170", "160", "50", "hatRadiogruppe1",
                          "hatRadioknopf1|Ja|60|20|8|4|true\x01hatRadioknopf2|Nein|60|20|80|4|false"}),
                  fields({"9", "10", "230", "120", "20", "hatAuswahl1", "rot\x01gr\xFCn\x01" "blau", "Wahr", "Falsch",
                          "Wahr"}),
                  fields({"10", "140", "230", "200", "40", "hatRegler1", "0", "10", "5", "Falsch", "Wahr", "Falsch"}),
                  fields({"11", "10", "280", "150", "20", "hatFortschrittsbalken1", "0", "200", "50"}),
                  fields({"12", "200", "280", "200", "100", "hatTabelle1", "5", "Name\x01Vorname|x", "Wahr", "Falsch",
                          "Falsch", "Wahr"}),
                  fields({"13", "10", "400", "64", "64", "hatBild1", ""}),
                  fields({"14", "100", "400", "64", "64", "hatTon1", "C:\\Musik\\a.wav"}),
                  fields({"15", "200", "400", "64", "64", "hatFilm1", "film.avi"}),
                  "#Begin.Korvi.Menu",
                  "#Begin.Korvi.SQL",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "0;0;0",
                  "#Begin.Korvi.Hash",
              }));
    // A full set of component types must still raise no notice.
    EXPECT_TRUE(notices.reports.empty());
}

TEST_F(KVIWriterTest, LinesEndInCrlfWithoutCharacterZeroAndTheDigestSealsThem)
{
    place(2, QStringLiteral("hatKnopf1"), 1, 2, 80, 25);
    place(1, QStringLiteral("hatEtikett1"), 3, 4, 100, 20);
    cMenu* file = addMenu(QStringLiteral("hatMenueDatei"), QStringLiteral("Datei"));
    addEntry(file, QString(), cMenu::Separator);

    const QByteArray bytes = generate();
    // The digest follows the last CRLF with no line end of its own. For "...Hash\r\n" plus 40
    // digest characters, lastIndexOf finds that \r, and +2 lands on the first digest character, so
    // the body keeps its final CRLF.
    const int digestStart = bytes.lastIndexOf("\r\n") + 2;
    const QByteArray body = bytes.left(digestStart);
    const QByteArray digest = bytes.mid(digestStart);

    EXPECT_TRUE(body.endsWith("#Begin.Korvi.Hash\r\n"));
    // No line may end in a NUL character right before its CRLF.
    EXPECT_FALSE(body.contains(QByteArray("\0\r\n", 3)));
    // Equal counts of \r and \n here, plus every \n sitting in a CRLF pair below, leave no bare \r
    // or \n anywhere in the body.
    EXPECT_EQ(body.count('\r'), body.count('\n')) << "a line without CRLF";
    EXPECT_EQ(body.count("\r\n"), body.count('\n'));
    // The digest is the SHA-1 of the body bytes; 40 characters is what a 20-byte SHA-1 value takes
    // in hexadecimal.
    EXPECT_EQ(digest, sha1(body));
    EXPECT_EQ(digest.size(), 40);
    // Each marker, with the line ends around it, appears exactly once, so no section repeats and
    // no marker shares a line with data.
    for (const char* marker : {"#Begin.Korvi.Window\r\n", "\r\n#Begin.Korvi.Components\r\n", "\r\n#Begin.Korvi.Menu\r\n",
                               "\r\n#Begin.Korvi.SQL\r\n", "\r\n#Begin.Korvi.Hash\r\n"})
        EXPECT_EQ(body.count(marker), 1) << marker;
}

TEST_F(KVIWriterTest, CharactersOutsideTheCodePageAreStoredAndSealedAsTheirReplacement)
{
    model.Author = QStringLiteral("\u0141\u00f3d\u017a \u20ac");
    const QByteArray bytes = generate();
    // Characters with no CP1252 byte come out as '?', while the euro sign keeps its CP1252 byte
    // 0x80. The expected bytes sit between the author line's CRLFs and the components marker.
    EXPECT_TRUE(bytes.contains("\r\n?\xF3" "d? \x80\r\n#Begin.Korvi.Components\r\n"));
    // The digest is computed over the stored bytes, replacement characters included, so it matches
    // the bytes generate() returns.
    const int digestStart = bytes.lastIndexOf("\r\n") + 2;
    EXPECT_EQ(bytes.mid(digestStart),
              sha1(bytes.left(digestStart)));
}

// --- Values after a record's last field ---

// A check box's tick, a password field's mask character and alignment, and
// a progress bar's value follow the record's last field, all of a type's
// together, only when one of them differs from a new component's.
struct TrailingCase
{
    // Becomes the generated test's name.
    const char* name;
    int typeCode;
    // Applied in order, so a later pair for the same property overrides an earlier one, as the
    // back-to-star case relies on.
    std::vector<std::pair<const char*, QVariant>> values;
    // Expected CP1252 record without its closing CRLF, which the test appends.
    QByteArray record;
};

class KVIWriterTrailingTest : public KVIWriterTest, public ::testing::WithParamInterface<TrailingCase>
{
};

TEST_P(KVIWriterTrailingTest, RecordEndsWithTheValuesThatDiffer)
{
    // Every case places the component at (1, 2), sized 120 by 20 and named hatA, so records differ
    // only in type code and trailing values.
    components::DesignComponent* c = place(GetParam().typeCode, QStringLiteral("hatA"), 1, 2, 120, 20);
    for (const auto& [property, value] : GetParam().values)
        c->setProperty(QString::fromLatin1(property), value);
    // Only this one record is checked, and it must end in CRLF.
    EXPECT_EQ(platform::encodeCp1252(c->CreateKVIString(1, 2)), GetParam().record + "\r\n");
}

// For a password field, setting either mask or alignment writes both: alignment 2 alone still
// writes mask "*". Setting the mask back to "*" matches a new field and writes nothing. A check
// box writes its tick only once ticked. Setting a progress value, even 0, is enough to write it
// after the range fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, KVIWriterTrailingTest,
    ::testing::Values(
        TrailingCase{"PasswordAsNew", 6, {},
                     fields({"6", "1", "2", "120", "20", "hatA", "", "Wahr", "Falsch", "Falsch", "Wahr"})},
        TrailingCase{"PasswordMask", 6, {{"PassChar", QStringLiteral("#")}},
                     fields({"6", "1", "2", "120", "20", "hatA", "", "Wahr", "Falsch", "Falsch", "Wahr", "#", "0"})},
        TrailingCase{"PasswordAlign", 6, {{"Align", 2}},
                     fields({"6", "1", "2", "120", "20", "hatA", "", "Wahr", "Falsch", "Falsch", "Wahr", "*", "2"})},
        TrailingCase{"PasswordMaskBackToStar", 6, {{"PassChar", QStringLiteral("#")}, {"PassChar", QStringLiteral("*")}},
                     fields({"6", "1", "2", "120", "20", "hatA", "", "Wahr", "Falsch", "Falsch", "Wahr"})},
        TrailingCase{"CheckBoxAsNew", 7, {},
                     fields({"7", "1", "2", "120", "20", "hatA", "", "Wahr", "Falsch", "Falsch"})},
        TrailingCase{"CheckBoxTicked", 7, {{"Checked", true}},
                     fields({"7", "1", "2", "120", "20", "hatA", "", "Wahr", "Falsch", "Falsch", "Wahr"})},
        TrailingCase{"ProgressAsNew", 11, {}, fields({"11", "1", "2", "120", "20", "hatA", "0", "100"})},
        TrailingCase{"ProgressValue", 11, {{"value", 0}},
                     fields({"11", "1", "2", "120", "20", "hatA", "0", "100", "0"})},
        // The range moves the value with it: it is stored as it now is.
        TrailingCase{"ProgressValueMovedByTheRange", 11, {{"Min", 30}},
                     fields({"11", "1", "2", "120", "20", "hatA", "30", "100", "48"})}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The method flags line ---

struct FlagsCase
{
    // The second, third and fourth SQL function flags; the first is always false in these cases.
    bool first, second, third;
    // Expected flags line, also used as the case name.
    const char* line;
};

class KVIWriterFlagsTest : public KVIWriterTest, public ::testing::WithParamInterface<FlagsCase>
{
};

TEST_P(KVIWriterFlagsTest, FlagsAreMinusOneOrZeroJoinedBySemicolons)
{
    const FlagsCase& c = GetParam();
    model.Sql.SQLFunctionFlags = {false, c.first, c.second, c.third};
    // The flags line must be the last line before the Hash marker.
    EXPECT_TRUE(generate().contains("\r\n" + QByteArray(c.line) + "\r\n#Begin.Korvi.Hash\r\n"));
}

// True gives -1 and false gives 0, in flag order, so {true,false,true} gives "-1;0;-1".
INSTANTIATE_TEST_SUITE_P(Cases, KVIWriterFlagsTest,
                         ::testing::Values(FlagsCase{false, false, false, "0;0;0"},
                                           FlagsCase{true, false, true, "-1;0;-1"},
                                           FlagsCase{false, true, false, "0;-1;0"},
                                           FlagsCase{true, true, true, "-1;-1;-1"}),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.line); }));

// --- Failures ---

TEST_F(KVIWriterTest, PositionOutOfRangeIsReportedAndGivesNoText)
{
    place(1, QStringLiteral("hatEtikett1"), 10, 10, 100, 20);
    // An X of 3.0e9 is beyond 2147483647, the largest 32-bit int, which puts this position out of
    // range; the first label is in range.
    place(1, QStringLiteral("hatEtikett2"), 3.0e9, 10, 100, 20);
    // A leftover error function name that the failing call must clear.
    model.ErrorFunction = QStringLiteral("stale");

    // Failure gives an empty string rather than part of a file.
    EXPECT_EQ(GenerateKVICode(model), QString());
    // Exactly one report, number 6, naming the generating function, and the model's ErrorFunction
    // ends empty.
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].number, 6);
    EXPECT_EQ(notices.reports[0].errorFunction, QStringLiteral("Main.File.KVI.GenerateKVICode"));
    EXPECT_EQ(model.ErrorFunction, QString());
}

} // namespace
