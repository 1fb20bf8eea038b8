#pragma once
// The categories of one property grid, at positions 1..Count (see KeyedList
// for the lookup rules). Every change is reported, so the grid can reset
// its selection and redraw before the changing call returns.
#include "controls/VantrelExport.h"
#include "controls/KeyedList.h"
#include "controls/clsCategory.h"

#include <QObject>

namespace vantrel {

class VANTREL_EXPORT clsCategories : public QObject
{
    Q_OBJECT
public:
    using Ptr = std::shared_ptr<clsCategory>;

    explicit clsCategories(QObject* parent = nullptr);

    // Appends a category with an empty property list, then raises
    // ItemAdded. A full list fails (6) and raises nothing.
    Ptr Add(const QString& nKey, const QString& nCaption, bool nOpened = true);
    // Removes the first category whose key is exactly nKey; raises
    // ItemRemoved whether or not one was removed.
    void Remove(const QString& nKey);
    // By position (a numeric key) or by exact key; null when none.
    Ptr GetCategory(const QVariant& nKey) const;
    void Clear();
    int16_t Count() const;

signals:
    void ItemAdded();
    void ItemRemoved();
    void CollectionCleared();

private:
    KeyedList<clsCategory> m_list;
};

} // namespace vantrel
