#pragma once
// The names the damping feature shares between host and plug-in, each spelled here once: the
// properties of the damping entities, the parameters and change key of the damping commands, and
// the commands themselves.

namespace host {

namespace propertykey {
// A damping table's type code, its frequencies and its damping values, and a global structural
// damping's coefficient (`FlagDoubleValue`).
inline constexpr const char* TableType = "tableType";
inline constexpr const char* Frequencies = "frequencies";
inline constexpr const char* DampingValues = "dampingValues";
inline constexpr const char* Coefficient = "coefficient";
}  // namespace propertykey

// The parameters of the damping commands: a new table's or global damping's name and a new
// table's type code, or the object a command works on; and the change key that a removed table's
// scenarios are generated again with.
namespace dampingkey {
inline constexpr const char* Name = "name";
inline constexpr const char* TableType = "tableType";
inline constexpr const char* Object = "entRef";
inline constexpr const char* DeletedTable = "DeleteDamplingTable";
}  // namespace dampingkey

// The damping commands of the modeling plug-in, which the system-damping panel's service runs;
// the service is filed under the first.
namespace commandname {
inline constexpr const char* CreateDampingTable = "CreateDampingTable";
inline constexpr const char* CloneDampingTable = "CloneDampingTable";
inline constexpr const char* DeleteDampingTable = "DeleteDampingTable";
inline constexpr const char* CreateGlobalStructuralDamping = "CreateGlobalStructuralDamping";
inline constexpr const char* CloneGlobalStructuralDamping = "CloneGlobalStructuralDamping";
inline constexpr const char* DeleteGlobalStructuralDamping = "DeleteGlobalStructuralDamping";
inline constexpr const char* SetActiveDampingTable = "SetActiveDampingTable";
inline constexpr const char* ClearActiveDampingTable = "ClearActiveDampingTable";
inline constexpr const char* SetActiveGlobalStructuralDamping = "SetActiveGlobalStructuralDamping";
inline constexpr const char* ClearActiveGlobalStructuralDamping = "ClearActiveGlobalStructuralDamping";
}  // namespace commandname

}  // namespace host
