#pragma once
// One node of the designed menu bar: a top-level menu, a submenu, an item or
// a separator. A node owns its children; the parent link does not own.
#include <QString>
#include <memory>
#include <vector>

namespace project {

class cMenu;
using MenuPtr = std::shared_ptr<cMenu>;
// Positions 1..n; position 0 holds a placeholder that no walker visits.
using MenuList = std::vector<MenuPtr>;

// A list holding only its placeholder.
MenuList newMenuList();

class cMenu
{
public:
    enum Type { Menu = 0, Submenu = 1, Item = 2, Separator = 3 };

    cMenu();

    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& v) { m_caption = v; }
    const QString& Name() const { return m_name; }
    void setName(const QString& v) { m_name = v; }
    const QString& Tag() const { return m_tag; }
    void setTag(const QString& v) { m_tag = v; }
    int EntryType() const { return m_entryType; }
    void setEntryType(int v) { m_entryType = v; }
    cMenu* Parent() const { return m_parent; }
    void setParent(cMenu* p) { m_parent = p; }
    MenuList& Children() { return m_children; }
    const MenuList& Children() const { return m_children; }

private:
    MenuList m_children;
    QString m_name;
    QString m_caption;
    cMenu* m_parent = nullptr;
    QString m_tag;
    int m_entryType = 0;
};

} // namespace project
