#pragma once
// The entity types, classes and commands of joints and interface points, and the names the joint
// tool, its panel, its commands and the host's joint share: the command names the tool answers
// under, the keys of the joint's parameter bundle, the panel's properties and the tool's texts.

#include <cstdint>

namespace host::entitytype {
inline constexpr const char16_t* InterfacePoint = u"Simulation.Modeling.InterfacePoint";
inline constexpr const char16_t* InterfacePointContainer = u"Simulation.Modeling.InterfacePoint.Container";
inline constexpr const char16_t* Joint = u"Simulation.Modeling.Joint";
inline constexpr const char16_t* JointGroup = u"Simulation.Modeling.JointGroup";
// The joint tool's glyphs in the view, and the type of the axis markers it shows.
inline constexpr const char16_t* JointPreview = u"Simulation.Modeling.Joint.Preview";
inline constexpr const char16_t* TransientMarker = u"Simulation.Modeling.Transient.Marker";
inline constexpr const char16_t* TransientMarkerVertex = u"Simulation.Modeling.Transient.Marker.Vertex";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* InterfacePoint = u"Part::InterfacePoint";
inline constexpr const char16_t* JointRep = u"Interactions::JointRep";
inline constexpr const char16_t* Interaction = u"Interactions::Interaction";
}  // namespace host::objectclass

namespace host::commandname {
inline constexpr const char* CreateJointCmd = "CreateJointCmd";
}  // namespace host::commandname

namespace host::commandname::joint {
inline constexpr const char* Init = "InitJointCmd";
inline constexpr const char* Gesture = "JointGestureCmd";
inline constexpr const char* Create = host::commandname::CreateJointCmd;
inline constexpr const char* InitEdit = "InitEditJointCmd";
inline constexpr const char* Edit = "EditJointCmd";
inline constexpr const char* All[] = {Init, Gesture, Create, InitEdit, Edit};
}  // namespace host::commandname::joint

// The joint kinds, as the bundle's "ObjEdit.Joint.Type", the panel and the joint's representation
// carry them; the kinds' names, icons and cursors are listed in this order.
namespace host::jointkind {
inline constexpr std::int32_t Revolute = 1;
inline constexpr std::int32_t Cylindrical = 2;
inline constexpr std::int32_t Spherical = 3;
inline constexpr std::int32_t Prismatic = 4;
inline constexpr std::int32_t Planar = 5;
}  // namespace host::jointkind

// The outer bundle of the creation and editing commands.
namespace host::commandkey::joint {
inline constexpr const char* Parameters = "cmdParams";
inline constexpr const char* EditedJoint = "entRefJoint";
}  // namespace host::commandkey::joint

// The joint's parameter bundle, from the panel to creation, editing and the model's update.
namespace host::parameterkey::joint {
inline constexpr const char* Name = "name";
inline constexpr const char* Description = "ObjEdit.Joint.Description";
inline constexpr const char* Kind = "ObjEdit.Joint.Type";
inline constexpr const char* Distribution1 = "ObjEdit.Joint.Distribution.Type1";
inline constexpr const char* Distribution2 = "ObjEdit.Joint.Distribution.Type2";
inline constexpr const char* Alpha = "ObjEdit.Joint.Axis.Orientation.Alpha";
inline constexpr const char* Beta = "ObjEdit.Joint.Axis.Orientation.Beta";
inline constexpr const char* Gamma = "ObjEdit.Joint.Axis.Orientation.Gamma";
inline constexpr const char* Region1 = "region1";
inline constexpr const char* Region2 = "region2";
inline constexpr const char* AxisPoint = "axisPoint";
inline constexpr const char* AxisReferences = "axisEntRef";
inline constexpr const char* AutoAxis = "ObjEdit.Joint.AxisLocationMode";
inline constexpr const char* UseStandardCoordSys = "useStandardCoordSys";
inline constexpr const char* StandardCoordSys = "selectedStandardCoordSys";
inline constexpr const char* Side1Id = "ObjEdit.Joint.Side1.ID";
inline constexpr const char* Side2Id = "ObjEdit.Joint.Side2.ID";
inline constexpr const char* JointId = "ObjEdit.Joint.ID";
}  // namespace host::parameterkey::joint

// The joint panel's properties, which the panel and the tool announce to each other.
namespace host::panelkey::joint {
inline constexpr const char* AutoApplied = "IsAutoAppliedMode";
inline constexpr const char* ApplyCommand = "ApplyCommand";
inline constexpr const char* Kind = "JointType";
inline constexpr const char* Name = "JointName";
inline constexpr const char* Description = "JointDescription";
inline constexpr const char* Distribution1 = "DistributionMode1";
inline constexpr const char* Distribution2 = "DistributionMode2";
inline constexpr const char* DistributionMode = "DistributionMode";
inline constexpr const char* AutoAxis = "IsAutoAxis";
inline constexpr const char* AxisLocation = "AxisLocation";
inline constexpr const char* AxisOrientation = "AxisOrientation";
inline constexpr const char* ApplyEnable = "IsApplyEnable";
inline constexpr const char* AxisLocationEnable = "AxisLocationEnable";
inline constexpr const char* LocationOrientation = "LocationOrientation";
inline constexpr const char* Populated = "IsPopulated";
inline constexpr const char* TipColor = "TipColor";
}  // namespace host::panelkey::joint

namespace host::textkey::joint {
inline constexpr const char* DefaultName = "LABEL_JOINT_DEFAULT_NAME";
inline constexpr const char* ToolName = "MSG_JOINT_TOOL_NAME";
inline constexpr const char* Created = "CMD_JOINT_CREATED";
inline constexpr const char* CreationFailed = "MSG_CREATING_JOINT_FAILED";
inline constexpr const char* NotReady = "MSG_CREATING_JOINT_FAIL_PARAME_NOT_READY";
inline constexpr const char* Updated = "MSG_UPDATED_XXX";
inline constexpr const char* ModeAuto = "MSG_CHANGE_EXECUTION_MODE_AUTO";
inline constexpr const char* ModeManual = "MSG_CHANGE_EXECUTION_MODE_MANUAL";
// The kinds' names, revolute to planar.
inline constexpr const char* KindNames[] = {"JOINT_UITYPENAME_REVOLUTE", "JOINT_UITYPENAME_CYLINDRICAL",
                                            "JOINT_UITYPENAME_SPHERICAL", "JOINT_UITYPENAME_PRISMATIC",
                                            "JOINT_UITYPENAME_PLANAR"};
}  // namespace host::textkey::joint

// The message ids of the joint's texts: the sides overlap, they share no instance, a point body
// has no node; the labels of a created and of removed joints.
namespace host::textid::joint {
inline constexpr unsigned SidesOverlap = 400010;
inline constexpr unsigned NoCommonInstance = 400011;
inline constexpr unsigned PointBodyWithoutNode = 400012;
inline constexpr int CreatedLabel = 110003;
inline constexpr int RemovedLabel = 110004;
}  // namespace host::textid::joint
