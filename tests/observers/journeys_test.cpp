// The observers of the loaded library at work in the workbench's model: a new constraint
// application finds or makes its part's group and tells its reference entities, and a glue
// interaction moves into the glue group of its new instance. Each is one user action that undo
// takes back exactly. (A load group that goes with its last load is a journey of its own.)

#include <gtest/gtest.h>

#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/baseentity.h"
#include "host/entity/entitykinds.h"
#include "host/model/eomobjectimpl.h"
#include "host/parts/partkinds.h"
#include "host/parts/partobjects.h"
#include "host/workbench/workbench.h"
#include "tests/observers/benchmodel.h"

namespace observers_test {
namespace {

// What observers of reference entities receive when the entity they stand for is announced as
// added.
constexpr std::int32_t ReferencedCreated = 14;
// Sent for a glue interaction after its instance has changed; the group it leaves receives the
// same kind.
constexpr std::int32_t GlueRegroup = 108;

// Runs each journey through the manager and the observers registered there. Changes to the model
// go through bench.act, which makes them one step for undo and redo.
class ObserverJourney : public ::testing::Test {
  protected:
    // A constraint application whose model object lies in the plate's part, announced to observers.
    EntityPointer addConstraintApplication(const char* name) {
        // The entity gets no parent of its own; its model object lies in the part, and that is how
        // the observer finds where to place it.
        auto& object = makeObject(host::objectclass::ModelConstraintEvent, name, plate.partId);
        return makeEntity(host::entitytype::DisplacementConstraintClamped, name, {}, &object, true);
    }

    // The bench must be declared before the plate, because members are initialised in this order
    // and the plate is built by the bench.
    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
};

TEST_F(ObserverJourney, AConstraintApplicationIsPlacedUnderItsPartsGroupAndUndone) {
    KindProbe references(host::entitytype::RefEntity);
    EntityPointer first;
    EntityPointer reference;
    // The application and its reference are made in an action of their own and without an
    // announcement. The fingerprint taken next therefore holds both but no group, and the later
    // undo takes back only what the observers did.
    bench.act([&] {
        auto& object = makeObject(host::objectclass::ModelConstraintEvent, "Clamp(1)", plate.partId);
        first = makeEntity(host::entitytype::DisplacementConstraintClamped, "Clamp(1)", {}, &object, false);
        reference = referenceEntityFor(first, "Clamp(1) ref");
    });
    const auto before = bench.fingerprint();
    const EntityPointer part = entityOf(plate.partEntityId);
    // The group must not exist yet, or the next action would test finding it rather than making
    // it.
    ASSERT_FALSE(host::DisplayNodeManager::instance().queryConstraintApplyGroup(part));

    bench.act([&] { host::EntityObserverManager::instance().entityAdded(first); });
    const auto group = host::DisplayNodeManager::instance().queryConstraintApplyGroup(part);
    ASSERT_TRUE(group);
    EXPECT_EQ(first->getParent(), group);
    EXPECT_TRUE(host::hasBrowserNode(group));
    EXPECT_EQ(host::browserParentOf(first), group);
    // The whole list is compared, so a second message, or one about the unannounced creation,
    // would fail here.
    EXPECT_EQ(references.kinds, std::vector<std::int32_t>{ReferencedCreated});
    EXPECT_EQ(references.names, std::vector<std::string>{"Clamp(1) ref"});
    const auto placed = bench.fingerprint();

    // A second application only gets its node under the group.
    EntityPointer second;
    bench.act([&] { second = addConstraintApplication("Clamp(2)"); });
    EXPECT_EQ(host::browserParentOf(second), group);
    // The browser shows the second application under the group, but the entity itself gets no
    // parent, so the group still counts one child.
    EXPECT_FALSE(second->getParent());
    EXPECT_EQ(group->getChildCount(), 1U);

    // The first undo takes back the second application and the next one the placement of the
    // first. The single redo then brings back the placement only.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), placed);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), placed);
}

TEST_F(ObserverJourney, AnApplicationWithoutAPartIsPlacedNowhereButStillForwarded) {
    KindProbe references(host::entitytype::RefEntity);
    bench.act([&] {
        // With no parent object there is no part to look for, and so no group to place the
        // application in.
        auto& object = makeObject(host::objectclass::ModelConstraintEvent, "Loose", host::NoObject);
        auto loose = makeEntity(host::entitytype::DisplacementConstraintClamped, "Loose", {}, &object, false);
        (void)referenceEntityFor(loose, "Loose ref");
        host::EntityObserverManager::instance().entityAdded(loose);
        EXPECT_FALSE(loose->getParent());
        EXPECT_FALSE(host::hasBrowserNode(loose));
    });
    EXPECT_EQ(references.kinds, std::vector<std::int32_t>{ReferencedCreated});
}

class GlueJourney : public ObserverJourney {
  protected:
    // Keeps the entity and its model object together, since a move needs both: the instance is set
    // on the object and the observers are told about the entity.
    struct Glue {
        EntityPointer entity;
        host::GlueObject* object = nullptr;
    };

