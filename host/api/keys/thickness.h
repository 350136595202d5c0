#pragma once
// The names the auto-thickness tool, its commands and the host's shell sections share: the command
// names the tool is filed under and invokes, the parameter keys of those commands, and the names
// of the values a section and a face keep for the tool.

#include "host/api/keys/composites.h"

namespace host::commandname::thickness {
inline constexpr const char* Gesture = "CommonThicknessGesture";
inline constexpr const char* Assign = "AssignThickness";
inline constexpr const char* Edit = "EditThickness";
inline constexpr const char* AutoAssign = "AutoAssignThickness";
inline constexpr const char* SemiAutoAssign = "SemiAutoAssignThickness";
inline constexpr const char* Recalculate = "RecalculateThickness";
inline constexpr const char* RecalculateWhole = "RecalculateWholeThickness";
inline constexpr const char* AssignConstant = "AssignConstantThickness";
inline constexpr const char* RecalculateButton = "RecalculateButtonExecute";
inline constexpr const char* AssignInRecalculate = "AssinThicknessInRecalculate";
inline constexpr const char* ShellSideSurface = "CreateTaperSweptRefFaceAndPath";
// The display commands the tool's undo command runs.
inline constexpr const char* ClearDisplay = "ClearThicknessDisplay";
inline constexpr const char* ChangeDisplayType = "ChangeThicknessDisplayType";

// Every name the registry files the tool's one shared object under, in the order of registration.
inline constexpr const char* Filed[] = {
    Gesture,         Assign,           Edit,           AutoAssign,        SemiAutoAssign,
    Recalculate,     RecalculateWhole, AssignConstant, RecalculateButton, AssignInRecalculate,
    ShellSideSurface};
}  // namespace host::commandname::thickness

namespace host::thicknesskey {
// The request record of an assignment command.
inline constexpr const char* AssignData = "assignData";
// The display type "ChangeThicknessDisplayType" switches to.
inline constexpr const char* DisplayType = "displayType";
// Which way a mid face's thickness was measured: 1 between two parallel faces, 2 between picked
// faces, 0 otherwise.
inline constexpr const char* FacePairType = "SectionFacePairType";
// What the tool publishes in the view's display-mode domain when it ends while its contour shows in
// the section view.
inline constexpr const char* ThicknessExit = "ThicknessExit";
// Set on a section whose face pairs no longer match its faces.
inline constexpr const char* AssociationBroken = "ObjEdit.ShellSection.Asso.Broken";
}  // namespace host::thicknesskey

