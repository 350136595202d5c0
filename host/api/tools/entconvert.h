#pragma once
// Conversions between the forms in which entity references travel: a sequence, and a list object
// that host and plug-in hand each other. A list keeps its references as a shared sequence, so a
// conversion either way shares the data instead of copying it. Each conversion between list and
// sequence is counted, so that a caller's cost can be checked. References also turn into the live
// entities they name, through the root manager, and entities back into their references.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/entity.h"

namespace host {

class EntConvert {
  public:
    // A new list holding `references`, in order.
    static Zyn::ZynSmartPointer<IEntityReferenceListInterface> toEntRefList(
        const EntityReferenceSequence& references);
    // The references of `list` (none for an empty pointer).
    static EntityReferenceSequence toEntRefSeq(
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& list);

    // The live entities the references name, in their order; a reference to nothing is left out.
    static drovek::vorla::appfw::IEntities toEntities(
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& list);
    static drovek::vorla::appfw::IEntities toEntities(const EntityReferenceSequence& references);
    // The references of the entities, in their order; an empty pointer is left out.
    static EntityReferenceSequence toEntRefSeq(const drovek::vorla::appfw::IEntities& entities);

    // Conversions between list and sequence made since the host started, either way.
    static std::int64_t conversions();
    static void startFresh();
};

}  // namespace host
