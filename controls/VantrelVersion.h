#pragma once
// The version of the Vantrel library file: four numbers (major, minor,
// revision, build), set in controls/CMakeLists.txt. Exported as a plain C
// function so that the designer can ask a loaded library file for it by
// name, without linking against it.
#include "controls/VantrelExport.h"

#include <cstdint>

extern "C" VANTREL_EXPORT void VantrelFileVersion(int32_t* major, int32_t* minor, int32_t* revision,
                                                  int32_t* build);

// The name under which the function is looked up.
#define VANTREL_FILE_VERSION_SYMBOL "VantrelFileVersion"
