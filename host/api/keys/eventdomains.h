#pragma once
// The names of other plug-ins' event domains that tools publish in through `PluginEventManager`:
// the geometry plug-in's, which hears when a tool that draws the model in its own way starts and
// ends and when a tool's stage buttons change, and that of the view's object display mode, which
// hears when a mode a tool set is left.

namespace host::eventdomain {
inline constexpr const char* Geometry = "GeomPluginEventDomain";
inline constexpr const char* DisplayMode = "ODMModeEventDomain";
}  // namespace host::eventdomain
