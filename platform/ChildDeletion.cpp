#include "platform/ChildDeletion.h"

#include <QWidget>
#include <unordered_map>
#include <unordered_set>

namespace platform {

namespace {

enum class When { Now, Later };

void deleteOne(QObject* object, When when)
{
    if (when == When::Now)
        delete object;
    else
        object->deleteLater();
}

// Deletes `leaving` (children of `parent`), each from the front of the
// parent's children.
void deleteFromTheFront(QWidget* parent, const std::unordered_set<QObject*>& leaving, When when)
{
    const QObjectList order = parent->children();
    qsizetype last = -1;
    for (qsizetype i = 0; i < order.size(); ++i)
        if (leaving.count(order[i]))
            last = i;
    // Moving a widget costs as much as deleting one from the middle: the
    // others are moved only when they are fewer than the leaving ones.
    const auto before = static_cast<size_t>(last + 1);
    if (before - leaving.size() >= leaving.size())
        last = -1;
    // The first widget behind the last leaving one: the others go under it.
    QWidget* behind = nullptr;
    for (qsizetype i = last + 1; i < order.size() && !behind; ++i)
        if (auto* w = qobject_cast<QWidget*>(order[i]); w && !w->isWindow())
            behind = w;
    for (qsizetype i = 0; i < last; ++i) {
        if (leaving.count(order[i]))
            continue;
        QWidget* staying = qobject_cast<QWidget*>(order[i]);
        if (!staying || staying->isWindow())
            continue;
        if (behind)
            staying->stackUnder(behind);
        else
            staying->raise();
    }
    for (QObject* child : order)
        if (leaving.count(child))
            deleteOne(child, when);
}

void deleteChildren(const std::vector<QWidget*>& widgets, When when)
{
    // The widgets of each parent, parents in the order they first appear.
    std::vector<QWidget*> parents;
    std::unordered_map<QWidget*, std::unordered_set<QObject*>> leaving;
    for (QWidget* w : widgets) {
        if (!w)
            continue;
        QWidget* parent = w->parentWidget();
        if (!parent) {
            deleteOne(w, when);
            continue;
        }
        auto [it, added] = leaving.try_emplace(parent);
        if (added)
            parents.push_back(parent);
        it->second.insert(w);
    }
    for (QWidget* parent : parents)
        deleteFromTheFront(parent, leaving[parent], when);
}

} // namespace

void deleteChildrenLater(const std::vector<QWidget*>& widgets) { deleteChildren(widgets, When::Later); }

void deleteChildrenNow(const std::vector<QWidget*>& widgets) { deleteChildren(widgets, When::Now); }

} // namespace platform
