/*
 * Tells handlers of two display domains, first geometry and then meshes, what is shown; each gets
 * its own event without a payload.
 */
#include "host/api/tools/displaydomains.h"

#include "host/api/tools/eventhandler.h"

namespace host::displaydomain {

void notifyDisplaysUpdated() {
    Zyn::ZynEvent geometry;
    geometry.id = GeometryShown;
    EventHandler::instance().sendDomainEvent(GeomModelDisplay, geometry);
    Zyn::ZynEvent meshes;
    meshes.id = MeshShown;
    EventHandler::instance().sendDomainEvent(FEM, meshes);
}

}  // namespace host::displaydomain
