// The point mass's model object, entity and container as the store holds them, each with its values
// in one journaled cell; the properties the point-mass tool edits a point mass through; and the
// manager that finds or makes an instance's one container.

#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/assembly/part.h"
#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/pointmasses.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/localstr.h"
#include "host/api/tools/entconvert.h"
#include "host/entity/entitykinds.h"
#include "host/loads/regionobjects.h"
#include "host/model/adoption.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

using drovek::vorla::appfw::IEntityInterface;
using drovek::vorla::plugin::modeling::PointMassCommonData;
using EntityHandle = Zyn::ZynSmartPointer<IEntityInterface>;
namespace pointmassend = drovek::vorla::plugin::modeling::pointmassend;

// The text a new container is named by.
constexpr const char* ContainerLabel = "PointMass_Container";

// What the point mass's model object refers to: the regions it owns and the system that orients it.
struct PointMassInertiaState {
    ObjectId location = NoObject;
    std::vector<ObjectId> attachments;
    ObjectId system = NoObject;
    std::int64_t elementId = 0;
    bool operator==(const PointMassInertiaState& other) const { return sameState(*this, other); }
};

class PointMassInertiaObject final : public EOMObjectImpl<Zyn::EOM::IEOMPointMassInertiaInterface> {
  public:
    explicit PointMassInertiaObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> getLocationRegion() override {
        return liveAs<Zyn::EOM::IEOMRegionInterface>(*this, state_.state().location);
    }
    void setLocationRegion(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region) override {
        const ObjectId next = adoptInto(*this, region.target());
        if (next != state_.state().location) {
            state_.edit().location = next;
        }
    }
    Zyn::EOM::IEOMObjectSequence getAttachmentRegions() override {
        return liveSequence<Zyn::EOM::IEOMObjectInterface>(*this, state_.state().attachments);
    }
    void setAttachmentRegions(const Zyn::EOM::IEOMObjectSequence& regions) override {
        std::vector<ObjectId> next = adoptAllInto(*this, regions);
        if (next != state_.state().attachments) {
            state_.edit().attachments = std::move(next);
        }
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> getCoordinateSystem() override {
        return liveAs<Zyn::EOM::IEOMCoordSystemInterface>(*this, state_.state().system);
    }
    void setCoordinateSystem(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface>& system) override {
        const ObjectId next = idOf(system.target());
        if (next != state_.state().system) {
            // The store knows who uses a system: its browser group and its removal ask.
            relink(*this, state_.state().system, next);
            state_.edit().system = next;
        }
    }
    std::int64_t getElementId() override { return state_.state().elementId; }
    void setElementId(std::int64_t id) override {
        if (id != state_.state().elementId) {
            state_.edit().elementId = id;
        }
    }

  private:
    Journaled<PointMassInertiaState> state_{this};
};

class PointMassContainerObject final : public EOMObjectImpl<Zyn::EOM::IEOMObjectInterface> {
  public:
    explicit PointMassContainerObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
};

// A point mass no edit has given a creation option stands as it was made: attached when its common
// data says so, else alone.
constexpr std::int32_t OptionOfItsMaking = -1;

struct PointMassState {
    PointMassCommonData common;
    std::int32_t createOption = OptionOfItsMaking;
    std::array<double, 3> eulerAngles{};
    bool pointLocated = false;
    bool operator==(const PointMassState& other) const { return sameState(*this, other); }
};

class PointMassEntity final : public EntityImpl<drovek::vorla::plugin::modeling::IPointMassEntityInterface> {
  public:
    explicit PointMassEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}

