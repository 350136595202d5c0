#pragma once
// Model load events and what they are made of. A load definition set (`objectclass::LoadDefinitionSet2`,
// entity `entitytype::LoadDefinitionSet`) holds the load definitions (`objectclass::ForceMoment`,
// `objectclass::UniformDistributedLoad`, ...), whose values are the properties of their entities
// (the keys of `definitionkey`). An application
// (`entitytype::ApplyLoad`) joins the set to the application regions of one instance and,
// for a load through a remote point, to that point. A model load event (`objectclass::ModelLoadEvent`)
// names the set, its applications, remote region, orientation and reference constraint; its entity's
// type follows the set's load kind. Everything here is journaled.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/gravityload.h"
#include "host/api/loads/regions.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace host {

// What a load definition set carries: set by the builders from the tool or the definitions' class.
enum class LoadKind : std::int32_t {
    None = 0,
    ForceMoment = 1,
    EnforcedMotion = 2,
    Pressure = 3,
    VariablePressure = 4
};

// Whether a load definition acts at once or over time.
enum class DefinitionKind : std::int32_t { Static = 1, Dynamic = 2 };

// Whether a load definition takes part in scenarios.
enum class DefinitionState : std::int32_t { Undecided = 0, InUse = 1, LeftOut = 2 };

// The definitions of a set that a scenario lists: those not left out that have an entity, in the
// set's order, with their entities' names and references, and the reference of the one in use:
// the definition at the set's active index when it is in use (none when that one has no entity),
// otherwise the first listed. The sequences share the set's own copy until a holder writes to its
// own; they are empty when the set lists none.
struct ListedDefinitions {
    Zyn::ZynSequence<icu::UnicodeString> names;
    Zyn::ZynSequence<EntityReference> references;
    EntityReference inUse;
};

// What a scenario lists of a model load event: its entity's name and reference, and what its set
// lists.
struct ListedLoadEvent {
    icu::UnicodeString name;
    EntityReference reference;
    ListedDefinitions definitions;
};

// The orientation of a load event: its Euler angles (z-x-z, radians) and the x and z axes of the
// frame they make.
struct OrientationValue {
    Zyn::ZynDouble3DPoint angles;
    Zyn::ZynDouble3DPoint xAxis;
    Zyn::ZynDouble3DPoint zAxis;
    friend bool operator==(const OrientationValue&, const OrientationValue&) = default;
};

}  // namespace host

namespace Zyn::PersistenceFW::CAEData {

// The model container that objects are made in; it counts the default names taken per class.
class IContainerInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IContainer",
                                                   {0x5d2e8b71c04f4a36, 0x9f80a3c6e1b7d254}};
    // The next free number of `name` among live objects of the qualified class (dots, not "::"):
    // one more than the highest "<name> n" taken, and at least `index` as it came in.
    virtual ZynResult_22_3 getNextNameIndex(const icu::UnicodeString& qualifiedType,
                                            const icu::UnicodeString& name, std::uint32_t& index) = 0;
    // A new object of the class, named, in the container.
    virtual ZynSmartPointer<EOM::IEOMObjectInterface> createObject(const icu::UnicodeString& className,
                                                                   const icu::UnicodeString& name) = 0;
    ~IContainerInterface() override = default;
};

}  // namespace Zyn::PersistenceFW::CAEData

namespace Zyn::EOM {

class IEOMLoadDefinitionSetInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMLoadDefinitionSet",
                                                   {0x17c4e9b2a65d4f03, 0x8b2a0f6d3e91c745}};
    // The live definitions of the set, in creation order.
    virtual IEOMObjectSequence getDefinitions() = 0;
    // The state of each of `getDefinitions`, in its order, as the set keeps them beside its list:
    // reading them reaches none of the definitions.
    virtual ZynSequence<std::int32_t> getDefinitionStates() = 0;
    // What a scenario lists of the set: its definitions that are not left out and have an entity.
    virtual host::ListedDefinitions getListedDefinitions() = 0;
    // A new definition of the class in the set, named.
    virtual ZynSmartPointer<IEOMObjectInterface> createDefinition(const icu::UnicodeString& className,
                                                                  const icu::UnicodeString& name) = 0;
    virtual std::uint64_t getActiveIndex() = 0;
    virtual void setActiveIndex(std::uint64_t index) = 0;
    virtual std::int32_t getLoadKind() = 0;
    virtual void setLoadKind(std::int32_t kind) = 0;
    // The container the set's definitions are made in (`IContainerInterface`).
    virtual ZynIService getContainer() = 0;
    ~IEOMLoadDefinitionSetInterface() override = default;
};

