// The cross-section sensor's model objects as the store holds them: the instrumentation container,
// which makes the sensors' pieces as its own children, the sensor with its cut objects, regions and
// plane, and the plane with its origin and orientation. Each keeps its values in one journaled cell
// and names the objects it points at among those it refers to.

#include <algorithm>
#include <array>
#include <vector>

#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/keys/loads.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/typekeys.h"
#include "host/api/sensors/crosssectionsensors.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

using Zyn::EOM::IEOMObjectInterface;
using ObjectPointer = Zyn::ZynSmartPointer<IEOMObjectInterface>;

template <class Interface>
ObjectId idOf(const Zyn::ZynSmartPointer<Interface>& handle) {
    const ModelObject* object = modelObjectOf(handle);
    return object == nullptr ? NoObject : object->id();
}

template <class Interface>
Zyn::ZynSmartPointer<Interface> liveOf(const ModelStore* store, ObjectId id) {
    return id == NoObject || store == nullptr ? Zyn::ZynSmartPointer<Interface>()
                                              : pointerTo<Interface>(store->find(id));
}

class PlaneObject final : public EOMObjectImpl<Zyn::EOM::IEOMPlaneInterface> {
  public:
    using PointPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface>;
    using SystemPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface>;

    explicit PlaneObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    PointPointer getOrigin() override {
        return liveOf<Zyn::EOM::IEOMPointInterface>(store(), state_.state().origin);
    }
    void setOrigin(const PointPointer& origin) override {
        change([&](State& next) { next.origin = idOf(origin); });
    }
    void setEulerAngles(double alpha, double beta, double gamma) override {
        change([&](State& next) {
            next.angles = {alpha, beta, gamma};
            next.system = NoObject;
        });
    }
    void getEulerAngles(double& alpha, double& beta, double& gamma) override {
        const auto& angles = state_.state().angles;
        alpha = angles[0];
        beta = angles[1];
        gamma = angles[2];
    }
    void setCoordSystem(const SystemPointer& system) override {
        change([&](State& next) { next.system = idOf(system); });
    }
    SystemPointer getCoordSystem() override {
        return liveOf<Zyn::EOM::IEOMCoordSystemInterface>(store(), state_.state().system);
    }

  private:
    struct State {
        ObjectId origin = NoObject;
        std::array<double, 3> angles{};
        ObjectId system = NoObject;
        bool operator==(const State& other) const { return sameState(*this, other); }
    };
    template <class Change>
    void change(Change&& apply) {
        State next = state_.state();
        apply(next);
        if (next == state_.state()) {
            return;
        }
        relinkAll(*this, std::vector<ObjectId>{state_.state().origin, state_.state().system},
                  std::vector<ObjectId>{next.origin, next.system});
        state_.edit() = next;
    }

    Journaled<State> state_{this};
};

class CrossSectionSensorObject final : public EOMObjectImpl<Zyn::EOM::IEOMCrossSectionSensorInterface> {
  public:
    using ContainerPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstrumentationContainerInterface>;
    using PlanePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlaneInterface>;

    explicit CrossSectionSensorObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    // The container whose entity holds the sensor's entity.
    ContainerPointer getContainer() override {
        const ModelObject* entity = entityOf(*this);
        const auto* parent = entity == nullptr || store() == nullptr
                                 ? nullptr
                                 : dynamic_cast<const EntityLink*>(store()->find(entity->parentId()));
        return parent == nullptr
                   ? ContainerPointer()
                   : pointerTo<Zyn::EOM::IEOMInstrumentationContainerInterface>(parent->modelObject());
    }
    Zyn::EOM::IEOMObjectSequence getCrossedObjects() override { return objectsOf(state_.state().crossed); }
    void setCrossedObjects(const Zyn::EOM::IEOMObjectSequence& objects) override {
        change([&](State& next) { next.crossed = idsOf(objects); });
    }
    Zyn::EOM::IEOMApplicationRegionSequence getRegions() override {
        Zyn::EOM::IEOMApplicationRegionSequence regions;
        for (const ObjectId id : state_.state().regions) {
            if (auto region = liveOf<Zyn::EOM::IEOMApplicationRegionInterface>(store(), id)) {
                regions.push_back(region);
            }
        }
        return regions;
    }
    void setRegions(const Zyn::EOM::IEOMApplicationRegionSequence& regions) override {
        change([&](State& next) { next.regions = idsOf(regions); });
    }
    PlanePointer getPlane() override {
        return liveOf<Zyn::EOM::IEOMPlaneInterface>(store(), state_.state().plane);
    }
    void setPlane(const PlanePointer& plane) override {
        change([&](State& next) { next.plane = idOf(plane); });
    }

