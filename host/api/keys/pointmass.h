#pragma once
// The names the point-mass tool, its panel and the host's point masses share: the keys of the
// panel's values, the properties a point mass keeps, the command names the tool answers under and
// the texts of the tool, with the point masses' entity types, classes and creation commands.

namespace host::entitytype {
inline constexpr const char16_t* PointMass = u"Simulation.Modeling.PointMass";
inline constexpr const char16_t* PointMassContainer = u"Simulation.Modeling.PointMassContainer";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* PointMassInertia = u"Part::PointMassInertia";
inline constexpr const char16_t* PointMassInertiaContainer = u"Part::PointMassInertiaContainer";
}  // namespace host::objectclass

namespace host::commandname {
inline constexpr const char* CreatePointMassAndInertia2 = "CreatePointMassAndInertia2";
// The tool's creator as the registry maps it to the name the tool is filed under.
inline constexpr const char* CreatePointMassAndInertia = "CreatePointMassAndInertia";
}  // namespace host::commandname

namespace host::panelkey::pointmass {
inline constexpr const char* AutoApplied = "IsAutoAppliedMode";
inline constexpr const char* Name = "Name";
inline constexpr const char* Description = "Description";
inline constexpr const char* Approach = "Approach";
inline constexpr const char* DistributionTypeEnable = "IsDistributionTypeEnable";
inline constexpr const char* RigidDistribution = "IsRigidDistribution";
inline constexpr const char* Mass = "Mass";
inline constexpr const char* Lxx = "Lxx";
inline constexpr const char* Lxy = "Lxy";
inline constexpr const char* Lxz = "Lxz";
inline constexpr const char* Lyy = "Lyy";
inline constexpr const char* Lyz = "Lyz";
inline constexpr const char* Lzz = "Lzz";
inline constexpr const char* Alpha = "Alpha";
inline constexpr const char* Beta = "Beta";
inline constexpr const char* Gamma = "Gamma";
inline constexpr const char* Stages = "Stages";
inline constexpr const char* CoordValue = "CoordValue";
// What the tool announces to the panel about its stage buttons and its Apply.
inline constexpr const char* IsActive = "IsActive";
inline constexpr const char* ApplyEnable = "IsApplyEnable";
inline constexpr const char* Content = "Content";
inline constexpr const char* IsPopulated = "IsPopulated";
inline constexpr const char* IsEnabled = "IsEnabled";
inline constexpr const char* TipColor = "TipColor";
// The key of the creation option in the edit bundle the tool hands itself.
inline constexpr const char* CreateOption = "ObjEdit.PointMass.CreateOption";
// Every key the panel reads again when another point mass, or a new one, is loaded, in that order.
inline constexpr const char* AllKeys[] = {
    AutoApplied, Name, Description, Approach, DistributionTypeEnable, Mass,   Lxx,   Lxy,
    Lxz,         Lyy,  Lyz,         Lzz,      RigidDistribution,      Stages, Alpha, Beta,
    Gamma};
}  // namespace host::panelkey::pointmass

namespace host::propertykey::pointmass {
inline constexpr const char* CommonData = "ObjEdit.PointMass.XCommonData";
inline constexpr const char* CreateOption = "ObjEdit.PointMass.CreateOption";
inline constexpr const char* EndPointMode = "ObjEdit.PointMass.EndPointMode";
inline constexpr const char* EndPointLocation = "ObjEdit.PointMass.EndPointLocation";
inline constexpr const char* EndPointReference = "ObjEdit.PointMass.EndPointReference";
inline constexpr const char* AttachmentRegion = "ObjEdit.PointMass.AttachmentRegion";
inline constexpr const char* Orientation = "ObjEdit.PointMass.Orientation";
}  // namespace host::propertykey::pointmass

// The orientation parameters of the creation bundle's extended parameters and of the edit bundle.
namespace host::pointmasskey {
inline constexpr const char* UseStandardCoordSys = "useStandardCoordSys";
inline constexpr const char* SelectedStandardCoordSys = "selectedStandardCoordSys";
inline constexpr const char* Alpha = "Alpha";
inline constexpr const char* Beta = "Beta";
inline constexpr const char* Gamma = "Gamma";
// The marker of an edit that was refused.
inline constexpr const char* InvalidEditing = "PointMass_InvalidEditing";
}  // namespace host::pointmasskey

namespace host::commandname::pointmass {
inline constexpr const char* Init = "InitPointMass2Cmd";
inline constexpr const char* Gesture = "PointMassGestureCmd";
inline constexpr const char* Create = host::commandname::CreatePointMassAndInertia;
inline constexpr const char* InitEdit = "InitEditPointMassCmd";
inline constexpr const char* EditGesture = "EditPointMassGestureCmd";
inline constexpr const char* All[] = {Init, Gesture, Create, InitEdit, EditGesture};
}  // namespace host::commandname::pointmass

namespace host::textid::pointmass {
// The default name of a new point mass.
inline constexpr int DefaultName = 260033;
// The panel's workflow instruction: alone or attached, applied by itself or by Apply.
inline constexpr int AloneAutoApplied = 260019;
inline constexpr int AloneByApply = 260021;
inline constexpr int AttachedAutoApplied = 260025;
inline constexpr int AttachedByApply = 260027;
}  // namespace host::textid::pointmass
