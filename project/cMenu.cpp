#include "project/cMenu.h"

namespace project {

MenuList newMenuList() { return MenuList{std::make_shared<cMenu>()}; }

cMenu::cMenu() : m_children(1) {}

} // namespace project
