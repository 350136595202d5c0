#pragma once
// The names the beam span tool, its panel, its commands and the host's spans share: the command
// names the tool answers under, the keys of a span's parameter bundle, the span panel's properties
// and actions, the tool's pick filters and stage buttons, and the texts it shows.

namespace host::commandname::span {
inline constexpr const char* Init = "InitSpan";
inline constexpr const char* Gesture = "SpanGesture";
inline constexpr const char* Create = "CreateSpan";
inline constexpr const char* Edit = "EditSpan";
inline constexpr const char* All[] = {Init, Gesture, Create, Edit};
// The host's command that reverses spans through the tool.
inline constexpr const char* Reverse = "ReverseSpan";
}  // namespace host::commandname::span

// The outer bundle of the span commands.
namespace host::commandkey::span {
inline constexpr const char* Parameters = "cmdParams";
inline constexpr const char* EditedSpan = "entRefSpan";
}  // namespace host::commandkey::span

// A span's parameter bundle, from the span panel to the span's creation; the span takes every key
// but the name as its own values. The end shapes are `beamkey::SpanShapeA` and `SpanShapeB`.
namespace host::parameterkey::span {
inline constexpr const char* Name = "name";
inline constexpr const char* Edges = "edges";
// True for a stiffener: a span that stands on a plate face.
inline constexpr const char* Stiffener = "ObjEdit.Beam.Span.Type";
inline constexpr const char* Tapered = "ObjEdit.Beam.Span.Tapered";
inline constexpr const char* PlateFace = "ObjEdit.Beam.Span.Plate.Face";
inline constexpr const char* PlateSide = "ObjEdit.Beam.Span.Plate.Side";
// The stiffener's shape turned by quarter turns.
inline constexpr const char* StiffenerShapeSide = "StiffenerShapeSide";
inline constexpr const char* DistanceA = "ObjEdit.Beam.Span.Distance.A";
inline constexpr const char* DistanceB = "ObjEdit.Beam.Span.Distance.B";
inline constexpr const char* OffsetAX = "ObjEdit.Beam.Span.Offset.A.X";
inline constexpr const char* OffsetAY = "ObjEdit.Beam.Span.Offset.A.Y";
inline constexpr const char* OffsetBX = "ObjEdit.Beam.Span.Offset.B.X";
inline constexpr const char* OffsetBY = "ObjEdit.Beam.Span.Offset.B.Y";
// An end's offset as one point (x, y) in the section's plane: the beam panel sends it so.
inline constexpr const char* OffsetA = "ObjEdit.Beam.Span.Offset.A";
inline constexpr const char* OffsetB = "ObjEdit.Beam.Span.Offset.B";
// An end's orientation: kept set or not; a bare number sets it.
inline constexpr const char* OrientationA = "ObjEdit.Beam.Span.Orientation.A";
inline constexpr const char* OrientationB = "ObjEdit.Beam.Span.Orientation.B";
// Whether an end has no orientation, or no offset: true while it has none; true written clears it.
inline constexpr const char* OrientationAUnset = "ObjEdit.Beam.Span.Orientation.A.Unset";
inline constexpr const char* OrientationBUnset = "ObjEdit.Beam.Span.Orientation.B.Unset";
inline constexpr const char* OffsetAUnset = "ObjEdit.Beam.Span.Offset.A.Unset";
inline constexpr const char* OffsetBUnset = "ObjEdit.Beam.Span.Offset.B.Unset";
// The directions of the two ends, given by the end manipulator; only their presence counts.
inline constexpr const char* DirectionA = "EndA.Direction.1";
inline constexpr const char* DirectionB = "EndB.Direction.1";
// The spans (and span groups) a removal takes.
inline constexpr const char* RemovedSpans = "spans";
// Of an edit and a removal: whether a swept body the span no longer needs is removed, or left
// standing.
inline constexpr const char* RemoveReferenceBody = "removeReferenceBody";
// The body swept for the span (an entity reference), which the span takes as its own.
inline constexpr const char* SweptBody = "SweptBodyRef";
}  // namespace host::parameterkey::span

