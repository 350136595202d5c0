// The force and moment values of the selected load definition: read with their defaults when none
// is selected, gated by the components the reference constraint holds, and written through the
// definition's representation, which keeps components, magnitudes and angles in step.

#include "host/api/keys/forcemoment.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentparamss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/referenceconstraint.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::panelkey::forcemoment;

// The components by their place in the enable queries; magnitudes and angles are never gated.
constexpr int Ungated = -1;
// The numbers follow the order FX, FY, FZ, MX, MY, MZ from zero. isComponentEnabled adds one to
// get the number it asks the constraint about, so reordering or renumbering these would test the
// wrong degree of freedom without any compile error.
constexpr int FXGate = 0;
constexpr int FYGate = 1;
constexpr int FZGate = 2;
constexpr int MXGate = 3;
constexpr int MYGate = 4;
constexpr int MZGate = 5;

// Each list holds the panel keys its setter announces after a write: the value itself and the
// others that are to be read again because of it. A magnitude write names the three components as
// well, but no angle.
constexpr const char* ForceMagnitudeKeys[] = {key::FX, key::FY, key::FZ, key::ForceMagnitude};
constexpr const char* MomentMagnitudeKeys[] = {key::MX, key::MY, key::MZ, key::MomentMagnitude};
// A single component bears on both the length and the direction of the vector, so its list carries
// the magnitude and the three angles. The other two components are left out, since writing this
// one is not a change to them.
constexpr const char* FXKeys[] = {key::FX,     key::ForceMagnitude,   key::FAlpha,           key::FBeta,
                                  key::FGamma, key::StaticForceCheck, key::StaticForceEnable};
constexpr const char* FYKeys[] = {key::FY,     key::ForceMagnitude,   key::FAlpha,           key::FBeta,
                                  key::FGamma, key::StaticForceCheck, key::StaticForceEnable};
constexpr const char* FZKeys[] = {key::FZ,     key::ForceMagnitude,   key::FAlpha,           key::FBeta,
                                  key::FGamma, key::StaticForceCheck, key::StaticForceEnable};
// An angle write announces its own key and the three components, through which the turned vector
// shows in the panel. The magnitude is not in these lists.
constexpr const char* FAlphaKeys[] = {key::FAlpha,           key::FX, key::FY, key::FZ, key::StaticForceCheck,
                                      key::StaticForceEnable};
constexpr const char* FBetaKeys[] = {
    key::FBeta, key::FX, key::FY, key::FZ, key::StaticForceCheck, key::StaticForceEnable};
constexpr const char* FGammaKeys[] = {key::FGamma,           key::FX, key::FY, key::FZ, key::StaticForceCheck,
                                      key::StaticForceEnable};
// The moment lists mirror the force lists but carry the StaticMoment keys, so editing a moment
// announces no force key, and editing a force no moment key.
constexpr const char* MXKeys[] = {key::MX,
                                  key::MomentMagnitude,
                                  key::MAlpha,
                                  key::MBeta,
                                  key::MGamma,
                                  key::StaticMomentCheck,
                                  key::StaticMomentEnable};
constexpr const char* MYKeys[] = {key::MY,
                                  key::MomentMagnitude,
                                  key::MAlpha,
                                  key::MBeta,
                                  key::MGamma,
                                  key::StaticMomentCheck,
                                  key::StaticMomentEnable};
constexpr const char* MZKeys[] = {key::MZ,
                                  key::MomentMagnitude,
                                  key::MAlpha,
                                  key::MBeta,
                                  key::MGamma,
                                  key::StaticMomentCheck,
                                  key::StaticMomentEnable};
constexpr const char* MAlphaKeys[] = {
    key::MAlpha, key::MX, key::MY, key::MZ, key::StaticMomentCheck, key::StaticMomentEnable};
constexpr const char* MBetaKeys[] = {
    key::MBeta, key::MX, key::MY, key::MZ, key::StaticMomentCheck, key::StaticMomentEnable};
