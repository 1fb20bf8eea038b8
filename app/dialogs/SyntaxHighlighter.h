#pragma once
// The colouring of the code window, worked out on one snapshot of the Java
// text: keywords, string literals and comments become runs of colour.
//
// Positions count from 1, and a line break (CR LF) counts as two positions,
// as in the text the generator hands over. Five passes run in order, each
// over the whole snapshot, and a later run overwrites an earlier one where
// they overlap (comments win over literals, literals over keywords). A
// search is a plain case-sensitive substring search: "int " is also found at
// the end of "Point ".
//
// Every search moves forward, so the colouring always ends. A hit whose end
// mark never follows (an unmatched quote, "this" without a later ".", a last
// "//" line without a line break) ends the search for that word and colours
// nothing.
#include <QString>
#include <cstdint>
#include <vector>

namespace app {

// `length` characters from position `start` (from 1) in one colour
// (0x00BBGGRR).
struct ColouredRun
{
    int start = 1;
    int length = 0;
    uint32_t colour = 0;

    bool operator==(const ColouredRun& o) const
    {
        return start == o.start && length == o.length && colour == o.colour;
    }
};

// A stretch of the snapshot, `length` characters from `start` (from 0),
// that ends up in one colour after every pass, or in none. A CR LF pair
// never lies across two stretches.
struct ColouredSpan
{
    int start = 0;
    int length = 0;
    bool coloured = false;
    uint32_t colour = 0;

    bool operator==(const ColouredSpan& o) const
    {
        return start == o.start && length == o.length && coloured == o.coloured && colour == o.colour;
    }
};

class SyntaxHighlighter
{
public:
    static const uint32_t ModifierColour; // public, private: 102, 0, 51
    static const uint32_t KeywordColour;  // import, class, ..., void: 204, 0, 0
    static const uint32_t ReferenceColour; // super, this: 0, 102, 153
    static const uint32_t LiteralColour;  // "...": 0, 102, 0
    static const uint32_t CommentColour;  // // ...: 153, 153, 153

    explicit SyntaxHighlighter(const QString& snapshot);

    // The runs in the order they are to be applied.
    const std::vector<ColouredRun>& runs() const { return m_runs; }

    // The outcome of applying every run in order: the whole snapshot cut
    // into stretches of one final colour, in text order, with no two
    // neighbours alike. A CR LF pair, which a text document holds as one
    // separator, takes the colour of its LF: a run that ends at the CR
    // leaves the separator out, as it does in the document.
    std::vector<ColouredSpan> spans() const;

    // Where the character at this offset (from 0) of the snapshot sits in a
    // text document that holds the snapshot as plain text. A document keeps
    // CR LF as one block separator, so every CR LF pair before the offset
    // counts once; both of its characters map to the separator.
    int documentPosition(int offset) const;

private:
    // One search word of a pass: from each hit up to its end mark (through
    // it when throughMark), then on from the character after the run.
    void scan(const QString& word, const QString& endMark, bool throughMark, uint32_t colour);

    QString m_text;
    std::vector<ColouredRun> m_runs;
    std::vector<int> m_crlfAt; // the offset of the CR of each CR LF pair, ascending
};

} // namespace app
