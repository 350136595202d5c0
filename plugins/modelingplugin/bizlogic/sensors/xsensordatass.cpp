/*
 * Keeps one plane, origin and angles, shared by creating and editing, but separate names and
 * select-all switches for the two. Whether editEntity_ is set decides which copy a setter changes
 * and the matching getter returns. Values are stored before their key is announced, so a listener
 * that reads back at once gets the new value. setEditEntity moves between the two states and then
 * announces the panel's keys, since the answers behind them may have changed together.
 */
#include "plugins/modelingplugin/bizlogic/sensors/xsensordatass.h"

#include <array>

#include "host/api/messages/localstr.h"
#include "host/api/panels/xsensorkeys.h"
#include "host/api/session/icmhelper.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::panelkey::xsensor;

constexpr int DefaultNameText = 271003;

// By post mode, then by the apply mode: automatic first.
constexpr std::array<const char*, 4> WorkflowKeys{
    "WORKFLOW_XSECTION_SENSOR_NORMALMODE_AUTO", "WORKFLOW_XSECTION_SENSOR_NORMALMODE_MANUAL",
    "WORKFLOW_XSECTION_SENSOR_POSTMODE_AUTO", "WORKFLOW_XSECTION_SENSOR_POSTMODE_MANUAL"};
// The offsets add up to an index into WorkflowKeys: post mode with manual apply gives 2 + 1 = 3,
// the last key, and normal mode with automatic apply gives 0.
constexpr std::size_t PostModeOffset = 2;
constexpr std::size_t ManualOffset = 1;

}  // namespace

XSensorDataSS::XSensorDataSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access), createName_(defaultName()), session_(this) {}

icu::UnicodeString XSensorDataSS::defaultName() {
    return host::LocalStr(DefaultNameText, "").getUStr();
}

// Ignored without a notification while a sensor is edited, so the mode chosen for new sensors
// survives the edit.
void XSensorDataSS::setIsAutoAppliedMode(std::string source, bool automatic) {
    if (editEntity_) {
        return;
    }
    autoApplied_ = automatic;
    (void)notifyPropertyChanged(source, key::AutoApplied);
}

icu::UnicodeString XSensorDataSS::getWorkFlowInstructions() {
    const std::size_t index =
        (host::ICMHelper::instance().isInPostMode() ? PostModeOffset : 0) + (autoApplied_ ? 0 : ManualOffset);
    return icu::UnicodeString::fromUTF8(WorkflowKeys.at(index));
}

// An empty name restores the fallback: the edited entity's own name, or the default for a new
// sensor. Only the panel's copy changes here, not the entity.
void XSensorDataSS::setName(std::string source, const icu::UnicodeString& name) {
    if (editEntity_) {
        editName_ = name.isEmpty() ? editEntity_->getName() : name;
    } else {
        createName_ = name.isEmpty() ? defaultName() : name;
    }
    (void)notifyPropertyChanged(source, key::Name);
}

void XSensorDataSS::setIsSelectedAll(std::string source, bool all) {
    bool& current = editEntity_ ? selectedAllEdit_ : selectedAllCreate_;
    // An unchanged switch returns early, so listeners are not told of a change that did not
    // happen.
    if (current == all) {
        return;
    }
    current = all;
    (void)notifyPropertyChanged(source, key::SelectedAll);
}

void XSensorDataSS::setDescription(std::string source, const icu::UnicodeString& /*description*/) {
    (void)notifyPropertyChanged(source, key::Description);
}

// Copies the number together with its isSet flag and notifies even when the value is the same as
// before.
void XSensorDataSS::store(const std::string& source, Number& field, const Number& value,
                          const char* changedKey) {
    field = value;
    (void)notifyPropertyChanged(source, changedKey);
}

Zyn::ZynResult_22_3 XSensorDataSS::setAlpha(std::string source, const Number& angle) {
    store(source, alpha_, angle, key::Alpha);
    return {};
}
Zyn::ZynResult_22_3 XSensorDataSS::setBeta(std::string source, const Number& angle) {
    store(source, beta_, angle, key::Beta);
    return {};
}
Zyn::ZynResult_22_3 XSensorDataSS::setGamma(std::string source, const Number& angle) {
    store(source, gamma_, angle, key::Gamma);
    return {};
}
void XSensorDataSS::setXCoord(std::string source, const Number& value) {
    store(source, x_, value, key::XCoord);
}
void XSensorDataSS::setYCoord(std::string source, const Number& value) {
    store(source, y_, value, key::YCoord);
}
void XSensorDataSS::setZCoord(std::string source, const Number& value) {
    store(source, z_, value, key::ZCoord);
}

// A new sensor applied at once leaves no plane behind for the sensor now edited.
void XSensorDataSS::setEditEntity(std::string source,
                                  const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) {
    // Must run before editEntity_ is replaced, because it asks about the state being left. Only
    // the flags are cleared: an x_ of 3.5 keeps its 3.5 but counts as unset.
    if (!editEntity_ && autoApplied_) {
        for (Number* value : {&x_, &y_, &z_, &alpha_, &beta_, &gamma_}) {
            value->isSet = false;
        }
    }
    editEntity_ =
        entity ? strictCast<IBaseEntityInterface>(entity) : Zyn::ZynSmartPointer<IBaseEntityInterface>();
    // Each entity handed over starts with its own name and select-all off; createName_ and
    // selectedAllCreate_ stay untouched and answer again once editing ends.
    if (editEntity_) {
        editName_ = editEntity_->getName();
        selectedAllEdit_ = false;
    }
    // Comes last, so listeners find the entity, name and switch already in place.
    for (const char* each :
         {key::Name, key::Description, key::WorkflowInstructions, key::SelectedAll, key::Alpha, key::Beta,
          key::Gamma, key::AutoApplied, key::TitleName, key::XCoord, key::YCoord, key::ZCoord}) {
        (void)notifyPropertyChanged(source, each);
    }
}

}  // namespace drovek::vorla::plugin::modeling
