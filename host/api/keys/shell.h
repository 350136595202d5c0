#pragma once
// The keys of the shell's show and hide commands, which the user runs on entities from the browser
// or the view, and of what the browser's show switch tells the tools.

#include <array>

namespace host::commandname::shell {
// Shows the entities alone: every other entity beside them and beside what holds them is hidden.
inline constexpr const char* ShowOnly = "Shell_ShowOnlyCommand";
inline constexpr const char* Show = "Shell_ShowCommand";
inline constexpr const char* Hide = "Shell_HideCommand";
inline constexpr const char* ShowAll = "Shell_ShowAllCommand";
inline constexpr const char* HideAll = "Shell_HideAllCommand";
inline constexpr std::array Commands{ShowOnly, Show, Hide, ShowAll, HideAll};
}  // namespace host::commandname::shell

namespace host::parameterkey {
// Whether the entities of a show switch are now shown.
inline constexpr const char* Visibility = "visibility";
}  // namespace host::parameterkey