  private:
    struct State {
        std::vector<ObjectId> crossed;
        std::vector<ObjectId> regions;
        ObjectId plane = NoObject;
        bool operator==(const State& other) const { return sameState(*this, other); }
        std::vector<ObjectId> linked() const {
            std::vector<ObjectId> all(crossed);
            all.insert(all.end(), regions.begin(), regions.end());
            all.push_back(plane);
            return all;
        }
    };
    template <class Sequence>
    static std::vector<ObjectId> idsOf(const Sequence& objects) {
        std::vector<ObjectId> ids;
        for (const auto& object : objects) {
            if (const ObjectId id = idOf(object); id != NoObject) {
                ids.push_back(id);
            }
        }
        return ids;
    }
    Zyn::EOM::IEOMObjectSequence objectsOf(const std::vector<ObjectId>& ids) const {
        Zyn::EOM::IEOMObjectSequence objects;
        for (const ObjectId id : ids) {
            if (auto object = liveOf<IEOMObjectInterface>(store(), id)) {
                objects.push_back(object);
            }
        }
        return objects;
    }
    template <class Change>
    void change(Change&& apply) {
        State next = state_.state();
        apply(next);
        if (next == state_.state()) {
            return;
        }
        relinkAll(*this, state_.state().linked(), next.linked());
        state_.edit() = std::move(next);
    }

    Journaled<State> state_{this};
};

class InstrumentationContainerObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMInstrumentationContainerInterface,
                           Zyn::PersistenceFW::CAEData::IContainerInterface> {
  public:
    explicit InstrumentationContainerObject(icu::UnicodeString className)
        : EOMObjectImpl(std::move(className)) {}

    // The sensors whose entities the container's entity holds.
    Zyn::EOM::IEOMObjectSequence getSensors() override {
        Zyn::EOM::IEOMObjectSequence sensors;
        const ModelObject* entity = entityOf(*this);
        if (store() == nullptr || entity == nullptr) {
            return sensors;
        }
        for (ModelObject* child : store()->children(entity->id())) {
            const auto* link = dynamic_cast<const EntityLink*>(child);
            ModelObject* sensor = link == nullptr ? nullptr : link->modelObject();
            if (child->live() && sensor != nullptr && sensor->typeKey() == objectclass::CrossSectionSensor) {
                sensors.push_back(pointerTo<IEOMObjectInterface>(sensor));
            }
        }
        return sensors;
    }
    Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IContainerInterface> getStorage() override {
        return Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IContainerInterface>(
            static_cast<Zyn::PersistenceFW::CAEData::IContainerInterface*>(this));
    }
    std::int32_t getBrowserIndex() override {
        const auto entity = pointerTo<drovek::vorla::plugin::modeling::IBaseEntityInterface>(entityOf(*this));
        const std::uint32_t index =
            entity ? entity->getBrowserIndex() : drovek::vorla::plugin::modeling::NoBrowserNode;
        return index == drovek::vorla::plugin::modeling::NoBrowserNode ? NoBrowserIndex
                                                                       : static_cast<std::int32_t>(index);
    }
    bool isInScenarioMode() override { return sensorsGoToActiveScenario(); }

    Zyn::ZynResult_22_3 getNextNameIndex(const icu::UnicodeString& qualifiedType,
                                         const icu::UnicodeString& name, std::uint32_t& index) override {
        if (store() == nullptr) {
            return Zyn::ZynResult_22_3::failure();
        }
        icu::UnicodeString className(qualifiedType);
        className.findAndReplace(u".", u"::");
        index = std::max(index, store()->nextNameCounter(className, name + u" %d"));
        return {};
    }
    // The piece is the container's child, so that it goes and comes back with the container.
    ObjectPointer createObject(const icu::UnicodeString& className, const icu::UnicodeString& name) override {
        if (store() == nullptr) {
            return {};
        }
        ModelObject* object = EntityKinds::makeObject(className);
        store()->add(*object, name, id());
        return pointerTo<IEOMObjectInterface>(object);
    }

  private:
    static constexpr std::int32_t NoBrowserIndex = -1;
};

const bool Registered = [] {
    EntityKinds::addObjectClass(objectclass::Plane, EntityKinds::makerOf<PlaneObject>());
    EntityKinds::addObjectClass(objectclass::CrossSectionSensor,
                                EntityKinds::makerOf<CrossSectionSensorObject>());
    EntityKinds::addObjectClass(objectclass::InstrumentationContainer,
                                EntityKinds::makerOf<InstrumentationContainerObject>());
    EntityKinds::addEntityTypeOfClass(objectclass::CrossSectionSensor, entitytype::CrossSectionSensor);
    EntityKinds::addEntityTypeOfClass(objectclass::InstrumentationContainer,
                                      entitytype::InstrumentationContainer);
    EntityKinds::addModelObjectClass(entitytype::CrossSectionSensor, objectclass::CrossSectionSensor);
    EntityKinds::addModelObjectClass(entitytype::InstrumentationContainer,
                                     objectclass::InstrumentationContainer);
    return true;
}();

}  // namespace
}  // namespace host
