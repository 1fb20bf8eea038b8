/*
 * Constructs a vertical ScrollBar and draws it once through Refresh.
 */
#include "controls/ctlScrollV.h"

namespace vantrel {

ctlScrollV::ctlScrollV(QWidget* parent) : ScrollBar(Orientation::Vertical, parent) { Refresh(); }

} // namespace vantrel
