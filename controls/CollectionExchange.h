#pragma once
// The two texts through which the grid hands a collection property to the
// collection editor and takes the result back. CollectionTemplate is set
// before the editor opens; CollectionValue holds the value while the editor
// is open, the result afterwards (changed only when the user accepts), and
// "" once the grid has taken it.
#include "controls/VantrelExport.h"
#include <QString>

namespace vantrel {

VANTREL_EXPORT QString& CollectionTemplate();
VANTREL_EXPORT QString& CollectionValue();

} // namespace vantrel
