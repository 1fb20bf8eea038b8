#pragma once
// What a host window sees of a library control besides its own members:
// the persisted settings. A newly placed control starts from its defaults
// (InitProperties); a control of a loaded window reads the host's property
// bag (ReadProperties); saving the window writes every setting
// (WriteProperties). Controls without settings keep the empty defaults.
#include "controls/VantrelExport.h"

namespace platform {
class PropertyBag;
}

namespace vantrel {

class VANTREL_EXPORT HostedControl
{
public:
    virtual ~HostedControl();

    virtual void InitProperties() {}
    virtual void ReadProperties(const platform::PropertyBag& bag) { (void)bag; }
    virtual void WriteProperties(platform::PropertyBag& bag) const { (void)bag; }
};

} // namespace vantrel
