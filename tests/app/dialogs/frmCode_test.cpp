/*
 * Tests the code window, a read-only text box that shows source text, and HightlightSyntax, which
 * places the runs of SyntaxHighlighter onto that box. The parameterised cases take either a given
 * snippet or the Java frame generated from a small design with a button and a text field. Each
 * case finds a stretch of the shown text and checks the foreground colour of every character in
 * one part of it. A randomised test compares each character's colour with the colour expected from
 * the highlighter's runs, mapped through documentPosition. Further tests fix the caret position
 * after colouring, the fixed layout, and the ways the window closes.
 */
#include "app/dialogs/frmCode.h"

#include "app/dialogs/SyntaxHighlighter.h"
#include "MarkMix.h"
#include "platform/Colour.h"
#include "project/DesignFixture.h"
#include "project/JavaGenerator.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

using namespace app;

namespace {

// Stands for a character whose format carries no foreground brush, that is, a character no run
// coloured.
constexpr int64_t Uncoloured = -1;

struct ColourCase
{
    const char* name;
    const char* source; // nullptr: the generated frame of a small design
    const char* context; // a stretch of the shown text (line breaks as "\n")
    const char* part;    // the part of it that is checked, every character
    int64_t colour;
};

class frmCodeColourTest : public testsupport::DesignFixture, public ::testing::WithParamInterface<ColourCase>
{
protected:
    QString source()
    {
        if (GetParam().source)
            return QString::fromUtf8(GetParam().source);
        // Places a button with the caption OK and a text field, then generates the code with both
        // flags false; the caption reaches the code as the literal "OK" that CaptionLiteral
        // checks.
        auto* button = place(2, QStringLiteral("hatKnopf1"), 120, 10, 80, 25);
        button->setProperty(QStringLiteral("Caption"), QStringLiteral("OK"));
        place(3, QStringLiteral("hatTextfeld1"), 10, 40, 150, 20);
        return project::GenerateCode(model, false, false);
    }