constexpr const char* MGammaKeys[] = {
    key::MGamma, key::MX, key::MY, key::MZ, key::StaticMomentCheck, key::StaticMomentEnable};

}  // namespace

// A component is switched off when the reference constraint holds its degree of freedom.
bool ForceMomentParamSS::isComponentEnabled(int component) const {
    // The gate constants start at zero while isHeld is asked with numbers from one: FXGate 0
    // becomes 1 and MZGate 5 becomes 6. Ungated must be filtered out by the caller, because -1
    // cast to unsigned and raised by one wraps round to 0, which is no component.
    return !heldByReferenceConstraint(
                softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(referenceConstraint_))
                .isHeld(static_cast<std::uint32_t>(component) + 1);
}

// Shared body of the scalar getters. The caller names the representation's getter, the unit code
// for the case without a selection, and the gate. The gate can only take the set state away; it
// does not turn an unset value into a set one.
SettedFloatValueWraper ForceMomentParamSS::readValue(Getter getter, std::uint16_t unitCode, int gate) const {
    const Record current = selected();
    if (!current) {
        // With no load definition selected the panel still gets a well-formed value: unset, zero,
        // and in the caller's unit, so a force field stays a force field.
        return SettedFloatValueWraper(false, 0.0, unitCode);
    }
    SettedFloatValueWraper value = ((*current).*getter)();
    // Testing isSet first saves the constraint query for values that are unset anyway. Only the
    // flag of the local value changes: a stored FX of 250 whose direction is held comes back as
    // 250 with isSet false, and the definition keeps its own state, so the value shows again once
    // the constraint lets go.
    if (gate != Ungated && value.isSet) {
        value.isSet = isComponentEnabled(gate);
    }
    return value;
}

// Shared body of the scalar setters. The key list is taken as a reference to an array, so N is
// deduced and the list reaches notifyAll with its length; passed as a plain pointer it would lose
// it. The template is defined here because the setters that use it are in this file.
template <std::size_t N>
ForceMomentParamSS::Result ForceMomentParamSS::writeValue(const Source& source, Setter setter,
                                                          const Value& value, const char* const (&keys)[N]) {
    const Record current = selected();
    // Without a selection there is nowhere to store the value, so the call fails before any key is
    // announced.
    if (!current) {
        return Result::failure();
    }
    ((*current).*setter)(value);
    // The keys go out only after the representation has taken the value, so that a listener
    // reading back through the getters finds the new numbers and not the old ones.
    notifyAll(source, keys);
    return {};
}

// Counterpart of readValue for the table-valued components. It has no test for Ungated, so the
// gate passed must be one of the six component constants.
DynamicComponentTable ForceMomentParamSS::readTable(DynamicGetter getter, int gate) const {
    const Record current = selected();
    if (!current) {
        return SettedDynamicValueWraper(false, true).first;
    }
    DynamicComponentTable table = ((*current).*getter)().first;
    // As with the scalar values, the constraint can clear the flag of the copy but not raise it,
    // and the rest of the table is returned unchanged.
    if (table.flag) {
        table.flag = isComponentEnabled(gate);
    }
    return table;
}

// Shared body of the table setters. It takes three separate keys instead of a list, because a
// table write concerns only its own value and the check and enable state of its vector; no
// magnitude or angle is announced.
ForceMomentParamSS::Result ForceMomentParamSS::writeTable(const Source& source, DynamicSetter setter,
                                                          const DynamicComponentTable& table,
                                                          const char* valueKey, const char* checkKey,
                                                          const char* enableKey) {
    const Record current = selected();
    if (!current) {
        return Result::failure();
    }
    // The representation takes a pair of tables. The caller supplies the first one, and the second
    // is handed over default-constructed; readTable looks at the first alone.
    SettedDynamicValueWraper stored(false, true);
    stored.first = table;
    stored.second = DynamicComponentTable();
    ((*current).*setter)(stored);
    // Announced after the store, for the same reason as in writeValue.
    notify(source, valueKey);
    notify(source, checkKey);
    notify(source, enableKey);
    return {};
}

