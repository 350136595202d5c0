#pragma once
// The entity types, classes and commands of composites.

namespace host::entitytype {
inline constexpr const char16_t* CompositePly = u"Simulation.Modeling.CompositePly";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* LayeredPanel = u"Part::LayeredPanel";
inline constexpr const char16_t* CompositeZone = u"Property::CompositeZone";
}  // namespace host::objectclass

namespace host::commandname {
inline constexpr const char* EditCompositePly = "EditCompositePly";
inline constexpr const char* CreateCompositePly = "CreateCompositePly";
}  // namespace host::commandname
