/*
 * Tests the import of Java source text into the design model through AnalyseCode: what the import
 * builds, what it refuses and which notices it raises. Each test starts from the DesignFixture's
 * model, places or imports components, and reads the results back through the per-type lists, the
 * Sql settings and the notices and reports the fixture collects. Several tests make a round trip:
 * they generate Java with GenerateCode, clear or reset the model, import that text and expect
 * GenerateCode to give the same text again. The rest feed hand-written Java lines and check single
 * properties, window size, radio group geometry, escapes, long texts and the one notice listing
 * what was left out.
 */
#include "project/JavaImport.h"

#include "DesignFixture.h"
#include "SampleDesign.h"
#include "components/dOptionsgruppe.h"
#include "platform/Collection.h"
#include "platform/Cp1252.h"
#include "project/JavaGenerator.h"
#include "project/KVIReader.h"
#include "project/KVIWriter.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

using project::AnalyseCode;

namespace {

// Separator between the entries of multi-valued properties such as OptionButtons and Columns; the
// expected values below are built by joining their parts with it.
const QChar Nul(0);

// Before anything is placed, each model.list(type) already holds one entry at index 0, as the
// refused-import test's count of one per type shows. So the first imported component of a type is
// read at index 1.
class JavaImportTest : public testsupport::DesignFixture
{
protected:
    // The success flag of AnalyseCode is dropped here; tests that need it call AnalyseCode
    // directly.
    void import(const QString& text) { AnalyseCode(model, text); }
    // Indexes count from the entry at 0 described above; for example element(2, 1) is the first
    // button read from the text.
    components::DesignComponent* element(int typeCode, int index) { return model.list(typeCode).at(index); }
    // Reads the property as text whatever its stored type, so numeric values such as Align are
    // compared after toInt(), or as their decimal string, such as "14" for FontSize.
    QString property(int typeCode, int index, const char* name)
    {
        return element(typeCode, index)->getProperty(QString::fromLatin1(name)).toString();
    }
    // Adds one non-fatal failure per error report the import filed, naming its number and
    // function. It is called after each import so that a reported failure cannot pass unnoticed.
    void expectNoReport()
    {
        for (const auto& r : notices.reports)
            ADD_FAILURE() << "report " << r.number << " " << r.errorFunction.toStdString();
    }
};

// Round trip over samples of every component type from 1 to 15 except 9, 10 and 11, whose lines
// the import does not turn into components.
TEST_F(JavaImportTest, GenerateImportGenerateGivesTheSameJava)
{
    QTemporaryDir dir;
    // The picture must exist on disk, so a 40 by 30 image is saved into the temporary directory,
    // which is removed with dir when the test ends.
    const QString picture = dir.filePath(QStringLiteral("bild.bmp"));
    QImage(40, 30, QImage::Format_RGB32).save(picture);
    // Two radio entries joined by Nul. Judging by the radio group test below, each holds name,
    // caption, width, height, left and top relative to the group, and a final flag.
    const QString radio =
        QStringLiteral("hatRadio1|Ja|80|20|0|0|false") + Nul + QStringLiteral("hatRadio2|Nein|90|20|10|30|false");
    // Only what the Java text carries; handler flags keep their defaults.
    const std::vector<int> missing = testsupport::placeSamples(
        [this](int t, const QString& n, double l, double tp, double w, double h) { return place(t, n, l, tp, w, h); },
        {
            {1, 10, 10, 120, 20, {{"Caption", "Gr\u00f6\u00dfe"}, {"Align", 1}, {"FontSize", 12}}},
            {1, 10, 40, 100, 21, {{"Caption", "Zweites"}, {"Align", 2}}},
            {1, 10, 60, 100, 21, {{"Caption", "Drittes"}}},
            {2, 200, 10, 80, 25, {{"Caption", "OK"}}},
            {3, 10, 70, 150, 22, {{"Caption", "Text"}}},
            {4, 10, 100, 150, 60, {{"Caption", "Zeichen"}}},
            {5, 170, 100, 150, 60, {{"Caption", "Zeilen"}}},
            {6, 10, 170, 150, 22, {{"Caption", "geheim"}, {"PassChar", "#"}}},
            {6, 10, 190, 150, 22, {{"PassChar", ","}}},
            {7, 10, 200, 150, 22, {{"Caption", "An"}}},
            {8, 300, 200, 120, 60, {{"OptionButtons", radio}}},
            {12, 220, 230, 200, 100, {{"Rows", 7}, {"Columns", QStringLiteral("Name") + Nul + "Ort, Land"}}},
            {13, 400, 10, 40, 30, {{"File", picture}}},
            {14, 0, 0, 64, 64, {{"File", QStringLiteral("C:\\Musik\\lied.wav")}}},
            {15, 0, 0, 64, 64, {{"File", QStringLiteral("C:\\Filme\\film.avi")}}},
        });
    // placeSamples returns the samples it could not place; any such entry would leave that
    // component out of the generated Java and weaken the comparison.
    ASSERT_TRUE(missing.empty());
    // Window size and the four connection values are set so the generated text carries a super
    // call and a connection call for the import to read back.
    model.WindowWidth = 800;
    model.WindowHeight = 600;
    model.Sql.SqlServer = QStringLiteral("localhost");
    model.Sql.SqlUser = QStringLiteral("root");
    model.Sql.SqlPassword = QStringLiteral("pw");
    model.Sql.SqlDatabase = QStringLiteral("schule");

    // Kept as the reference text; both GenerateCode calls use the same flags, so the two texts can
    // be compared directly.
    const QString first = project::GenerateCode(model, false, true);
    ASSERT_FALSE(first.isEmpty());
    // Clears the four connection values, so the later check on SqlServer passes only if the import
    // read it from the connection call.
    model.Sql.SqlServer = model.Sql.SqlUser = model.Sql.SqlPassword = model.Sql.SqlDatabase = QString();

    import(first);
    expectNoReport();
    // The same Java from the imported design means every value the generator writes survived
    // parsing, among them the umlauts in "Größe", the alignment and font size setters, both
    // password masks and a column title holding a comma.
    EXPECT_EQ(project::GenerateCode(model, false, true), first);
    EXPECT_EQ(model.Sql.SqlServer, QStringLiteral("localhost"));
    // The window width also reaches the fixture's canvas, and after the import no widget on it
    // holds focus.
    EXPECT_EQ(canvas.width(), 800);
    EXPECT_EQ(canvas.focusWidget(), nullptr);
}

// One case of the window size test: the Java placed before a single label line, and the width and
// height expected afterwards.
struct SizeCase
{
    const char* text;
    int width;
    int height;
};

class JavaImportSizeTest : public JavaImportTest, public ::testing::WithParamInterface<SizeCase>
{
};

// The label line is appended in every case because a text without any component is refused, as the
// refused-import cases show.
TEST_P(JavaImportSizeTest, WindowSizeFromTheSuperCall)
{
    // Starting from a width other than 640 proves that a text without a super call sets the 640 by
    // 480 default instead of keeping the old width.
    model.WindowWidth = 100;
    import(QString::fromLatin1(GetParam().text) + QStringLiteral("\r\n        e = new Etikett(1, 2, 50, 20, \"a\");"));
    expectNoReport();
    EXPECT_EQ(model.WindowWidth, GetParam().width);
    EXPECT_EQ(model.WindowHeight, GetParam().height);
}

// The last two cases show that spaces before the comma and parenthesis, a tab after the
// parenthesis and an upper-case SUPER still let the call be read.
INSTANTIATE_TEST_SUITE_P(Sizes, JavaImportSizeTest,
                         ::testing::Values(SizeCase{"class A {}", 640, 480}, SizeCase{"super(800, 600);", 800, 600},
                                           SizeCase{"  super(800 ,600 );\r\n", 800, 600},
                                           SizeCase{"SUPER(\t1024,768);", 1024, 768}),
    testsupport::caseNames([](const auto& c) { return testsupport::num(c.width) + "x" + testsupport::num(c.height); }));

// One case of the label test: setter lines placed after the construction line, and the alignment
// and font size expected on the label.
struct LabelCase
{
    const char* setters;
    int align;
    int fontSize;
};

class JavaImportLabelTest : public JavaImportTest, public ::testing::WithParamInterface<LabelCase>
{
};

// A further statement follows the setters, so no setter is the last line of the text.
TEST_P(JavaImportLabelTest, AlignmentAndFontSizeFromTheSetters)
{
    import(QStringLiteral("        hatEtikett1 = new Etikett(10, 20, 100, 25, \"Name\");\r\n") +
           QString::fromLatin1(GetParam().setters) + QStringLiteral("\r\n        x();\r\n"));
    expectNoReport();
    // Expected codes: LINKS gives 0, MITTE 1 and RECHTS 2, matched whatever the case of the method
    // name and the constant, and a plain number is taken as the code. Without setters the label
    // keeps alignment 0 and font size 8.
    EXPECT_EQ(property(1, 1, "Align").toInt(), GetParam().align);
    EXPECT_EQ(property(1, 1, "FontSize").toInt(), GetParam().fontSize);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, JavaImportLabelTest,
    ::testing::Values(LabelCase{"        hatEtikett1.setzeAusrichtung(Ausrichtung.MITTE);", 1, 8},
                      LabelCase{"        hatEtikett1.setzeAusrichtung(ausrichtung.rechts);", 2, 8},
                      LabelCase{"        HATETIKETT1.SETZEAUSRICHTUNG(Ausrichtung.LINKS);", 0, 8},
                      LabelCase{"        hatEtikett1.setzeAusrichtung(2);", 2, 8},
                      LabelCase{"        hatEtikett1.setzeSchriftgroesse(14);", 0, 14},
                      LabelCase{"", 0, 8}),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.setters); }));

