#pragma once
// The two texts of a collection property.
//
// Template: the entry name, then caption|type word|default for each field,
// all joined by "|" ("Listeneintrag|Beschriftung|tString|"). The type words
// are "tString", "tNumber" and "tBoolean".
//
// Value: the entries joined by the character 0, the fields of one entry by
// "|". An entry of a one-field collection is never split, so it may hold
// "|"; in an entry of two or more fields "|" cannot appear in a field.
// Booleans are written "true"/"false" and read as True when their lower-cased
// text is "true".
#include "controls/VantrelExport.h"
#include "controls/PropertyTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vantrel {

struct CollectionField
{
    QString caption;
    PropertyType type = tString;
    QString defaultText;
};

class VANTREL_EXPORT CollectionFormat
{
public:
    static QString entryName(const QString& templ);
    // The index of the template's last part divided by 3, rounded halves to
    // even.
    static int fieldCount(const QString& templ);
    // The fields of the template. A field with an unknown type word takes
    // the type of the field before it (tString for the first).
    static QList<CollectionField> fields(const QString& templ);
    // An entry made of every field's default.
    static QString newEntry(const QString& templ);

    // The fields of one entry; a one-field entry stays whole.
    static QStringList splitEntry(const QString& entry, int fieldCount);
    // Field i (from 0), or "" when the entry has fewer fields.
    static QString fieldText(const QStringList& fields, int index);

    static QString booleanText(bool value);
    static bool readBoolean(const QString& text);
    // Whether two entries read back alike, field by field: a Boolean field
    // by what it reads as ("True" as "true"), every other field by its text.
    static bool sameEntry(const QString& templ, const QString& a, const QString& b);

    // Whether a field text can be stored in an entry of fieldCount fields
    // and read back as it is.
    static bool fieldTextFits(const QString& text, int fieldCount);

    // The grid key of field k (from 1): the default number text of k - 1/3,
    // which the grid reads back as position k.
    static QString fieldKey(int k);

    // The list caption of entry number n (from 1): "Spalte 2".
    static QString rowCaption(const QString& entryName, int n);
};

} // namespace vantrel
