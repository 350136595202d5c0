/*
 * Frames the camera on the extent of the live model, or starts the camera afresh when that extent
 * is empty.
 */
#include "host/display/viewframing.h"

#include <array>

#include "host/base/liveparts.h"
#include "host/camera/virtualcamera.h"
#include "host/geometry/modelextent.h"

namespace host::viewframing {

bool fitModel() {
    if (!LiveParts::isLive()) {
        return false;
    }
    const Box3 box = ModelExtent::ofModel();
    if (box.isEmpty()) {
        // An empty box has no corners to frame.
        VirtualCamera::startFresh();
    } else {
        VirtualCamera::frameBox({box.min.x, box.min.y, box.min.z}, {box.max.x, box.max.y, box.max.z});
    }
    return true;
}

}  // namespace host::viewframing
