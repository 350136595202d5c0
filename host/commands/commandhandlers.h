#pragma once
// The typed operations behind the host's named commands, one file of this folder for each
// feature's commands; the rows of commandtable.cpp name them.

#include <unicode/unistr.h>

#include <vector>

#include "framework/kernel/zynresult.h"
#include "host/api/commands/editentityhelper.h"
#include "host/commands/commandcall.h"

namespace host::commands {

// The label of the step that removes materials or sections (materialcommands.cpp): the host's
// removal text with the names of what goes, joined by ", ".
icu::UnicodeString removalLabel(const std::vector<icu::UnicodeString>& names);

// "DeleteEntities" of the base plug-in (baseplugincommands.cpp): each type that has a delete
// handler in the loaded library goes to it, the other entities the host deletes itself, in one
// step.
Zyn::ZynResult_22_3 deleteEntities(CommandCall& call);

// The entity creators (entitycreatorcommands.cpp): the bundle goes as it came to the tool filed
// under the command's name that offers `IEntityCreator`.
Zyn::ZynResult_22_3 createEntity(CommandCall& call);
// "CreateGlueEx": the glue tool's parameters, unwrapped and handed back to the tool.
Zyn::ZynResult_22_3 createGlue(CommandCall& call);
// "CreateCompositePanel": the picked body becomes a layered panel of the composite tool.
Zyn::ZynResult_22_3 createCompositePanel(CommandCall& call);
// "CreateCompositePly", "EditCompositePly": the ply parameters, unwrapped for the composite tool.
Zyn::ZynResult_22_3 composePly(CommandCall& call);
// "ResetCompositeZoneLayer": the move of a ply within a zone, unwrapped for the composite tool;
// the zones whose stack changed come back under "seqImpactedZones" and in the panel's change
// notice.
Zyn::ZynResult_22_3 reorderZoneLayer(CommandCall& call);
// "FlipCompositePanelDirection": the composite tool flips the panel of "entRefPanel" and stacks
// the flip; without the panel the command fails and changes nothing.
Zyn::ZynResult_22_3 flipPanelDirection(CommandCall& call);
// "ReverseShellNormal" of the mesh plug-in: the faces of "geomObjects" turn the other way, as one
// step.
Zyn::ZynResult_22_3 reverseShellNormal(CommandCall& call);
// The plies among the entities to delete, all handed to the composite tool at once.
bool isPlyEntity(const EditEntityHelper::EntityPointer& entity);
Zyn::ZynResult_22_3 removePlies(const drovek::vorla::appfw::IEntities& entities, CommandCall& call);

// The display menu's Show commands of the modeling plug-in (displaycategorycommands.cpp): the
// category the command's name says is shown or hidden with every entity in it.
Zyn::ZynResult_22_3 showCategory(CommandCall& call);

// The shell plug-in's show and hide commands (shellcommands.cpp): "Shell_ShowCommand",
// "Shell_HideCommand" and "Shell_ShowOnlyCommand" on the entities of "entities" (without them the
// command fails and changes nothing), "Shell_ShowAllCommand" and "Shell_HideAllCommand" on the whole
// model; "ShowOnlyEntities" and "ShowAll" are the first and the fourth under the names the tools run.
// The entity domain hears each as it starts and once it is done.
Zyn::ZynResult_22_3 shellVisibility(CommandCall& call);
// The display plug-in's framing (viewcommands.cpp): "ZoomTo" frames what "entities" names (the
// command fails and the view stays when it names nothing with an extent), "FitView" the whole
// model (the home view when the model is empty).
Zyn::ZynResult_22_3 zoomTo(CommandCall& call);
Zyn::ZynResult_22_3 fitView(CommandCall& call);
// The shell's "Show" of "entRefs", with what holds them when "applyHALogic" is set.
Zyn::ZynResult_22_3 showEntityList(CommandCall& call);
// How the view draws the model (renderstylecommands.cpp): "SetDisplayAttributeEx" sets the
// "rendermode" of the entities of each "attributeDataSeq" record and hands the caller the view's
// undo command that puts the modes back; "SetHierarchicalAttribute" the "color" of "inputRefs";
// "ChangeRenderingStyle" and "ChangeMeshRenderingStyle" the view's "renderingStyle".
Zyn::ZynResult_22_3 setDisplayAttribute(CommandCall& call);
Zyn::ZynResult_22_3 setHierarchicalAttribute(CommandCall& call);
Zyn::ZynResult_22_3 changeRenderingStyle(CommandCall& call);
Zyn::ZynResult_22_3 changeMeshRenderingStyle(CommandCall& call);

// "CreateCoordinateSystem" of the modeling plug-in (coordinatesystemcommands.cpp): the tool
// filed under the name makes the system from the parameters under "cmdParams".
Zyn::ZynResult_22_3 createCoordinateSystem(CommandCall& call);
// "EditCoordinateSystem": the same, with the system to change under "entRefCoordinateSystem".
Zyn::ZynResult_22_3 editCoordinateSystem(CommandCall& call);

// "CreateJointCmd" and "EditJointCmd" of the modeling plug-in (jointcommands.cpp): the joint tool
// makes or edits the joint (the entity under "entRefJoint") from the bundle under "cmdParams";
// without either the command fails and nothing is stacked.
Zyn::ZynResult_22_3 createJoint(CommandCall& call);
Zyn::ZynResult_22_3 editJoint(CommandCall& call);
// The joints and joint groups among the entities to delete, all handed to the joint tool at once.
bool isJointEntity(const EditEntityHelper::EntityPointer& entity);
Zyn::ZynResult_22_3 removeJoints(const drovek::vorla::appfw::IEntities& entities, CommandCall& call);

// "CreateInterfacePoint" of the modeling plug-in (interfacepointcommands.cpp): the interface-point
// tool makes the point from the parameter list under "iPointParam"; without it the command fails
// and nothing is stacked.
Zyn::ZynResult_22_3 createInterfacePoint(CommandCall& call);

// "CreateDiscreteTie" of the modeling plug-in (discretetiecommands.cpp): the tool filed under the
// name makes a node tie from the parameter list under "cmdParams"; without it the command fails
// and nothing is stacked.
Zyn::ZynResult_22_3 createDiscreteTie(CommandCall& call);
// "EditDiscreteTie": the same, with the tool's edit of a container's ties.
Zyn::ZynResult_22_3 editDiscreteTie(CommandCall& call);

// "CreateForceMomentCmd" of the modeling plug-in (forcemomentcommands.cpp): the tool filed under
// the name makes the load from the bundle under "fMomentParam"; without it the command fails
// before the tool hears of it.
Zyn::ZynResult_22_3 createForceMoment(CommandCall& call);

// "CreateConnectionCmd2" of the modeling plug-in (connectioncommands.cpp): the tool filed under the
// name makes a connector from the seven records of the bundle (`connectionkey`); without one of
// them the command fails before the tool hears of it.
Zyn::ZynResult_22_3 createConnection(CommandCall& call);

// "PointSensorCreateCmd2" of the modeling plug-in (sensorcommands.cpp): the tool filed under the
// name makes a point sensor from the record, the region and the extended parameters of the bundle
// (`pointsensorkey`); without one of them the command fails before the tool hears of it.
Zyn::ZynResult_22_3 createPointSensor(CommandCall& call);
// "ModifyPointSensor" (sensorcommands.cpp): the same tool moves the sensor of "targetPointSensor" to
// the region of the bundle with the record's values.
Zyn::ZynResult_22_3 modifyPointSensor(CommandCall& call);
// "ShowModifyObjectsDialog" of the core plug-in (sensorcommands.cpp): the modify dialog for the
// list under "entities"; without it the command fails.
Zyn::ZynResult_22_3 showModifyObjectsDialog(CommandCall& call);
// "AddAsmRep" and "AddAsmRepWithTie" of the modeling plug-in (asmrepcommands.cpp): the object
// filed under the name makes an assembly representation of "assembly" named "name" with "option"
// from "picks" (and "owners"); without one of them, or when nothing could be made, the command fails.
Zyn::ZynResult_22_3 addAsmRep(CommandCall& call);
Zyn::ZynResult_22_3 addAsmRepWithTie(CommandCall& call);
// "connDataEx" of a connector (connectioncommands.cpp): the connection tool writes the ends, name,
// description and orientation the parameters carry into the connector; an entity that is no
// connector, or a value that carries no ends, is refused unchanged.
Zyn::ZynResult_22_3 editConnection(const EditEntityHelper::EntityPointer& entity,
                                   const Zyn::ZynAny_22_3& value, EditEntityHelper::Command& command);

// "CreateEnforcedMotionCmd" of the modeling plug-in (enforcedmotioncommands.cpp): the tool filed
// under the name makes the motion from the bundle under `propertykey::EnforcedMotionEdit`; without it
// the command fails before the tool hears of it. That property of an enforced motion: the tool modifies the
// motion from the parameters the value carries; another kind of entity, or a value without parameters, is
// refused unchanged.
Zyn::ZynResult_22_3 createEnforcedMotion(CommandCall& call);
Zyn::ZynResult_22_3 editEnforcedMotion(const EditEntityHelper::EntityPointer& entity,
                                       const Zyn::ZynAny_22_3& value, EditEntityHelper::Command& command);

// "pressureparam" of a pressure load (loadeditcommands.cpp): the pressure tool modifies the
// load's event from the parameters the value carries; an entity of another kind, or a value that
// carries no parameters, is refused unchanged.
Zyn::ZynResult_22_3 editPressure(const EditEntityHelper::EntityPointer& entity, const Zyn::ZynAny_22_3& value,
                                 EditEntityHelper::Command& command);
// `propertykey::VariablePressureEdit` of a variable pressure load: the same with the variable-pressure
// tool's `modify`.
Zyn::ZynResult_22_3 editVariablePressure(const EditEntityHelper::EntityPointer& entity,
                                         const Zyn::ZynAny_22_3& value, EditEntityHelper::Command& command);

// `forceMomentEditKey` of a force/moment load (forcemomentcommands.cpp): the force/moment tool modifies the
// load's event from the parameters the value carries; an entity of another kind, or a value that
// carries no parameters, is refused unchanged.
Zyn::ZynResult_22_3 editForceMoment(const EditEntityHelper::EntityPointer& entity,
                                    const Zyn::ZynAny_22_3& value, EditEntityHelper::Command& command);

// "CreateXSensor" (xsensorcommands.cpp): the cross-section sensor tool makes a sensor from the bundle
// under "cmdParams". The sensor's property "XSensorParam": the tool writes the parameters the value
// carries into the sensor; another entity, or a value without parameters, is refused unchanged.
Zyn::ZynResult_22_3 createXSensor(CommandCall& call);
Zyn::ZynResult_22_3 editXSensor(const EditEntityHelper::EntityPointer& entity, const Zyn::ZynAny_22_3& value,
                                EditEntityHelper::Command& command);

// The scenario commands of the modeling plug-in (scenariorows.cpp). "SetModelLoadToScenario"
// switches a load event on (with its definition, or an application's applied load) or off in a
// scenario event; "SetModelConstraintToScenario" the same for a constraint event;
// "CopyEventForScenario" copies an event of the scenario with what it switches on into its step.
Zyn::ZynResult_22_3 setModelLoadToScenario(CommandCall& call);
Zyn::ZynResult_22_3 setModelConstraintToScenario(CommandCall& call);
Zyn::ZynResult_22_3 copyEventForScenario(CommandCall& call);
// "CreateStudy" of the modeling plug-in: the study feature object makes a study named by "name"
// with "description"; the study is the command's created entity.
Zyn::ZynResult_22_3 createStudy(CommandCall& call);
// "SetSeqScenarioModelLoad" sets the definition one step of a sequential scenario uses for a
// load event (none: off in that step); "SetSeqScenarioModelConstraint" switches a constraint
// event on or off in every step.
Zyn::ZynResult_22_3 setSeqScenarioModelLoad(CommandCall& call);
Zyn::ZynResult_22_3 setSeqScenarioModelConstraint(CommandCall& call);
// "RunSeqScenario" of the modeling plug-in: the sequential-scenario feature object filed under
// the name runs the scenario that "seqScenarioEntRef" names; the answer is the run's immediate
// result, and a reference that names no sequential scenario is refused unchanged.
Zyn::ZynResult_22_3 runSeqScenario(CommandCall& call);
// "ImportFerliskResultsCmd" of the modeling plug-in (resultimportcommands.cpp): reads the results
// file "filePath" names and hands it to the results import service for the scenario
// "scenarioEntRef" names; a file the reader refuses, or whose steps do not fit the scenario, is
// refused with a message naming the file and the item.
Zyn::ZynResult_22_3 importFerliskResults(CommandCall& call);
// The frequency-method commands of the modeling plug-in (frequencymethodrows.cpp), each for the
// frequency-response settings "simSettingEntRef" names: "Create...Method" makes a method of its kind
// from the record under "data" and answers its "objFullName" and "objName"; "Edit...Method"
// changes the values of the method the record names; "DeleteFrequencyMethod" removes the method
// "name" names; "SetFrequencyMethodActive" switches it on or off as "active" says.
Zyn::ZynResult_22_3 createDiscreteMethod(CommandCall& call);
Zyn::ZynResult_22_3 createIncrementMethod(CommandCall& call);
Zyn::ZynResult_22_3 createModalIncrementMethod(CommandCall& call);
Zyn::ZynResult_22_3 createModalSpreadMethod(CommandCall& call);
Zyn::ZynResult_22_3 createModalFractionMethod(CommandCall& call);
Zyn::ZynResult_22_3 createLoadPeakMethod(CommandCall& call);
Zyn::ZynResult_22_3 editDiscreteMethod(CommandCall& call);
Zyn::ZynResult_22_3 editIncrementMethod(CommandCall& call);
Zyn::ZynResult_22_3 editModalIncrementMethod(CommandCall& call);
Zyn::ZynResult_22_3 editModalSpreadMethod(CommandCall& call);
Zyn::ZynResult_22_3 editModalFractionMethod(CommandCall& call);
Zyn::ZynResult_22_3 editLoadPeakMethod(CommandCall& call);
Zyn::ZynResult_22_3 deleteFrequencyMethod(CommandCall& call);
Zyn::ZynResult_22_3 setFrequencyMethodActive(CommandCall& call);
// The damping commands of the modeling plug-in (dampingcommands.cpp): the damping service filed
// under "CreateDampingTable" makes a table of "name" and "tableType", or a global structural
// damping of "name"; copies or removes the one "entRef" names; makes it the model's choice or lets
// the model choose none. A bundle without its keys fails before the service hears of it.
Zyn::ZynResult_22_3 createDampingTable(CommandCall& call);
Zyn::ZynResult_22_3 cloneDampingTable(CommandCall& call);
Zyn::ZynResult_22_3 deleteDampingTable(CommandCall& call);
Zyn::ZynResult_22_3 createGlobalStructuralDamping(CommandCall& call);
Zyn::ZynResult_22_3 cloneGlobalStructuralDamping(CommandCall& call);
Zyn::ZynResult_22_3 deleteGlobalStructuralDamping(CommandCall& call);
Zyn::ZynResult_22_3 setActiveDampingTable(CommandCall& call);
Zyn::ZynResult_22_3 clearActiveDampingTable(CommandCall& call);
Zyn::ZynResult_22_3 setActiveGlobalStructuralDamping(CommandCall& call);
Zyn::ZynResult_22_3 clearActiveGlobalStructuralDamping(CommandCall& call);
// "CreateDisplacementConstraintCmd2" of the modeling plug-in (constraintcommands.cpp): the tool
// filed under the name makes the constraint from the records of the bundle; a bundle without its
// kind or its "constraintParam" changes nothing.
Zyn::ZynResult_22_3 createDisplacementConstraint(CommandCall& call);
// "ModelConstraintParam" of a model constraint event (constraintcommands.cpp): the constraint tool
// modifies the event from the bundle the value carries; another entity, or a value without the
// bundle's kind and values, is refused unchanged.
Zyn::ZynResult_22_3 editModelConstraint(const EditEntityHelper::EntityPointer& entity,
                                        const Zyn::ZynAny_22_3& value, EditEntityHelper::Command& command);

// The property assignment commands of the modeling plug-in (assignmentcommands.cpp): the tool filed
// under `commandname::AssignProperty` assigns the property under
// `parameterkey::AssignedProperty` to the targets under `parameterkey::AssignTargets`.
Zyn::ZynResult_22_3 assignProperty(CommandCall& call);
// `commandname::EditProperty`: the associations under `parameterkey::EditedAssociations`
// move to the targets under `parameterkey::EditedTargets`.
Zyn::ZynResult_22_3 editProperty(CommandCall& call);
// `commandname::ShowMeshFace`: the mesh faces are shown or hidden
// (`parameterkey::ShowFlag`, `parameterkey::MeshFaceEvent`).
Zyn::ZynResult_22_3 showMeshFace(CommandCall& call);

// The beam commands (beamcommands.cpp), named in `panelkey::beamassignment`: the assignment takes
// the beam under `parameterkey::AssignedProperty` to the edges under `parameterkey::AssignTargets`;
// the edit moves the span of its `parameterkey::BeamEdit` bundle to the edges there, within the
// part there; the unassignment takes away the beam assignments of `parameterkey::Entities`.
Zyn::ZynResult_22_3 assignBeam(CommandCall& call);
// "InitSpan" and "InitAssignBeamCmd" of the modeling plug-in (beamcommands.cpp): the span tool, or
// the beam assignment tool (filed under "AssignBeamCmd"), starts once the command has returned, as
// the user starts it from its menu; without the tool the command fails.
Zyn::ZynResult_22_3 startSpanTool(CommandCall& call);
Zyn::ZynResult_22_3 startAssignmentTool(CommandCall& call);
// The 1-D profile sketch of the geometry plug-in (beamcommands.cpp): entered with no profile open,
// or opened on the model's profile named under `beamkey::OpenedProfile`; a name no profile has is
// a failure that changes nothing.
Zyn::ZynResult_22_3 enterProfileSketch(CommandCall& call);
Zyn::ZynResult_22_3 openProfileInSketch(CommandCall& call);
// "CreateBeamShape" hands its "cmdParams" bundle to the beam section feature, "CloneBeamShape" the
// shape under `beamkey::CloneSource`; the feature's result is the return value.
Zyn::ZynResult_22_3 createBeamShape(CommandCall& call);
Zyn::ZynResult_22_3 cloneBeamShape(CommandCall& call);
// "RemoveBeamShape" hands the shapes and spans under `beamkey::RemovedEntities` to its removal.
Zyn::ZynResult_22_3 removeBeamShape(CommandCall& call);
// The display menu's "Show2DBeamSpan" and "Show3DBeamSpan": the beam section feature switches the
// spans' display to the command's `parameterkey::Show` flag and hands back its undo command, which
// is stacked unless a tool runs (a tool's own switches are put back at its end).
Zyn::ZynResult_22_3 showBeamSpan(CommandCall& call);
// A copy of the span its "entRef" names, under the span's name.
Zyn::ZynResult_22_3 cloneBeamSpan(CommandCall& call);
// A beam span from its "cmdParams" bundle (the beam section feature), and spans along picked edges
// (the span tool).
Zyn::ZynResult_22_3 createBeamSpan(CommandCall& call);
Zyn::ZynResult_22_3 createSpan(CommandCall& call);
Zyn::ZynResult_22_3 editSpan(CommandCall& call);
Zyn::ZynResult_22_3 reverseSpan(CommandCall& call);
Zyn::ZynResult_22_3 editBeamAssignments(CommandCall& call);
Zyn::ZynResult_22_3 unassignBeam(CommandCall& call);

// The material commands (materialcommands.cpp), named in `panelkey::assignment`: the creation makes
// a material of `propertykey::Name`, `parameterkey::MaterialText` and `parameterkey::MaterialInteger`;
// the clone copies the material under `parameterkey::MaterialSource`; both answer the new material's
// reference. The removal moves the materials under `parameterkey::Entities` into the trash bin with
// an undo step that brings them back.
Zyn::ZynResult_22_3 createMaterial(CommandCall& call);
Zyn::ZynResult_22_3 cloneMaterial(CommandCall& call);
Zyn::ZynResult_22_3 removeMaterial(CommandCall& call);

// The shell-section commands (sectioncommands.cpp), as the material commands: the creation makes a
// section of `propertykey::Name`, the clone copies the section under `parameterkey::MaterialSource`,
// both answering its reference, and the removal moves the sections under `parameterkey::Entities`
// into the trash bin with an undo step that brings them back.
Zyn::ZynResult_22_3 createShellSection(CommandCall& call);
Zyn::ZynResult_22_3 cloneShellSection(CommandCall& call);
Zyn::ZynResult_22_3 removeShellSection(CommandCall& call);

// The auto-thickness assignments (thicknesscommands.cpp): the request under
// `thicknesskey::AssignData` goes to the tool's operation, whose undo command is stacked.
Zyn::ZynResult_22_3 autoAssignThickness(CommandCall& call);
Zyn::ZynResult_22_3 semiAutoAssignThickness(CommandCall& call);
// The edit of one face's section ("entRefFace", "entRefSection", "attributes"), and one new
// section for faces ("entRefFace" as a list, "thickness").
Zyn::ZynResult_22_3 editThickness(CommandCall& call);
Zyn::ZynResult_22_3 assignThicknessInRecalculate(CommandCall& call);
// One face measured again ("entRefFace", "entRefSection", "attributes"), and the face open in the
// running thickness tool's edit panel measured again, as its button asks.
Zyn::ZynResult_22_3 recalculateThickness(CommandCall& call);
Zyn::ZynResult_22_3 recalculateEditFace(CommandCall& call);
// Face pairs of known thickness regrouped into constant sections ("updatedPairs", "storedPairs",
// "tolerance").
Zyn::ZynResult_22_3 assignConstantThickness(CommandCall& call);
// Whole sections measured again ("sections", a list).
Zyn::ZynResult_22_3 recalculateWholeThickness(CommandCall& call);
// The thickness display's commands: "ClearThicknessDisplay" switches the contour off;
// "ChangeThicknessDisplayType" ("displayType") sets the show type and, while the show-thickness
// button is on, draws the contour again in it.
Zyn::ZynResult_22_3 clearThicknessDisplay(CommandCall& call);
Zyn::ZynResult_22_3 changeThicknessDisplayType(CommandCall& call);
// "CreateTaperSweptRefFaceAndPath": the side of a meshed mid face's shell ("sheetId", "topSide",
// "firstId") made a sheet; its outputs "sideSheet" and "sideFaceCount".
Zyn::ZynResult_22_3 createShellSideSurface(CommandCall& call);

// The geometry plug-in's flip (flipcommand.cpp): turns the edges and faces of the request under
// `geomcommandkey::CommandParameters` the other way, and stacks the flip when the request says so.
Zyn::ZynResult_22_3 flipTopologyDirection(CommandCall& call);

}  // namespace host::commands