// Ungated: the magnitude keeps its set state even when the reference constraint holds one or more
// of the force components.
SettedFloatValueWraper ForceMomentParamSS::getForceMagnitude() {
    return readValue(&LoadRepresentation::getFMagnitude, host::UnitCode::Force, Ungated);
}
ForceMomentParamSS::Result ForceMomentParamSS::setForceMagnitude(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setFMagnitude, value, ForceMagnitudeKeys);
}
SettedFloatValueWraper ForceMomentParamSS::getMomentMagnitude() {
    return readValue(&LoadRepresentation::getMMagnitude, host::UnitCode::Moment, Ungated);
}
ForceMomentParamSS::Result ForceMomentParamSS::setMomentMagnitude(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setMMagnitude, value, MomentMagnitudeKeys);
}
SettedFloatValueWraper ForceMomentParamSS::getFX() {
    return readValue(&LoadRepresentation::getFX, host::UnitCode::Force, FXGate);
}
// Writes are not gated, only reads are. A value set while the constraint holds this direction
// still goes to the representation, and getFX then reports it as unset.
ForceMomentParamSS::Result ForceMomentParamSS::setFX(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setFX, value, FXKeys);
}
SettedFloatValueWraper ForceMomentParamSS::getFY() {
    return readValue(&LoadRepresentation::getFY, host::UnitCode::Force, FYGate);
}
ForceMomentParamSS::Result ForceMomentParamSS::setFY(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setFY, value, FYKeys);
}
SettedFloatValueWraper ForceMomentParamSS::getFZ() {
    return readValue(&LoadRepresentation::getFZ, host::UnitCode::Force, FZGate);
}
ForceMomentParamSS::Result ForceMomentParamSS::setFZ(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setFZ, value, FZKeys);
}
// Angles carry the angle unit for forces and moments alike, and like the magnitudes they are read
// without asking the constraint.
SettedFloatValueWraper ForceMomentParamSS::getFAlpha() {
    return readValue(&LoadRepresentation::getFAlpha, host::UnitCode::Angle, Ungated);
}
ForceMomentParamSS::Result ForceMomentParamSS::setFAlpha(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setFAlpha, value, FAlphaKeys);
}
SettedFloatValueWraper ForceMomentParamSS::getFBeta() {
    return readValue(&LoadRepresentation::getFBeta, host::UnitCode::Angle, Ungated);
}
ForceMomentParamSS::Result ForceMomentParamSS::setFBeta(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setFBeta, value, FBetaKeys);
}
SettedFloatValueWraper ForceMomentParamSS::getFGamma() {
    return readValue(&LoadRepresentation::getFGamma, host::UnitCode::Angle, Ungated);
}
ForceMomentParamSS::Result ForceMomentParamSS::setFGamma(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setFGamma, value, FGammaKeys);
}
// The moment components use gates 3 to 5, so a constraint may hold a translation and leave the
// moment about the same axis enabled, or the reverse.
SettedFloatValueWraper ForceMomentParamSS::getMX() {
    return readValue(&LoadRepresentation::getMX, host::UnitCode::Moment, MXGate);
}
ForceMomentParamSS::Result ForceMomentParamSS::setMX(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setMX, value, MXKeys);
}
SettedFloatValueWraper ForceMomentParamSS::getMY() {
    return readValue(&LoadRepresentation::getMY, host::UnitCode::Moment, MYGate);
}
ForceMomentParamSS::Result ForceMomentParamSS::setMY(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setMY, value, MYKeys);
}
SettedFloatValueWraper ForceMomentParamSS::getMZ() {
    return readValue(&LoadRepresentation::getMZ, host::UnitCode::Moment, MZGate);
}
ForceMomentParamSS::Result ForceMomentParamSS::setMZ(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setMZ, value, MZKeys);
}
SettedFloatValueWraper ForceMomentParamSS::getMAlpha() {
    return readValue(&LoadRepresentation::getMAlpha, host::UnitCode::Angle, Ungated);
}
ForceMomentParamSS::Result ForceMomentParamSS::setMAlpha(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setMAlpha, value, MAlphaKeys);
}
SettedFloatValueWraper ForceMomentParamSS::getMBeta() {
    return readValue(&LoadRepresentation::getMBeta, host::UnitCode::Angle, Ungated);
}
ForceMomentParamSS::Result ForceMomentParamSS::setMBeta(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setMBeta, value, MBetaKeys);
}
SettedFloatValueWraper ForceMomentParamSS::getMGamma() {
    return readValue(&LoadRepresentation::getMGamma, host::UnitCode::Angle, Ungated);
}
ForceMomentParamSS::Result ForceMomentParamSS::setMGamma(Source source, const Value& value) {
    return writeValue(source, &LoadRepresentation::setMGamma, value, MGammaKeys);
}

