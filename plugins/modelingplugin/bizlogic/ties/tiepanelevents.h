#pragma once
// The names of the ties panel's events that several parts of the discrete-tie tool send: each
// names the part of its data the panel is to read again.

namespace drovek::vorla::plugin::modeling::tiepanel {

// The node-tie form.
inline constexpr const char* RefreshFormEvent = "RefreshNodeTieData";
// The rows, after a node-tie row or a discrete-tie row was dropped.
inline constexpr const char* NodeTieDeletedEvent = "NodeTieDeleted";
inline constexpr const char* TieDeletedEvent = "DiscreteTieDeleted";

}  // namespace drovek::vorla::plugin::modeling::tiepanel
