/*
 * Tests GenerateCode, which turns a design model of placed components, menus and database settings
 * into the Java source of a class SuMAnwendung. Each test builds the model through the
 * DesignFixture helpers place, addMenu and addEntry, generates the code, and then compares its
 * CP1252 bytes or searches its text, whose lines end in CRLF. The tests cover the fixed order of
 * imports, declarations, constructor statements and handler methods, and the menu and SQL parts
 * switched by the two flags. They also cover numbers written the same under any locale, and
 * literals checked by compiling the source with javac against stub library classes and running it.
 * Finally, they cover failures that give an empty result and one report in the fixture's notices,
 * and the renumbering of menu handlers that clash with other methods.
 */
#include "project/JavaGenerator.h"

#include "DesignFixture.h"
#include "platform/Collection.h"
#include "platform/Cp1252.h"
#include "platform/RuntimeError.h"
#include "support/TestSupport.h"

#include <QByteArrayList>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using project::cMenu;
using project::GenerateCode;
using testsupport::crlfJoined;

namespace {

// Fixture over DesignFixture, which supplies the model, the notices that collect failure reports,
// and the place, addMenu and addEntry helpers used throughout.
class JavaGeneratorTest : public testsupport::DesignFixture
{
protected:
    // Returns the generated source as CP1252 bytes, so expected strings such as "\xFC" compare
    // byte for byte. Both flags default to off, which leaves menus and database code out.
    QByteArray generate(bool includeMenu = false, bool includeSql = false)
    {
        return platform::encodeCp1252(GenerateCode(model, includeMenu, includeSql));
    }