// Four construction lines: with and without a space before '=', and one with a lower-case class
// name.
TEST_F(JavaImportTest, ConstructionLinePlacesNamesAndCutsTheCaptionAtItsComma)
{
    import(QStringLiteral("        hatKnopf1= new Knopf(12, 34, 81, 26, \"  Ja, bitte\");\r\n"
                          "        hatKnopf2 = new Knopf(1, 2, 50, 20, \"B\");\r\n"
                          "        hatKnopf3= new Knopf(1, 2, 50, 20, \"C\");\r\n"
                          "        hatKnopf4 = new knopf(1, 2, 50, 20, \"D\");\r\n"));
    expectNoReport();
    // Only two of the four lines give a visible button; the test checks the first two by name.
    ASSERT_EQ(model.list(2).visibleCount(), 2);
    components::DesignComponent* first = element(2, 1);
    EXPECT_EQ(first->ObjectName(), QStringLiteral("hatKnopf1"));
    // The constructor's four numbers map in order to left, top, width and height, here 12, 34, 81
    // and 26.
    EXPECT_EQ(first->Left(), 12.0f);
    EXPECT_EQ(first->Top(), 34.0f);
    EXPECT_EQ(first->CanvasWidth(), 81.0f);
    EXPECT_EQ(first->CanvasHeight(), 26.0f);
    // The caption literal "  Ja, bitte" is cut at its comma and loses its leading spaces, leaving
    // "Ja".
    EXPECT_EQ(property(2, 1, "Caption"), QStringLiteral("Ja"));
    EXPECT_EQ(element(2, 2)->ObjectName(), QStringLiteral("hatKnopf2"));
}

TEST_F(JavaImportTest, RadioGroupTakesTheBoundingBoxOfItsButtons)
{
    import(QStringLiteral("        hatRadioknopf1 = new Radioknopf(100, 50, 80, 20, \"Ja\");\r\n"
                          "        hatRadioknopf2 = new Radioknopf(100, 80, 80, 20, \"Nein\");\r\n"
                          "        hatRadioknopf3 = new Radioknopf(300, 80, 80, 20, \"Allein\");\r\n"
                          "        hatRadiogruppe1 = new Radiogruppe();\r\n"
                          "        hatRadiogruppe1.fuegeEin(hatRadioknopf1);\r\n"
                          "        hatRadiogruppe1.fuegeEin(hatRadioknopf2);\r\n"
                          "        hatRadiogruppe2 = new Radiogruppe();\r\n"
                          "        hatRadiogruppe2.fuegeEin(hatRadioknopfX);\r\n"
                          "        hatRadiogruppe3 = new Radiogruppe();\r\n    }\r\n"));
    expectNoReport();
    // The group takes its members' bounding box. Left 100 and top 50 come from the first button.
    // Width is 80 because both buttons start at 100 and are 80 wide. Height is 50 because the
    // second button ends at 80 + 20 = 100.
    components::DesignComponent* group = element(8, 1);
    EXPECT_TRUE(group->Visible());
    EXPECT_EQ(group->ObjectName(), QStringLiteral("hatRadiogruppe1"));
    EXPECT_EQ(group->Left(), 100.0f);
    EXPECT_EQ(group->Top(), 50.0f);
    EXPECT_EQ(group->CanvasWidth(), 80.0f);
    EXPECT_EQ(group->CanvasHeight(), 50.0f);
    // Each entry keeps its button's size and its offset from the group's corner: the second
    // button, at top 80, lies 80 - 50 = 30 below the group's top.
    EXPECT_EQ(property(8, 1, "OptionButtons"), QStringLiteral("hatRadioknopf1|Ja|80|20|0|0|false") + Nul +
                                                   QStringLiteral("hatRadioknopf2|Nein|80|20|0|30|false"));
    // No member that matches, or no fuegeEin at all: created and hidden again.
    EXPECT_FALSE(element(8, 2)->Visible());
    EXPECT_FALSE(element(8, 3)->Visible());
    // Only the first of the three groups stays visible; hatRadioknopf3, added to no group, makes
    // no group of its own.
    EXPECT_EQ(model.list(8).visibleCount(), 1);
}

