#pragma once
// A design with two components of every type that exists, with properties
// away from their defaults, for the round trips through the project file and
// the Java text.
#include "components/ComponentTypes.h"
#include "components/DesignComponent.h"
#include "project/DesignModel.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

namespace testsupport {

struct SampleComponent
{
    int typeCode;
    double left, top, width, height;
    std::vector<std::pair<QString, QVariant>> properties;
};

// Loads, places, names and shows every sample whose class exists; gives the
// type codes whose class does not exist yet.
using Placer = std::function<components::DesignComponent*(int typeCode, const QString& name, double left,
                                                          double top, double width, double height)>;

inline std::vector<int> placeSamples(const Placer& place, const std::vector<SampleComponent>& samples)
{
    std::vector<int> missing;
    int n = 0;
    for (const SampleComponent& s : samples) {
        const components::ComponentType* type = components::componentType(s.typeCode);
        if (!type->create) {
            missing.push_back(s.typeCode);
            continue;
        }
        ++n;
        components::DesignComponent* c = place(
            s.typeCode, QStringLiteral("hat%1%2").arg(type->javaClass).arg(n), s.left, s.top, s.width, s.height);
        for (const auto& [name, value] : s.properties)
            c->setProperty(name, value);
    }
    return missing;
}

} // namespace testsupport
