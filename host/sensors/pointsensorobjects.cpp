// The point sensor's model object and entity as the store holds them: the object's values in one
// journaled cell, the entity's glyph switch as view state beside it.

#include <atomic>
#include <utility>

#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/keys/sensors.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/localstr.h"
#include "host/api/sensors/pointsensors.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

using Zyn::EOM::SensorChannel;
using Zyn::EOM::SensorChannelCount;

enum class SensorOrientation : std::uint8_t { None, EulerAngles, CoordSystem };

struct PointSensorState {
    icu::UnicodeString description;
    std::array<bool, SensorChannelCount> channels{true, true, true, true, false, false, false, false};
    SensorOrientation orientation = SensorOrientation::None;
    std::array<double, 3> angles{};
    ObjectId system = NoObject;
    ObjectId region = NoObject;
    bool operator==(const PointSensorState& other) const { return sameState(*this, other); }
};

// One stamp source for every sensor, so that a stamp is never handed out twice in a session.
std::atomic<std::uint64_t> lastStamp{0};

class PointSensorObject final : public EOMObjectImpl<Zyn::EOM::IEOMPointSensorInterface> {
  public:
    using SystemPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface>;
    using RegionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface>;

    explicit PointSensorObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    icu::UnicodeString getDescription() override { return state_.state().description; }
    void setDescription(const icu::UnicodeString& description) override {
        change([&](PointSensorState& next) { next.description = description; });
    }
    bool getChannel(SensorChannel channel) override {
        return state_.state().channels.at(static_cast<std::size_t>(channel));
    }
    void setChannel(SensorChannel channel, bool active) override {
        change([&](PointSensorState& next) { next.channels.at(static_cast<std::size_t>(channel)) = active; });
    }

    bool hasOrientation() override { return state_.state().orientation != SensorOrientation::None; }
    void setNoOrientation() override { orient(SensorOrientation::None, {}, NoObject); }
    void setEulerAngles(double alpha, double beta, double gamma) override {
        orient(SensorOrientation::EulerAngles, {alpha, beta, gamma}, NoObject);
    }
    void getEulerAngles(double& alpha, double& beta, double& gamma) override {
        const auto& angles = state_.state().angles;
        alpha = angles[0];
        beta = angles[1];
        gamma = angles[2];
    }
    void setCoordSystem(const SystemPointer& system) override {
        ModelObject* target = modelObjectOf(system);
        if (target == nullptr) {
            setNoOrientation();
            return;
        }
        orient(SensorOrientation::CoordSystem, {}, target->id());
    }
    SystemPointer getCoordSystem() override {
        return pointerTo<Zyn::EOM::IEOMCoordSystemInterface>(found(state_.state().system));
    }

    RegionPointer getApplicationRegion() override {
        return pointerTo<Zyn::EOM::IEOMApplicationRegionInterface>(found(state_.state().region));
    }
    void setApplicationRegion(const RegionPointer& region) override {
        ModelObject* target = modelObjectOf(region);
        const ObjectId id = target == nullptr ? NoObject : target->id();
        relink(state_.state().region, id);
        change([&](PointSensorState& next) { next.region = id; });
    }
    bool needsRepresentation() override { return state_.state().region != NoObject; }
    std::uint64_t getChangeStamp() override { return stamp_; }

  private:
    ModelObject* found(ObjectId id) const { return liveIn(*this, id); }
    // The system and the region the sensor names are among the objects it refers to.
    void relink(ObjectId before, ObjectId after) {
        if (before == after) {
            return;
        }
        if (before != NoObject) {
            removeReferenceTo(before);
        }
        if (after != NoObject) {
            addReferenceTo(after);
        }
    }
    void orient(SensorOrientation kind, const std::array<double, 3>& angles, ObjectId system) {
        relink(state_.state().system, system);
        change([&](PointSensorState& next) {
            next.orientation = kind;
            next.angles = angles;
            next.system = system;
        });
    }
    template <class Change>
    void change(Change&& apply) {
        PointSensorState next = state_.state();
        apply(next);
        if (!(next == state_.state())) {
            state_.edit() = std::move(next);
            stamp_ = ++lastStamp;
        }
    }

    Journaled<PointSensorState> state_{this};
    std::uint64_t stamp_ = ++lastStamp;
};

using drovek::vorla::plugin::modeling::PointSensorPanelData;
using RegionList = Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>;

class PointSensorEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::IPointSensorEntityInterface> {
  public:
    explicit PointSensorEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    void setDisplayState(bool shown) override { shown_ = shown; }
    bool getDisplayState() override { return shown_; }

    const EntityProperties& properties() const override;
    PointSensorObject* sensor() const { return dynamic_cast<PointSensorObject*>(modelObject()); }
    // The tool's edit in place: the panel's record, and the region the sensor measures at.
    bool writeRecord(const PointSensorPanelData& record);
    bool writeRegion(const RegionList& region);
    bool writeOrientationChoice(const Zyn::CmdParameters& choice);

  private:
    bool shown_ = true;
    // The edit under way keeps the sensor oriented by a coordinate system, which the record's
    // angles that follow it leave alone.
    bool systemChosen_ = false;
};

double valueOrZero(const drovek::vorla::plugin::modeling::SettedFloatValueWraper& angle) {
    return angle.isSet ? angle.value.value : 0.0;
}

