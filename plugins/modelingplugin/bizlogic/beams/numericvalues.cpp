#include "plugins/modelingplugin/bizlogic/beams/numericvalues.h"

#include <array>

#include "host/api/properties/beamkeys.h"
#include "host/api/units/unitcodes.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using R = BeamShapeRecord;
using V = BeamNumericValue;
using P = BeamNumericPoint;

constexpr std::uint16_t area = host::UnitCode::Area;
constexpr std::uint16_t moment = host::UnitCode::SecondMomentOfArea;
constexpr std::uint16_t factor = host::UnitCode::None;

constexpr std::array<NumericValueRow, beamNumericValueCount> valueRows{{
    {host::beamkey::AreaOfCrossSection, V::AreaOfCrossSection, &R::areaOfCrossSectionSet,
     &R::areaOfCrossSection, area},
    {host::beamkey::AreaMomentOfInertiaInPlane1, V::AreaMomentOfInertiaInPlane1,
     &R::areaMomentOfInertiaInPlane1Set, &R::areaMomentOfInertiaInPlane1, moment},
    {host::beamkey::AreaMomentOfInertiaInPlane2, V::AreaMomentOfInertiaInPlane2,
     &R::areaMomentOfInertiaInPlane2Set, &R::areaMomentOfInertiaInPlane2, moment},
    {host::beamkey::AreaProductOfInertia, V::AreaProductOfInertia, &R::areaProductOfInertiaSet,
     &R::areaProductOfInertia, moment},
    {host::beamkey::TorsionalStiffness, V::TorsionalStiffness, &R::torsionalStiffnessSet,
     &R::torsionalStiffness, moment},
    {host::beamkey::ShearStiffnessFactorInPlane1, V::ShearStiffnessFactorInPlane1,
     &R::shearStiffnessFactorInPlane1Set, &R::shearStiffnessFactorInPlane1, factor},
    {host::beamkey::ShearStiffnessFactorInPlane2, V::ShearStiffnessFactorInPlane2,
     &R::shearStiffnessFactorInPlane2Set, &R::shearStiffnessFactorInPlane2, factor},
    {host::beamkey::TorsionalStressCoefficient, V::TorsionalStressCoefficient,
     &R::torsionalStressCoefficientSet, &R::torsionalStressCoefficient, factor},
}};

constexpr std::array<NumericPointRow, beamNumericPointCount> pointRows{{
    {host::beamkey::ShearCenterLocation, P::ShearCenterLocation, &R::shearCenterLocationSet,
     &R::shearCenterLocation},
    {host::beamkey::StressRecoveryLocation1, P::StressRecoveryLocation1, &R::stressRecoveryLocation1Set,
     &R::stressRecoveryLocation1},
    {host::beamkey::StressRecoveryLocation2, P::StressRecoveryLocation2, &R::stressRecoveryLocation2Set,
     &R::stressRecoveryLocation2},
    {host::beamkey::StressRecoveryLocation3, P::StressRecoveryLocation3, &R::stressRecoveryLocation3Set,
     &R::stressRecoveryLocation3},
    {host::beamkey::StressRecoveryLocation4, P::StressRecoveryLocation4, &R::stressRecoveryLocation4Set,
     &R::stressRecoveryLocation4},
}};

// The element types with all values (a beam with its shear centre) and without the shear centre.
constexpr std::int32_t fullBeam = 0;
constexpr std::int32_t beamWithoutShearCentre = 1;

bool isBeam(std::int32_t elementType) {
    return elementType == fullBeam || elementType == beamWithoutShearCentre;
}

}  // namespace

std::span<const NumericValueRow> numericValueRows() {
    return valueRows;
}

std::span<const NumericPointRow> numericPointRows() {
    return pointRows;
}

bool carries(std::int32_t elementType, BeamNumericValue which) {
    const bool anyType = which == V::AreaOfCrossSection || which == V::TorsionalStiffness;
    if (which == V::TorsionalStressCoefficient) {
        return !isBeam(elementType);
    }
    return anyType || isBeam(elementType);
}

bool carries(std::int32_t elementType, BeamNumericPoint which) {
    return which == P::ShearCenterLocation ? elementType == fullBeam : isBeam(elementType);
}

}  // namespace drovek::vorla::plugin::modeling
