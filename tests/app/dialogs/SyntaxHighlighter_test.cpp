/*
 * Tests how source text is coloured into runs and spans. Runs count from one over the raw text,
 * with a CR LF pair as two characters. documentPosition maps raw offsets onto a text document,
 * where a CR LF pair becomes one separator. Spans cut the text into stretches of final colour. A
 * search word without its end mark must colour nothing. Each colouring runs on a detached thread
 * under a 30 second bound, so an endless loop fails the test instead of hanging it. Random mixes
 * of marks check that every run stays inside the text.
 */
#include "app/dialogs/SyntaxHighlighter.h"

#include "MarkMix.h"

#include <QRandomGenerator>
#include <QStringList>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace app;

namespace {

// The runs of a text, worked out on a thread of its own; the bound only
// catches a colouring that never ends.
std::vector<ColouredRun> runsWithin30Seconds(const QString& text)
{
    // The task is shared and the text is captured by value so that the detached thread keeps both
    // alive even after this function returns on a timeout.
    auto task = std::make_shared<std::packaged_task<std::vector<ColouredRun>()>>(
        [text] { return SyntaxHighlighter(text).runs(); });
    std::future<std::vector<ColouredRun>> result = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    // On a timeout the thread is left running; the test records a failure and goes on with no
    // runs.
    if (result.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        ADD_FAILURE() << "the colouring does not end";
        return {};
    }
    return result.get();
}

// Runs are one-based: each starts at 1 or later, is never empty, and its last position, start +
// length - 1, lies within the text's size.
void expectWithinText(const std::vector<ColouredRun>& runs, const QString& text)
{
    for (const ColouredRun& run : runs) {
        EXPECT_GE(run.start, 1);
        EXPECT_GE(run.length, 1);
        EXPECT_LE(run.start + run.length - 1, text.size());
    }
}

TEST(SyntaxHighlighter, PositionsCountFromOneAndALineBreakCountsTwo)
{
    // x is position 1 and CR LF are 2 and 3, so the literal "b" starts at 4 with 3 characters, and
    // the comment // c starts at 8 with 4 characters and ends before the second break.
    const QString text = QStringLiteral("x\r\n\"b\" // c\r\n");
    const std::vector<ColouredRun> expected = {{4, 3, SyntaxHighlighter::LiteralColour},
                                               {8, 4, SyntaxHighlighter::CommentColour}};
    EXPECT_EQ(SyntaxHighlighter(text).runs(), expected);
}

TEST(SyntaxHighlighter, PassesRunInOrderSoCommentsWinOverLiteralsOverKeywords)
{
    // Runs come out pass by pass (keywords, then literals, then comments), so a later run overlaps
    // an earlier one: int (6) lies inside the literal at 5, void (18) inside the literal at 17,
    // and that literal lies inside the comment from 14 to 23.
    const QString text = QStringLiteral("s = \"int x\"; // \"void \"\r\n");
    const std::vector<ColouredRun> expected = {{6, 3, SyntaxHighlighter::KeywordColour},
                                               {18, 4, SyntaxHighlighter::KeywordColour},
                                               {5, 7, SyntaxHighlighter::LiteralColour},
                                               {17, 7, SyntaxHighlighter::LiteralColour},
                                               {14, 10, SyntaxHighlighter::CommentColour}};
    EXPECT_EQ(SyntaxHighlighter(text).runs(), expected);
}

struct PositionCase
{
    const char* name;
    int offset;
    int documentPosition;
};

class SyntaxHighlighterPositionTest : public ::testing::TestWithParam<PositionCase>
{
};

// "ab" CR LF "cd" CR "e" LF "f": the document holds "ab|cd|e|f" (| a
// separator); only the CR LF pair shrinks to one.
TEST_P(SyntaxHighlighterPositionTest, MapsOntoTheDocument)
{
    const SyntaxHighlighter h(QStringLiteral("ab\r\ncd\re\nf"));
    EXPECT_EQ(h.documentPosition(GetParam().offset), GetParam().documentPosition);
}

// The LF of the pair (3) maps to the same place as its CR (2), and lone breaks keep one place
// each; offsets past the end clamp to 9, the document's length, and negative ones clamp to 0.
INSTANTIATE_TEST_SUITE_P(Cases, SyntaxHighlighterPositionTest,
                         ::testing::Values(PositionCase{"First", 0, 0}, PositionCase{"BeforeTheBreak", 1, 1},
                                           PositionCase{"TheCR", 2, 2}, PositionCase{"TheLF", 3, 2},
                                           PositionCase{"AfterTheBreak", 4, 3}, PositionCase{"LoneCR", 6, 5},
                                           PositionCase{"AfterLoneCR", 7, 6}, PositionCase{"LoneLF", 8, 7},
                                           PositionCase{"Last", 9, 8}, PositionCase{"End", 10, 9},
                                           PositionCase{"BeyondTheEnd", 50, 9}, PositionCase{"Negative", -3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SpanCase
{
    const char* name;
    const char* text;
    std::vector<ColouredSpan> spans;
};

class SyntaxHighlighterSpanTest : public ::testing::TestWithParam<SpanCase>
{
};

// The stretches of final colour: later runs cut into earlier ones, and a
// CR LF pair stays whole inside the stretch of its LF.
TEST_P(SyntaxHighlighterSpanTest, CutsTheTextIntoStretchesOfItsFinalColour)
{
    EXPECT_EQ(SyntaxHighlighter(QString::fromUtf8(GetParam().text)).spans(), GetParam().spans);
}

using SH = SyntaxHighlighter;

// Spans are zero-based offsets into the raw text, with CR LF counting as two. In
// ReferenceOverALineBreak the reference covers this, the CR LF and b (offsets 3 to 9), and the dot
// and c from offset 10 stay uncoloured.
INSTANTIATE_TEST_SUITE_P(
    Cases, SyntaxHighlighterSpanTest,
    ::testing::Values(
        SpanCase{"Empty", "", {}},
        SpanCase{"Uncoloured", "a\r\nb", {{0, 4, false, 0}}},
        SpanCase{"ReferenceOverALineBreak",
                 "a\r\nthis\r\nb.c",
                 {{0, 3, false, 0}, {3, 7, true, SH::ReferenceColour}, {10, 2, false, 0}}},
        SpanCase{"CommentEndsBeforeTheBreak",
                 "x // y\r\nz",
                 {{0, 2, false, 0}, {2, 4, true, SH::CommentColour}, {6, 3, false, 0}}},
        SpanCase{"CommentCutsIntoAReference",
                 "this // c\r\n.",
                 {{0, 5, true, SH::ReferenceColour},
                  {5, 4, true, SH::CommentColour},
                  {9, 2, true, SH::ReferenceColour},
                  {11, 1, false, 0}}},
        SpanCase{"LiteralOverALineBreak", "\"a\r\nb\"", {{0, 6, true, SH::LiteralColour}}},
        SpanCase{"KeywordBesideLiteral",
                 "int \"int \"",
                 {{0, 3, true, SH::KeywordColour}, {3, 1, false, 0}, {4, 6, true, SH::LiteralColour}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EndlessCase
{
    const char* name;
    const char* text;
};

class SyntaxHighlighterEndTest : public ::testing::TestWithParam<EndlessCase>
{
};

// A search word whose end mark never follows, such as an unmatched quote, a last comment line with
// no break, or this without a dot, must produce no run at all and must still finish.
TEST_P(SyntaxHighlighterEndTest, HitWithoutEndMarkColoursNothingAndEnds)
{
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_TRUE(runsWithin30Seconds(text).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SyntaxHighlighterEndTest,
                         ::testing::Values(EndlessCase{"UnmatchedQuote", "a = \"b;"},
                                           EndlessCase{"LastCommentLineWithoutBreak", "x\r\n// Ende"},
                                           EndlessCase{"ThisWithoutDot", "this x"},
                                           EndlessCase{"SuperWithoutParenthesis", "super;"},
                                           EndlessCase{"PublicAtTheEnd", "xpublic"},
                                           EndlessCase{"IntAtTheLineEnd", "int\r\nint"},
                                           EndlessCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SyntaxHighlighter, AnyMixOfTheMarksEndsWithRunsInsideTheText)
{
    // The fixed seed 16 makes the 200 random texts the same on every run, so a failure can be
    // repeated.
    QRandomGenerator random(16);
    for (int round = 0; round < 200; ++round) {
        const QString text = testsupport::mixOfMarks(random, 60);
        expectWithinText(runsWithin30Seconds(text), text);
    }
    // 20001 is exactly three times 6667, so the count expects one run for each group of three
    // quotes; this long input also checks that the colouring ends in bounded time.
    const QString quotes(20001, QLatin1Char('"'));
    const std::vector<ColouredRun> runs = runsWithin30Seconds(quotes);
    EXPECT_EQ(runs.size(), 6667u); // every third quote is skipped
    expectWithinText(runs, quotes);
}

} // namespace
