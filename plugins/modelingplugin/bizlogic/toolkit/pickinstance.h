#pragma once
// The part instance a pick lies on, for the tools that make things on instances: a piece picked on
// a further instance of its part lies there, anything else of a part on the part's first instance.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"

namespace drovek::vorla::plugin::modeling {

using PickInstancePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>;

// The first instance of a part; empty for no part or a part without instances.
PickInstancePointer firstInstanceOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>& part);

// The instance a pick lies on: its entity's, when the pick names a part or an instance; for a piece
// of a body picked on a further instance of its part, that instance; for any other piece of a body or
// a mesh, the first instance of the part that owns it.
PickInstancePointer instanceOfPick(const host::EntityReference& pick);

}  // namespace drovek::vorla::plugin::modeling
