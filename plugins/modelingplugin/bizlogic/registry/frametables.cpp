/*
 * Pairs gesture names and entity types with pointers to maker functions and hands the pairs to the
 * registry as read-only spans. The rows hold template instantiations from the header, so listing a
 * class here creates no object; that happens when a row's maker is called. Observer rows do not
 * own their type lists but view the small arrays declared before them, so arrays and rows alike
 * live in static storage. componentTables joins these spans with the command rows into the one
 * bundle a registry is filed from. The two functions at the end stand outside the tables and are
 * called directly.
 */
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
#include "plugins/modelingplugin/bizlogic/sensors/pointsensordeletion.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiedeletion.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Two steps lie between a row and a handler: make() gives a factory, and each create() on that
// factory gives a new AutoThicknessBizlogic. The array's length is deduced from its rows, so a new
// row needs no count changed, but each row must spell out GestureFactoryRow.
const std::array GestureFactories{
    GestureFactoryRow{host::commandname::thickness::Gesture, &gestureFactory<AutoThicknessBizlogic>},
};

// A handler class may stand in several rows without its objects being shared, because
// deleteHandler builds a new one at each call. DiscreteTieDeletion, for example, serves
// DiscreteTieRep and NodeTie through two calls and two objects. The maker passes on the entity
// type its caller gives it, not the key of the row, so the caller has to supply the matching type.
const std::array DeleteHandlers{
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
    DeleteHandlerRow{host::entitytype::PointSensor, &deleteHandler<PointSensorDeletion>},
};

// The entity types of each observer row, in the order they are registered.
const std::array CfApplyTypes{host::entitytype::CFApply};
// Even a single type needs a named array: the observer row keeps only a span, which would dangle
// if it viewed a temporary list. This is also the key by which the constraint switch of the
// buckling logic finds its entities.
const std::array ModelConstraintTypes{host::entitytype::ModelConstraintEvent};
// These six types belong to one row that is not made per type, so a single observer object is
// filed under all six and must not assume which of them it is serving.
const std::array ConstraintTypes{
    host::entitytype::DisplacementConstraintClamped,     host::entitytype::DisplacementConstraintGeneral,
    host::entitytype::DisplacementConstraintAxial,       host::entitytype::DisplacementConstraintPinned,
    host::entitytype::DisplacementConstraintCylindrical, host::entitytype::DisplacementConstraintSymmetry};
// The registry files each load observer under the types it is registered for; nothing of the
// component looks any of these keys up.
const std::array PressureLoadTypes{host::entitytype::ModelLoadEventForceMoment,
                                   host::entitytype::ModelLoadEventPressure,
                                   host::entitytype::ModelLoadEventVariablePressure};
// Kept apart from the pressure list although both rows name ApplyAppRegionLoadObserver. Separate
// rows mean separate observer objects, so the two do not share state held in the object.
const std::array EnforcedMotionTypes{host::entitytype::ModelLoadEventEnforcedMotion};
const std::array PointSensorTypes{host::entitytype::PointSensor};
const std::array StudyTypes{host::entitytype::Study};
// Static, modes and dynamic scenarios share one ScenarioObserver; the sequential and buckling
// types have arrays of their own because different observer classes handle them.
const std::array ScenarioTypes{host::entitytype::StaticScenario, host::entitytype::ModesScenario,
                               host::entitytype::DynamicScenario};
const std::array SequentialTypes{host::entitytype::SeqDynamicScenario};
const std::array BucklingTypes{host::entitytype::BucklingScenarios};
const std::array AssemblyRepTypes{host::entitytype::AssemblyRep};
const std::array FePartRepTypes{host::entitytype::FEPartRep};
const std::array ValidationTypes{host::entitytype::ValidationContainer};
const std::array ReferenceEntityTypes{host::entitytype::RefEntity};
const std::array GlueTypes{host::entitytype::GlueInteraction};
const std::array GluePatchTypes{host::entitytype::GlueContact};
const std::array MaterialTypes{host::entitytype::LineIsoMaterial};
const std::array ShellSectionTypes{host::entitytype::ShellSectionProperty};
const std::array AssociationTypes{host::entitytype::Association};
const std::array SimStatusTypes{host::entitytype::SimulationStatus};
// Not part of GroupTypes, because this group has its own observer class, made without a type
// argument.
const std::array GlueGroupTypes{host::entitytype::GlueGroup};
const std::array GravityTypes{host::entitytype::GravityLoad};
// The key is the general ApplyModelLoad, the same one the load switch falls back to when an id is
// no model load event.
const std::array ApplyGravityTypes{host::entitytype::ApplyModelLoad};
const std::array TieContainerTypes{host::entitytype::DiscreteTieContainer};
// The same type also has a row in DeleteHandlers. The two tables are independent, so changing one
// leaves the other as it was.
const std::array TieRepTypes{host::entitytype::DiscreteTieRep};
const std::array GroupTypes{host::entitytype::LoadGroup,         host::entitytype::ConstraintGroup,
                            host::entitytype::ApplyLoadGroup,    host::entitytype::MaterialGroup,
                            host::entitytype::ShellSectionGroup, host::entitytype::BeamSpanGroup,
                            host::entitytype::GravityLoadGroup};
