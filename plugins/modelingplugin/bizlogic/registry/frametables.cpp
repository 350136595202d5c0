#include "plugins/modelingplugin/bizlogic/registry/frametables.h"

#include <array>

#include <unicode/stringpiece.h>

#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/deletion/deleteentityimpl1.h"
#include "plugins/modelingplugin/bizlogic/observers/glueobservers.h"
#include "plugins/modelingplugin/bizlogic/observers/placementobservers.h"
#include "plugins/modelingplugin/bizlogic/observers/typedobservers.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using namespace std::string_view_literals;

// The thickness tool brings the row of its gesture factory, "CommonThicknessGesture".
const std::array<GestureFactoryRow, 0> gestureFactories{};

const std::array deleteHandlers{
    DeleteHandlerRow{"Simulation.Modeling.ConnectorsGroup", &deleteHandler<DeleteEntityImpl1>},
    DeleteHandlerRow{"Simulation.Modeling.Connection", &deleteHandler<DeleteEntityImpl1>},
    DeleteHandlerRow{"Simulation.Modeling.PointMass", &deleteHandler<DeleteEntityImpl1>},
    DeleteHandlerRow{"Simulation.Modeling.PointMassContainer", &deleteHandler<DeleteEntityImpl1>},
    DeleteHandlerRow{"Simulation.Modeling.InterfacePoint", &deleteHandler<DeleteEntityImpl1>},
    DeleteHandlerRow{"Simulation.Modeling.InterfacePoint.Container", &deleteHandler<DeleteEntityImpl1>},
};

// The entity types of each observer row, in the order they are registered.
const std::array cfApplyTypes{"Simulation.Modeling.CFApply"sv};
const std::array constraintTypes{"Simulation.Modeling.DisplacementConstraint.Clamped"sv,
                                 "Simulation.Modeling.DisplacementConstraint.General"sv,
                                 "Simulation.Modeling.DisplacementConstraint.Axial"sv,
                                 "Simulation.Modeling.DisplacementConstraint.Pinned"sv,
                                 "Simulation.Modeling.DisplacementConstraint.Cylindrical"sv,
                                 "Simulation.Modeling.DisplacementConstraint.Symmetry"sv};
// The registry files each load observer under the types it is registered for; nothing of the
// component looks any of these keys up.
const std::array pressureLoadTypes{"Simulation.Modeling.ModelLoadEvent.ForceMoment"sv,
                                   "Simulation.Modeling.ModelLoadEvent.Pressure"sv,
                                   "Simulation.Modeling.ModelLoadEvent.VariablePressure"sv};
const std::array enforcedMotionTypes{"Simulation.Modeling.ModelLoadEvent.Enforced.Motion"sv};
const std::array pointSensorTypes{"Simulation.Modeling.PointSensor"sv};
const std::array studyTypes{"Simulation.Modeling.Study"sv};
const std::array scenarioTypes{"Simulation.Modeling.StaticScenario"sv, "Simulation.Modeling.ModesScenario"sv,
                               "Simulation.Modeling.DynamicScenario"sv};
const std::array sequentialTypes{"Simulation.Modeling.SeqDynamicScenario"sv};
const std::array bucklingTypes{"Simulation.Modeling.BucklingScenarios"sv};
const std::array assemblyRepTypes{"Simulation.Modeling.AssemblyRep"sv};
const std::array fePartRepTypes{"Simulation.Modeling.FEPartRep"sv};
const std::array validationTypes{"Simulation.Modeling.ValidationContainer"sv};
const std::array referenceEntityTypes{"Simulation.Modeling.RefEntity"sv};
const std::array glueTypes{"Simulation.Modeling.GlueInteraction"sv};
const std::array materialTypes{"Simulation.Modeling.LineIsoMaterial"sv};
const std::array shellSectionTypes{"Simulation.Modeling.ShellSectionProperty"sv};
const std::array associationTypes{"Simulation.Modeling.Association"sv};
const std::array simStatusTypes{"Simulation.Modeling.SimulationStatus"sv};
const std::array glueGroupTypes{"Simulation.Modeling.GlueGroup"sv};
const std::array gravityTypes{"Simulation.Modeling.GravityLoad"sv};
const std::array applyGravityTypes{"Simulation.Modeling.ApplyModelLoad"sv};
const std::array tieContainerTypes{"Simulation.Modeling.DiscreteTieContainer"sv};
const std::array tieRepTypes{"Simulation.Modeling.DiscreteTieRep"sv};
const std::array groupTypes{
    "Simulation.Modeling.LoadGroup"sv,         "Simulation.Modeling.ConstraintGroup"sv,
    "Simulation.Modeling.ApplyLoadGroup"sv,    "Simulation.Modeling.MaterialGroup"sv,
    "Simulation.Modeling.ShellSectionGroup"sv, "Simulation.Modeling.Beam.Span.Group"sv,
    "Simulation.Modeling.GravityLoadGroup"sv};
const std::array scenarioGroupTypes{
    "Simulation.Modeling.ScenarioModelReps"sv, "Simulation.Modeling.ScenarioLoads"sv,
    "Simulation.Modeling.ScenarioConstraints"sv, "Simulation.Modeling.PointSensorGroup"sv};

// The glue tools bring the row of the glue-patch observer ("Simulation.Modeling.GlueContact"),
// between the glue and the material observers.
const std::array observers{
    ObserverRow{&observer<ApplyAppRegionLoadObserver>, cfApplyTypes, false},
    ObserverRow{&observer<ApplyAppRegConstraitObserver>, constraintTypes, false},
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

icu::UnicodeString entityTypeKey(std::string_view name) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())));
}

}  // namespace drovek::vorla::plugin::modeling
