/*
 * Gives tools the view's size and its model-to-screen mapping, all taken from VirtualCamera, so
 * that contains tests a point against the same viewport that toScreen maps into.
 */
#include "framework/kernel/zynobjectimpl.h"
#include "host/api/display/zynidisplayviewportadapterinterface.h"
#include "host/camera/virtualcamera.h"

namespace host {

namespace {

class CameraViewport : public Zyn::Framework::ZynObjectImpl<ZynIDisplayViewportAdapterInterface> {
  public:
    int width() const override { return VirtualCamera::ViewportWidth; }
    int height() const override { return VirtualCamera::ViewportHeight; }
    std::array<double, 2> toScreen(const std::array<double, 3>& model) const override {
        return VirtualCamera::toScreen(model);
    }
    // The range is half open: with a width of 800, x = 0 and x = 799.5 are inside and x = 800 is
    // not. A NaN coordinate fails the comparisons and counts as outside.
    bool contains(double x, double y) const override {
        return x >= 0.0 && y >= 0.0 && x < width() && y < height();
    }
};

}  // namespace

Zyn::ZynSmartPointer<ZynIDisplayViewportAdapterInterface> DisplayViewport::service() {
    return Zyn::ZynSmartPointer<ZynIDisplayViewportAdapterInterface>(
        Zyn::Framework::makeObject<CameraViewport>().get());
}

}  // namespace host
