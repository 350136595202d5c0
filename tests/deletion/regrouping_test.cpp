// The regrouping of coordinate systems by use, run directly in a fresh host: a system's node moves
// to the group that matches whether some model object uses it, the system staying under its node;
// groups are made when needed, come to the browser with what they hold, and leave it when emptied;
// a second run changes nothing.

#include <gtest/gtest.h>

#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/sensors.h"
#include "host/model/frameworkobject.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "tests/observers/benchmodel.h"

namespace deletion_test {
namespace {

using namespace observers_test;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

class Regrouping : public ::testing::Test {
  protected:
    void SetUp() override {
        host::LiveHost::startFresh();
        system = &makeObject(host::objectclass::CoordinateSystem, "Frame(1)");
        user = &makeObject(host::objectclass::PointMassInertia, "Mass(1)");
        user->addReferenceTo(system->id());
        referenced = host::DisplayNodeManager::instance().getCoordinateSystemRefGroup(false, false);
        systemEntity = makeCoordinateSystem("Frame(1)", referenced, system);
        node = systemEntity->getParent();
    }
    void TearDown() override { host::LiveHost::shutDown(); }

    void run(const std::vector<host::ModelObject*>& objects) {
        Zyn::EOM::IEOMObjectSequence sequence;
        for (host::ModelObject* object : objects) {
            sequence.push_back(host::pointerTo<Zyn::EOM::IEOMObjectInterface>(object));
        }
        drovek::vorla::plugin::modeling::CoordiSysReparentingBizlogic().runExtraLogic(sequence);
    }
    static EntityPointer unreferencedGroup() {
        return host::DisplayNodeManager::instance().queryCoordinateSystemUnRefGroup(false);
    }
    static void trash(host::ModelObject* object) {
        Zyn::EOM::IEOMObjectSequence objects;
        objects.push_back(host::pointerTo<Zyn::EOM::IEOMObjectInterface>(object));
        (void)host::EOMTrashbin::instance().softDelete(objects);
    }

    host::ModelObject* system = nullptr;
    host::ModelObject* user = nullptr;
    EntityPointer referenced;
    EntityPointer systemEntity;
    EntityPointer node;
};

// The node sits in its group and the system under its node, in the model and in the browser.
void expectPlaced(const EntityPointer& system, const EntityPointer& node, const EntityPointer& group) {
    EXPECT_EQ(system->getParent(), node);
    EXPECT_EQ(node->getParent(), group);
    EXPECT_EQ(host::browserParentOf(node), group);
    EXPECT_EQ(host::browserParentOf(system), node);
}

TEST_F(Regrouping, ASystemsNodeFollowsItsUseBetweenTheTwoGroups) {
    run({system});
    expectPlaced(systemEntity, node, referenced);
    EXPECT_FALSE(unreferencedGroup());

    // Its user gone, the node moves to a new group of unreferenced systems, which comes to the
    // browser with the node and the system under it; the emptied group of referenced ones leaves.
    trash(user);
    run({system, system});
    const auto unreferenced = unreferencedGroup();
    ASSERT_TRUE(unreferenced);
    expectPlaced(systemEntity, node, unreferenced);
    EXPECT_FALSE(host::hasBrowserNode(referenced));
    const Zyn::ZynSmartPointer<drovek::vorla::plugin::baseplugin::IBaseCoordSysInterface> frame(systemEntity);
    EXPECT_FALSE(frame->needsShowForEditing());

    const std::string shown = host::describeBrowser();
    run({system});
    EXPECT_EQ(host::describeBrowser(), shown);

    // The user back, the node moves back, and the referenced group returns to the browser with it.
    (void)host::EOMTrashbin::instance().restore(icu::UnicodeString(host::EOMTrashbin::SoftDeleteKey));
    run({system});
    ASSERT_TRUE(node->getParent());
    EXPECT_EQ(node->getParent()->getName(), referenced->getName());
    expectPlaced(systemEntity, node, node->getParent());
    EXPECT_TRUE(host::hasBrowserNode(node->getParent()));
    EXPECT_FALSE(host::hasBrowserNode(unreferenced));
}

TEST_F(Regrouping, ANodeJoinsAGroupThatIsShownAlready) {
    auto& idle = makeObject(host::objectclass::CoordinateSystem, "Frame(2)");
    const auto unreferenced =
        host::DisplayNodeManager::instance().getCoordinateSystemUnRefGroup(false, false);
    host::ModelBrowserHelper().addNode(unreferenced);
    const EntityPointer idleEntity = makeCoordinateSystem("Frame(2)", unreferenced, &idle);
    const EntityPointer idleNode = idleEntity->getParent();

    trash(user);
    run({&idle, system});
    expectPlaced(systemEntity, node, unreferenced);
    expectPlaced(idleEntity, idleNode, unreferenced);
    EXPECT_EQ(host::browserChildrenOf(unreferenced), (IEntities{idleNode, node}));
}

TEST_F(Regrouping, ACrossSectionSensorKeepsItsPlanesSystemReferenced) {
    trash(user);
    auto& plane = makeObject(host::objectclass::Plane, "Plane");
    plane.addReferenceTo(system->id());
    auto& sensor = makeObject(host::objectclass::CrossSectionSensor, "Cut");
    sensor.addReferenceTo(plane.id());
    run({system});
    EXPECT_EQ(node->getParent(), referenced);
    trash(&sensor);
    run({system});
    EXPECT_EQ(node->getParent(), unreferencedGroup());
}

TEST_F(Regrouping, ObjectsThatAreNoSystemsOnlyLetAnEmptyGroupGo) {
    const std::string shown = host::describeBrowser();
    run({user});
    EXPECT_EQ(host::describeBrowser(), shown);
    run({});
    EXPECT_EQ(host::describeBrowser(), shown);

    (void)referenced->removeChild(node);
    run({user});
    EXPECT_FALSE(host::hasBrowserNode(referenced));
}

}  // namespace
}  // namespace deletion_test
