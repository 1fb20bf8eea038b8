#pragma once
// Rebuilds the menu tree from the menu lines of a project file, one line at
// a time. Fields are joined by the character 0: a top-level menu line is
// depth 0, "0", name, caption; an entry line is depth, kind (1 submenu,
// 2 item, 3 separator) and, but for a separator, the caption.
#include "project/cMenu.h"

#include <QString>

namespace project {

class MenuLineReader
{
public:
    // Appends the top-level menus it reads to the list.
    explicit MenuLineReader(MenuList& menus) : m_menus(menus) {}

    // Fails with 9 for a line with fewer fields than it needs, with 13 for a
    // depth or kind that is no number, with 28 for a submenu 100 levels
    // below its top-level menu. Lines before the first top-level
    // menu and lines deeper than the current depth are passed over.
    void readLine(const QString& line);

private:
    MenuList& m_menus;
    cMenu* m_current = nullptr;
    int m_depth = 0;
    int m_level = 0; // of the current node, 0 for a top-level menu
};

} // namespace project