    // The menu "Datei": Öffnen, a separator, Speichern unter... and the
    // submenu Export holding Als PDF.
    void addFileMenu()
    {
        // Menu name and caption. Its items' handlers are built from the name, e.g. hatMenueDatei
        // plus Öffnen gives hatMenueDateiOeffnen.
        cMenu* file = addMenu(QStringLiteral("hatMenueDatei"), QStringLiteral("Datei"));
        addEntry(file, QStringLiteral("\u00d6ffnen"), cMenu::Item);
        // A separator has no caption and yields haengeTrennungAn() with no handler.
        addEntry(file, QString(), cMenu::Separator);
        addEntry(file, QStringLiteral("Speichern unter..."), cMenu::Item);
        // addEntry returns the new entry, so a submenu can take entries of its own.
        cMenu* exportMenu = addEntry(file, QStringLiteral("Export"), cMenu::Submenu);
        // Its handler still starts with the top menu's name and drops the space:
        // hatMenueDateiAlsPDF.
        addEntry(exportMenu, QStringLiteral("Als PDF"), cMenu::Item);
    }
};

TEST_F(JavaGeneratorTest, EmptyDesignGivesTheBareClass)
{
    // With no components the class keeps only the import block, an empty declaration section and
    // the constructor with the default window size 640 by 480.
    EXPECT_EQ(generate(), crlfJoined({
                              "import sum.ereignis.*;",
                              "import sum.komponenten.*;",
                              "import sum.multimedia.*;",
                              "//import sum.werkzeuge.*;",
                              "",
                              "public class SuMAnwendung extends EBAnwendung",
                              "{",
                              "    // Objekte",
                              "",
                              "    public SuMAnwendung()",
                              "    {",
                              "        // Initialisierung der Oberklasse",
                              "        super(640, 480);",
                              "    }",
                              "",
                              "}",
                          }));
    // A design that generates must leave no failure report behind.
    EXPECT_TRUE(notices.reports.empty());
}

TEST_F(JavaGeneratorTest, TemplateElementIsNeverVisited)
{
    // Reference output of the model before the template is touched.
    const QByteArray empty = generate();
    // Element 0 of the type-1 list. The generator skips it even when it is named and visible, as
    // the byte-equal output below shows.
    components::DesignComponent* templ = model.list(1).at(0);
    templ->setObjectName(QStringLiteral("hatVorlage"));
    templ->setVisible(true);
    EXPECT_EQ(generate(), empty);
}

TEST_F(JavaGeneratorTest, ComponentsFollowTheTypeOrderAndSkipDeletedOnes)
{
    // The window size goes into the constructor's super call: super(500, 300).
    model.WindowWidth = 500;
    model.WindowHeight = 300;
    // The button is placed first, yet labels (type 1) come before buttons.
    auto* button = place(2, QStringLiteral("hatKnopf1"), 200, 14, 80, 25);
    // The caption becomes the last constructor argument as a Java string literal.
    button->setProperty(QStringLiteral("Caption"), QStringLiteral("OK"));
    // Adds the FokusErhalten handler beside the click handler. The click handler appears here
    // without any flag being set, so the button carries it from placement.
    button->setProperty(QStringLiteral("EventGotFocus"), true);
    place(1, QStringLiteral("hatEtikett1"), 10, 12, 100, 20)->setProperty(QStringLiteral("Caption"), "Name:");
    place(1, QStringLiteral("hatEtikett2"), 10, 70, 100, 20)->setVisible(false); // deleted on the canvas
    auto* label = place(1, QStringLiteral("hatEtikett3"), 10, 40, 120, 20);
    // In the literal, the quotes are written as backslash-quote and ö and ß as single CP1252
    // bytes.
    label->setProperty(QStringLiteral("Caption"), QStringLiteral("Gr\u00f6\u00dfe \"cm\""));
    // Align 1 adds the line setzeAusrichtung(1) after the constructor statement.
    label->setProperty(QStringLiteral("Align"), 1);

    // Declarations, constructor statements and handler stubs each list the labels before the
    // button. In the byte strings a hex escape is closed by splitting the literal, as in "\xDF"
    // "e", since a following hex digit such as e would otherwise join the escape.
    EXPECT_EQ(generate(), crlfJoined({
                              "import sum.ereignis.*;",
                              "import sum.komponenten.*;",
                              "import sum.multimedia.*;",
                              "//import sum.werkzeuge.*;",
                              "",
                              "public class SuMAnwendung extends EBAnwendung",
                              "{",
                              "    // Objekte",
                              "    Etikett hatEtikett1;",
                              "    Etikett hatEtikett3;",
                              "    Knopf hatKnopf1;",
                              "",
                              "    public SuMAnwendung()",
                              "    {",
                              "        // Initialisierung der Oberklasse",
                              "        super(500, 300);",
                              "        hatEtikett1 = new Etikett(10, 12, 100, 20, \"Name:\");",
                              "        hatEtikett3 = new Etikett(10, 40, 120, 20, \"Gr\xF6\xDF" "e \\\"cm\\\"\");",
                              "        hatEtikett3.setzeAusrichtung(1);",
                              "        hatKnopf1 = new Knopf(200, 14, 80, 25, \"OK\");",
                              "        hatKnopf1.setzeBearbeiterGeklickt(\"hatKnopf1Geklickt\");",
                              "        hatKnopf1.setzeBearbeiterFokusErhalten(\"hatKnopf1FokusErhalten\");",
                              "    }",
                              "",
                              "    public void hatKnopf1Geklickt()",
                              "    {",
                              "        //   Hier wird der Methodeninhalt eingef\xFCgt",
                              "    }",
                              "",
                              "    public void hatKnopf1FokusErhalten()",
                              "    {",
                              "        //   Hier wird der Methodeninhalt eingef\xFCgt",
                              "    }",
                              "",
                              "}",
                          }));
}

// --- Every component class through the generator ---

// The five lines of an empty handler method of a component.
QByteArrayList stub(const char* handler)
{
    // Joined with CRLF, the trailing empty element puts one blank line after each stub, the same
    // spacing the generator uses between methods.
    return {"    public void " + QByteArray(handler) + "()", "    {",
            "        //   Hier wird der Methodeninhalt eingef\xFC" "gt", "    }", ""};
}

TEST_F(JavaGeneratorTest, OneComponentOfEachTypeInTheFixedOrder)
{
    model.WindowWidth = 700;
    model.WindowHeight = 500;
    // The fixture places one component per type with its properties. The expected text below shows
    // each type's class, constructor arguments and handlers.
    placeOneOfEachType();

    // Declarations follow the type order, with a group's option buttons right after the group. In
    // the constructor each button is built, gets its handler and is added with fuegeEin before the
    // next one starts.
    QByteArrayList lines{
        "import sum.ereignis.*;",
        "import sum.komponenten.*;",
        "import sum.multimedia.*;",
        "//import sum.werkzeuge.*;",
        "",
        "public class SuMAnwendung extends EBAnwendung",
        "{",
        "    // Objekte",
        "    Etikett hatEtikett1;",
        "    Knopf hatKnopf1;",
        "    Textfeld hatTextfeld1;",
        "    Zeichenbereich hatZeichenbereich1;",
        "    Zeilenbereich hatZeilenbereich1;",
        "    Kennwortfeld hatKennwortfeld1;",
        "    Schalter hatSchalter1;",
        "    Radiogruppe hatRadiogruppe1;",
        "    Radioknopf hatRadioknopf1;",
        "    Radioknopf hatRadioknopf2;",
        "    Auswahl hatAuswahl1;",
        "    Regler hatRegler1;",
        "    Fortschrittsbalken hatFortschrittsbalken1;",
        "    Tabelle hatTabelle1;",
        "    Bild hatBild1;",
        "    Ton hatTon1;",
        "    Film hatFilm1;",
        "",
        "    public SuMAnwendung()",
        "    {",
        "        // Initialisierung der Oberklasse",
        "        super(700, 500);",
        "        hatEtikett1 = new Etikett(12.5, 10, 100, 20, \"Name:\");",
        "        hatEtikett1.setzeAusrichtung(2);",
        "        hatEtikett1.setzeSchriftgroesse(12);",
        "        hatKnopf1 = new Knopf(120, 10, 80, 25, \"OK\");",
        "        hatKnopf1.setzeBearbeiterGeklickt(\"hatKnopf1Geklickt\");",
        "        hatKnopf1.setzeBearbeiterFokusErhalten(\"hatKnopf1FokusErhalten\");",
        "        hatTextfeld1 = new Textfeld(10, 40, 150, 20, \"Eingabe\");",
        "        hatTextfeld1.setzeBearbeiterInhaltGeaendert(\"hatTextfeld1InhaltGeaendert\");",
        "        hatTextfeld1.setzeBearbeiterEingabeBestaetigt(\"hatTextfeld1EingabeBestaetigt\");",
        "        hatTextfeld1.setzeBearbeiterFokusVerloren(\"hatTextfeld1FokusVerloren\");",
        "        hatZeichenbereich1 = new Zeichenbereich(10, 70, 200, 60, \"Text\");",
        "        hatZeichenbereich1.setzeBearbeiterMarkierungGeaendert(\"hatZeichenbereich1MarkierungGeaendert\");",
        "        hatZeichenbereich1.setzeBearbeiterFokusErhalten(\"hatZeichenbereich1FokusErhalten\");",
        "        hatZeilenbereich1 = new Zeilenbereich(220, 70, 100, 60, \"\");",
        "        hatZeilenbereich1.setzeBearbeiterInhaltGeaendert(\"hatZeilenbereich1InhaltGeaendert\");",
        "        hatZeilenbereich1.setzeBearbeiterMarkierungGeaendert(\"hatZeilenbereich1MarkierungGeaendert\");",
        "        hatKennwortfeld1 = new Kennwortfeld(10, 140, 120, 20, '#');",
        "        hatKennwortfeld1.setzeInhalt(\"geheim\");",
        "        hatKennwortfeld1.setzeBearbeiterInhaltGeaendert(\"hatKennwortfeld1InhaltGeaendert\");",
        "        hatSchalter1 = new Schalter(140, 140, 100, 20, \"Aktiv\");",
        "        hatSchalter1.schalteAn();",
        "        hatSchalter1.setzeBearbeiterFokusVerloren(\"hatSchalter1FokusVerloren\");",
        "        hatRadiogruppe1 = new Radiogruppe();",
        "        hatRadioknopf1 = new Radioknopf(108, 174, 60, 20, \"Ja\");",
        "        hatRadioknopf1.setzeBearbeiterGeklickt(\"hatRadioknopf1Geklickt\");",
        "        hatRadiogruppe1.fuegeEin(hatRadioknopf1);",
        "        hatRadioknopf2 = new Radioknopf(180, 174, 60, 20, \"Nein\");",
        "        hatRadioknopf2.setzeBearbeiterGeklickt(\"hatRadioknopf2Geklickt\");",
        "        hatRadiogruppe1.fuegeEin(hatRadioknopf2);",
        "        hatAuswahl1 = new Auswahl(10, 230, 120, 20);",
        "        hatAuswahl1.setzeBearbeiterGeaendert(\"hatAuswahl1Geaendert\");",
        "        hatAuswahl1.setzeBearbeiterFokusVerloren(\"hatAuswahl1FokusVerloren\");",
        "        hatAuswahl1.haengeAn(\"rot\");",
        "        hatAuswahl1.haengeAn(\"gr\xFCn\");",
        "        hatAuswahl1.haengeAn(\"blau\");",
        "        hatRegler1 = new Regler(140, 230, 200, 40, 5, 0, 10);",
        "        hatRegler1.setzeBearbeiterFokusErhalten(\"hatRegler1FokusErhalten\");",
        "        hatFortschrittsbalken1 = new Fortschrittsbalken(10, 280, 150, 20, 0, 200);",
        "        hatFortschrittsbalken1.setzeWert(50);",
        "        hatTabelle1 = new Tabelle(200, 280, 200, 100, 5, 2);",
        "        hatTabelle1.setzeSpaltentitelAn(\"Name\", 1);",
        "        hatTabelle1.setzeSpaltentitelAn(\"Vorname\", 2);",
        "        hatTabelle1.setzeBearbeiterInhaltGeaendert(\"hatTabelle1InhaltGeaendert\");",
        "        hatTabelle1.setzeBearbeiterFokusVerloren(\"hatTabelle1FokusVerloren\");",
        "        hatBild1 = new Bild(10, 400, 64, 64, \"\");",
        "        hatTon1 = new Ton();",
        "        hatTon1.ladeTon(\"C:\\\\Musik\\\\a.wav\");",
        "        //hatTon1.spieleTon();  // <- zum sofortigen Abspielen dekommentieren",
        "        hatFilm1 = new Film(\"film.avi\");",
        "    }",
        "",
    };
    // Stubs follow the order of the setzeBearbeiter lines above, component by component.
    // Components without handlers, such as Bild, Ton and Film, add none.
    for (const char* handler :
         {"hatKnopf1Geklickt", "hatKnopf1FokusErhalten", "hatTextfeld1InhaltGeaendert",
          "hatTextfeld1EingabeBestaetigt", "hatTextfeld1FokusVerloren", "hatZeichenbereich1MarkierungGeaendert",
          "hatZeichenbereich1FokusErhalten", "hatZeilenbereich1InhaltGeaendert",
          "hatZeilenbereich1MarkierungGeaendert", "hatKennwortfeld1InhaltGeaendert", "hatSchalter1FokusVerloren",
          "hatRadioknopf1Geklickt", "hatRadioknopf2Geklickt", "hatAuswahl1Geaendert", "hatAuswahl1FokusVerloren",
          "hatRegler1FokusErhalten", "hatTabelle1InhaltGeaendert", "hatTabelle1FokusVerloren"})
        lines += stub(handler);
    // The class brace ends the text with no line end after it, as join puts CRLF only between
    // lines.
    lines << "}";

    EXPECT_EQ(generate(), lines.join("\r\n"));
    // The full set of types generates without any report.
    EXPECT_TRUE(notices.reports.empty());
}

TEST_F(JavaGeneratorTest, MenuBarFollowsTheComponentsInEveryPart)
{
    // The button's declaration and construction come before every menu line.
    place(2, QStringLiteral("hatKnopf1"), 10, 10, 80, 25)->setProperty(QStringLiteral("Caption"), "Los");
    addFileMenu();

    // Menus bring the shared variable hatMenueTemp, declared before the menus and used by the
    // constructor for submenus. Their handlers, with empty bodies, come after the component stubs.
    EXPECT_EQ(generate(true, false),
              crlfJoined({
                  "import sum.ereignis.*;",
                  "import sum.komponenten.*;",
                  "import sum.multimedia.*;",
                  "//import sum.werkzeuge.*;",
                  "",
                  "public class SuMAnwendung extends EBAnwendung",
                  "{",
                  "    // Objekte",
                  "    Knopf hatKnopf1;",
                  "    Menue hatMenueTemp;",
                  "    Menue hatMenueDatei;",
                  "",
                  "    public SuMAnwendung()",
                  "    {",
                  "        // Initialisierung der Oberklasse",
                  "        super(640, 480);",
                  "        hatKnopf1 = new Knopf(10, 10, 80, 25, \"Los\");",
                  "        hatKnopf1.setzeBearbeiterGeklickt(\"hatKnopf1Geklickt\");",
                  "        hatMenueDatei = new Menue(\"Datei\");",
                  "        hatMenueDatei.haengeZeileAn(\"\xD6" "ffnen\", \"hatMenueDateiOeffnen\");",
                  "        hatMenueDatei.haengeTrennungAn();",
                  "        hatMenueDatei.haengeZeileAn(\"Speichern unter...\", \"hatMenueDateiSpeichernunter\");",
                  "        hatMenueTemp = hatMenueDatei.neuesUntermenue(\"Export\");",
                  "        hatMenueTemp.haengeZeileAn(\"Als PDF\", \"hatMenueDateiAlsPDF\");",
                  "    }",
                  "",
                  // A component stub holds the comment line, a menu handler an empty line.
                  "    public void hatKnopf1Geklickt()",
                  "    {",
                  "        //   Hier wird der Methodeninhalt eingef\xFCgt",
                  "    }",
                  "",
                  "    public void hatMenueDateiOeffnen()",
                  "    {",
                  "",
                  "    }",
                  "",
                  "    public void hatMenueDateiSpeichernunter()",
                  "    {",
                  "",
                  "    }",
                  "",
                  "    public void hatMenueDateiAlsPDF()",
                  "    {",
                  "",
                  "    }",
                  "",
                  "}",
              }));
}

TEST_F(JavaGeneratorTest, MenuBarIsLeftOutUnlessIncluded)
{
    addFileMenu();
    // The menus stay in the model, but the flag is off.
    const QString code = GenerateCode(model, false, false);
    // Neither the menus nor hatMenueTemp appear, so the word Menue is absent from the whole text.
    EXPECT_FALSE(code.contains(QStringLiteral("Menue"))) << code.toStdString();
}

TEST_F(JavaGeneratorTest, DatabaseCodeFollowsComponentsAndMenus)
{
    place(1, QStringLiteral("hatEtikett1"), 5, 6, 100, 20)->setProperty(QStringLiteral("Caption"), "Kunden");
    cMenu* help = addMenu(QStringLiteral("hatMenueHilfe"), QStringLiteral("Hilfe"));
    addEntry(help, QStringLiteral("\u00dcber"), cMenu::Item);
    // A non-empty server is what adds the import sum.sql.* line, as the parameterized cases below
    // show.
    model.Sql.SqlServer = QStringLiteral("localhost");
    model.Sql.SqlUser = QStringLiteral("schueler");
    model.Sql.SqlPassword = QStringLiteral("ge\"heim"); // its quote escaped in the literal
    model.Sql.SqlDatabase = QStringLiteral("schule");
    // The table fills the SELECT statement sent at the end of the constructor.
    model.Sql.SqlTable = QStringLiteral("Kunden");
    // Index 1 chooses AnzahlDerTabellen, 2 NameDerTabelle and 3 AnzahlDerEintraege. With 2 off,
    // only the first and third appear.
    model.Sql.SQLFunctionFlags = {false, true, false, true};

    // The database parts follow the menus in each section: the import after sum.multimedia, the
    // two fields after the menu fields, the connection block at the end of the constructor, and
    // VerbindeMitDatenbank with the chosen methods after the menu handlers. verbindeMySQL takes
    // database, server, user and password in that order.
    EXPECT_EQ(generate(true, true),
              crlfJoined({
                  "import sum.ereignis.*;",
                  "import sum.komponenten.*;",
                  "import sum.multimedia.*;",
                  "import sum.sql.*;",
                  "//import sum.werkzeuge.*;",
                  "",
                  "public class SuMAnwendung extends EBAnwendung",
                  "{",
                  "    // Objekte",
                  "    Etikett hatEtikett1;",
                  "    Menue hatMenueTemp;",
                  "    Menue hatMenueHilfe;",
                  "    Datenbank hatDatenbank;",
                  "    SQLErgebnisliste hatErgebnisliste;",
                  "",
                  "    public SuMAnwendung()",
                  "    {",
                  "        // Initialisierung der Oberklasse",
                  "        super(640, 480);",
                  "        hatEtikett1 = new Etikett(5, 6, 100, 20, \"Kunden\");",
                  "        hatMenueHilfe = new Menue(\"Hilfe\");",
                  "        hatMenueHilfe.haengeZeileAn(\"\xDC" "ber\", \"hatMenueHilfeUeber\");",
                  "        hatDatenbank = new Datenbank();",
                  "        hatErgebnisliste = null;",
                  "",
                  "        if (VerbindeMitDatenbank())",
                  "        {",
                  "            hatDatenbank.sendeSQL(\"SELECT * FROM Kunden\");",
                  "            hatErgebnisliste = hatDatenbank.ergebnis();",
                  "        }",
                  "    }",
                  "",
                  "    public void hatMenueHilfeUeber()",
                  "    {",
                  "",
                  "    }",
                  "",
                  "    public boolean VerbindeMitDatenbank()",
                  "    {",
                  "        String lFehler;",
                  "        lFehler = hatDatenbank.verbindeMySQL(\"schule\", \"localhost\", \"schueler\", \"ge\\\"heim\");",
                  "        if(lFehler != \"\")",
                  "            System.out.println(lFehler);",
                  "        return lFehler == \"\";",
                  "    }",
                  "",
                  "    public int AnzahlDerTabellen()",
                  "    {",
                  "        return hatDatenbank.tabellenanzahl();",
                  "    }",
                  "",
                  "    public int AnzahlDerEintraege()",
                  "    {",
                  "        return hatErgebnisliste.zeilenanzahl();",
                  "    }",
                  "",
                  "}",
              }));
}

// --- The sum.sql import depends on the server alone ---

struct SqlCase
{
    // Value put into SqlServer, empty or set.
    const char* server;
    // Passed as the database flag of GenerateCode.
    bool includeSql;
    // Whether the import sum.sql.* line is expected.
    bool import;
    // Whether the database field, its construction and the methods are expected.
    bool databaseCode;
};

class JavaGeneratorSqlTest : public JavaGeneratorTest, public ::testing::WithParamInterface<SqlCase>
{
};

TEST_P(JavaGeneratorSqlTest, ImportFollowsTheServerAndDatabaseCodeTheTick)
{
    const SqlCase& c = GetParam();
    model.Sql.SqlServer = QString::fromLatin1(c.server);
    // All three methods are chosen, so each searched method name depends on the flag alone.
    model.Sql.SQLFunctionFlags = {false, true, true, true};
    const QString code = GenerateCode(model, false, c.includeSql);
    // The import follows the server even without database code, and it is missing when there is
    // database code but no server.
    EXPECT_EQ(code.contains(QStringLiteral("import sum.sql.*;\r\n")), c.import);
    // Parts that carry their line end must match whole lines, not a fragment inside another line.
    for (const char* part : {"    Datenbank hatDatenbank;\r\n", "        hatDatenbank = new Datenbank();\r\n",
                             "    public boolean VerbindeMitDatenbank()\r\n", "AnzahlDerTabellen",
                             "NameDerTabelle", "AnzahlDerEintraege"})
        EXPECT_EQ(code.contains(QString::fromLatin1(part)), c.databaseCode) << part;
}

// The four combinations of an empty or set server with the flag off or on.
INSTANTIATE_TEST_SUITE_P(Cases, JavaGeneratorSqlTest,
                         ::testing::Values(SqlCase{"", false, false, false}, SqlCase{"db.schule.de", false, true, false},
                                           SqlCase{"", true, false, true}, SqlCase{"db.schule.de", true, true, true}),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.server) + (c.includeSql ? "_WithSql" : "_WithoutSql"); }));

