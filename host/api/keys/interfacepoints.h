#pragma once
// The names the interface-point tool, its panel and its parameter service share: the keys of the
// panel's values, the command names the tool answers under and the texts of the tool.

#include "host/api/keys/composites.h"
#include "host/api/keys/joints.h"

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
// The property palette's switch of the tool, released when the tool ends.
inline constexpr const char* PropertyPalette = host::compositepanel::PresentationModel;
inline constexpr const char* ToolOption = "InterfacePoint_Option";
// Every key the panel reads again when another interface point, or a new one, is loaded, in that
// order; the typed point is not among them.
inline constexpr const char* AllKeys[] = {
    AutoApplied, Name, Description, Approach, RigidDistribution, DistributionTypeEnable, X, Y, Z, RX, RY, RZ,
    Alpha,       Beta, Gamma,       Stages,   Initialize};
}  // namespace host::panelkey::interfacepoint

// The parameters of the creation command, as the parameter service exports them, and what the tool
// adds to them: the picks, the remote point and the orientation panel's choice.
namespace host::parameterkey::interfacepoint {
inline constexpr const char* Name = "name";
inline constexpr const char* Description = "description";
inline constexpr const char* CreationApproach = "creationApproach";
inline constexpr const char* DistributionType = "distributionType";
inline constexpr const auto& Freedoms = host::panelkey::interfacepoint::Freedoms;
inline constexpr const char* Alpha = "alpha";
inline constexpr const char* Beta = "beta";
inline constexpr const char* Gamma = "gamma";
inline constexpr const char* Regions = "regions";
inline constexpr const char* RemotePoint = "remotePoint";
inline constexpr const char* RemoteRegions = "remoteRegions";
inline constexpr const char* UseStandardCoordSys = host::parameterkey::joint::UseStandardCoordSys;
inline constexpr const char* SelectedStandardCoordSys = host::parameterkey::joint::StandardCoordSys;
}  // namespace host::parameterkey::interfacepoint

// The outer bundle of the creation command, and the properties through which the interface point's
// entity takes those parameters: once when it is made, and again for each edit.
namespace host::commandkey::interfacepoint {
inline constexpr const char* Parameters = "iPointParam";
}  // namespace host::commandkey::interfacepoint

namespace host::propertykey::interfacepoint {
inline constexpr const char* Creation = "DataCreation";
inline constexpr const char* Edit = "iPointparam";
}  // namespace host::propertykey::interfacepoint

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
// The tool's messages and the label of a creation's undo step.
inline constexpr const char* Title = "MODELING_INTERFACEPOINT_TITLE";
inline constexpr const char* CreationFailed = "MSG_CREATING_INTERFACEPOINT_FAILED";
inline constexpr const char* RegionsMissing = "MSG_INTERFACEPOINT_FAIL_REGION";
// The key of the creation message is written between double quotes.
inline constexpr const char* Created = "\"INTERFACEPOINT_MSG_CREATED\"";
inline constexpr const char* CreatedLabel = "CMD_INTERFACE_POINT_CREATE";
inline constexpr const char* ModeAuto = "MSG_DISPLACEMENT_CONSTRAINT_CHANGE_TO_AUTO";
inline constexpr const char* ModeManual = "MSG_DISPLACEMENT_CONSTRAINT_CHANGE_TO_MANUAL";
}  // namespace host::textkey::interfacepoint

// The tool's instructions at the mouse, by stage button and apply mode, and the refusal of picks
// that lie on more than one part.
namespace host::textid::interfacepoint {
inline constexpr int RegionsAuto = 282000;
inline constexpr int RegionsManual = 282001;
inline constexpr int RemoteAuto = 282002;
inline constexpr int RemoteManual = 282003;
inline constexpr int CrossPart = 260043;
}  // namespace host::textid::interfacepoint