    // The colour of every character of the part, Uncoloured where no run reached.
    std::vector<int64_t> coloursOfPart(frmCode& window)
    {
        // toPlainText gives each line break as \n, which is why the contexts are written with \n.
        const QString shown = window.rtfCode->toPlainText();
        const QString context = QString::fromUtf8(GetParam().context);
        const int at = static_cast<int>(shown.indexOf(context));
        EXPECT_GE(at, 0) << "context not shown";
        // The part is looked up inside the context, not in the whole text, so a part that occurs
        // several times in the code is checked at the intended place.
        const int partAt = at + static_cast<int>(context.indexOf(QString::fromUtf8(GetParam().part)));
        std::vector<int64_t> colours;
        QTextCursor cursor(window.rtfCode->document());
        for (int i = 0; i < static_cast<int>(QString::fromUtf8(GetParam().part).size()); ++i) {
            cursor.setPosition(partAt + i + 1); // the format of the character before the cursor
            const QTextCharFormat format = cursor.charFormat();
            // fromQColor turns the brush colour into the integer form used by the
            // SyntaxHighlighter colour constants, so the two compare directly.
            colours.push_back(format.hasProperty(QTextFormat::ForegroundBrush)
                                  ? int64_t(platform::fromQColor(format.foreground().color()))
                                  : Uncoloured);
        }
        return colours;
    }
};

TEST_P(frmCodeColourTest, ColoursLandOnTheirCharacters)
{
    frmCode window;
    window.setCode(source());
    // Colouring works on the text the box already holds, so setCode must come first.
    window.HightlightSyntax();
    const std::vector<int64_t> colours = coloursOfPart(window);
    ASSERT_FALSE(colours.empty());
    for (size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(colours[i], GetParam().colour) << "character " << i;
}

const int64_t Modifier = SyntaxHighlighter::ModifierColour;
const int64_t Keyword = SyntaxHighlighter::KeywordColour;
const int64_t Reference = SyntaxHighlighter::ReferenceColour;
const int64_t Literal = SyntaxHighlighter::LiteralColour;
const int64_t Comment = SyntaxHighlighter::CommentColour;

// Several cases fix how the colouring reads odd input. In "x""y" + "z" the quotes pair across the
// literals, so y and z stay uncoloured while the text between them is a literal. // inside a
// string greys the rest of its line as a comment. int at a line end stays plain. An unmatched
// quote, a last comment line without a break, and this without a dot colour nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, frmCodeColourTest,
    ::testing::Values(
        ColourCase{"Import", nullptr, "import sum.ereignis.*;", "import", Keyword},
        ColourCase{"ImportedPackage", nullptr, "import sum.ereignis.*;", " sum.ereignis.*;", Uncoloured},
        ColourCase{"CommentedImport", nullptr, "//import sum.werkzeuge.*;", "//import sum.werkzeuge.*;", Comment},
        ColourCase{"Public", nullptr, "public class SuMAnwendung extends", "public", Modifier},
        ColourCase{"SpaceAfterPublic", nullptr, "public class SuMAnwendung extends", " ", Uncoloured},
        ColourCase{"Class", nullptr, "public class SuMAnwendung extends", "class", Keyword},
        ColourCase{"Extends", nullptr, "SuMAnwendung extends EBAnwendung", "extends", Keyword},
        ColourCase{"ClassName", nullptr, "class SuMAnwendung extends", "SuMAnwendung", Uncoloured},
        ColourCase{"BaseClass", nullptr, "extends EBAnwendung", "EBAnwendung", Uncoloured},
        ColourCase{"Super", nullptr, "super(640, 480);", "super", Reference},
        ColourCase{"SuperArguments", nullptr, "super(640, 480);", "(640, 480);", Uncoloured},
        ColourCase{"CaptionLiteral", nullptr, "new Knopf(120, 10, 80, 25, \"OK\");", "\"OK\"", Literal},
        ColourCase{"Void", nullptr, "public void hatKnopf1Geklickt()", "void", Keyword},
        ColourCase{"HandlerName", nullptr, "public void hatKnopf1Geklickt()", "hatKnopf1Geklickt()", Uncoloured},
        ColourCase{"LastComment", nullptr,
                   "hatTextfeld1EingabeBestaetigt()\n    {\n        //   Hier wird der Methodeninhalt eingef\u00fcgt",
                   "//   Hier wird der Methodeninhalt eingef\u00fcgt", Comment},
        ColourCase{"Declaration", nullptr, "Knopf hatKnopf1;", "Knopf hatKnopf1;", Uncoloured},
        ColourCase{"FirstOfTwoAdjacentLiterals", "a = \"x\"\"y\" + \"z\";\r\n", "a = \"x\"\"y\"", "\"x\"", Literal},
        ColourCase{"SecondLiteralMisread", "a = \"x\"\"y\" + \"z\";\r\n", "\"y\" + \"z\"", "y", Uncoloured},
        ColourCase{"QuotesPairedAcross", "a = \"x\"\"y\" + \"z\";\r\n", "\"y\" + \"z\"", "\" + \"", Literal},
        ColourCase{"ThirdLiteralMisread", "a = \"x\"\"y\" + \"z\";\r\n", "\" + \"z\";", "z\";", Uncoloured},
        ColourCase{"IntAtLineEnd", "    int\r\n    int x;\r\n", "    int\n", "int", Uncoloured},
        ColourCase{"IntBeforeSpace", "    int\r\n    int x;\r\n", "int x;", "int", Keyword},
        ColourCase{"ThisAcrossALineBreak", "a\r\nthis\r\nb.c\r\n", "this\nb.c", "this\nb", Reference},
        ColourCase{"AddressInLiteral", "s = \"http://x\";\r\nt", "s = \"http://x\";", "\"http:", Literal},
        ColourCase{"AddressGreysItsLine", "s = \"http://x\";\r\nt", "s = \"http://x\";\nt", "//x\";", Comment},
        ColourCase{"NextLineAfterComment", "s = \"http://x\";\r\nt", "x\";\nt", "t", Uncoloured},
        ColourCase{"LoneBreaks", "a\rb\n\"c\"\r\nd", "\"c\"", "\"c\"", Literal},
        ColourCase{"UnmatchedQuote", "a = \"b;\r\n", "a = \"b;", "a = \"b;", Uncoloured},
        ColourCase{"LastCommentLineWithoutBreak", "x\r\n// Ende", "// Ende", "// Ende", Uncoloured},
        ColourCase{"ThisWithoutDot", "this x", "this x", "this x", Uncoloured}),
    [](const auto& info) { return std::string(info.param.name); });

// Any mix of the marks and of line breaks (CR LF, lone CR, lone LF): the
// box shows the text as it shows it uncoloured, and every character of the
// box has the colour of the last run over it, the runs placed onto the box
// as a text document holds the snapshot.
TEST(frmCode, EveryCharacterTakesTheColourOfTheLastRunOverIt)
{
    // The fixed seed 7 makes the 150 texts the same on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int round = 0; round < 150; ++round) {
        const QString text = testsupport::mixOfMarks(random, 40);
        frmCode window;
        window.setCode(text);
        window.HightlightSyntax();
        QTextEdit uncoloured;
        uncoloured.setPlainText(text);
        // The coloured box must show the same plain text as a QTextEdit given the text directly,
        // so colouring changes only formats and never characters.
        ASSERT_EQ(window.rtfCode->toPlainText(), uncoloured.toPlainText()) << qPrintable(text);

        const SyntaxHighlighter highlighter(text);
        // characterCount includes the separator after the last block, hence the minus one.
        const int length = window.rtfCode->document()->characterCount() - 1;
        std::vector<int64_t> expected(static_cast<size_t>(length), Uncoloured);
        for (const ColouredRun& run : highlighter.runs()) {
            // A run's start - 1 is its raw zero-based offset, which is mapped as the document
            // holds it. For "a\r\nthis", the run 4 with length 4 covers raw offsets 3 to 6, which
            // become document positions 2 to 5. The end is clamped to the length, and later runs
            // overwrite earlier ones.
            const int from = highlighter.documentPosition(run.start - 1);
            const int to = std::min(length, highlighter.documentPosition(run.start - 1 + run.length));
            for (int k = from; k < to; ++k)
                expected[static_cast<size_t>(k)] = run.colour;
        }
        // The characters of the lines, piece by piece; a line break shows
        // no colour.
        int checked = 0;
        // Iterating a block's fragments leaves out the block separators, so line breaks are never
        // compared.
        for (QTextBlock block = window.rtfCode->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment piece = it.fragment();
                const QTextCharFormat format = piece.charFormat();
                const int64_t colour = format.hasProperty(QTextFormat::ForegroundBrush)
                                           ? int64_t(platform::fromQColor(format.foreground().color()))
                                           : Uncoloured;
                for (int k = piece.position(); k < piece.position() + piece.length(); ++k, ++checked)
                    ASSERT_EQ(colour, expected[static_cast<size_t>(k)])
                        << "character " << k << " of " << qPrintable(text);
            }
        }
        // Every character was checked except one separator between each pair of neighbouring
        // blocks, hence length minus (blockCount - 1).
        EXPECT_EQ(checked, length - (window.rtfCode->document()->blockCount() - 1));
    }
}

