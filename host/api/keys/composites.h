#pragma once
// The names the composite tools, their panels and the host's composite model share, each spelled
// here once: the classes of the composite objects and the types of their entities, the commands
// the tools answer under and run, the parameters of those commands, the panel's named events and
// the change names the tools send it, and the texts and ids the tools show.

namespace host::entitytype {
inline constexpr const char16_t* CompositePly = u"Simulation.Modeling.CompositePly";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* LayeredPanel = u"Part::LayeredPanel";
inline constexpr const char16_t* CompositeZone = u"Property::CompositeZone";
}  // namespace host::objectclass

namespace host::commandname {
inline constexpr const char* EditCompositePly = "EditCompositePly";
inline constexpr const char* CreateCompositePly = "CreateCompositePly";
}  // namespace host::commandname

namespace host {

namespace objectclass {
inline constexpr const char16_t* Ply = u"Zyn.EOM.IEOMPly";
inline constexpr const char16_t* SheetStock = u"Material::SheetStock";
}  // namespace objectclass

namespace entitytype {
inline constexpr const char16_t* CompositePanel = u"Simulation.Modeling.CompositePanel";
inline constexpr const char16_t* CompositeZone = u"Simulation.Modeling.CompositeZone";
inline constexpr const char16_t* CompositeMaterialAxes = u"Simulation.Modeling.Composite.Material.Axes";
// The glyph of a material frame's three axes, which the composite tool and the core-sample probe draw.
inline constexpr const char16_t* CompositeMaterialAxesGlyph =
    u"Simulation.Modeling.Composite.Material.Axes.XYZ";
inline constexpr const char16_t* CompositeOffset = u"Simulation.Modeling.Composite.Offset";
inline constexpr const char16_t* CompositePlyAxesRing = u"Simulation.Modeling.Composite.Ply.Axes.Ring";
// The composite tool's other display entities: the direction arrows' and the ply axes' markers,
// the warp/weft lines and the panel-offset preview.
inline constexpr const char16_t* CompositeDirection = u"Simulation.Modeling.Composite.Direction";
inline constexpr const char16_t* CompositePlyDisplay = u"Simulation.Modeling.CompositePly.Display";
inline constexpr const char16_t* CompositeWarpWeft = u"Simulation.Modeling.Composite.WarpWeft";
inline constexpr const char16_t* CompositePanelOffsetPreview = u"Simulation.Modeling.Composite.Panel.Offset";
// The core-sample probe's marker, and the markers of its sampled zones.
inline constexpr const char16_t* CoreSampleMarker = u"Simulation.Modeling.CoreSample.Marker";
}  // namespace entitytype

namespace commandname {
// The composite tool is filed under the first two; the host's commands of the others end in it.
inline constexpr const char* InitComposite = "InitComposite";
inline constexpr const char* CompositeGesture = "CompositeGesture";
inline constexpr const char* CreateCompositePanel = "CreateCompositePanel";
inline constexpr const char* ResetCompositeZoneLayer = "ResetCompositeZoneLayer";
inline constexpr const char* FlipCompositePanelDirection = "FlipCompositePanelDirection";
// The mesh plug-in's reversal of the normals of shells, which the panel's flip button runs.
inline constexpr const char* ReverseShellNormal = "ReverseShellNormal";
// The core-sample probe.
inline constexpr const char* InitCoreSample = "InitCoreSample";
inline constexpr const char* CoreSampleGesture = "CoreSampleGesture";
}  // namespace commandname

// The parameters of the composite commands: the panel command's body and the panel it makes, and
// the ply commands' one wrapped bundle with its entries, and what they hand back.
namespace compositekey {
inline constexpr const char* Surface = "entRefSurface";
inline constexpr const char* PanelOut = "spEntityOut";
inline constexpr const char* Parameters = "cmdParams";
inline constexpr const char* PlyOut = "spEntityPly";
inline constexpr const char* ImpactedZones = "seqImpactedZones";
inline constexpr const char* LayeredPanel = "layeredPanel";
inline constexpr const char* Ply = "ply";
inline constexpr const char* Material = "material";
inline constexpr const char* Target = "target";
inline constexpr const char* Thickness = "thickness";
inline constexpr const char* Angle = "angle";
inline constexpr const char* Color = "color";
inline constexpr const char* Action = "action";
inline constexpr const char* MoveUp = "moveup";
inline constexpr const char* MoveDown = "movedown";
inline constexpr const char* PlyReference = "entRefPly";
inline constexpr const char* ZoneReference = "entRefZone";
// The panel whose direction "FlipCompositePanelDirection" flips.
inline constexpr const char* PanelReference = "entRefPanel";
// The shells "ReverseShellNormal" turns: meshes, and faces of bodies.
inline constexpr const char* FemObjects = "femObjects";
inline constexpr const char* GeomObjects = "geomObjects";
// The properties the composite panel writes on a panel's entity (besides its name and
// description) and on a ply's (its angle, thickness, colour and material, by the keys above).
inline constexpr const char* PanelOrientation = "orientation";
inline constexpr const char* PanelOffsetValue = "offset";
inline constexpr const char* AllowableStress = "allowableInterLaminarBondStress";
inline constexpr const char* StructuralDamping = "structuralDampingCoefficient";
// The panel's reference system, written as the orientation panel's chosen systems: the first
// orients the panel, an empty list lets go of the one it had.
inline constexpr const char* SelectedStandardCoordSys = "selectedStandardCoordSys";
// The entry of a panel's change notice that lists the zones a move changed.
inline constexpr const char* ReorderedZones = "reorderZoneLayer";
// The panel's change notice after its zones were rebuilt: the zones made and those retired.
inline constexpr const char* AddedZones = "addedZones";
inline constexpr const char* RemovedZones = "removedZones";
}  // namespace compositekey

// The presentation model whose option the composite tool switches while it runs.
namespace compositepanel {
inline constexpr const char* PresentationModel = "PropertyPalettePM";
inline constexpr const char* Option = "Composite_Option";
}  // namespace compositepanel

// The named events of the composite tool's panel, and the change names the tool sends it.
namespace compositeevent {
inline constexpr const char* PanelName = "PanelName";
inline constexpr const char* PanelDescription = "PanelDescription";
inline constexpr const char* Orientation = "Orientation";
inline constexpr const char* PanelOffset = "PanelOffset";
inline constexpr const char* DirectionVisibility = "DirectionVisibility";
inline constexpr const char* ActiveTabIndex = "ActiveTabIndex";
inline constexpr const char* AddingPly = "AddingPly";
inline constexpr const char* FlipCommand = "FlipCommand";
inline constexpr const char* ZoomOutCommand = "ZoomOutCommand";
inline constexpr const char* ZoomInCommand = "ZoomInCommand";
inline constexpr const char* AddPlyCommand = "AddPlyCommand";
inline constexpr const char* LayerUpCommand = "LayerUpCommand";
inline constexpr const char* LayerDownCommand = "LayerDownCommand";
inline constexpr const char* LayerResetCommand = "LayerResetCommand";
inline constexpr const char* DeletePlyCommand = "DeletePlyCommand";
inline constexpr const char* AllowableStress = "AllowableStress";
inline constexpr const char* StructuralDamping = "StructuralDampingCoefficient";
inline constexpr const char* PlySelectedColor = "Ply.SelectedColor";
inline constexpr const char* PlyThickness = "Ply.Thickness";
inline constexpr const char* PlyAngle = "Ply.Angle";
inline constexpr const char* PlySelectedMaterial = "Ply.SelectedMaterial";
inline constexpr const char* SwitchSurfaceCommand = "SwitchSurfaceCommand";
inline constexpr const char* SelectedPly = "SelectedPly";
inline constexpr const char* BeginPlyAngleEditing = "BeginPlyAngleEditing";
inline constexpr const char* SelectedZone = "SelectedZone";
// The core-sample panel's events, and the change name of a sampled zone's rows.
inline constexpr const char* PivotToPanels = "PivotToPanels";
inline constexpr const char* SelectLayer = "SelectLayer";
// Change names only the tool sends.
inline constexpr const char* PliesAdded = "PliesAdded";
inline constexpr const char* PanelTab = "PanelTab";
}  // namespace compositeevent

// The texts and ids the composite tool shows.
namespace compositetext {
inline constexpr const char* ZoneDefaultName = "Composite_Zone_Default_Name";
inline constexpr const char* PanelType = "COMPOSITE_PANEL_LAYERED_TYPE";
inline constexpr const char* CreatedSuccess = "MSG_COMPOSITE_CREATED_SUCCESS";
inline constexpr const char* PanelCreateLabel = "CMD_COMPOSITE_PANEL_CREATE";
inline constexpr const char* PlyCreateLabel = "CMD_COMPOSITE_PLY_CREATE";
inline constexpr const char* NoFace = "FAIL_ADD_PLY_NO_FACE";
inline constexpr const char* NeedContinuousFaces = "FAIL_ADD_PLY_NEED_CONTINUOUS_FACES";
inline constexpr const char* ModifyFailed = "MSG_MODIFY_CONSTRAINT_FAIL";
inline constexpr const char* RemoveMaterialSection = "COMPOSITE_WARNING_REMOVE_MATERIAL_SECTION";
inline constexpr const char* Proceed = "BUTTON_PROCEED";
inline constexpr const char* ClearFacetBodySelection = "MSG_ERROR_CLEAR_FACET_BODY_SELECTION";
// The numbered texts: the warning's title and the message of an edited ply.
inline constexpr int WarningTitleId = 10077;
inline constexpr int PlyEditedId = 10622;
inline constexpr const char* PlyMovedUp = "MSG_COMPOSITE_PLY_MOVEUP_SUCCESS";
inline constexpr const char* PlyMovedDown = "MSG_COMPOSITE_PLY_MOVEDOWN_SUCCESS";
}  // namespace compositetext

// The names of the composite tool's three drag handles, as the host's transform manipulator knows them.
namespace compositemanipulator {
inline constexpr const char* Material = "Drovek.Vorla.Modeling.Composite.Material";
inline constexpr const char* Offset = "Drovek.Vorla.Modeling.Composite.Panel.Offset";
inline constexpr const char* Ply = "Drovek.Vorla.Modeling.Composite.Ply";
}  // namespace compositemanipulator

}  // namespace host
