#pragma once
// One node of the designed menu bar: a top-level menu, a submenu, an item or
// a separator. A node owns its children; the parent link does not own.
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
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

    // Positions are 16-bit: a node holds at most this many children.
    static constexpr int MaxChildren = 32767;
    // The caption every separator carries.
    static const QString SeparatorCaption;

    cMenu();
    // Children point back at their holder, so a node is not copied.
    cMenu(const cMenu&) = delete;
    cMenu& operator=(const cMenu&) = delete;

    // Adds a child: afterTag "-1" appends, any other tag inserts right after
    // the direct child with that tag. Gives the new child, or nullptr when
    // the tag names no direct child (or the list is full); then nothing
    // changes. The child stays owned by this node.
    cMenu* AddEntry(const QString& caption, int entryType, const QString& afterTag);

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

    // Java text, every line ended by CRLF.
    // The declaration of a top-level menu's variable.
    QString GenerateMenuInitCode() const;

    // A caption turned into the tail of a handler name: umlauts and sharp s
    // spelled out, blanks, "-", ".", "\" and "#" dropped.
    static QString CleanString(const QString& text);

    // The handler names of the items of the menu bar (ClassNames gives
    // them out: they are methods of the whole class).
    using HandlerNames = std::unordered_map<const cMenu*, QString>;
    // Where an item's handler name starts: the prefix (the name of the
    // menu holding it, or holding its submenu) and the cleaned caption
    // without the characters no Java identifier may hold.
    struct HandlerStart
    {
        const cMenu* item;
        QString prefix;
        QString start;
    };
    // The handler starts of the items below this node, in menu order.
    void handlerStarts(std::vector<HandlerStart>& starts) const;

    // Removes the node with that tag, with its subtree, from its parent.
    void DeletePerTag(const QString& tag);
    // Swaps the node with that tag with its neighbour above ("UP") or below
    // ("DOWN"); nothing happens at the ends or for any other direction.
    void MoveItemPerTag(const QString& tag, const QString& direction);
    // The menu, submenu, item or separator with that tag in this subtree, or
    // nullptr. Only menus and submenus match themselves; items and
    // separators are found as children.
    cMenu* ReturnMenuPerTag(const QString& tag);

    // This node's line of the project file and those of its entries below.
    QString CreateKIVString(int depth) const;

private:
    friend QString GetMenuCode(const MenuList& menus, const QString& part, const HandlerNames& names);

    // Where the reader of the project file's menu lines stands: the node a
    // line adds to and the depth it expects for that.
    struct LinePlace
    {
        const cMenu* holder;
        int depth;
    };
    // This entry's line (at the level it has in the tree, 1 for a child of
    // a top-level menu) and those of its entries below.
    void appendKIVLine(QString& text, const cMenu* holder, int level, LinePlace& at) const;
    void appendChildLines(QString& text, int level, LinePlace& at) const;

    enum class Place { Nowhere, Deeper, Here };
    // Where the node with that tag sits as seen from this node: not found
    // (or without a parent), below one of the child submenus, or a direct
    // child.
    Place locate(const QString& tag);
    // Runs act on the holder of the node with that tag and the node's
    // position there: on this node for a direct child, else through every
    // child submenu. Nothing runs when the tag finds nothing.
    void atTaggedChild(const QString& tag, const std::function<void(cMenu& holder, int position)>& act);
    // Position 1..n of the first child with that tag, 0 when there is none.
    int childPosition(const QString& tag) const;
    int childCount() const { return static_cast<int>(m_children.size()) - 1; }
    MenuPtr makeChild(const QString& caption, int entryType);

    // The Java variable that receives the item calls of the children.
    QString target() const;
    // The start of the handler names of the children's items.
    QString handlerPrefix() const;
    QString menuCode(const HandlerNames& names) const;
    QString menuEventCode(const HandlerNames& names) const;

    MenuList m_children;
    QString m_name;
    QString m_caption;
    cMenu* m_parent = nullptr;
    QString m_tag;
    int m_entryType = 0;
};

// The menu bar's Java text for the generator: part "init" (declarations),
// "main" (construction) or "events" (handlers); any other part gives "".
// The items' handlers take the given names (ClassNames::handlersBeside).
QString GetMenuCode(const MenuList& menus, const QString& part, const cMenu::HandlerNames& names);

} // namespace project
