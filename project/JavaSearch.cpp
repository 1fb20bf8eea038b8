#include "project/JavaSearch.h"

#include "platform/Collection.h"
#include "platform/RuntimeError.h"
#include "project/ReportedText.h"

#include <algorithm>

namespace project {

const QString GetAllLinesTag = QStringLiteral("Main.File.Import.GetAllLines");
const QString GetValueTag = QStringLiteral("Main.File.Import.GetValue");
const QString GetValuesTag = QStringLiteral("Main.File.Import.GetValues");

namespace {

constexpr qsizetype LastPosition = 32767;

// Positions count from 1, 0 meaning "not found", and must fit 16 bits.
int position(qsizetype p)
{
    if (p > LastPosition)
        throw platform::RuntimeError::overflow();
    return static_cast<int>(p);
}

int find(const QString& text, const QString& what, int from, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    const qsizetype i = text.indexOf(what, from - 1, cs);
    return i < 0 ? 0 : position(i + 1);
}

// The last match that ends at or before the position, 0 when there is none.
int findBackEndingAt(const QString& text, const QString& what, int end)
{
    const int start = end - static_cast<int>(what.size()) + 1;
    if (start < 1)
        return 0;
    const qsizetype i = text.lastIndexOf(what, start - 1);
    return i < 0 ? 0 : position(i + 1);
}

// The text between "(" (the first one after the match at p) and the first
// ");" that starts after the first character of that text. A call without
// arguments, "();", has the empty text and needs no later ");".
struct Arguments
{
    int start = 0; // position of the first character
    QString text;
};

Arguments argumentsAfter(const QString& text, int match)
{
    const int open = find(text, QStringLiteral("("), position(qsizetype(match) + 1));
    Arguments a;
    a.start = position(qsizetype(open) + 1);
    if (text.mid(a.start - 1, 2) == QLatin1String(");"))
        return a;
    const int close = find(text, QStringLiteral(");"), position(qsizetype(a.start) + 1));
    if (close == 0)
        throw platform::RuntimeError::invalidArgument();
    a.text = text.mid(a.start - 1, close - a.start);
    return a;
}

// Double quotes removed. A Java string cannot hold a raw line break: a
// string literal ends at its line's end, and a line break within the
// arguments counts as a blank, so no value read from them holds one.
QString withoutQuotes(QString text) { return platform::withoutLineBreaks(text.remove(QLatin1Char('"'))); }

QString callPattern(const QString& object, const QString& method)
{
    return object + (object.isEmpty() ? QString() : QStringLiteral(".")) + method + QStringLiteral("(");
}

} // namespace

QString GetAllLines(DesignModel& model, const QString& text, const QString& javaClass)
{
    return reportedText(model, GetAllLinesTag, [&] {
        const QString later = QStringLiteral(" = new ") + javaClass + QStringLiteral("(");
        QString list;
        int p = find(text, later.mid(1), 1);
        while (p > 0) {
            // The name stands between the last blank or line break and the
            // match; a first match without a blank may end on one.
            const int blank = findBackEndingAt(text, QStringLiteral(" "), p - 2);
            const int lineBreak = findBackEndingAt(text, QStringLiteral("\r\n"), p - 1);
            const int nameStart = std::max(blank > 0 ? blank + 1 : 1, lineBreak > 0 ? lineBreak + 2 : 1);
            list += text.mid(nameStart - 1, p - nameStart);
            const Arguments a = argumentsAfter(text, p);
            if (!a.text.isEmpty())
                list += QLatin1Char(',') + a.text;
            list += QChar(0);
            p = find(text, later, position(qsizetype(a.start) + 1));
        }
        return withoutQuotes(list);
    });
}

QString GetValue(DesignModel& model, const QString& text, const QString& object, const QString& method,
                 const QString& defaultValue)
{
    QString result = reportedText(model, GetValueTag, [&] {
        const int p = find(text, callPattern(object, method), 1, Qt::CaseInsensitive);
        if (p == 0)
            return defaultValue;
        const Arguments a = argumentsAfter(text, p);
        return a.text.isEmpty() ? defaultValue : withoutQuotes(a.text);
    });
    return result;
}

QString GetValues(DesignModel& model, const QString& text, const QString& object, const QString& method)
{
    return reportedText(model, GetValuesTag, [&] {
        const QString pattern = callPattern(object, method);
        QString values;
        int p = find(text, pattern, 1, Qt::CaseInsensitive);
        while (p > 0) {
            const Arguments a = argumentsAfter(text, p);
            values += a.text + QChar(0);
            p = find(text, pattern, position(qsizetype(a.start) + 1), Qt::CaseInsensitive);
        }
        return withoutQuotes(values);
    });
}

} // namespace project
