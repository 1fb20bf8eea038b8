/*
 * Applies the menu editor's rules to the live menu bar. Every MenuList here starts at slot 1, so
 * slot 0 is skipped. The current and selected nodes are weak references, and they count only while
 * inTree can walk from the node up to the bar, finding each step in its holder's list. listRows
 * gives each listed node its row number as a tag. Deleting and moving find an entry by that tag
 * inside its top-level menu. Additions at depth 0 go to addMenu, and deeper ones go into the
 * selection or the current node.
 */
#include "project/MenuEditorTree.h"

#include "platform/Cp1252Text.h"

#include <utility>

namespace project {

namespace {

const QString onlyMenusMessage = QStringLiteral("In der 1. Ebene k\u00f6nnen nur Men\u00fcs erzeugt werden!");
const QString captionMessage = QStringLiteral("Bitte geben Sie eine Beschriftung an!");
const QString nameMessage = QStringLiteral("Bitte geben Sie einen Men\u00fcnamen an!");
const QString menuLevelMessage = QStringLiteral("Men\u00fcs k\u00f6nnen nur in der 1. Ebene erzeugt werden!");
const QString maxDepthMessage = QStringLiteral("Max. Men\u00fctiefe erreicht!");

using Addition = MenuEditorTree::Addition;

Addition done() { return Addition{Addition::Done, QString()}; }
Addition ignored() { return Addition{Addition::Ignored, QString()}; }
Addition refused(QString message) { return Addition{Addition::Refused, std::move(message)}; }

// The list of nodes the node sits in: its parent's children or the menu bar.
MenuList& holderList(cMenu& node, MenuList& menus) { return node.Parent() ? node.Parent()->Children() : menus; }

// Position 1..n of the node in its holder's list, 0 when it is not there.
int positionIn(const MenuList& list, const cMenu* node)
{
    // Starts at 1, so 0 is free to mean "not there". A node held in list[3] gives 3.
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i].get() == node)
            return static_cast<int>(i);
    }
    return 0;
}

// The node must not be null; the result is the top-level menu on the bar.
cMenu* topMenuOf(cMenu* node)
{
    while (node->Parent())
        node = node->Parent();
    return node;
}

// Clears the whole subtree at any depth, because listRows tags at most three levels.
void clearTags(cMenu& node)
{
    node.setTag(QString());
    for (std::size_t i = 1; i < node.Children().size(); ++i) {
        if (node.Children()[i])
            clearTags(*node.Children()[i]);
    }
}

} // namespace

// Only a reference is kept, so the menu bar must outlive this object.
MenuEditorTree::MenuEditorTree(MenuList& menus) : m_menus(menus) {}

// ---------------------------------------------------------------- remembered nodes

bool MenuEditorTree::inTree(const cMenu* node) const
{
    // A removed node is no longer in its parent's children, even though its Parent() may still
    // point there. Likewise, an entry below a removed menu fails at that menu's step.
    for (; node; node = node->Parent()) {
        const MenuList& list = node->Parent() ? node->Parent()->Children() : m_menus;
        if (positionIn(list, node) == 0)
            return false;
    }
    return true;
}

MenuPtr MenuEditorTree::shared(cMenu* node) const
{
    if (!node || !inTree(node))
        return nullptr;
    // Returns the owning pointer from the holder's list, so a weak reference taken from it expires
    // once the list drops the node.
    return holderList(*node, m_menus)[positionIn(holderList(*node, m_menus), node)];
}

cMenu* MenuEditorTree::current() const
{
    const MenuPtr node = m_current.lock();
    return node && inTree(node.get()) ? node.get() : nullptr;
}

cMenu* MenuEditorTree::selected() const
{
    const MenuPtr node = m_selected.lock();
    return node && inTree(node.get()) ? node.get() : nullptr;
}

void MenuEditorTree::revalidate()
{
    // Resetting makes later lock() calls give null, even if the node comes back into the tree.
    if (!current())
        m_current.reset();
    if (!selected())
        m_selected.reset();
}

// ---------------------------------------------------------------- listing

