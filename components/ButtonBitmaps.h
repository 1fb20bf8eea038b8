#pragma once
// The eight 10 x 10 frame pieces of the button preview (BUTTON_OL ...
// BUTTON_UR), drawn in code and registered in the bitmap registry.
namespace components {

void registerButtonBitmaps();

} // namespace components
