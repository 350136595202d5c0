#pragma once
// The names of the view's commands that tools run on what the user looks at: the display plug-in
// frames the listed entities or the whole model, and the shell plug-in shows the listed entities
// alone or everything again. Each takes its entities under "entities".

namespace host::commandname::view {
inline constexpr const char* ZoomTo = "ZoomTo";
inline constexpr const char* FitView = "FitView";
inline constexpr const char* ShowOnlyEntities = "ShowOnlyEntities";
inline constexpr const char* ShowAll = "ShowAll";
}  // namespace host::commandname::view
