// The registry's observer, delete-handler and gesture tables walked row by row through the built
// library in a live host: every entity type of a row is registered with the host's observer manager
// with that row's observer, of the row's class; the types of a row share one observer, but for the
// rows that make one per type; no two rows share one. Every delete handler is its own object of its
// class, and the gesture factory makes a new handler of its class on every call.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/api/observers/entityobservermanager.h"
#include "host/live/livehost.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/ideleteentitybizlogic.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/registry/classname.h"
#include "tests/registry/loadedcomponent.h"

namespace registry_test {
namespace {

using drovek::vorla::plugin::modeling::IBizlogicFactory;
using drovek::vorla::plugin::modeling::ZynIBizLogicInterface;

struct ObserverRow {
    const char* observer;
    std::vector<const char16_t*> types;
    bool onePerType = false;
};

// In the order of registration; the row of model constraint events is the host's own addition, so
// that a constraint's browser node follows its renaming and removal.
const std::vector<ObserverRow> ObserverRows{
    {"ApplyAppRegionLoadObserver", {u"Simulation.Modeling.CFApply"}},
    {"ApplyAppRegConstraitObserver",
     {u"Simulation.Modeling.DisplacementConstraint.Clamped",
      u"Simulation.Modeling.DisplacementConstraint.General",
      u"Simulation.Modeling.DisplacementConstraint.Axial",
      u"Simulation.Modeling.DisplacementConstraint.Pinned",
      u"Simulation.Modeling.DisplacementConstraint.Cylindrical",
      u"Simulation.Modeling.DisplacementConstraint.Symmetry"}},
    {"TypeObserversBaseImpl", {u"Simulation.Modeling.ModelConstraintEvent"}},
    {"ApplyAppRegionLoadObserver",
     {u"Simulation.Modeling.ModelLoadEvent.ForceMoment", u"Simulation.Modeling.ModelLoadEvent.Pressure",
      u"Simulation.Modeling.ModelLoadEvent.VariablePressure"}},
    {"ApplyAppRegionLoadObserver", {u"Simulation.Modeling.ModelLoadEvent.Enforced.Motion"}},
    {"PointSensorObserver", {u"Simulation.Modeling.PointSensor"}},
    {"StudyObserver", {u"Simulation.Modeling.Study"}},
    {"ScenarioObserver",
     {u"Simulation.Modeling.StaticScenario", u"Simulation.Modeling.ModesScenario",
      u"Simulation.Modeling.DynamicScenario"}},
    {"SequentialScenariosObserver", {u"Simulation.Modeling.SeqDynamicScenario"}},
    {"BucklingScenariosObserver", {u"Simulation.Modeling.BucklingScenarios"}},
    {"AssemblyRepObserver", {u"Simulation.Modeling.AssemblyRep"}},
    {"FEPartRepObserver", {u"Simulation.Modeling.FEPartRep"}},
    {"ValidationContainerObserver", {u"Simulation.Modeling.ValidationContainer"}},
    {"ReferenceEntityObserver", {u"Simulation.Modeling.RefEntity"}},
    {"GlueObserver", {u"Simulation.Modeling.GlueInteraction"}},
    {"GluePatchObserver", {u"Simulation.Modeling.GlueContact"}},
    {"MaterialObserver", {u"Simulation.Modeling.LineIsoMaterial"}},
    {"ShellSectionObserver", {u"Simulation.Modeling.ShellSectionProperty"}},
    {"AssociationObjectObserver", {u"Simulation.Modeling.Association"}},
    {"SimStatusObserver", {u"Simulation.Modeling.SimulationStatus"}},
    {"GlueGroupObserver", {u"Simulation.Modeling.GlueGroup"}},
    {"GravityLoadObserver", {u"Simulation.Modeling.GravityLoad"}},
    {"ApplyGravityLoadObserver", {u"Simulation.Modeling.ApplyModelLoad"}},
    {"DiscreteTieContainerObserver", {u"Simulation.Modeling.DiscreteTieContainer"}},
    {"DiscreteTieObserver", {u"Simulation.Modeling.DiscreteTieRep"}},
    {"GroupObserver1",
     {u"Simulation.Modeling.LoadGroup", u"Simulation.Modeling.ConstraintGroup",
      u"Simulation.Modeling.ApplyLoadGroup", u"Simulation.Modeling.MaterialGroup",
      u"Simulation.Modeling.ShellSectionGroup", u"Simulation.Modeling.Beam.Span.Group",
      u"Simulation.Modeling.GravityLoadGroup"},
     true},
    {"GroupObserver2",
     {u"Simulation.Modeling.ScenarioModelReps", u"Simulation.Modeling.ScenarioLoads",
      u"Simulation.Modeling.ScenarioConstraints", u"Simulation.Modeling.PointSensorGroup"},
     true},
};

// The delete handlers every connection, point mass and interface point goes through.
constexpr const char16_t* DeletedTypes[] = {
    u"Simulation.Modeling.ConnectorsGroup", u"Simulation.Modeling.Connection",
    u"Simulation.Modeling.PointMass",       u"Simulation.Modeling.PointMassContainer",
    u"Simulation.Modeling.InterfacePoint",  u"Simulation.Modeling.InterfacePoint.Container",
};

std::string utf8(const char16_t* text) {
    std::string out;
    return icu::UnicodeString(text).toUTF8String(out);
}

class ObserverWalk : public RegistryService {
  protected:
    void SetUp() override {
        host::LiveHost::startFresh();
        RegistryService::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        const Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry(service);
        factory = registry->getBizlogicFactory();
        ASSERT_NE(factory, nullptr);
    }
    // The live host may hold what the library made, so it goes before the library's code does.
    void TearDown() override {
        service.release();
        publisher->shutdown();
        host::LiveHost::shutDown();
        library.unload();
    }

