#pragma once
// The names the interface-point tool, its panel and its parameter service share: the keys of the
// panel's values, the command names the tool answers under and the texts of the tool.

namespace host::panelkey::interfacepoint {
inline constexpr const char* AutoApplied = "IsAutoAppliedMode";
inline constexpr const char* Name = "Name";
inline constexpr const char* Description = "Description";
inline constexpr const char* Approach = "Approach";
inline constexpr const char* RigidDistribution = "IsRigidDistribution";
inline constexpr const char* DistributionTypeEnable = "IsDistributionTypeEnable";
inline constexpr const char* X = "X";
inline constexpr const char* Y = "Y";
inline constexpr const char* Z = "Z";
inline constexpr const char* RX = "RX";
inline constexpr const char* RY = "RY";
inline constexpr const char* RZ = "RZ";
// The degrees of freedom, translations then rotations; the creation command takes the same names.
inline constexpr const char* Freedoms[] = {X, Y, Z, RX, RY, RZ};
inline constexpr const char* Alpha = "Alpha";
inline constexpr const char* Beta = "Beta";
inline constexpr const char* Gamma = "Gamma";
inline constexpr const char* Stages = "Stages";
inline constexpr const char* Initialize = "Initialize";
inline constexpr const char* CoordValue = "CoordValue";
// Every key the panel reads again when another interface point, or a new one, is loaded, in that
// order; the typed point is not among them.
inline constexpr const char* AllKeys[] = {
    AutoApplied, Name, Description, Approach, RigidDistribution, DistributionTypeEnable, X, Y, Z, RX, RY, RZ,
    Alpha,       Beta, Gamma,       Stages,   Initialize};
}  // namespace host::panelkey::interfacepoint

// The parameters of the creation command, as the parameter service exports them.
namespace host::parameterkey::interfacepoint {
inline constexpr const char* Name = "name";
inline constexpr const char* Description = "description";
inline constexpr const char* CreationApproach = "creationApproach";
inline constexpr const char* DistributionType = "distributionType";
inline constexpr const auto& Freedoms = host::panelkey::interfacepoint::Freedoms;
inline constexpr const char* Alpha = "alpha";
inline constexpr const char* Beta = "beta";
inline constexpr const char* Gamma = "gamma";
}  // namespace host::parameterkey::interfacepoint

namespace host::commandname::interfacepoint {
inline constexpr const char* Init = "InitInterfacePointCmd";
inline constexpr const char* Gesture = "InterfacePointGestureCmd";
inline constexpr const char* Create = "CreateInterfacePoint";
inline constexpr const char* InitEdit = "InitEditInterfacePointCmd";
inline constexpr const char* EditGesture = "EditInterfacePointGestureCmd";
inline constexpr const char* All[] = {Init, Gesture, Create, InitEdit, EditGesture};
}  // namespace host::commandname::interfacepoint

namespace host::textkey::interfacepoint {
inline constexpr const char* DefaultName = "DEFAULT_NAME_INTERFACE_POINT";
// The panel's workflow: direct or through a remote point, applied by itself or by Apply.
inline constexpr const char* AutoRemote = "INTERFACEPOINT_WF_AUTO_REMOTE";
inline constexpr const char* ManualRemote = "INTERFACEPOINT_WF_MANUAL_REMOTE";
inline constexpr const char* AutoDirect = "INTERFACEPOINT_WF_AUTO_DIRECT";
inline constexpr const char* ManualDirect = "INTERFACEPOINT_WF_MANUAL_DIRECT";
}  // namespace host::textkey::interfacepoint
