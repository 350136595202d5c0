/*
 * Reads the panel's components into one ForceMomentValues and turns them into the global frame.
 * The three public readers share readValues() and differ only in the angles they hand it, where
 * null means the panel's own. The steps depend on their order: whether a vector is present is
 * decided on the raw components, then a missing vector becomes a unit one, then lengths are taken,
 * and the turn comes last.
 */
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentvalues.h"

#include <array>
#include <cmath>

#include "host/api/keys/forcemoment.h"
#include "host/api/loads/magnitudecomponent.h"
#include "host/api/messages/localstr.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Compared with each component, not with the vector's length: (4e-9, 4e-9, 4e-9) counts as nothing
// although its length is about 6.9e-9.
constexpr double ZeroLength = 5e-9;
constexpr const char* ReferenceConstraintNone = host::panelkey::forcemoment::NoReferenceConstraint;
// What a component the panel does not give stands for: a unit force or moment.
constexpr std::uint16_t UnitForceCode = 1;
constexpr std::uint16_t UnitMomentCode = 5;
constexpr double UnitValue = 1.0;
constexpr std::int32_t StaticType = 0;
constexpr std::int32_t DynamicType = 1;

// An unset component and one set to 0 both read as 0.0; only the forceSet and momentSet flags keep
// them apart.
double valueOf(const SettedFloatValueWraper& value) {
    return value.isSet ? value.value.value : 0.0;
}

bool anyAbove(const Zyn::ZynDouble3DPoint& v) {
    return std::abs(v.x) >= ZeroLength || std::abs(v.y) >= ZeroLength || std::abs(v.z) >= ZeroLength;
}

double magnitudeOf(const Zyn::ZynDouble3DPoint& v) {
    host::MagnitudeComponent component;
    component.setComponent(v.x, v.y, v.z);
    return component.getMagnitude();
}

// With only FX given, and given as 0, forceSet becomes true while the force stays (0, 0, 0), so
// hasForce is false later.
void readStatic(IForceMomentParamInterface& param, ForceMomentValues& values) {
    const std::array force{param.getFX(), param.getFY(), param.getFZ()};
    const std::array moment{param.getMX(), param.getMY(), param.getMZ()};
    values.force = {valueOf(force[0]), valueOf(force[1]), valueOf(force[2])};
    values.moment = {valueOf(moment[0]), valueOf(moment[1]), valueOf(moment[2])};
    values.forceSet = force[0].isSet || force[1].isSet || force[2].isSet;
    values.momentSet = moment[0].isSet || moment[1].isSet || moment[2].isSet;
}

// A table contributes its presence, not its values: tables for X and Z give (unit, 0, unit). The
// set flags stay false for a dynamic load, which keeps the gestures that test them from opening an
// arrow stage.
void readDynamic(IForceMomentParamInterface& param, ForceMomentValues& values, double unitForce,
                 double unitMoment) {
    const auto present = [](const DynamicComponentTable& table, double unit) {
        return table.flag ? unit : 0.0;
    };
    values.force = {present(param.getDFX(), unitForce), present(param.getDFY(), unitForce),
                    present(param.getDFZ(), unitForce)};
    values.moment = {present(param.getDMX(), unitMoment), present(param.getDMY(), unitMoment),
                     present(param.getDMZ(), unitMoment)};
}

// A null service returns the defaults, with valid false and zero vectors, before any unit vector
// is put in.
ForceMomentValues readValues(const ParamPointer& param, const Zyn::ZynDouble3DPoint* frame) {
    ForceMomentValues values;
    if (!param) {
        return values;
    }
    // A given frame replaces all three angles; they are never mixed with the panel's.
    const Zyn::ZynDouble3DPoint angles =
        frame != nullptr ? *frame
                         : Zyn::ZynDouble3DPoint{valueOf(param->getFMAlpha()), valueOf(param->getFMBeta()),
                                                 valueOf(param->getFMGamma())};
    values.orientation.setEulerAngle(angles.x, angles.y, angles.z);
    const double unitForce = valueOf(SettedFloatValueWraper(true, UnitValue, UnitForceCode));
    const double unitMoment = valueOf(SettedFloatValueWraper(true, UnitValue, UnitMomentCode));
    const std::int32_t type = param->getDefinitionType();
    // Any other type leaves both vectors at zero, so both are treated as not given below.
    if (type == StaticType) {
        readStatic(*param, values);
    } else if (type == DynamicType) {
        readDynamic(*param, values, unitForce, unitMoment);
    }
    // Must come before the unit vectors are filled in, or both flags would be true for every load.
    values.hasForce = anyAbove(values.force);
    values.hasMoment = anyAbove(values.moment);
    // A vector the panel does not give is drawn as a unit one along X.
    if (!values.hasForce) {
        values.force = {unitForce, 0.0, 0.0};
    }
    if (!values.hasMoment) {
        values.moment = {unitMoment, 0.0, 0.0};
    }
    values.forceMagnitude = magnitudeOf(values.force);
    values.momentMagnitude = magnitudeOf(values.moment);
    const host::Matrix4 turn = values.orientation.getMatrix4();
    values.force = host::Transform3::transformVector(turn, values.force);
    values.moment = host::Transform3::transformVector(turn, values.moment);
    // An empty name and the localized text for no constraint both mean that none is chosen.
    const icu::UnicodeString chosen = param->getSelectedConstraintReferenceName();
    values.referenceConstraintNone =
        chosen.isEmpty() || chosen == host::LocalStr(ReferenceConstraintNone).getUStr();
    values.valid = true;
    return values;
}

}  // namespace

ForceMomentValues readForceMomentValues(const ParamPointer& param) {
    return readValues(param, nullptr);
}

// The components are taken as given in the frame of these angles, so the same panel numbers can
// yield different global vectors.
ForceMomentValues readForceMomentValuesInFrame(const ParamPointer& param,
                                               const Zyn::ZynDouble3DPoint& angles) {
    return readValues(param, &angles);
}

// Zero angles make the turn an identity, so the components come back as entered. The unit vector
// along X still replaces a missing one.
ForceMomentValues readForceMomentComponents(const ParamPointer& param) {
    const Zyn::ZynDouble3DPoint unturned{0.0, 0.0, 0.0};
    return readValues(param, &unturned);
}

}  // namespace drovek::vorla::plugin::modeling