TEST_F(JavaGeneratorTest, DatabaseWithoutMethodsEndsWithTheConnectionAndAnEmptyTable)
{
    model.Sql.SqlServer = QStringLiteral("localhost");
    // Server set, but no table and no method chosen.
    const QString code = GenerateCode(model, false, true);
    // An empty table leaves the statement ending in FROM followed by a space.
    EXPECT_TRUE(code.contains(QStringLiteral("            hatDatenbank.sendeSQL(\"SELECT * FROM \");\r\n")));
    // With no method chosen, VerbindeMitDatenbank is the last method before the class brace.
    EXPECT_TRUE(code.endsWith(QStringLiteral("        return lFehler == \"\";\r\n    }\r\n\r\n}")))
        << code.toStdString();
}

TEST_F(JavaGeneratorTest, AllThreeMethodsFollowTheConnectionInIndexOrder)
{
    model.Sql.SqlServer = QStringLiteral("localhost");
    model.Sql.SQLFunctionFlags = {false, true, true, true};
    const QString code = GenerateCode(model, false, true);
    // The generator writes the code held in SQLFunctionCode for each chosen index as it stands, in
    // the order 1, 2, 3.
    const QString methods = model.Sql.SQLFunctionCode[1] + model.Sql.SQLFunctionCode[2] + model.Sql.SQLFunctionCode[3];
    // Nothing is inserted between the methods or between the last one and the brace.
    EXPECT_TRUE(code.endsWith(QStringLiteral("    }\r\n\r\n") + methods + QLatin1Char('}'))) << code.toStdString();
}