// Choice lists, sliders and progress bars are recognised but not turned into components.
TEST_F(JavaImportTest, ListsSlidersAndProgressBarsAreNotRead)
{
    import(QStringLiteral("        hatAuswahl1 = new Auswahl(1, 2, 100, 20);\r\n"
                          "        hatRegler1 = new Regler(1, 2, 100, 20, 5, 0, 10);\r\n"
                          "        hatFortschrittsbalken1 = new Fortschrittsbalken(1, 2, 100, 20, 0, 100);\r\n"
                          "        hatEtikett1 = new Etikett(1, 2, 100, 20, \"a\");\r\n"));
    expectNoReport();
    // Each of these lists still holds only its entry at index 0, so nothing was added for types 9,
    // 10 and 11, while the label after them is read.
    EXPECT_EQ(model.list(9).count(), 1);
    EXPECT_EQ(model.list(10).count(), 1);
    EXPECT_EQ(model.list(11).count(), 1);
    EXPECT_EQ(model.list(1).visibleCount(), 1);
}

// The Java gives no place for the sound, so it lands at the origin in a 64 by 64 box. Its file
// comes from the ladeTon call; the film's file comes from its constructor argument.
TEST_F(JavaImportTest, SoundGoesToTheOriginWithThePathOfItsLoadCall)
{
    import(QStringLiteral("        hatTon1 = new Ton();\r\n"
                          "        hatTon1.ladeTon(\"C:\\\\Musik\\\\lied.wav\");\r\n"
                          "        hatFilm1 = new Film(\"D:\\\\x.avi\");\r\n"));
    expectNoReport();
    components::DesignComponent* sound = element(14, 1);
    EXPECT_EQ(sound->Left(), 0.0f);
    EXPECT_EQ(sound->Top(), 0.0f);
    EXPECT_EQ(sound->CanvasWidth(), 64.0f);
    EXPECT_EQ(sound->CanvasHeight(), 64.0f);
    // The doubled backslashes of the Java literal come back as single ones.
    EXPECT_EQ(property(14, 1, "File"), QStringLiteral("C:\\Musik\\lied.wav"));
    EXPECT_EQ(property(15, 1, "File"), QStringLiteral("D:\\x.avi"));
}

// The imported design starts without database settings: the connection
// call gives four of them, and nothing of the design open before (its
// password least of all) moves into the imported one.
TEST_F(JavaImportTest, ConnectionSettingsOnlyFromTheConnectionCall)
{
    // One label line makes the text importable without any connection call.
    const QString label = QStringLiteral("        e = new Etikett(1, 2, 50, 20, \"a\");\r\n");
    model.Sql.SqlServer = QStringLiteral("alt");
    model.Sql.SqlPassword = QStringLiteral("geheim");
    model.Sql.SqlTable = QStringLiteral("tabelle");
    // Old server, password, table and function flags are set before an import without a connection
    // call; none of them may survive it.
    model.Sql.SQLFunctionFlags = {false, true, true, true};
    import(label);
    expectNoReport();
    // sqlSettings gives five values, and all five come back empty even though server, password and
    // table were set.
    EXPECT_EQ(sqlSettings(), QStringList({"", "", "", "", ""}));
    // Every function flag is cleared, while the function code at index 1 is not empty after the
    // import.
    EXPECT_EQ(model.Sql.SQLFunctionFlags, (std::array<bool, 4>{}));
    EXPECT_FALSE(model.Sql.SQLFunctionCode[1].isEmpty());

    // The table is set again, so the second import must drop it too.
    model.Sql.SqlTable = QStringLiteral("tabelle");
    import(label +
           QStringLiteral("        lFehler = hatDatenbank.verbindeMySQL(\"db\", \" host \", \"user\", \"pw\");\r\n"));
    expectNoReport();
    // The call's arguments come in the order database, server, user, password, and they land as
    // server, user, password, database; the spaces around "host" are trimmed.
    EXPECT_EQ(sqlSettings(), QStringList({"host", "user", "pw", "db", ""}));
}

// A Java string cannot hold a raw line break: values read from the Java
// text never hold one, so the project file written from them reads back.
TEST_F(JavaImportTest, StringLiteralsEndAtTheirLinesEnd)
{
    import(QStringLiteral("        hatEtikett1 = new Etikett(1, 2, 100, 20, \"zwei\r\nZeilen\");\r\n"
                          "        hatEtikett2 = new Etikett(1, 30, 100, 20, \"b\");\r\n"
                          "        lFehler = hatDatenbank.verbindeMySQL(\"schule\r\nx\", \"host\", \"user\", \"pw\");\r\n"));
    // Each literal ends at its line's end. The break inside the first caption becomes two spaces
    // ("zwei  Zeilen") instead of running on, and the next construction line is still read as a
    // label of its own.
    expectNoReport();
    EXPECT_EQ(property(1, 1, "Caption"), QStringLiteral("zwei  Zeilen"));
    EXPECT_EQ(property(1, 2, "Caption"), QStringLiteral("b"));
    // The same holds for the connection call, whose database argument spans the break.
    EXPECT_EQ(sqlSettings(), QStringList({"host", "user", "pw", "schule  x", ""}));
}

// The 70000 spaces push the later lines past any 16-bit offset. The film and the font size setter
// after them are still read, and the setter reaches the label constructed before the gap.
TEST_F(JavaImportTest, LinesFarIntoTheTextAreImported)
{
    import(QStringLiteral("        hatEtikett1 = new Etikett(1, 2, 100, 20, \"a\");\r\n") +
           QString(70000, QLatin1Char(' ')) +
           QStringLiteral("\r\n        hatFilm1 = new Film(\"x.avi\");\r\n"
                          "        hatEtikett1.setzeSchriftgroesse(14);\r\n"));
    expectNoReport();
    EXPECT_EQ(model.list(1).visibleCount(), 1);
    EXPECT_EQ(property(1, 1, "FontSize"), QStringLiteral("14"));
    EXPECT_EQ(property(15, 1, "File"), QStringLiteral("x.avi"));
}

// A text that cannot be imported leaves the design as it was, and says why:
// through the error report when reading it fails, through a message box
// when it is empty or holds no component.
struct RefusedCase
{
    const char* name;
    QString text;
    const QString* message; // nullptr: the error report
    // The expected report number; 0 in the cases that expect a message box.
    int number;
};

class JavaImportRefusedTest : public JavaImportTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(JavaImportRefusedTest, LeavesTheDesignAsItWas)
{
    // Before the failing import the design holds a text field, a menu, a window width and two
    // connection values; all must stay as they were.
    components::DesignComponent* old = place(3, QStringLiteral("hatAlt"), 0, 0, 50, 20);
    addMenu(QStringLiteral("hatMenueAlt"), QStringLiteral("Alt"));
    model.WindowWidth = 700;
    model.Sql.SqlServer = QStringLiteral("vorher");
    model.Sql.SqlPassword = QStringLiteral("geheim");

