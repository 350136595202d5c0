#pragma once
// The value keys of the tool panels that both the host's panels and the tools read: a key is
// spelled here once, and the panel layouts and the tools use the constant.

namespace host::panelkey {

// The gravity panel ("GravityLoadCommand").
namespace gravity {
inline constexpr const char* Name = "Gravity_Name_Value";
inline constexpr const char* Description = "Gravity_Description_Value";
inline constexpr const char* Constant = "Gravity_Constant";
inline constexpr const char* UnitMode = "Gravity_UnitValue";
inline constexpr const char* Magnitude = "Gravity_MagnitudeValue";
inline constexpr const char* Acceleration = "Gravity_AccelerationValue";
inline constexpr const char* Direction = "Gravity_DirectionValue";
inline constexpr const char* Vector = "Gravity_Vector";
}  // namespace gravity

}  // namespace host::panelkey
