#pragma once
// The keys of the enforced-motion tool: its entity types and classes, its preview's graphs, its
// panel's values, its edit and its commands.

#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"

namespace host::entitytype {
inline constexpr const char16_t* ModelLoadEventEnforcedMotion =
    u"Simulation.Modeling.ModelLoadEvent.Enforced.Motion";

// The enforced-motion tool's translation and rotation graphs and its axis triad.
inline constexpr const char16_t* PreviewGraphEnforcedMotionForce =
    u"Simulation.Modeling.Preview.Graph.EnforcedMotion.Force";
inline constexpr const char16_t* PreviewGraphEnforcedMotionMoment =
    u"Simulation.Modeling.Preview.Graph.EnforcedMotion.Moment";
inline constexpr const char16_t* PreviewGraphEnforcedMotionAxis =
    u"Simulation.Modeling.Preview.Graph.EnforcedMotion.Axis";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* EnforcedDisplacement = u"Load::EnforcedDisplacement";
inline constexpr const char16_t* EnforcedMotion = u"Load::EnforcedMotion";
}  // namespace host::objectclass

namespace host::commandname {
// The enforced-motion tool, the host's creation command its Apply runs, and its definition list.
inline constexpr const char* InitEnforcedMotionCmd = "InitEnforcedMotionCmd";
inline constexpr const char* EnforcedMotionGestureCmd = "EnforcedMotionGestureCmd";
inline constexpr const char* CreateEnforcedMotionCmd = "CreateEnforcedMotionCmd";
inline constexpr const char* InitEditEnforcedMotionCmd = "InitEditEnforcedMotionCmd";
inline constexpr const char* EditEnforcedMotionGestureCmd = "EditEnforcedMotionGestureCmd";
inline constexpr const char* CreateEnforcedMotionDefinitionCmd = "CreateEnforcedMotionDefinitionCmd";
inline constexpr const char* RemoveEnforcedMotionDefinitionCmd = "RemoveEnforcedMotionDefinitionCmd";
inline constexpr const char* CloneEnforcedMotionDefinitionCmd = "CloneEnforcedMotionDefinitionCmd";
}  // namespace host::commandname

// Properties of entities (`getProperty`, `setProperty`, `applyParameters`) and the browser
// attributes they fill.
namespace host::propertykey {
// The edit of an enforced motion, the bundle of its tool's Apply, run by the tool's `modify`; the
// creation command carries the same bundle under this name.
inline constexpr const char* EnforcedMotionEdit = "emparam";
}  // namespace host::propertykey

// The enforced-motion panel ("EnforcedMotionGestureCmd"): the keys under which its data service
// keeps and announces each value, which are also the fields a user types into.
namespace host::panelkey::enforcedmotion {
inline constexpr const char* Panel = commandname::EnforcedMotionGestureCmd;

// The tool that edits an existing motion, with a panel data of its own.
inline constexpr const char* EditPanel = commandname::EditEnforcedMotionGestureCmd;
inline constexpr const char* AutoApplied = coordinatesystem::AutoApplied;
inline constexpr const char* Name = coordinatesystem::Name;
inline constexpr const char* Description = coordinatesystem::Description;
inline constexpr const char* Approach = forcemoment::Approach;
inline constexpr const char* RigidDistribution = constraint::RigidDistribution;
inline constexpr const char* Alpha = forcemoment::Alpha;
inline constexpr const char* Beta = forcemoment::Beta;
inline constexpr const char* Gamma = forcemoment::Gamma;
inline constexpr const char* CoordValue = constraint::CoordValue;
inline constexpr const char* ReferenceConstraint = forcemoment::SelectedConstraintReference;
inline constexpr const char* ConstraintReferences = forcemoment::ConstraintReferences;
inline constexpr const char* RemedyConstraint = forcemoment::RemedyConstraint;
inline constexpr const char* LoadDefinitions = forcemoment::LoadDefinitions;
inline constexpr const char* SelectLoadDefinition = forcemoment::SelectLoadDefinition;
inline constexpr const char* DefinitionName = forcemoment::DefinitionName;
inline constexpr const char* DefinitionDescription = forcemoment::DefinitionDescription;
inline constexpr const char* DefinitionType = "SelectedDefinitionType";
inline constexpr const char* MotionType = "SelectedMotionType";
inline constexpr const char* LoadingApproach = forcemoment::LoadingApproach;

// The static components, then their magnitudes and angles.
inline constexpr const char* Translations[] = {definitionkey::FX, definitionkey::FY, definitionkey::FZ};
inline constexpr const char* Rotations[] = {definitionkey::MX, definitionkey::MY, definitionkey::MZ};
inline constexpr const char* TranslationMagnitude = definitionkey::FMagnitude;
inline constexpr const char* TranslationAngles[] = {definitionkey::FAlpha, definitionkey::FBeta,
                                                    definitionkey::FGamma};
inline constexpr const char* RotationMagnitude = definitionkey::MMagnitude;
inline constexpr const char* RotationAngles[] = {definitionkey::MAlpha, definitionkey::MBeta,
                                                 definitionkey::MGamma};

// The dynamic components: X, Y, Z translation, then X, Y, Z rotation.
inline constexpr const char* DynamicComponents[] = {definitionkey::DTX, definitionkey::DTY,
                                                    definitionkey::DTZ, definitionkey::DRX,
                                                    definitionkey::DRY, definitionkey::DRZ};

// The dynamic components as the force/moment panel names them, which the motion's preview follows too.
inline constexpr const char* ForceMomentDynamicComponents[] = {definitionkey::DFX, definitionkey::DFY,
                                                               definitionkey::DFZ, definitionkey::DMX,
                                                               definitionkey::DMY, definitionkey::DMZ};

// The arrow's angles and magnitude as the panel's arrow fields announce them: the translation's,
// then the rotation's.
inline constexpr const char* TranslationArrowValues[] = {"AlphaT", "BetaT", "GammaT", "MagnitudeT"};
inline constexpr const char* RotationArrowValues[] = {"AlphR", "BetaR", "GammaR", "MagnitudeR"};

// The values of one arrow that its dimension box shows and sends back to the tool: the magnitude,
// the components along X, Y and Z, and the angles of the direction's projections A, B and C.
struct ArrowValueKeys {
    const char* magnitude;
    const char* components[3];
    const char* angles[3];
};
inline constexpr ArrowValueKeys TranslationValues{"Translation.Magnitude",
                                                  {"Translation.X", "Translation.Y", "Translation.Z"},
                                                  {"Translation.A", "Translation.B", "Translation.C"}};
inline constexpr ArrowValueKeys RotationValues{"Rotation.Magnitude",
                                               {"Rotation.X", "Rotation.Y", "Rotation.Z"},
                                               {"Rotation.A", "Rotation.B", "Rotation.C"}};
}  // namespace host::panelkey::enforcedmotion
