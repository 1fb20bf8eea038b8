#pragma once
// The menu editor's rules on the tree of the menu bar: which node a new
// entry goes into and where, what may be added at which depth, moving a
// node up or down, deleting it, going one level up, and the depth a
// selected row stands for. The dialog shows the rows and asks; this class
// decides and changes the tree.
//
// It remembers the depth new entries are meant for (0 the menu bar, 1
// inside a menu, 2 inside a submenu), the current node (which receives new
// entries while no row is selected) and the selected node. The nodes are
// held weakly and count only while they are part of the tree: the project
// may have been replaced between two openings.
#include "project/cMenu.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace project {

class MenuEditorTree
{
public:
    // The tree is the menu bar itself, not a copy: every change takes
    // effect at once.
    explicit MenuEditorTree(MenuList& menus);

    // A new entry as the dialog's boxes hold it; kind is the entry type, or
    // -1 when no kind is chosen.
    struct Entry
    {
        int kind;
        QString caption;
        QString name;
    };
    // The answer to an addition.
    struct Addition
    {
        enum Outcome
        {
            // Added, or nothing to add (no kind chosen): the dialog starts
            // the next entry.
            Done,
            // Not added; the message tells why.
            Refused,
            // Not added, without a word (a full list, a place that is gone).
            Ignored,
        };
        Outcome outcome;
        QString message;
    };
    // Why a new menu's variable name cannot be taken; empty when it can.
    using NameFault = std::function<QString(const QString& name)>;
    // The texts are taken composed, as the project file holds them.
    Addition add(Entry entry, const NameFault& nameFault);

    // One row of the list: the node and its level (0 a menu, 1 an entry of
    // a menu, 2 an entry of a submenu).
    struct Row
    {
        cMenu* node;
        int level;
    };
    // The rows in list order. Each listed node takes its row number from 1
    // as its tag, by which deleting and moving find it; nodes below the
    // listed levels keep no tag of an earlier listing.
    std::vector<Row> listRows();

    // The dialog opens: depth 0, and remembered nodes that left the tree
    // are let go.
    void open();
    // The user selected the row of this node.
    void select(cMenu* node);
    // One level up; false at depth 0, where nothing happens.
    bool levelUp();
    // Delete, or move one place up or down, the selected node; false when
    // none is selected.
    bool removeSelected();
    bool moveSelected(bool up);

    int depth() const { return m_depth; }
    // nullptr when there is none or it is no longer part of the tree.
    cMenu* current() const;
    cMenu* selected() const;

private:
    // Runs onMenuBar with the position in the menu bar of a selected
    // top-level menu, or inMenu with the top-level menu holding the
    // selected entry and the entry's tag. False when nothing is selected.
    bool actOnSelected(const std::function<void(int position)>& onMenuBar,
                       const std::function<void(cMenu& top, const QString& tag)>& inMenu);
    Addition addMenu(Entry& entry, const NameFault& nameFault);
    // Drops a remembered node that left the tree.
    void revalidate();
    // A node of the tree as a shared reference (so that a remembered node
    // can tell when it has been removed), or nullptr.
    MenuPtr shared(cMenu* node) const;
    bool inTree(const cMenu* node) const;

    MenuList& m_menus;
    int m_depth = 0;
    std::weak_ptr<cMenu> m_current;
    std::weak_ptr<cMenu> m_selected;
};

} // namespace project
