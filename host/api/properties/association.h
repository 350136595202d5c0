#pragma once
// Associations of the model (a section or material assigned to targets) and the change lists of
// the analysis-readiness checks, on which a change is recorded so that the affected checks can be
// run again. A change list belongs to one entity; the check manager hands it out.
//
// An association ties one property to targets of one part (the association's owner): whole parts,
// bodies and meshes, or faces, edges and elements of them. An object's associations are its
// referencing objects of class `objectclass::Association`: the property's, and its targets'.
// Type, kind and sub-kind are numbered as `associationkinds.h` says.

#include <cstdint>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/base/databunch.h"
#include "host/api/base/entityreference.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/model/associationkinds.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {

class IEOMAssociationInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMAssociation",
                                                   {0x0919f989e0c395ea, 0x66d01dde46a738da}};
    // Who made the association (`AssociationType`).
    virtual std::int32_t getAssociationType() = 0;
    // What its targets are (`AssociationKind`) and their dimension (`AssociationSubKind`).
    virtual std::int32_t getKind() = 0;
    virtual std::int32_t getSubKind() = 0;
    // The model object that owns the association.
    virtual ZynSmartPointer<IEOMObjectInterface> getParentObject() = 0;
    // The assigned property (its model object), or empty.
    virtual ZynSmartPointer<IEOMObjectInterface> getProperty() = 0;
    // The targets, as picks name them: whole objects first, then pieces, in the order of their ids.
    virtual host::EntityReferenceSequence getTargets() = 0;
    ~IEOMAssociationInterface() override = default;
};

// One recorded change: its number, the data that describes it and two flags.
struct ChangeRecord {
    std::uint32_t number = 0;
    drovek::vorla::plugin::modeling::DataBunch data;
    bool first = false;
    bool second = false;
};

class IEOMChangeListInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMChangeList",
                                                   {0x9d66499b2d92888f, 0x5b022d10523b65a5}};
    virtual void addChange(ChangeRecord record) = 0;
    virtual const std::vector<ChangeRecord>& changes() = 0;
    ~IEOMChangeListInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::appfw {

// What an association assigns, as the readiness checks tell associations apart: a material; a
// shell section or a beam span (which of the two, the assigned property's entity type says); a
// property of another class assigned to elements; or any other (its entity type says what).
enum class AssignedKind : std::int32_t {
    Other = 0,
    Material = 1,
    SectionOrSpan = 2,
    ElementProperty = 3,
};

// An association as the readiness checks meet it: what it assigns (`AssignedKind`) and the entity
// of the assigned property, empty when the property has none.
class IAssociationEntityInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IAssociationEntity",
                                                        {0x3e7c91d4a2b84f05, 0x8d16f0a3c5e2b794}};
    virtual std::int32_t getAssociationKind() = 0;
    virtual Zyn::ZynSmartPointer<IEntityInterface> getAssociatedEntity() = 0;
    // Brings the assigned mark of the assigned property in step with the model once the
    // association left it or came back: the property is marked while a live association with
    // targets ties it. A property without an entity has no mark.
    virtual void refreshAssignedMark() = 0;
    ~IAssociationEntityInterface() override = default;
};

// The readiness view as the user opened it: the model object whose readiness it examines.
class IARCheckEntityInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IARCheckEntity",
                                                        {0x5c1e7a93d40b4f68, 0x9a2d6e0b8c3f7154}};
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getContext() = 0;
    ~IARCheckEntityInterface() override = default;
};

class IARCheckEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IARCheckEntityManager",
                                                        {0x4a49e156e7eff4d0, 0x43d3751534774ddf}};
    // The change list of the entity's checks (an `IEOMChangeListInterface`), made on first use; an
    // empty entity has the model's own list.
    virtual Zyn::ZynIService getChangeList(const Zyn::ZynSmartPointer<IEntityInterface>& entity) = 0;
    // The readiness-check entity of the view the user has open, or empty while none is.
    virtual Zyn::ZynSmartPointer<IARCheckEntityInterface> getCurrentCheckEntity() = 0;
    // Opens the view on a context (a new current entity), or closes it for an empty context.
    virtual void setCurrentContext(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& context) = 0;
    ~IARCheckEntityManagerInterface() override = default;
};

}  // namespace drovek::vorla::appfw

namespace host {

class EOMChangeListBaseImpl {
  public:
    // Records a change on a change list; a handle that is no change list records nothing.
    static void setupChanges(const Zyn::ZynIService& changeList, std::uint32_t number,
                             const drovek::vorla::plugin::modeling::DataBunch& data, bool first, bool second);
    // Records a change of a geometry body (kind 3: its state changed) on the body's own list.
    static void setupChanges(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& body,
                             std::uint32_t number, const drovek::vorla::plugin::modeling::DataBunch& data,
                             bool first);
    // Records one change on the own list of each object: the object at an index gets the number
    // and the data at that index, and `first`; objects past the end of either list get none.
    static void setupChanges(const Zyn::EOM::IEOMObjectSequence& objects,
                             const std::vector<std::uint32_t>& numbers,
                             const std::vector<drovek::vorla::plugin::modeling::DataBunch>& data, bool first);
    // The changes recorded on an object's own list, in order.
    static std::vector<Zyn::EOM::ChangeRecord> changesOf(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object);
};

}  // namespace host
