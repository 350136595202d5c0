// The point masses the host keeps: an instance's one container, found or made by its manager, and a
// point mass whose model object owns its regions and lies in that container, with undo putting the
// model back.

#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/api/connections/pointmasses.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "host/model/frameworkobject.h"
#include "host/workbench/workbench.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// Fetches the manager anew on each call, so a test can ask again after an undo without keeping a
// pointer. It is null if the factory's manager does not answer this interface.
Zyn::ZynSmartPointer<modeling::IPointMassContainerEntityManagerInterface> containerManager() {
    Zyn::ZynSmartPointer<modeling::IPointMassContainerEntityManagerInterface> manager;
    manager.narrowFrom(host::ServiceHelper::getEntityFactory()
                           ->getEntityManager(host::entitytype::PointMassContainer)
                           .target(),
                       false);
    return manager;
}

// Turns an id from the bench into the entity pointer that the managers take and that the tests
// compare parents and owners with.
EntityPointer entityOfId(host::Workbench& bench, host::ObjectId id) {
    return host::pointerTo<drovek::vorla::appfw::IEntityInterface>(bench.model().find(id));
}

TEST(PointMassModel, AnInstanceHasOneContainerWhichItsPartFindsToo) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    const auto manager = containerManager();
    ASSERT_TRUE(manager);
    const EntityPointer instance = entityOfId(bench, plate.instanceId);
    // Looking for a container does not make one, so an instance that was just added answers null.
    EXPECT_TRUE(manager->getContainer(instance).isNull());

    EntityPointer made;
    // Changes to the model run inside an act of the bench, while plain lookups are made outside
    // it.
    bench.act([&] { made = manager->createContainer(instance); });
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getTypeName(), icu::UnicodeString(host::entitytype::PointMassContainer));
    // The manager was given the instance by its instanceId, yet the container's parent is the
    // entity found by instanceEntityId. The two ids are not interchangeable in these checks.
    EXPECT_EQ(made->getParent(), entityOfId(bench, plate.instanceEntityId));
    // The part stands for its first instance; a second container is not made.
    EXPECT_EQ(manager->getContainer(entityOfId(bench, plate.partId)), made);
    // A second creation answers null and not the container that is there, so a caller who wants
    // the existing one must use getContainer.
    bench.act([&] { EXPECT_TRUE(manager->createContainer(instance).isNull()); });
    // Something that is no instance has none.
    EXPECT_TRUE(manager->getContainer(entityOfId(bench, plate.bodyId)).isNull());
}

TEST(PointMassModel, APointMassOwnsItsRegionsAndLiesInItsInstancesContainer) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    // Taken once the plate is in the model, so the undo below has to lead back to the plate alone.
    const auto before = bench.fingerprint();
    Zyn::ZynSmartPointer<modeling::IPointMassEntityInterface> pointMass;
    Zyn::ZynSmartPointer<modeling::IPointMassContainerEntityInterface> container;
    // Container, model object, region and entity are all made in this one act, so a single undo
    // takes them away together. A failed ASSERT in here leaves the lambda and not the test, which
    // is why the point mass is asserted again after it.
    bench.act([&] {
        container.narrowFrom(
            containerManager()->createContainer(entityOfId(bench, plate.instanceId)).target(), false);
        ASSERT_TRUE(container);
        container->setUp();
        const auto object = host::ServiceHelper::getEOMObjectFactory()->createObject(
            host::objectclass::PointMassInertia, u"Engine", host::ServiceHelper::getCurrentModel());
        // The factory hands out a general object; the region and the element id are set through
        // the inertia interface narrowed from it.
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointMassInertiaInterface> inertia;
        inertia.narrowFrom(object.target(), false);
        ASSERT_TRUE(inertia);
        const auto point =
            host::RegionHelper::buildPointRegion(10, 20, 5, false, host::ServiceHelper::getCurrentModel());
        // Handing the region over makes the object its parent, which is checked further down
        // through the point's getParent.
        inertia->setLocationRegion(point);
        inertia->setElementId(7);
        // The entity is made for the object that already exists, so the name, the region and the
        // id set on that object are what the entity shows later.
        pointMass.narrowFrom(
            host::ServiceHelper::getEntityFactory()->createEntityForObject(object, {}).target(), false);
        ASSERT_TRUE(pointMass);
        pointMass->setUp();
        // Membership is told to both sides: the point mass is attached to the container, then the
        // container files it under its name, here "Engine". Both have been set up before this.
        pointMass->attachToContainer(container);
        EXPECT_TRUE(container->addPointMass(pointMass, pointMass->getName()));
    });
    ASSERT_TRUE(pointMass);
    EXPECT_EQ(pointMass->getTypeName(), icu::UnicodeString(host::entitytype::PointMass));
    EXPECT_EQ(pointMass->getDisplayName(), u"Engine");
    EXPECT_EQ(pointMass->getOwner(), entityOfId(bench, plate.instanceEntityId));
    EXPECT_EQ(container->getPointMassNames().size(), 1U);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface> point;
    point.narrowFrom(pointMass->getEndPointRegion().target(), false);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->getLocation(), (Zyn::ZynDouble3DPoint{10, 20, 5}));
    EXPECT_TRUE(pointMass->getApplicationRegions().empty());
    // The point mass's model object lies in the container's, which lies in the instance.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointMassInertiaInterface> inertia;
    // The entity also answers the model object's interface, so the id 7 set on the object can be
    // read through it.
    inertia.narrowFrom(pointMass.target(), false);
    ASSERT_TRUE(inertia);
    EXPECT_EQ(inertia->getElementId(), 7);
    ASSERT_TRUE(inertia->getParent());
    EXPECT_EQ(inertia->getParent()->getTypeName(),
              icu::UnicodeString(host::objectclass::PointMassInertiaContainer));
    EXPECT_EQ(inertia->getParent()->getParent()->getTypeName(),
              icu::UnicodeString(host::objectclass::Instance));
    EXPECT_EQ(point->getParent(), Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(inertia));
    const auto after = bench.fingerprint();
    // One undo must restore the earlier fingerprint and leave the instance without a container,
    // and one redo must give exactly the state read just before.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(containerManager()->getContainer(entityOfId(bench, plate.instanceId)).isNull());
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
}

}  // namespace
