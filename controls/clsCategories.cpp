/*
 * Keeps the grid's categories in a KeyedList and raises a signal only after each change has
 * reached the list, so a handler already sees the new contents.
 */
#include "controls/clsCategories.h"

namespace vantrel {

// No receiver can be connected yet, so the CollectionCleared raised here reaches no one.
clsCategories::clsCategories(QObject* parent) : QObject(parent) { Clear(); }

clsCategories::Ptr clsCategories::Add(const QString& nKey, const QString& nCaption, bool nOpened)
{
    auto category = std::make_shared<clsCategory>();
    category->setKey(nKey);
    category->setCaption(nCaption);
    category->setOpened(nOpened);
    // If the append fails, the signal below is never reached.
    m_list.append(category);
    emit ItemAdded();
    return category;
}

void clsCategories::Remove(const QString& nKey)
{
    m_list.removeFirst(nKey);
    emit ItemRemoved();
}

clsCategories::Ptr clsCategories::GetCategory(const QVariant& nKey) const { return m_list.find(nKey); }

void clsCategories::Clear()
{
    m_list.clear();
    emit CollectionCleared();
}

int16_t clsCategories::Count() const { return m_list.count(); }

} // namespace vantrel
