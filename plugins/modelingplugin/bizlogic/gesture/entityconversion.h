#pragma once
// The two forms in which picks reach a tool's handlers, and the conversions between them.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/entity/entityreferencelist.h"

namespace drovek::vorla::plugin::modeling {

// The sequence of the references of `list` (empty for an empty list).
host::EntityReferenceSequence entRefListToSeq(
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& list);
// A list holding the references of `sequence`, in order.
Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> entRefSeqToConstList(
    const host::EntityReferenceSequence& sequence);

}  // namespace drovek::vorla::plugin::modeling
