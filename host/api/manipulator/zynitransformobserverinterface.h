#pragma once
// Follows the transform manipulator of the transform service while a tool drives it. The service
// tells every registered observer when its manipulator is started and released, each step of a
// drag and the drag's end (as the 16 values of a 4x4 matrix, row by row, that move the frame from
// where it stood when the drag began), and when its state or its mode changes.

#include <cstdint>
#include <string>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"

namespace drovek::vorla::appfw {

class ZynITransformObserverInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.ZynITransformObserver",
                                                        {0x5157494be91136bc, 0x8138e35b9d13aaeb}};

    // The manipulator was started under its key.
    virtual Zyn::ZynResult_22_3 manipulatorStarted() = 0;
    // The manipulator was let go: it is hidden and attached to nothing.
    virtual Zyn::ZynResult_22_3 manipulatorReleased() = 0;
    // A step of a drag: the move from the frame at the drag's start to where the pointer is now.
    virtual Zyn::ZynResult_22_3 transforming(const Zyn::ZynSequence<double>& matrix) = 0;
    // The drag ended with this move; the manipulator's frame has taken it.
    virtual Zyn::ZynResult_22_3 transformChanged(const Zyn::ZynSequence<double>& matrix) = 0;
    // The state text the state property answers now.
    virtual Zyn::ZynResult_22_3 stateChanged(const std::string& state) = 0;
    // The mode the mode property answers now.
    virtual Zyn::ZynResult_22_3 modeChanged(std::int32_t mode) = 0;
};

}  // namespace drovek::vorla::appfw
