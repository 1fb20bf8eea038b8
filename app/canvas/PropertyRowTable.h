#pragma once
// The rows of the property grid: the categories, the 24 row keys with their
// captions, grid types and component properties, the rows each of the
// fifteen component classes shows, and the parameter texts of the rows that
// need one. Data only; the binding fills the grid from it.
#include "controls/PropertyTypes.h"

#include <QString>
#include <optional>
#include <vector>

namespace app {

struct PropertyCategory
{
    QString key;
    QString caption;
};

// A parameter text of a row, set right after the row is added.
struct RowParameter
{
    vantrel::ParameterType type;
    QString text;
};

struct PropertyRow
{
    QString key;       // lower case, compared exactly
    QString caption;   // the caption of the key; some classes show another
    vantrel::PropertyType type;
    QString category;  // "general", "position", "specific" or "events"
    QString property;  // the component property behind the row
};

// A row as one class shows it.
struct ShownRow
{
    const PropertyRow* row;
    QString caption;
    std::optional<RowParameter> parameter;
};

namespace PropertyRowTable {

// The categories, in the order in which they are added.
const PropertyCategory& noObject();  // "noobject", shown alone when nothing is selected
const std::vector<PropertyCategory>& selectedCategories(); // general, position, specific
const PropertyCategory& events();

// The 24 rows; a row by its exact key, nullptr for any other text.
const std::vector<PropertyRow>& rows();
const PropertyRow* row(const QString& key);

// All rows of a class (its list's name, "dEtikett" ...) in the order in
// which they are added: name, the four position rows, the class's specific
// rows, then its events rows. An unknown class gets the first five only.
std::vector<ShownRow> rowsOf(const QString& className);

// The name the collection editor gives a radio button it adds.
const QString& newRadioButtonName();

} // namespace PropertyRowTable

} // namespace app
