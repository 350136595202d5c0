#pragma once
// Conversions between the forms in which entity references travel: a sequence, and a list object
// that host and plug-in hand each other. A list keeps its references as a shared sequence, so a
// conversion either way shares the data instead of copying it. Each conversion between list and
// sequence is counted, so that a caller's cost can be checked. References also turn into the live
// entities they name, through the root manager, and entities back into their references.

#include <cstdint>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/entity.h"

namespace host {

// A list of entities named by references, as the tools hand a selection to a command: its
// entities are those the references name now, and its references travel on as they are.
class IReferencedEntityListInterface : public drovek::vorla::appfw::IEntityListInterface {
  public:
    using ZynParent = drovek::vorla::appfw::IEntityListInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"Drovek.Modeling.IReferencedEntityList",
                                                        {0xd5eef9f95d8b49cf, 0xbb0ac4bc8c62c649}};
    // The references the list was made of, in order, sharing the list's data.
    virtual Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> getEntityReferenceList() = 0;
    ~IReferencedEntityListInterface() override = default;
};

class EntConvert {
  public:
    // A new list holding `references`, in order.
    static Zyn::ZynSmartPointer<IEntityReferenceListInterface> toEntRefList(
        const EntityReferenceSequence& references);
    // A new list holding the references a tool keeps in a vector, in the vector's order.
    static Zyn::ZynSmartPointer<IEntityReferenceListInterface> toOrderEntRefList(
        const std::vector<EntityReference>& references);
    // The references of `list` (none for an empty pointer).
    static EntityReferenceSequence toEntRefSeq(
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& list);

    // A list of the entities the references name (one conversion to a list).
    static Zyn::ZynSmartPointer<IReferencedEntityListInterface> toEntList(
        const EntityReferenceSequence& references);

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
