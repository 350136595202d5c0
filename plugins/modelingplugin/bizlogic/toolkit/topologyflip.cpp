/*
 * Gets the flip command object from the geometry command service and builds the parameters that
 * tell it which pieces to turn.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/topologyflip.h"

#include "framework/kernel/zynevent.h"
#include "host/api/base/servicehelper.h"
#include "host/api/gesture/gestureeventrecord.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

FlipCommand flipCommandObject() {
    const auto service =
        softCast<host::ZynIGeomPluginGesCommandsInterface>(host::ServiceHelper::getGeomCommandService());
    return service ? service->getFlipTopologyDirectionCommand() : FlipCommand();
}

// The list travels in nested layers: the record is the event's payload, the event is wrapped in a
// ZynAny, and that is the single parameter, under the ZynEvent key.
Zyn::CmdParameters flipRequest(const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& pieces) {
    host::GestureEventRecord record;
    record.entities = pieces;
    Zyn::ZynEvent event;
    event.id = host::geomcommandkey::FlipEventId;
    event.payload <<= record;
    Zyn::ZynAny_22_3 value;
    value <<= event;
    Zyn::CmdParameters request;
    request.push_back({host::geomcommandkey::ZynEvent, value});
    return request;
}

}  // namespace drovek::vorla::plugin::modeling
