#pragma once
// The horizontal scroll bar of the library ("Vantrel.ctlScrollH"), see ScrollBar.
#include "controls/ScrollBar.h"

namespace vantrel {

class VANTREL_EXPORT ctlScrollH : public ScrollBar
{
    Q_OBJECT
public:
    explicit ctlScrollH(QWidget* parent = nullptr);
};

} // namespace vantrel