    PointMassCommonData getCommonData() override { return state_.state().common; }
    void setCommonData(const PointMassCommonData& data) override {
        change([&](PointMassState& next) { next.common = data; });
    }
    std::int32_t getCreateOption() override {
        const PointMassState& state = state_.state();
        if (state.createOption != OptionOfItsMaking) {
            return state.createOption;
        }
        return state.common.inertia.approach ? drovek::vorla::plugin::modeling::pointmassoption::Attached
                                             : drovek::vorla::plugin::modeling::pointmassoption::Alone;
    }
    void setCreateOption(std::int32_t option) override {
        change([&](PointMassState& next) { next.createOption = option; });
    }
    std::array<double, 3> getEulerAngles() override { return state_.state().eulerAngles; }
    void setEulerAngles(const std::array<double, 3>& angles) override {
        change([&](PointMassState& next) { next.eulerAngles = angles; });
    }
    Matrix3 getOrientation() override {
        const auto& angles = state_.state().eulerAngles;
        return UTMPosition(angles[0], angles[1], angles[2]).getMatrix3();
    }
    bool isPointLocated() override { return state_.state().pointLocated; }
    void setPointLocated(bool located) override {
        change([&](PointMassState& next) { next.pointLocated = located; });
    }
    void setUp() override { setDisplayName(getName()); }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> getEndPointRegion() override {
        const auto object = pointerTo<Zyn::EOM::IEOMPointMassInertiaInterface>(modelObject());
        return object ? object->getLocationRegion() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>();
    }
    Zyn::EOM::IEOMObjectSequence getApplicationRegions() override {
        const auto object = pointerTo<Zyn::EOM::IEOMPointMassInertiaInterface>(modelObject());
        return object ? object->getAttachmentRegions() : Zyn::EOM::IEOMObjectSequence();
    }
    EntityHandle getOwner() override {
        ModelObject* container = store() == nullptr ? nullptr : store()->find(parentId());
        if (container == nullptr || container->typeKey() != entitytype::PointMassContainer) {
            return {};
        }
        return pointerTo<IEntityInterface>(store()->find(container->parentId()));
    }
    void attachToContainer(const EntityHandle& container) override {
        ModelObject* group = modelObjectOf(container);
        if (group == nullptr || store() == nullptr || group->typeKey() != entitytype::PointMassContainer) {
            return;
        }
        store()->setParent(*this, group->id());
        ModelObject* groupObject = underlyingObject(group);
        if (ModelObject* object = modelObject(); object != nullptr && groupObject != nullptr) {
            store()->setParent(*object, groupObject->id());
        }
    }

    const EntityProperties& properties() const override;

    // The edit the point-mass tool hands over, key by key: where the point mass stands (how, at
    // which point, on which picks), the picks it is attached to, and its orientation.
    bool editEndPointMode(const std::int32_t& mode) {
        return editEnd([&] { end_.mode = mode; });
    }
    bool editEndPointLocation(const Zyn::ZynDouble3DPoint& point) {
        return editEnd([&] { end_.location = point; });
    }
    bool editEndPointReferences(const EntityReferenceSequence& references) {
        return editEnd([&] { end_.references = references; });
    }
    bool editAttachmentRegions(const EntityReferenceSequence& references);
    bool editOrientation(const Zyn::CmdParameters& parameters);

  private:
    // Where an edit puts the point mass, gathered as its keys arrive.
    struct EditedEnd {
        std::int32_t mode = 0;
        Zyn::ZynDouble3DPoint location;
        EntityReferenceSequence references;
    };
    template <class Change>
    bool editEnd(Change&& change) {
        change();
        return rebuildLocationRegion();
    }
    bool rebuildLocationRegion();
    ModelObject* instanceObject() const;

    EditedEnd end_;

    template <class Change>
    void change(Change&& apply) {
        PointMassState next = state_.state();
        apply(next);
        // An unchanged value writes nothing, so that it costs the journal nothing either.
        if (!(next == state_.state())) {
            state_.edit() = std::move(next);
        }
    }

    Journaled<PointMassState> state_{this};
};

ModelObject* PointMassEntity::instanceObject() const {
    const EntityHandle owner = const_cast<PointMassEntity*>(this)->getOwner();
    return underlyingObject(modelObjectOf(owner));
}

// Each end-point key builds the region the point mass stands on anew from what the edit gave so
// far; the region it stood on before goes.
bool PointMassEntity::rebuildLocationRegion() {
    const auto object = pointerTo<Zyn::EOM::IEOMPointMassInertiaInterface>(modelObject());
    ModelObject* instance = instanceObject();
    if (!object || instance == nullptr || store() == nullptr) {
        return false;
    }
    const auto owner = pointerTo<Zyn::EOM::IEOMObjectInterface>(instance);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> region;
    const bool point = end_.mode == pointmassend::Point || end_.mode == pointmassend::PickedPoint;
    if (point) {
        const auto made = pointerTo<Zyn::EOM::IEOMPointInterface>(
            &PointRegionObject::add(*store(), end_.location, end_.mode == pointmassend::PickedPoint));
        if (made && !end_.references.empty()) {
            const auto regions = PluginHelper::getEomRegionByRefs(end_.references, owner);
            if (!regions.empty()) {
                made->setRegion(regions[0]);
            }
        }
        region = made;
    } else if (end_.references.size() == 1 && DiscreteTieHelper::isNodeTie(end_.references[0])) {
        region = TieAssistantTool::getReferencePoint(end_.references[0]);
    } else if (!end_.references.empty()) {
        const auto regions = PluginHelper::getEomRegionByRefs(end_.references, owner);
        if (!regions.empty()) {
            region = regions[0];
        }
    }
    if (!region) {
        return false;
    }
    ModelObject* former = modelObjectOf(object->getLocationRegion());
    object->setLocationRegion(region);
    setPointLocated(point);
    if (former != nullptr && former != modelObjectOf(region) && former->parentId() == modelObject()->id()) {
        store()->remove(*former);
    }
    return true;
}

