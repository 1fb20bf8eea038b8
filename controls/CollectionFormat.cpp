/*
 * Reads a collection template into its entry name and typed fields, and splits, compares and
 * checks the entries of a collection value. Each template function splits the template anew on the
 * field separator, and sameEntry combines fieldCount, splitEntry and fields to compare two entries
 * field by field.
 */
#include "controls/CollectionFormat.h"

#include "platform/Collection.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace vantrel {

namespace {

QStringList parts(const QString& templ) { return templ.split(platform::FieldSeparator); }

} // namespace

QString CollectionFormat::entryName(const QString& templ) { return parts(templ).value(0); }

int CollectionFormat::fieldCount(const QString& templ)
{
    const int last = static_cast<int>(parts(templ).size()) - 1;
    // Example: "N|A|tString|x|B|tNumber|0" has last index 6, giving 2 fields. Last index 5 gives 5
    // / 3 ≈ 1.67, which rounds to 2. The template "" gives 0.
    return static_cast<int>(platform::roundHalfEven(last / 3.0));
}

QList<CollectionField> CollectionFormat::fields(const QString& templ)
{
    const QStringList p = parts(templ);
    const int last = static_cast<int>(p.size()) - 1;
    QList<CollectionField> result;
    PropertyType type = tString;
    // Walks caption, type word, default triples from part 1. A trailing incomplete triple is
    // dropped, so with last index 5 this returns one field while fieldCount says 2.
    for (int h = 1; h <= last - 2; h += 3) {
        const QString& word = p[h + 1];
        if (word == QLatin1String("tString"))
            type = tString;
        else if (word == QLatin1String("tNumber"))
            type = tNumber;
        else if (word == QLatin1String("tBoolean"))
            type = tBoolean;
        result.append({p[h], type, p[h + 2]});
    }
    return result;
}

QString CollectionFormat::newEntry(const QString& templ)
{
    QStringList defaults;
    for (const CollectionField& field : fields(templ))
        defaults << field.defaultText;
    return platform::joinFields(defaults);
}

QStringList CollectionFormat::splitEntry(const QString& entry, int fieldCount)
{
    // With fewer than two fields the entry stays whole, so a "|" inside it remains part of its
    // text.
    if (fieldCount < 2)
        return {entry};
    return platform::splitFields(entry);
}

QString CollectionFormat::fieldText(const QStringList& fields, int index) { return fields.value(index); }

QString CollectionFormat::booleanText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

bool CollectionFormat::readBoolean(const QString& text) { return text.toLower() == QLatin1String("true"); }

bool CollectionFormat::sameEntry(const QString& templ, const QString& a, const QString& b)
{
    const int count = fieldCount(templ);
    const QStringList fieldsA = splitEntry(a, count);
    const QStringList fieldsB = splitEntry(b, count);
    const QList<CollectionField> types = fields(templ);
    for (int k = 0; k < qMax(fieldsA.size(), fieldsB.size()); ++k) {
        const QString textA = fieldText(fieldsA, k);
        const QString textB = fieldText(fieldsB, k);
        // Fields past the template's list are compared as text. A Boolean field matches when both
        // sides read alike, so "True" equals "true", and "no" equals "false".
        const bool same = k < types.size() && types[k].type == tBoolean ? readBoolean(textA) == readBoolean(textB)
                                                                        : textA == textB;
        if (!same)
            return false;
    }
    return true;
}

bool CollectionFormat::fieldTextFits(const QString& text, int fieldCount)
{
    // An entry separator inside a field would split the value into extra entries, so it never
    // fits. A field separator fits only where the entry is kept whole.
    if (text.contains(platform::EntrySeparator))
        return false;
    return fieldCount < 2 || !text.contains(platform::FieldSeparator);
}

// Example: (3k - 2 + 1) / 3 is k - 1/3, so k = 1 gives 2/3 and k = 2 gives 5/3.
QString CollectionFormat::fieldKey(int k) { return platform::doubleText((3.0 * k - 2 + 1) / 3.0); }

QString CollectionFormat::rowCaption(const QString& entryName, int n)
{
    return entryName + QLatin1Char(' ') + QString::number(n);
}

} // namespace vantrel
