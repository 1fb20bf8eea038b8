/*
 * Keeps the elements of one list as guarded pointers, so an element deleted elsewhere reads as
 * null. Slot 0 holds the template, made hidden from the type's factory. load appends only at the
 * end. unloadAll and takeElements remove elements from the back down to the template, and
 * visibleElements walks from index 1.
 */
#include "components/ComponentList.h"

#include "components/DesignComponent.h"
#include "platform/ChildDeletion.h"
#include "platform/RuntimeError.h"

namespace components {

ComponentList::ComponentList(const ComponentType& type, QWidget* canvas) : m_type(&type), m_canvas(canvas)
{
    // The slot is filled even when the type has no factory, so count() is never below 1, and a
    // null template makes at(0) fail.
    DesignComponent* templ = type.create ? type.create(canvas) : nullptr;
    if (templ) {
        templ->setVisible(false);
        templ->QWidget::setObjectName(type.className + QStringLiteral("(0)"));
    }
    m_elements.emplace_back(templ);
}

ComponentList::~ComponentList()
{
    for (auto& e : m_elements)
        delete e.data();
}

DesignComponent* ComponentList::at(int index) const
{
    if (index < 0 || index >= count() || !m_elements[index])
        throw platform::RuntimeError::subscriptOutOfRange();
    return m_elements[index];
}

DesignComponent* ComponentList::load(int index)
{
    if (index < count())
        throw platform::RuntimeError(360, QStringLiteral("Objekt bereits geladen"));
    if (index > count())
        throw platform::RuntimeError::subscriptOutOfRange();
    if (!m_type->create)
        throw platform::RuntimeError::invalidArgument();
    DesignComponent* c = m_type->create(m_canvas);
    c->setVisible(false);
    // For a fresh list of dEtikett, count() is 1, so the first element comes from load(1) and is
    // named dEtikett(1).
    c->QWidget::setObjectName(m_type->className + QStringLiteral("(%1)").arg(index));
    if (m_loadHook)
        m_loadHook(c);
    // The new element copies the template's place and size; with no template it is not moved.
    if (DesignComponent* templ = m_elements[0])
        c->Move(templ->Left(), templ->Top(), templ->CanvasWidth(), templ->CanvasHeight());
    m_elements.emplace_back(c);
    return c;
}

void ComponentList::unloadAll()
{
    // Every element is hidden first, then all are passed together to
    // platform::deleteChildrenLater; nulls are skipped only by the hiding loop.
    const std::vector<DesignComponent*> elements = takeElements();
    for (DesignComponent* e : elements)
        if (e)
            e->setVisible(false);
    platform::deleteChildrenLater(std::vector<QWidget*>(elements.begin(), elements.end()));
}

std::vector<DesignComponent*> ComponentList::takeElements()
{
    std::vector<DesignComponent*> elements;
    elements.reserve(m_elements.size());
    // Stopping at one element leaves the template in place; popping from the back gives the
    // last-first order.
    while (m_elements.size() > 1) {
        elements.push_back(m_elements.back().data());
        m_elements.pop_back();
    }
    return elements;
}

int ComponentList::visibleCount() const { return static_cast<int>(visibleElements().size()); }

std::vector<DesignComponent*> ComponentList::visibleElements() const
{
    std::vector<DesignComponent*> result;
    for (size_t i = 1; i < m_elements.size(); ++i)
        if (m_elements[i] && m_elements[i]->Visible())
            result.push_back(m_elements[i]);
    return result;
}

} // namespace components
