#pragma once
// The program's heap in 2 MiB pages where the system offers them.
//
// Starting the designer touches some megabytes of fresh heap (fonts, the
// pictures of the window and of every component). The system hands out
// memory in 4 KiB pages on first touch, and each of those faults costs far
// more in a virtual machine than the work done on the page; 2 MiB pages
// need one fault where 4 KiB pages need 512. Where transparent huge pages
// are switched off, or another allocator than the C library's serves
// malloc, nothing changes.
#include <cstddef>

namespace platform {

// Prepares the heap: it grows in large steps, pictures and other large
// blocks come from it instead of from mappings of their own, and the part
// not yet touched is offered large pages. Called once, first thing in the
// program. Answers the bytes offered large pages (0 when none).
std::size_t useLargeHeapPages();

} // namespace platform
