/*
 * Writes each of the four version numbers only through a non-null pointer, so a caller can pass
 * null for any number it does not need.
 */
#include "controls/VantrelVersion.h"

extern "C" VANTREL_EXPORT void VantrelFileVersion(int32_t* major, int32_t* minor, int32_t* revision,
                                                  int32_t* build)
{
    if (major)
        *major = VANTREL_VERSION_MAJOR;
    if (minor)
        *minor = VANTREL_VERSION_MINOR;
    if (revision)
        *revision = VANTREL_VERSION_REVISION;
    if (build)
        *build = VANTREL_VERSION_BUILD;
}
