#pragma once
// Lists of entity references that host and plug-in hand each other as framework objects: the picks
// of a gesture, the current selection, the members of a region. The constant view only reads; the
// list itself can be refilled. A list keeps its references in one shared sequence, so handing them
// on as a sequence copies nothing.

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/base/entityreference.h"

namespace host {

class IEntityReferenceConstListInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IEntityReferenceConstList", {0x23b1527ebcd736e6, 0x8edca8c553de4ee6}};

    virtual std::size_t count() const = 0;
    // The reference at `index`; an index at or past the count raises std::out_of_range.
    virtual const EntityReference& at(std::size_t index) const = 0;
    // All references, in order, sharing the list's data.
    virtual const EntityReferenceSequence& references() const = 0;
};

class IEntityReferenceListInterface : public IEntityReferenceConstListInterface {
  public:
    using ZynParent = IEntityReferenceConstListInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IEntityReferenceList",
                                                        {0x4f2a9c61d83e3b05, 0xb7e1d40c2a9f6e18}};

    virtual void reset() = 0;
    virtual void append(const EntityReference& reference) = 0;
    virtual void assign(const EntityReferenceSequence& references) = 0;
    // Bulk updates, each answering the references it changed, in the order given: `addReferences`
    // appends those the list does not hold yet (each once), `removeReferences` takes away those it
    // holds. Adding costs what it is given, not what the list holds; a removal that takes
    // something away also walks the list once.
    virtual EntityReferenceSequence addReferences(const EntityReferenceSequence& references) = 0;
    virtual EntityReferenceSequence removeReferences(const EntityReferenceSequence& references) = 0;
};

// Makes the lists a tool keeps between calls, such as what it highlights.
class IEntityReferenceListFactoryInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IEntityReferenceListFactory", {0x9a41d7c3e56b2f08, 0xc3e87a15b20d49f6}};
    // A new, empty list.
    virtual Zyn::ZynSmartPointer<IEntityReferenceListInterface> createList() = 0;
};

// The references of a list that one service resolves, by entity type: the type ids in the order they
// first come, and per type the object and piece ids in list order.
struct EntityReferenceGroup {
    Zyn::ZynIService service;
    std::vector<std::uint64_t> typeIds;
    std::map<std::uint64_t, std::vector<std::pair<std::int64_t, std::int64_t>>> ids;

    // The group's references, type by type.
    EntityReferenceSequence references() const;
};

// A list walked as groups: one group per resolving service, in the order the services first come.
std::vector<EntityReferenceGroup> referenceGroups(const IEntityReferenceConstListInterface& list);
// Appends every reference of a group to the list, type by type.
void appendGroup(IEntityReferenceListInterface& list, const EntityReferenceGroup& group);

}  // namespace host
