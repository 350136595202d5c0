#pragma once
// The type keys of the model, each spelled here once: the type keys of entities (what the browser
// lists, groups, containers and representations among them), the class names of model objects
// (representation records among them) and the keys of the host's own kinds in the store. Host,
// plug-in, tests and workbench name a key through this table and never by its text.

namespace host {

// Entity type keys.
namespace entitytype {
inline constexpr const char16_t* ApplyLoad = u"Simulation.Modeling.ApplyLoad";
inline constexpr const char16_t* ApplyLoadGroup = u"Simulation.Modeling.ApplyLoadGroup";
inline constexpr const char16_t* ApplyModelLoad = u"Simulation.Modeling.ApplyModelLoad";
inline constexpr const char16_t* ApplyPressure = u"Simulation.Modeling.ApplyPressure";
inline constexpr const char16_t* AssemblyInstance = u"Simulation.AssemblyInstance";
inline constexpr const char16_t* AssemblyRep = u"Simulation.Modeling.AssemblyRep";
inline constexpr const char16_t* Association = u"Simulation.Modeling.Association";
inline constexpr const char16_t* AveragePoint = u"Simulation.Modeling.AveragePoint";
inline constexpr const char16_t* AxesPreview = u"Simulation.Modeling.Axes.Preview";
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
inline constexpr const char16_t* BrowserRootModel = u"Simulation.Modeling.BrowserRoot.Model";
inline constexpr const char16_t* BrowserRootSimulation = u"Simulation.Modeling.BrowserRoot.Simulation";
inline constexpr const char16_t* BucklingScenarios = u"Simulation.Modeling.BucklingScenarios";
inline constexpr const char16_t* CFApply = u"Simulation.Modeling.CFApply";
inline constexpr const char16_t* CompositePly = u"Simulation.Modeling.CompositePly";
inline constexpr const char16_t* Connection = u"Simulation.Modeling.Connection";
// The six kinds of connector, as picks and observers name them.
inline constexpr const char16_t* ConnectionRigidLink = u"Simulation.Modeling.Connection.RigidLink";
inline constexpr const char16_t* ConnectionSpring = u"Simulation.Modeling.Connection.Spring";
inline constexpr const char16_t* ConnectionSpringDamper = u"Simulation.Modeling.Connection.SpringDamper";
inline constexpr const char16_t* ConnectionDamping = u"Simulation.Modeling.Connection.Damping";
inline constexpr const char16_t* ConnectionBushing = u"Simulation.Modeling.Connection.Bushing";
inline constexpr const char16_t* ConnectionFlexibleLink = u"Simulation.Modeling.Connection.FlexibleLink";
inline constexpr const char16_t* ConnectorsGroup = u"Simulation.Modeling.ConnectorsGroup";
inline constexpr const char16_t* ConstraintApplyGroup = u"Simulation.Modeling.ConstraintApplyGroup";
inline constexpr const char16_t* ConstraintGroup = u"Simulation.Modeling.ConstraintGroup";
inline constexpr const char16_t* CoordSystemCartesian = u"Simulation.CoordSystem.Cartesian";
inline constexpr const char16_t* CoordSystemCylindrical = u"Simulation.CoordSystem.Cylindrical";
// The pieces the view draws a coordinate system with.
inline constexpr const char16_t* CoordSystemPartAxis = u"CoordSystem.Axis";
inline constexpr const char16_t* CoordSystemPartCylinder = u"CoordSystem.Cylinder";
inline constexpr const char16_t* CoordSystemPartMarkerCenter = u"CoordSystem.Marker.Center";
inline constexpr const char16_t* CoordSystemPartSphere = u"CoordSystem.Sphere";
// The node of one coordinate system: the system's entity sits under it, and it sits in the group
// of referenced or of unreferenced systems.
inline constexpr const char16_t* CoordSystemGroup = u"Simulation.CoordSystemGroup";
inline constexpr const char16_t* CoordSystemRefGroup = u"Simulation.CoordSystemGroup.Referenced";
inline constexpr const char16_t* CoordSystemSpherical = u"Simulation.CoordSystem.Spherical";
inline constexpr const char16_t* CoordSystemUnRefGroup = u"Simulation.CoordSystemGroup.Unreferenced";
inline constexpr const char16_t* CoordinateSystem = u"Simulation.Modeling.CoordinateSystem";
inline constexpr const char16_t* DampingTable = u"Simulation.Modeling.DampingTable";
inline constexpr const char16_t* DiscreteTieCompliant = u"Simulation.Modeling.DiscreteTie.Compliant";
inline constexpr const char16_t* DiscreteTieCompliantReferencePoint =
    u"Simulation.Modeling.DiscreteTie.Compliant.ReferencePoint";
inline constexpr const char16_t* DiscreteTieContainer = u"Simulation.Modeling.DiscreteTieContainer";
inline constexpr const char16_t* DiscreteTieRep = u"Simulation.Modeling.DiscreteTieRep";
inline constexpr const char16_t* DiscreteTieRigid = u"Simulation.Modeling.DiscreteTie.Rigid";
inline constexpr const char16_t* DiscreteTieRigidReferencePoint =
    u"Simulation.Modeling.DiscreteTie.Rigid.ReferencePoint";
inline constexpr const char16_t* DisplacementConstraint = u"Simulation.Modeling.DisplacementConstraint";
inline constexpr const char16_t* DisplacementConstraintAxial =
    u"Simulation.Modeling.DisplacementConstraint.Axial";
inline constexpr const char16_t* DisplacementConstraintClamped =
    u"Simulation.Modeling.DisplacementConstraint.Clamped";
inline constexpr const char16_t* DisplacementConstraintCylindrical =
    u"Simulation.Modeling.DisplacementConstraint.Cylindrical";
inline constexpr const char16_t* DisplacementConstraintGeneral =
    u"Simulation.Modeling.DisplacementConstraint.General";
inline constexpr const char16_t* DisplacementConstraintPinned =
    u"Simulation.Modeling.DisplacementConstraint.Pinned";
inline constexpr const char16_t* DisplacementConstraintSymmetry =
    u"Simulation.Modeling.DisplacementConstraint.Symmetry";
inline constexpr const char16_t* DynamicScenario = u"Simulation.Modeling.DynamicScenario";
inline constexpr const char16_t* ExportScenarioSettings = u"Simulation.Modeling.ExportScenarioSettings";
inline constexpr const char16_t* FCApply = u"Simulation.Modeling.FCApply";
inline constexpr const char16_t* FEM1DElement = u"FEM.Simulation.1DElement";
inline constexpr const char16_t* FEM1DMesh = u"FEM.Simulation.1DMesh";
inline constexpr const char16_t* FEM2DContinuousMesh = u"FEM.Simulation.2DContinuousMesh";
inline constexpr const char16_t* FEM2DElement = u"FEM.Simulation.2DElement";
inline constexpr const char16_t* FEM3DElement = u"FEM.Simulation.3DElement";
inline constexpr const char16_t* FEMContinuousMesh = u"Simulation.FEM.ContinuousMesh";
inline constexpr const char16_t* FEMElementEdge = u"FEM.Simulation.ElementEdge";
inline constexpr const char16_t* FEMElementFace = u"FEM.Simulation.ElementFace";
inline constexpr const char16_t* FEMMeshBody = u"Simulation.FEM.MeshBody";
inline constexpr const char16_t* FEMMeshGroup = u"FEM.Simulation.MeshGroup";
inline constexpr const char16_t* FEMNode = u"Simulation.FEM.Node";
inline constexpr const char16_t* FEPartRep = u"Simulation.Modeling.FEPartRep";
// The pickable parts of the arrow manipulator: its body, the tail the user turns it by, the arc and
// the component arrows of its dimensions, and its axis triad.
inline constexpr const char16_t* FMManipulatorArc = u"Modeling.FMManipulator.Arc";
inline constexpr const char16_t* FMManipulatorArrowTail = u"Modeling.FMManipulator.ArrowTail";
inline constexpr const char16_t* FMManipulatorCompArrow = u"Modeling.FMManipulator.CompArrow";
inline constexpr const char16_t* FMManipulatorRep = u"Modeling.FMManipulator.Rep";
inline constexpr const char16_t* FMManipulatorXYZAxis = u"Modeling.FMManipulator.XYZAxis";
inline constexpr const char16_t* FixedConstraint = u"Simulation.Modeling.FixedConstraint";
inline constexpr const char16_t* GlobalStructuralDamping = u"Simulation.Modeling.GlobalStructuralDamping";
inline constexpr const char16_t* GlueContact = u"Simulation.Modeling.GlueContact";
inline constexpr const char16_t* GlueGroup = u"Simulation.Modeling.GlueGroup";
inline constexpr const char16_t* GlueInteraction = u"Simulation.Modeling.GlueInteraction";
inline constexpr const char16_t* GravityLoad = u"Simulation.Modeling.GravityLoad";
inline constexpr const char16_t* GravityLoadGroup = u"Simulation.Modeling.GravityLoadGroup";
inline constexpr const char16_t* InterfacePoint = u"Simulation.Modeling.InterfacePoint";
inline constexpr const char16_t* InterfacePointContainer = u"Simulation.Modeling.InterfacePoint.Container";
inline constexpr const char16_t* Joint = u"Simulation.Modeling.Joint";
inline constexpr const char16_t* JointGroup = u"Simulation.Modeling.JointGroup";
inline constexpr const char16_t* LineIsoMaterial = u"Simulation.Modeling.LineIsoMaterial";
inline constexpr const char16_t* LoadDefinition = u"Simulation.Modeling.LoadDefinition";
inline constexpr const char16_t* LoadDefinitionSet = u"Simulation.Modeling.LoadDefinitionSet";
inline constexpr const char16_t* LoadGroup = u"Simulation.Modeling.LoadGroup";
inline constexpr const char16_t* MaterialGroup = u"Simulation.Modeling.MaterialGroup";
inline constexpr const char16_t* ModelConstraintEvent = u"Simulation.Modeling.ModelConstraintEvent";
inline constexpr const char16_t* ModelLoadEvent = u"Simulation.Modeling.ModelLoadEvent";
inline constexpr const char16_t* ModelLoadEventEnforcedMotion =
    u"Simulation.Modeling.ModelLoadEvent.Enforced.Motion";
inline constexpr const char16_t* ModelLoadEventForceMoment =
    u"Simulation.Modeling.ModelLoadEvent.ForceMoment";
inline constexpr const char16_t* ModelLoadEventPressure = u"Simulation.Modeling.ModelLoadEvent.Pressure";
inline constexpr const char16_t* ModelLoadEventVariablePressure =
    u"Simulation.Modeling.ModelLoadEvent.VariablePressure";
inline constexpr const char16_t* ModesScenario = u"Simulation.Modeling.ModesScenario";
inline constexpr const char16_t* NodeTie = u"Simulation.Modeling.NodeTie";
inline constexpr const char16_t* Part = u"Simulation.Part";
inline constexpr const char16_t* PartInstance = u"Simulation.PartInstance";
inline constexpr const char16_t* PointMass = u"Simulation.Modeling.PointMass";
inline constexpr const char16_t* PointMassContainer = u"Simulation.Modeling.PointMassContainer";
inline constexpr const char16_t* PointSensor = u"Simulation.Modeling.PointSensor";
inline constexpr const char16_t* PointSensorGroup = u"Simulation.Modeling.PointSensorGroup";
// The view's glyph of a pressure load's application, and the line arrow it is drawn with.
inline constexpr const char16_t* PressureGlyph = u"Simulation.Modeling.PL.Glyph";
inline constexpr const char16_t* PressureLineArrow = u"Simulation.Modeling.PL.LineArrow";
// The pieces of a constraint's preview that show its fixed components, sized by the highlight.
inline constexpr const char16_t* PreviewGraphConstraintComponents =
    u"Modeling.Preview.Graph.Constraint.Components";
inline constexpr const char16_t* PreviewGraphForce = u"Simulation.Modeling.Preview.Graph.Force";
inline constexpr const char16_t* PreviewGraphForceMomentAxis =
    u"Simulation.Modeling.Preview.Graph.ForceMoment.Axis";
inline constexpr const char16_t* PreviewGraphMoment = u"Simulation.Modeling.Preview.Graph.Moment";
inline constexpr const char16_t* PreviewGraphOther = u"Simulation.Modeling.Preview.Graph.Other";
// The enforced-motion tool's translation and rotation graphs and its axis triad.
inline constexpr const char16_t* PreviewGraphEnforcedMotionForce =
    u"Simulation.Modeling.Preview.Graph.EnforcedMotion.Force";
inline constexpr const char16_t* PreviewGraphEnforcedMotionMoment =
    u"Simulation.Modeling.Preview.Graph.EnforcedMotion.Moment";
inline constexpr const char16_t* PreviewGraphEnforcedMotionAxis =
    u"Simulation.Modeling.Preview.Graph.EnforcedMotion.Axis";
inline constexpr const char16_t* PreviewGroup = u"Simulation.Modeling.Preview.Group";
// A point piece of a preview (point sets, the points of a discrete tie).
inline constexpr const char16_t* PreviewPoint = u"Modeling.Preview.Point";
// The triad a preview shows of a frame, which a pick may name.
inline constexpr const char16_t* PreviewXYZAxis = u"Modeling.Preview.XYZAxis";
inline constexpr const char16_t* PreviewLayer = u"Simulation.Modeling.Preview.Layer";
inline constexpr const char16_t* PreviewRep = u"Simulation.Modeling.Preview.Rep";
inline constexpr const char16_t* RefEntity = u"Simulation.Modeling.RefEntity";
inline constexpr const char16_t* Results = u"Simulation.Modeling.Results";
inline constexpr const char16_t* ScenarioConstraints = u"Simulation.Modeling.ScenarioConstraints";
inline constexpr const char16_t* ScenarioLoads = u"Simulation.Modeling.ScenarioLoads";
inline constexpr const char16_t* ScenarioModelReps = u"Simulation.Modeling.ScenarioModelReps";
inline constexpr const char16_t* ScenarioResults = u"Simulation.Modeling.ScenarioResults";
inline constexpr const char16_t* SeqDynamicScenario = u"Simulation.Modeling.SeqDynamicScenario";
inline constexpr const char16_t* SeqScenarioLoadsConstraints =
    u"Simulation.Modeling.SeqScenarioLoadsConstraints";
inline constexpr const char16_t* SeqScenarioSimSettings = u"Simulation.Modeling.SeqScenarioSimSettings";
inline constexpr const char16_t* SeqScenarioSimStatus = u"Simulation.Modeling.SeqScenarioSimStatus";
inline constexpr const char16_t* SeqScenarioSysAttributes = u"Simulation.Modeling.SeqScenarioSysAttributes";
inline constexpr const char16_t* ShellSectionGroup = u"Simulation.Modeling.ShellSectionGroup";
inline constexpr const char16_t* ShellSectionProperty = u"Simulation.Modeling.ShellSectionProperty";
inline constexpr const char16_t* SimSettings = u"Simulation.Modeling.SimSettings";
inline constexpr const char16_t* SimulationStatus = u"Simulation.Modeling.SimulationStatus";
inline constexpr const char16_t* StaticScenario = u"Simulation.Modeling.StaticScenario";
inline constexpr const char16_t* Study = u"Simulation.Modeling.Study";
// An edge of a tie, picked for an assembly representation with the instance that owns it.
inline constexpr const char16_t* TieEdge = u"TIEEDGE";
inline constexpr const char16_t* TransientDynamicScenario =
    u"Simulation.Motion.TransientDynamicScenarioEntity";
inline constexpr const char16_t* UniformPressureLoad = u"Simulation.Modeling.UniformPressureLoad";
inline constexpr const char16_t* ValidationContainer = u"Simulation.Modeling.ValidationContainer";
// The entity of a variable pressure definition (`objectclass::VariablePressure`).
inline constexpr const char16_t* VariablePressureLoad = u"Simulation.Modeling.VariablePressureLoad";
inline constexpr const char16_t* XSectionPlanePreview = u"Simulation.Modeling.X.Section.Plane.Preview";
inline constexpr const char16_t* XSectionPreview = u"Simulation.Modeling.X.Section.Preview";
}  // namespace entitytype

// Class names of model objects.
namespace objectclass {
inline constexpr const char16_t* ApplicationRegion = u"Regions::ApplicationRegion";
inline constexpr const char16_t* ApplyAppRegConstraint = u"Constraint::ApplyAppRegConstraint";
inline constexpr const char16_t* ApplyAppRegLoad = u"Load::ApplyAppRegLoad";
inline constexpr const char16_t* ApplyModelLoad = u"Load::ApplyModelLoad";
inline constexpr const char16_t* Assembly = u"Assembly::Assembly";
inline constexpr const char16_t* BehaviorProperty = u"Property::BehaviorProperty";
inline constexpr const char16_t* BeamShape = u"Property::BeamShape";
inline constexpr const char16_t* BeamSpan = u"Property::BeamSpan";
inline constexpr const char16_t* AssemblyRep = u"Assembly::AssemblyRep";
inline constexpr const char16_t* Association = u"Association::Association";
inline constexpr const char16_t* BucklingScenario = u"StudyManager::BucklingScenario";
inline constexpr const char16_t* BucklingSimulationSettings = u"StudyManager::BucklingSimulationSettings";
inline constexpr const char16_t* ClearanceScenario = u"StudyManager::ClearanceScenario";
inline constexpr const char16_t* Connection = u"Connections::Connection";
// The element a connector of each kind holds.
inline constexpr const char16_t* SpringElement = u"Connections::Spring";
inline constexpr const char16_t* RigidLinkElement = u"Connections::RigidLink";
inline constexpr const char16_t* SpringDamperElement = u"Connections::SpringDamper";
inline constexpr const char16_t* DamperElement = u"Connections::Damper";
inline constexpr const char16_t* BushingElement = u"Connections::Bushing";
inline constexpr const char16_t* FlexibleLinkElement = u"Connections::FlexibleLink";
inline constexpr const char16_t* CoordinateSystem = u"CoordSys::CoordinateSystem";
inline constexpr const char16_t* CrossSectionSensor = u"Part::CrossSectionSensor";
inline constexpr const char16_t* DampingTable = u"System::DampingTable";
inline constexpr const char16_t* DirectTextInput = u"StudyManager::DirectTextInput";
inline constexpr const char16_t* DiscreteRegion = u"Regions::DiscreteRegion";
inline constexpr const char16_t* DynamicForceMoment = u"Load::DynamicForceMoment";
// How one component of a dynamic force/moment depends on frequency.
inline constexpr const char16_t* DynamicLoadFrequencyDependence2 = u"Load::DynamicLoadFrequencyDependence2";
inline constexpr const char16_t* DynamicScenario = u"StudyManager::DynamicScenario";
inline constexpr const char16_t* EnforcedDisplacement = u"Load::EnforcedDisplacement";
inline constexpr const char16_t* EnforcedMotion = u"Load::EnforcedMotion";
inline constexpr const char16_t* FEPartRep = u"CompPart::FEPartRep";
inline constexpr const char16_t* FixedConstraint = u"Constraint::FixedConstraint";
inline constexpr const char16_t* ForceMoment = u"Load::ForceMoment";
inline constexpr const char16_t* FrequencyResponseScenario = u"StudyManager::FrequencyResponseScenario";
inline constexpr const char16_t* FrequencyResponseSimulationSettings =
    u"StudyManager::FrequencyResponseSimulationSettings";
inline constexpr const char16_t* GeomBody = u"Part::GeomBody";
inline constexpr const char16_t* GlobalStructuralDamping = u"System::GlobalStructuralDamping";
inline constexpr const char16_t* GlueRep = u"Interactions::GlueRep";
inline constexpr const char16_t* Gravity = u"Load::Gravity";
inline constexpr const char16_t* Instance = u"Assembly::Instance";
inline constexpr const char16_t* InterfacePoint = u"Part::InterfacePoint";
inline constexpr const char16_t* JointRep = u"Interactions::JointRep";
inline constexpr const char16_t* LayeredPanel = u"Part::LayeredPanel";
inline constexpr const char16_t* CompositeZone = u"Property::CompositeZone";
inline constexpr const char16_t* LineIsoMaterial = u"Property::LineIsoMaterial";
inline constexpr const char16_t* LinearStaticsScenario = u"StudyManager::LinearStaticsScenario";
inline constexpr const char16_t* LoadDefinitionSet2 = u"Load::LoadDefinitionSet2";
inline constexpr const char16_t* MeshBody = u"Part::MeshBody";
inline constexpr const char16_t* ModelConstraintEvent = u"StudyManager::ModelConstraintEvent";
inline constexpr const char16_t* ModelLoadEvent = u"StudyManager::ModelLoadEvent";
inline constexpr const char16_t* ModesScenario = u"StudyManager::ModesScenario";
inline constexpr const char16_t* ModesSimulationSettings = u"StudyManager::ModesSimulationSettings";
inline constexpr const char16_t* NodeTie2 = u"Interactions::NodeTie2";
inline constexpr const char16_t* Part = u"Part::Part";
inline constexpr const char16_t* Plane = u"Regions::Plane";
inline constexpr const char16_t* Point = u"Regions::Point";
inline constexpr const char16_t* PointMassInertia = u"Part::PointMassInertia";
inline constexpr const char16_t* PointMassInertiaContainer = u"Part::PointMassInertiaContainer";
inline constexpr const char16_t* PointSensor = u"Part::PointSensor";
inline constexpr const char16_t* Pressure = u"Load::Pressure";
inline constexpr const char16_t* ShellSection = u"Property::ShellSection";
inline constexpr const char16_t* SimulationPartRep = u"StudyManager::SimulationPartRep";
inline constexpr const char16_t* SimulationSettings = u"StudyManager::SimulationSettings";
inline constexpr const char16_t* SimulationStatus = u"StudyManager::SimulationStatus";
inline constexpr const char16_t* SolutionFrequencies = u"StudyManager::SolutionFrequencies";
inline constexpr const char16_t* Study = u"StudyManager::Study";
inline constexpr const char16_t* UniformDistributedLoad = u"Load::UniformDistributedLoad";
inline constexpr const char16_t* ValidationStudy = u"StudyManager::ValidationStudy";
inline constexpr const char16_t* VariablePressure = u"Load::VariablePressure";
}  // namespace objectclass

// The host's own kinds in the model store.
namespace hostkind {
inline constexpr const char16_t* BrowserNode = u"Host.Browser.Node";
// A link of the model's dependency graph, from the object upstream to the one downstream.
inline constexpr const char16_t* DependencyLink = u"Host.DependencyLink";
inline constexpr const char16_t* IdReservations = u"Host.IdReservations";
inline constexpr const char16_t* TrashEntry = u"Host.TrashEntry";
// What a scenario's runs are asked to write and what they wrote, under the scenario.
inline constexpr const char16_t* ScenarioResultData = u"Host.ScenarioResultData";
// The handles of the transform plug-in's manipulator, as a pointer grabs them.
inline constexpr const char16_t* TransformHandle = u"TransformNormalManipulatorType";
// The point the transform manipulator moves for a tool that places a point of its own.
inline constexpr const char16_t* GeneralizedPoint = u"Host.GeneralizedPoint";
}  // namespace hostkind

}  // namespace host