// A load definition: its class names the load, its kind says static or dynamic.
class IEOMLoadDefinitionInterface : public IEOMLoadInterface {
  public:
    using ZynParent = IEOMLoadInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMLoadDefinition",
                                                   {0x4a93c7d05e1b4f68, 0xa27d6e1c9f053b81}};
    // 1 static, 2 dynamic (`host::DefinitionKind`).
    virtual std::int32_t getKind() = 0;
    // The set the definition belongs to, or empty.
    virtual ZynSmartPointer<IEOMLoadDefinitionSetInterface> getDefinitionSet() = 0;
    // Whether the definition takes part in scenarios (`host::DefinitionState`).
    virtual std::int32_t getState() = 0;
    virtual void setState(std::int32_t state) = 0;
    ~IEOMLoadDefinitionInterface() override = default;
};

// What a load event of the model is: an application or a model load event.
class IEOMLoadEventInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMLoadEvent",
                                                   {0xc3f18a6e27d94b50, 0x96e2b4d08a7c1f3e}};
    ~IEOMLoadEventInterface() override = default;
};
using IEOMLoadEventSequence = ZynSequence<ZynSmartPointer<IEOMLoadEventInterface>>;

// An application of a definition set to the regions of one instance.
class IEOMApplyAppRegLoadInterface : public IEOMLoadEventInterface {
  public:
    using ZynParent = IEOMLoadEventInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMApplyAppRegLoad",
                                                   {0x0e6d2a9b4c7f4e15, 0xb58c13f0a6d2e974}};
    virtual IEOMRegionSequence getRegions() = 0;
    virtual void setRegions(const IEOMRegionSequence& regions) = 0;
    virtual bool getDistributionType() = 0;
    virtual void setDistributionType(bool distributed) = 0;
    virtual ZynSmartPointer<IEOMRegionInterface> getRemoteRegion() = 0;
    virtual void setRemoteRegion(const ZynSmartPointer<IEOMRegionInterface>& region) = 0;
    virtual ZynSmartPointer<IEOMLoadDefinitionSetInterface> getLoadDefinitionSet() = 0;
    virtual ZynSmartPointer<IEOMInstanceInterface> getInstance() = 0;
    ~IEOMApplyAppRegLoadInterface() override = default;
};

