#pragma once
// The entity types of the browser's two roots, which only the browser itself names.

namespace host::entitytype {
inline constexpr const char16_t* BrowserRootModel = u"Simulation.Modeling.BrowserRoot.Model";
inline constexpr const char16_t* BrowserRootSimulation = u"Simulation.Modeling.BrowserRoot.Simulation";
}  // namespace host::entitytype
