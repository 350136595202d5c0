#pragma once
// The entity types, classes and commands of joints and interface points.

namespace host::entitytype {
inline constexpr const char16_t* InterfacePoint = u"Simulation.Modeling.InterfacePoint";
inline constexpr const char16_t* InterfacePointContainer = u"Simulation.Modeling.InterfacePoint.Container";
inline constexpr const char16_t* Joint = u"Simulation.Modeling.Joint";
inline constexpr const char16_t* JointGroup = u"Simulation.Modeling.JointGroup";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* InterfacePoint = u"Part::InterfacePoint";
inline constexpr const char16_t* JointRep = u"Interactions::JointRep";
}  // namespace host::objectclass

namespace host::commandname {
inline constexpr const char* CreateJointCmd = "CreateJointCmd";
}  // namespace host::commandname
