#pragma once
// One list of placed components of one type. Element 0 is the hidden
// template; designed components are elements 1..n. A new element is loaded
// at the list's count and starts hidden, at the template's place and size.
// An element is alive while it is visible; walkers skip hidden ones.
#include "components/ComponentTypes.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace components {

class ComponentList
{
public:
    ComponentList(const ComponentType& type, QWidget* canvas);
    ~ComponentList();
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    const ComponentType& type() const { return *m_type; }
    // Element count, the template included.
    int count() const { return static_cast<int>(m_elements.size()); }
    // Fails with 9 outside 0..count-1 (or for an element not loaded).
    DesignComponent* at(int index) const;
    // Loads a new element at index == count() (360 "Objekt bereits geladen"
    // when it exists, 9 beyond). Fails with 5 while the class is not
    // available.
    DesignComponent* load(int index);
    // Unloads elements 1..count-1: only the template stays.
    void unloadAll();
    // Takes elements 1..count-1 out of the list, last first, and hands them
    // to the caller to delete (null for one already gone), so that the
    // elements of several lists can be deleted together. They are left as
    // they are, shown ones too.
    std::vector<DesignComponent*> takeElements();
    // Exchanges the elements, templates included, with another list of the
    // same type: a design built aside takes the place of this one while
    // everyone holding this list keeps holding it.
    void swapElements(ComponentList& other) noexcept { m_elements.swap(other.m_elements); }
    int visibleCount() const;
    // The visible elements from 1 upwards.
    std::vector<DesignComponent*> visibleElements() const;

    // Called with every new element right after it is created, before it
    // is moved, named or focused, so that the host can wire its events.
    using LoadHook = std::function<void(DesignComponent*)>;
    void setLoadHook(LoadHook hook) { m_loadHook = std::move(hook); }

private:
    const ComponentType* m_type;
    QWidget* m_canvas;
    std::vector<QPointer<DesignComponent>> m_elements;
    LoadHook m_loadHook;
};

} // namespace components
