#pragma once
// The regrouping of coordinate systems in the browser (CoordiSysReparentingBizlogic, declared with
// the interfaces the host shares), and the way a tool hands it to its change's record.

#include "host/api/model/eomobject.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "plugins/modelingplugin/api/coordisysreparentingbizlogic.h"

namespace drovek::vorla::plugin::modeling {

// Regroups the coordinate systems among `systems` now and hands the regrouping to `record`, which
// runs it again after its undo and redo; an empty list leaves the record as it is.
void regroupCoordinateSystems(const Zyn::EOM::IEOMObjectSequence& systems, URModelingImpl1& record);

}  // namespace drovek::vorla::plugin::modeling