// These go to GroupObserver2, the types in GroupTypes to GroupObserver1; moving a type between the
// lists changes the class that observes it.
const std::array ScenarioGroupTypes{host::entitytype::ScenarioModelReps, host::entitytype::ScenarioLoads,
                                    host::entitytype::ScenarioConstraints,
                                    host::entitytype::PointSensorGroup};

// Flag and maker belong together. The observer maker ignores the type it is given, so one object
// can serve a whole row, while observerOfType builds the type into the object and needs one object
// per type. With 25 shared rows, seven types in GroupTypes and four in ScenarioGroupTypes, that
// makes 25 + 7 + 4 = 36 observers.
const std::array Observers{
    ObserverRow{&observer<ApplyAppRegionLoadObserver>, CfApplyTypes, false},
    ObserverRow{&observer<ApplyAppRegConstraitObserver>, ConstraintTypes, false},
    // A constraint's browser node follows its renaming and removal.
    ObserverRow{&observer<TypeObserversBaseImpl>, ModelConstraintTypes, false},
    ObserverRow{&observer<ApplyAppRegionLoadObserver>, PressureLoadTypes, false},
    ObserverRow{&observer<ApplyAppRegionLoadObserver>, EnforcedMotionTypes, false},
    ObserverRow{&observer<PointSensorObserver>, PointSensorTypes, false},
    ObserverRow{&observer<StudyObserver>, StudyTypes, false},
    ObserverRow{&observer<ScenarioObserver>, ScenarioTypes, false},
    ObserverRow{&observer<SequentialScenariosObserver>, SequentialTypes, false},
    ObserverRow{&observer<BucklingScenariosObserver>, BucklingTypes, false},
    ObserverRow{&observer<AssemblyRepObserver>, AssemblyRepTypes, false},
    ObserverRow{&observer<FEPartRepObserver>, FePartRepTypes, false},
    ObserverRow{&observer<ValidationContainerObserver>, ValidationTypes, false},
    ObserverRow{&observer<ReferenceEntityObserver>, ReferenceEntityTypes, false},
    ObserverRow{&observer<GlueObserver>, GlueTypes, false},
    ObserverRow{&observer<GluePatchObserver>, GluePatchTypes, false},
    ObserverRow{&observer<MaterialObserver>, MaterialTypes, false},
    ObserverRow{&observer<ShellSectionObserver>, ShellSectionTypes, false},
    ObserverRow{&observer<AssociationObjectObserver>, AssociationTypes, false},
    ObserverRow{&observer<SimStatusObserver>, SimStatusTypes, false},
    ObserverRow{&observer<GlueGroupObserver>, GlueGroupTypes, false},
    ObserverRow{&observer<GravityLoadObserver>, GravityTypes, false},
    ObserverRow{&observer<ApplyGravityLoadObserver>, ApplyGravityTypes, false},
    ObserverRow{&observer<DiscreteTieContainerObserver>, TieContainerTypes, false},
    ObserverRow{&observer<DiscreteTieObserver>, TieRepTypes, false},
    ObserverRow{&observerOfType<GroupObserver1>, GroupTypes, true},
    ObserverRow{&observerOfType<GroupObserver2>, ScenarioGroupTypes, true},
};

}  // namespace

std::span<const GestureFactoryRow> gestureFactoryTable() {
    return GestureFactories;
}

std::span<const DeleteHandlerRow> deleteHandlerTable() {
    return DeleteHandlers;
}

// Views are nested here: the span shows the rows, and each row's entityTypes shows one of the type
// arrays. Both levels are static, so a copied row stays usable.
std::span<const ObserverRow> observerTable() {
    return Observers;
}

// The values fill RegistryTables by position, observers before delete handlers, which is not the
// order of the arrays in this file. The four row types differ, so a swapped pair does not compile.
RegistryTables componentTables() {
    return {commandTable(), gestureFactoryTable(), observerTable(), deleteHandlerTable()};
}

CoordiSysReparentingBizlogic* newCoordiSysReparentingBizlogic() {
    return new CoordiSysReparentingBizlogic();
}

// Unlike the maker above, this allocates nothing itself and passes on the pointer it gets, null
// included, so callers test it before use.
IODMBizlogicForEntityUsage* entityUsageVisibility() {
    return odmBizlogicForEntityUsage();
}

}  // namespace drovek::vorla::plugin::modeling
