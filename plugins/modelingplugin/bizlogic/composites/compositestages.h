#pragma once
// The stages of the composite tool, and the order keys of its stage actions: the shared keys, and
// the tool's own above them (a higher key runs earlier among the actions of one stage change).

#include <array>
#include <cstdint>
#include <initializer_list>

#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagetransitiontable.h"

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
using stageorder::Clear;
using stageorder::Manipulator;
using stageorder::ReleaseManipulator;
// Leaving the panel choice settles the current panel before any other action of the change.
inline constexpr std::int32_t LeavePanelChoice = stageorder::ReleaseManipulator + 1;
}  // namespace order

// The types the composite tools observe while they run.
inline constexpr std::array<const char16_t*, 4> ObservedTypes{
    host::entitytype::CompositePanel, host::entitytype::CompositePly, host::entitytype::CompositeZone,
    host::entitytype::LineIsoMaterial};

// How a pick changes the selection under the stage filters.
namespace pickmode {
inline constexpr std::int32_t Replace = 4;
inline constexpr std::int32_t Toggle = 2;
}  // namespace pickmode

// Installs a stage's pick filter of the entity types of `keys`, under `name`; a pick then changes
// the selection as `mode` says, taking one entity alone when `single`.
void installStageFilter(std::initializer_list<const char16_t*> keys, const char* name, bool flag, bool single,
                        std::int32_t mode);

// The kinds of model change the composite tools follow besides the host's own kinds.
namespace change {
inline constexpr std::int32_t ChangedToo = 201;
inline constexpr std::int32_t ChangedAlso = 202;
}  // namespace change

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