// Java reads only "." as the decimal point. Under a German locale, the
// program's and the C library's, every number of the source keeps it.
TEST_F(JavaGeneratorTest, NumbersHaveAPointWhateverTheLocale)
{
    testsupport::CNumericLocaleGuard cLocale("de_DE.UTF-8");
    testsupport::LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    // Label at 13.5, 20.25: both fractions must reach the constructor with a point.
    place(1, QStringLiteral("hatEtikett1"), 13.5, 20.25, 120, 40)
        ->setProperty(QStringLiteral("Caption"), QStringLiteral("Etikett 1"));
    // The entry's fields used here are name, caption, width, height and two offsets. The button is
    // built at the group's position plus the offsets, 10.5 + 8 = 18.5 and 50 + 4 = 54, and the
    // width 60,5, written with a comma, is read as 60.5.
    place(8, QStringLiteral("hatRadiogruppe1"), 10.5, 50, 160, 50)
        ->setProperty(QStringLiteral("OptionButtons"), QStringLiteral("hatRadioknopf1|Ja|60,5|20|8|4|true"));
    // A very small y is written in exponent form, 1E-05, which still holds no comma.
    place(2, QStringLiteral("hatKnopf1"), 0.75, 1e-5, 80, 25);

    const QString java = GenerateCode(model, false, false);

    EXPECT_TRUE(java.contains(QStringLiteral("        hatEtikett1 = new Etikett(13.5, 20.25, 120, 40, \"Etikett 1\");")))
        << java.toStdString();
    EXPECT_TRUE(java.contains(QStringLiteral("        hatRadioknopf1 = new Radioknopf(18.5, 54, 60.5, 20, \"Ja\");")));
    EXPECT_TRUE(java.contains(QStringLiteral("        hatKnopf1 = new Knopf(0.75, 1E-05, 80, 25, ")));
    // Any digit, comma, digit anywhere in the text would be a decimal comma such as 13,5.
    EXPECT_FALSE(java.contains(QRegularExpression(QStringLiteral("\\d,\\d")))) << java.toStdString();
    EXPECT_TRUE(notices.reports.empty());
}

