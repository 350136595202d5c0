#pragma once
// The stages of the beam span tool and the numbers its parts share. The tool waits in stage 2 for
// the edges and, for a stiffener, in 3 for the plate faces; stage 1 is passed through on every new
// pass, and 0 is the tool at rest.

#include <cstdint>

namespace drovek::vorla::plugin::modeling::span {

namespace stage {
inline constexpr std::int32_t Idle = 0;
inline constexpr std::int32_t Restart = 1;
inline constexpr std::int32_t Edges = 2;
inline constexpr std::int32_t Faces = 3;
}  // namespace stage

// The stage buttons: the edges and the plate faces.
namespace button {
inline constexpr std::int32_t Edges = 0;
inline constexpr std::int32_t Faces = 1;
}  // namespace button

// The order keys of the stage table: a higher one runs earlier within one change.
namespace order {
inline constexpr std::int32_t PreparePanel = 10;
inline constexpr std::int32_t ClearFaces = 1;
inline constexpr std::int32_t Show = 0;
inline constexpr std::int32_t OtherStagePicks = -2;
inline constexpr std::int32_t ApplyEnable = -10;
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

}  // namespace drovek::vorla::plugin::modeling::span
