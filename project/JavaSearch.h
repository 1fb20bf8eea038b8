#pragma once
// The text searches of the Java import: construction lines of a Java class
// and the arguments of method calls. Positions and lengths are of any size,
// so every text the generator writes can be searched whole. A call whose
// arguments have no ");" after them fails with 5 (the search then reports
// under its tag and gives ""); a call without arguments, "();", has the
// empty argument text. The values read come without control characters:
// each CR and LF in them is given as a blank, every other control
// character (the character 0 among them) is dropped. The escapes \\, \"
// and \' of a literal give their character, \r and \n a blank; double
// quotes that are not escaped are removed.
#include <QHash>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace project {

class DesignModel;

extern const QString GetAllLinesTag;
extern const QString GetValueTag;
extern const QString GetValuesTag;

// A Java text prepared for many searches: the calls of a method are found
// once and then looked up by their object, so that reading a setter call
// of every one of thousands of components stays linear in the text.
class SearchedText
{
public:
    explicit SearchedText(const QString& text);

    const QString& text() const { return m_text; }

    // The start (from 0) of the first match of "object.method(" at or after
    // the position, letter case ignored; -1 when there is none.
    qsizetype findCall(const QString& object, const QString& method, qsizetype from) const;

private:
    using Positions = std::vector<qsizetype>;
    const Positions& callsOf(const QString& foldedTail) const;
    const QHash<QString, Positions>& byObject(const QString& foldedTail, qsizetype objectLength) const;

    QString m_text;
    QString m_folded; // the text with every character's letter case folded
    // Per ".method(" (folded): where it stands, in text order.
    mutable QHash<QString, Positions> m_calls;
    // Per ".method(" and object length: the calls by the folded text before them.
    mutable std::map<std::pair<QString, qsizetype>, QHash<QString, Positions>> m_objects;
};

// One entry per construction line "name = new Class(arguments);" in text
// order: the name, then "," and the argument text when there are
// arguments, then the character 0. Letter case matters; only the first line
// may lack the blank before "=". Double quotes are removed.
QString GetAllLines(DesignModel& model, const QString& text, const QString& javaClass);

// The argument text of the first call "object.method(...)" ("method(...)"
// for an empty object), letter case ignored, double quotes removed; the
// default when there is none.
QString GetValue(DesignModel& model, const QString& text, const QString& object, const QString& method,
                 const QString& defaultValue);
QString GetValue(DesignModel& model, const SearchedText& text, const QString& object, const QString& method,
                 const QString& defaultValue);

// The argument texts of all such calls in text order, each ended by the
// character 0, double quotes removed.
QString GetValues(DesignModel& model, const QString& text, const QString& object, const QString& method);
QString GetValues(DesignModel& model, const SearchedText& text, const QString& object, const QString& method);

} // namespace project
