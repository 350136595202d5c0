#pragma once
// The keys of the properties and their assignment: materials, shell sections, beam shapes and
// spans and their associations, the assignment panels' values, and the commands and parameters of
// the property and beam assignment tools.

namespace host::entitytype {
inline constexpr const char16_t* Association = u"Simulation.Modeling.Association";
inline constexpr const char16_t* BeamShapeGroup = u"Simulation.Modeling.BeamShapeGroup";
inline constexpr const char16_t* BeamShapeNumeric = u"Simulation.Modeling.BeamShapeNumeric";
inline constexpr const char16_t* BeamShapeStandard = u"Simulation.Modeling.BeamShapeStandard";
inline constexpr const char16_t* BeamSpan = u"Simulation.Modeling.BeamSpan";
inline constexpr const char16_t* BeamSpanGroup = u"Simulation.Modeling.Beam.Span.Group";

// The four handles of a span that the manipulator moves.
inline constexpr const char16_t* BeamSpanCenter = u"Simulation.Modeling.Beam.Span.Component.Center";
inline constexpr const char16_t* BeamSpanCircle = u"Simulation.Modeling.Beam.Span.Component.Circle";
inline constexpr const char16_t* BeamSpanY = u"Simulation.Modeling.Beam.Span.Component.Y";
inline constexpr const char16_t* BeamSpanZ = u"Simulation.Modeling.Beam.Span.Component.Z";
inline constexpr const char16_t* BehaviorProperty = u"Simulation.Modeling.BehaviorProperty";
inline constexpr const char16_t* LineIsoMaterial = u"Simulation.Modeling.LineIsoMaterial";
inline constexpr const char16_t* MaterialGroup = u"Simulation.Modeling.MaterialGroup";
inline constexpr const char16_t* ShellSectionGroup = u"Simulation.Modeling.ShellSectionGroup";
inline constexpr const char16_t* ShellSectionProperty = u"Simulation.Modeling.ShellSectionProperty";
}  // namespace host::entitytype

// The colour (0xAARRGGBB) a material or section is shown in, and the one it was first given.
namespace host::propertykey {
inline constexpr const char* Color = "color";
inline constexpr const char* OriginalColor = "originalColor";
}  // namespace host::propertykey

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* BehaviorProperty = u"Property::BehaviorProperty";
inline constexpr const char16_t* BeamShape = u"Property::BeamShape";
inline constexpr const char16_t* BeamShapeContainer = u"Property::BeamShapeContainer";
inline constexpr const char16_t* BeamSpan = u"Property::BeamSpan";
inline constexpr const char16_t* Association = u"Association::Association";
inline constexpr const char16_t* LineIsoMaterial = u"Material::Material";
inline constexpr const char16_t* ShellSection = u"Property::ShellSection";
}  // namespace host::objectclass

namespace host::commandname {
// The property and beam assignment tools, the commands their Apply sends, and the host's material
// commands.
inline constexpr const char* AssignPropertyCmd = "AssignPropertyCmd";
inline constexpr const char* AssignProperty = "AssignProperty";
inline constexpr const char* EditProperty = "EditProperty";
inline constexpr const char* CreateMaterialCmd = "CreateMaterialCmd";
inline constexpr const char* CreateMaterial = "CreateMaterial";
inline constexpr const char* CloneMaterial = "CloneMaterial";
inline constexpr const char* RemoveMaterial = "RemoveMaterial";
inline constexpr const char* AssignBeamCmd = "AssignBeamCmd";
inline constexpr const char* AssignBeam = "AssignBeam";
inline constexpr const char* EditBeamAssignmentsCmd = "EditBeamAssignmentsCmd";
inline constexpr const char* UnassignBeam = "UnassignBeam";
inline constexpr const char* CreateBeamShape = "CreateBeamShape";

// The shell sections' commands.
inline constexpr const char* CreateShellSectionCmd = "CreateShellSectionCmd";
inline constexpr const char* CreateShellSection = "CreateShellSection";
inline constexpr const char* RemoveShellSection = "RemoveShellSection";
inline constexpr const char* CloneShellSection = "CloneShellSection";
}  // namespace host::commandname

// Parameters of the named commands that both sides fill or read.
namespace host::parameterkey {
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
}  // namespace host::parameterkey

// The property assignment tool's panel (named after the command that starts the tool), the material
// and section panels that hand it the property, and the selection lists the host leaves for its
// editing tool (started by the edit command's name).
namespace host::panelkey::assignment {
inline constexpr const char* Panel = commandname::AssignPropertyCmd;
inline constexpr const char* MaterialPanel = "MaterialPM";
inline constexpr const char* SectionPanel = "SectionPM";

// Whether a tool's panel is shown; the beam assignment panel has the same switch.
inline constexpr const char* Shown = "IsShow";

// The material panel's refresh, with the material made, or an empty entity after a removal.
inline constexpr const char* UpdateGroupPanel = "UpdateGroupPanel";
inline constexpr const char* EditTargetsList = "EditAssign_targets";
inline constexpr const char* EditAssociationsList = "EditAssign_Association";
inline constexpr const char* EditPropertyList = "EditAssign_Property";
}  // namespace host::panelkey::assignment

// The beam assignment tool's panel (named after the command that starts the tool), and the beam its
// start parameters may choose beforehand.
namespace host::panelkey::beamassignment {
inline constexpr const char* Panel = commandname::AssignBeamCmd;
inline constexpr const char* Shown = assignment::Shown;
inline constexpr const char* PreselectedBeam = "pre-select shape or span";
// Set, the tool moves the preselected span to other edges.
inline constexpr const char* EditSpan = "is edit span";
// Set, the tool edits the preselected beam's assignment: the edges picked take the place of those
// the beam held, within the part given (on every part without one).
inline constexpr const char* EditAssignment = "is edit assign";
inline constexpr const char* EditedPart = "edit assign part";
}  // namespace host::panelkey::beamassignment

// The GUI commands, after the modeling plug-in's id, that end the running tool and that run the beam
// assignment tool on a span given to it beforehand.
namespace host::guicommand {
inline constexpr const char* Exit = ".ExitCommand";
inline constexpr const char* EditAssignBeam = ".EditAssignBeamCmd";
}  // namespace host::guicommand
