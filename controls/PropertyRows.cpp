/*
 * Flattens the categories into the grid's row keys and maps a selected row back to its property.
 * build walks the categories and their properties by position. selectedProperty walks up from the
 * selected row to the nearest category row and looks both items up by key.
 */
#include "controls/PropertyRows.h"

namespace vantrel {

namespace {
const QChar CategoryMark('#');
const QChar PropertyMark('*');
} // namespace

QStringList PropertyRows::build(const clsCategories& categories)
{
    // Index 0 stays an empty placeholder, so the first real row has index 1.
    QStringList rows{QString()};
    for (int c = 1; c <= categories.Count(); ++c) {
        const auto category = categories.GetCategory(c);
        rows << CategoryMark + category->Key();
        // A closed category still gets its own row, but none for its properties.
        if (!category->Opened())
            continue;
        const auto& properties = *category->Properties();
        for (int p = 1; p <= properties.Count(); ++p)
            rows << PropertyMark + properties.GetProperty(p)->Key();
    }
    return rows;
}

bool PropertyRows::isCategoryRow(const QString& rowKey) { return rowKey.startsWith(CategoryMark); }

bool PropertyRows::isPropertyRow(const QString& rowKey) { return rowKey.startsWith(PropertyMark); }

QString PropertyRows::itemKey(const QString& rowKey) { return rowKey.mid(1); }

clsProperties::Ptr PropertyRows::selectedProperty(const QStringList& rowKeys, int selectedIndex,
                                                  const clsCategories& categories)
{
    // Index 0, an index past the list, and a category row give null.
    if (selectedIndex < 1 || selectedIndex >= rowKeys.size() || !isPropertyRow(rowKeys[selectedIndex]))
        return nullptr;
    // The walk stops at index 1 and never reads the placeholder. A property row with no category
    // row above it gives null.
    for (int row = selectedIndex - 1; row >= 1; --row) {
        if (!isCategoryRow(rowKeys[row]))
            continue;
        const auto category = categories.GetCategory(itemKey(rowKeys[row]));
        // A category key that matches no category gives null instead of searching further up.
        if (!category)
            return nullptr;
        return category->Properties()->GetProperty(itemKey(rowKeys[selectedIndex]));
    }
    return nullptr;
}

} // namespace vantrel