// The table shares its gate with the scalar FX, so one held degree of freedom switches off both
// forms of the component.
DynamicComponentTable ForceMomentParamSS::getDFX() {
    return readTable(&LoadRepresentation::getDFX, FXGate);
}
// DForceCheck and DForceEnable are common to the three force tables; only the value key differs
// between setDFX, setDFY and setDFZ.
ForceMomentParamSS::Result ForceMomentParamSS::setDFX(Source source, const DynamicComponentTable& table) {
    return writeTable(source, &LoadRepresentation::setDFX, table, key::DFX, key::DForceCheck,
                      key::DForceEnable);
}
DynamicComponentTable ForceMomentParamSS::getDFY() {
    return readTable(&LoadRepresentation::getDFY, FYGate);
}
ForceMomentParamSS::Result ForceMomentParamSS::setDFY(Source source, const DynamicComponentTable& table) {
    return writeTable(source, &LoadRepresentation::setDFY, table, key::DFY, key::DForceCheck,
                      key::DForceEnable);
}
DynamicComponentTable ForceMomentParamSS::getDFZ() {
    return readTable(&LoadRepresentation::getDFZ, FZGate);
}
ForceMomentParamSS::Result ForceMomentParamSS::setDFZ(Source source, const DynamicComponentTable& table) {
    return writeTable(source, &LoadRepresentation::setDFZ, table, key::DFZ, key::DForceCheck,
                      key::DForceEnable);
}
DynamicComponentTable ForceMomentParamSS::getDMX() {
    return readTable(&LoadRepresentation::getDMX, MXGate);
}
// The moment tables announce their own check and enable keys, apart from those of the force
// tables.
ForceMomentParamSS::Result ForceMomentParamSS::setDMX(Source source, const DynamicComponentTable& table) {
    return writeTable(source, &LoadRepresentation::setDMX, table, key::DMX, key::DMomentCheck,
                      key::DMomentEnable);
}
DynamicComponentTable ForceMomentParamSS::getDMY() {
    return readTable(&LoadRepresentation::getDMY, MYGate);
}
ForceMomentParamSS::Result ForceMomentParamSS::setDMY(Source source, const DynamicComponentTable& table) {
    return writeTable(source, &LoadRepresentation::setDMY, table, key::DMY, key::DMomentCheck,
                      key::DMomentEnable);
}
DynamicComponentTable ForceMomentParamSS::getDMZ() {
    return readTable(&LoadRepresentation::getDMZ, MZGate);
}
ForceMomentParamSS::Result ForceMomentParamSS::setDMZ(Source source, const DynamicComponentTable& table) {
    return writeTable(source, &LoadRepresentation::setDMZ, table, key::DMZ, key::DMomentCheck,
                      key::DMomentEnable);
}

}  // namespace drovek::vorla::plugin::modeling
