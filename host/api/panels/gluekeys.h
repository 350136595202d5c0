#pragma once
// The glue tool's panel (named after the command that starts the tool) and its values, which the
// tool also hands a glue interaction as the parameters of its modify.

#include "host/api/keys/glue.h"

namespace host::panelkey::glue {
inline constexpr const char* Panel = commandname::CreateGlueGestureCmd;
inline constexpr const char* LightingBolt = "lightingbolt";
inline constexpr const char* PairTolerance = "Permanent_Glue_Pair_Tolerance_Value";
inline constexpr const char* PatchTolerance = "Permanent_Glue_Patch_Tolerance_Value";
// Spelled so.
inline constexpr const char* UseMinimumPatchTolerance = "GluePatch_Using_Mininum_Tolerance_Value";
}  // namespace host::panelkey::glue
