#pragma once
// The keys of beams, as the beam panel, the beam commands and the beam section feature name them:
// shape properties and command parameters, the commands themselves, the beam panel's events and
// refresh switches, and the texts the feature shows.

namespace host::beamkey {

// A standard shape: its form's catalogue number, its dimensions (a sequence of unit values, in the
// form's order) and whether it takes loads as input (numeric shapes say so under the same key).
inline constexpr const char* StandardType = "ObjEdit.Beam.Shape.Standard.Type";
inline constexpr const char* StandardValues = "ObjEdit.Beam.Shape.Standard.Values";
inline constexpr const char* LoadInput = "ObjEdit.Beam.Shape.Standard.LoadInput";

// "CreateBeamShape": the kind of the new shape (one of the three sources, exact) and the shapes of
// another kind that it replaces (an entity-reference list); the rest is applied to the new shape.
inline constexpr const char* ShapeSource = "ObjEdit.Beam.Shape.Source";
inline constexpr const char* ChangedShapeSource = "ObjEdit.Beam.Shape.Original.ChangedShapeSource";
inline constexpr const char16_t* SourceStandard = u"Standard";
inline constexpr const char16_t* SourceNumeric = u"Numeric";
inline constexpr const char16_t* SourceProfiling = u"1DProfiling";
// A numeric shape's element type, and a 1-D profiling shape's profile.
inline constexpr const char* NumericElementType = "ObjEdit.Beam.Shape.Numeric.ElementType";
inline constexpr const char* ProfileName = "ObjEdit.Beam.Shape.1DProfiling.ProfileName";
inline constexpr const char* ProfileThickness = "ObjEdit.Beam.Shape.1DPorfiling.Thickness";
inline constexpr const char* ProfileSegments = "ObjEdit.Beam.Shape.1DPorfiling.ValidSegmentIndices";
// The bundle a beam command carries its parameters in.
inline constexpr const char* CommandParameters = "cmdParams";
// A span's two end shapes.
inline constexpr const char* SpanShapeA = "ObjEdit.Beam.Span.Shape.A";
inline constexpr const char* SpanShapeB = "ObjEdit.Beam.Span.Shape.B";
// "CloneBeamShape": the shape copied.
inline constexpr const char* CloneSource = "entRef";

}  // namespace host::beamkey

namespace host::commandname::beam {
inline constexpr const char* CloneBeamShape = "CloneBeamShape";
inline constexpr const char* RemoveBeamShape = "RemoveBeamShape";
inline constexpr const char* CreateBeamSpan = "CreateBeamSpan";
inline constexpr const char* CloneBeamSpan = "CloneBeamSpan";
}  // namespace host::commandname::beam

// What the beam section feature tells the beam panel, and the refresh switches it listens to.
namespace host::beampanel {
inline constexpr const char* ShapeAdd = "Zyn.ModelingPlugin.Beam.Shape.Add";
inline constexpr const char* ShapeChange = "Zyn.ModelingPlugin.Beam.Shape.Change";
inline constexpr const char* ShapeDelete = "Zyn.ModelingPlugin.Beam.Shape.Delete";
inline constexpr const char* ShapeClear = "Zyn.ModelingPlugin.Beam.Shape.Clear";
inline constexpr const char* ShapeUpdateSelected = "Zyn.ModelingPlugin.Beam.Shape.UpdateSelected";
inline constexpr const char* SpanClear = "Zyn.ModelingPlugin.Beam.Span.Clear";
inline constexpr const char* ProfileClear = "Zyn.ModelingPlugin.Beam.1DProfile.Clear";
inline constexpr const char* AssignStateChange = "Zyn.ModelingPlugin.Beam.Assign.State.Change";
inline constexpr const char* AssociationChanged = "Zyn.ModelingPlugin.Beam.Association.Changed";

inline constexpr const char* RefreshProfiles = "OneDProfile";
inline constexpr const char* RefreshShapes = "BeamShape";
inline constexpr const char* RefreshSpans = "BeamSpan";
}  // namespace host::beampanel

namespace host::beamtext {
inline constexpr const char* ShapeCreate = "CMD_BEAM_SHAPE_CREATE";
inline constexpr const char* ShapeDefaultName = "LABEL_BEAM_SHAPE_TYPE_NAME";
inline constexpr const char* ShapeAreaTooSmall = "MSG_ERROR_BEAMSPAN_SHAPEAREA_TOOSMALL";
}  // namespace host::beamtext

// The shape and profile kinds the model has besides those of the shared type table.
namespace host::beamtype {
inline constexpr const char16_t* ShapeProfiling = u"Simulation.Modeling.BeamShape1DProfiling";
inline constexpr const char16_t* OneDProfile = u"Simulation.Modeling.OneDProfile";
}  // namespace host::beamtype
