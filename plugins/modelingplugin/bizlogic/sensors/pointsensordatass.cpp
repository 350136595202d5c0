/*
 * Keeps the values behind the point-sensor panel in two records, one for a sensor about to be
 * created and one for a sensor loaded for editing. initCreationData and setEditEntity switch
 * between them through creationActive_, and the panel's setters write to whichever record active()
 * yields. Values are stored before they are announced by key with the caller's source, so a
 * listener that reads back on the announcement finds the new state. The apply mode is held outside
 * both records and outlasts an edit.
 */
#include "plugins/modelingplugin/bizlogic/sensors/pointsensordatass.h"

#include <array>
#include <cmath>

#include "host/api/messages/localstr.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/session/icmhelper.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/bizlogic/sensors/sensorangles.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/panelnumbers.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::panelkey::pointsensor;
using Channel = Zyn::EOM::SensorChannel;

constexpr int DefaultNameText = 270010;
// The source of the announcements of a sensor loaded for editing.
constexpr const char* LoadSource = "bizLogic";

// By post mode, then by the apply mode: automatic first.
constexpr std::array<const char*, 4> WorkflowKeys{
    "WORKFLOW_POINTSENSOR_NORMALMODE_AUTO", "WORKFLOW_POINTSENSOR_NORMALMODE_MANUAL",
    "WORKFLOW_POINTSENSOR_POSTMODE_AUTO", "WORKFLOW_POINTSENSOR_POSTMODE_MANUAL"};
// Offsets into WorkflowKeys; they hold only while the table keeps its order of post mode first,
// then automatic before manual.
constexpr std::size_t PostModeOffset = 2;
constexpr std::size_t ManualOffset = 1;

}  // namespace

// Both records start from the same defaults, so edit_ is usable before any sensor has been loaded.
// creationDefaults runs here while members are still being initialised, so it must not come to
// depend on them.
PointSensorDataSS::PointSensorDataSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access),
      creation_(creationDefaults()),
      edit_(creationDefaults()),
      session_(this) {
    initCreationData({});
}

icu::UnicodeString PointSensorDataSS::loadDefaultPointSensorName() {
    return host::LocalStr(DefaultNameText, "").getUStr();
}

// Gives the angles their unit code along with the unset state. storeAngle later changes only the
// set flag and the number, so a code left out here would stay missing.
PointSensorPanelData PointSensorDataSS::creationDefaults() {
    PointSensorPanelData record;
    record.name = loadDefaultPointSensorName();
    record.alpha = makeUnsetPanelNumber(host::UnitCode::Angle);
    record.beta = makeUnsetPanelNumber(host::UnitCode::Angle);
    record.gamma = makeUnsetPanelNumber(host::UnitCode::Angle);
    return record;
}

// Reads as false during an edit whatever choice is stored; the stored choice counts again once
// initCreationData makes creation active.
bool PointSensorDataSS::getIsAutoAppliedMode() {
    return creationActive_ && autoApplied_;
}

Zyn::ZynResult_22_3 PointSensorDataSS::setIsAutoAppliedMode(std::string source, bool automatic) {
    // During an edit the request is dropped without an announcement, yet the caller gets the same
    // result as on success.
    if (creationActive_) {
        autoApplied_ = automatic;
        (void)notifyPropertyChanged(source, key::AutoApplied);
    }
    return {};
}

icu::UnicodeString PointSensorDataSS::getWorkflowInstruction() {
    // Post mode adds 2 and manual apply adds 1: post mode with manual apply gives index 3, normal
    // mode with automatic apply gives 0. It reads autoApplied_ directly, so during an edit the
    // text still follows the stored choice.
    const std::size_t index =
        (host::ICMHelper::instance().isInPostMode() ? PostModeOffset : 0) + (autoApplied_ ? 0 : ManualOffset);
    return icu::UnicodeString::fromUTF8(WorkflowKeys.at(index));
}

void PointSensorDataSS::setName(std::string source, const icu::UnicodeString& name) {
    // An empty name is replaced by the default one, so clearing the panel's field brings the
    // default back.
    active().name = name.isEmpty() ? loadDefaultPointSensorName() : name;
    (void)notifyPropertyChanged(source, key::Name);
}

void PointSensorDataSS::setAuxiliaryValue(std::string /*source*/, std::int32_t value) {
    creation_.auxiliaryValue = value;
}

void PointSensorDataSS::setDescription(std::string source, const icu::UnicodeString& description) {
    active().description = description;
    (void)notifyPropertyChanged(source, key::Description);
}

// The member pointer lets one function serve the channel flags of both records, since active() is
// evaluated at the time of the call.
void PointSensorDataSS::storeFlag(const std::string& source, bool PointSensorPanelData::*field, bool value,
                                  const char* changedKey) {
    active().*field = value;
    (void)notifyPropertyChanged(source, changedKey);
}

void PointSensorDataSS::setTranslationalChannelActive(std::string source, bool on) {
    // Switching the group off clears its axes before storeFlag announces the change, so listeners
    // already read them as off. Switching it on again does not bring them back: T, X, Y becomes
    // nothing, then T alone.
    if (!on) {
        active().x = active().y = active().z = false;
    }
    storeFlag(source, &PointSensorPanelData::translational, on, key::Translational);
}

void PointSensorDataSS::setXChannelActive(std::string source, bool on) {
    storeFlag(source, &PointSensorPanelData::x, on, key::XSet);
}
void PointSensorDataSS::setYChannelActive(std::string source, bool on) {
    storeFlag(source, &PointSensorPanelData::y, on, key::YSet);
}
void PointSensorDataSS::setZChannelActive(std::string source, bool on) {
    storeFlag(source, &PointSensorPanelData::z, on, key::Z);
}

