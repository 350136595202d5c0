#include "plugins/modelingplugin/bizlogic/registry/frametables.h"

#include <array>

#include "host/api/keys/assignment.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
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
#include "host/api/keys/ties.h"
#include "host/api/properties/beamkeys.h"
#include "plugins/modelingplugin/bizlogic/beams/beamdeletion.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/deletion/deleteentityimpl1.h"
#include "plugins/modelingplugin/bizlogic/glue/gluepatchobserver.h"
#include "plugins/modelingplugin/bizlogic/observers/glueobservers.h"
#include "plugins/modelingplugin/bizlogic/observers/placementobservers.h"
#include "plugins/modelingplugin/bizlogic/observers/typedobservers.h"
#include "plugins/modelingplugin/bizlogic/observers/typeobserversbaseimpl.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensordeletion.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiedeletion.h"

namespace drovek::vorla::plugin::modeling {
namespace {

const std::array gestureFactories{
    GestureFactoryRow{host::commandname::thickness::Gesture, &gestureFactory<AutoThicknessBizlogic>},
};

const std::array deleteHandlers{
    DeleteHandlerRow{host::entitytype::ConnectorsGroup, &deleteHandler<DeleteEntityImpl1>},
    DeleteHandlerRow{host::entitytype::DiscreteTieRep, &deleteHandler<DiscreteTieDeletion>},
    DeleteHandlerRow{host::entitytype::NodeTie, &deleteHandler<DiscreteTieDeletion>},
    DeleteHandlerRow{host::entitytype::Connection, &deleteHandler<DeleteEntityImpl1>},
    DeleteHandlerRow{host::entitytype::PointMass, &deleteHandler<DeleteEntityImpl1>},
    DeleteHandlerRow{host::entitytype::PointMassContainer, &deleteHandler<DeleteEntityImpl1>},
    DeleteHandlerRow{host::entitytype::InterfacePoint, &deleteHandler<DeleteEntityImpl1>},
    DeleteHandlerRow{host::entitytype::InterfacePointContainer, &deleteHandler<DeleteEntityImpl1>},
    DeleteHandlerRow{host::entitytype::BeamShapeStandard, &deleteHandler<BeamDeletion>},
    DeleteHandlerRow{host::entitytype::BeamShapeNumeric, &deleteHandler<BeamDeletion>},
    DeleteHandlerRow{host::beamtype::ShapeProfiling, &deleteHandler<BeamDeletion>},
    DeleteHandlerRow{host::entitytype::BeamSpan, &deleteHandler<BeamDeletion>},
    DeleteHandlerRow{host::entitytype::CrossSectionSensor, &deleteHandler<XSensorDeletion>},
    DeleteHandlerRow{host::entitytype::InstrumentationContainer, &deleteHandler<XSensorDeletion>},
};

// The entity types of each observer row, in the order they are registered.
const std::array cfApplyTypes{host::entitytype::CFApply};
const std::array modelConstraintTypes{host::entitytype::ModelConstraintEvent};
const std::array constraintTypes{
    host::entitytype::DisplacementConstraintClamped,     host::entitytype::DisplacementConstraintGeneral,
    host::entitytype::DisplacementConstraintAxial,       host::entitytype::DisplacementConstraintPinned,
    host::entitytype::DisplacementConstraintCylindrical, host::entitytype::DisplacementConstraintSymmetry};
// The registry files each load observer under the types it is registered for; nothing of the
// component looks any of these keys up.
const std::array pressureLoadTypes{host::entitytype::ModelLoadEventForceMoment,
                                   host::entitytype::ModelLoadEventPressure,
                                   host::entitytype::ModelLoadEventVariablePressure};
const std::array enforcedMotionTypes{host::entitytype::ModelLoadEventEnforcedMotion};
const std::array pointSensorTypes{host::entitytype::PointSensor};
const std::array studyTypes{host::entitytype::Study};
const std::array scenarioTypes{host::entitytype::StaticScenario, host::entitytype::ModesScenario,
                               host::entitytype::DynamicScenario};
const std::array sequentialTypes{host::entitytype::SeqDynamicScenario};
const std::array bucklingTypes{host::entitytype::BucklingScenarios};
const std::array assemblyRepTypes{host::entitytype::AssemblyRep};
const std::array fePartRepTypes{host::entitytype::FEPartRep};
const std::array validationTypes{host::entitytype::ValidationContainer};
const std::array referenceEntityTypes{host::entitytype::RefEntity};
const std::array glueTypes{host::entitytype::GlueInteraction};
const std::array gluePatchTypes{host::entitytype::GlueContact};
const std::array materialTypes{host::entitytype::LineIsoMaterial};
const std::array shellSectionTypes{host::entitytype::ShellSectionProperty};
const std::array associationTypes{host::entitytype::Association};
const std::array simStatusTypes{host::entitytype::SimulationStatus};
const std::array glueGroupTypes{host::entitytype::GlueGroup};
const std::array gravityTypes{host::entitytype::GravityLoad};
const std::array applyGravityTypes{host::entitytype::ApplyModelLoad};
const std::array tieContainerTypes{host::entitytype::DiscreteTieContainer};
const std::array tieRepTypes{host::entitytype::DiscreteTieRep};
const std::array groupTypes{host::entitytype::LoadGroup,         host::entitytype::ConstraintGroup,
                            host::entitytype::ApplyLoadGroup,    host::entitytype::MaterialGroup,
                            host::entitytype::ShellSectionGroup, host::entitytype::BeamSpanGroup,
                            host::entitytype::GravityLoadGroup};
const std::array scenarioGroupTypes{host::entitytype::ScenarioModelReps, host::entitytype::ScenarioLoads,
                                    host::entitytype::ScenarioConstraints,
                                    host::entitytype::PointSensorGroup};

const std::array observers{
    ObserverRow{&observer<ApplyAppRegionLoadObserver>, cfApplyTypes, false},
    ObserverRow{&observer<ApplyAppRegConstraitObserver>, constraintTypes, false},
    // A constraint's browser node follows its renaming and removal.
    ObserverRow{&observer<TypeObserversBaseImpl>, modelConstraintTypes, false},
    ObserverRow{&observer<ApplyAppRegionLoadObserver>, pressureLoadTypes, false},
    ObserverRow{&observer<ApplyAppRegionLoadObserver>, enforcedMotionTypes, false},
    ObserverRow{&observer<PointSensorObserver>, pointSensorTypes, false},
    ObserverRow{&observer<StudyObserver>, studyTypes, false},
    ObserverRow{&observer<ScenarioObserver>, scenarioTypes, false},
    ObserverRow{&observer<SequentialScenariosObserver>, sequentialTypes, false},
    ObserverRow{&observer<BucklingScenariosObserver>, bucklingTypes, false},
    ObserverRow{&observer<AssemblyRepObserver>, assemblyRepTypes, false},
    ObserverRow{&observer<FEPartRepObserver>, fePartRepTypes, false},
    ObserverRow{&observer<ValidationContainerObserver>, validationTypes, false},
    ObserverRow{&observer<ReferenceEntityObserver>, referenceEntityTypes, false},
    ObserverRow{&observer<GlueObserver>, glueTypes, false},
    ObserverRow{&observer<GluePatchObserver>, gluePatchTypes, false},
    ObserverRow{&observer<MaterialObserver>, materialTypes, false},
    ObserverRow{&observer<ShellSectionObserver>, shellSectionTypes, false},
    ObserverRow{&observer<AssociationObjectObserver>, associationTypes, false},
    ObserverRow{&observer<SimStatusObserver>, simStatusTypes, false},
    ObserverRow{&observer<GlueGroupObserver>, glueGroupTypes, false},
    ObserverRow{&observer<GravityLoadObserver>, gravityTypes, false},
    ObserverRow{&observer<ApplyGravityLoadObserver>, applyGravityTypes, false},
    ObserverRow{&observer<DiscreteTieContainerObserver>, tieContainerTypes, false},
    ObserverRow{&observer<DiscreteTieObserver>, tieRepTypes, false},
    ObserverRow{&observerOfType<GroupObserver1>, groupTypes, true},
    ObserverRow{&observerOfType<GroupObserver2>, scenarioGroupTypes, true},
};

}  // namespace

std::span<const GestureFactoryRow> gestureFactoryTable() {
    return gestureFactories;
}

std::span<const DeleteHandlerRow> deleteHandlerTable() {
    return deleteHandlers;
}

std::span<const ObserverRow> observerTable() {
    return observers;
}

RegistryTables componentTables() {
    return {commandTable(), gestureFactoryTable(), observerTable(), deleteHandlerTable()};
}

CoordiSysReparentingBizlogic* newCoordiSysReparentingBizlogic() {
    return new CoordiSysReparentingBizlogic();
}

IODMBizlogicForEntityUsage* entityUsageVisibility() {
    return odmBizlogicForEntityUsage();
}

}  // namespace drovek::vorla::plugin::modeling