namespace host::panelkey::thickness {
// The refresh of the section views, held off around every bulk edit of sections.
inline constexpr const char* ShellSectionRefresh = "ShellSection";
// The edit panel's container in the tool's panel.
inline constexpr const char* EditThickContainer = "Modeling.CT.EditThickContainer";
// The tool's panel, found by the gesture's name, and the options it holds.
inline constexpr const char* Name = "Modeling_CT_NameLabel";
inline constexpr const char* Description = "Modeling.CT.DescriptionValue";
inline constexpr const char* MaxThickness = "Modeling.CT.MaxThickValue";
inline constexpr const char* Tolerance = "Modeling.CT.ToleranceValue";
// 0 the automatic method, 1 the face pairs.
inline constexpr const char* Method = "ObjEdit.ShellSection.Method";
// 1 one thickness per face, 2 one per element, else as the measure allows.
inline constexpr const char* Approaches = "ObjEdit.ShellSection.Approaches";
inline constexpr const char* IgnoreOffset = "Modeling.CT.IgnoreOffset";
// The options a method keeps while the other one is in use.
inline constexpr const char* MethodOptions[] = {Name,      Description, MaxThickness,
                                                Tolerance, Approaches,  IgnoreOffset};
// The edit panel's values.
inline constexpr const char* SurfaceThickApproach = "Modeling.CT.SurfaceThickApproach";
inline constexpr const char* SurfaceThickValue = "Modeling.CT.SurfaceThickValue";
inline constexpr const char* SurfOffsetValue = "Modeling.CT.SurfOffsetValue";
inline constexpr const char* EditVariableThick = "Modeling.CT.Edit.SurfaceVariableThickValue";
inline constexpr const char* EditVariableOffset = "Modeling.CT.Edit.SurfVariableOffsetValue";
// The colour legend of the thickness display and the range it shows.
inline constexpr const char* ColorPanel = "ThicknessColorPanelPM";
inline constexpr const char* LegendMax = "Modeling.CT.MaxThick";
inline constexpr const char* LegendMin = "Modeling.CT.MinThick";
// The show type the display menu (`panelkey::DisplayMenu`) holds.
inline constexpr const char* ShowType = "Modeling.ShowThickness.Type";
// The display menu's item of the thickness display and, in it, the show-thickness split button,
// whose check mark is its property `host::elementproperty::ActionButtonIsChecked`.
inline constexpr const char* ShowThicknessItem = "Modeling_Show_CommonThickness";
inline constexpr const char* ShowThicknessButton = "Modeling.SplitButton.ShowThickness";
// The property palette the composite tool switches too, and this tool's switch on it.
inline constexpr const char* PropertyPalette = compositepanel::PresentationModel;
inline constexpr const char* ToolOption = "CommonThickness_Option";
// The items of the edit container, each its child.
namespace edititem {
inline constexpr const char* Approaches = "Modeling.CommonThickness.Edit.ApproachesPanel";
inline constexpr const char* VariableThickness = "Modeling.CT.Edit.SurfaceVariableThick";
inline constexpr const char* ThicknessBox = "CommonThick.SurfaceThick.DimBox";
inline constexpr const char* VariableOffset = "Modeling.CT.Edit.SurfVariableOffset";
inline constexpr const char* OffsetBox = "Modeling.CT.OffsetDimBox";
inline constexpr const char* MaxThicknessLabel = "Modeling.CT.Edit.MaxThickLabel";
inline constexpr const char* MaxThicknessBox = "Modeling.CT.Edit.MaxThick";
inline constexpr const char* Recalculate = "Modeling.CT.Recalculate";
}  // namespace edititem
inline constexpr const char* EditItems[] = {
    edititem::Approaches, edititem::VariableThickness, edititem::ThicknessBox,    edititem::VariableOffset,
    edititem::OffsetBox,  edititem::MaxThicknessLabel, edititem::MaxThicknessBox, edititem::Recalculate};
}  // namespace host::panelkey::thickness

namespace host::thicknesskey {
// The parameters of "EditThickness" and "AssinThicknessInRecalculate": the face (a reference, or a
// list of them), its section, the edit's values and the new section's thickness.
inline constexpr const char* EditFace = "entRefFace";
inline constexpr const char* EditSection = "entRefSection";
inline constexpr const char* EditAttributes = "attributes";
inline constexpr const char* NewThickness = "thickness";
// The values an edit may carry.
inline constexpr const char* Thickness = "ObjEdit.ShellSection.Thickness";
inline constexpr const char* Offset = "ObjEdit.ShellSection.Offset";
inline constexpr const char* MaxThickness = "Modeling.CT.Edit.MaxThickValue";
// The parameters of "AssignConstantThickness": the face pairs to group and assign, those recorded on
// sections already, and the share of a group's mean its members lie within.
inline constexpr const char* UpdatedPairs = "updatedPairs";
inline constexpr const char* StoredPairs = "storedPairs";
inline constexpr const char* GroupTolerance = "tolerance";
// The parameters of "CreateTaperSweptRefFaceAndPath": the body whose part takes the new sheet (0:
// the sheet's own), the mid face, and which side; its outputs, the new sheet and its face count.
inline constexpr const char* SideFirstId = "firstId";
inline constexpr const char* SideSheetId = "sheetId";
inline constexpr const char* SideTop = "topSide";
inline constexpr const char* SideSheetOut = "sideSheet";
inline constexpr const char* SideFacesOut = "sideFaceCount";
// The parameter of "RecalculateWholeThickness": the sections to measure again, as a list.
inline constexpr const char* Sections = "sections";
// The approach a recalculation takes in place of the section's: `ApproachConstant` or
// `ApproachVariable`.
inline constexpr const char* Approach = panelkey::thickness::SurfaceThickApproach;
}  // namespace host::thicknesskey
