#pragma once
// The entity types and classes of the model's damping, and its active flag.

namespace host::entitytype {
inline constexpr const char16_t* DampingTable = u"Simulation.Modeling.DampingTable";
inline constexpr const char16_t* GlobalStructuralDamping = u"Simulation.Modeling.GlobalStructuralDamping";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* DampingTable = u"System::DampingTable";
inline constexpr const char16_t* GlobalStructuralDamping = u"System::GlobalStructuralDamping";
}  // namespace host::objectclass

// Properties of entities (`getProperty`, `setProperty`, `applyParameters`) and the browser
// attributes they fill.
namespace host::propertykey {
inline constexpr const char* Active = "active";
}  // namespace host::propertykey
