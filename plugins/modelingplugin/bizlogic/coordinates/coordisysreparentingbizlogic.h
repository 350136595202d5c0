#pragma once
// The regrouping of coordinate systems in the browser (CoordiSysReparentingBizlogic, declared with
// the interfaces the host shares), and the way a tool hands it to its change's record.

#include "host/api/commands/editentityhelper.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "plugins/modelingplugin/api/coordisysreparentingbizlogic.h"

namespace drovek::vorla::plugin::modeling {

// Regroups the coordinate systems among `systems` now and hands the regrouping to `record`, which
// runs it again after its undo and redo; an empty list leaves the record as it is.
void regroupCoordinateSystems(const Zyn::EOM::IEOMObjectSequence& systems, URModelingImpl1& record);

// What an edit in place hands back: its `command`, followed, under the command's own label, by a
// record that regroups the systems the edited `entities` referred to before (`before`) and refer to
// now, both now and after undo and redo; the command alone when there are none.
Zyn::ZynSmartPointer<appfw::IURCommandInterface> withEditRegrouping(
    const Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command,
    const Zyn::EOM::IEOMObjectSequence& before, const appfw::IEntities& entities);

// What an edit in place written through the host's property write (`host::EditEntityHelper`) adds
// to its own step: a record that regroups the systems the edited `entities` refer to as the edit
// begins (when this is called) and once it is written, both now and after undo and redo; no record
// when there are none.
host::EditEntityHelper::AfterEdit regroupingAfterEdit(const appfw::IEntities& entities);

}  // namespace drovek::vorla::plugin::modeling
