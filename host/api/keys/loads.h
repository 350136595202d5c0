#pragma once
// The keys of the load tools and of what every load shares: the types and classes of load
// events, load definitions and their regions, the values a load definition holds, the gravity,
// pressure and variable-pressure panels and commands, and the edits their tools write.

#include "host/api/keys/coordinates.h"
#include "host/api/keys/tools.h"
#include "host/api/model/propertykeys.h"

namespace host::entitytype {
inline constexpr const char16_t* ApplyLoad = u"Simulation.Modeling.ApplyLoad";
inline constexpr const char16_t* ApplyLoadGroup = u"Simulation.Modeling.ApplyLoadGroup";
inline constexpr const char16_t* ApplyModelLoad = u"Simulation.Modeling.ApplyModelLoad";
inline constexpr const char16_t* ApplyPressure = u"Simulation.Modeling.ApplyPressure";
inline constexpr const char16_t* GravityLoad = u"Simulation.Modeling.GravityLoad";
inline constexpr const char16_t* GravityLoadGroup = u"Simulation.Modeling.GravityLoadGroup";
inline constexpr const char16_t* LoadDefinition = u"Simulation.Modeling.LoadDefinition";
inline constexpr const char16_t* LoadDefinitionSet = u"Simulation.Modeling.LoadDefinitionSet";
inline constexpr const char16_t* LoadGroup = u"Simulation.Modeling.LoadGroup";
inline constexpr const char16_t* ModelLoadEvent = u"Simulation.Modeling.ModelLoadEvent";
inline constexpr const char16_t* ModelLoadEventPressure = u"Simulation.Modeling.ModelLoadEvent.Pressure";
inline constexpr const char16_t* ModelLoadEventVariablePressure =
    u"Simulation.Modeling.ModelLoadEvent.VariablePressure";

// The view's glyph of a pressure load's application, and the line arrow it is drawn with.
inline constexpr const char16_t* PressureGlyph = u"Simulation.Modeling.PL.Glyph";
inline constexpr const char16_t* PressureLineArrow = u"Simulation.Modeling.PL.LineArrow";
inline constexpr const char16_t* UniformPressureLoad = u"Simulation.Modeling.UniformPressureLoad";

// The entity of a variable pressure definition (`objectclass::VariablePressure`).
inline constexpr const char16_t* VariablePressureLoad = u"Simulation.Modeling.VariablePressureLoad";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* ApplicationRegion = u"Regions::ApplicationRegion";
inline constexpr const char16_t* ApplyAppRegLoad = u"StudyManager::ApplyAppRegLoad";
inline constexpr const char16_t* ApplyModelLoad = u"StudyManager::ApplyModelLoad";
inline constexpr const char16_t* DiscreteRegion = u"Regions::DiscreteRegion";
inline constexpr const char16_t* Gravity = u"Load::Gravity";
inline constexpr const char16_t* LoadDefinitionSet2 = u"Load::LoadDefinitionSet2";
inline constexpr const char16_t* ModelLoadEvent = u"StudyManager::ModelLoadEvent";
inline constexpr const char16_t* Plane = u"Regions::Plane";
inline constexpr const char16_t* Point = u"Regions::Point";
inline constexpr const char16_t* Pressure = u"Load::Pressure";
inline constexpr const char16_t* UniformDistributedLoad = u"Load::UniformDistributedLoad";
inline constexpr const char16_t* VariablePressure = u"Load::VariablePressure";
}  // namespace host::objectclass

namespace host::commandname {
// The entity creators (run without a plug-in id), which reach the tools that make their entities.
inline constexpr const char* CreateGravityLoad = "CreateGravityLoad";
inline constexpr const char* CreatePressureLoad = "CreatePressureLoad";

// The gravity, pressure and variable-pressure tools.
inline constexpr const char* GravityLoadCommand = "GravityLoadCommand";
inline constexpr const char* PressureLoadCommand = "PressureLoadCommand";
inline constexpr const char* PressureLoadEditGesture = "PressureLoadEditGesture";
inline constexpr const char* InitVariablePressureLoadCmd = "InitVariablePressureLoadCmd";
inline constexpr const char* VariablePressureLoadEditGesture = "VariablePressureLoadEditGesture";
}  // namespace host::commandname

// Properties of entities (`getProperty`, `setProperty`, `applyParameters`) and the browser
// attributes they fill.
namespace host::propertykey {
// The class of the model object an entity stands for, as a load definition answers it.
inline constexpr const char* TypeName = "typeName";

// The table of a variable pressure definition, a `MeshPressureSequence`.
inline constexpr const char* MeshPressure = "meshpressure";

// The edit of a pressure load, written by its editing tool and run by the tool's `modify`.
inline constexpr const char* PressureEdit = "pressureparam";

// The edit of a variable pressure load, written by its tool and run by the tool's `modify`.
inline constexpr const char* VariablePressureEdit = "variablepressureparam";
}  // namespace host::propertykey

