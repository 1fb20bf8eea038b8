#pragma once
// The grid's row list: one key per row in display order, "#" and the key
// for a category, "*" and the key for a property of an opened category.
// Position 0 holds "" and is no row.
#include "controls/VantrelExport.h"
#include "controls/clsCategories.h"

#include <QStringList>

namespace vantrel {

class VANTREL_EXPORT PropertyRows
{
public:
    static QStringList build(const clsCategories& categories);

    static bool isCategoryRow(const QString& rowKey);
    static bool isPropertyRow(const QString& rowKey);
    // The key after the "#" or "*".
    static QString itemKey(const QString& rowKey);

    // The property of the selected row, or null when that row is no
    // property row. Its category is the nearest category row above it; both
    // are looked up by key, so a numeric key is taken as a position.
    static clsProperties::Ptr selectedProperty(const QStringList& rowKeys, int selectedIndex,
                                               const clsCategories& categories);
};

} // namespace vantrel