    EXPECT_FALSE(AnalyseCode(model, GetParam().text));
    // Processes pending deferred deletions, so objects queued with deleteLater are destroyed
    // before the lists are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Cases with a message pointer expect one critical box titled Fehler and no report. The others
    // expect one report from the analysing step and no box.
    if (GetParam().message) {
        EXPECT_TRUE(notices.reports.empty());
        ASSERT_EQ(notices.boxes.size(), 1u);
        EXPECT_EQ(notices.boxes[0].text, *GetParam().message);
        EXPECT_EQ(notices.boxes[0].title, QStringLiteral("Fehler"));
        EXPECT_EQ(notices.boxes[0].icon, platform::Notices::Icon::Critical);
    } else {
        EXPECT_TRUE(notices.boxes.empty());
        ASSERT_EQ(notices.reports.size(), 1u);
        EXPECT_EQ(notices.reports[0].errorFunction, QStringLiteral("Main.File.Import.Analyse"));
        // The case numbers: 9 for a Knopf without arguments, 6 for a position outside 32 bits, 13
        // for a window size that is no number.
        EXPECT_EQ(notices.reports[0].number, GetParam().number);
        // The model's own error function is left empty after the report.
        EXPECT_EQ(model.ErrorFunction, QString());
    }
    // Only the placed text field stays visible. The type 3 list counts 2, its entry at index 0
    // plus that field, and every other list counts only its entry at index 0.
    EXPECT_EQ(model.visibleComponents(), std::vector<components::DesignComponent*>{old});
    for (int type = 1; type <= 15; ++type)
        EXPECT_EQ(model.list(type).count(), type == 3 ? 2 : 1) << "type " << type;
    // The menu list still holds the menu added here, two entries in all.
    EXPECT_EQ(model.Menus.size(), 2u);
    EXPECT_EQ(model.WindowWidth, 700);
    EXPECT_EQ(model.Sql.SqlServer, QStringLiteral("vorher"));
    EXPECT_EQ(model.Sql.SqlPassword, QStringLiteral("geheim"));
}

// ButtonWithoutArguments fails even though a valid label comes before it and a valid button after
// it: one unreadable line refuses the whole text. 3000000000 exceeds 2147483647. -2147483904 is
// -2^31 - 256, the next float beyond -2147483648, so the lower bound is tested just past its edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, JavaImportRefusedTest,
    ::testing::Values(
        RefusedCase{"Empty", QString(), &project::EmptyJavaMessage, 0},
        RefusedCase{"Garbage", QStringLiteral("Einkaufsliste\r\nBrot, Milch\r\n"), &project::NoComponentMessage, 0},
        RefusedCase{"OnlyWindowAndConnection",
                    QStringLiteral("        super(800, 600);\r\n"
                                   "        hatDatenbank.verbindeMySQL(\"db\", \"host\", \"u\", \"pw\");\r\n"),
                    &project::NoComponentMessage, 0},
        RefusedCase{"OnlyComponentsThatAreNotRead",
                    QStringLiteral("        hatRegler1 = new Regler(1, 2, 100, 20, 5, 0, 10);\r\n"
                                   "        hatRadiogruppe1 = new Radiogruppe();\r\n"),
                    &project::NoComponentMessage, 0},
        RefusedCase{"ButtonWithoutArguments",
                    QStringLiteral("        hatEtikett1 = new Etikett(1, 2, 100, 20, \"a\");\r\n"
                                   "        hatKnopf1 = new Knopf();\r\n"
                                   "        hatKnopf2 = new Knopf(1, 2, 100, 20, \"b\");\r\n"),
                    nullptr, 9},
        // The project file could not store these places again.
        RefusedCase{"PositionBeyond32Bits",
                    QStringLiteral("        hatEtikett1 = new Etikett(3000000000, 10, 120, 20, \"a\");\r\n"), nullptr, 6},
        RefusedCase{"PositionBelow32Bits",
                    QStringLiteral("        hatKnopf1 = new Knopf(1, -2147483904, 120, 20, \"a\");\r\n"), nullptr, 6},
        RefusedCase{"WindowSizeNoNumber",
                    QStringLiteral("        super(breit, 480);\r\n        e = new Etikett(1, 2, 50, 20, \"a\");\r\n"),
                    nullptr, 13}),
    [](const auto& info) { return std::string(info.param.name); });

// The farthest places the project file stores are taken, and saved again.
TEST_F(JavaImportTest, FarthestPositionsAreTaken)
{
    import(QStringLiteral("        hatEtikett1 = new Etikett(2147483520, -2147483648, 120, 20, \"a\");\r\n"));
    // 2147483520 is 2^31 - 128, the largest float below 2^31, and -2147483648 is -2^31 itself.
    // Both fit 32 bits and are exact as float, so Left() compares exactly.
    expectNoReport();
    EXPECT_EQ(element(1, 1)->Left(), 2147483520.0f);
    // Writing the project file must succeed for these extreme places and must file no report.
    EXPECT_FALSE(project::GenerateKVICode(model).isEmpty());
    expectNoReport();
}

// What the import leaves out is told in one notice: name and kind, at most
// a screenful of lines, then how many more.
struct LeftOutCase
{
    const char* name;
    QString text;
    QStringList lines; // empty: no notice
};

class JavaImportLeftOutTest : public JavaImportTest, public ::testing::WithParamInterface<LeftOutCase>
{
};

// Every case starts with one label so the text is accepted; AnalyseCode must return true even when
// parts were left out.
TEST_P(JavaImportLeftOutTest, OneNoticeListsWhatWasLeftOut)
{
    EXPECT_TRUE(AnalyseCode(model, QStringLiteral("        e = new Etikett(1, 2, 50, 20, \"a\");\r\n") +
                                       GetParam().text));
    expectNoReport();
    // An empty expected list means no message box of any kind.
    if (GetParam().lines.isEmpty()) {
        EXPECT_TRUE(notices.boxes.empty());
        return;
    }
    ASSERT_EQ(notices.boxes.size(), 1u);
    // The notice is the header line followed by the expected lines, joined with CRLF, shown as
    // information with only an Ok button.
    EXPECT_EQ(notices.boxes[0].text,
              (QStringList{QStringLiteral("Beim Import wurde nicht \u00fcbernommen:")} + GetParam().lines)
                  .join(QStringLiteral("\r\n")));
    EXPECT_EQ(notices.boxes[0].icon, platform::Notices::Icon::Information);
    EXPECT_EQ(notices.boxes[0].buttons, platform::Notices::Buttons::Ok);
}

// Builds count slider lines named hatRegler1 upwards, each a component the import leaves out.
QString sliders(int count)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("        hatRegler%1 = new Regler(1, 2, 100, 20, 5, 0, 10);\r\n").arg(i);
    return text;
}

// The notice lines expected for the sliders numbered from through to, inclusive, in the notice's
// "name (kind)" form.
QStringList sliderLines(int from, int to)
{
    QStringList lines;
    for (int i = from; i <= to; ++i)
        lines << QStringLiteral("hatRegler%1 (Regler)").arg(i);
    return lines;
}

