/*
 * Checks how entities, their model objects, observers, the trash bin, the model lock, object
 * handles and property tables behave together. Most tests use the shared fixture: they make a bare
 * model object or an entity, change it through the factory or an interface, and look at the result
 * from another side, such as the store or the object's own pointer. Tests of undo call settle()
 * between groups of edits and compare print() texts across undo and redo. The observers are local
 * variables registered by address, so each must be taken out of the manager before its test ends.
 * The last two tests need no fixture.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "host/api/entity/trashbin.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/session/persistence.h"
#include "host/entity/entitykinds.h"
#include "host/model/objecthandle.h"
#include "host/model/propertytable.h"
#include "tests/host/hostfixture.h"

namespace host::testing {
namespace {

using drovek::vorla::plugin::modeling::IBaseEntityInterface;
using Zyn::EOM::IEOMObjectInterface;
using EntityPointer = HostTest::EntityPointer;

// Records the kinds in the order they are delivered, so a test can check both how often and in
// what sequence it was called. It answers true, unlike Reentrant further down.
class Counter final : public EntityObserver {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer&) override {
        seen.push_back(kind);
        return true;
    }
    std::vector<std::int32_t> seen;
};

class EntitiesTest : public HostTest {
  protected:
    // Makes an object of the given class and files it in the store without an entity. Tests that
    // need one call createEntityForObject afterwards, which lets them examine the object and its
    // entity apart.
    static Zyn::ZynSmartPointer<IEOMObjectInterface> modelObject(const icu::UnicodeString& className,
                                                                 const char* name) {
        ModelObject* object = EntityKinds::makeObject(className);
        LiveHost::store().add(*object, u(name));
        return pointerTo<IEOMObjectInterface>(object);
    }
};

TEST_F(EntitiesTest, AnEntityAnswersForItsModelObjectAndIsFoundFromIt) {
    auto load = modelObject(host::objectclass::Gravity, "g");
    auto entity = factory()->createEntityForObject(load, icu::UnicodeString(host::entitytype::GravityLoad));
    ASSERT_FALSE(entity.isNull());
    EXPECT_EQ(utf8(entity->getName()), "g");
    EXPECT_EQ(utf8(entity->getTypeName()), utf8(host::entitytype::GravityLoad));

    Zyn::ZynSmartPointer<IEOMObjectInterface> viaEntity;
    // The entity is asked for the interface of a model object, and what comes back must stand for
    // the load it was made from.
    viaEntity.narrowFrom(entity.target(), false);
    ASSERT_FALSE(viaEntity.isNull());
    EXPECT_TRUE(viaEntity->isSame(load));
    // The same pair gives two type names: the entity type when asked as an entity, and the
    // object's class when asked through this interface.
    EXPECT_EQ(utf8(viaEntity->getTypeName()), utf8(host::objectclass::Gravity));
    // Asking again for an object that has an entity returns that entity. A second one would also
    // break the count of 1 checked below.
    EXPECT_EQ(factory()->createEntityForObject(load, icu::UnicodeString(host::entitytype::GravityLoad)),
              entity);
    EXPECT_EQ(factory()->getEntityForObject(load), entity);
    // The entity stands for its object and files no reference to it: nothing refers to the load.
    EXPECT_TRUE(load->getReferencingObjects(icu::UnicodeString()).empty());
    EXPECT_EQ(factory()->getEntitiesOfType(icu::UnicodeString(host::entitytype::GravityLoad)).size(), 1U);
    EXPECT_EQ(ServiceHelper::getRootManager()->getEntity(entity->getEntityReference()), entity);
}

TEST_F(EntitiesTest, AReferenceNamesWhatTheEntityBelongsToWithoutHoldingIt) {
    using Zyn::EOM::IPersistentObjectInterface;
    auto instance = modelObject(host::objectclass::Instance, "Plate");
    auto instanceEntity =
        factory()->createEntityForObject(instance, icu::UnicodeString(host::entitytype::PartInstance));
    // The group is created by name and type with the instance's entity as its parent; no model
    // object is passed for it.
    auto group =
        factory()->createEntity(u(""), icu::UnicodeString(host::entitytype::GlueGroup), 0, instanceEntity);
    ASSERT_FALSE(group.isNull());
    EXPECT_EQ(group->getParent(), instanceEntity);

    // The model object answers its entity's interfaces too, and the entity its model object's.
    EntityPointer asEntity;
    asEntity.narrowFrom(instance.target(), false);
    EXPECT_EQ(asEntity, instanceEntity);

    // The group's reference leads to the instance: the persistent id compared here is that of the
    // parent's object.
    const auto reference = group->getEntityReference();
    ASSERT_FALSE(reference.service().isNull());
    Zyn::ZynSmartPointer<IPersistentObjectInterface> persistent(reference.service());
    EXPECT_EQ(persistent->getPersistentId(), instance->getPersistentObject()->getPersistentId());

    // The reference is kept across the deletion. Its service pointer can still be asked, but it no
    // longer narrows to a persistent object, which shows that it did not keep the instance alive.
    factory()->deleteEntity(instanceEntity);
    Zyn::ZynSmartPointer<IPersistentObjectInterface> gone;
    gone.narrowFrom(reference.service().target(), false);
    EXPECT_TRUE(gone.isNull());
}

TEST_F(EntitiesTest, TheObserversWayOfCreatingAndDeletingEntities) {
    Counter announced;
    EntityObserverManager::instance().addObserver(&announced,
                                                  icu::UnicodeString(host::entitytype::GlueGroup));
    // The third argument decides whether observers hear of the creation. The observer is
    // registered before both calls, yet the one with 0 leaves no trace and only the one with 1
    // delivers Created.
    auto quiet =
        factory()->createEntity(u("a"), icu::UnicodeString(host::entitytype::GlueGroup), 0, EntityPointer());
    auto told =
        factory()->createEntity(u("b"), icu::UnicodeString(host::entitytype::GlueGroup), 1, EntityPointer());
    EXPECT_EQ(announced.seen, std::vector<std::int32_t>{ChangeKind::Created});
    EntityObserverManager::instance().removeObserver(&announced,
                                                     icu::UnicodeString(host::entitytype::GlueGroup));

    Zyn::ZynSequence<Zyn::ZynSmartPointer<IBaseEntityInterface>> both;
    both.push_back(quiet);
    both.push_back(told);
    // One key covers the whole sequence. The repeated deletion gives an empty key and does not
    // spoil this one, which still restores both groups.
    const auto key = factory()->deleteEntities(both);
    EXPECT_FALSE(key.isEmpty());
    EXPECT_TRUE(factory()->getEntitiesOfType(icu::UnicodeString(host::entitytype::GlueGroup)).empty());
    EXPECT_TRUE(factory()->deleteEntities(both).isEmpty());  // nothing left to delete
    EXPECT_TRUE(factory()->restoreEntities(key).isOk());
    EXPECT_EQ(factory()->getEntitiesOfType(icu::UnicodeString(host::entitytype::GlueGroup)).size(), 2U);
}

TEST_F(EntitiesTest, ChildrenStatusAndReferenceEntitiesComeFromTheStore) {
    auto group = entity(host::entitytype::LoadGroup, "Loads");
    auto a = entity(host::entitytype::GravityLoad, "a", group);
    auto b = entity(host::entitytype::GravityLoad, "b");
    // b was made without a parent; adding it makes the group its parent and puts it after a, at
    // index 1.
    ASSERT_TRUE(group->addChild(b).isOk());
    ASSERT_TRUE(group->addChild(b).isOk());  // already there: stays where it is
    EXPECT_EQ(group->getChildCount(), 2U);
    const auto children = group->getChildren()->getEntities();
    ASSERT_EQ(children.size(), 2U);
    EXPECT_EQ(utf8(children[1]->getName()), "b");
    EXPECT_EQ(b->getParent(), group);
    // The group is not among its own children, so there is nothing to remove and the call reports
    // failure.
    EXPECT_FALSE(group->removeChild(group).isOk());

    Zyn::ZynSmartPointer<IBaseEntityInterface> base(group);
    // Status children are counted apart from ordinary children: the group has two children, but
    // only a is noted, and noting it twice still gives 1.
    base->addStatusChild(a);
    base->addStatusChild(a);
    EXPECT_EQ(base->getStatusChildCount(), 1U);
    EXPECT_EQ(base->getBrowserIndex(), drovek::vorla::plugin::modeling::NoBrowserNode);

    auto ref = entity(host::entitytype::RefEntity, "ref");
    // The link is made between the model objects, by id. getRefEntities then goes the other way,
    // from a to the entity whose object refers to it.
    modelObjectOf(ref)->addReferenceTo(modelObjectOf(a)->id());
    const auto refs = factory()->getRefEntities(a);
    ASSERT_EQ(refs.size(), 1U);
    EXPECT_EQ(refs[0], ref);
}

TEST_F(EntitiesTest, NotedAndExcludedChildrenAreJournaledAndRepeatsCountOnce) {
    auto group = entity(host::entitytype::GravityLoadGroup, "Gravity");
    auto a = entity(host::entitytype::GravityLoad, "a", group);
    auto b = entity(host::entitytype::GravityLoad, "b", group);
    Zyn::ZynSmartPointer<IBaseEntityInterface> base(group);
    // Settling here keeps the creation of the three entities out of the step that the second undo
    // takes back.
    settle();
    const auto before = print();

    base->addStatusChild(a);
    base->addStatusChild(b);
    base->excludeChild(b);
    base->excludeChild(b);
    // Excluding b does not take it off the status list: a and b are both still counted. A null
    // child simply counts as not excluded.
    EXPECT_EQ(base->getStatusChildCount(), 2U);
    EXPECT_TRUE(base->isChildExcluded(b));
    EXPECT_FALSE(base->isChildExcluded(a));
    EXPECT_FALSE(base->isChildExcluded(EntityPointer()));
    settle();
    const auto noted = print();
    EXPECT_NE(noted, before);

    // The repeat must not take away another child: the count goes from 2 to 1, with b still noted.
    base->removeStatusChild(a);
    base->removeStatusChild(a);
    base->includeChild(b);
    EXPECT_EQ(base->getStatusChildCount(), 1U);
    EXPECT_FALSE(base->isChildExcluded(b));
    settle();

    // There are two steps to go back over. The first undo brings back a's note and b's exclusion,
    // the second empties both lists, and the redo returns to a count of 2.
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(print(), noted);
    EXPECT_TRUE(base->isChildExcluded(b));
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(print(), before);
    EXPECT_EQ(base->getStatusChildCount(), 0U);
    ASSERT_TRUE(LiveHost::undoStack().redo());
    EXPECT_EQ(print(), noted);
    EXPECT_EQ(base->getStatusChildCount(), 2U);
}

// Children are mostly noted in the order they were made; one noted before an older one, again, or
// taken away from among others still counts once, and only while it is noted.
TEST_F(EntitiesTest, ChildrenNotedOutOfTheirOrderCountOnceEach) {
    auto group = entity(host::entitytype::GravityLoadGroup, "Gravity");
    auto a = entity(host::entitytype::GravityLoad, "a", group);
    auto b = entity(host::entitytype::GravityLoad, "b", group);
    auto c = entity(host::entitytype::GravityLoad, "c", group);
    Zyn::ZynSmartPointer<IBaseEntityInterface> base(group);

    // Five calls name three different children, and c comes before the older a and b. The count
    // must be 3 whether a repeat follows directly or after others.
    for (const auto& child : {c, a, b, a, c}) {
        base->addStatusChild(child);
    }
    EXPECT_EQ(base->getStatusChildCount(), 3U);
    // b was made between a and c, so this removes from the middle. The second call finds nothing
    // and the count stays at 2 until b is noted again.
    base->removeStatusChild(b);
    base->removeStatusChild(b);
    EXPECT_EQ(base->getStatusChildCount(), 2U);
    base->addStatusChild(b);
    EXPECT_EQ(base->getStatusChildCount(), 3U);

    // Exclusions also arrive against the order of creation. Taking c back must leave a's exclusion
    // alone, and b was never excluded.
    base->excludeChild(c);
    base->excludeChild(a);
    base->includeChild(c);
    EXPECT_TRUE(base->isChildExcluded(a));
    EXPECT_FALSE(base->isChildExcluded(b));
    EXPECT_FALSE(base->isChildExcluded(c));
}

TEST_F(EntitiesTest, TheTrashBinRestoresByKeyAndRepeatsAreHarmless) {
    // The part is never put in the bin; it is there to show at the end that recycling and
    // restoring the mass left it alone.
    auto part = modelObject(host::objectclass::Part, "Plate");
    auto mass = modelObject(host::objectclass::PointMassInertia, "m");
    settle();
    const auto before = print();

    Zyn::EOM::IEOMObjectSequence objects;
    objects.push_back(mass);
    const auto key = EOMTrashbin::instance().recycle(objects);
    // The pointer to the mass stays usable after recycling and reports the deletion, while the
    // store no longer lists the object under its class.
    EXPECT_TRUE(mass->isDeleted());
    EXPECT_TRUE(LiveHost::store().ofType(icu::UnicodeString(host::objectclass::PointMassInertia)).empty());
    EXPECT_EQ(EOMTrashbin::instance().contents(key).size(), 1U);
    // Nothing new goes into the bin, so the key returned is one the bin does not hold. The first
    // key is not affected.
    const auto again = EOMTrashbin::instance().recycle(objects);  // trashing what is trashed
    EXPECT_FALSE(EOMTrashbin::instance().hasKey(again));
    EXPECT_FALSE(EOMTrashbin::instance().restore(u("no such key")));

    settle();
    LiveHost::undoStack().undo();
    EXPECT_EQ(print(), before);
    // The redo trashes the mass again without a new call to recycle, so the key handed out before
    // the undo has to be good for the restore that follows.
    LiveHost::undoStack().redo();
    EXPECT_TRUE(EOMTrashbin::instance().restore(key));
    EXPECT_FALSE(mass->isDeleted());
    // A key works once: the restore before this one used it up, and the mass stays in the model.
    EXPECT_FALSE(EOMTrashbin::instance().restore(key));
    EXPECT_FALSE(part->isDeleted());
}

// Each object goes with its entity, also one that an object listed before it took along as what it
// owns; undo and the trash bin bring all of them back.
TEST_F(EntitiesTest, RecyclingObjectsTakesEachWithItsEntityAlsoOneItsOwnerTookBefore) {
    auto part = modelObject(host::objectclass::Part, "Plate");
    auto load = modelObject(host::objectclass::Gravity, "g");
    // Makes the part the owner of the load. With the part listed first below, the load is already
    // gone when its own turn comes.
    LiveHost::store().setParent(*modelObjectOf(load), modelObjectOf(part)->id());
    const auto loadEntity =
        factory()->createEntityForObject(load, icu::UnicodeString(host::entitytype::GravityLoad));
    ASSERT_FALSE(loadEntity.isNull());
    settle();
    const auto before = print();

    Zyn::EOM::IEOMObjectSequence objects;
    objects.push_back(part);
    objects.push_back(load);
    const auto key = factory()->recycleObjects(objects);
    EXPECT_TRUE(part->isDeleted());
    EXPECT_TRUE(load->isDeleted());
    EXPECT_TRUE(factory()->getEntitiesOfType(icu::UnicodeString(host::entitytype::GravityLoad)).empty());
    EXPECT_TRUE(factory()->recycleObjects(objects).isEmpty());  // nothing left to take

    settle();
    LiveHost::undoStack().undo();
    EXPECT_EQ(print(), before);
    LiveHost::undoStack().redo();
    // Two objects come back, the part and the load, so the load is counted once although it was
    // reached both through its owner and through the list. The key dates from before the undo and
    // redo.
    EXPECT_EQ(factory()->restoreObjects(key).size(), 2U);
    EXPECT_FALSE(load->isDeleted());
    EXPECT_EQ(factory()->getEntitiesOfType(icu::UnicodeString(host::entitytype::GravityLoad)).size(), 1U);
}

TEST_F(EntitiesTest, DeletingAnEntityTakesItsModelObjectAndWhatItOwns) {
    auto load = modelObject(host::objectclass::Gravity, "g");
    auto group = entity(host::entitytype::GravityLoadGroup, "Gravity");
    auto entityOfLoad =
        factory()->createEntityForObject(load, icu::UnicodeString(host::entitytype::GravityLoad));
    // Makes the load's entity a child of the group, which is why deleting the group removes it.
    group->addChild(entityOfLoad);
    ASSERT_TRUE(factory()->deleteEntity(group).isOk());
    EXPECT_TRUE(factory()->getEntitiesOfType(icu::UnicodeString(host::entitytype::GravityLoad)).empty());
    EXPECT_FALSE(load->isDeleted());  // the group had no model object; the load's entity went along
    // deleteEntity answers ok for a group that is already gone, whereas deleteEntities shows the
    // same case by returning an empty key.
    ASSERT_TRUE(factory()->deleteEntity(group).isOk());  // a repeat changes nothing
}

// Observes one type; on its first delivery it notifies again and removes a later observer.
class Reentrant final : public EntityObserver {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override {
        seen.push_back(kind);
        // Only kind 5 sets off the nested call, so the delivery of 6 that comes back to this
        // observer ends the recursion. The victim is removed after the nested call and therefore
        // still receives 6. It must be set before a 5 arrives.
        if (kind == 5) {
            EntityObserverManager::instance().entityChanged(entity, 6);
            EntityObserverManager::instance().removeObserver(victim, entity->getTypeName());
        }
        return false;
    }
    std::vector<std::int32_t> seen;
    EntityObserver* victim = nullptr;
};

TEST_F(EntitiesTest, ObserversAreCalledSynchronouslyAndReentrantly) {
    auto load = entity(host::entitytype::GravityLoad, "g");
    Reentrant first;
    Counter second;
    Counter ofEntity;
    first.victim = &second;
    auto& manager = EntityObserverManager::instance();
    manager.addObserver(&first, icu::UnicodeString(host::entitytype::GravityLoad));
    // Registering the same observer again for the same type adds nothing: first and second make 2.
    // The observer of the single entity is not part of the count for the type.
    manager.addObserver(&first, icu::UnicodeString(host::entitytype::GravityLoad));
    manager.addObserver(&second, icu::UnicodeString(host::entitytype::GravityLoad));
    manager.addObserver(&ofEntity, load);
    EXPECT_EQ(manager.registrationCount(icu::UnicodeString(host::entitytype::GravityLoad)), 2U);

    // Delivery of 5 starts with first, which sends 6 to all three and then removes second. The
    // outer delivery goes on to ofEntity, which therefore sees 6 before 5. The call reports true
    // although first answers false.
    EXPECT_TRUE(manager.entityChanged(load, 5));
    EXPECT_EQ(first.seen, (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(second.seen, std::vector<std::int32_t>{6});  // removed before its turn for kind 5
    EXPECT_EQ(ofEntity.seen, (std::vector<std::int32_t>{6, 5}));
    EXPECT_FALSE(manager.entityChanged(EntityPointer(), 5));
    // Since the double registration counted once, one removal is enough and the second finds
    // nothing. The total without a type also covers observers of single entities, so it reaches 0
    // only after ofEntity is removed.
    manager.removeObserver(&first, icu::UnicodeString(host::entitytype::GravityLoad));
    manager.removeObserver(&first, icu::UnicodeString(host::entitytype::GravityLoad));
    manager.removeObserver(&ofEntity, load);
    EXPECT_EQ(manager.registrationCount(), 0U);
}

// A run of changes of one type reaches the observers registered for it at each change.
TEST_F(EntitiesTest, ChangesOfOneTypeReachWhoIsRegisteredAtEachChange) {
    auto load = entity(host::entitytype::GravityLoad, "g");
    const icu::UnicodeString type(host::entitytype::GravityLoad);
    auto& manager = EntityObserverManager::instance();
    Counter counter;
    (void)manager.entityChanged(load, 1);
    // A change of this type has just gone by with no observer registered. The one added here must
    // still get the very next change, and must not be sent the earlier one.
    manager.addObserver(&counter, type);
    (void)manager.entityChanged(load, 2);
    manager.removeObserver(&counter, type);
    (void)manager.entityChanged(load, 3);
    manager.addObserver(&counter, type);
    (void)manager.entityChanged(load, 4);
    (void)manager.entityChanged(load, 5);
    // 1 and 3 are absent because nobody was registered at those moments; after the second
    // registration both 4 and 5 arrive.
    EXPECT_EQ(counter.seen, (std::vector<std::int32_t>{2, 4, 5}));
    manager.removeObserver(&counter, type);
}

TEST_F(EntitiesTest, TheModelLockIsReentrantForItsThreadAndEmptyWithoutAModel) {
    using Zyn::PersistenceFW::CAEData::IScopedLockInterface;
    auto model = ServiceHelper::getCurrentModel();
    ASSERT_FALSE(model.isNull());
    Zyn::ZynSmartPointer<IScopedLockInterface> outer;
    Zyn::ZynSmartPointer<IScopedLockInterface> inner;
    // The same thread takes the lock twice without blocking itself; the nesting of 2 says that two
    // releases are needed before another thread can have it.
    ASSERT_TRUE(model->getScopedLock(1, outer).isOk());
    ASSERT_TRUE(model->getScopedLock(1, inner).isOk());
    EXPECT_EQ(inner->getNesting(), 2U);

    // Written by the second thread while this one reads it, hence atomic.
    std::atomic<bool> taken{false};
    std::thread other([&] {
        Zyn::ZynSmartPointer<IScopedLockInterface> lock;
        (void)model->getScopedLock(1, lock);
        taken = true;
    });
    // Gives the other thread time to reach the lock and, if it were free, to take it. The flag
    // must still be false because this thread holds both levels.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(taken);
    inner.release();
    EXPECT_EQ(outer->getNesting(), 1U);
    // The last level must go before the join: the other thread waits inside getScopedLock until
    // then, and joining first would block both for good.
    outer.release();
    other.join();
    EXPECT_TRUE(taken);

    LiveHost::closeModel();
    EXPECT_TRUE(ServiceHelper::getCurrentModel().isNull());
}

// A reference's handle stands for its id for the whole process: asking again for an id, also one
// asked for before many higher ids were, gives the same handle, on either side of where one page
// of handles ends and the next begins; no id names no handle.
TEST(ObjectHandles, EachIdKeepsItsOneHandleWhateverIdsComeAfter) {
    // Gives NoObject for a null handle or one of another class, so a wrong handle fails the
    // comparison instead of being dereferenced.
    const auto objectOf = [](const Zyn::ZynIService& handle) {
        const auto* named = dynamic_cast<const ObjectHandle*>(handle.target());
        return named == nullptr ? NoObject : named->object();
    };
    // Made before the higher ids and held until the end, to be compared with what id 3 gives after
    // the others have been added.
    const Zyn::ZynIService early = ObjectHandle::make(3);
    // 1023 to 1025 and 2048 to 2049 lie on both sides of multiples of 1024, and 9000 skips several
    // thousand ids at once.
    for (const ObjectId id : {ObjectId{1}, ObjectId{1023}, ObjectId{1024}, ObjectId{1025}, ObjectId{2048},
                              ObjectId{2049}, ObjectId{9000}}) {
        const Zyn::ZynIService handle = ObjectHandle::make(id);
        EXPECT_EQ(objectOf(handle), id);
        // Compares addresses, not ids: two separate handles that both name this id would fail
        // here.
        EXPECT_EQ(ObjectHandle::make(id).target(), handle.target()) << id;
    }
    EXPECT_EQ(ObjectHandle::make(3).target(), early.target());
    EXPECT_NE(ObjectHandle::make(1024).target(), ObjectHandle::make(1025).target());
    EXPECT_TRUE(ObjectHandle::make(NoObject).isNull());
}

// A kind's table finds each key it declares and no other; a key declared twice is a mistake of
// the declaration, found when the table is made.
TEST(PropertyDeclaration, FindsWhatItDeclaresAndRefusesAKeyDeclaredTwice) {
    // Each call builds a new declaration, so the same key can go into the table and twice into the
    // refused list. Both declarations use the same getter and setter, which leaves the key as the
    // only thing that tells them apart.
    const auto name = [] {
        return readWrite<ModelObject>(propertykey::Name, &ModelObject::name, &ModelObject::rename);
    };
    const auto description = [] {
        return readWrite<ModelObject>(propertykey::Description, &ModelObject::name, &ModelObject::rename);
    };
    const EntityProperties table{{name(), description()}};
    ASSERT_NE(table.find(propertykey::Name), nullptr);
    EXPECT_EQ(table.find(propertykey::Name)->key, propertykey::Name);
    EXPECT_NE(table.find(propertykey::Description), nullptr);
    // A valid key that this table does not declare gives null, so a caller must check the result
    // before using it.
    EXPECT_EQ(table.find(propertykey::EntityStatus), nullptr);
    EXPECT_EQ(table.find(""), nullptr);
    // The two equal keys are not neighbours, so comparing each key only with the one listed before
    // it would miss them. The constructor throws, and no table comes into being.
    EXPECT_THROW(EntityProperties({name(), description(), name()}), std::logic_error);
}

}  // namespace
}  // namespace host::testing
