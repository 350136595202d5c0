// The display plug-in's framing commands: the camera frames the box of what the tool lists, or the
// box of the whole model. Framing changes only the view: no step, no notice of the model.

#include <array>
#include <vector>

#include "host/api/entity/entityreferencelist.h"
#include "host/api/keys/tools.h"
#include "host/base/liveparts.h"
#include "host/camera/virtualcamera.h"
#include "host/commands/commandhandlers.h"
#include "host/display/viewframing.h"
#include "host/geometry/modelextent.h"

namespace host {
namespace {

std::array<double, 3> cornerOf(const Zyn::ZynDouble3DPoint& point) {
    return {point.x, point.y, point.z};
}

}  // namespace

Zyn::ZynResult_22_3 commands::zoomTo(CommandCall& call) {
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list;
    if (!LiveParts::isLive() || !call.parameters().getValue(parameterkey::Entities, list) || !list) {
        return Zyn::ZynResult_22_3::failure();
    }
    const EntityReferenceSequence entities = list->references();
    const Box3 box = ModelExtent::of(std::vector<EntityReference>(entities.begin(), entities.end()));
    if (box.isEmpty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    VirtualCamera::frameBox(cornerOf(box.min), cornerOf(box.max));
    return {};
}

Zyn::ZynResult_22_3 commands::fitView(CommandCall& /*call*/) {
    return viewframing::fitModel() ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

}  // namespace host
