/*
 * Lists which object or service answers each command name, as rows that pair a name with a maker;
 * nothing is made here. BizLogic::fillCommandTables walks the rows in order, calls each distinct
 * maker once and files the result by the kind of the row. Makers given as members of
 * ZynIBizLogicServiceAccess are called on the registry, while the others are plain functions. Rows
 * with the same maker therefore share one object: the twelve composite rows give a single service,
 * filed under six names in both service tables. A new command needs a row, and its choice of maker
 * decides whose state it shares.
 */
#include "plugins/modelingplugin/bizlogic/registry/commandtable.h"

#include <array>

#include "host/api/connections/interfacepointkeys.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/display.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/scenarios.h"
#include "host/api/keys/sensors.h"
#include "host/api/keys/thickness.h"
#include "host/api/model/discretetiekeys.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/panels/xsensorkeys.h"
#include "host/api/properties/beamkeys.h"
#include "plugins/modelingplugin/bizlogic/assignment/assignbeambizlogic.h"
#include "plugins/modelingplugin/bizlogic/assignment/assignpropertybizlogic.h"
#include "plugins/modelingplugin/bizlogic/assignment/creatematerialbizlogic.h"
#include "plugins/modelingplugin/bizlogic/assignment/editassignpropertybizlogic.h"
#include "plugins/modelingplugin/bizlogic/assignment/sectionbizlogic.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/connections/asmrepbizlogic.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordinatesystembizlogicss.h"
#include "plugins/modelingplugin/bizlogic/coordinates/objectorientationbizlogic.h"
#include "plugins/modelingplugin/bizlogic/glue/gluegesturehandler.h"
#include "plugins/modelingplugin/bizlogic/loads/gravity/gravitygesturehandler.h"
#include "plugins/modelingplugin/bizlogic/loads/pressure/pressuregesturehandler.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/scenarios/dynamicsceanriobizlogic.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariobizlogic.h"
#include "plugins/modelingplugin/bizlogic/scenarios/studybizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/ties/tiestoolproperty.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Each feature adds the rows of its command names here, in the order of registration, with the
// include of its public header above. A name filed twice in one table keeps its last row.
const std::array rows{
    featureObject(host::commandname::ODMVisibilityControlCmd, &newFeatureObject<ODMVisibilityControl>),
    featureObject(host::commandname::GravityLoadCommand, &newFeatureObject<GravityGestureHandler>),
    featureObject(host::commandname::PressureLoadCommand, &newFeatureObject<PressureGestureHandler>),
    featureObject(host::commandname::PressureLoadEditGesture, &newFeatureObject<EditPressureGestureHandler>),
    featureService(host::commandname::InitForceMomentCmd,
                   &ZynIBizLogicServiceAccess::createForceMomentBizLogicSS),
    featureService(host::commandname::ForceMomentGestureCmd,
                   &ZynIBizLogicServiceAccess::createForceMomentBizLogicSS),
    featureService(host::commandname::CreateForceMomentCmd,
                   &ZynIBizLogicServiceAccess::createForceMomentBizLogicSS),
    featureService(host::commandname::CreateLoadDefinitionCmd,
                   &ZynIBizLogicServiceAccess::createForceMomentBizLogicSS),
    featureService(host::commandname::RemoveLoadDefinitionCmd,
                   &ZynIBizLogicServiceAccess::createForceMomentBizLogicSS),
    featureService(host::commandname::CloneLoadDefinitionCmd,
                   &ZynIBizLogicServiceAccess::createForceMomentBizLogicSS),
    panelDataService(host::commandname::InitForceMomentCmd,
                     &ZynIBizLogicServiceAccess::createForceMomentParamSS),
    panelDataService(host::commandname::ForceMomentGestureCmd,
                     &ZynIBizLogicServiceAccess::createForceMomentParamSS),
    panelDataService(host::commandname::CreateForceMomentCmd,
                     &ZynIBizLogicServiceAccess::createForceMomentParamSS),
    panelDataService(host::commandname::CreateLoadDefinitionCmd,
                     &ZynIBizLogicServiceAccess::createForceMomentParamSS),
    panelDataService(host::commandname::RemoveLoadDefinitionCmd,
                     &ZynIBizLogicServiceAccess::createForceMomentParamSS),
    panelDataService(host::commandname::CloneLoadDefinitionCmd,
                     &ZynIBizLogicServiceAccess::createForceMomentParamSS),
    featureService(host::commandname::InitVariablePressureLoadCmd,
                   &ZynIBizLogicServiceAccess::createVariablePressureLoadBizLogicSS),
    featureService(host::commandname::VariablePressureLoadEditGesture,
                   &ZynIBizLogicServiceAccess::createVariablePressureLoadBizLogicSS),
    panelDataService(host::commandname::VariablePressureLoadEditGesture,
                     &ZynIBizLogicServiceAccess::createVariablePressureLoadBizLogicSS),
    featureService(host::commandname::InitCoordinateSystem,
                   &ZynIBizLogicServiceAccess::createCoordinateSystemBizLogicSS),
    featureService(host::commandname::CoordinateSystemGesture,
                   &ZynIBizLogicServiceAccess::createCoordinateSystemBizLogicSS),
    featureObject(host::commandname::AssignPropertyCmd, &newFeatureObject<AssignPropertyBizlogic>),
    featureObject(host::commandname::AssignProperty, &newFeatureObject<AssignPropertyBizlogic>),
    featureObject(host::commandname::EditProperty, &newFeatureObject<EditAssignPropertyBizlogic>),
    featureService(host::commandname::AssignBeamCmd, &directService<AssignBeamBizlogic>),
    featureService(host::commandname::AssignBeam, &directService<AssignBeamBizlogic>),
    featureService(host::commandname::EditBeamAssignmentsCmd, &directService<AssignBeamBizlogic>),
    featureService(host::commandname::UnassignBeam, &directService<AssignBeamBizlogic>),
    featureObject(host::commandname::CreateMaterialCmd, &newFeatureObject<CreateMaterialBizlogic>),
    featureObject(host::commandname::CreateMaterial, &newFeatureObject<CreateMaterialBizlogic>),
    featureObject(host::commandname::RemoveMaterial, &newFeatureObject<CreateMaterialBizlogic>),
    featureObject(host::commandname::CloneMaterial, &newFeatureObject<CreateMaterialBizlogic>),
    featureObject(host::commandname::CreateShellSectionCmd, &newFeatureObject<SectionBizlogic>),
    featureObject(host::commandname::CreateShellSection, &newFeatureObject<SectionBizlogic>),
    featureObject(host::commandname::RemoveShellSection, &newFeatureObject<SectionBizlogic>),
    featureObject(host::commandname::CloneShellSection, &newFeatureObject<SectionBizlogic>),
    featureObject(host::commandname::CreateBeamShape, &newFeatureObject<BeamBizlogic>),
    featureObject(host::commandname::beam::CloneBeamShape, &newFeatureObject<BeamBizlogic>),
    featureObject(host::commandname::beam::RemoveBeamShape, &newFeatureObject<BeamBizlogic>),
    featureObject(host::commandname::beam::CreateBeamSpan, &newFeatureObject<BeamBizlogic>),
    featureObject(host::commandname::beam::CloneBeamSpan, &newFeatureObject<BeamBizlogic>),
    featureObject(host::commandname::Show2DBeamSpan, &newFeatureObject<BeamBizlogic>),
    featureObject(host::commandname::Show3DBeamSpan, &newFeatureObject<BeamBizlogic>),
    featureObject(host::commandname::thickness::AutoAssign, &newFeatureObject<AutoThicknessBizlogic>),
    featureObject(host::commandname::thickness::SemiAutoAssign, &newFeatureObject<AutoThicknessBizlogic>),
    featureObject(host::commandname::thickness::Edit, &newFeatureObject<AutoThicknessBizlogic>),
    featureObject(host::commandname::thickness::AssignInRecalculate,
                  &newFeatureObject<AutoThicknessBizlogic>),
    featureService(host::commandname::CreateCoordinateSystem,
                   &ZynIBizLogicServiceAccess::createCoordinateSystemBizLogicSS),
    featureService(host::commandname::EditCoordinateSystem,
                   &ZynIBizLogicServiceAccess::createCoordinateSystemBizLogicSS),
    featureService(host::discretetie::InitCommand, &ZynIBizLogicServiceAccess::createDiscreteTieBizLogicSS),
    featureService(host::discretetie::GestureCommand,
                   &ZynIBizLogicServiceAccess::createDiscreteTieBizLogicSS),
    featureService(host::discretetie::CreateCommand, &ZynIBizLogicServiceAccess::createDiscreteTieBizLogicSS),
    featureObject(host::discretetie::StageButtonsCommand,
                  &newFeatureObject<TiesToolPropertyStageButtonBizLogic>),
    featureObject(host::commandname::CreateGlueGestureCmd, &newFeatureObject<GlueGestureHandler>),
    featureObject(host::commandname::AddAsmRep, &newFeatureObject<AsmRepBizLogic>),
    featureObject(host::commandname::AddAsmRepWithTie, &newFeatureObject<AsmRepBizLogic>),
    featureService(host::commandname::InitConnectionCmd,
                   &ZynIBizLogicServiceAccess::createConnectionBizLogicSS),
    featureService(host::commandname::ConnectionGestureCmd,
                   &ZynIBizLogicServiceAccess::createConnectionBizLogicSS),
    featureService(host::commandname::CreateConnectionCmd,
                   &ZynIBizLogicServiceAccess::createConnectionBizLogicSS),
    featureService(host::commandname::InitEditConnectionCmd,
                   &ZynIBizLogicServiceAccess::createConnectionBizLogicSS),
    featureService(host::commandname::EditConnGestureCmd,
                   &ZynIBizLogicServiceAccess::createConnectionBizLogicSS),
    panelDataService(host::commandname::InitConnectionCmd,
                     &ZynIBizLogicServiceAccess::createConnectionDataSS),
    panelDataService(host::commandname::ConnectionGestureCmd,
                     &ZynIBizLogicServiceAccess::createConnectionDataSS),
    panelDataService(host::commandname::CreateConnectionCmd,
                     &ZynIBizLogicServiceAccess::createConnectionDataSS),
    panelDataService(host::commandname::InitEditConnectionCmd,
                     &ZynIBizLogicServiceAccess::createConnectionDataSS),
    panelDataService(host::commandname::EditConnGestureCmd,
                     &ZynIBizLogicServiceAccess::createConnectionDataSS),
    featureService(host::commandname::pointmass::Init, &ZynIBizLogicServiceAccess::createPointMassBizLogicSS),
    featureService(host::commandname::pointmass::Gesture,
                   &ZynIBizLogicServiceAccess::createPointMassBizLogicSS),
    featureService(host::commandname::pointmass::Create,
                   &ZynIBizLogicServiceAccess::createPointMassBizLogicSS),
    featureService(host::commandname::pointmass::InitEdit,
                   &ZynIBizLogicServiceAccess::createPointMassBizLogicSS),
    featureService(host::commandname::pointmass::EditGesture,
                   &ZynIBizLogicServiceAccess::createPointMassBizLogicSS),
    panelDataService(host::commandname::pointmass::Init, &ZynIBizLogicServiceAccess::createPointMassDataSS),
    panelDataService(host::commandname::pointmass::Gesture,
                     &ZynIBizLogicServiceAccess::createPointMassDataSS),
    panelDataService(host::commandname::pointmass::Create, &ZynIBizLogicServiceAccess::createPointMassDataSS),
    panelDataService(host::commandname::pointmass::InitEdit,
                     &ZynIBizLogicServiceAccess::createPointMassDataSS),
    panelDataService(host::commandname::pointmass::EditGesture,
                     &ZynIBizLogicServiceAccess::createPointMassDataSS),
    featureService(host::commandname::joint::Create, &ZynIBizLogicServiceAccess::createJointBizLogicSS),
    featureService(host::commandname::joint::Edit, &ZynIBizLogicServiceAccess::createJointBizLogicSS),
    // The composite tool is its own panel's data service under each of its names.
    featureService(host::commandname::InitComposite, &ZynIBizLogicServiceAccess::createCompositeBizLogicSS),
    panelDataService(host::commandname::InitComposite, &ZynIBizLogicServiceAccess::createCompositeBizLogicSS),
    featureService(host::commandname::CompositeGesture,
                   &ZynIBizLogicServiceAccess::createCompositeBizLogicSS),
    panelDataService(host::commandname::CompositeGesture,
                     &ZynIBizLogicServiceAccess::createCompositeBizLogicSS),
    featureService(host::commandname::CreateCompositePanel,
                   &ZynIBizLogicServiceAccess::createCompositeBizLogicSS),
    panelDataService(host::commandname::CreateCompositePanel,
                     &ZynIBizLogicServiceAccess::createCompositeBizLogicSS),
    featureService(host::commandname::CreateCompositePly,
                   &ZynIBizLogicServiceAccess::createCompositeBizLogicSS),
    panelDataService(host::commandname::CreateCompositePly,
                     &ZynIBizLogicServiceAccess::createCompositeBizLogicSS),
    featureService(host::commandname::ResetCompositeZoneLayer,
                   &ZynIBizLogicServiceAccess::createCompositeBizLogicSS),
    panelDataService(host::commandname::ResetCompositeZoneLayer,
                     &ZynIBizLogicServiceAccess::createCompositeBizLogicSS),
    featureService(host::commandname::FlipCompositePanelDirection,
                   &ZynIBizLogicServiceAccess::createCompositeBizLogicSS),
    panelDataService(host::commandname::FlipCompositePanelDirection,
                     &ZynIBizLogicServiceAccess::createCompositeBizLogicSS),
    panelDataService(host::commandname::interfacepoint::Init,
                     &ZynIBizLogicServiceAccess::createInterfacePointParamSS),
    panelDataService(host::commandname::interfacepoint::Gesture,
                     &ZynIBizLogicServiceAccess::createInterfacePointParamSS),
    panelDataService(host::commandname::interfacepoint::Create,
                     &ZynIBizLogicServiceAccess::createInterfacePointParamSS),
    panelDataService(host::commandname::interfacepoint::InitEdit,
                     &ZynIBizLogicServiceAccess::createInterfacePointParamSS),
    panelDataService(host::commandname::interfacepoint::EditGesture,
                     &ZynIBizLogicServiceAccess::createInterfacePointParamSS),
    featureService(host::commandname::InitPointSensorCmd,
                   &ZynIBizLogicServiceAccess::createPointSensorBizLogicSS),
    featureService(host::commandname::PointSensorCommand,
                   &ZynIBizLogicServiceAccess::createPointSensorBizLogicSS),
    featureService(host::commandname::CreatePointSensor,
                   &ZynIBizLogicServiceAccess::createPointSensorBizLogicSS),
    featureService(host::commandname::PointSensorEditGesture,
                   &ZynIBizLogicServiceAccess::createPointSensorBizLogicSS),
    panelDataService(host::commandname::InitPointSensorCmd,
                     &ZynIBizLogicServiceAccess::createPointSensorDataSS),
    panelDataService(host::commandname::PointSensorCommand,
                     &ZynIBizLogicServiceAccess::createPointSensorDataSS),
    panelDataService(host::commandname::CreatePointSensor,
                     &ZynIBizLogicServiceAccess::createPointSensorDataSS),
    panelDataService(host::commandname::PointSensorEditGesture,
                     &ZynIBizLogicServiceAccess::createPointSensorDataSS),
    panelDataService(host::panelkey::xsensor::PanelNames[0], &ZynIBizLogicServiceAccess::createXSensorDataSS),
    panelDataService(host::panelkey::xsensor::PanelNames[1], &ZynIBizLogicServiceAccess::createXSensorDataSS),
    panelDataService(host::panelkey::xsensor::PanelNames[2], &ZynIBizLogicServiceAccess::createXSensorDataSS),
    panelDataService(host::panelkey::xsensor::PanelNames[3], &ZynIBizLogicServiceAccess::createXSensorDataSS),
    featureService(host::panelkey::xsensor::PanelNames[0],
                   &ZynIBizLogicServiceAccess::createXSensorBizLogicSS),
    featureService(host::panelkey::xsensor::PanelNames[1],
                   &ZynIBizLogicServiceAccess::createXSensorBizLogicSS),
    featureService(host::panelkey::xsensor::PanelNames[2],
                   &ZynIBizLogicServiceAccess::createXSensorBizLogicSS),
    featureService(host::panelkey::xsensor::PanelNames[3],
                   &ZynIBizLogicServiceAccess::createXSensorBizLogicSS),
    featureService(host::commandname::ObjectOrientationCmd,
                   &ZynIBizLogicServiceAccess::createObjectOrientationBizLogic),
    featureService(host::commandname::AssociateLoadConstraintSequence,
                   &ZynIBizLogicServiceAccess::createLoadConstraintSequenceBizLogicSS),
    featureObject(host::commandname::CreateStudy, &newFeatureObject<StudyBizLogic>),
    featureService(host::commandname::CreateBucklingScenario,
                   &ZynIBizLogicServiceAccess::createBucklingScenarioBizLogicSS),
    featureService(host::commandname::CreateLinearStaticScenario,
                   &ZynIBizLogicServiceAccess::createBucklingScenarioBizLogicSS),
    featureService(host::commandname::InitDisplacementConstraintCmd,
                   &ZynIBizLogicServiceAccess::createDisplacementConstraintBizLogicSS),
    featureService(host::commandname::DisplacementConstraintGestureCmd,
                   &ZynIBizLogicServiceAccess::createDisplacementConstraintBizLogicSS),
    featureService(host::commandname::CreateDisplacementConstraintCmd,
                   &ZynIBizLogicServiceAccess::createDisplacementConstraintBizLogicSS),
    featureService(host::commandname::InitEditDisplacementConstraintCmd,
                   &ZynIBizLogicServiceAccess::createDisplacementConstraintBizLogicSS),
    featureService(host::commandname::EditDisplacementConstraintGestureCmd,
                   &ZynIBizLogicServiceAccess::createDisplacementConstraintBizLogicSS),
    panelDataService(host::commandname::InitDisplacementConstraintCmd,
                     &ZynIBizLogicServiceAccess::createDisplacementConstraintDataSS),
    panelDataService(host::commandname::DisplacementConstraintGestureCmd,
                     &ZynIBizLogicServiceAccess::createDisplacementConstraintDataSS),
    panelDataService(host::commandname::CreateDisplacementConstraintCmd,
                     &ZynIBizLogicServiceAccess::createDisplacementConstraintDataSS),
    panelDataService(host::commandname::InitEditDisplacementConstraintCmd,
                     &ZynIBizLogicServiceAccess::createDisplacementConstraintDataSS),
    panelDataService(host::commandname::EditDisplacementConstraintGestureCmd,
                     &ZynIBizLogicServiceAccess::createDisplacementConstraintDataSS),
    featureService(host::commandname::ShowExportScenarioSettings,
                   &ZynIBizLogicServiceAccess::createExportScenarioSettingsBizLogicSS),
    panelDataService(host::commandname::SimSettingsBizLogic,
                     &ZynIBizLogicServiceAccess::createSimulationSettingsDataSS),
    featureObject(host::commandname::CreateModesScenario, &ScenarioBizLogic::makeFeatureObject),
    featureObject(host::commandname::SetModelRep, &ScenarioBizLogic::makeFeatureObject),
    featureObject(host::commandname::SetLoad, &ScenarioBizLogic::makeFeatureObject),
    featureObject(host::commandname::SetConstraint, &ScenarioBizLogic::makeFeatureObject),
    featureObject(host::commandname::CreateSequentialScenarios, &newFeatureObject<DynamicSceanrioBizLogic>),
    featureObject(host::commandname::RunSeqScenario, &newFeatureObject<DynamicSceanrioBizLogic>),
    featureService(host::commandname::EditFreqRespSimSetting,
                   &ZynIBizLogicServiceAccess::createFreqRespSimSettingBizLogicSS),
    featureService(host::commandname::CreateDampingTable,
                   &ZynIBizLogicServiceAccess::createSysDampingBizLogicSS),
    panelDataService(host::commandname::CreateDampingTable,
                     &ZynIBizLogicServiceAccess::createSysDampingDataSS),
    featureService(host::commandname::InitEnforcedMotionCmd,
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService(host::commandname::EnforcedMotionGestureCmd,
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService(host::commandname::CreateEnforcedMotionCmd,
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService(host::commandname::InitEditEnforcedMotionCmd,
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService(host::commandname::EditEnforcedMotionGestureCmd,
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService(host::commandname::CreateEnforcedMotionDefinitionCmd,
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService(host::commandname::RemoveEnforcedMotionDefinitionCmd,
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService(host::commandname::CloneEnforcedMotionDefinitionCmd,
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    panelDataService(host::commandname::InitEnforcedMotionCmd,
                     &ZynIBizLogicServiceAccess::createEnforcedMotionDataSS),
    panelDataService(host::commandname::EnforcedMotionGestureCmd,
                     &ZynIBizLogicServiceAccess::createEnforcedMotionDataSS),
    panelDataService(host::commandname::CreateEnforcedMotionCmd,
                     &ZynIBizLogicServiceAccess::createEnforcedMotionDataSS),
    panelDataService(host::commandname::InitEditEnforcedMotionCmd,
                     &ZynIBizLogicServiceAccess::createEnforcedMotionDataSS),
    panelDataService(host::commandname::EditEnforcedMotionGestureCmd,
                     &ZynIBizLogicServiceAccess::createEnforcedMotionDataSS),
};

}  // namespace

// Hands out a view of the static array, not a copy, so the caller owns nothing and the rows cannot
// be changed through it. The length of the array is deduced from its initialiser, so the span
// grows with each added row and no count has to be kept in step; the deduction requires every row
// helper to return the same type. The order of the span is the order of the rows, which the
// registry relies on when a name occurs twice. Force and moment names show the two kinds side by
// side: InitForceMomentCmd has a feature service row and a panel data row with different makers,
// hence two separate services.
std::span<const CommandRow> commandTable() {
    return rows;
}

}  // namespace drovek::vorla::plugin::modeling
