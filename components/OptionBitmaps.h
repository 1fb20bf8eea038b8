#pragma once
// The radio bullets of the group preview, 16 x 16 on a white ground:
// OPTION_INACTIVE (an empty ring) and OPTION_ACTIVE (the ring with a dot).
namespace components {

void registerOptionBitmaps();

} // namespace components