TEST(frmCode, ColouringPutsTheCaretAtTheStartWithNothingSelected)
{
    frmCode window;
    window.setCode(QStringLiteral("public class A\r\n{\r\n}"));
    // The caret is moved to the end first, so the test shows that colouring moves it back to the
    // start.
    window.rtfCode->moveCursor(QTextCursor::End);
    window.HightlightSyntax();
    EXPECT_EQ(window.rtfCode->textCursor().position(), 0);
    EXPECT_FALSE(window.rtfCode->textCursor().hasSelection());
    // The CR LF pairs read back as \n, so this checks that the characters themselves are
    // unchanged.
    EXPECT_EQ(window.rtfCode->toPlainText(), QStringLiteral("public class A\n{\n}")) << "the text is not changed";
}

TEST(frmCode, IsAFixedReadOnlyWindow)
{
    QWidget owner;
    frmCode window(&owner);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvi - Codefenster"));
    EXPECT_EQ(window.size(), QSize(697, 468));
    // Equal minimum and maximum sizes keep the window at a fixed size.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.parentWidget(), &owner);
    EXPECT_EQ(window.Frame1->title(), QStringLiteral("Codeansicht"));
    EXPECT_EQ(window.Frame1->geometry(), QRect(8, 8, 681, 425));
    EXPECT_EQ(window.rtfCode->geometry(), QRect(16, 24, 665, 401));
    EXPECT_EQ(window.cmdClose->text(), QStringLiteral("Schließen"));
    EXPECT_EQ(window.cmdClose->geometry(), QRect(536, 440, 153, 20));
    EXPECT_TRUE(window.rtfCode->isReadOnly());
    EXPECT_TRUE(window.rtfCode->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_DOUBLE_EQ(window.rtfCode->font().pointSizeF(), 9.75);
    EXPECT_TRUE(QFontInfo(window.rtfCode->font()).fixedPitch());
}

TEST(frmCode, EscClosesTheWindowWhileTheTextBoxHasTheFocus)
{
    frmCode window;
    window.setCode(QStringLiteral("class A"));
    window.show();
    window.rtfCode->setFocus();
    // A letter key must pass on without closing the window; only Escape, even while the text box
    // has focus, closes it as rejected.
    QTest::keyClick(window.rtfCode, Qt::Key_A);
    EXPECT_TRUE(window.isVisible()) << "other keys pass on";
    QTest::keyClick(window.rtfCode, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST(frmCode, CloseButtonClosesTheWindow)
{
    frmCode window;
    window.show();
    QTest::mouseClick(window.cmdClose, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