class IEOMModelLoadEventInterface : public IEOMLoadEventInterface {
  public:
    using ZynParent = IEOMLoadEventInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMModelLoadEvent",
                                                   {0x9d5a3e0f61c84b27, 0xa0e7c4b21f5d8e63}};
    using SetPointer = ZynSmartPointer<IEOMLoadDefinitionSetInterface>;
    using RegionPointer = ZynSmartPointer<IEOMRegionInterface>;
    using ConstraintPointer = ZynSmartPointer<IEOMModelConstraintEventInterface>;

    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    virtual bool getDistributionType() = 0;
    virtual void setDistributionType(bool distributed) = 0;
    virtual SetPointer getLoadDefinitionSet() = 0;
    virtual void setLoadDefinitionSet(const SetPointer& set) = 0;
    // What a scenario lists of the event; it lists no definitions when the event has no entity or
    // no live set, or when its set lists none.
    virtual host::ListedLoadEvent getListing() = 0;
    virtual ConstraintPointer getReferenceConstraint() = 0;
    virtual void setReferenceConstraint(const ConstraintPointer& constraint) = 0;
    virtual IEOMLoadEventSequence getApplications() = 0;
    virtual void setApplications(const IEOMLoadEventSequence& applications) = 0;
    virtual void clearApplications() = 0;
    virtual bool hasApplications() = 0;
    virtual RegionPointer getRemoteRegion() = 0;
    virtual void setRemoteRegion(const RegionPointer& region) = 0;
    virtual void clearRemoteRegion() = 0;
    virtual void setNodeTieRegions(const IEOMRegionSequence& regions,
                                   const IEOMObjectSequence& instances) = 0;
    virtual void clearNodeTieRegions() = 0;
    virtual IEOMRegionSequence getNodeTieRegions() = 0;
    virtual ZynSmartPointer<IEOMCoordSystemInterface> getCoordinateSystem() = 0;
    virtual void setCoordinateSystem(const ZynSmartPointer<IEOMCoordSystemInterface>& system) = 0;
    virtual void setOrientation(double alpha, double beta, double gamma) = 0;
    virtual void clearOrientation() = 0;
    virtual bool isOrientationSet() = 0;
    virtual host::OrientationValue getOrientationValue() = 0;
    virtual void setOrientationValue(const host::OrientationValue& value) = 0;
    // 1 while the event acts through a remote region, else 0; `setKindCode` records the code the
    // solver deck writes.
    virtual std::int32_t getKindCode() = 0;
    virtual void setKindCode(std::int32_t code) = 0;
    // The element the solver deck writes for a remote load; 0 without one.
    virtual std::int64_t getElementId() = 0;
    virtual void setElementId(std::int64_t id) = 0;
    // Host bookkeeping ahead of an edit: the event's derived data are rebuilt after it.
    virtual void prepareModification1() = 0;
    virtual void prepareModification2() = 0;
    virtual void prepareModification3() = 0;
    ~IEOMModelLoadEventInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

// The entity of a model load event; its type key says which kind of load it is.
class IModelLoadEventEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IModelLoadEventEntity",
                                                        {0x3c81f5e2a09d4b74, 0x9e16d0b7c52a8f43}};
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface> getModelLoadEvent() = 0;
    // The entity of the event's load definition (the first of its set), or empty.
    virtual Zyn::ZynSmartPointer<IBaseEntityInterface> getLoadDefinitionEntity() = 0;
    // The mesh item a variable pressure event names by `key`; failure for a key it does not name
    // and for an event of another kind.
    virtual Zyn::ZynResult_22_3 getItem(const std::string& key, host::EntityReference& item) = 0;
    // Appends every mesh item of a variable pressure event to `list`; failure for another kind.
    virtual Zyn::ZynResult_22_3 fillAllItems(host::IEntityReferenceListInterface& list) = 0;
    ~IModelLoadEventEntityInterface() override = default;
};

// The entity of an application: the load entity (the definition set's) it applies.
class IApplyLoadEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IApplyLoadEntity",
                                                        {0xb4e02d97f6c14a38, 0x81a5e3c0d7294f6b}};
    virtual Zyn::ZynSmartPointer<IBaseEntityInterface> getLoadEntity() = 0;
    ~IApplyLoadEntityInterface() override = default;
};

// The manager of `entitytype::ModelLoadEvent`: makes an event with its entity, whose type
// follows the set's load kind, and lists the events of every kind.
class IModelLoadEventEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IModelLoadEventEntityManager",
        {0x62d9a4c1e83f4b05, 0xa7c3e61f0b48d29e}};
    // `code` is reserved (0); the event joins the set and the applications; `parent` empty puts
    // it at the root.
    virtual Zyn::ZynSmartPointer<IBaseEntityInterface> createModelLoadEvent(
        std::int32_t code, const icu::UnicodeString& name,
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& definitionSet,
        const Zyn::EOM::IEOMLoadEventSequence& applications,
        const Zyn::ZynSmartPointer<appfw::IEntityInterface>& parent) = 0;
    ~IModelLoadEventEntityManagerInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

// The three points in order.
template <>
struct ZynValueMarshalling<host::OrientationValue> {
    using Value = host::OrientationValue;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
