#pragma once
// The fifteen component types: type code (1..15, also the toolbox item and
// the record's type code), class name, Java class, and how to create one.
// The table is in the fixed order that the generator and the project file
// walk.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace components {

class DesignComponent;

struct ComponentType
{
    int typeCode;
    QString className;
    QString javaClass;
    std::function<DesignComponent*(QWidget* parent)> create; // empty while a class is missing
};

const std::vector<ComponentType>& componentTypes();
// nullptr for an unknown code or class name.
const ComponentType* componentType(int typeCode);
const ComponentType* componentTypeByClass(const QString& className);

} // namespace components