    // Glue interactions on the plate's instance, which has a glue group, each shown in the browser.
    std::vector<Glue> glueOnPlate(std::initializer_list<const char*> names) {
        const EntityPointer plateInstance = entityOf(plate.instanceEntityId);
        std::vector<Glue> glues;
        // The order matters: the group is announced first, so that the plate's instance already
        // has one when the glue interactions are announced and join it.
        bench.act([&] {
            (void)makeEntity(host::entitytype::GlueGroup, "", plateInstance, nullptr, true);
            for (const char* name : names) {
                auto* object = static_cast<host::GlueObject*>(&makeObject(host::glueclass::Glue, name));
                // Set before the entity is announced, because the observer picks the group by the
                // object's instance.
                object->setInstance(plate.instanceId);
                const EntityPointer entity =
                    makeEntity(host::entitytype::GlueInteraction, name, {}, object, true);
                host::ModelBrowserHelper().addNode(entity);
                glues.push_back({entity, object});
            }
        });
        return glues;
    }

    // The second instance, the target of the moves. The base fixture's members are built first, so
    // the bench is ready here.
    host::BenchPart block = bench.addBlock("Block", {10.0, 10.0, 10.0});
};

TEST_F(GlueJourney, AGlueInteractionMovesIntoANewGlueGroupUnderItsNewInstance) {
    KindProbe groups(host::entitytype::GlueGroup);
    const EntityPointer plateInstance = entityOf(plate.instanceEntityId);
    const EntityPointer blockInstance = entityOf(block.instanceEntityId);
    // The binding copies the element, so it stays valid after the returned vector is gone.
    const auto [glue, glueObject] = glueOnPlate({"Glue(1)"}).front();
    // On creation the glue interaction joined the glue group of its instance.
    const EntityPointer oldGroup = glue->getParent();
    ASSERT_TRUE(oldGroup);
    EXPECT_EQ(oldGroup->getParent(), plateInstance);
    const auto before = bench.fingerprint();
    // The setup also sent messages to the glue group; they are dropped so that only those caused
    // by the move are compared below.
    groups.kinds.clear();

    bench.act([&] {
        // The instance changes first, as the message carries only the entity and the kind, and the
        // observer has to read the new instance from the model.
        glueObject->setInstance(block.instanceId);
        host::EntityObserverManager::instance().entityChanged(glue, GlueRegroup);
    });
    const EntityPointer newGroup = glue->getParent();
    ASSERT_TRUE(newGroup);
    EXPECT_EQ(utf8(newGroup->getTypeName()), utf8(host::entitytype::GlueGroup));
    EXPECT_EQ(newGroup->getParent(), blockInstance);
    const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> named(newGroup);
    // The group made in the setup had an empty name, so this name was given by the observer that
    // made the new group.
    EXPECT_EQ(utf8(named->getDisplayName()), "Glue Group");
    EXPECT_EQ(host::browserParentOf(glue), newGroup);
    EXPECT_FALSE(host::hasBrowserNode(oldGroup));
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IGlueEntityInterface> moved(glue);
    EXPECT_TRUE(moved->getInstance()->isSame(
        host::pointerTo<Zyn::EOM::IEOMObjectInterface>(host::LiveHost::store().find(block.instanceId))));
    // The emptied old group heard of the move and went.
    EXPECT_EQ(groups.kinds, std::vector<std::int32_t>{GlueRegroup});
    EXPECT_FALSE(objectOf(oldGroup)->live());

    // Told again, the glue interaction is where it belongs: nothing moves.
    const auto after = bench.fingerprint();
    const std::string shown = host::describeBrowser();
    bench.act([&] { host::EntityObserverManager::instance().entityChanged(glue, GlueRegroup); });
    EXPECT_EQ(host::describeBrowser(), shown);
    EXPECT_EQ(glue->getParent(), newGroup);
    // One group in the store means both that the old one is gone and that the repeated message did
    // not make another.
    EXPECT_EQ(host::LiveHost::store().countOfType(icu::UnicodeString(host::entitytype::GlueGroup)), 1U);
    EXPECT_EQ(bench.fingerprint(), after);

    // A single undo reaches the state before the move, so the repeated message, which changed
    // nothing, must not have left an undo step of its own.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
}

// A host that cannot make glue groups: what it makes for the type is no modeling entity.
class NoGlueGroups {
  public:
    // Replaces the maker registered for glue groups for as long as this object lives. The
    // registration is shared, so the destructor must put a working maker back for the tests that
    // follow.
    NoGlueGroups() {
        host::EntityKinds::add(host::entitytype::GlueGroup,
                               [](const icu::UnicodeString&) -> host::ModelObject* {
                                   return new host::PlainEOMObject(u"Test::NotAGroup");
                               });
    }
    // A copy would put the working maker back when it is destroyed, while the first object is
    // still meant to refuse.
    NoGlueGroups(const NoGlueGroups&) = delete;
    NoGlueGroups& operator=(const NoGlueGroups&) = delete;
    ~NoGlueGroups() { host::EntityKinds::add(host::entitytype::GlueGroup, &makeGlueGroup); }

