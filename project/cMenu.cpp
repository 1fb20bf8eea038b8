/*
 * Keeps each node's children in a list whose position 0 is a placeholder, edits the tree by tag,
 * and writes it out both as the Java text of the menu bar and as the menu lines of the project
 * file. Lookups search a subtree through ReturnMenuPerTag. Deleting and moving go through locate
 * and atTaggedChild, which descend child submenus until the node that directly holds the tagged
 * child changes its own list. GetMenuCode builds the Java text in three parts, with handler names
 * supplied from outside in a map keyed by item node. The file lines follow the way MenuLineReader
 * reads them; a LinePlace tracks where that reader would stand.
 */
#include "project/cMenu.h"

#include "components/JavaText.h"
#include "platform/Collection.h"
#include "project/JavaNames.h"

#include <algorithm>

namespace project {

namespace {

using components::JavaText::stringLiteral;

const QString crlf = QStringLiteral("\r\n");
const QLatin1Char dq('"');
const QString indent = QStringLiteral("        ");
const QString tempMenu = QStringLiteral("hatMenueTemp");

} // namespace

const QString cMenu::SeparatorCaption = QStringLiteral("--------------");

// The placeholder here is a real empty node. The list of a node instead starts with a null
// pointer.
MenuList newMenuList() { return MenuList{std::make_shared<cMenu>()}; }

// One null entry fills position 0, so the children take positions 1..n, and every walker starts at
// 1 and skips null entries.
cMenu::cMenu() : m_children(1) {}

MenuPtr cMenu::makeChild(const QString& caption, int entryType)
{
    auto child = std::make_shared<cMenu>();
    // A separator always gets SeparatorCaption, whatever caption is passed. The tag starts empty,
    // and the parent link does not own.
    child->m_caption = entryType == Separator ? SeparatorCaption : caption;
    child->m_entryType = entryType;
    child->m_parent = this;
    return child;
}

cMenu* cMenu::AddEntry(const QString& caption, int entryType, const QString& afterTag)
{
    // A full list refuses the child before anything else is checked.
    if (childCount() >= MaxChildren)
        return nullptr;
    if (afterTag == QLatin1String("-1")) {
        m_children.push_back(makeChild(caption, entryType));
        return m_children.back().get();
    }
    // The search covers this whole subtree, but the node found must have a parent whose tag equals
    // this node's tag. Tags are compared, not pointers.
    const cMenu* found = ReturnMenuPerTag(afterTag);
    if (!found || !found->m_parent || found->m_parent->m_tag != m_tag)
        return nullptr;
    // This is the first direct child with that tag; 0 means none.
    const int position = childPosition(afterTag);
    if (position == 0)
        return nullptr;
    // Inserting after the tagged child: with children at 1..3 and the tag at 2, the new child
    // takes 3 and the old third child moves to 4.
    const auto inserted = m_children.insert(m_children.begin() + position + 1, makeChild(caption, entryType));
    return inserted->get();
}

cMenu* cMenu::ReturnMenuPerTag(const QString& tag)
{
    // Only a menu or a submenu matches itself, so a submenu child is matched by its own recursive
    // call rather than here.
    if ((m_entryType == Menu || m_entryType == Submenu) && m_tag == tag)
        return this;
    for (int i = 1; i <= childCount(); ++i) {
        cMenu* child = m_children[i].get();
        if (!child)
            continue;
        if (child->m_entryType == Submenu) {
            if (cMenu* found = child->ReturnMenuPerTag(tag))
                return found;
        } else if ((child->m_entryType == Item || child->m_entryType == Separator) && child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

// The search starts at 1, so the placeholder is never compared.
int cMenu::childPosition(const QString& tag) const
{
    for (int i = 1; i <= childCount(); ++i) {
        if (m_children[i] && m_children[i]->m_tag == tag)
            return i;
    }
    return 0;
}

cMenu::Place cMenu::locate(const QString& tag)
{
    const cMenu* found = ReturnMenuPerTag(tag);
    // A top-level menu that finds itself has no parent to change.
    if (!found || !found->m_parent)
        return Place::Nowhere;
    // Here means a direct child of this node, judged by tag. Deeper means some child submenu holds
    // it.
    return found->m_parent->m_tag == m_tag ? Place::Here : Place::Deeper;
}

void cMenu::atTaggedChild(const QString& tag, const std::function<void(cMenu& holder, int position)>& act)
{
    switch (locate(tag)) {
    case Place::Nowhere:
        return;
    case Place::Deeper:
        // Each child submenu runs locate again; those without the tag stop at Nowhere, so act
        // reaches only the node that holds the tagged child.
        for (int i = 1; i <= childCount(); ++i) {
            if (m_children[i] && m_children[i]->m_entryType == Submenu)
                m_children[i]->atTaggedChild(tag, act);
        }
        return;
    case Place::Here:
        if (const int position = childPosition(tag))
            act(*this, position);
        return;
    }
}

void cMenu::DeletePerTag(const QString& tag)
{
    atTaggedChild(tag, [](cMenu& holder, int position) {
        // Erasing removes the child together with everything below it. The list's hold on that
        // subtree ends here.
        holder.m_children.erase(holder.m_children.begin() + position);
    });
}

void cMenu::MoveItemPerTag(const QString& tag, const QString& direction)
{
    atTaggedChild(tag, [&direction](cMenu& holder, int position) {
        MenuList& children = holder.m_children;
        // Position 1 never moves up, since that would swap with the placeholder. The last child
        // never moves down.
        if (direction == QLatin1String("UP") && position >= 2)
            std::swap(children[position], children[position - 1]);
        else if (direction == QLatin1String("DOWN") && position < holder.childCount())
            std::swap(children[position], children[position + 1]);
    });
}

QString cMenu::CleanString(const QString& text)
{
    static const std::pair<const char16_t*, const char*> spelledOut[] = {
        {u"\u00c4", "Ae"}, {u"\u00e4", "ae"}, {u"\u00d6", "Oe"}, {u"\u00f6", "oe"},
        {u"\u00dc", "Ue"}, {u"\u00fc", "ue"}, {u"\u00df", "ss"},
    };
    QString result = text;
    // Umlauts are spelled out before the drops, so "Datei-Öffnen" becomes "DateiOeffnen".
    for (const auto& [found, replacement] : spelledOut)
        result.replace(QString::fromUtf16(found), QLatin1String(replacement), Qt::CaseSensitive);
    for (const QChar dropped : {QChar(u' '), QChar(u'-'), QChar(u'.'), QChar(u'\\'), QChar(u'#')})
        result.remove(dropped, Qt::CaseSensitive);
    return result;
}

QString cMenu::target() const
{
    switch (m_entryType) {
    case Menu:
        return m_name;
    case Submenu:
        // Every submenu uses one shared temporary variable. menuCode assigns it just before that
        // submenu's item calls.
        return tempMenu;
    default:
        return QString();
    }
}

QString cMenu::handlerPrefix() const
{
    switch (m_entryType) {
    case Menu:
        return m_name;
    case Submenu:
        // A submenu's items take the name of the node holding the submenu as their prefix.
        return m_parent ? m_parent->m_name : QString();
    default:
        return QString();
    }
}

void cMenu::handlerStarts(std::vector<HandlerStart>& starts) const
{
    const QString prefix = handlerPrefix();
    for (int i = 1; i <= childCount(); ++i) {
        const cMenu* child = m_children[i].get();
        if (!child)
            continue;
        if (child->m_entryType == Submenu)
            child->handlerStarts(starts);
        else if (child->m_entryType == Item)
            starts.push_back({child, prefix, prefix + JavaNames::identifierCharacters(CleanString(child->m_caption))});
    }
}

// For example "    Menue hatMenueDatei;" followed by CRLF.
QString cMenu::GenerateMenuInitCode() const { return QStringLiteral("    Menue ") + m_name + QLatin1Char(';') + crlf; }

QString cMenu::menuCode(const HandlerNames& names) const
{
    QString text;
    if (m_entryType == Menu) {
        text += indent + m_name + QStringLiteral(" = new Menue(") + stringLiteral(m_caption) + QStringLiteral(");") +
                crlf;
    } else if (m_entryType == Submenu) {
        const QString holder = m_parent ? m_parent->m_name : QString();
        text += indent + tempMenu + QStringLiteral(" = ") + holder + QStringLiteral(".neuesUntermenue(") +
                stringLiteral(m_caption) + QStringLiteral(");") + crlf;
    }
    const QString receiver = target();
    for (int i = 1; i <= childCount(); ++i) {
        const cMenu* child = m_children[i].get();
        if (!child)
            continue;
        switch (child->m_entryType) {
        case Submenu:
            // The submenu's lines come inline, in menu order. The temporary variable therefore
            // holds this submenu while its own item calls run.
            text += child->menuCode(names);
            break;
        case Item:
            // Every item needs an entry in names; at() throws std::out_of_range for an item that
            // has none.
            text += indent + receiver + QStringLiteral(".haengeZeileAn(") + stringLiteral(child->m_caption) +
                    QStringLiteral(", ") + dq + names.at(child) + dq + QStringLiteral(");") + crlf;
            break;
        case Separator:
            text += indent + receiver + QStringLiteral(".haengeTrennungAn();") + crlf;
            break;
        default:
            break;
        }
    }
    return text;
}

QString cMenu::menuEventCode(const HandlerNames& names) const
{
    QString text;
    for (int i = 1; i <= childCount(); ++i) {
        const cMenu* child = m_children[i].get();
        if (!child)
            continue;
        if (child->m_entryType == Submenu) {
            text += child->menuEventCode(names);
        } else if (child->m_entryType == Item) {
            // Writes one empty handler method per item, followed by an empty line.
            text += QStringLiteral("    public void ") + names.at(child) + QStringLiteral("()") + crlf +
                    QStringLiteral("    {") + crlf + crlf + QStringLiteral("    }") + crlf + crlf;
        }
    }
    return text;
}

QString cMenu::CreateKIVString(int depth) const
{
    QString text;
    if (m_entryType == Menu) {
        const QChar nul(0);
        // A top-level menu line is depth 0 and kind 0, then name and caption, joined by the
        // character 0 with line breaks removed.
        text = QStringLiteral("0") + nul + QStringLiteral("0") + nul + platform::withoutLineBreaks(m_name) + nul +
               platform::withoutLineBreaks(m_caption) + crlf;
        // The reader expects depth 1 inside a fresh top-level menu.
        LinePlace at{this, 1};
        appendChildLines(text, 1, at);
    } else {
        // Any other node is written as if the reader already stood in its parent at the given
        // depth, so its own line carries that depth.
        LinePlace at{m_parent, depth};
        appendKIVLine(text, m_parent, depth, at);
    }
    return text;
}

// The reader of these lines adds a line to the node it stands in when the
// line's depth is the one it expects there; a less deep line first takes it
// one level up, and the depth of that line is expected from then on. After
// a submenu's line it stands in the submenu expecting depth 2. The depths
// written follow that reader, so every tree it builds reads back the same:
// for a tree with submenus one level deep they are the levels in the tree.
void cMenu::appendKIVLine(QString& text, const cMenu* holder, int level, LinePlace& at) const
{
    // Only submenu, item and separator lines are written. A Menu node or an unknown type writes
    // nothing, and neither does anything below it.
    if (m_entryType < Submenu || m_entryType > Separator)
        return;
    int depth = at.depth;
    if (at.holder != holder) {
        // Back up one level; depth 0 would start a new top-level menu.
        depth = std::min(level, at.depth - 1);
        if (depth == 0)
            depth = -1;
        at = LinePlace{holder, depth};
    }
    const QChar nul(0);
    text += QString::number(depth) + nul + QString::number(m_entryType);
    if (m_entryType != Separator)
        text += nul + platform::withoutLineBreaks(m_caption);
    text += crlf;
    if (m_entryType == Submenu) {
        // After a submenu's line the reader stands in that submenu and expects depth 2.
        at = LinePlace{this, 2};
        appendChildLines(text, level + 1, at);
    }
}

void cMenu::appendChildLines(QString& text, int level, LinePlace& at) const
{
    for (int i = 1; i <= childCount(); ++i) {
        const cMenu* child = m_children[i].get();
        if (child && child->m_entryType != Menu)
            child->appendKIVLine(text, this, level, at);
    }
}

QString GetMenuCode(const MenuList& menus, const QString& part, const cMenu::HandlerNames& names)
{
    const bool init = part == QLatin1String("init");
    const bool main = part == QLatin1String("main");
    const bool events = part == QLatin1String("events");
    if (!init && !main && !events)
        return QString();

    // The temporary variable shared by all submenus is declared once, ahead of the menus' own
    // declarations.
    QString text = init ? QStringLiteral("    Menue hatMenueTemp;") + crlf : QString();
    // The loop starts at 1 and skips the list's placeholder.
    for (std::size_t i = 1; i < menus.size(); ++i) {
        const cMenu* menu = menus[i].get();
        if (!menu)
            continue;
        if (init)
            text += menu->GenerateMenuInitCode();
        else if (main)
            text += menu->menuCode(names);
        else
            text += menu->menuEventCode(names);
    }
    return text;
}

} // namespace project
