#pragma once
// The vertical scroll bar of the library ("Vantrel.ctlScrollV"), see ScrollBar.
#include "controls/ScrollBar.h"

namespace vantrel {

class VANTREL_EXPORT ctlScrollV : public ScrollBar
{
    Q_OBJECT
public:
    explicit ctlScrollV(QWidget* parent = nullptr);
};

} // namespace vantrel
