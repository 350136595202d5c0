#pragma once
// The stages of the joint tool and the names its parts share. The tool waits in stage 2 for the
// first side, in 3 for the second, in 4 for the axis location and in 5 while the axis is turned
// with the transform manipulator; stage 1 only fills the panel, and 0 is the tool at rest.

#include <cstdint>

#include "host/api/display/colorargb.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/jointpreviews.h"

namespace drovek::vorla::plugin::modeling::joint {

namespace stage {
inline constexpr std::int32_t Idle = 0;
inline constexpr std::int32_t Initialise = 1;
inline constexpr std::int32_t Side1 = 2;
inline constexpr std::int32_t Side2 = 3;
inline constexpr std::int32_t AxisLocation = 4;
inline constexpr std::int32_t AxisManipulator = 5;
}  // namespace stage

// The stage buttons: the two sides and the axis.
namespace button {
inline constexpr std::int32_t Side1 = 0;
inline constexpr std::int32_t Side2 = 1;
inline constexpr std::int32_t Axis = 2;
}  // namespace button

// The colours of the sides' and the axis's picks, "#AARRGGBB".
namespace colour {
inline constexpr const char* Side1 = host::toolcolor::GreenText;
inline constexpr const char* Side2 = "#FFFF00FF";
inline constexpr const char* Axis = "#FFFFFF00";
}  // namespace colour

// A highlight colour the tool holds none of: the view's own primary index, never one a tool
// registers.
inline constexpr std::uint32_t NoHighlight = host::HighlightManager::PrimaryIndex;

// The glyph's colours: before the axis point is known, and placed at it.
inline constexpr host::GlyphColour NeutralColour{0xFF, 0xFF, 0xFF};
inline constexpr host::GlyphColour LocatedColour{0xFF, 0x00, 0xFF};

inline constexpr const char* StageNames[] = {"Joint_Stage_1", "Joint_Stage_2", "Joint_Stage_3"};
inline constexpr const char* StageTooltips[] = {
    "Tooltip_Joint_1stStage_Button", "Tooltip_Joint_2ndStage_Button", "Tooltip_Joint_3rdStage_Button"};

// The side stages' names, which name their pick filters.
inline constexpr const char* RegionStage1 = "region1";
inline constexpr const char* RegionStage2 = "region2";

// The requests the tool sends its coordinate-input panel.
inline constexpr const char* CoordInputHide = "hide";
inline constexpr const char* CoordInputSwitch = "switch";

// The pick modes of the axis stage (one entity) and of the side stages (adding to the selection).
inline constexpr std::int32_t OnePickMode = 4;
inline constexpr std::int32_t SidePickMode = 2;

// A side's distribution mode as the bundle carries it.
namespace distribution {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t Plain = 1;
inline constexpr std::int32_t Choice = 2;
}  // namespace distribution

}  // namespace drovek::vorla::plugin::modeling::joint
