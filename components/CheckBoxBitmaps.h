#pragma once
// The two 13 x 13 boxes of the check box preview, CHECKBOX_UNCHECKED and
// CHECKBOX_CHECKED, drawn in code and registered in the bitmap registry.
namespace components {

void registerCheckBoxBitmaps();

} // namespace components