// --- Texts as Java literals ---

// The classes of the teaching library as far as the generated source uses
// them, written here as stubs: every text handed to them is noted, so that
// the running program can show what the literals hold.
const std::vector<std::pair<const char*, const char*>>& libraryStubs()
{
    // Each stub declares only the constructors and methods the generated source calls, with
    // matching parameter types. Texts go to Protokoll.merke, and Start builds SuMAnwendung and
    // prints every recorded text on its own line in UTF-8, so the test can decode the output
    // whatever the platform's default charset.
    static const std::vector<std::pair<const char*, const char*>> stubs{
        {"sum/ereignis/EBAnwendung.java",
         "package sum.ereignis; public class EBAnwendung { public EBAnwendung(int b, int h) {} }"},
        {"sum/komponenten/Protokoll.java",
         "package sum.komponenten; public class Protokoll {"
         " public static final java.util.List<String> texte = new java.util.ArrayList<>();"
         " public static void merke(String t) { texte.add(t); } }"},
        {"sum/komponenten/Komponente.java",
         "package sum.komponenten; public class Komponente {"
         " public void setzeBearbeiterGeklickt(String s) {} public void setzeBearbeiterFokusErhalten(String s) {}"
         " public void setzeBearbeiterFokusVerloren(String s) {} public void setzeBearbeiterInhaltGeaendert(String s) {}"
         " public void setzeBearbeiterEingabeBestaetigt(String s) {}"
         " public void setzeBearbeiterMarkierungGeaendert(String s) {}"
         " public void setzeBearbeiterGeaendert(String s) {} }"},
        {"sum/komponenten/Beschriftet.java",
         "package sum.komponenten; public class Beschriftet extends Komponente {"
         " public Beschriftet(double x, double y, double b, double h, String t) { Protokoll.merke(t); } }"},
        {"sum/komponenten/Etikett.java",
         "package sum.komponenten; public class Etikett extends Beschriftet {"
         " public Etikett(double x, double y, double b, double h, String t) { super(x, y, b, h, t); }"
         " public void setzeAusrichtung(int a) {} public void setzeSchriftgroesse(int g) {} }"},
        {"sum/komponenten/Knopf.java",
         "package sum.komponenten; public class Knopf extends Beschriftet {"
         " public Knopf(double x, double y, double b, double h, String t) { super(x, y, b, h, t); } }"},
        {"sum/komponenten/Textfeld.java",
         "package sum.komponenten; public class Textfeld extends Beschriftet {"
         " public Textfeld(double x, double y, double b, double h, String t) { super(x, y, b, h, t); } }"},
        {"sum/komponenten/Zeichenbereich.java",
         "package sum.komponenten; public class Zeichenbereich extends Beschriftet {"
         " public Zeichenbereich(double x, double y, double b, double h, String t) { super(x, y, b, h, t); } }"},
        {"sum/komponenten/Zeilenbereich.java",
         "package sum.komponenten; public class Zeilenbereich extends Beschriftet {"
         " public Zeilenbereich(double x, double y, double b, double h, String t) { super(x, y, b, h, t); } }"},
        {"sum/komponenten/Schalter.java",
         "package sum.komponenten; public class Schalter extends Beschriftet {"
         " public Schalter(double x, double y, double b, double h, String t) { super(x, y, b, h, t); }"
         " public void schalteAn() {} }"},
        {"sum/komponenten/Radioknopf.java",
         "package sum.komponenten; public class Radioknopf extends Beschriftet {"
         " public Radioknopf(double x, double y, double b, double h, String t) { super(x, y, b, h, t); } }"},
        {"sum/komponenten/Radiogruppe.java",
         "package sum.komponenten; public class Radiogruppe { public void fuegeEin(Radioknopf k) {} }"},
        {"sum/komponenten/Kennwortfeld.java",
         "package sum.komponenten; public class Kennwortfeld extends Komponente {"
         " public Kennwortfeld(double x, double y, double b, double h, char c) { Protokoll.merke(String.valueOf(c)); }"
         " public void setzeInhalt(String t) { Protokoll.merke(t); } }"},
        {"sum/komponenten/Auswahl.java",
         "package sum.komponenten; public class Auswahl extends Komponente {"
         " public Auswahl(double x, double y, double b, double h) {}"
         " public void haengeAn(String t) { Protokoll.merke(t); } }"},
        {"sum/komponenten/Regler.java",
         "package sum.komponenten; public class Regler extends Komponente {"
         " public Regler(double x, double y, double b, double h, int w, int min, int max) {} }"},
        {"sum/komponenten/Fortschrittsbalken.java",
         "package sum.komponenten; public class Fortschrittsbalken extends Komponente {"
         " public Fortschrittsbalken(double x, double y, double b, double h, int min, int max) {}"
         " public void setzeWert(int w) {} }"},
        {"sum/komponenten/Tabelle.java",
         "package sum.komponenten; public class Tabelle extends Komponente {"
         " public Tabelle(double x, double y, double b, double h, int z, int s) {}"
         " public void setzeSpaltentitelAn(String t, int s) { Protokoll.merke(t); } }"},
        {"sum/komponenten/Bild.java",
         "package sum.komponenten; public class Bild extends Beschriftet {"
         " public Bild(double x, double y, double b, double h, String t) { super(x, y, b, h, t); } }"},
        {"sum/komponenten/Menue.java",
         "package sum.komponenten; public class Menue { public Menue(String t) { Protokoll.merke(t); }"
         " public Menue neuesUntermenue(String t) { return new Menue(t); }"
         " public void haengeZeileAn(String t, String m) { Protokoll.merke(t); } public void haengeTrennungAn() {} }"},
        {"sum/multimedia/Ton.java",
         "package sum.multimedia; public class Ton { public void ladeTon(String t) {"
         " sum.komponenten.Protokoll.merke(t); } public void spieleTon() {} }"},
        {"sum/multimedia/Film.java",
         "package sum.multimedia; public class Film { public Film(String t) { sum.komponenten.Protokoll.merke(t); } }"},
        {"sum/sql/SQLErgebnisliste.java",
         "package sum.sql; public class SQLErgebnisliste { public int zeilenanzahl() { return 0; } }"},
        {"sum/sql/Datenbank.java",
         "package sum.sql; import sum.komponenten.Protokoll; public class Datenbank {"
         " public String verbindeMySQL(String d, String s, String u, String p) {"
         " Protokoll.merke(d); Protokoll.merke(s); Protokoll.merke(u); Protokoll.merke(p); return \"\"; }"
         " public void sendeSQL(String t) { Protokoll.merke(t); }"
         " public SQLErgebnisliste ergebnis() { return new SQLErgebnisliste(); }"
         " public int tabellenanzahl() { return 0; } public String tabellenname(int i) { return \"\"; } }"},
        {"Start.java",
         "public class Start { public static void main(String[] a) throws Exception { new SuMAnwendung();"
         " for (String t : sum.komponenten.Protokoll.texte) System.out.write((t + \"\\n\").getBytes(\"UTF-8\"));"
         " System.out.flush(); } }"},
    };
    return stubs;
}

