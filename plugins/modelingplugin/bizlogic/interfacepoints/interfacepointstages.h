#pragma once
// The stages of the interface-point tool and the names its parts share. The tool waits in stage 2
// for the regions and holds them in 3; through a remote point it waits in 4 for the point and shows
// the point's manipulator in 6 (8 passes on the way there when the point was typed); on its regions
// directly it turns the point with the region manipulator in 5. Stage 1 starts every round, 0 is the
// tool at rest.

#include <cstdint>

namespace drovek::vorla::plugin::modeling::interfacepoint {

namespace stage {
inline constexpr std::int32_t Idle = 0;
inline constexpr std::int32_t Restart = 1;
inline constexpr std::int32_t PickRegions = 2;
inline constexpr std::int32_t RegionsPicked = 3;
inline constexpr std::int32_t PickRemote = 4;
inline constexpr std::int32_t TurnRegions = 5;
inline constexpr std::int32_t PlaceRemote = 6;
inline constexpr std::int32_t TypedRemote = 8;
}  // namespace stage

// The stage buttons: the regions, and the remote point.
namespace button {
inline constexpr std::int32_t Regions = 0;
inline constexpr std::int32_t Remote = 1;
}  // namespace button

inline constexpr const char* StageNames[] = {"InterfacePoint_Stage_1", "InterfacePoint_Stage_2"};

// The groups of pickable entity types, by the bit of a mask that asks for each.
namespace pick {
inline constexpr std::uint32_t Geometry = 1U << 0;  // nodes, vertices, edges and faces
inline constexpr std::uint32_t AxisGlyph = 1U << 1;
inline constexpr std::uint32_t Points = 1U << 2;  // nodes and vertices
inline constexpr std::uint32_t InterfacePoints = 1U << 4;
inline constexpr std::uint32_t TieReferencePoints = 1U << 5;

// What the region stages offer and keep, and what places a remote point.
inline constexpr std::uint32_t DirectRegionFilter = Geometry | InterfacePoints | TieReferencePoints;
inline constexpr std::uint32_t RemoteRegionFilter = Geometry | InterfacePoints;
inline constexpr std::uint32_t Regions = Geometry | TieReferencePoints;
inline constexpr std::uint32_t RemotePoints = Points;
inline constexpr std::uint32_t RegionTransform = Geometry;
}  // namespace pick

// The glyph highlight of the tie reference points among the regions.
inline constexpr int GlyphHighlightSize = 35;

// The preview's colours: a place not taken yet, and the place taken.
inline constexpr std::uint32_t CandidateColour = 0xFFFFFF;
inline constexpr std::uint32_t TakenColour = 0xFF00FF;

// The manipulators: the region one turns the point, the remote one moves and turns its point.
inline constexpr const char* RegionManipulator = "Drovek.Vorla.Modeling.InterfacePoint.Region";
inline constexpr const char* RemoteManipulator = "Drovek.Vorla.Modeling.InterfacePoint.Remote.Translate";
inline constexpr const char* RegionManipulatorMode = "rxryrzo";
inline constexpr const char* RemoteManipulatorMode = "txtytzorxryrz";

// The tool's coordinate-input panel.
inline constexpr const char* CoordInputPanel = "InterfacePoint";
// The question whether that panel is shown.
inline constexpr const char* CoordInputPanelShown = "InterfacePoint.visibility";

}  // namespace drovek::vorla::plugin::modeling::interfacepoint