// The span panel's properties (the tool hears them changed) and the actions the tool raises.
namespace host::panelkey::span {
inline constexpr const char* AutoAppliedMode = "IsAutoAppliedMode";
inline constexpr const char* Stiffener = "IsStiffener";
inline constexpr const char* Tapered = "IsTapered";
inline constexpr const char* ShapeA = "BeamShapeItemA";
inline constexpr const char* ShapeB = "BeamShapeItemB";
inline constexpr const char* StiffenerAngleQuarters = "StiffenerAngleQuaters";
inline constexpr const char* StiffenerPlateSide = "StiffenerPlateSide";
inline constexpr const char* OrientationOffset = "ShapeOrientationOffset";
inline constexpr const char* DistanceA = "BoundaryDistanceA";
inline constexpr const char* DistanceB = "BoundaryDistanceB";
inline constexpr const char* ApplyCommand = "ApplyCommand";
inline constexpr const char* Reverse = "ReverseBeamSpan";
inline constexpr const char* ApplyEnable = "IsApplyEnable";
inline constexpr const char* Stages = "Stages";
inline constexpr const char* IsPopulated = "IsPopulated";
inline constexpr const char* IsActive = "IsActive";
inline constexpr const char* IsEnabled = "IsEnabled";
inline constexpr const char* TipColor = "TipColor";
inline constexpr const char* OffsetOrientation = "OffsetOrientation";
}  // namespace host::panelkey::span

// The span tool's glyph of a span being made, one per picked path, and its name.
namespace host::entitytype {
inline constexpr const char16_t* SpanPreview = u"Simulation.Modeling.Beam.Span.Preview.2";
}  // namespace host::entitytype

namespace host::span {
inline constexpr const char16_t* PreviewName = u"preview for span";
inline constexpr const char* EdgeFilter = "Modeling.Span.Select.Edge";
inline constexpr const char* FaceFilter = "Modeling.Span.Select.Face";
inline constexpr const char* HandleFilter = "Modeling.Span.Span.UTM";
inline constexpr const char* StageEdges = "Span_Stage_1";
inline constexpr const char* StageFaces = "Span_Stage_2";
inline constexpr const char* TooltipEdges = "Tooltip_BeamSpan_StageOne";
inline constexpr const char* TooltipFaces = "Tooltip_BeamSpan_StageTwo";
inline constexpr const char* EdgeColour = "#FF00FF00";
inline constexpr const char* FaceColour = "#FFFF60B0";
inline constexpr const char* Icon = "beamspan.png";
inline constexpr const char* Cursor = "beamspan.cur";
}  // namespace host::span

