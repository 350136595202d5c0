/*
 * Reads the selected definition from the data service and derives from it two vectors, their
 * magnitudes and an orientation. The components are gathered along the panel's axes, tested for
 * any motion, replaced by X where there is none, measured, and only then turned by the
 * orientation. computeMotionComponents takes the same path with zero angles. Nothing is written
 * back to the data.
 */
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/motionvectors.h"

#include <array>
#include <cmath>

#include "host/api/loads/magnitudecomponent.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The magnitudes a motion without a direction takes, and a dynamic component's unit, by quantity.
constexpr double UnitMotion = 1.0;
constexpr std::uint16_t LengthCode = 1;
constexpr std::uint16_t AngleCode = 5;

// An unset value counts as zero whatever number it still carries.
double valueOf(const SettedFloatValueWraper& value) {
    return value.isSet ? value.value.value : 0.0;
}

// Each component is tested alone, not the length: (4e-9, 4e-9, 4e-9) counts as no motion although
// its length is about 6.9e-9.
bool hasComponent(const Zyn::ZynDouble3DPoint& vector) {
    return std::abs(vector.x) >= MotionTolerance || std::abs(vector.y) >= MotionTolerance ||
           std::abs(vector.z) >= MotionTolerance;
}

Zyn::ZynDouble3DPoint dynamicUnits(const std::array<DynamicComponentTable, 3>& tables, std::uint16_t code) {
    const double unit = valueOf(SettedFloatValueWraper(true, UnitMotion, code));
    return {tables[0].flag ? unit : 0.0, tables[1].flag ? unit : 0.0, tables[2].flag ? unit : 0.0};
}

double magnitudeOf(const Zyn::ZynDouble3DPoint& vector) {
    host::MagnitudeComponent component;
    component.setComponent(vector.x, vector.y, vector.z);
    return component.getMagnitude();
}

}  // namespace

EnforcedMotionVectors computeMotionVectors(IEnforcedMotionDataInterface* data,
                                           const std::optional<Zyn::ZynDouble3DPoint>& angles) {
    EnforcedMotionVectors vectors;
    if (data == nullptr) {
        return vectors;
    }
    // Given angles replace all three of the panel's; they are not added to them.
    if (angles) {
        vectors.orientation.setEulerAngle(angles->x, angles->y, angles->z);
    } else {
        vectors.orientation.setEulerAngle(valueOf(data->getFMAlpha()), valueOf(data->getFMBeta()),
                                          valueOf(data->getFMGamma()));
    }
    if (!data->isSelectedDefinitionDynamic()) {
        const std::array translation{data->getFX(), data->getFY(), data->getFZ()};
        const std::array rotation{data->getMX(), data->getMY(), data->getMZ()};
        vectors.translation = {valueOf(translation[0]), valueOf(translation[1]), valueOf(translation[2])};
        vectors.rotation = {valueOf(rotation[0]), valueOf(rotation[1]), valueOf(rotation[2])};
        // Being set differs from having a component: an X typed as 0 enables the translation but
        // leaves hasTranslation false.
        vectors.translationEnabled = translation[0].isSet || translation[1].isSet || translation[2].isSet;
        vectors.rotationEnabled = rotation[0].isSet || rotation[1].isSet || rotation[2].isSet;
    } else {
        vectors.translation = dynamicUnits({data->getDFX(), data->getDFY(), data->getDFZ()}, LengthCode);
        vectors.rotation = dynamicUnits({data->getDMX(), data->getDMY(), data->getDMZ()}, AngleCode);
    }
    // Must run before the X fallback below, which would otherwise make both answers true.
    vectors.hasTranslation = hasComponent(vectors.translation);
    vectors.hasRotation = hasComponent(vectors.rotation);
    if (!vectors.hasTranslation) {
        vectors.translation = {UnitMotion, 0.0, 0.0};
    }
    if (!vectors.hasRotation) {
        vectors.rotation = {UnitMotion, 0.0, 0.0};
    }
    vectors.translationMagnitude = magnitudeOf(vectors.translation);
    vectors.rotationMagnitude = magnitudeOf(vectors.rotation);
    const host::Matrix4 frame = vectors.orientation.getMatrix4();
    vectors.translation = host::Transform3::transformVector(frame, vectors.translation);
    vectors.rotation = host::Transform3::transformVector(frame, vectors.rotation);
    vectors.noReferenceConstraint = !data->getSelectedConstraintReference();
    vectors.valid = true;
    return vectors;
}

EnforcedMotionVectors computeMotionComponents(IEnforcedMotionDataInterface* data) {
    // Zero angles have to be passed explicitly, because leaving them out would select the panel's
    // own angles.
    const Zyn::ZynDouble3DPoint unturned{0.0, 0.0, 0.0};
    return computeMotionVectors(data, unturned);
}

}  // namespace drovek::vorla::plugin::modeling