std::vector<MenuEditorTree::Row> MenuEditorTree::listRows()
{
    // Nodes below the listed levels must not keep a row number of an
    // earlier listing.
    for (std::size_t i = 1; i < m_menus.size(); ++i) {
        if (m_menus[i])
            clearTags(*m_menus[i]);
    }
    std::vector<Row> rows;
    // The tag is the row count after the push, so the first row gets "1".
    const auto addRow = [&rows](cMenu& node, int level) {
        rows.push_back(Row{&node, level});
        node.setTag(QString::number(rows.size()));
    };
    for (std::size_t i = 1; i < m_menus.size(); ++i) {
        cMenu* menu = m_menus[i].get();
        if (!menu)
            continue;
        addRow(*menu, 0);
        for (std::size_t j = 1; j < menu->Children().size(); ++j) {
            cMenu* child = menu->Children()[j].get();
            if (!child)
                continue;
            // Only a submenu lists its children, at level 2. A child of any other type besides
            // item or separator gets no row.
            if (child->EntryType() == cMenu::Submenu) {
                addRow(*child, 1);
                for (std::size_t k = 1; k < child->Children().size(); ++k) {
                    if (cMenu* entry = child->Children()[k].get())
                        addRow(*entry, 2);
                }
            } else if (child->EntryType() == cMenu::Item || child->EntryType() == cMenu::Separator) {
                addRow(*child, 1);
            }
        }
    }
    return rows;
}

// ---------------------------------------------------------------- depth and selection

void MenuEditorTree::open()
{
    // At depth 0 the next addition goes to addMenu.
    m_depth = 0;
    // The project may have been replaced since the last opening.
    revalidate();
}

void MenuEditorTree::select(cMenu* node)
{
    m_selected = shared(node);
    // The node must not be null. A top-level menu gives depth 1, a submenu or an entry inside a
    // submenu gives 2, and an item or separator of a menu gives 1. The current node is not
    // changed.
    if (!node->Parent())
        m_depth = 1;
    else if (node->EntryType() == cMenu::Submenu || node->Parent()->Parent())
        m_depth = 2;
    else
        m_depth = 1;
}

bool MenuEditorTree::levelUp()
{
    if (m_depth == 0)
        return false;
    --m_depth;
    cMenu* node = current();
    // At a top-level menu the parent is null, so the current node becomes null.
    m_current = node ? shared(node->Parent()) : nullptr;
    return true;
}

// ---------------------------------------------------------------- adding

MenuEditorTree::Addition MenuEditorTree::add(Entry entry, const NameFault& nameFault)
{
    revalidate();
    if (m_depth == 0)
        return addMenu(entry, nameFault);

    // Where the entry goes: into a selected menu or submenu, right after a
    // selected item or separator, else at the end of the current node.
    cMenu* target = current();
    // Stays "-1" unless an item or separator is selected, in which case it becomes that entry's
    // tag.
    QString afterTag = QStringLiteral("-1");
    const bool hasSelection = selected() != nullptr;
    if (cMenu* chosen = selected()) {
        if (chosen->EntryType() == cMenu::Menu || chosen->EntryType() == cMenu::Submenu) {
            target = chosen;
        } else {
            target = chosen->Parent();
            afterTag = chosen->Tag();
        }
    }

    switch (entry.kind) {
    case cMenu::Menu:
        return refused(menuLevelMessage);
    case cMenu::Submenu: {
        // The list and the Java text know no submenu inside a submenu.
        if (m_depth >= 2 || (target && target->EntryType() == cMenu::Submenu))
            return refused(maxDepthMessage);
        if (entry.caption.isEmpty())
            return refused(captionMessage);
        // A returned message refuses the entry and is shown as it is.
        if (const auto refusal = platform::composeForCp1252({entry.caption}))
            return refused(*refusal);
        // No target, or a null result from AddEntry, gives Ignored without a message.
        cMenu* submenu = target ? target->AddEntry(entry.caption, cMenu::Submenu, afterTag) : nullptr;
        if (!submenu)
            return ignored();
        m_current = shared(submenu);
        // The new submenu becomes current and the depth goes one deeper. It was below 2, so it
        // ends at 2 at most.
        ++m_depth;
        break;
    }
    case cMenu::Item:
        if (entry.caption.isEmpty())
            return refused(captionMessage);
        if (const auto refusal = platform::composeForCp1252({entry.caption}))
            return refused(*refusal);
        if (!target || !target->AddEntry(entry.caption, cMenu::Item, afterTag))
            return ignored();
        // The depth stays; the node that received the item becomes current.
        m_current = shared(target);
        break;
    case cMenu::Separator:
        if (!target || !target->AddEntry(entry.caption, cMenu::Separator, afterTag))
            return ignored();
        m_current = shared(target);
        break;
    default:
        // No kind chosen: nothing is added, the selection still decides
        // the current node.
        if (hasSelection)
            m_current = shared(target);
        break;
    }
    // With no selection, the current node counts as selected, so the next addition goes into it as
    // well.
    if (!selected())
        m_selected = m_current;
    return done();
}