  private:
    static host::ModelObject* makeGlueGroup(const icu::UnicodeString& key) {
        return new host::GlueGroupEntity(key);
    }
};

TEST_F(GlueJourney, WithoutATargetGroupTheGlueInteractionStaysWhereItIs) {
    KindProbe groups(host::entitytype::GlueGroup);
    const auto [glue, glueObject] = glueOnPlate({"Glue(1)"}).front();
    const EntityPointer oldGroup = glue->getParent();
    ASSERT_TRUE(oldGroup);
    const std::string shown = host::describeBrowser();
    groups.kinds.clear();

    // Declared only after the setup, which needs a real glue group for the interaction to start
    // in.
    const NoGlueGroups refusing;
    bench.act([&] {
        glueObject->setInstance(block.instanceId);
        // The answer is true here because the regrouping could not be carried out.
        EXPECT_TRUE(host::EntityObserverManager::instance().entityChanged(glue, GlueRegroup));
    });
    EXPECT_EQ(glue->getParent(), oldGroup);
    EXPECT_EQ(oldGroup->getChildCount(), 1U);
    EXPECT_EQ(host::describeBrowser(), shown);
    // The old group lost no child, so it must not be told of a move.
    EXPECT_TRUE(groups.kinds.empty());
}

TEST_F(GlueJourney, MovingOneOfTwoGlueInteractionsLeavesTheOldGroup) {
    const auto glues = glueOnPlate({"Glue(1)", "Glue(2)"});
    const EntityPointer oldGroup = glues.front().entity->getParent();
    ASSERT_TRUE(oldGroup);
    bench.act([&] {
        glues.front().object->setInstance(block.instanceId);
        host::EntityObserverManager::instance().entityChanged(glues.front().entity, GlueRegroup);
    });
    // One interaction is left in the old group, so it stays, unlike the group in the first glue
    // test, which was emptied by the move.
    EXPECT_TRUE(objectOf(oldGroup)->live());
    EXPECT_EQ(oldGroup->getChildCount(), 1U);
    EXPECT_EQ(glues.back().entity->getParent(), oldGroup);
}

}  // namespace
}  // namespace observers_test
