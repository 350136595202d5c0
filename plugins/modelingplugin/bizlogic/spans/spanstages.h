#pragma once
// The stages of the beam span tool and the numbers its parts share. The tool waits in stage 2 for
// the edges and, for a stiffener, in 3 for the plate faces; stage 1 is passed through on every new
// pass, and 0 is the tool at rest.

#include <cstdint>

#include "plugins/modelingplugin/bizlogic/toolkit/stagetransitiontable.h"

namespace drovek::vorla::plugin::modeling::span {

namespace stage {
inline constexpr std::int32_t Idle = 0;
inline constexpr std::int32_t Restart = 1;
inline constexpr std::int32_t Edges = 2;
inline constexpr std::int32_t Faces = 3;
// A handle of a span preview is picked: the manipulator moves or turns the span's ends.
inline constexpr std::int32_t Manipulator = 4;
}  // namespace stage

// The stage buttons: the edges and the plate faces.
namespace button {
inline constexpr std::int32_t Edges = 0;
inline constexpr std::int32_t Faces = 1;
}  // namespace button

// The order keys of the stage table: the shared ones, and the tool's own between them. A new pass
// takes its panel values before anything reads them; the other stage's picks are lit after the
// stage's own work.
namespace order {
using stageorder::Clear;
using stageorder::Manipulator;
using stageorder::Panel;
using stageorder::Plain;
using stageorder::Preview;
using stageorder::ReleaseManipulator;
inline constexpr std::int32_t PreparePass = Manipulator - 1;
inline constexpr std::int32_t OtherStagePicks = Plain - 1;
}  // namespace order

// How a highlight lights what it holds: the other stage's picks as pieces; the selection it leaves
// and the one it takes.
inline constexpr std::int32_t PieceHighlightMode = 4;
inline constexpr std::int32_t PreviousSelectionMode = 1;
inline constexpr std::int32_t SelectionMode = 0;
inline constexpr std::uint32_t SelectionHighlight = 0;
// The selection mode that replaces the selection.
inline constexpr std::int32_t ReplaceSelection = 4;
// The key the tool keeps from the manipulator.
inline constexpr std::int32_t SwallowedKey = 82;
// The manipulator of the span's ends and its modes: moving an end across the path, turning it.
inline constexpr const char* ManipulatorName = "Drovek.Vorla.Modeling.AssignBeam.UTM";
inline constexpr const char* MoveAcrossMode = "tytz";
inline constexpr const char* TurnMode = "rx";

}  // namespace drovek::vorla::plugin::modeling::span