void PointSensorDataSS::setRotationalChannelActive(std::string source, bool on) {
    // Same rule as for the translational group: the rotational axes are cleared before the
    // announcement and are not restored later.
    if (!on) {
        active().rx = active().ry = active().rz = false;
    }
    storeFlag(source, &PointSensorPanelData::rotational, on, key::Rotational);
}

void PointSensorDataSS::setRXChannelActive(std::string source, bool on) {
    storeFlag(source, &PointSensorPanelData::rx, on, key::RX);
}
void PointSensorDataSS::setRYChannelActive(std::string source, bool on) {
    storeFlag(source, &PointSensorPanelData::ry, on, key::RY);
}
void PointSensorDataSS::setRZChannelActive(std::string source, bool on) {
    storeFlag(source, &PointSensorPanelData::rz, on, key::RZ);
}

// A value that is no finite number is not stored (it is still announced); the record keeps its own
// quantity code and flags.
void PointSensorDataSS::storeAngle(const std::string& source,
                                   SettedFloatValueWraper PointSensorPanelData::*field,
                                   const SettedFloatValueWraper& angle, const char* changedKey) {
    SettedFloatValueWraper& stored = active().*field;
    // Clearing an angle also zeroes its number, so no old value lingers behind the unset flag. A
    // set but non-finite input matches neither branch and leaves the previous angle in place.
    if (!angle.isSet) {
        stored.isSet = false;
        stored.value.value = 0.0;
    } else if (std::isfinite(angle.value.value)) {
        stored.isSet = true;
        stored.value.value = wrapAngle(angle.value.value, SensorAnglePeriod);
    }
    (void)notifyPropertyChanged(source, changedKey);
}

Zyn::ZynResult_22_3 PointSensorDataSS::setAlpha(std::string source, const SettedFloatValueWraper& angle) {
    storeAngle(source, &PointSensorPanelData::alpha, angle, key::Alpha);
    return {};
}
Zyn::ZynResult_22_3 PointSensorDataSS::setBeta(std::string source, const SettedFloatValueWraper& angle) {
    storeAngle(source, &PointSensorPanelData::beta, angle, key::Beta);
    return {};
}
Zyn::ZynResult_22_3 PointSensorDataSS::setGamma(std::string source, const SettedFloatValueWraper& angle) {
    storeAngle(source, &PointSensorPanelData::gamma, angle, key::Gamma);
    return {};
}

void PointSensorDataSS::notifyAll(const std::string& source, std::initializer_list<const char*> keys) {
    for (const char* each : keys) {
        (void)notifyPropertyChanged(source, each);
    }
}

// Returns the panel to creation. Only name and description are reset; channels, angles and the
// apply mode carry over from the previous creation. All keys are announced because the panel may
// have been showing the edit record until now.
void PointSensorDataSS::initCreationData(std::string source) {
    creationActive_ = true;
    creation_.name = loadDefaultPointSensorName();
    creation_.description.remove();
    notifyAll(source, {key::AutoApplied, key::Name, key::Description, key::WorkflowInstructions, key::Alpha,
                       key::Beta, key::Gamma, key::Translational, key::Rotational, key::X, key::Y, key::Z,
                       key::RX, key::RY, key::RZ});
}

void PointSensorDataSS::setEditEntity(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) {
    const auto sensor = softCast<Zyn::EOM::IEOMPointSensorInterface>(entity);
    // An entity that is not a point sensor changes nothing: the active record and its contents
    // stay as they were.
    if (!sensor) {
        return;
    }
    // Must come before the announcement, so that a listener asking getIsAutoAppliedMode already
    // gets false.
    creationActive_ = false;
    (void)notifyPropertyChanged(LoadSource, key::AutoApplied);
    edit_.name = entity->getName();
    edit_.description = sensor->getDescription();
    // The size is tied to SensorChannelCount. If that count grows without a new row here, the
    // extra entry holds a null member pointer, which the loop below would then use.
    const std::array<std::pair<bool PointSensorPanelData::*, Channel>, Zyn::EOM::SensorChannelCount> channels{
        {
            {&PointSensorPanelData::translational, Channel::Translational},
            {&PointSensorPanelData::x, Channel::X},
            {&PointSensorPanelData::y, Channel::Y},
            {&PointSensorPanelData::z, Channel::Z},
            {&PointSensorPanelData::rotational, Channel::Rotational},
            {&PointSensorPanelData::rx, Channel::RX},
            {&PointSensorPanelData::ry, Channel::RY},
            {&PointSensorPanelData::rz, Channel::RZ},
        }};
    for (const auto& [field, channel] : channels) {
        edit_.*field = sensor->getChannel(channel);
    }
    // Reset on each load, so a sensor without orientation does not show the angles of the one
    // edited before it.
    edit_.alpha = makeUnsetPanelNumber(host::UnitCode::Angle);
    edit_.beta = makeUnsetPanelNumber(host::UnitCode::Angle);
    edit_.gamma = makeUnsetPanelNumber(host::UnitCode::Angle);
    if (sensor->hasOrientation()) {
        // The three angles are set together and filled straight from the sensor, without the
        // wrapping that storeAngle applies to panel input.
        edit_.alpha.isSet = edit_.beta.isSet = edit_.gamma.isSet = true;
        sensor->getEulerAngles(edit_.alpha.value.value, edit_.beta.value.value, edit_.gamma.value.value);
    }
    // Announced only once the whole record is loaded, so no listener to these keys sees a mix of
    // two sensors.
    notifyAll(LoadSource, {key::Name, key::Description, key::Alpha, key::Beta, key::Gamma,
                           key::WorkflowInstructions, key::Translational, key::Rotational, key::X, key::Y,
                           key::Z, key::RX, key::RY, key::RZ, key::TitleName});
}

}  // namespace drovek::vorla::plugin::modeling