bool PointMassEntity::editAttachmentRegions(const EntityReferenceSequence& references) {
    const auto object = pointerTo<Zyn::EOM::IEOMPointMassInertiaInterface>(modelObject());
    ModelObject* instance = instanceObject();
    if (!object || instance == nullptr || store() == nullptr) {
        return false;
    }
    Zyn::EOM::IEOMObjectSequence regions;
    if (!references.empty()) {
        for (const auto& region : PluginHelper::getEomRegionByRefs(
                 references, pointerTo<Zyn::EOM::IEOMObjectInterface>(instance))) {
            regions.push_back(region);
        }
    }
    const std::vector<ModelObject*> former = [&] {
        std::vector<ModelObject*> out;
        for (const auto& each : object->getAttachmentRegions()) {
            out.push_back(modelObjectOf(each));
        }
        return out;
    }();
    object->setAttachmentRegions(regions);
    for (ModelObject* each : former) {
        if (each != nullptr && each->parentId() == modelObject()->id()) {
            store()->remove(*each);
        }
    }
    return true;
}

// The orientation the panel chose: a coordinate system of the model, which the point mass keeps
// when the choice names none it can take, or the panel's angles, which let go of any system.
bool PointMassEntity::editOrientation(const Zyn::CmdParameters& parameters) {
    const drovek::vorla::plugin::modeling::DataBunch values(parameters);
    const auto object = pointerTo<Zyn::EOM::IEOMPointMassInertiaInterface>(modelObject());
    if (values.getValueOr(pointmasskey::UseStandardCoordSys, false)) {
        Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> selected;
        (void)values.getValue(pointmasskey::SelectedStandardCoordSys, selected);
        const drovek::vorla::appfw::IEntities systems = EntConvert::toEntities(selected);
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> system;
        if (!systems.empty()) {
            system.narrowFrom(systems[0].target(), false);
        }
        if (object && system) {
            object->setCoordinateSystem(system);
        }
        return true;
    }
    if (object) {
        object->setCoordinateSystem({});
    }
    drovek::vorla::plugin::modeling::SettedFloatValueWraper alpha;
    drovek::vorla::plugin::modeling::SettedFloatValueWraper beta;
    drovek::vorla::plugin::modeling::SettedFloatValueWraper gamma;
    (void)values.getValue(pointmasskey::Alpha, alpha);
    (void)values.getValue(pointmasskey::Beta, beta);
    (void)values.getValue(pointmasskey::Gamma, gamma);
    const bool given = alpha.isSet || beta.isSet || gamma.isSet;
    setEulerAngles(given ? std::array<double, 3>{alpha.value.value, beta.value.value, gamma.value.value}
                         : std::array<double, 3>{});
    return true;
}

// A row that hands a value of one type to an edit of the point mass; it has nothing to read.
template <class Value>
Property<ModelObject> editRow(const char* key, bool (PointMassEntity::*edit)(const Value&)) {
    Property<ModelObject> row;
    row.key = key;
    row.read = [](ModelObject& /*object*/, Zyn::ZynAny_22_3& /*value*/) { return false; };
    row.accepts = &properties::converts<Value, ModelObject>;
    row.write = [edit](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        Value converted{};
        return static_cast<bool>(value >>= converted) &&
               (static_cast<PointMassEntity&>(object).*edit)(converted);
    };
    return row;
}

// A row that hands the references of an entity-reference list to an edit of the point mass.
Property<ModelObject> referenceRow(const char* key,
                                   bool (PointMassEntity::*edit)(const EntityReferenceSequence&)) {
    using List = Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>;
    Property<ModelObject> row;
    row.key = key;
    row.read = [](ModelObject& /*object*/, Zyn::ZynAny_22_3& /*value*/) { return false; };
    row.accepts = &properties::converts<List, ModelObject>;
    row.write = [edit](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        List list;
        return static_cast<bool>(value >>= list) &&
               (static_cast<PointMassEntity&>(object).*edit)(EntConvert::toEntRefSeq(list));
    };
    return row;
}

class PointMassContainerEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::IPointMassContainerEntityInterface> {
  public:
    explicit PointMassContainerEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    void setUp() override { setDisplayName(LocalStr(ContainerLabel).getUStr()); }
    bool addPointMass(const EntityHandle& pointMass, const icu::UnicodeString& name) override {
        if (pointMass.isNull()) {
            return false;
        }
        names_.edit().push_back(name);
        return true;
    }
    Zyn::ZynSequence<icu::UnicodeString> getPointMassNames() override {
        const auto& names = names_.state();
        return Zyn::ZynSequence<icu::UnicodeString>(names.begin(), names.end());
    }

  private:
    Journaled<std::vector<icu::UnicodeString>> names_{this};
};

