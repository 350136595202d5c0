#pragma once
// The keys of what the view shows beside the model: the previews and their pieces, and the
// display menu's commands.

#include <array>

namespace host::entitytype {
inline constexpr const char16_t* AxesPreview = u"Simulation.Modeling.Axes.Preview";
inline constexpr const char16_t* PreviewGroup = u"Simulation.Modeling.Preview.Group";

// A point piece of a preview (point sets, the points of a discrete tie).
inline constexpr const char16_t* PreviewPoint = u"Modeling.Preview.Point";

// The triad a preview shows of a frame, which a pick may name.
inline constexpr const char16_t* PreviewXYZAxis = u"Modeling.Preview.XYZAxis";
inline constexpr const char16_t* PreviewLayer = u"Simulation.Modeling.Preview.Layer";
inline constexpr const char16_t* PreviewRep = u"Simulation.Modeling.Preview.Rep";
}  // namespace host::entitytype

// The display menu's panel: the category switches, the show-thickness type and its buttons.
namespace host::panelkey {
inline constexpr const char* DisplayMenu = "OnDisplayMenuPM";
}  // namespace host::panelkey

namespace host::commandname {
inline constexpr const char* ShowMeshFace = "ShowMeshFace";

// The display menu's commands, one for each category in the menu's order, and the plug-in's
// object that keeps the menu in step with what is shown.
inline constexpr const char* ShowInteraction = "ShowInteraction";
inline constexpr const char* Show2DBeamSpan = "Show2DBeamSpan";
inline constexpr const char* Show3DBeamSpan = "Show3DBeamSpan";
inline constexpr const char* ShowConnection = "ShowConnection";
inline constexpr const char* ShowLBC = "ShowLBC";
inline constexpr const char* ShowSensors = "ShowSensors";
inline constexpr const char* ShowCoordinateSystem = "ShowCoordinateSystem";
inline constexpr const char* ShowJoint = "ShowJoint";
inline constexpr std::array<const char*, 8> ShowCategoryCommands{
    ShowInteraction, Show2DBeamSpan, Show3DBeamSpan,       ShowConnection,
    ShowLBC,         ShowSensors,    ShowCoordinateSystem, ShowJoint};
inline constexpr const char* ODMVisibilityControlCmd = "ODMVisibilityControlCmd";
inline constexpr const char* ShowExportScenarioSettings = "ShowExportScenarioSettings";

// The geometry plug-in's command that turns edges or faces the other way.
inline constexpr const char* FlipTopologyDirectionCommand = "FlipTopologyDirectionCommand";
}  // namespace host::commandname

// The display commands that change how the view draws the model, with their parameters.
namespace host::commandname::renderstyle {
// On "Drovek.BasePlugin": a hierarchical attribute ("color") of entities.
inline constexpr const char* SetHierarchicalAttribute = "SetHierarchicalAttribute";
// On "Drovek.ShellPlugin": display attributes ("rendermode") of entities, and showing entities.
inline constexpr const char* SetDisplayAttribute = "SetDisplayAttributeEx";
inline constexpr const char* Show = "Show";
// On "Drovek.FEMPlugin" and "Drovek.GeomPlugin": the view's mesh and geometry rendering styles.
inline constexpr const char* ChangeMeshRenderingStyle = "ChangeMeshRenderingStyle";
inline constexpr const char* ChangeRenderingStyle = "ChangeRenderingStyle";
}  // namespace host::commandname::renderstyle

namespace host::parameterkey::renderstyle {
inline constexpr const char* InputRefs = "inputRefs";
inline constexpr const char* AttributeName = "attrName";
inline constexpr const char* AttributeValue = "attrValue";
inline constexpr const char* ApplyToAllDescendants = "applyToAllDescendants";
inline constexpr const char* AttributeData = "attributeDataSeq";
inline constexpr const char* RenderingStyle = "renderingStyle";
inline constexpr const char* EntityTypes = "entityTypesSeq";
inline constexpr const char* EntityRefs = "entRefs";
inline constexpr const char* ApplyHALogic = "applyHALogic";
// The attributes those commands set.
inline constexpr const char* RenderMode = "rendermode";
inline constexpr const char* Colour = "color";
}  // namespace host::parameterkey::renderstyle
