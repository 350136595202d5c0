#pragma once
// The stages of the point-mass tool and the names its parts share. A point mass attached to regions
// (dual selection) is picked in stages 1 (the regions), 2 (the location), 3 (the orientation) and 4
// (done); one placed at its location alone (single selection) in stages 5 (the location), 6 (the
// orientation) and 7 (done).

#include <cstdint>

namespace drovek::vorla::plugin::modeling::pointmass {

namespace stage {
inline constexpr std::int32_t Regions = 1;
inline constexpr std::int32_t DualLocation = 2;
inline constexpr std::int32_t DualOrientation = 3;
inline constexpr std::int32_t DualDone = 4;
inline constexpr std::int32_t Location = 5;
inline constexpr std::int32_t Orientation = 6;
inline constexpr std::int32_t Done = 7;
}  // namespace stage

namespace selection {
inline constexpr std::int32_t Single = 0;
inline constexpr std::int32_t Dual = 1;
}  // namespace selection

// Where the point mass stands.
namespace location {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t Referenced = 1;
inline constexpr std::int32_t Point = 2;
inline constexpr std::int32_t PickedPoint = 3;
}  // namespace location

// The stage buttons of dual selection and the one shown active while the orientation is given.
namespace button {
inline constexpr std::int32_t Regions = 0;
inline constexpr std::int32_t Location = 1;
inline constexpr std::int32_t None = -1;
}  // namespace button

// The bits of the pick type sets.
namespace picktypes {
inline constexpr std::uint32_t Geometry = 1;
inline constexpr std::uint32_t Points = 2;
inline constexpr std::uint32_t PointMasses = 4;
inline constexpr std::uint32_t TieReferencePoints = 8;
// The sets the stages use.
inline constexpr std::uint32_t SingleLocation = Geometry | PointMasses | TieReferencePoints;
inline constexpr std::uint32_t DualRegions = Geometry | PointMasses;
inline constexpr std::uint32_t DualLocation = Points | PointMasses;
}  // namespace picktypes

// The spider's colours, 0x00RRGGBB.
namespace colour {
inline constexpr std::uint32_t Orientation = 0x00FFFF00;
inline constexpr std::uint32_t Location = 0x00FF00FF;
inline constexpr std::uint32_t NoLocation = 0x00FFFFFF;
}  // namespace colour

// The ids of the tool's texts.
namespace text {
inline constexpr int TieText = 260000;
inline constexpr int Recycled = 260028;
inline constexpr int NothingToRecycle = 260029;
inline constexpr int Finished = 260038;
inline constexpr int CreationRefused = 260042;
inline constexpr int NotOnePart = 260043;
inline constexpr int NotOneLocation = 260044;
inline constexpr int EditRefused = 260047;
inline constexpr int SingleAuto = 260049;
inline constexpr int SingleManual = 260050;
inline constexpr int RegionsAuto = 260051;
inline constexpr int LocationAuto = 260052;
inline constexpr int RegionsManual = 260053;
inline constexpr int RegionsTaken = 260054;
inline constexpr int LocationManual = 260055;
inline constexpr int SingleEdit = 260057;
inline constexpr int RegionsEdit = 260058;
inline constexpr int RegionsTakenEdit = 260059;
inline constexpr int LocationEdit = 260060;
inline constexpr int LocationTaken = 260068;
inline constexpr int Orient = 260069;
inline constexpr int NoNode = 260070;
inline constexpr int Restarted = 260074;
inline constexpr int RestartedEdit = 260075;
inline constexpr int NoRegions = 260076;
inline constexpr int NoLocation = 260077;
}  // namespace text

// The name the tool's coordinate-input panel is addressed by.
inline constexpr const char* CoordInputPanel = "PointMass";

// Icons and cursors.
inline constexpr const char* InstructionIcon = "filter_row_pointmass.png";
inline constexpr const char* ErrorIcon = "sim_status_executed_warning.png";
inline constexpr const char* SingleCursor = "PointMass_SingleSelection.cur";
inline constexpr const char* RegionsCursor = "PointMass_DualSelection_AssociationStage.cur";
inline constexpr const char* LocationCursor = "PointMass_DualSelection_LocationStage.cur";

}  // namespace drovek::vorla::plugin::modeling::pointmass
