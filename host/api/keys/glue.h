#pragma once
// The entity types, classes and commands of glue.

namespace host::entitytype {
inline constexpr const char16_t* GlueContact = u"Simulation.Modeling.GlueContact";
inline constexpr const char16_t* GlueGroup = u"Simulation.Modeling.GlueGroup";
inline constexpr const char16_t* GlueInteraction = u"Simulation.Modeling.GlueInteraction";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* GlueRep = u"Interactions::GlueRep";
}  // namespace host::objectclass

namespace host::commandname {
inline constexpr const char* CreateGlueEx = "CreateGlueEx";
inline constexpr const char* CreateGlueGestureCmd = "CreateGlueGestureCmd";
}  // namespace host::commandname