// EveryKind lists the empty group first, then the sound and film, which lose position and size,
// then the button added to no group, then choice lists, sliders and progress bars. In
// MenuBarAndDatabaseLeadALongList the menu and query lines come first and take two of the
// LeftOutLinesShown places, so LeftOutLinesShown - 2 sliders are named and "und 2 weitere" counts
// the rest. MenuBar names only each menu of the bar, not its lines or submenu.
INSTANTIATE_TEST_SUITE_P(
    Cases, JavaImportLeftOutTest,
    ::testing::Values(
        LeftOutCase{"NothingLeftOut",
                    QStringLiteral("        hatRadioknopf1 = new Radioknopf(1, 2, 80, 20, \"Ja\");\r\n"
                                   "        g = new Radiogruppe();\r\n        g.fuegeEin(hatRadioknopf1);\r\n"),
                    {}},
        LeftOutCase{"EveryKind",
                    QStringLiteral("        hatAuswahl1 = new Auswahl(1, 2, 100, 20);\r\n"
                                   "        hatRegler1 = new Regler(1, 2, 100, 20, 5, 0, 10);\r\n"
                                   "        hatFortschrittsbalken1 = new Fortschrittsbalken(1, 2, 100, 20, 0, 100);\r\n"
                                   "        hatTon1 = new Ton();\r\n        hatFilm1 = new Film(\"x.avi\");\r\n"
                                   "        hatRadioknopf1 = new Radioknopf(1, 2, 80, 20, \"Ja\");\r\n"
                                   "        hatRadioknopf2 = new Radioknopf(1, 30, 80, 20, \"Nein\");\r\n"
                                   "        g = new Radiogruppe();\r\n        g.fuegeEin(hatRadioknopf1);\r\n"
                                   "        leer = new Radiogruppe();\r\n"),
                    {QStringLiteral("leer (Radiogruppe ohne Radiokn\u00f6pfe)"),
                     QStringLiteral("hatTon1 (Ton): Position und Gr\u00f6\u00dfe"),
                     QStringLiteral("hatFilm1 (Film): Position und Gr\u00f6\u00dfe"),
                     QStringLiteral("hatRadioknopf2 (Radioknopf)"), QStringLiteral("hatAuswahl1 (Auswahl)"),
                     QStringLiteral("hatRegler1 (Regler)"),
                     QStringLiteral("hatFortschrittsbalken1 (Fortschrittsbalken)")}},
        LeftOutCase{"MenuBar",
                    QStringLiteral("        hatMenueDatei = new Menue(\"Datei\");\r\n"
                                   "        hatMenueDatei.haengeZeileAn(\"Neu\", \"hatMenueDateiNeu\");\r\n"
                                   "        hatMenueTemp = hatMenueDatei.neuesUntermenue(\"Export\");\r\n"
                                   "        hatMenueHilfe = new Menue(\"Hilfe\");\r\n"),
                    {QStringLiteral("hatMenueDatei (Men\u00fc der Men\u00fcleiste)"),
                     QStringLiteral("hatMenueHilfe (Men\u00fc der Men\u00fcleiste)")}},
        LeftOutCase{"DatabaseTableAndMethods",
                    QStringLiteral("            hatDatenbank.sendeSQL(\"SELECT * FROM buecher\");\r\n"
                                   "        lFehler = hatDatenbank.verbindeMySQL(\"db\", \"host\", \"u\", \"p\");\r\n"
                                   "    public int AnzahlDerTabellen()\r\n"
                                   "    public int AnzahlDerEintraege()\r\n"),
                    {QStringLiteral("buecher (Tabelle der Datenbank)"),
                     QStringLiteral("AnzahlDerTabellen (vordefinierte Datenbankabfrage)"),
                     QStringLiteral("AnzahlDerEintraege (vordefinierte Datenbankabfrage)")}},
        LeftOutCase{"ConnectionWithoutTableIsTakenWhole",
                    QStringLiteral("            hatDatenbank.sendeSQL(\"SELECT * FROM \");\r\n"
                                   "        lFehler = hatDatenbank.verbindeMySQL(\"db\", \"host\", \"u\", \"p\");\r\n"),
                    {}},
        LeftOutCase{"MenuBarAndDatabaseLeadALongList",
                    sliders(project::LeftOutLinesShown) +
                        QStringLiteral("        hatMenueDatei = new Menue(\"Datei\");\r\n"
                                       "    public String NameDerTabelle(int pIndex)\r\n"),
                    QStringList{QStringLiteral("hatMenueDatei (Men\u00fc der Men\u00fcleiste)"),
                                QStringLiteral("NameDerTabelle (vordefinierte Datenbankabfrage)")}
                        << sliderLines(1, project::LeftOutLinesShown - 2) << QStringLiteral("und 2 weitere")},
        LeftOutCase{"AScreenful", sliders(project::LeftOutLinesShown),
                    sliderLines(1, project::LeftOutLinesShown)},
        LeftOutCase{"MoreThanAScreenful", sliders(project::LeftOutLinesShown + 7),
                    sliderLines(1, project::LeftOutLinesShown) << QStringLiteral("und 7 weitere")}),
    [](const auto& info) { return std::string(info.param.name); });

// The Java of a design with a menu bar and every database setting: the
// notice names what the import does not take, and the imported design has
// only the connection.
TEST_F(JavaImportTest, GeneratedMenuBarAndDatabaseSettingsAreListed)
{
    // The button makes the design importable; the menu with one entry, the table and the function
    // flags give the generated Java a menu bar and predefined queries.
    place(2, QStringLiteral("hatKnopf1"), 10, 10, 80, 25);
    addEntry(addMenu(QStringLiteral("hatMenueDatei"), QStringLiteral("Datei")), QStringLiteral("Neu"), 2);
    model.Sql.SqlServer = QStringLiteral("localhost");
    model.Sql.SqlDatabase = QStringLiteral("schule");
    model.Sql.SqlTable = QStringLiteral("buecher");
    model.Sql.SQLFunctionFlags = {false, true, true, true};
    // Generated with both flags true, unlike the round-trip tests.
    const QString java = project::GenerateCode(model, true, true);

    // The model is overwritten by the import of its own Java.
    ASSERT_TRUE(AnalyseCode(model, java));

    expectNoReport();
    // The menu bar is not taken, leaving one menu entry. The server is taken from the connection
    // call; the table is not.
    EXPECT_EQ(model.Menus.size(), 1u);
    EXPECT_EQ(model.Sql.SqlServer, QStringLiteral("localhost"));
    EXPECT_EQ(model.Sql.SqlTable, QString());
    ASSERT_EQ(notices.boxes.size(), 1u);
    // The queries are listed in the order their methods appear in the generated Java.
    const QStringList lines{QStringLiteral("Beim Import wurde nicht \u00fcbernommen:"),
                            QStringLiteral("hatMenueDatei (Men\u00fc der Men\u00fcleiste)"),
                            QStringLiteral("buecher (Tabelle der Datenbank)"),
                            QStringLiteral("AnzahlDerTabellen (vordefinierte Datenbankabfrage)"),
                            QStringLiteral("NameDerTabelle (vordefinierte Datenbankabfrage)"),
                            QStringLiteral("AnzahlDerEintraege (vordefinierte Datenbankabfrage)")};
    EXPECT_EQ(notices.boxes[0].text, lines.join(QStringLiteral("\r\n")));
}