// The instance an owner stands for: an instance itself, or the first instance of a part.
ModelObject* instanceOf(const Zyn::ZynIService& owner) {
    ModelObject* object = underlyingObject(modelObjectOf(owner.target()));
    if (object != nullptr && object->typeKey() == objectclass::Part) {
        const auto part = pointerTo<Zyn::EOM::IEOMPartInterface>(object);
        const auto instances = part ? part->getInstances() : Zyn::EOM::IEOMObjectSequence();
        object = instances.empty() ? nullptr : modelObjectOf(instances[0].target());
    }
    return object != nullptr && object->typeKey() == objectclass::Instance ? object : nullptr;
}

class PointMassContainerManager final
    : public Zyn::Framework::ZynObjectImpl<
          drovek::vorla::appfw::IEntityManagerInterface,
          drovek::vorla::plugin::modeling::IPointMassContainerEntityManagerInterface> {
  public:
    icu::UnicodeString getTypeName() override { return entitytype::PointMassContainer; }
    drovek::vorla::appfw::IEntities getEntities() override {
        return ServiceHelper::getEntityFactory()->getEntitiesOfType(entitytype::PointMassContainer);
    }
    std::uint64_t getCount() override { return getEntities().size(); }
    EntityPointer createEntity(const icu::UnicodeString& name, const EntityPointer& parent) override {
        return ServiceHelper::getEntityFactory()->createEntity(entitytype::PointMassContainer, name, parent,
                                                               false);
    }
    EntityPointer getContainer(const Zyn::ZynIService& owner) override {
        ModelObject* instance = instanceOf(owner);
        ModelObject* instanceEntity = instance == nullptr ? nullptr : entityOf(*instance);
        if (instanceEntity == nullptr || instance->store() == nullptr) {
            return {};
        }
        for (ModelObject* child : instance->store()->children(instanceEntity->id())) {
            if (child->typeKey() == entitytype::PointMassContainer && child->live()) {
                return pointerTo<IEntityInterface>(child);
            }
        }
        return {};
    }
    EntityPointer createContainer(const Zyn::ZynIService& owner) override {
        ModelObject* instance = instanceOf(owner);
        ModelObject* instanceEntity = instance == nullptr ? nullptr : entityOf(*instance);
        if (instanceEntity == nullptr || !getContainer(owner).isNull()) {
            return {};
        }
        EntityPointer container =
            createEntity(LocalStr(ContainerLabel).getUStr(), pointerTo<IEntityInterface>(instanceEntity));
        ModelObject* containerObject = underlyingObject(modelObjectOf(container));
        if (containerObject != nullptr && instance->store() != nullptr) {
            instance->store()->setParent(*containerObject, instance->id());
        }
        return container;
    }
};

const EntityProperties& PointMassEntity::properties() const {
    static const EntityProperties Table{{
        readWrite<PointMassEntity>(propertykey::pointmass::CommonData, &PointMassEntity::getCommonData,
                                   &PointMassEntity::setCommonData),
        readWrite<PointMassEntity>(propertykey::pointmass::CreateOption, &PointMassEntity::getCreateOption,
                                   &PointMassEntity::setCreateOption),
        editRow<std::int32_t>(propertykey::pointmass::EndPointMode, &PointMassEntity::editEndPointMode),
        editRow<Zyn::ZynDouble3DPoint>(propertykey::pointmass::EndPointLocation,
                                       &PointMassEntity::editEndPointLocation),
        referenceRow(propertykey::pointmass::EndPointReference, &PointMassEntity::editEndPointReferences),
        referenceRow(propertykey::pointmass::AttachmentRegion, &PointMassEntity::editAttachmentRegions),
        editRow<Zyn::CmdParameters>(propertykey::pointmass::Orientation, &PointMassEntity::editOrientation),
    }};
    return Table;
}

const bool Registered = [] {
    EntityKinds::addObjectClass(objectclass::PointMassInertia,
                                EntityKinds::makerOf<PointMassInertiaObject>());
    EntityKinds::addObjectClass(objectclass::PointMassInertiaContainer,
                                EntityKinds::makerOf<PointMassContainerObject>());
    EntityKinds::add(entitytype::PointMass, EntityKinds::makerOf<PointMassEntity>());
    EntityKinds::addEntityTypeOfClass(objectclass::PointMassInertia, entitytype::PointMass);
    EntityKinds::add(entitytype::PointMassContainer, EntityKinds::makerOf<PointMassContainerEntity>());
    EntityKinds::addModelObjectClass(entitytype::PointMassContainer, objectclass::PointMassInertiaContainer);
    EntityKinds::addManager(entitytype::PointMassContainer, [](const icu::UnicodeString&) {
        return Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityManagerInterface>(
            Zyn::Framework::makeObject<PointMassContainerManager>());
    });
    return true;
}();

}  // namespace
}  // namespace host
