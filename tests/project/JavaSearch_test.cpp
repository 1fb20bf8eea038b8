/*
 * Tests the three text searches over Java source, GetAllLines, GetValue and GetValues, using the
 * model and recorded notices of a DesignFixture. Each test hands a source snippet to one search
 * and compares the result with an expected string: for the collecting searches, a list of entries
 * each ended by character 0. It then checks that no error report was made. Where an argument list
 * is never closed, it instead checks for exactly one report, number 5, carrying the search's own
 * error tag, with the model's ErrorFunction empty again afterwards. Parameterised suites run
 * tables of snippets through the same checks.
 */
#include "project/JavaSearch.h"

#include "DesignFixture.h"

#include <gtest/gtest.h>

using project::GetAllLines;
using project::GetValue;
using project::GetValues;

namespace {

// Every entry of a collected result ends with this character, so the expected strings are built by
// appending it after each entry.
const QChar Nul(0);

// Shares the fixture's model, which every search takes as its first argument, and its notices,
// whose reports the tests inspect.
class JavaSearchTest : public testsupport::DesignFixture
{
protected:
    // Converts the class name from Latin-1 so that cases can give it as a plain C string.
    QString allLines(const QString& text, const char* javaClass)
    {
        return GetAllLines(model, text, QString::fromLatin1(javaClass));
    }
    // The ASSERT leaves only this helper when the count is wrong, so the caller's later checks
    // still run. The last check requires the error tag to be cleared from the model once the
    // report has been made.
    void expectReport(int number, const QString& tag)
    {
        ASSERT_EQ(notices.reports.size(), 1u);
        EXPECT_EQ(notices.reports[0].number, number);
        EXPECT_EQ(notices.reports[0].errorFunction, tag);
        EXPECT_EQ(model.ErrorFunction, QString());
    }
};

// The second source line is a method call, not a construction of the class, so it gives no entry.
// The first name keeps the blank before "=" while the second does not, as the cases below explain.
// Name and arguments are joined by one comma, and the quotes around the last argument are dropped.
// The comma inside "a, b" stays part of that argument rather than splitting it.
TEST_F(JavaSearchTest, ConstructionLinesGiveNameAndArgumentsWithoutQuotes)
{
    // Lines end in CRLF, as in the Java files that are searched.
    const QString text = QStringLiteral("        hatEtikett1 = new Etikett(10, 20, 100, 25, \"Name:\");\r\n"
                                        "        hatEtikett1.setzeAusrichtung(1);\r\n"
                                        "        hatEtikett2 = new Etikett(10, 50, 100, 25, \"a, b\");\r\n");
    EXPECT_EQ(allLines(text, "Etikett"), QStringLiteral("hatEtikett1 ,10, 20, 100, 25, Name:") + Nul +
                                             QStringLiteral("hatEtikett2,10, 50, 100, 25, a, b") + Nul);
    EXPECT_TRUE(notices.reports.empty());
}

// One row of the GetAllLines table: the test name, the Java text, the class to search for, and the
// expected entries.
struct LinesCase
{
    const char* name;
    const char* text;
    const char* javaClass;
    const char* expected; // entries separated by '|' here, each ended by character 0
};

// Combines the search fixture with the table rows, so each row runs against a fresh model and
// fresh notices.
class JavaSearchLinesTest : public JavaSearchTest, public ::testing::WithParamInterface<LinesCase>
{
};

TEST_P(JavaSearchLinesTest, FindsTheEntries)
{
    // A C string cannot carry the character 0 through fromLatin1, which stops at it, so rows write
    // '|' and it is swapped here.
    QString expected = QString::fromLatin1(GetParam().expected);
    expected.replace(QLatin1Char('|'), Nul);
    EXPECT_EQ(allLines(QString::fromLatin1(GetParam().text), GetParam().javaClass), expected);
    EXPECT_TRUE(notices.reports.empty());
}

// The name lambda turns each row's name into the test name, so a failing row can be identified in
// the output.
INSTANTIATE_TEST_SUITE_P(
    Cases, JavaSearchLinesTest,
    ::testing::Values(
        // The first line is found without a blank before "=", later ones only with it.
        LinesCase{"FirstWithoutBlank", "  a= new Knopf(1);\r\n  b= new Knopf(2);\r\n  c = new Knopf(3);", "Knopf",
                  "a,1|c,3|"},
        LinesCase{"LaterWithoutBlankMissed", "  a = new Knopf(1);\r\n  b= new Knopf(2);", "Knopf", "a ,1|"},
        LinesCase{"LetterCaseMatters", "  a = new knopf(1);\r\n  b = new Knopf(2);", "Knopf", "b ,2|"},
        LinesCase{"OtherClassIgnored", "  a = new Radioknopf(1);", "Knopf", ""},
        // The first search ends the name on the blank before "=" (the fields are
    // trimmed later). The name starts after a line break when that is nearer
    // than a blank.
        LinesCase{"NameAfterLineBreak", "x y\r\nhatTon1 = new Ton();\r\nhatTon1.ladeTon(\"a\");", "Ton", "hatTon1 |"},
        LinesCase{"NoArguments", "  a = new Ton();\r\n  b = new Ton();\r\n  b.ladeTon(\"x\");", "Ton", "a |b|"},
        LinesCase{"NoArgumentsAtTheEnd", "  g = new Radiogruppe();\r\n  h = new Radiogruppe();\r\n}", "Radiogruppe",
                  "g |h|"},
        LinesCase{"Nothing", "public class SuMAnwendung", "Etikett", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// An argument list that never closes gives an empty result instead of a partial one, along with
// the GetAllLines report.
TEST_F(JavaSearchTest, ArgumentsWithoutClosingAreReported)
{
    EXPECT_EQ(allLines(QStringLiteral("  a = new Knopf(1, 2"), "Knopf"), QString());
    expectReport(5, QStringLiteral("Main.File.Import.GetAllLines"));
}

// Positions are of any size: matches and call ends far beyond 16 and 17
// bits are found.
TEST_F(JavaSearchTest, MatchesFarIntoTheTextAreFound)
{
    // 200000 blanks is past 2^17 = 131072, so the construction begins beyond 17-bit positions and
    // the later calls begin beyond 400000.
    const QString far(200000, QLatin1Char(' '));
    const QString text = far + QStringLiteral("  a = new Film(\"x\");\r\n") + far +
                         QStringLiteral("  a.ladeTon(\"y\");\r\n  A.LADETON(z);\r\n");
    EXPECT_EQ(allLines(text, "Film"), QStringLiteral("a ,x") + Nul);
    // GetValue returns the first call's argument, so the default "d" goes unused. GetValues also
    // picks up the upper-case call, and returns its unquoted argument z as it stands.
    EXPECT_EQ(GetValue(model, text, QStringLiteral("a"), QStringLiteral("ladeTon"), "d"), QStringLiteral("y"));
    EXPECT_EQ(GetValues(model, text, QStringLiteral("a"), QStringLiteral("ladeTon")),
              QStringLiteral("y") + Nul + QStringLiteral("z") + Nul);
    EXPECT_TRUE(notices.reports.empty());
}

// A value read holds no control character: line breaks become blanks, the
// character 0, the character 1 and the like are dropped, so that none of
// them can reach a project file's record.
struct ControlCase
{
    const char* name;
    // Java text given to both searches. Rows meant for only one search expect an empty QString
    // from the other.
    QString text;
    QString lines;  // GetAllLines of Etikett
    QString values; // GetValues of p.setzeInhalt
};

class JavaSearchControlTest : public JavaSearchTest, public ::testing::WithParamInterface<ControlCase>
{
};

// Each text is run through both GetAllLines and GetValues, so one table covers how control
// characters are handled in each.
TEST_P(JavaSearchControlTest, ValuesComeWithoutControlCharacters)
{
    EXPECT_EQ(allLines(GetParam().text, "Etikett"), GetParam().lines);
    EXPECT_EQ(GetValues(model, GetParam().text, QStringLiteral("p"), QStringLiteral("setzeInhalt")), GetParam().values);
    EXPECT_TRUE(notices.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JavaSearchControlTest,
    ::testing::Values(
        ControlCase{"Nul", QStringLiteral("p.setzeInhalt(\"a") + Nul + QStringLiteral("b\");"), QString(),
                    QStringLiteral("ab") + Nul},
        ControlCase{"EntrySeparator", QStringLiteral("e = new Etikett(1, 2, 3, 4, \"a\u0001b\");"),
                    QStringLiteral("e ,1, 2, 3, 4, ab") + Nul, QString()},
        ControlCase{"NulInTheName", QStringLiteral("e") + Nul + QStringLiteral("x = new Etikett(1);"),
                    QStringLiteral("ex ,1") + Nul, QString()},
        ControlCase{"OtherControls", QStringLiteral("p.setzeInhalt(\"\u0007a\u001b\u007f\u0085b\");"), QString(),
                    QStringLiteral("ab") + Nul},
        ControlCase{"LineBreaksBecomeBlanks", QStringLiteral("p.setzeInhalt(\"a\r\nb c\");"), QString(),
                    QStringLiteral("a  b c") + Nul},
        // The escapes of a literal are read back; a line break written as
        // its escape becomes a blank like a raw one.
        ControlCase{"EscapedLineBreaksBecomeBlanks", QStringLiteral("p.setzeInhalt(\"a\\r\\nb\");"), QString(),
                    QStringLiteral("a  b") + Nul},
        ControlCase{"EscapedQuotesAndBackslashes",
                    QStringLiteral("e = new Etikett(1, 2, 3, 4, \"C:\\\\a\\\"b\\'\");"
                                   " p.setzeInhalt(\"\\\\u0041\\\\\");"),
                    QStringLiteral("e ,1, 2, 3, 4, C:\\a\"b'") + Nul, QStringLiteral("\\u0041\\") + Nul},
        ControlCase{"BackslashBeforeAnythingElseStays", QStringLiteral("p.setzeInhalt(\"\\t\\u0041\", x\\);"),
                    QString(), QStringLiteral("\\t\\u0041, x\\") + Nul}),
    [](const auto& info) { return std::string(info.param.name); });

// Object and method names match in any letter case. An object that no call uses gives the default.
// An empty object name finds the bare super call. An argument in quotes comes back without them.
TEST_F(JavaSearchTest, ValueIsFoundWithoutRegardToLetterCase)
{
    const QString text = QStringLiteral("        hatEtikett1.setzeAusrichtung(Ausrichtung.MITTE);\r\n"
                                        "        HATETIKETT2.SETZEAUSRICHTUNG(2);\r\n"
                                        "        super(800, 600);\r\n        x.setzeInhalt(\"Hallo\");\r\n");
    EXPECT_EQ(GetValue(model, text, QStringLiteral("hatEtikett1"), QStringLiteral("setzeAusrichtung"), "0"),
              QStringLiteral("Ausrichtung.MITTE"));
    EXPECT_EQ(GetValue(model, text, QStringLiteral("hatEtikett2"), QStringLiteral("setzeAusrichtung"), "0"),
              QStringLiteral("2"));
    EXPECT_EQ(GetValue(model, text, QStringLiteral("hatEtikett3"), QStringLiteral("setzeAusrichtung"), "0"),
              QStringLiteral("0"));
    EXPECT_EQ(GetValue(model, text, QString(), QStringLiteral("super"), "640, 480"), QStringLiteral("800, 600"));
    EXPECT_EQ(GetValue(model, text, QStringLiteral("x"), QStringLiteral("setzeInhalt"), ""), QStringLiteral("Hallo"));
    EXPECT_TRUE(notices.reports.empty());
}

// Empty parentheses count as having no value, so the default is returned instead of an empty
// string.
TEST_F(JavaSearchTest, CallWithoutArgumentsGivesTheDefault)
{
    EXPECT_EQ(GetValue(model, QStringLiteral("x.f();\r\nx.g(1);"), QStringLiteral("x"), QStringLiteral("f"), "d"),
              QStringLiteral("d"));
    EXPECT_TRUE(notices.reports.empty());
}

// An unclosed call gives an empty string, not the default, along with the GetValue report.
TEST_F(JavaSearchTest, ValueWithoutClosingIsReportedAsEmpty)
{
    EXPECT_EQ(GetValue(model, QStringLiteral("super(800, 600"), QString(), QStringLiteral("super"), "640, 480"),
              QString());
    expectReport(5, QStringLiteral("Main.File.Import.GetValue"));
}

// Calls on g in any letter case are collected in the order they appear, and h's call is skipped.
// An object with no calls gives an empty QString, not a lone terminator.
TEST_F(JavaSearchTest, ValuesCollectEveryCallInTextOrder)
{
    const QString text = QStringLiteral("        g.fuegeEin(hatR1);\r\n        G.FuegeEin(\"hatR2\");\r\n"
                                        "        h.fuegeEin(hatR3);\r\n        g.fuegeEin(hatR4);\r\n");
    EXPECT_EQ(GetValues(model, text, QStringLiteral("g"), QStringLiteral("fuegeEin")),
              QStringLiteral("hatR1") + Nul + QStringLiteral("hatR2") + Nul + QStringLiteral("hatR4") + Nul);
    EXPECT_EQ(GetValues(model, text, QStringLiteral("k"), QStringLiteral("fuegeEin")), QString());
    EXPECT_TRUE(notices.reports.empty());
}

// One closed call comes before the unclosed one, yet the whole result is empty: no partial list is
// returned.
TEST_F(JavaSearchTest, ValuesStopAtACallWithoutClosing)
{
    EXPECT_EQ(GetValues(model, QStringLiteral("g.fuegeEin(a);\r\ng.fuegeEin(b"), QStringLiteral("g"),
                        QStringLiteral("fuegeEin")),
              QString());
    expectReport(5, QStringLiteral("Main.File.Import.GetValues"));
}

} // namespace