MenuEditorTree::Addition MenuEditorTree::addMenu(Entry& entry, const NameFault& nameFault)
{
    // Only menus on the menu bar; a new menu always goes to its end.
    if (entry.kind != cMenu::Menu)
        return refused(onlyMenusMessage);
    if (entry.caption.isEmpty())
        return refused(captionMessage);
    if (entry.name.isEmpty())
        return refused(nameMessage);
    if (const auto refusal = platform::composeForCp1252({entry.caption, entry.name}))
        return refused(*refusal);
    // A non-empty text from nameFault refuses the menu and becomes the message.
    const QString fault = nameFault(entry.name);
    if (!fault.isEmpty())
        return refused(fault);
    // With n menus the list has n+1 slots, so this counts the menus. A full bar gives Ignored.
    if (static_cast<int>(m_menus.size()) - 1 >= cMenu::MaxChildren)
        return ignored();
    // Depth 1, so the next entries go inside the new menu.
    m_depth = 1;
    auto menu = std::make_shared<cMenu>();
    menu->setCaption(entry.caption);
    menu->setEntryType(cMenu::Menu);
    menu->setName(entry.name);
    m_menus.push_back(menu);
    m_current = menu;
    if (!selected())
        m_selected = m_current;
    return done();
}

// ---------------------------------------------------------------- deleting and moving

bool MenuEditorTree::actOnSelected(const std::function<void(int position)>& onMenuBar,
                                   const std::function<void(cMenu& top, const QString& tag)>& inMenu)
{
    revalidate();
    cMenu* chosen = selected();
    if (!chosen)
        return false;
    if (!chosen->Parent()) {
        // The position counts from 1, because the node passed inTree.
        onMenuBar(positionIn(m_menus, chosen));
    } else {
        cMenu* top = topMenuOf(chosen);
        // The row numbers are current while the dialog is open; check anyway
        // that the tag still names this very node.
        if (top->ReturnMenuPerTag(chosen->Tag()) == chosen)
            inMenu(*top, chosen->Tag());
    }
    return true;
}

bool MenuEditorTree::removeSelected()
{
    MenuList& menus = m_menus;
    const bool acted = actOnSelected([&menus](int position) { menus.erase(menus.begin() + position); },
                                     [](cMenu& top, const QString& tag) { top.DeletePerTag(tag); });
    if (!acted)
        return false;
    // The selection goes. revalidate also drops the current node if it sat in the removed subtree.
    m_selected.reset();
    revalidate();
    return true;
}

bool MenuEditorTree::moveSelected(bool up)
{
    MenuList& menus = m_menus;
    const auto swapOnMenuBar = [&menus, up](int position) {
        const int last = static_cast<int>(menus.size()) - 1;
        // Position 1 is the first menu, so it cannot go up; position 3 going up swaps with 2. The
        // last menu cannot go down.
        if (up && position >= 2)
            std::swap(menus[position], menus[position - 1]);
        else if (!up && position < last)
            std::swap(menus[position], menus[position + 1]);
    };
    const auto moveInMenu = [up](cMenu& top, const QString& tag) {
        // The direction reaches MoveItemPerTag as the text "UP" or "DOWN".
        top.MoveItemPerTag(tag, up ? QStringLiteral("UP") : QStringLiteral("DOWN"));
    };
    return actOnSelected(swapOnMenuBar, moveInMenu);
}

} // namespace project
