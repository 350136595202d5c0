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
// A numeric shape's element type, its values (each a `SettedFloatValueWraper`) and its points
// (each a list of `PointIsSet`, a bool, and `PointValue`, the point), in the order of
// `BeamNumericValue` and `BeamNumericPoint`.
inline constexpr const char* NumericElementType = "ObjEdit.Beam.Shape.Numeric.ElementType";
inline constexpr const char* AreaOfCrossSection = "ObjEdit.Beam.Shape.AreaOfCrossSection";
inline constexpr const char* AreaMomentOfInertiaInPlane1 = "ObjEdit.Beam.Shape.AreaMomentOfInertiaInPlane1";
inline constexpr const char* AreaMomentOfInertiaInPlane2 = "ObjEdit.Beam.Shape.AreaMomentOfInertiaInPlane2";
inline constexpr const char* AreaProductOfInertia = "ObjEdit.Beam.Shape.AreaProductOfInertia";
inline constexpr const char* TorsionalStiffness = "ObjEdit.Beam.Shape.TorsionalStiffness";
inline constexpr const char* ShearStiffnessFactorInPlane1 = "ObjEdit.Beam.Shape.ShearStiffnessFactorInPlane1";
inline constexpr const char* ShearStiffnessFactorInPlane2 = "ObjEdit.Beam.Shape.ShearStiffnessFactorInPlane2";
inline constexpr const char* TorsionalStressCoefficient = "ObjEdit.Beam.Shape.TorsionalStressCoefficient";
inline constexpr const char* ShearCenterLocation = "ObjEdit.Beam.Shape.ShearCenterLocation";
inline constexpr const char* StressRecoveryLocation1 = "ObjEdit.Beam.Shape.StressRecoveryLocation1";
inline constexpr const char* StressRecoveryLocation2 = "ObjEdit.Beam.Shape.StressRecoveryLocation2";
inline constexpr const char* StressRecoveryLocation3 = "ObjEdit.Beam.Shape.StressRecoveryLocation3";
inline constexpr const char* StressRecoveryLocation4 = "ObjEdit.Beam.Shape.StressRecoveryLocation4";
inline constexpr const char* PointIsSet = "isSetted";
inline constexpr const char* PointValue = "pt";
inline constexpr const char* NumericValueKeys[] = {AreaOfCrossSection,           AreaMomentOfInertiaInPlane1,
                                                   AreaMomentOfInertiaInPlane2,  AreaProductOfInertia,
                                                   TorsionalStiffness,           ShearStiffnessFactorInPlane1,
                                                   ShearStiffnessFactorInPlane2, TorsionalStressCoefficient};
inline constexpr const char* NumericPointKeys[] = {ShearCenterLocation, StressRecoveryLocation1,
                                                   StressRecoveryLocation2, StressRecoveryLocation3,
                                                   StressRecoveryLocation4};
// A 1-D profiling shape's profile.
inline constexpr const char* ProfileName = "ObjEdit.Beam.Shape.1DProfiling.ProfileName";
inline constexpr const char* ProfileThickness = "ObjEdit.Beam.Shape.1DPorfiling.Thickness";
inline constexpr const char* ProfileSegments = "ObjEdit.Beam.Shape.1DPorfiling.ValidSegmentIndices";
// The profile "Open1DProfileCommand" opens.
inline constexpr const char* OpenedProfile = "name";
// The bundle a beam command carries its parameters in.
inline constexpr const char* CommandParameters = "cmdParams";
// A span's two end shapes.
inline constexpr const char* SpanShapeA = "ObjEdit.Beam.Span.Shape.A";
inline constexpr const char* SpanShapeB = "ObjEdit.Beam.Span.Shape.B";
// "RemoveBeamShape": the shapes and spans removed.
inline constexpr const char* RemovedEntities = "spEntRefList";
// "ReverseSpan": the spans reversed, under the same key.
inline constexpr const char* ReversedSpans = RemovedEntities;
// "CloneBeamShape": the shape copied.
inline constexpr const char* CloneSource = "entRef";

}  // namespace host::beamkey