namespace host::spantext {
inline constexpr const char* Create = "CMD_BEAM_SPAN_CREATE";
inline constexpr const char* DefaultName = "LABEL_BEAM_SPAN_DEFAULT_NAME";
inline constexpr const char* CreatingFailed = "MSG_CREATING_BEAM_SPAN_FAILED";
inline constexpr const char* EdgeAndFaceApart = "MSG_EDGEANDFACE_NOTOVERLAP";
inline constexpr const char* NotReady = "MSG_BEAM_SPAN_FAIL_PARAME_NOT_READY";
inline constexpr const char* AssignFailed = "LABEL_ASSIGN_BEAM_SPAN_FAIL";
inline constexpr const char* NoEdge = "MSG_NO_ASSIGN_EDGE";
inline constexpr const char* SelfIntersecting = "MSG_WARNING_SPANSURFACE_SELFINTERSECT";
inline constexpr const char* UnknownReason = "MSG_CREATING_BEAM_SPAN_FAILED_UNKNOWNREASON";
inline constexpr const char* StiffenerTapered = "MSG_STIFFENER_TAPER_SPAN";
inline constexpr const char* StiffenerConstant = "MSG_STIFFENER_CONSTANT_SPAN";
inline constexpr const char* FreeTapered = "MSG_FREE_Taper_SPAN";
inline constexpr const char* FreeConstant = "MSG_FREE_CONSTANT_SPAN";
inline constexpr const char* SingleCreated = "MSG_SINGLE_BEAM_SPAN_CREATED";
inline constexpr const char* SeveralCreated = "MSG_MULTI_BEAM_SPANS_CREATED";
inline constexpr const char* SpansLabel = "LABEL_BEAM_SPAN_TYPE_NAME_S";
inline constexpr const char* SpanLabel = "LABEL_BEAM_SPAN_TYPE_NAME";
inline constexpr const char* SpanOnEdge = "MSG_EXIST_SPAN_ON_EDGE";
inline constexpr const char* Replace = "MSG_REPLACE";
inline constexpr const char* Edit = "MSG_EDIT_BEAM_SPAN";
inline constexpr const char* UpdateFailed = "MSG_WARNING_UPDATED_FAILED";
inline constexpr const char* UpdateSucceeded = "MSG_WARNING_UPDATED_SUCCESSED";
inline constexpr const char* SeveralEdges = "MSG_WARNING_SPAN_BROKEN_MUILTIPLE_EDGES";
inline constexpr const char* OrphanMeshProfile = "MSG_WARNING_ORPHANMESH_SPAN_CHANGE_SHAPE_TO_1DPROFILE";
inline constexpr const char* RemoveBody = "MSG_WARNING_REMOVE_RESULTANT_BODY";
inline constexpr const char* Yes = "MECHANISM_CHECK_YES";
inline constexpr int RemoveBodyTitle = 10533;
inline constexpr const char* ReverseLabel = "CMD_BEAM_SPAN_REVERSE";
// The bodies of spans swept again: how many ({0}), or that none was.
inline constexpr const char* BodiesUpdated = "MSG_BEAM_SPANS_RESULTANT_UPDATED";
inline constexpr const char* RegenerateFailed = "MSG_REGENERATE_SPAN_FAILED";
inline constexpr const char* SingleReversed = "MSG_SINGLE_BEAM_SPAN_REVERSED";
inline constexpr const char* SeveralReversed = "MSG_MULTI_BEAM_SPANS_REVERSED";
inline constexpr const char* ReverseFailed = "MSG_REVERSE_SPAN_FAIL";
inline constexpr const char* NoSpanFound = "MSG_SAPN_ERROR_NO_SPAN_FOUND";
inline constexpr const char* NoGeometryFound = "MSG_SAPN_ERROR_NO_GEOMETRY_FOUND";
// Why a stiffener's offsets do not follow from its plate.
inline constexpr const char* StiffenerOffPlate = "MSG_STIFFENER_EDGE_OFF_PLATE";
inline constexpr const char* StiffenerWithoutOutline = "MSG_STIFFENER_SHAPE_WITHOUT_OUTLINE";
inline constexpr int ReplaceTitle = 10077;
// The at-mouse instructions of the stages.
inline constexpr int AutoStiffenerEdges = 91001;
// In Apply mode, a stiffener's edge and an edited span's one edge: the faces or Apply follow.
inline constexpr int ApplyOneEdge = 91002;
inline constexpr int AutoFaces = 91003;
inline constexpr int ApplyFaces = 91004;
inline constexpr int SameShapes = 91005;
inline constexpr int AutoEdges = 91006;
inline constexpr int ApplyEdges = 91007;
// The pointer is over a facet body, which no span takes.
inline constexpr int FacetBody = 91008;
}  // namespace host::spantext

// The status the host's sweep answers when the swept surface intersects itself.
namespace host::spanstatus {
inline constexpr int SelfIntersecting = 21587;
}  // namespace host::spanstatus

// The display menu's switches of the spans' 2-D lines and 3-D bodies, the display types of the
// spans' units they show, and the event that tells the spans' display was switched (its payload
// the 2-D switch). The menu's panel is `panelkey::DisplayMenu`.
namespace host::spandisplay {
inline constexpr const char* Switch2D = "Modeling.Beam.Span.2D.Value";
inline constexpr const char* Switch3D = "Modeling.Beam.Span.3D.Value";
inline constexpr const char16_t* Stations2D = u"Simulation.Modeling.Beam.Span.Unit.2D.Station";
inline constexpr const char16_t* Paths2D = u"Simulation.Modeling.Beam.Span.Unit.2D.Path";
inline constexpr const char16_t* Units3D = u"Simulation.Modeling.Beam.Span.Unit.3D";
inline constexpr int SwitchedEvent = 80010;
}  // namespace host::spandisplay
