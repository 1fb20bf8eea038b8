#pragma once
// The text a number edit of the grid commits: the number with "." as its
// decimal point, without leading zeros and without trailing zeros after
// the point, whatever the system's number format is ("1.5" -> "1.5",
// "007" -> "7", "1.000" -> "1"). The editor turns "," into "." while the
// user types, so both are read as the decimal point here. Text that is no
// number commits "0".
#include "controls/VantrelExport.h"
#include <QString>

namespace vantrel {

class VANTREL_EXPORT NumberCommit
{
public:
    // Whether the typed text is a number the commit can read.
    static bool isNumber(const QString& typed);
    static QString committedText(const QString& typed);
};

} // namespace vantrel
