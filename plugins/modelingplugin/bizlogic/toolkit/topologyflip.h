#pragma once
// The geometry plug-in's flip of the topological direction of edges and faces, as the tools drive
// it: a new flip command object (itself the undo command of what it turns), and the request that
// names the pieces to turn.

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/commands/geomcommands.h"
#include "host/api/entity/entityreferencelist.h"

namespace drovek::vorla::plugin::modeling {

using FlipCommand = Zyn::ZynSmartPointer<host::ZynIFlipTopologyDirectionGesCommandInterface>;

// A new flip command object; empty without the geometry plug-in's command service.
FlipCommand flipCommandObject();

// The request of a flip: a gesture record whose first picked list names the pieces. The record
// carries the list by reference: the caller holds it while the flip runs.
Zyn::CmdParameters flipRequest(const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& pieces);

}  // namespace drovek::vorla::plugin::modeling