bool PointSensorEntity::writeRecord(const PointSensorPanelData& record) {
    PointSensorObject* object = sensor();
    if (object == nullptr) {
        return false;
    }
    rename(record.name);
    object->rename(record.name);
    object->setDescription(record.description);
    const std::array<std::pair<SensorChannel, bool>, SensorChannelCount> channels{{
        {SensorChannel::Translational, record.translational},
        {SensorChannel::X, record.x},
        {SensorChannel::Y, record.y},
        {SensorChannel::Z, record.z},
        {SensorChannel::Rotational, record.rotational},
        {SensorChannel::RX, record.rx},
        {SensorChannel::RY, record.ry},
        {SensorChannel::RZ, record.rz},
    }};
    for (const auto& [channel, on] : channels) {
        object->setChannel(channel, on);
    }
    if (std::exchange(systemChosen_, false)) {
        return true;
    }
    if (!record.alpha.isSet && !record.beta.isSet && !record.gamma.isSet) {
        object->setNoOrientation();
    } else {
        object->setEulerAngles(valueOrZero(record.alpha), valueOrZero(record.beta),
                               valueOrZero(record.gamma));
    }
    return true;
}

// The orientation panel's choice: a coordinate system of the model orients the sensor (the one it
// has when the choice names none it can take), or else the record's angles do.
bool PointSensorEntity::writeOrientationChoice(const Zyn::CmdParameters& choice) {
    PointSensorObject* object = sensor();
    if (object == nullptr) {
        return false;
    }
    const drovek::vorla::plugin::modeling::DataBunch values(choice);
    systemChosen_ = false;
    if (!values.getValueOr(pointsensorkey::UseStandardCoordSys, false)) {
        return true;
    }
    RegionList selected;
    (void)values.getValue(pointsensorkey::SelectedStandardCoordSys, selected);
    const EntityReferenceSequence systems = selected ? selected->references() : EntityReferenceSequence();
    const auto roots = ServiceHelper::getRootManager();
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> system;
    if (!systems.empty() && roots) {
        system.narrowFrom(roots->getEntity(systems[0]).target(), false);
    }
    if (system) {
        object->setCoordSystem(system);
    }
    systemChosen_ = static_cast<bool>(object->getCoordSystem());
    return true;
}

// A region of other picks replaces the former one, which goes with the edit.
bool PointSensorEntity::writeRegion(const RegionList& region) {
    PointSensorObject* object = sensor();
    if (object == nullptr || region.isNull()) {
        return false;
    }
    const EntityReferenceSequence picks = region->references();
    const auto former = object->getApplicationRegion();
    if (former && former->getEntities() == picks) {
        return true;
    }
    const auto regions =
        PluginHelper::getEomRegionByRefs(picks, pointerTo<Zyn::EOM::IEOMObjectInterface>(object));
    if (regions.empty()) {
        return false;
    }
    object->setApplicationRegion(regions[0]);
    if (ModelObject* gone = modelObjectOf(former); gone != nullptr && store() != nullptr) {
        store()->remove(*gone);
    }
    return true;
}

// A record of the tool's that reads as its type; the write itself judges the value.
template <class Value>
Property<ModelObject> editRow(const char* key, bool (PointSensorEntity::*write)(const Value&)) {
    Property<ModelObject> row;
    row.key = key;
    row.read = [](ModelObject& /*object*/, Zyn::ZynAny_22_3& /*value*/) { return false; };
    row.accepts = [](ModelObject& /*object*/, const Zyn::ZynAny_22_3& value) {
        Value read;
        return static_cast<bool>(value >>= read);
    };
    row.write = [write](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        Value read;
        return (value >>= read) && (static_cast<PointSensorEntity&>(object).*write)(read);
    };
    return row;
}

const EntityProperties& PointSensorEntity::properties() const {
    static const EntityProperties Table{{
        editRow<PointSensorPanelData>(pointsensorkey::Record, &PointSensorEntity::writeRecord),
        editRow<RegionList>(pointsensorkey::Region, &PointSensorEntity::writeRegion),
        editRow<Zyn::CmdParameters>(pointsensorkey::Extended, &PointSensorEntity::writeOrientationChoice),
    }};
    return Table;
}

// The point-sensor panel's own name, which the tool hands on as no name at all.
constexpr int DefaultNameText = 270010;

// A sensor made without a name of its own, which the store files under its class name, takes the
// next numbered default name instead ("Point Sensor 3"), as the browser and the messages show it.
void nameUnnamedSensor(ModelObject& object) {
    ModelStore* store = object.store();
    if (store == nullptr || object.name() != object.typeKey()) {
        return;
    }
    const icu::UnicodeString text = LocalStr(DefaultNameText).getUStr();
    const std::uint32_t number = store->nextNameCounter(object.typeKey(), text + u" %d");
    icu::UnicodeString name = text;
    name += u" ";
    name += icu::UnicodeString::fromUTF8(std::to_string(number));
    object.rename(name);
}

const bool Registered = [] {
    EntityKinds::addObjectClass(objectclass::PointSensor, EntityKinds::makerOf<PointSensorObject>());
    EntityKinds::addObjectSetup(objectclass::PointSensor, &nameUnnamedSensor);
    EntityKinds::add(entitytype::PointSensor, EntityKinds::makerOf<PointSensorEntity>());
    EntityKinds::addEntityTypeOfClass(objectclass::PointSensor, entitytype::PointSensor);
    return true;
}();

}  // namespace
}  // namespace host
