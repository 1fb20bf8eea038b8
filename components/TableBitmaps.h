#pragma once
// The header pieces of the table preview: TABLE_HEADER (5 x 20), one header
// cell, and TABLE_SEPERATOR (2 x 20), the divider between two cells.
namespace components {

void registerTableBitmaps();

} // namespace components
