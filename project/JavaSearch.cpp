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

// Each character on its own, so that positions in the folded text are those
// of the text.
QString folded(const QString& text)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(QChar::toCaseFolded(text.at(i).unicode()));
    return result;
}

// The last match at or before the index, -1 when there is none.
qsizetype lastAtOrBefore(const QString& text, const QString& what, qsizetype index)
{
    return index < 0 ? -1 : text.lastIndexOf(what, index);
}

// The text between "(" (the first one after the match) and the first ");"
// that starts after the first character of that text. A call without
// arguments, "();", has the empty text and needs no later ");".
struct Arguments
{
    qsizetype start = 0; // index of the first character
    QString text;
};

Arguments argumentsAfter(const QString& text, qsizetype match)
{
    const qsizetype open = text.indexOf(QLatin1Char('('), match + 1);
    if (open < 0)
        throw platform::RuntimeError::invalidArgument();
    Arguments a;
    a.start = open + 1;
    if (QStringView(text).mid(a.start, 2) == QLatin1String(");"))
        return a;
    const qsizetype close = text.indexOf(QStringLiteral(");"), a.start + 1);
    if (close < 0)
        throw platform::RuntimeError::invalidArgument();
    a.text = text.mid(a.start, close - a.start);
    return a;
}

// What a value read from the Java may hold: no double quotes, and no
// control character. The escapes the generator writes in its literals are
// read back: a backslash before a backslash or a quote stands for that
// character, and any other backslash stays as it stands. A Java string
// cannot hold a raw line break (a string literal ends at its line's end),
// so a line break within the arguments, or its escape \r or \n, counts as
// a blank; any other control character is dropped, since a value holding
// one could not be stored in a project file as it stands.
QString cleanValue(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == QLatin1Char('\\') || next == QLatin1Char('"') || next == QLatin1Char('\'')) {
                result += next;
                ++i;
                continue;
            }
            if (next == QLatin1Char('r') || next == QLatin1Char('n')) {
                result += QLatin1Char(' ');
                ++i;
                continue;
            }
        }
        if (c == QLatin1Char('"'))
            continue;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            result += QLatin1Char(' ');
        else if (c.category() != QChar::Other_Control)
            result += c;
    }
    return result;
}

QString callPattern(const QString& object, const QString& method)
{
    return object + (object.isEmpty() ? QString() : QStringLiteral(".")) + method + QStringLiteral("(");
}

} // namespace

SearchedText::SearchedText(const QString& text) : m_text(text), m_folded(folded(text)) {}

const SearchedText::Positions& SearchedText::callsOf(const QString& foldedTail) const
{
    auto it = m_calls.find(foldedTail);
    if (it != m_calls.end())
        return *it;
    Positions positions;
    for (qsizetype p = m_folded.indexOf(foldedTail); p >= 0; p = m_folded.indexOf(foldedTail, p + 1))
        positions.push_back(p);
    return *m_calls.insert(foldedTail, std::move(positions));
}

const QHash<QString, SearchedText::Positions>& SearchedText::byObject(const QString& foldedTail,
                                                                      qsizetype objectLength) const
{
    const auto key = std::make_pair(foldedTail, objectLength);
    auto it = m_objects.find(key);
    if (it != m_objects.end())
        return it->second;
    QHash<QString, Positions> objects;
    for (qsizetype p : callsOf(foldedTail))
        if (p >= objectLength)
            objects[m_folded.mid(p - objectLength, objectLength)].push_back(p - objectLength);
    return m_objects.emplace(key, std::move(objects)).first->second;
}

qsizetype SearchedText::findCall(const QString& object, const QString& method, qsizetype from) const
{
    if (object.isEmpty())
        return m_folded.indexOf(folded(callPattern(object, method)), from);
    // Every match of "object.method(" holds ".method(" right after the
    // object: the calls of the method are looked up by the text before them.
    const QHash<QString, Positions>& objects =
        byObject(folded(QStringLiteral(".") + method + QStringLiteral("(")), object.size());
    const auto it = objects.find(folded(object));
    if (it == objects.end())
        return -1;
    const auto at = std::lower_bound(it->begin(), it->end(), from);
    return at == it->end() ? -1 : *at;
}

QString GetAllLines(DesignModel& model, const QString& text, const QString& javaClass)
{
    return reportedText(model, GetAllLinesTag, [&] {
        const QString later = QStringLiteral(" = new ") + javaClass + QStringLiteral("(");
        QString list;
        qsizetype p = text.indexOf(later.mid(1));
        while (p >= 0) {
            // The name stands between the last blank or line break and the
            // match; a first match without a blank may end on one.
            const qsizetype blank = lastAtOrBefore(text, QStringLiteral(" "), p - 2);
            const qsizetype lineBreak = lastAtOrBefore(text, QStringLiteral("\r\n"), p - 2);
            const qsizetype nameStart = std::max(blank >= 0 ? blank + 1 : 0, lineBreak >= 0 ? lineBreak + 2 : 0);
            list += cleanValue(text.mid(nameStart, p - nameStart));
            const Arguments a = argumentsAfter(text, p);
            if (!a.text.isEmpty())
                list += QLatin1Char(',') + cleanValue(a.text);
            list += QChar(0);
            p = text.indexOf(later, a.start + 1);
        }
        return list;
    });
}

QString GetValue(DesignModel& model, const SearchedText& text, const QString& object, const QString& method,
                 const QString& defaultValue)
{
    return reportedText(model, GetValueTag, [&] {
        const qsizetype p = text.findCall(object, method, 0);
        if (p < 0)
            return defaultValue;
        const Arguments a = argumentsAfter(text.text(), p);
        return a.text.isEmpty() ? defaultValue : cleanValue(a.text);
    });
}

QString GetValue(DesignModel& model, const QString& text, const QString& object, const QString& method,
                 const QString& defaultValue)
{
    return GetValue(model, SearchedText(text), object, method, defaultValue);
}

QString GetValues(DesignModel& model, const SearchedText& text, const QString& object, const QString& method)
{
    return reportedText(model, GetValuesTag, [&] {
        QString values;
        qsizetype p = text.findCall(object, method, 0);
        while (p >= 0) {
            const Arguments a = argumentsAfter(text.text(), p);
            values += cleanValue(a.text) + QChar(0);
            p = text.findCall(object, method, a.start + 1);
        }
        return values;
    });
}

QString GetValues(DesignModel& model, const QString& text, const QString& object, const QString& method)
{
    return GetValues(model, SearchedText(text), object, method);
}

} // namespace project
