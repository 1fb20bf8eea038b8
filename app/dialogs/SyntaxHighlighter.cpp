#include "app/dialogs/SyntaxHighlighter.h"

#include "platform/Colour.h"

#include <QStringList>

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

    const int size = static_cast<int>(m_text.size());
    m_crlfBefore.assign(size + 1, 0);
    for (int i = 0; i < size; ++i) {
        const bool pair = m_text[i] == QLatin1Char('\r') && i + 1 < size && m_text[i + 1] == QLatin1Char('\n');
        m_crlfBefore[i + 1] = m_crlfBefore[i] + (pair ? 1 : 0);
    }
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
    const int clamped = qBound(0, offset, static_cast<int>(m_crlfBefore.size()) - 1);
    return clamped - m_crlfBefore[clamped];
}

} // namespace app
