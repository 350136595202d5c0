#pragma once
// The option names the tools read, and the values the application starts with. A session may
// change any of them through the option manager; a fresh host starts from these again.

#include <array>
#include <cstdint>

#include "host/api/options/gravitysettings.h"

namespace host::options {

inline constexpr const char* GravityDirection = "ModelingPlugin.GravitySettings.Direction";
inline constexpr const char* GravityUnit = "ModelingPlugin.GravitySettings.Unit";
inline constexpr const char* GravityConstant = "ModelingPlugin.GravitySettings.Constant";
inline constexpr const char* GravityAcceleration = "ModelingPlugin.GravitySettings.Acceleration";
inline constexpr const char* GravityMagnitude = "ModelingPlugin.GravitySettings.Magnitude";
inline constexpr const char* GravityVector = "ModelingPlugin.GravitySettings.Vector";
inline constexpr const char* AutoColorByBody = "GeomPlugin.ToolOptionSettings.AutoColorSettings.ByBody";
inline constexpr const char* ImportThresholdNumber =
    "ModelingPlugin.ImportExportSettings.ImportThresholdNumber";
inline constexpr const char* EnableMultiInstances = "DROVEK_ENABLE_MULTI_INSTANCES";

// Defaults. Gravity points along -Y with one standard gravity, given as a multiple of the
// constant; the constant and the acceleration carry the units service's acceleration code.
inline constexpr auto DefaultGravityDirection = static_cast<std::int32_t>(gravity::Direction::MinusY);
inline constexpr auto DefaultGravityUnit = static_cast<std::int32_t>(gravity::UnitMode::MultipleOfConstant);
inline constexpr double StandardGravity = 9.80665;
inline constexpr double DefaultGravityMagnitude = 1.0;
inline constexpr std::array<double, 3> DefaultGravityVector{0.0, -1.0, 0.0};
inline constexpr bool DefaultAutoColorByBody = true;
inline constexpr std::int64_t DefaultImportThresholdNumber = 500000;
inline constexpr bool DefaultEnableMultiInstances = false;

}  // namespace host::options