// Java whose names clash (written by hand, or by another program) is
// imported as it stands; the one notice names, after what was left out, the
// names to change.
TEST_F(JavaImportTest, ClashingNamesAreImportedAndNamedInTheOneNotice)
{
    import(QStringLiteral("        hatKnopf1 = new Knopf(1, 2, 80, 25, \"A\");\r\n"
                          "        hatKnopf1 = new Knopf(1, 40, 80, 25, \"B\");\r\n"
                          "        int = new Etikett(1, 80, 80, 20, \"C\");\r\n"
                          "        hatRegler1 = new Regler(1, 2, 100, 20, 5, 0, 10);\r\n"));
    // Both buttons named hatKnopf1 and the label named int are imported, three visible components
    // in all; only the slider is left out.
    expectNoReport();
    EXPECT_EQ(model.visibleComponents().size(), 3u);
    ASSERT_EQ(notices.boxes.size(), 1u);
    // After the left-out lines, an empty line separates the list of names to change, which puts
    // typographic quotes around each name.
    const QStringList lines{QStringLiteral("Beim Import wurde nicht \u00fcbernommen:"),
                            QStringLiteral("hatRegler1 (Regler)"), QString(),
                            QStringLiteral("Diese Namen m\u00fcssen ge\u00e4ndert werden, damit der Java-Code "
                                           "\u00fcbersetzt werden kann:"),
                            QStringLiteral("Knopf: Der Name \u201ehatKnopf1\u201c ist schon vergeben.")};
    // The label comes first in the design's order; its name is a word of Java.
    EXPECT_EQ(notices.boxes[0].text.split(QStringLiteral("\r\n")),
              QStringList(lines.mid(0, 4))
                  << QStringLiteral("Etikett: Der Name \u201eint\u201c ist ein reserviertes Wort von Java.")
                  << lines[4]);
    // Clashing names raise the box to an exclamation icon instead of information.
    EXPECT_EQ(notices.boxes[0].icon, platform::Notices::Icon::Exclamation);
}

TEST_F(JavaImportTest, PasswordFieldTakesMaskAndContent)
{
    import(QStringLiteral("        hatKennwortfeld1 = new Kennwortfeld(1, 2, 100, 20, '#');\r\n"
                          "        hatKennwortfeld1.setzeInhalt(\"geheim\");\r\n"
                          "        hatKennwortfeld2 = new Kennwortfeld(1, 2, 100, 20, ',');\r\n"));
    expectNoReport();
    // The mask is the constructor's char literal, even a comma. The content comes from
    // setzeInhalt, and a field without that call has empty content.
    EXPECT_EQ(property(6, 1, "PassChar"), QStringLiteral("#"));
    EXPECT_EQ(property(6, 1, "Caption"), QStringLiteral("geheim"));
    EXPECT_EQ(property(6, 2, "PassChar"), QStringLiteral(","));
    EXPECT_EQ(property(6, 2, "Caption"), QString());
}

TEST_F(JavaImportTest, TableColumnsFromCountAndTitleCalls)
{
    import(QStringLiteral("        hatTabelle1 = new Tabelle(1, 2, 200, 100, 4, 3);\r\n"
                          "        hatTabelle1.setzeSpaltentitelAn(\"Ort, Land\", 2);\r\n"
                          "        hatTabelle1.setzeSpaltentitelAn(\"Name\", 1);\r\n"));
    expectNoReport();
    // Rows comes from the fifth constructor argument and the column count 3 from the sixth; titles
    // are placed by their 1-based index whatever the order of the calls.
    EXPECT_EQ(property(12, 1, "Rows"), QStringLiteral("4"));
    // A column the Java gives no title takes the table's default name for its place.
    EXPECT_EQ(property(12, 1, "Columns"),
              QStringLiteral("Name") + Nul + QStringLiteral("Ort, Land") + Nul + QStringLiteral("C"));
}

// With 28 columns the default names run past Z and go on as AA and AB. An empty title counts as
// none, so column 3 keeps "C".
TEST_F(JavaImportTest, TableWithUntitledColumnsStillGeneratesCode)
{
    QString text = QStringLiteral("        hatTabelle1 = new Tabelle(1, 2, 200, 100, 3, 28);\r\n"
                                  "        hatTabelle1.setzeSpaltentitelAn(\"Name\", 2);\r\n"
                                  "        hatTabelle1.setzeSpaltentitelAn(\"\", 3);\r\n");
    import(text);
    expectNoReport();
    const QStringList columns = property(12, 1, "Columns").split(Nul);
    ASSERT_EQ(columns.size(), 28);
    EXPECT_EQ(columns[0], QStringLiteral("A"));
    EXPECT_EQ(columns[1], QStringLiteral("Name"));
    EXPECT_EQ(columns[2], QStringLiteral("C"));
    EXPECT_EQ(columns[25], QStringLiteral("Z"));
    EXPECT_EQ(columns[26], QStringLiteral("AA"));
    EXPECT_EQ(columns[27], QStringLiteral("AB"));
    // The generator still writes a title call for a column holding only its default name, such as
    // "AB" at index 28.
    const QString java = project::GenerateCode(model, false, false);
    EXPECT_TRUE(java.contains(QStringLiteral("hatTabelle1.setzeSpaltentitelAn(\"AB\", 28);")));
    expectNoReport();
}

} // namespace

// A large group is read member by member: every fuegeEin call adds every
// button of that name, so 20 buttons and 20 calls make 400 members in a
// short text. The preview is painted once, when the members are complete,
// and is the one the group's value gives.
TEST_F(JavaImportTest, LargeRadioGroupTakesEveryMemberAndIsPaintedForAllOfThem)
{
    constexpr int Buttons = 20;
    QString java = QStringLiteral("        hatRadiogruppe1 = new Radiogruppe();\r\n");
    for (int i = 0; i < Buttons; ++i)
        java += QStringLiteral("        hatRadioknopf1 = new Radioknopf(10, %1, 80, 20, \"Wahl %2\");\r\n"
                               "        hatRadiogruppe1.fuegeEin(hatRadioknopf1);\r\n")
                    .arg(10 + 20 * i)
                    .arg(i);
    import(java);
    expectNoReport();
    auto* group = static_cast<components::dOptionsgruppe*>(element(8, 1));
    // 20 × 20 = 400 entries in the value and 400 radio buttons on the group.
    EXPECT_EQ(platform::splitEntries(group->OptionButtons()).size(), Buttons * Buttons);
    EXPECT_EQ(group->RadioButtons().size(), size_t(Buttons * Buttons));

    // A fresh group on the same canvas, given the same place and value, must paint the identical
    // image; std::as_const selects the const surface accessor on both.
    components::dOptionsgruppe painted(&canvas);
    painted.Move(group->Left(), group->Top(), group->CanvasWidth(), group->CanvasHeight());
    painted.setOptionButtons(group->OptionButtons());
    EXPECT_TRUE(std::as_const(painted).surface().image() == std::as_const(*group).surface().image());
}

