/*
 * Constructs a horizontal ScrollBar and draws it once through Refresh.
 */
#include "controls/ctlScrollH.h"

namespace vantrel {

ctlScrollH::ctlScrollH(QWidget* parent) : ScrollBar(Orientation::Horizontal, parent) { Refresh(); }

} // namespace vantrel