// Runs a program in the folder; its standard output, or a failure with
// what it wrote.
::testing::AssertionResult runIn(const QString& folder, const QString& program, const QStringList& arguments,
                                 QByteArray* output = nullptr)
{
    QProcess process;
    // javac and java look for sources and classes relative to this folder.
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // The bound only catches a hang.
    if (!process.waitForFinished(300000))
        return ::testing::AssertionFailure() << program.toStdString() << " did not end";
    // A crash or a nonzero exit fails, showing standard error first and then standard output.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return ::testing::AssertionFailure() << program.toStdString() << " failed:\n"
                                             << process.readAllStandardError().toStdString()
                                             << process.readAllStandardOutput().toStdString();
    // Output is read only on success, and only when the caller asks for it.
    if (output)
        *output = process.readAllStandardOutput();
    return ::testing::AssertionSuccess();
}

// Every text the generator writes as a literal compiles, and the running
// program is handed exactly the text that was typed.
TEST_F(JavaGeneratorTest, TextsCompileAndReachTheProgramAsTyped)
{
    const QString javac = QStandardPaths::findExecutable(QStringLiteral("javac"));
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    // The test needs a Java compiler and runtime on PATH; without them it is skipped rather than
    // failed.
    if (javac.isEmpty() || java.isEmpty())
        GTEST_SKIP() << "javac and java are not on PATH";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Texts around Java's escapes: quotes, backslashes, a trailing backslash that would swallow
    // the closing quote, and backslash-u sequences preceded by one, two or three backslashes. Java
    // translates such sequences before it reads string literals.
    const QStringList texts{QStringLiteral("Sag \"Hallo\""), QStringLiteral("C:\\temp"),
                            QStringLiteral("\\u0041"),        QStringLiteral("\\\\u0041"),
                            QStringLiteral("\\\\\\u0022"),    QStringLiteral("x\\"),
                            QStringLiteral("\"\\\""),         QStringLiteral("Gr\u00f6\u00dfe 'a'")};
    QStringList expected;
    int n = 0;
    for (const QString& text : texts) {
        // Each text goes into the Caption of six component types that pass it to their
        // constructor, so every type's literal writing is exercised. n keeps the names and y
        // positions distinct.
        for (int type : {1, 2, 3, 4, 5, 7}) {
            ++n;
            place(type, QStringLiteral("hatK%1").arg(n), 10, 10 * n, 100, 20)
                ->setProperty(QStringLiteral("Caption"), text);
        }
        // One expected line per text is enough, since the check only asks that the text appears.
        expected << text;
    }
    // Three masks that need escaping in a Java char literal, plus a plain one. Each field also
    // gets one of the first four texts as its content.
    const QStringList masks{QStringLiteral("\\"), QStringLiteral("'"), QStringLiteral("\""), QStringLiteral("*")};
    for (int i = 0; i < masks.size(); ++i) {
        components::DesignComponent* field = place(6, QStringLiteral("hatKennwortfeld%1").arg(i + 1), 10, 10, 100, 20);
        field->setProperty(QStringLiteral("PassChar"), masks[i]);
        field->setProperty(QStringLiteral("Caption"), texts[i]);
        // The Kennwortfeld stub records the mask as a one-character string.
        expected << masks[i];
    }
    // An option button's caption inside the group's entry string, holding a backslash-u sequence
    // and quotes.
    place(8, QStringLiteral("hatRadiogruppe1"), 10, 10, 100, 50)
        ->setProperty(QStringLiteral("OptionButtons"), QStringLiteral("hatRadio1|\\u0041 \"x\"|80|20|0|0|false"));
    expected << QStringLiteral("\\u0041 \"x\"");
    place(9, QStringLiteral("hatAuswahl1"), 10, 10, 100, 20)
        ->setProperty(QStringLiteral("Entries"), texts[0] + QChar(0) + texts[4]);
    place(12, QStringLiteral("hatTabelle1"), 10, 10, 200, 100)
        ->setProperty(QStringLiteral("Columns"), texts[6] + QChar(0) + texts[1]);
    // A file path holding a backslash-u sequence and a quote. A real 4 by 3 BMP image is written
    // there before the Bild gets the path as its file.
    const QString picture = dir.filePath(QStringLiteral("a\\u0041\"b.bmp"));
    ASSERT_TRUE(QImage(4, 3, QImage::Format_RGB32).save(picture, "BMP"));
    place(13, QStringLiteral("hatBild1"), 10, 10, 4, 3)->setProperty(QStringLiteral("File"), picture);
    // A sound path that starts with two backslashes and holds quotes; the ladeTon stub records it.
    place(14, QStringLiteral("hatTon1"), 0, 0, 64, 64)
        ->setProperty(QStringLiteral("File"), QStringLiteral("\\\\srv\\\"a\".wav"));
    place(15, QStringLiteral("hatFilm1"), 0, 0, 64, 64)
        ->setProperty(QStringLiteral("File"), QStringLiteral("C:\\Filme\\neu.avi"));
    // File paths must reach the program unchanged.
    expected << picture << QStringLiteral("\\\\srv\\\"a\".wav") << QStringLiteral("C:\\Filme\\neu.avi");
    // Menu captions whose handler names are still names: the backslash is
    // dropped from them.
    cMenu* menu = addMenu(QStringLiteral("hatMenueDatei"), QStringLiteral("\\u0041"));
    addEntry(menu, QStringLiteral("Ordner\\neu"), cMenu::Item);
    addEntry(addEntry(menu, QStringLiteral("Unter\\\\u0041"), cMenu::Submenu), QStringLiteral("C\\temp"), cMenu::Item);
    expected << QStringLiteral("Ordner\\neu") << QStringLiteral("Unter\\\\u0041") << QStringLiteral("C\\temp");
    // Each connection value mixes backslashes, backslash-u and quotes, and the stub records all
    // four arguments of verbindeMySQL.
    model.Sql.SqlServer = QStringLiteral("local\\host");
    model.Sql.SqlUser = QStringLiteral("\"root\"");
    model.Sql.SqlPassword = QStringLiteral("p\\u0041\\\"w");
    model.Sql.SqlDatabase = QStringLiteral("schule");
    // The table name ends up inside the SELECT text, which is checked whole.
    model.Sql.SqlTable = QStringLiteral("\"Kunden\\\"");
    // The three predefined methods call the library's methods by their
    // exact names, which the stand-ins declare.
    model.Sql.SQLFunctionFlags = {false, true, true, true};
    expected << model.Sql.SqlServer << model.Sql.SqlUser << model.Sql.SqlPassword
             << QStringLiteral("SELECT * FROM \"Kunden\\\"");

    // Menus and database code are both on, so every kind of literal is present.
    const QByteArray source = generate(true, true);
    ASSERT_FALSE(source.isEmpty());
    // The CP1252 bytes are written as they are, and javac below reads them back with -encoding
    // windows-1252.
    platform::writeFileBytes(dir.filePath(QStringLiteral("SuMAnwendung.java")), source);
    QStringList sources{QStringLiteral("SuMAnwendung.java")};
    // Each stub is written at its package path under the same folder, creating directories as
    // needed.
    for (const auto& [path, text] : libraryStubs()) {
        const QString file = dir.filePath(QString::fromLatin1(path));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        platform::writeFileBytes(file, QByteArray(text));
        sources << QString::fromLatin1(path);
    }
    // All sources compile together in one javac call. Warnings are silenced, so only errors fail
    // the call.
    ASSERT_TRUE(runIn(dir.path(), javac, QStringList{QStringLiteral("-encoding"), QStringLiteral("windows-1252"),
                                                     QStringLiteral("-nowarn")} + sources));
    QByteArray output;
    ASSERT_TRUE(runIn(dir.path(), java, {QStringLiteral("-cp"), QStringLiteral("."), QStringLiteral("Start")}, &output));
    // Each recorded text is one output line; none of the texts contains a line break.
    const QStringList shown = QString::fromUtf8(output).split(QLatin1Char('\n'));
    // Lines must match exactly, so a text altered by escaping or by backslash-u translation is
    // missing.
    for (const QString& text : expected)
        EXPECT_TRUE(shown.contains(text)) << text.toStdString() << "\n" << output.toStdString();
}