// Every Java text the generator writes imports back, however long it is: a
// design of several thousand components, whose Java runs far past 16-bit
// positions, gives the same Java again.
TEST_F(JavaImportTest, DesignOfThousandsOfComponentsImportsBack)
{
    // 1200 rows of a label, a button and a password field, plus 100 groups and 100 tables, make
    // 3800 components.
    constexpr int Rows = 1200;
    for (int i = 1; i <= Rows; ++i) {
        const double top = 10 + 30 * i;
        components::DesignComponent* label = place(1, QStringLiteral("hatEtikett%1").arg(i), 10, top, 100, 20);
        label->setProperty(QStringLiteral("Caption"), QStringLiteral("Etikett %1").arg(i));
        // Alignment cycles through 0, 1 and 2, and every fifth label gets font size 12, so both
        // setters appear throughout the text.
        label->setProperty(QStringLiteral("Align"), i % 3);
        label->setProperty(QStringLiteral("FontSize"), i % 5 == 0 ? 12 : 8);
        place(2, QStringLiteral("hatKnopf%1").arg(i), 120, top, 80, 25)
            ->setProperty(QStringLiteral("Caption"), QStringLiteral("Knopf %1").arg(i));
        place(6, QStringLiteral("hatKennwortfeld%1").arg(i), 210, top, 100, 20)
            ->setProperty(QStringLiteral("Caption"), i % 2 ? QStringLiteral("geheim%1").arg(i) : QString());
    }
    for (int i = 1; i <= 100; ++i) {
        place(8, QStringLiteral("hatRadiogruppe%1").arg(i), 320, 10 + 60 * i, 160, 50)
            ->setProperty(QStringLiteral("OptionButtons"),
                          QStringLiteral("hatR%1a|Ja|60|20|0|0|false").arg(i) + Nul +
                              QStringLiteral("hatR%1b|Nein|60|20|70|20|false").arg(i));
        place(12, QStringLiteral("hatTabelle%1").arg(i), 500, 10 + 120 * i, 200, 100)
            ->setProperty(QStringLiteral("Columns"), QStringLiteral("Name") + Nul + QStringLiteral("Ort %1").arg(i));
    }
    const QString first = project::GenerateCode(model, false, false);
    ASSERT_FALSE(first.isEmpty());
    // More than 20 × 32767 = 655340 characters, so positions in the text exceed 16 bits many times
    // over.
    ASSERT_GT(first.size(), 20 * 32767);
    // Counted before newProject clears the design, so the import must rebuild exactly as many
    // components.
    const size_t placed = model.visibleComponents().size();
    model.newProject();

    import(first);
    expectNoReport();
    EXPECT_EQ(model.visibleComponents().size(), placed);
    EXPECT_EQ(project::GenerateCode(model, false, false), first);
}

// The import reads its own Java wherever the components lie: radio buttons
// too are placed in 32 bits, like every component.
TEST_F(JavaImportTest, ComponentsBeyondTheSixteenBitRangeImportBack)
{
    const QString radio =
        QStringLiteral("hatRadio1|Ja|80|20|0|0|false") + Nul + QStringLiteral("hatRadio2|Nein|90|20|10|30|false");
    // Top 40000 lies beyond the 16-bit maximum of 32767.
    place(1, QStringLiteral("hatEtikett1"), 10, 40000, 100, 20)->setProperty(QStringLiteral("Caption"), "unten");
    // The group's top of 32760 still fits 16 bits, but its second member, 30 below it, lies at
    // 32790 and does not.
    place(8, QStringLiteral("hatRadiogruppe1"), 40000, 32760, 100, 50)
        ->setProperty(QStringLiteral("OptionButtons"), radio);
    // Left -40000 and top 70000 both lie outside the signed 16-bit range of -32768 to 32767.
    place(8, QStringLiteral("hatRadiogruppe2"), -40000, 70000, 100, 50)
        ->setProperty(QStringLiteral("OptionButtons"), QStringLiteral("hatRadio3|Vielleicht|80|20|0|0|false"));
    const QString first = project::GenerateCode(model, false, false);
    ASSERT_FALSE(first.isEmpty());
    model.newProject();

    import(first);
    expectNoReport();
    ASSERT_EQ(model.list(8).visibleCount(), 2);
    EXPECT_EQ(element(8, 1)->Left(), 40000.0f);
    EXPECT_EQ(element(8, 1)->Top(), 32760.0f);
    EXPECT_EQ(property(8, 1, "OptionButtons"), radio);
    EXPECT_EQ(element(8, 2)->Left(), -40000.0f);
    EXPECT_EQ(element(8, 2)->Top(), 70000.0f);
    EXPECT_EQ(element(1, 1)->Top(), 40000.0f);
    EXPECT_EQ(project::GenerateCode(model, false, false), first);
}

// Quotes and backslashes stand escaped in the literals the generator
// writes; the import reads each text back exactly as it was typed.
TEST_F(JavaImportTest, EscapedTextsReadBackAsTyped)
{
    // Texts with quotes, backslashes and sequences that look like Java unicode escapes; each must
    // come back verbatim after generation and import.
    const QStringList texts{QStringLiteral("Sag \"Hallo\""), QStringLiteral("C:\\temp\\neu"),
                            QStringLiteral("\\u0041"),        QStringLiteral("\\\\u0041\\"),
                            QStringLiteral("\\\"'"),          QStringLiteral("\"")};
    QTemporaryDir dir;
    // The picture's file name itself holds a backslash, a t and a quote; saving is asserted
    // because the file must exist for the round trip.
    const QString picture = dir.filePath(QStringLiteral("a\\tb\"c.bmp"));
    ASSERT_TRUE(QImage(4, 3, QImage::Format_RGB32).save(picture, "BMP"));
    for (int i = 0; i < texts.size(); ++i)
        place(1, QStringLiteral("hatEtikett%1").arg(i + 1), 10, 10 + 30 * i, 100, 20)
            ->setProperty(QStringLiteral("Caption"), texts[i]);
    place(2, QStringLiteral("hatKnopf1"), 200, 10, 80, 20)->setProperty(QStringLiteral("Caption"), texts[0]);
    // Masks that need escaping inside a Java char literal: backslash, single quote and double
    // quote.
    const QStringList masks{QStringLiteral("\\"), QStringLiteral("'"), QStringLiteral("\"")};
    for (int i = 0; i < masks.size(); ++i) {
        components::DesignComponent* field =
            place(6, QStringLiteral("hatKennwortfeld%1").arg(i + 1), 200, 40 + 30 * i, 100, 20);
        field->setProperty(QStringLiteral("PassChar"), masks[i]);
        field->setProperty(QStringLiteral("Caption"), texts[i]);
    }
    place(8, QStringLiteral("hatRadiogruppe1"), 300, 10, 100, 50)
        ->setProperty(QStringLiteral("OptionButtons"), QStringLiteral("hatRadio1|\\\"Ja\\\"|80|20|0|0|false"));
    place(12, QStringLiteral("hatTabelle1"), 300, 100, 200, 100)
        ->setProperty(QStringLiteral("Columns"), texts[0] + Nul + texts[3]);
    place(13, QStringLiteral("hatBild1"), 300, 250, 4, 3)->setProperty(QStringLiteral("File"), picture);
    place(14, QStringLiteral("hatTon1"), 0, 0, 64, 64)
        ->setProperty(QStringLiteral("File"), QStringLiteral("\\\\srv\\u0041\"x\".wav"));
    place(15, QStringLiteral("hatFilm1"), 0, 0, 64, 64)
        ->setProperty(QStringLiteral("File"), QStringLiteral("C:\\Filme\\\"neu\".avi"));
    model.Sql.SqlServer = QStringLiteral("local\\host");
    model.Sql.SqlUser = QStringLiteral("\"root\"");
    model.Sql.SqlPassword = QStringLiteral("p\\\"w");
    model.Sql.SqlDatabase = QStringLiteral("\\u0041");
    const QString first = project::GenerateCode(model, false, true);
    ASSERT_FALSE(first.isEmpty());
    model.newProject();
    // Resets the connection settings to their defaults so that only the import can fill them.
    model.Sql = project::SqlSettings();

    import(first);
    expectNoReport();
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(property(1, i + 1, "Caption"), texts[i]) << i;
    EXPECT_EQ(property(2, 1, "Caption"), texts[0]);
    for (int i = 0; i < masks.size(); ++i) {
        EXPECT_EQ(property(6, i + 1, "PassChar"), masks[i]) << i;
        EXPECT_EQ(property(6, i + 1, "Caption"), texts[i]) << i;
    }
    EXPECT_EQ(property(8, 1, "OptionButtons"), QStringLiteral("hatRadio1|\\\"Ja\\\"|80|20|0|0|false"));
    EXPECT_EQ(property(12, 1, "Columns"), texts[0] + Nul + texts[3]);
    EXPECT_EQ(property(13, 1, "File"), picture);
    EXPECT_EQ(property(14, 1, "File"), QStringLiteral("\\\\srv\\u0041\"x\".wav"));
    EXPECT_EQ(property(15, 1, "File"), QStringLiteral("C:\\Filme\\\"neu\".avi"));
    // The four connection values come back as typed; the fifth entry is not compared.
    EXPECT_EQ(sqlSettings().mid(0, 4), QStringList({QStringLiteral("local\\host"), QStringLiteral("\"root\""),
                                                     QStringLiteral("p\\\"w"), QStringLiteral("\\u0041")}));
    // Getting the same Java again shows that the escaping written by generation and the reading by
    // the import undo each other.
    EXPECT_EQ(project::GenerateCode(model, false, true), first);
}

