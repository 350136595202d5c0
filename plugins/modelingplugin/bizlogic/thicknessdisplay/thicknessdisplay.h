#pragma once
// The thickness display: shows the shell thickness or offset of faces and 2-D elements as a colour
// contour over grey bodies. It belongs to the auto-thickness tool as a plain member and writes nothing
// into the model.

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/display/colordatamap.h"

namespace drovek::vorla::plugin::modeling {

class ThicknessDisplay {
  public:
    // The eleven contour colours from blue (smallest) to red (largest), made once per process and
    // shared with every caller.
    static Zyn::ZynSequence<Zyn::ZynFloat3DPoint> colorPalette();
    // The palette spread over the whole normalised range; empty without a display data manager.
    static Zyn::ZynSmartPointer<host::ZynIColorDataMapAdapterInterface> createFullColorMap();
    // The palette spread over the lower half, red held briefly, grey above.
    static Zyn::ZynSmartPointer<host::ZynIColorDataMapAdapterInterface> createHalfColorMap();
};

}  // namespace drovek::vorla::plugin::modeling
