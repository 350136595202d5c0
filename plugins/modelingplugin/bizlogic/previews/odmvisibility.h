#pragma once
// The display categories a tool needs to see while it runs (loads and constraints, connections,
// sensors, ...): a tool shows its category when it starts and restores it when it ends, so that
// the display goes back to what the user had chosen before.

#include <cstdint>

namespace drovek::vorla::plugin::modeling {

// The category the load and constraint tools show.
inline constexpr std::uint32_t loadsAndConstraintsCategory = 4;

// `show` true: keeps the category's present state and shows it; false: puts back the state kept
// when it was shown (nothing when it was never shown).
void setODMVisibility(bool show, std::uint32_t category);

}  // namespace drovek::vorla::plugin::modeling