    IBizlogicFactory* factory = nullptr;
};

TEST_F(ObserverWalk, EveryTypeOfARowIsRegisteredWithTheRowsObserver) {
    const host::EntityObserverManager& manager = host::EntityObserverManager::instance();
    std::set<const host::EntityObserver*> observers;
    std::size_t registrations = 0;
    for (const ObserverRow& row : ObserverRows) {
        const host::EntityObserver* shared = nullptr;
        for (const char16_t* type : row.types) {
            const icu::UnicodeString key(type);
            const host::EntityObserver* observer = factory->getEntityObserver(key);
            if (observer == nullptr) {
                ADD_FAILURE() << utf8(type) << " has no observer";
                continue;
            }
            EXPECT_EQ(className(*observer), row.observer) << utf8(type);
            EXPECT_TRUE(manager.isRegistered(observer, key)) << utf8(type) << " is not registered";
            if (row.onePerType) {
                EXPECT_TRUE(observers.insert(observer).second) << utf8(type) << " shares its observer";
            } else if (shared == nullptr) {
                shared = observer;
                EXPECT_TRUE(observers.insert(observer).second)
                    << utf8(type) << " shares another row's observer";
            } else {
                EXPECT_EQ(observer, shared) << utf8(type) << " does not share its row's observer";
            }
            ++registrations;
        }
    }
    EXPECT_EQ(registrations, 45U);
    EXPECT_EQ(observers.size(), 36U);
    // A type of no row has no observer of the registry.
    EXPECT_EQ(factory->getEntityObserver(icu::UnicodeString(u"Simulation.Modeling.ConstraintApplyGroup")),
              nullptr);
}

TEST_F(ObserverWalk, EveryDeleteHandlerIsItsOwnAndTheGestureFactoryMakesANewHandlerEachTime) {
    std::set<const drovek::vorla::plugin::modeling::IDeleteEntityBizlogic*> handlers;
    for (const char16_t* type : DeletedTypes) {
        const auto* handler = factory->getDeleteEntityHandler(icu::UnicodeString(type));
        if (handler == nullptr) {
            ADD_FAILURE() << utf8(type) << " has no delete handler";
            continue;
        }
        EXPECT_EQ(className(*handler), "DeleteEntityImpl1") << utf8(type);
        EXPECT_TRUE(handlers.insert(handler).second) << utf8(type) << " shares its handler";
    }
    const std::unique_ptr<host::GestureEventHandler> first(
        factory->createGestureHandler("CommonThicknessGesture"));
    const std::unique_ptr<host::GestureEventHandler> second(
        factory->createGestureHandler("CommonThicknessGesture"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(className(*first), "AutoThicknessBizlogic");
    // The registry's own thickness object is not one of the handlers made for a caller.
    const auto* filed = factory->getBizlogic("CommonThicknessGesture");
    ASSERT_NE(filed, nullptr);
    EXPECT_NE(dynamic_cast<const void*>(first.get()), dynamic_cast<const void*>(filed));
}

}  // namespace
}  // namespace registry_test
