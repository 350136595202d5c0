#pragma once
// The keys of the named properties, browser attributes and command parameters that host and
// plug-in both use, each spelled here once.

namespace host {

// Properties of entities (`getProperty`, `setProperty`, `applyParameters`) and the browser
// attributes they fill.
namespace propertykey {
inline constexpr const char* Name = "name";
inline constexpr const char* EntityStatus = "EntityStatus";
inline constexpr const char* EntityIcon = "EntityIcon";
inline constexpr const char* Active = "active";
// The browser attribute that shows an entity's description.
inline constexpr const char* Desc = "Desc";
// A load's description, as its panel edits it.
inline constexpr const char* Description = "description";
// A connector's ends, name, description and orientation as the connection tool's edit writes them,
// and the values of its kind.
inline constexpr const char* ConnectorEdit = "connDataEx";
inline constexpr const char* ConnectorKindValues = "specialData";
// The class of the model object an entity stands for, as a load definition answers it.
inline constexpr const char* TypeName = "typeName";
// A sequential scenario's inertia relief and residual vectors, each a `TwoFlagRecord`.
inline constexpr const char* InertiaRelief = "IRelief";
inline constexpr const char* ResidualVectors = "CRVectors";
// The number of modes of a step's simulation settings.
inline constexpr const char* NumModes = "numModes";
// The degrees of freedom a model constraint event holds: the component code of its fixed
// constraint, one digit from 1 to 6 for each held translation X, Y, Z and rotation X, Y, Z.
inline constexpr const char* Components = "components";
// The table of a variable pressure definition, a `MeshPressureSequence`.
inline constexpr const char* MeshPressure = "meshpressure";
// The edit of a pressure load, written by its editing tool and run by the tool's `modify`.
inline constexpr const char* PressureEdit = "pressureparam";
// The edit of a variable pressure load, written by its tool and run by the tool's `modify`.
inline constexpr const char* VariablePressureEdit = "variablepressureparam";
// The edit of an enforced motion, the bundle of its tool's Apply, run by the tool's `modify`; the
// creation command carries the same bundle under this name.
inline constexpr const char* EnforcedMotionEdit = "emparam";
}  // namespace propertykey

// The values of a load definition, whatever its class: each load tool's panel writes its share.
namespace definitionkey {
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
}  // namespace definitionkey

// Parameters of the named commands that both sides fill or read.
namespace parameterkey {
// "DeleteEntities": the references of the entities to delete.
inline constexpr const char* Entities = "entities";
// The display categories' Show commands: the switch, named "bShow" for interactions and sensors.
inline constexpr const char* Show = "show";
inline constexpr const char* ShowFlag = "bShow";
// What a running tool is handed to edit when the user double-clicks an entity in the browser.
inline constexpr const char* EditEntity = "w2.edit.entity.ref";
// "AssignProperty" and "AssignBeam": the property or beam assigned, and the targets it goes to.
inline constexpr const char* AssignedProperty = "propertyEntRef";
inline constexpr const char* AssignTargets = "targetEntRefs";
// "EditProperty": the associations that move, and the targets they move to.
inline constexpr const char* EditedAssociations = "spEntRefsAssociation";
inline constexpr const char* EditedTargets = "spEntRefsTarget";
// "ShowMeshFace": besides the switch (`ShowFlag`), the event that asks for it.
inline constexpr const char* MeshFaceEvent = "actEvent";
// "EditBeamAssignmentsCmd": its one parameter, the edit's bundle, and in that bundle what is done,
// the span that moves, the edges it moves to and the part whose assignments it leaves.
inline constexpr const char* BeamEdit = "assignParams";
inline constexpr const char* BeamEditAction = "action";
inline constexpr const char* BeamEditSpan = "property";
inline constexpr const char* BeamEditTargets = "target";
inline constexpr const char* BeamEditPart = "part";
// "CreateMaterial": the new material's name (`propertykey::Name`), text and integer values;
// "CloneMaterial": the material copied.
inline constexpr const char* MaterialText = "text";
inline constexpr const char* MaterialInteger = "integer";
inline constexpr const char* MaterialSource = "entRef";
}  // namespace parameterkey

// The properties of the transform plug-in's manipulator, by name and index: a handle's switch, the
// handles offered (moving or turning), the frame it stands at and its read-only state, with the
// states it answers: attached to nothing, attached and still, moved or turned by a drag.
namespace manipulatorkey {
inline constexpr const char* Activity = "activity";
inline constexpr const char* Mode = "mode";
inline constexpr const char* Transformation = "transformation";
inline constexpr const char* State = "state";
inline constexpr const char* StateFree = "STATUS_FREE";
inline constexpr const char* StateAttached = "STATUS_SELECT_ENTITY";
inline constexpr const char* StateTranslate = "STATUS_TRANSLATE";
inline constexpr const char* StateRotate = "STATUS_ROTATE";
}  // namespace manipulatorkey

// A coordinate system's parameter bundle, and the arguments of the coordinate-system commands.
namespace coordinatekey {
inline constexpr const char* Type = "ObjEdit.CoordinateSystem.Type";
inline constexpr const char* OrientationType = "ObjEdit.CoordinateSystem.OrientationType";
inline constexpr const char* OriginPoint = "ObjEdit.CoordinateSystem.OriginPoint";
// A SettedFloatValueWraperSequence: alpha, beta and gamma.
inline constexpr const char* EulerAngles = "ObjEdit.CoordinateSystem.Orientation.EulerAngles";
inline constexpr const char* Name = propertykey::Name;
inline constexpr const char* Description = propertykey::Description;
// The name the edited system had before the edit.
inline constexpr const char* OldName = "oldName";
// The command's arguments: the bundle, and the system an edit changes.
inline constexpr const char* CommandParameters = "cmdParams";
inline constexpr const char* EditedSystem = "entRefCoordinateSystem";
}  // namespace coordinatekey

// The arguments of "AddAsmRep" and "AddAsmRepWithTie": the assembly (a reference), the new
// representation's name and option, the picks and, for the second, the owner of each tie edge at
// its position among the picks (entity-reference lists).
namespace asmrepkey {
inline constexpr const char* Assembly = "assembly";
inline constexpr const char* Name = propertykey::Name;
inline constexpr const char* Option = "option";
inline constexpr const char* Picks = "picks";
inline constexpr const char* Owners = "owners";
}  // namespace asmrepkey

// The records of "CreateConnectionCmd2": the connector's kind as the connection panel names it, the
// panel's values, each end's region and location, and what the orientation panel chose.
namespace connectionkey {
inline constexpr const char* Type = "type";
inline constexpr const char* Values = "connParam";
inline constexpr const char* Region1 = "region1Param";
inline constexpr const char* Remote1 = "remote1Param";
inline constexpr const char* Region2 = "region2Param";
inline constexpr const char* Remote2 = "remote2Param";
inline constexpr const char* Extended = "extendedParams";
// A connector's edit ("connDataEx") names its extended parameters first and its data second, in
// that order, then what else it changes.
inline constexpr const char* Data = "connData";
}  // namespace connectionkey

// The arguments of the scenario commands of the modeling plug-in.
namespace scenariokey {
inline constexpr const char* Scenario = "scenarioEntRef";
inline constexpr const char* SequentialScenario = "seqScenarioEntRef";
inline constexpr const char* Event = "eventEntRef";
inline constexpr const char* Load = "loadEntRef";
inline constexpr const char* Definition = "definitionEntRef";
inline constexpr const char* Constraint = "constraintEntRef";
inline constexpr const char* Activate = "activate";
inline constexpr const char* StepType = "stepTypeName";
}  // namespace scenariokey

// The parameters of the commands that make, change, remove and switch the frequency methods of a
// frequency-response step's settings, and what the first two answer.
namespace frequencymethodkey {
inline constexpr const char* Settings = "simSettingEntRef";
inline constexpr const char* Data = "data";
inline constexpr const char* Name = "name";
inline constexpr const char* Active = "active";
inline constexpr const char* FullNameOut = "objFullName";
inline constexpr const char* NameOut = "objName";
}  // namespace frequencymethodkey

// The values of the settings parts of a sequential scenario, as its frequency-response panel reads
// and writes them on the parts' entities.
namespace settingskey {
inline constexpr const char* PartReduction = "PartReductionValue";
inline constexpr const char* MassCheck = "MCheck_Value";
inline constexpr const char* LowerUseDefault = "FreqLowerUseDefault";
inline constexpr const char* Lower = "FreqLowerValue";
inline constexpr const char* UpperUseDefault = "FreqUpperUseDefault";
inline constexpr const char* Upper = "FreqUpperValue";
inline constexpr const char* StopCalculation = "StopCalculateValue";
inline constexpr const char* MaxModeNumber = "MaxModeNumValue";
inline constexpr const char* ResponseLower = "FRLower";
inline constexpr const char* ResponseUpper = "FRUpper";
inline constexpr const char* LowestModeCount = "NLModes";
inline constexpr const char* LowestMode = "LModes";
inline constexpr const char* HighestMode = "HModes";
inline constexpr const char* ModalInclusion = "ModalInclusion";
inline constexpr const char* MassFractionCriterion = "ModalEffMassFracCriterion";
inline constexpr const char* UseAllTranslations = "ModalEffMassFracUseTransAll";
inline constexpr const char* UseAllRotations = "ModalEffMassFracUseRotAll";
inline constexpr const char* MassFractionTX = "MEMFTX";
inline constexpr const char* MassFractionTY = "MEMFTY";
inline constexpr const char* MassFractionTZ = "MEMFTZ";
inline constexpr const char* MassFractionRX = "MEMFRX";
inline constexpr const char* MassFractionRY = "MEMFRY";
inline constexpr const char* MassFractionRZ = "MEMFRZ";
inline constexpr const char* UseMassFractionTX = "MEMFUseTX";
inline constexpr const char* UseMassFractionTY = "MEMFUseTY";
inline constexpr const char* UseMassFractionTZ = "MEMFUseTZ";
inline constexpr const char* UseMassFractionRX = "MEMFUseRX";
inline constexpr const char* UseMassFractionRY = "MEMFUseRY";
inline constexpr const char* UseMassFractionRZ = "MEMFUseRZ";
}  // namespace settingskey

}  // namespace host
