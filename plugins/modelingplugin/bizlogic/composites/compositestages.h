#pragma once
// The stages of the composite tool, and the order keys of its stage actions: a higher key runs
// earlier among the actions of one stage change.

#include <cstdint>

namespace drovek::vorla::plugin::modeling::composite {

namespace stage {
inline constexpr std::int32_t Idle = 0;
inline constexpr std::int32_t Starting = 1;
inline constexpr std::int32_t ChoosingPanel = 2;
inline constexpr std::int32_t PanelGlyphs = 3;
inline constexpr std::int32_t MaterialDirection = 4;
inline constexpr std::int32_t PanelOffset = 5;
inline constexpr std::int32_t Plies = 6;
inline constexpr std::int32_t AssigningPly = 7;
inline constexpr std::int32_t PlyAngle = 8;
}  // namespace stage

namespace order {
inline constexpr std::int32_t Enter = -10;
inline constexpr std::int32_t Plain = 0;
inline constexpr std::int32_t Leave = 10;
inline constexpr std::int32_t LeavePanelChoice = 11;
}  // namespace order

// The tabs of the tool's panel.
namespace tab {
inline constexpr std::int32_t Panel = 0;
inline constexpr std::int32_t Ply = 1;
}  // namespace tab

// The host's instruction ids at the mouse.
namespace instruction {
inline constexpr int ChoosePanel = 283000;
inline constexpr int BodyHasPanel = 283001;
inline constexpr int BodyHasSection = 283002;
inline constexpr int BodyHasMaterial = 283003;
inline constexpr int BodyHasBoth = 283004;
inline constexpr int AssignFaces = 283005;
inline constexpr int MixedSelection = 283007;
inline constexpr int PickPanelGlyph = 283008;
inline constexpr int PlyTab = 283009;
inline constexpr int FacetBody = 91008;
inline constexpr int CloseMode = 2;
}  // namespace instruction

}  // namespace drovek::vorla::plugin::modeling::composite