TEST_F(JavaGeneratorTest, GenerationChangesNothingAndRepeats)
{
    place(2, QStringLiteral("hatKnopf1"), 10, 10, 80, 25);
    addFileMenu();
    // Menus are included so that their handler naming runs as well.
    const QString first = GenerateCode(model, true, false);
    // A second run over the same model gives the same text.
    EXPECT_EQ(GenerateCode(model, true, false), first);
    // Still one visible button in the type-2 list, as placed.
    EXPECT_EQ(model.list(2).visibleCount(), 1);
    // Generation leaves the menu count as it was.
    EXPECT_EQ(model.Menus.size(), 2u);
}

TEST_F(JavaGeneratorTest, FailingComponentIsReportedAndGivesNoText)
{
    // A label before the group, whose text must not leak into the empty result.
    place(1, QStringLiteral("hatEtikett1"), 10, 10, 100, 20);
    // An entry without its position cannot be constructed. The setter's
    // repaint fails as well, but the value stays stored.
    auto* group = place(8, QStringLiteral("hatRadiogruppe1"), 10, 40, 100, 50);
    // ignoreFailure swallows the setter's repaint failure, and the four-field entry stays in the
    // property.
    platform::ignoreFailure(
        [&] { group->setProperty(QStringLiteral("OptionButtons"), QStringLiteral("hatRadioknopf1|Ja|60|20")); });
    // A leftover error function name that generation must clear.
    model.ErrorFunction = QStringLiteral("stale");

    // A failing component makes the whole result empty, with no partial text.
    EXPECT_EQ(GenerateCode(model, false, false), QString());
    ASSERT_EQ(notices.reports.size(), 1u);
    // 9 is the number a missing position gives, which the failure-order cases also rely on.
    EXPECT_EQ(notices.reports[0].number, 9);
    // The report names the generator's entry point as its function.
    EXPECT_EQ(notices.reports[0].errorFunction, QStringLiteral("Main.File.Java.GenerateCode"));
    // After reporting, the model's error function is empty again.
    EXPECT_EQ(model.ErrorFunction, QString());
}

// --- With several failing components, the failure met first in the text is reported ---

// Option buttons of a group: an entry whose offset is no number fails its
// constructor statement (13); an entry too short for its offset fails it as
// well (9); an empty entry has no name, so even its declaration fails (9).
const QString BadOffset = QStringLiteral("hatRadioknopf1|Ja|60|20|abc|0");
// Four fields with the offsets missing, so its construction fails with 9.
const QString ShortEntry = QStringLiteral("hatRadioknopf2|Nein|60|20");
// The separator after a complete entry leaves an empty second entry.
const QString NoName = BadOffset + platform::EntrySeparator;

struct FailureOrderCase
{
    // Also used as the gtest name suffix.
    const char* name;
    QString first;  // the buttons of the group placed first
    QString second; // the buttons of the group placed second
    int number;     // the failure reported
};

class JavaGeneratorFailureOrderTest : public JavaGeneratorTest, public ::testing::WithParamInterface<FailureOrderCase>
{
};

TEST_P(JavaGeneratorFailureOrderTest, FirstFailureInTheTextIsReported)
{
    const FailureOrderCase& c = GetParam();
    // A component before the groups, whose text is fine, and the groups.
    place(1, QStringLiteral("hatEtikett1"), 10, 10, 100, 20);
    // The group placed first comes before the second in both declarations and construction.
    auto* first = place(8, QStringLiteral("hatRadiogruppe1"), 10, 40, 100, 50);
    auto* second = place(8, QStringLiteral("hatRadiogruppe2"), 10, 100, 100, 50);
    // Setters may fail while repainting the bad entries, but the values are kept.
    platform::ignoreFailure([&] { first->setProperty(QStringLiteral("OptionButtons"), c.first); });
    platform::ignoreFailure([&] { second->setProperty(QStringLiteral("OptionButtons"), c.second); });

    // Whichever failure comes first in the text decides the single report.
    EXPECT_EQ(GenerateCode(model, false, false), QString());
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].number, c.number);
    // Nothing is left over for the next text.
    first->setProperty(QStringLiteral("OptionButtons"), QString());
    second->setProperty(QStringLiteral("OptionButtons"), QString());
    const QString java = GenerateCode(model, false, false);
    // No failed text is kept and put in front of the new one.
    EXPECT_TRUE(java.startsWith(QStringLiteral("import sum.ereignis.*;\r\n"))) << java.toStdString();
    // The emptied second group still gets its own construction.
    EXPECT_TRUE(java.contains(QStringLiteral("        hatRadiogruppe2 = new Radiogruppe();\r\n")));
    // No option button is left over from the cleared entries.
    EXPECT_FALSE(java.contains(QStringLiteral("hatRadioknopf")));
    // The label's construction appears once, not repeated from the failed run.
    EXPECT_EQ(java.count(QStringLiteral("hatEtikett1 = new Etikett(")), 1);
    // The successful run adds no report to the one already there.
    EXPECT_EQ(notices.reports.size(), 1u);
}

// Trace: with ShortEntry first, its construction (9) is written before BadOffset's (13), so 9 is
// reported; with BadOffset first, 13 comes first and is reported. With NoName in either group, its
// declaration fails before any construction, so 9 is reported in both orders.
INSTANTIATE_TEST_SUITE_P(
    Cases, JavaGeneratorFailureOrderTest,
    ::testing::Values(
        // The declarations of all components come before any constructor statement.
        FailureOrderCase{"LaterDeclarationBeforeEarlierConstruction", BadOffset, NoName, 9},
        FailureOrderCase{"EarlierDeclarationBeforeLaterConstruction", NoName, BadOffset, 9},
        // Among constructor statements, the components' order counts.
        FailureOrderCase{"EarlierConstructionFirst", BadOffset, ShortEntry, 13},
        FailureOrderCase{"EarlierConstructionFirstReversed", ShortEntry, BadOffset, 9}),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.name); }));

