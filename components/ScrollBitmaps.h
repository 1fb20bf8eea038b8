#pragma once
// The pictures of the scroll bars in the previews, drawn in code and
// registered in the bitmap registry:
//   SCROLL_UP, SCROLL_DOWN     15 x 16  buttons of a vertical bar
//   SCROLL_LEFT, SCROLL_RIGHT  16 x 15  buttons of a horizontal bar
//   SCROLL_BAR_V               15 x 5   track of a vertical bar
//   SCROLL_BAR_H               5 x 15   track of a horizontal bar
namespace components {

void registerScrollBitmaps();

} // namespace components
