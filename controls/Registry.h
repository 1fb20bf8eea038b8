#pragma once
// The library's classes, created by class identifier ("Vantrel.ctlScrollV",
// matched without regard to case). A host creates a control either as a new
// placement (its settings start from their defaults) or for a loaded window
// (its settings come from the host's property bag), and saves the settings
// back into a bag.
//
// The library's own classes stand in one table in Registry.cpp; a new class
// adds its line there. Hosts and tests may add further classes at run time.
#include "controls/VantrelExport.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {
class PropertyBag;
}

namespace vantrel {

class VANTREL_EXPORT Registry
{
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;

    // A new placement. Fails with RuntimeError 429 on an unknown identifier.
    static QWidget* create(const QString& classId, QWidget* parent = nullptr);
    // A control of a loaded window, its settings read from the bag.
    static QWidget* load(const QString& classId, const platform::PropertyBag& bag, QWidget* parent = nullptr);
    // Writes a control's settings into the bag (nothing for controls
    // without settings).
    static void save(const QWidget* control, platform::PropertyBag& bag);

    // Typed forms; fail with 13 (type mismatch) when the identifier names
    // another class.
    template <class T>
    static T* create(const QString& classId, QWidget* parent = nullptr)
    {
        return checked<T>(create(classId, parent));
    }
    template <class T>
    static T* load(const QString& classId, const platform::PropertyBag& bag, QWidget* parent = nullptr)
    {
        return checked<T>(load(classId, bag, parent));
    }

    static bool contains(const QString& classId);
    static QStringList classIds();
    // Adds or replaces a class.
    static void add(const QString& classId, Factory factory);

private:
    template <class T>
    static T* checked(QWidget* w)
    {
        if (T* t = dynamic_cast<T*>(w))
            return t;
        destroy(w);
        failTypeMismatch();
        return nullptr;
    }
    static void destroy(QWidget* w);
    [[noreturn]] static void failTypeMismatch();
};

} // namespace vantrel
