// The user's model changed through the loaded library and checked as the user sees it: the point
// mass's delete handler answering the host directly, with the one step it hands back; a deletion
// that fails inside and leaves nothing; and a load group that goes with its last load, each taken
// back and forth by undo and redo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/pointmass.h"
#include "host/api/logging/loghelper.h"
#include "host/commands/commandprocessor.h"
#include "host/model/entitylist.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/ideleteentitybizlogic.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/observers/benchmodel.h"

namespace journeys_test {
namespace {

using namespace observers_test;
namespace modeling = drovek::vorla::plugin::modeling;

constexpr std::int32_t ChildCountChanged = 11;

std::size_t entitiesOfType(const icu::UnicodeString& type) {
    return host::ServiceHelper::getEntityFactory()->getEntitiesOfType(type).size();
}

std::vector<std::string> trashNames() {
    std::vector<std::string> names;
    for (const auto& object :
         host::EOMTrashbin::instance().contents(icu::UnicodeString(host::EOMTrashbin::SoftDeleteKey))) {
        names.push_back(utf8(object->getName()));
    }
    return names;
}

class ModelingJourney : public ::testing::Test {
  protected:
    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
};

// The handler itself answers 0 and hands the host one "Delete Entity" command; the host stacks it
// as it stacks any finished command, and undo and redo swap the two states exactly.
TEST_F(ModelingJourney, ThePointMassHandlerAnswersZeroAndItsCommandIsTheStep) {
    host::ModelObject* system = nullptr;
    EntityPointer systemEntity;
    EntityPointer container;
    EntityPointer mass;
    bench.act([&] {
        system = &makeObject(host::objectclass::CoordinateSystem, "Frame(1)");
        const auto refGroup = host::DisplayNodeManager::instance().getCoordinateSystemRefGroup(false, false);
        systemEntity = makeCoordinateSystem("Frame(1)", refGroup, system);
        auto& containerObject =
            makeObject(host::objectclass::PointMassInertiaContainer, "Masses", plate.partId);
        container = makeEntity(host::entitytype::PointMassContainer, "Masses", {}, &containerObject);
        host::ModelBrowserHelper().addNode(container);
        auto& massObject = makeObject(host::objectclass::PointMassInertia, "Mass(1)", containerObject.id());
        massObject.addReferenceTo(system->id());
        mass = makeEntity(host::entitytype::PointMass, "Mass(1)", container, &massObject);
        host::ModelBrowserHelper().addNode(mass);
    });
    ASSERT_EQ(entitiesOfType(host::entitytype::PointMass), 1U);
    ASSERT_EQ(entitiesOfType(host::entitytype::PointMassContainer), 1U);
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    const Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry(bench.registry());
    modeling::IDeleteEntityBizlogic* handler = registry->getBizlogicFactory()->getDeleteEntityHandler(
        icu::UnicodeString(host::entitytype::PointMass));
    ASSERT_NE(handler, nullptr);
    Zyn::ZynResult_22_3 answer = Zyn::ZynResult_22_3::failure();
    bench.act([&] {
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
        answer = handler->deleteEntities(host::EntityList::make({mass}), command);
        ASSERT_TRUE(command);
        host::CommandProcessor::instance().handBack(command);
    });
    EXPECT_EQ(answer.status(), 0);
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Delete Entity");
    // Neither the browser nor the entity manager holds either of them; the trash holds both.
    EXPECT_FALSE(host::hasBrowserNode(mass));
    EXPECT_FALSE(host::hasBrowserNode(container));
    EXPECT_EQ(entitiesOfType(host::entitytype::PointMass), 0U);
    EXPECT_EQ(entitiesOfType(host::entitytype::PointMassContainer), 0U);
    EXPECT_EQ(trashNames(), (std::vector<std::string>{"Mass(1)", "Masses"}));
    const auto unreferenced = host::DisplayNodeManager::instance().queryCoordinateSystemUnRefGroup(false);
    ASSERT_TRUE(unreferenced);
    EXPECT_EQ(host::browserParentOf(systemEntity->getParent()), unreferenced);
    const std::string after = bench.fingerprint();
    EXPECT_NE(after, before);

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(entitiesOfType(host::entitytype::PointMass), 1U);
    EXPECT_TRUE(host::hasBrowserNode(mass));
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
    EXPECT_EQ(entitiesOfType(host::entitytype::PointMass), 0U);
}

// A host call that raises inside the handler (an entity without a model object) ends the deletion
// at its boundary: the host's command answers the failure status, one error is logged, and the
// model, the browser and the undo stack are as they were.
TEST_F(ModelingJourney, ARaisingHostCallInTheDeletionAnswersTheFailureStatusAndLeavesNothing) {
    EntityPointer mass;
    EntityPointer bare;
    bench.act([&] {
        auto& containerObject =
            makeObject(host::objectclass::PointMassInertiaContainer, "Masses", plate.partId);
        const auto container =
            makeEntity(host::entitytype::PointMassContainer, "Masses", {}, &containerObject);
        host::ModelBrowserHelper().addNode(container);
        auto& massObject = makeObject(host::objectclass::PointMassInertia, "Mass(1)", containerObject.id());
        mass = makeEntity(host::entitytype::PointMass, "Mass(1)", container, &massObject);
        host::ModelBrowserHelper().addNode(mass);
        bare = makeEntity(host::entitytype::PointMass, "Bare", container);
    });
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    host::LogHelper::instance().clear();

    host::EntityReferenceSequence picks;
    picks.push_back(mass->getEntityReference());
    picks.push_back(bare->getEntityReference());
    const Zyn::ZynResult_22_3 result = bench.deleteEntities(picks);
    EXPECT_EQ(result.status(), 0x7FFFFFFF);
    EXPECT_EQ(host::LogHelper::instance().entriesAt(3).size(), 1U);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(host::hasBrowserNode(mass));
    EXPECT_EQ(entitiesOfType(host::entitytype::PointMass), 2U);
}

TEST_F(ModelingJourney, ALoadGroupThatGoesWithItsLastLoadComesBackAndGoesAgain) {
    EntityPointer group;
    std::vector<EntityPointer> loads;
    bench.act([&] {
        group = makeEntity(host::entitytype::LoadGroup, "Loads");
        for (const char* name : {"p1", "p2"}) {
            loads.push_back(makeEntity(host::entitytype::ModelLoadEventPressure, name, group));
            host::ModelBrowserHelper().addNode(loads.back());
        }
    });
    std::vector<std::string> prints{bench.fingerprint()};
    for (const auto& load : loads) {
        bench.act([&] {
            host::ModelBrowserHelper().removeNode(load);
            (void)host::ServiceHelper::getEntityFactory()->deleteEntity(load);
            host::EntityObserverManager::instance().entityChanged(group, ChildCountChanged);
        });
        prints.push_back(bench.fingerprint());
        // The group stays while it has a load left.
        EXPECT_EQ(entitiesOfType(host::entitytype::LoadGroup), load == loads.back() ? 0U : 1U);
    }
    EXPECT_FALSE(host::hasBrowserNode(group));

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), prints[1]);
    EXPECT_EQ(entitiesOfType(host::entitytype::LoadGroup), 1U);
    EXPECT_TRUE(host::hasBrowserNode(group));
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), prints[0]);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), prints[1]);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), prints[2]);
    EXPECT_EQ(entitiesOfType(host::entitytype::LoadGroup), 0U);
    EXPECT_FALSE(host::hasBrowserNode(group));
}

}  // namespace
}  // namespace journeys_test
