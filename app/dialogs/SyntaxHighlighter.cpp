#include "app/dialogs/SyntaxHighlighter.h"

#include "platform/Colour.h"

#include <QStringList>
#include <algorithm>

namespace app {

const uint32_t SyntaxHighlighter::ModifierColour = platform::RGB(102, 0, 51);
const uint32_t SyntaxHighlighter::KeywordColour = platform::RGB(204, 0, 0);
const uint32_t SyntaxHighlighter::ReferenceColour = platform::RGB(0, 102, 153);
const uint32_t SyntaxHighlighter::LiteralColour = platform::RGB(0, 102, 0);
const uint32_t SyntaxHighlighter::CommentColour = platform::RGB(153, 153, 153);

SyntaxHighlighter::SyntaxHighlighter(const QString& snapshot) : m_text(snapshot)
{
    const QString space = QStringLiteral(" ");
    // 1: the modifiers, up to the next space wherever it is.
    for (const char* word : {"public", "private"})
        scan(QLatin1String(word), space, false, ModifierColour);
    // 2: the keywords followed by a space; the run is the word alone.
    for (const char* word : {"import", "class", "extends", "int", "double", "boolean", "void"})
        scan(QLatin1String(word) + space, space, false, KeywordColour);
    // 3: references, up to the next "(" or "." anywhere later.
    scan(QStringLiteral("super"), QStringLiteral("("), false, ReferenceColour);
    scan(QStringLiteral("this"), QStringLiteral("."), false, ReferenceColour);
    // 4: string literals through their closing quote; every quote counts.
    scan(QStringLiteral("\""), QStringLiteral("\""), true, LiteralColour);
    // 5: comments up to the end of their line, without the CR.
    scan(QStringLiteral("//"), QStringLiteral("\r\n"), false, CommentColour);

    // One entry a line, not one a character.
    const QString crlf = QStringLiteral("\r\n");
    for (qsizetype at = m_text.indexOf(crlf); at >= 0; at = m_text.indexOf(crlf, at + 2))
        m_crlfAt.push_back(static_cast<int>(at));
}

void SyntaxHighlighter::scan(const QString& word, const QString& endMark, bool throughMark, uint32_t colour)
{
    // Positions from 1 as in the snapshot; indexOf counts from 0.
    int from = 1;
    for (;;) {
        const int hit = static_cast<int>(m_text.indexOf(word, from - 1)) + 1;
        if (hit == 0)
            return;
        // The end mark is looked for from the character after the hit's first one.
        const int mark = static_cast<int>(m_text.indexOf(endMark, hit)) + 1;
        if (mark == 0)
            return;
        const int end = throughMark ? mark + 1 : mark; // first position after the run
        m_runs.push_back({hit, end - hit, colour});
        from = end + 1;
    }
}

int SyntaxHighlighter::documentPosition(int offset) const
{
    const int clamped = qBound(0, offset, static_cast<int>(m_text.size()));
    // The pairs whose CR lies before the offset each count once.
    const auto before = std::lower_bound(m_crlfAt.begin(), m_crlfAt.end(), clamped) - m_crlfAt.begin();
    return clamped - static_cast<int>(before);
}

std::vector<ColouredSpan> SyntaxHighlighter::spans() const
{
    // The final colour of every character as a small index (0: none) into
    // the colours the runs use; later runs overwrite earlier ones. The runs
    // of one search word never overlap, so this costs a few passes over the
    // text.
    std::vector<uint32_t> colours;
    std::vector<uint8_t> layer(static_cast<size_t>(m_text.size()), 0);
    for (const ColouredRun& run : m_runs) {
        auto known = std::find(colours.begin(), colours.end(), run.colour);
        if (known == colours.end())
            known = colours.insert(colours.end(), run.colour);
        const auto index = static_cast<uint8_t>(known - colours.begin() + 1);
        std::fill_n(layer.begin() + (run.start - 1), run.length, index);
    }
    for (int cr : m_crlfAt)
        layer[cr] = layer[cr + 1];

    std::vector<ColouredSpan> spans;
    const int size = static_cast<int>(layer.size());
    for (int start = 0; start < size;) {
        const uint8_t index = layer[start];
        int end = start + 1;
        while (end < size && layer[end] == index)
            ++end;
        spans.push_back({start, end - start, index != 0, index != 0 ? colours[index - 1] : 0});
        start = end;
    }
    return spans;
}

} // namespace app