// The values of a load definition, whatever its class: each load tool's panel writes its share.
namespace host::definitionkey {
// The definition an edit's bundle is for, by reference: the bundle names it again when it is
// written into it.
inline constexpr const char* EditEntity = "editEntity";

// Whether the definition was made by the edit now running and is not yet committed.
inline constexpr const char* NewDefinition = "NewDefinition";
inline constexpr const char* LoadingApproach = "loadingApproach";
inline constexpr const char* Mode = "mode";
inline constexpr const char* Motion = "motion";
inline constexpr const char* Description = propertykey::Description;

// Force and moment components, and each as magnitude and z-x-z angles.
inline constexpr const char* FX = "FX";
inline constexpr const char* FY = "FY";
inline constexpr const char* FZ = "FZ";
inline constexpr const char* MX = "MX";
inline constexpr const char* MY = "MY";
inline constexpr const char* MZ = "MZ";
inline constexpr const char* FMagnitude = "FMagnitude";
inline constexpr const char* FAlpha = "FAlpha";
inline constexpr const char* FBeta = "FBeta";
inline constexpr const char* FGamma = "FGamma";
inline constexpr const char* MMagnitude = "MMagnitude";
inline constexpr const char* MAlpha = "MAlpha";
inline constexpr const char* MBeta = "MBeta";
inline constexpr const char* MGamma = "MGamma";

// Enforced translations and rotations.
inline constexpr const char* TX = "TX";
inline constexpr const char* TY = "TY";
inline constexpr const char* TZ = "TZ";
inline constexpr const char* RX = "RX";
inline constexpr const char* RY = "RY";
inline constexpr const char* RZ = "RZ";

// A pressure's magnitude.
inline constexpr const char* Magnitude = "Magnitude";

// The dynamic components, each a table of the dynamic load component.
inline constexpr const char* DFX = "DFX";
inline constexpr const char* DFY = "DFY";
inline constexpr const char* DFZ = "DFZ";
inline constexpr const char* DMX = "DMX";
inline constexpr const char* DMY = "DMY";
inline constexpr const char* DMZ = "DMZ";

// An enforced motion's dynamic translations and rotations, each a table of the dynamic load
// component.
inline constexpr const char* DTX = "DTX";
inline constexpr const char* DTY = "DTY";
inline constexpr const char* DTZ = "DTZ";
inline constexpr const char* DRX = "DRX";
inline constexpr const char* DRY = "DRY";
inline constexpr const char* DRZ = "DRZ";
}  // namespace host::definitionkey

// The gravity panel ("GravityLoadCommand").
namespace host::panelkey::gravity {
inline constexpr const char* Panel = commandname::GravityLoadCommand;
inline constexpr const char* Name = "Gravity_Name_Value";
inline constexpr const char* Description = "Gravity_Description_Value";
inline constexpr const char* Constant = "Gravity_Constant";
inline constexpr const char* UnitMode = "Gravity_UnitValue";
inline constexpr const char* Magnitude = "Gravity_MagnitudeValue";
inline constexpr const char* Acceleration = "Gravity_AccelerationValue";
inline constexpr const char* Direction = "Gravity_DirectionValue";
inline constexpr const char* Vector = "Gravity_Vector";
}  // namespace host::panelkey::gravity

// The pressure panel (named after the creation tool's command), its dimension box, and the edit
// panel of a pressure load (the presentation model named after `entitytype::ModelLoadEventPressure`).
namespace host::panelkey::pressure {
inline constexpr const char* Panel = commandname::PressureLoadCommand;
inline constexpr const char* Name = "Modeling.PL.NameValue";
inline constexpr const char* Description = "Modeling.PL.DescValue";
inline constexpr const char* Magnitude = "Modeling.PL.MagValue";
inline constexpr const char* DimensionValue = "Modeling.PL.DimValue";
inline constexpr const char* DimensionBox = "Modeling.PL.DimensionBox";
inline constexpr NarrowKey<keyLength(entitytype::ModelLoadEventPressure)> EditPanelKey{
    entitytype::ModelLoadEventPressure};
inline constexpr const char* EditPanel = EditPanelKey.text;
inline constexpr const char* EditName = "name";
inline constexpr const char* EditMagnitude = "Modeling.Edit.PressureLoadApply.Magnitude";
inline constexpr const char* EditDescription = "Modeling.Edit.PressureLoadApply.Description";
}  // namespace host::panelkey::pressure

// The loads-and-constraints palette ("LABC_PalettePM"): the switch of each tool's button, which the
// tool turns off when it ends.
namespace host::panelkey::labc {
inline constexpr const char* Palette = "LABC_PalettePM";
inline constexpr const char* DisplacementConstraint = "Modeling.LABC.ED";
inline constexpr const char* EnforcedMotion = "Modeling.LABC.EnforcedMotion.Value";
inline constexpr const char* Moment = "Modeling.LABC.Moment";
}  // namespace host::panelkey::labc

// The variable-pressure tool: the name its panel's notices carry, and the values they announce (its
// editing command is also its panel's data service).
namespace host::panelkey::variablepressure {
inline constexpr const char* Panel = "VariablePressurePanel";
inline constexpr const char* Name = coordinatesystem::Name;
inline constexpr const char* Description = coordinatesystem::Description;
}  // namespace host::panelkey::variablepressure