// Java written before the texts were escaped reads as it did: a backslash
// that begins no escape the generator writes stays as it stands.
TEST_F(JavaImportTest, BackslashesThatBeginNoWrittenEscapeStay)
{
    import(QStringLiteral("        e = new Etikett(1, 2, 100, 20, \"C:\\temp\\u0041\\\\x\\\"\");\r\n"
                          "        t = new Ton();\r\n        t.ladeTon(\"C:\\\\Musik\\\\a.wav\");\r\n"));
    expectNoReport();
    EXPECT_EQ(property(1, 1, "Caption"), QStringLiteral("C:\\temp\\u0041\\x\""));
    // A doubled backslash in ladeTon is still read as one.
    EXPECT_EQ(property(14, 1, "File"), QStringLiteral("C:\\Musik\\a.wav"));
}

// A radio group's members are collected and its value is set once, however
// many members it has: no member reads, copies and sets the whole value
// again.
TEST_F(JavaImportTest, RadioGroupValueIsSetOncePerGroup)
{
    // Counts how often any group's value is set. componentLoaded is hooked so each group is
    // connected as soon as the import creates it.
    int sets = 0;
    QObject::connect(&model, &project::DesignModel::componentLoaded, &model, [&](components::DesignComponent* c) {
        if (auto* group = qobject_cast<components::dOptionsgruppe*>(c))
            QObject::connect(group, &components::dOptionsgruppe::OptionButtonsSet, &model, [&] { ++sets; });
    });
    // Two groups of 300 members each, every member added by its own fuegeEin call.
    constexpr int Members = 300;
    QString java;
    for (const char* group : {"hatGruppeA", "hatGruppeB"}) {
        java += QStringLiteral("        %1 = new Radiogruppe();\r\n").arg(QString::fromLatin1(group));
        for (int i = 0; i < Members; ++i)
            java += QStringLiteral("        %1_%2 = new Radioknopf(10, %3, 80, 20, \"Wahl %2\");\r\n"
                                   "        %1.fuegeEin(%1_%2);\r\n")
                        .arg(QString::fromLatin1(group))
                        .arg(i)
                        .arg(10 + 20 * i);
    }
    import(java);
    expectNoReport();
    ASSERT_EQ(model.list(8).visibleCount(), 2);
    // The second group holds all of its 300 members.
    EXPECT_EQ(platform::splitEntries(property(8, 2, "OptionButtons")).size(), Members);
    // Two value sets for two groups, not one per member.
    EXPECT_EQ(sets, 2);
}

// Control characters in the Java never reach the design: a content holding
// the character 0 or a title holding the character 1 is saved and reopened
// with every field in its place.
TEST_F(JavaImportTest, ImportedControlCharactersNeverReachTheProjectFile)
{
    import(QStringLiteral("        p = new Kennwortfeld(1, 2, 100, 20, '*');\r\n        p.setzeInhalt(\"a") + Nul +
           QStringLiteral("b\");\r\n        t = new Tabelle(1, 40, 200, 100, 3, 2);\r\n"
                          "        t.setzeSpaltentitelAn(\"N\u0001m\", 1);\r\n"
                          "        e = new Etikett(1, 200, 100, 20, \"x\u0002y\");\r\n"));
    expectNoReport();
    // The characters 0, 1 and 2 are dropped from content, title and caption, giving "ab", "Nm" and
    // "xy". The Nul between titles stays as the separator, and the untitled second column is "B".
    EXPECT_EQ(property(6, 1, "Caption"), QStringLiteral("ab"));
    EXPECT_EQ(property(12, 1, "Columns"), QStringLiteral("Nm") + Nul + QStringLiteral("B"));
    EXPECT_EQ(property(1, 1, "Caption"), QStringLiteral("xy"));
    // The password field's handler states are taken before saving, so that after reopening they
    // show the field's later values read back in place.
    const std::vector<bool> flags = element(6, 1)->handlerStates(
        {QStringLiteral("EventChanged"), QStringLiteral("EventGotFocus"), QStringLiteral("EventLostFocus"),
         QStringLiteral("EventValidate")});

    // Saved through the project writer and read back through ReadKVIFile. Content and handler
    // flags must match what was saved.
    const QString saved = project::GenerateKVICode(model);
    ASSERT_FALSE(saved.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("import.kvi"));
    platform::writeTextFile(path, saved);
    ASSERT_TRUE(project::ReadKVIFile(model, path));
    expectNoReport();
    EXPECT_EQ(property(6, 1, "Caption"), QStringLiteral("ab"));
    EXPECT_EQ(element(6, 1)->handlerStates({QStringLiteral("EventChanged"), QStringLiteral("EventGotFocus"),
                                            QStringLiteral("EventLostFocus"), QStringLiteral("EventValidate")}),
              flags);
    EXPECT_EQ(property(12, 1, "Columns"), QStringLiteral("Nm") + Nul + QStringLiteral("B"));
    // Writing the reopened design gives the same project text again.
    EXPECT_EQ(project::GenerateKVICode(model), saved);
}
