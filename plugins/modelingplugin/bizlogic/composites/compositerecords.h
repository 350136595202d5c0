#pragma once
// The rows the composite panels list: one per ply (its names, colour, material, thickness, angle and
// the area it covers) and one per zone (its name and the names of its plies in stack order), and
// the emptying of a panel record, whole or its zone part alone.

#include "host/api/composites/compositedataservice.h"
#include "host/api/composites/layeredpanel.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

ModelingServiceModule::CompositePlyRow makePlyRow(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface>& ply);
ModelingServiceModule::CompositeZoneRow makeZoneRow(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface>& zone);

void clearCompositeRecord(ModelingServiceModule::CompositePanelRecord& record);
void clearPlyTable(ModelingServiceModule::CompositePanelRecord& record);

}  // namespace drovek::vorla::plugin::modeling
