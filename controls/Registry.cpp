/*
 * Keeps a process-wide map from lowercased class identifier to a factory that builds the widget,
 * seeded once from the BuiltIns table and extendable with add. create and load both build through
 * that map and then run one settings step on the new widget if it is a HostedControl:
 * InitProperties for a new placement, ReadProperties for a loaded one. save writes settings only
 * for HostedControl widgets; widgets of other classes are returned as built.
 */
#include "controls/Registry.h"

#include "controls/HostedControl.h"
#include "controls/ctlButton.h"
#include "controls/ctlComboBox.h"
#include "controls/ctlPropertyList.h"
#include "controls/ctlScrollH.h"
#include "controls/ctlScrollV.h"
#include "controls/ctlTextBox.h"
#include "controls/ctlToolbar.h"
#include "platform/PropertyBag.h"
#include "platform/RuntimeError.h"

#include <QMap>
#include <QWidget>

namespace vantrel {

HostedControl::~HostedControl() = default;

namespace {

template <class T>
QWidget* make(QWidget* parent)
{
    return new T(parent);
}

struct BuiltIn
{
    const char* classId;
    Registry::Factory factory;
};

// The library's classes. A new control adds one line here.
const BuiltIn BuiltIns[] = {
    {"Vantrel.ctlScrollV", make<ctlScrollV>},
    {"Vantrel.ctlScrollH", make<ctlScrollH>},
    {"Vantrel.ctlTextBox", make<ctlTextBox>},
    {"Vantrel.ctlButton", make<ctlButton>},
    {"Vantrel.ctlComboBox", make<ctlComboBox>},
    {"Vantrel.ctlPropertyList", make<ctlPropertyList>},
    {"Vantrel.ctlToolbar", make<ctlToolbar>},
};

struct Class
{
    // The identifier with its case as registered, reported by classIds; lookups use the lowercased
    // map key instead.
    QString classId;
    Registry::Factory factory;
};

QMap<QString, Class>& classes()
{
    // The function-local static is filled on first use, so the built-in classes are present before
    // any create, contains or add, and later add calls change this same map.
    static QMap<QString, Class> map = [] {
        QMap<QString, Class> m;
        for (const BuiltIn& b : BuiltIns) {
            const QString id = QString::fromLatin1(b.classId);
            // QMap::insert replaces, so two identifiers differing only in case end as one key, the
            // later one winning.
            m.insert(id.toLower(), Class{id, b.factory});
        }
        return m;
    }();
    return map;
}

QWidget* construct(const QString& classId, QWidget* parent)
{
    auto it = classes().constFind(classId.toLower());
    if (it == classes().constEnd())
        throw platform::RuntimeError(429, QStringLiteral("Objekterstellung durch ActiveX-Komponente nicht möglich"));
    return it->factory(parent);
}

// Runs a settings step; a failure frees the new control and goes to the caller.
template <class Step>
QWidget* settle(QWidget* w, Step step)
{
    try {
        // A widget that is not a HostedControl gets no settings step and is returned as built.
        if (auto* hosted = dynamic_cast<HostedControl*>(w))
            step(*hosted);
    } catch (...) {
        // Deleting the widget also removes it from its parent, so a failing step leaves no
        // half-set-up child behind; throw; rethrows the same exception.
        delete w;
        throw;
    }
    return w;
}

} // namespace

QWidget* Registry::create(const QString& classId, QWidget* parent)
{
    return settle(construct(classId, parent), [](HostedControl& c) { c.InitProperties(); });
}

QWidget* Registry::load(const QString& classId, const platform::PropertyBag& bag, QWidget* parent)
{
    return settle(construct(classId, parent), [&bag](HostedControl& c) { c.ReadProperties(bag); });
}

void Registry::save(const QWidget* control, platform::PropertyBag& bag)
{
    if (const auto* hosted = dynamic_cast<const HostedControl*>(control))
        hosted->WriteProperties(bag);
}

bool Registry::contains(const QString& classId) { return classes().contains(classId.toLower()); }

QStringList Registry::classIds()
{
    QStringList ids;
    // The order follows the map's lowercase keys, not the order of BuiltIns or of add calls.
    for (const Class& c : classes())
        ids << c.classId;
    return ids;
}

void Registry::add(const QString& classId, Factory factory)
{
    // A class with the same identifier in any case is replaced, and the case given here becomes
    // the one classIds reports.
    classes().insert(classId.toLower(), Class{classId, std::move(factory)});
}

// The header only forward-declares QWidget, so the checked template frees a widget of the wrong
// class through this call.
void Registry::destroy(QWidget* w) { delete w; }

void Registry::failTypeMismatch() { throw platform::RuntimeError::typeMismatch(); }

} // namespace vantrel
