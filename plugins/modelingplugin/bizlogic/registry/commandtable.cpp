#include "plugins/modelingplugin/bizlogic/registry/commandtable.h"

#include <array>

#include "host/api/model/panelkeys.h"
#include "plugins/modelingplugin/bizlogic/assignment/assignbeambizlogic.h"
#include "plugins/modelingplugin/bizlogic/assignment/assignpropertybizlogic.h"
#include "plugins/modelingplugin/bizlogic/assignment/creatematerialbizlogic.h"
#include "plugins/modelingplugin/bizlogic/assignment/editassignpropertybizlogic.h"
#include "plugins/modelingplugin/bizlogic/connections/asmrepbizlogic.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordinatesystembizlogicss.h"
#include "plugins/modelingplugin/bizlogic/coordinates/objectorientationbizlogic.h"
#include "plugins/modelingplugin/bizlogic/loads/gravity/gravitygesturehandler.h"
#include "plugins/modelingplugin/bizlogic/loads/pressure/pressuregesturehandler.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/scenarios/dynamicsceanriobizlogic.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariobizlogic.h"
#include "plugins/modelingplugin/bizlogic/scenarios/studybizlogic.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Each feature adds the rows of its command names here, in the order of registration, with the
// include of its public header above. A name filed twice in one table keeps its last row.
const std::array rows{
    featureObject(host::panelkey::displaycategory::ControlCommand, &newFeatureObject<ODMVisibilityControl>),
    featureObject(host::panelkey::gravity::Panel, &newFeatureObject<GravityGestureHandler>),
    featureObject(host::panelkey::pressure::Panel, &newFeatureObject<PressureGestureHandler>),
    featureObject(host::panelkey::pressure::EditCommand, &newFeatureObject<EditPressureGestureHandler>),
    featureService("InitForceMomentCmd", &ZynIBizLogicServiceAccess::createForceMomentBizLogicSS),
    featureService(host::panelkey::forcemoment::Panel,
                   &ZynIBizLogicServiceAccess::createForceMomentBizLogicSS),
    featureService(host::panelkey::forcemoment::CreateCommand,
                   &ZynIBizLogicServiceAccess::createForceMomentBizLogicSS),
    featureService("CreateLoadDefinitionCmd", &ZynIBizLogicServiceAccess::createForceMomentBizLogicSS),
    featureService("RemoveLoadDefinitionCmd", &ZynIBizLogicServiceAccess::createForceMomentBizLogicSS),
    featureService("CloneLoadDefinitionCmd", &ZynIBizLogicServiceAccess::createForceMomentBizLogicSS),
    panelDataService("InitForceMomentCmd", &ZynIBizLogicServiceAccess::createForceMomentParamSS),
    panelDataService(host::panelkey::forcemoment::Panel,
                     &ZynIBizLogicServiceAccess::createForceMomentParamSS),
    panelDataService(host::panelkey::forcemoment::CreateCommand,
                     &ZynIBizLogicServiceAccess::createForceMomentParamSS),
    panelDataService("CreateLoadDefinitionCmd", &ZynIBizLogicServiceAccess::createForceMomentParamSS),
    panelDataService("RemoveLoadDefinitionCmd", &ZynIBizLogicServiceAccess::createForceMomentParamSS),
    panelDataService("CloneLoadDefinitionCmd", &ZynIBizLogicServiceAccess::createForceMomentParamSS),
    featureService(host::panelkey::variablepressure::InitCommand,
                   &ZynIBizLogicServiceAccess::createVariablePressureLoadBizLogicSS),
    featureService(host::panelkey::variablepressure::EditCommand,
                   &ZynIBizLogicServiceAccess::createVariablePressureLoadBizLogicSS),
    panelDataService(host::panelkey::variablepressure::EditCommand,
                     &ZynIBizLogicServiceAccess::createVariablePressureLoadBizLogicSS),
    featureService(host::panelkey::coordinatesystem::Panel,
                   &ZynIBizLogicServiceAccess::createCoordinateSystemBizLogicSS),
    featureService("CoordinateSystemGesture", &ZynIBizLogicServiceAccess::createCoordinateSystemBizLogicSS),
    featureObject(host::panelkey::assignment::Panel, &newFeatureObject<AssignPropertyBizlogic>),
    featureObject(host::panelkey::assignment::AssignCommand, &newFeatureObject<AssignPropertyBizlogic>),
    featureObject(host::panelkey::assignment::EditCommand, &newFeatureObject<EditAssignPropertyBizlogic>),
    featureService(host::panelkey::beamassignment::Panel, &directService<AssignBeamBizlogic>),
    featureService(host::panelkey::beamassignment::AssignCommand, &directService<AssignBeamBizlogic>),
    featureService(host::panelkey::beamassignment::EditCommand, &directService<AssignBeamBizlogic>),
    featureService(host::panelkey::beamassignment::UnassignCommand, &directService<AssignBeamBizlogic>),
    featureObject("CreateMaterialCmd", &newFeatureObject<CreateMaterialBizlogic>),
    featureObject(host::panelkey::assignment::CreateMaterialCommand,
                  &newFeatureObject<CreateMaterialBizlogic>),
    featureObject(host::panelkey::assignment::RemoveMaterialCommand,
                  &newFeatureObject<CreateMaterialBizlogic>),
    featureObject(host::panelkey::assignment::CloneMaterialCommand,
                  &newFeatureObject<CreateMaterialBizlogic>),
    featureService(host::panelkey::coordinatesystem::CreateCommand,
                   &ZynIBizLogicServiceAccess::createCoordinateSystemBizLogicSS),
    featureService(host::panelkey::coordinatesystem::EditCommand,
                   &ZynIBizLogicServiceAccess::createCoordinateSystemBizLogicSS),
    featureObject("AddAsmRep", &newFeatureObject<AsmRepBizLogic>),
    featureObject("AddAsmRepWithTie", &newFeatureObject<AsmRepBizLogic>),
    featureService("InitConnectionCmd", &ZynIBizLogicServiceAccess::createConnectionBizLogicSS),
    featureService(host::panelkey::connection::Panel, &ZynIBizLogicServiceAccess::createConnectionBizLogicSS),
    featureService(host::panelkey::connection::CreateCommand,
                   &ZynIBizLogicServiceAccess::createConnectionBizLogicSS),
    featureService("InitEditConnectionCmd", &ZynIBizLogicServiceAccess::createConnectionBizLogicSS),
    featureService("EditConnGestureCmd", &ZynIBizLogicServiceAccess::createConnectionBizLogicSS),
    panelDataService("InitConnectionCmd", &ZynIBizLogicServiceAccess::createConnectionDataSS),
    panelDataService(host::panelkey::connection::Panel, &ZynIBizLogicServiceAccess::createConnectionDataSS),
    panelDataService(host::panelkey::connection::CreateCommand,
                     &ZynIBizLogicServiceAccess::createConnectionDataSS),
    panelDataService("InitEditConnectionCmd", &ZynIBizLogicServiceAccess::createConnectionDataSS),
    panelDataService("EditConnGestureCmd", &ZynIBizLogicServiceAccess::createConnectionDataSS),
    featureService(host::panelkey::objectorientation::Command,
                   &ZynIBizLogicServiceAccess::createObjectOrientationBizLogic),
    featureService("AssociateLoadConstraintSequence",
                   &ZynIBizLogicServiceAccess::createLoadConstraintSequenceBizLogicSS),
    featureObject("CreateStudy", &newFeatureObject<StudyBizLogic>),
    featureService("CreateBucklingScenario", &ZynIBizLogicServiceAccess::createBucklingScenarioBizLogicSS),
    featureService("CreateLinearStaticScenario",
                   &ZynIBizLogicServiceAccess::createBucklingScenarioBizLogicSS),
    featureService("InitDisplacementConstraintCmd",
                   &ZynIBizLogicServiceAccess::createDisplacementConstraintBizLogicSS),
    featureService(host::panelkey::constraint::Panel,
                   &ZynIBizLogicServiceAccess::createDisplacementConstraintBizLogicSS),
    featureService(host::panelkey::constraint::CreateCommand,
                   &ZynIBizLogicServiceAccess::createDisplacementConstraintBizLogicSS),
    featureService("InitEditDisplacementConstraintCmd",
                   &ZynIBizLogicServiceAccess::createDisplacementConstraintBizLogicSS),
    featureService("EditDisplacementConstraintGestureCmd",
                   &ZynIBizLogicServiceAccess::createDisplacementConstraintBizLogicSS),
    panelDataService("InitDisplacementConstraintCmd",
                     &ZynIBizLogicServiceAccess::createDisplacementConstraintDataSS),
    panelDataService(host::panelkey::constraint::Panel,
                     &ZynIBizLogicServiceAccess::createDisplacementConstraintDataSS),
    panelDataService(host::panelkey::constraint::CreateCommand,
                     &ZynIBizLogicServiceAccess::createDisplacementConstraintDataSS),
    panelDataService("InitEditDisplacementConstraintCmd",
                     &ZynIBizLogicServiceAccess::createDisplacementConstraintDataSS),
    panelDataService("EditDisplacementConstraintGestureCmd",
                     &ZynIBizLogicServiceAccess::createDisplacementConstraintDataSS),
    featureService("ShowExportScenarioSettings",
                   &ZynIBizLogicServiceAccess::createExportScenarioSettingsBizLogicSS),
    panelDataService("SimSettings_BizLogic", &ZynIBizLogicServiceAccess::createSimulationSettingsDataSS),
    featureObject("CreateModesScenario", &ScenarioBizLogic::makeFeatureObject),
    featureObject("SetModelRep", &ScenarioBizLogic::makeFeatureObject),
    featureObject("SetLoad", &ScenarioBizLogic::makeFeatureObject),
    featureObject("SetConstraint", &ScenarioBizLogic::makeFeatureObject),
    featureObject("CreateSequentialScenarios", &newFeatureObject<DynamicSceanrioBizLogic>),
    featureObject("RunSeqScenario", &newFeatureObject<DynamicSceanrioBizLogic>),
    featureService("EditFreqRespSimSetting", &ZynIBizLogicServiceAccess::createFreqRespSimSettingBizLogicSS),
    featureService("InitEnforcedMotionCmd", &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService(host::panelkey::enforcedmotion::Panel,
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService(host::panelkey::enforcedmotion::CreateCommand,
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService("InitEditEnforcedMotionCmd", &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService(host::panelkey::enforcedmotion::EditPanel,
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService("CreateEnforcedMotionDefinitionCmd",
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService("RemoveEnforcedMotionDefinitionCmd",
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    featureService("CloneEnforcedMotionDefinitionCmd",
                   &ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS),
    panelDataService("InitEnforcedMotionCmd", &ZynIBizLogicServiceAccess::createEnforcedMotionDataSS),
    panelDataService(host::panelkey::enforcedmotion::Panel,
                     &ZynIBizLogicServiceAccess::createEnforcedMotionDataSS),
    panelDataService(host::panelkey::enforcedmotion::CreateCommand,
                     &ZynIBizLogicServiceAccess::createEnforcedMotionDataSS),
    panelDataService("InitEditEnforcedMotionCmd", &ZynIBizLogicServiceAccess::createEnforcedMotionDataSS),
    panelDataService(host::panelkey::enforcedmotion::EditPanel,
                     &ZynIBizLogicServiceAccess::createEnforcedMotionDataSS),
};

}  // namespace

std::span<const CommandRow> commandTable() {
    return rows;
}

}  // namespace drovek::vorla::plugin::modeling
