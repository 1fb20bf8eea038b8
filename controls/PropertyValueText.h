#pragma once
// What the grid prints in a property's value column, and the value
// comparisons that its editors share.
#include "controls/VantrelExport.h"
#include "controls/clsProperty.h"

#include <QStringList>

namespace vantrel {

class VANTREL_EXPORT PropertyValueText
{
public:
    // The value text by type. A tEnum prints every pair whose value matches
    // (normally one, none gives an empty column), so this is a list.
    static QStringList texts(const clsProperty& property);
    // A tCollection value is printed in text grey.
    static bool isGrey(const clsProperty& property) { return property.PropType() == tCollection; }

    // "the value equals True": True itself, or anything that reads as -1.
    static bool equalsTrue(const QVariant& value);
    // The value converted to text; the empty value gives "".
    static QString asText(const QVariant& value);
    // The pairs of a pEnum text: value, text, value, text...; a last part
    // without a partner is ignored.
    static QList<QPair<QString, QString>> enumPairs(const QString& parameter);
    // The file name of a path: the part after its last "\" or "/".
    static QString fileName(const QString& path);
    // The folder of a path, up to and including its last "\" or "/"; "" when
    // it has none.
    static QString folder(const QString& path);
};

} // namespace vantrel
