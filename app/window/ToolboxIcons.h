#pragma once
// The fifteen tools of the toolbox: key, toolbox caption, bitmap name and
// the caption of the matching item in the menu "&Komponenten". Tool i (1..15)
// is component type i. The icons are 16 x 16 pictures on magenta (the
// toolbar's colour key), drawn in code and registered in the bitmap registry
// under their names in upper case.
#include <QString>
#include <array>

namespace app {

struct ToolboxTool
{
    QString key;
    QString caption;      // in the toolbox
    QString bitmap;       // as the program asks for it
    QString menuCaption;  // in the menu "&Komponenten"
};

constexpr int ToolCount = 15;

// In toolbox order; element 0 is tool 1.
const std::array<ToolboxTool, ToolCount>& toolboxTools();

// Registers the fifteen icons (once).
void registerToolboxIcons();

} // namespace app
