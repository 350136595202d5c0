#pragma once
// The viewport of the 3-D view as the display hands it to services that work under the pointer,
// such as snapping: its size in pixels, and where a model point lies in it. The headless host has
// one viewport, seen through the camera (`VirtualCamera`); `DisplayViewport::service` hands
// it out.

#include <array>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace host {

class ZynIDisplayViewportAdapterInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.ZynIDisplayViewportAdapter",
                                                        {0x2f8a61c4e93d0b75, 0x8d14b7e25a6c3f09}};

    virtual int width() const = 0;
    virtual int height() const = 0;
    // The pixel of a model point, x to the right and y downwards from the top-left corner.
    virtual std::array<double, 2> toScreen(const std::array<double, 3>& model) const = 0;
    // Whether a pixel lies inside the viewport.
    virtual bool contains(double x, double y) const = 0;
};

class DisplayViewport {
  public:
    // The viewport of the live host's view.
    static Zyn::ZynSmartPointer<ZynIDisplayViewportAdapterInterface> service();
};

}  // namespace host
