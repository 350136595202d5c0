/*
 * Ties section values and points to their property keys, record members and units, and decides
 * which of them an element type has. Callers walk the row tables and ask carries about a row
 * before they read or write its members, as fillNumericGroups does. The rows hold pointers to
 * members, so one loop can serve all the values without naming any of them.
 */
#include "plugins/modelingplugin/bizlogic/beams/numericvalues.h"

#include <array>

#include "host/api/properties/beamkeys.h"
#include "host/api/units/unitcodes.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using R = BeamShapeRecord;
using V = BeamNumericValue;
using P = BeamNumericPoint;

constexpr std::uint16_t Area = host::UnitCode::Area;
constexpr std::uint16_t Moment = host::UnitCode::SecondMomentOfArea;
constexpr std::uint16_t Factor = host::UnitCode::None;

// The flag and the value in a row must belong to the same quantity, as the compiler accepts any
// pair of matching types. The array length is fixed by the count: an extra row fails to compile,
// but a missing one leaves a zeroed row with a null key and null member pointers.
constexpr std::array<NumericValueRow, BeamNumericValueCount> ValueRows{{
    {host::beamkey::AreaOfCrossSection, V::AreaOfCrossSection, &R::areaOfCrossSectionSet,
     &R::areaOfCrossSection, Area},
    {host::beamkey::AreaMomentOfInertiaInPlane1, V::AreaMomentOfInertiaInPlane1,
     &R::areaMomentOfInertiaInPlane1Set, &R::areaMomentOfInertiaInPlane1, Moment},
    {host::beamkey::AreaMomentOfInertiaInPlane2, V::AreaMomentOfInertiaInPlane2,
     &R::areaMomentOfInertiaInPlane2Set, &R::areaMomentOfInertiaInPlane2, Moment},
    {host::beamkey::AreaProductOfInertia, V::AreaProductOfInertia, &R::areaProductOfInertiaSet,
     &R::areaProductOfInertia, Moment},
    {host::beamkey::TorsionalStiffness, V::TorsionalStiffness, &R::torsionalStiffnessSet,
     &R::torsionalStiffness, Moment},
    {host::beamkey::ShearStiffnessFactorInPlane1, V::ShearStiffnessFactorInPlane1,
     &R::shearStiffnessFactorInPlane1Set, &R::shearStiffnessFactorInPlane1, Factor},
    {host::beamkey::ShearStiffnessFactorInPlane2, V::ShearStiffnessFactorInPlane2,
     &R::shearStiffnessFactorInPlane2Set, &R::shearStiffnessFactorInPlane2, Factor},
    {host::beamkey::TorsionalStressCoefficient, V::TorsionalStressCoefficient,
     &R::torsionalStressCoefficientSet, &R::torsionalStressCoefficient, Factor},
}};

// Same rules as for the value rows. There is no unit column here; panelvalues makes both
// coordinates of a point as lengths.
constexpr std::array<NumericPointRow, BeamNumericPointCount> PointRows{{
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
constexpr std::int32_t FullBeam = 0;
constexpr std::int32_t BeamWithoutShearCentre = 1;

// Any number other than 0 and 1, negative ones included, counts as not a beam.
bool isBeam(std::int32_t elementType) {
    return elementType == FullBeam || elementType == BeamWithoutShearCentre;
}

}  // namespace

// The span views a table with static lifetime, so it may be kept.
std::span<const NumericValueRow> numericValueRows() {
    return ValueRows;
}

std::span<const NumericPointRow> numericPointRows() {
    return PointRows;
}

// The torsional stress coefficient is decided first because it is the one value that beams lack.
// For type 0 it gives false and the area true; for type 5 the coefficient and the area give true,
// and a moment of inertia false.
bool carries(std::int32_t elementType, BeamNumericValue which) {
    const bool anyType = which == V::AreaOfCrossSection || which == V::TorsionalStiffness;
    if (which == V::TorsionalStressCoefficient) {
        return !isBeam(elementType);
    }
    return anyType || isBeam(elementType);
}

// Type 1 has the four stress recovery points but no shear centre; type 2 has no points at all.
bool carries(std::int32_t elementType, BeamNumericPoint which) {
    return which == P::ShearCenterLocation ? elementType == FullBeam : isBeam(elementType);
}

}  // namespace drovek::vorla::plugin::modeling