namespace host::commandname::beam {
inline constexpr const char* CloneBeamShape = "CloneBeamShape";
inline constexpr const char* RemoveBeamShape = "RemoveBeamShape";
inline constexpr const char* CreateBeamSpan = "CreateBeamSpan";
inline constexpr const char* CloneBeamSpan = "CloneBeamSpan";
// On "Drovek.GeomPlugin": the sketch of 1-D profiles entered, and one profile opened in it by its
// name (`beamkey::OpenedProfile`).
inline constexpr const char* EnterSketch1DProfile = "EnterSketch1DProfileCommand";
inline constexpr const char* Open1DProfile = "Open1DProfileCommand";
// On "Drovek.ModelingPlugin": the beam assignment tool started, as the beam panel starts it.
inline constexpr const char* InitAssignBeamCmd = "InitAssignBeamCmd";
}  // namespace host::commandname::beam

// What the beam section feature tells the beam panel, and the refresh switches it listens to.
namespace host::beampanel {
inline constexpr const char* ShapeAdd = "Zyn.ModelingPlugin.Beam.Shape.Add";
inline constexpr const char* ShapeChange = "Zyn.ModelingPlugin.Beam.Shape.Change";
inline constexpr const char* ShapeDelete = "Zyn.ModelingPlugin.Beam.Shape.Delete";
inline constexpr const char* ShapeClear = "Zyn.ModelingPlugin.Beam.Shape.Clear";
inline constexpr const char* ShapeUpdateSelected = "Zyn.ModelingPlugin.Beam.Shape.UpdateSelected";
inline constexpr const char* SpanAdd = "Zyn.ModelingPlugin.Beam.Span.Add";
inline constexpr const char* SpanChange = "Zyn.ModelingPlugin.Beam.Span.Change";
inline constexpr const char* SpanDelete = "Zyn.ModelingPlugin.Beam.Span.Delete";
inline constexpr const char* SpanClear = "Zyn.ModelingPlugin.Beam.Span.Clear";
inline constexpr const char* ProfileAdd = "Zyn.ModelingPlugin.Beam.1DProfile.Add";
inline constexpr const char* ProfileChange = "Zyn.ModelingPlugin.Beam.1DProfile.Change";
inline constexpr const char* ProfileDelete = "Zyn.ModelingPlugin.Beam.1DProfile.Delete";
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
inline constexpr const char* ShapeRemoveConfirm = "LABEL_BEAM_SHAPE_REMOVE_CONFIRM_MSG";
inline constexpr const char* SpanUnassignConfirm = "LABEL_BEAM_UNASSIGN_CONFIRM_MSG";
inline constexpr const char* ShapeNotRemovable = "LABEL_BEAM_SPAN_ON_ELEMENTS_UNREMOVEABLE";
inline constexpr const char* SpanNotRemovable = "LABEL_CANNOT_REMOVE_ORPHAN_SPAN";
// The removal's description ("Remove {0}"), and the two buttons of a confirmation.
inline constexpr int Removal = 110004;
inline constexpr int ConfirmButton = 10532;
inline constexpr int ConfirmTitle = 10533;
}  // namespace host::beamtext

// The shape and profile kinds the model has besides those of the shared type table.
namespace host::beamtype {
inline constexpr const char16_t* ShapeProfiling = u"Simulation.Modeling.BeamShape1DProfiling";
inline constexpr const char16_t* OneDProfile = u"Simulation.Modeling.OneDProfile";
// The model objects of profiles and of the shapes drawn from them.
inline constexpr const char16_t* ProfileObject = u"Property::Profile1D";
inline constexpr const char16_t* ShapeProfilingObject = u"Property::BeamShapeProfiling";
}  // namespace host::beamtype