// ---------------------------------------------------------------- menu handlers among the other methods

// Every method of the class has no parameters: a menu handler named like
// another method of the class, or like one it inherits, is numbered from 2;
// one that meets no method the Java holds keeps its name.
struct HandlerClashCase
{
    // Also used as the gtest name.
    const char* name;
    // Menu name, the first part of the handler.
    const char* menuName;
    // Entry caption, joined to the menu name with spaces dropped: fuehrt plus Aus gives fuehrtAus.
    const char* caption;
    // A component of the design: type code and name (none when 0), with
    // one of its flags set to `flagOn`.
    int type;
    // Component name; for type 8, the name of the group's option button.
    const char* componentName;
    // Property set to flagOn; empty when no component is placed and for type 8.
    const char* flag;
    bool flagOn;
    bool withDatabase; // database code included, the first predefined method chosen
    // Handler name expected in the text.
    const char* handler;
};

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& os, const HandlerClashCase& c) { return os << c.name; }

class MenuHandlerClashTest : public JavaGeneratorTest, public ::testing::WithParamInterface<HandlerClashCase>
{
};

TEST_P(MenuHandlerClashTest, HandlerIsNumberedAwayFromTheClassMethods)
{
    const HandlerClashCase& c = GetParam();
    // Type 8 adds a group whose only option button carries the component name. No flag is set, yet
    // the RadioButtonClick case expects its Geklickt handler to clash.
    if (c.type == 8) {
        place(8, QStringLiteral("hatRadiogruppe1"), 10, 10, 100, 50)
            ->setProperty(QStringLiteral("OptionButtons"),
                          QString::fromLatin1(c.componentName) + QStringLiteral("|Ja|60|20|0|0|false"));
    } else if (c.type != 0) {
        // Other types get the named flag, which turns that component's handler on or off.
        place(c.type, QString::fromLatin1(c.componentName), 10, 10, 100, 20)
            ->setProperty(QString::fromLatin1(c.flag), c.flagOn);
    }
    // A menu captioned Menü that holds one entry with the case's caption.
    addEntry(addMenu(QString::fromLatin1(c.menuName), QStringLiteral("Men\u00fc")), QString::fromLatin1(c.caption),
             cMenu::Item);
    if (c.withDatabase) {
        model.Sql.SqlServer = QStringLiteral("localhost");
        // AnzahlDerTabellen() and NameDerTabelle(int pIndex) chosen.
        model.Sql.SQLFunctionFlags = {false, true, true, false};
    }
    // Menus are always on; database code follows the case.
    const QString code = GenerateCode(model, true, c.withDatabase);
    const QString handler = QString::fromLatin1(c.handler);
    // The handler passed as the second argument of haengeZeileAn.
    EXPECT_TRUE(code.contains(QStringLiteral(", \"") + handler + QStringLiteral("\");\r\n"))) << code.toStdString();
    // The handler method with its empty menu body, shown by the blank line after the opening
    // brace.
    EXPECT_TRUE(code.contains(QStringLiteral("    public void ") + handler + QStringLiteral("()\r\n    {\r\n\r\n")))
        << code.toStdString();
}

// Trace: hatMenueTextFokus plus Erhalten meets the text field's handler hatMenueTextFokusErhalten,
// so it becomes hatMenueTextFokusErhalten2 however the name is split between menu and caption.
// ComponentNameAlone only matches a component's name, not a method, so it keeps its name, as melde
// does.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuHandlerClashTest,
    ::testing::Values(
        // protected boolean fuehrtAus() cannot be overridden by public void.
        HandlerClashCase{"InheritedFuehrtAus", "fuehrt", "Aus", 0, "", "", false, false, "fuehrtAus2"},
        HandlerClashCase{"InheritedBesitztFokus", "besitzt", "Fokus", 0, "", "", false, false, "besitztFokus2"},
        HandlerClashCase{"InheritedRun", "r", "un", 0, "", "", false, false, "run2"},
        HandlerClashCase{"InheritedToString", "to", "String", 0, "", "", false, false, "toString2"},
        HandlerClashCase{"InheritedHandler", "bearbeite", "Leerlauf", 0, "", "", false, false, "bearbeiteLeerlauf2"},
        HandlerClashCase{"Keyword", "in", "t", 0, "", "", false, false, "int2"},
        HandlerClashCase{"ConnectionMethod", "Verbinde", "Mit Datenbank", 0, "", "", false, true,
                         "VerbindeMitDatenbank2"},
        HandlerClashCase{"PredefinedMethod", "Anzahl", "Der Tabellen", 0, "", "", false, true, "AnzahlDerTabellen2"},
        HandlerClashCase{"ButtonClick", "hatMenueDateineu", "Neu Geklickt", 2, "hatMenueDateineuNeu", "EventClick",
                         true, false, "hatMenueDateineuNeuGeklickt2"},
        HandlerClashCase{"TextFieldFocus", "hatMenue", "Text Fokus Erhalten", 3, "hatMenueText", "EventGotFocus", true,
                         false, "hatMenueTextFokusErhalten2"},
        HandlerClashCase{"MenuNameRunsIntoTheEnding", "hatMenueTextFokus", "Erhalten", 3, "hatMenueText",
                         "EventGotFocus", true, false, "hatMenueTextFokusErhalten2"},
        HandlerClashCase{"RadioButtonClick", "hatMenueX", "Ja Geklickt", 8, "hatMenueXJa", "", false, false,
                         "hatMenueXJaGeklickt2"},
        // Java that compiled stays as it was.
        HandlerClashCase{"ConnectionMethodWithoutDatabase", "Verbinde", "Mit Datenbank", 0, "", "", false, false,
                         "VerbindeMitDatenbank"},
        HandlerClashCase{"PredefinedMethodNotChosen", "Anzahl", "Der Eintraege", 0, "", "", false, true,
                         "AnzahlDerEintraege"},
        // A method without parameters beside NameDerTabelle(int pIndex).
        HandlerClashCase{"PredefinedMethodWithParameter", "NameDer", "Tabelle", 0, "", "", false, true,
                         "NameDerTabelle"},
        HandlerClashCase{"ButtonClickNotTicked", "hatMenueDateineu", "Neu Geklickt", 2, "hatMenueDateineuNeu",
                         "EventClick", false, false, "hatMenueDateineuNeuGeklickt"},
        HandlerClashCase{"ComponentNameAlone", "hatMenueDatei", "Neu", 2, "hatMenueDateiNeu", "EventClick", true, false,
                         "hatMenueDateiNeu"},
        HandlerClashCase{"InheritedWithParameters", "mel", "de", 0, "", "", false, false, "melde"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
