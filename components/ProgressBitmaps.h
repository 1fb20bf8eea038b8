#pragma once
// The frame and band pictures of the progress bar preview (PROGRESS_CORNER_LT
// ... PROGRESS_UNFILLED_BOTTOM), drawn in code and registered in the bitmap
// registry.
namespace components {

void registerProgressBitmaps();

} // namespace components
