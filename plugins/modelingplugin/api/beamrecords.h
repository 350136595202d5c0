#pragma once
// The records the beam-section panel reads and hands back: a 1-D profile as the panel draws it, a
// beam shape of any of the three kinds (standard form, numeric values, 1-D profile) with the
// values the panel shows for it, and a beam span with its end shapes and placements. Both are plain values;
// their field order and layout are the panel's, so a field is never moved or retyped.

#include <cstdint>
#include <string>
#include <vector>

namespace drovek::vorla::plugin::modeling {

struct Profile1DRecord {
    std::wstring name;
    std::vector<std::int32_t> segmentIds;
    std::vector<std::int32_t> kernelSegmentKeys;
    std::vector<std::wstring> segmentNames;
    // x and y of every outline point, polyline after polyline.
    std::vector<double> coordinates;
    std::vector<std::vector<std::int32_t>> polylines;
    std::vector<std::int32_t> vertexIndices;
    std::vector<std::int32_t> endpointIndices;
};

using Profile1DRecords = std::vector<Profile1DRecord>;

struct SectionPoint {
    double x = 0.0;
    double y = 0.0;
};

// What kind of shape a record describes.
namespace beamshapekind {
inline constexpr std::int32_t None = -1;
inline constexpr std::int32_t Standard = 0;
inline constexpr std::int32_t Numeric = 1;
inline constexpr std::int32_t Profiling = 2;
}  // namespace beamshapekind

// A set flag is a byte: 1 when the value beside it holds the shape's value.
struct BeamShapeRecord {
    std::int32_t kind = beamshapekind::None;
    // Standard: the catalogue number of the form; numeric: the element type; 1-D profiling: -1.
    std::int32_t subType = -1;
    std::int32_t entityId = 0;
    std::wstring name;
    Profile1DRecord profile;
    std::vector<std::int32_t> thicknessSegmentIds;
    std::vector<double> thicknessValues;
    // The keys the panel marks as edited when it hands a record back.
    std::vector<std::string> editedKeys;
    // Standard: the form's dimensions in its order; 1-D profiling: the profile's width and height.
    std::vector<double> dimensions;
    std::uint8_t loadInputSet = 0;
    std::int32_t loadInput = 0;
    // 1 when the computed values (centroid, angle and, for a standard shape, the five values and
    // the shear centre) were filled.
    std::uint8_t sectionValuesSet = 0;
    std::uint8_t areaOfCrossSectionSet = 0;
    double areaOfCrossSection = 0.0;
    std::uint8_t areaMomentOfInertiaInPlane1Set = 0;
    double areaMomentOfInertiaInPlane1 = 0.0;
    std::uint8_t areaMomentOfInertiaInPlane2Set = 0;
    double areaMomentOfInertiaInPlane2 = 0.0;
    std::uint8_t areaProductOfInertiaSet = 0;
    double areaProductOfInertia = 0.0;
    std::uint8_t torsionalStiffnessSet = 0;
    double torsionalStiffness = 0.0;
    SectionPoint centroid;
    std::uint8_t shearCenterLocationSet = 0;
    SectionPoint shearCenterLocation;
    // In the section panel's angle unit.
    double sectionAngle = 0.0;
    std::uint8_t stressRecoveryLocation1Set = 0;
    SectionPoint stressRecoveryLocation1;
    std::uint8_t stressRecoveryLocation2Set = 0;
    SectionPoint stressRecoveryLocation2;
    std::uint8_t stressRecoveryLocation3Set = 0;
    SectionPoint stressRecoveryLocation3;
    std::uint8_t stressRecoveryLocation4Set = 0;
    SectionPoint stressRecoveryLocation4;
    std::uint8_t shearStiffnessFactorInPlane1Set = 0;
    double shearStiffnessFactorInPlane1 = 0.0;
    std::uint8_t shearStiffnessFactorInPlane2Set = 0;
    double shearStiffnessFactorInPlane2 = 0.0;
    std::uint8_t torsionalStressCoefficientSet = 0;
    double torsionalStressCoefficient = 0.0;
};

using BeamShapeRecords = std::vector<BeamShapeRecord>;

// A beam span as the panel lists it: its name, the shapes at its two ends and, per end, its
// orientation and section offset. A set flag says the record tells the value; an unset flag that
// the span has none (the value is then 0).
struct BeamSpanRecord {
    std::wstring name;
    std::uint32_t spanId = 0;
    std::vector<std::string> stringList;
    std::uint8_t shapeASet = 0;
    std::uint32_t shapeAId = 0;
    std::uint8_t shapeBSet = 0;
    std::uint32_t shapeBId = 0;
    std::uint8_t orientationASet = 0;
    double orientationA = 0.0;
    std::uint8_t orientationAUnset = 1;
    std::uint8_t offsetASet = 0;
    SectionPoint offsetA;
    std::uint8_t offsetAUnset = 1;
    std::uint8_t orientationBSet = 0;
    double orientationB = 0.0;
    std::uint8_t orientationBUnset = 1;
    std::uint8_t offsetBSet = 0;
    SectionPoint offsetB;
    std::uint8_t offsetBUnset = 1;
};

using BeamSpanRecords = std::vector<BeamSpanRecord>;

// The panel's layout on the 64-bit host.
static_assert(sizeof(Profile1DRecord) == 200);
static_assert(sizeof(BeamShapeRecord) == 624);
static_assert(sizeof(BeamSpanRecord) == 168);

}  // namespace drovek::vorla::plugin::modeling
