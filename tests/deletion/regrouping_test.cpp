// The regrouping of coordinate systems by use, run directly in a fresh host: a system moves to the
// group that matches whether some model object uses it, groups are made when needed and leave the
// browser when emptied, and a second run changes nothing.

#include <gtest/gtest.h>

#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/trashbin.h"
#include "host/api/model/coordinatesystems.h"
#include "host/api/model/typekeys.h"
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
        systemEntity = makeEntity(host::entitytype::CoordSystemCartesian, "Frame(1)", referenced, system);
        host::ModelBrowserHelper().addNode(systemEntity);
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
};

TEST_F(Regrouping, ASystemFollowsItsUseBetweenTheTwoGroups) {
    run({system});
    EXPECT_EQ(systemEntity->getParent(), referenced);
    EXPECT_FALSE(unreferencedGroup());

    // Its user gone, the system moves to a new group of unreferenced systems, shown with it; the
    // emptied group of referenced ones leaves the browser.
    trash(user);
    run({system, system});
    const auto unreferenced = unreferencedGroup();
    ASSERT_TRUE(unreferenced);
    EXPECT_EQ(systemEntity->getParent(), unreferenced);
    EXPECT_EQ(host::browserParentOf(systemEntity), unreferenced);
    EXPECT_FALSE(host::hasBrowserNode(referenced));
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IBaseCoordSysInterface> frame(systemEntity);
    EXPECT_FALSE(frame->needsShowForEditing());

    const std::string shown = host::describeBrowser();
    run({system});
    EXPECT_EQ(host::describeBrowser(), shown);

    // The user back, the system moves back and the referenced group returns to the browser.
    (void)host::EOMTrashbin::instance().restore(icu::UnicodeString(host::EOMTrashbin::SoftDeleteKey));
    run({system});
    EXPECT_EQ(systemEntity->getParent()->getName(), referenced->getName());
    EXPECT_TRUE(host::hasBrowserNode(systemEntity->getParent()));
    EXPECT_EQ(host::browserParentOf(systemEntity), systemEntity->getParent());
    EXPECT_FALSE(host::hasBrowserNode(unreferenced));
}

TEST_F(Regrouping, ACrossSectionSensorKeepsItsPlanesSystemReferenced) {
    trash(user);
    auto& plane = makeObject(host::objectclass::Plane, "Plane");
    plane.addReferenceTo(system->id());
    auto& sensor = makeObject(host::objectclass::CrossSectionSensor, "Cut");
    sensor.addReferenceTo(plane.id());
    run({system});
    EXPECT_EQ(systemEntity->getParent(), referenced);
    trash(&sensor);
    run({system});
    EXPECT_EQ(systemEntity->getParent(), unreferencedGroup());
}

TEST_F(Regrouping, ObjectsThatAreNoSystemsOnlyLetAnEmptyGroupGo) {
    const std::string shown = host::describeBrowser();
    run({user});
    EXPECT_EQ(host::describeBrowser(), shown);
    run({});
    EXPECT_EQ(host::describeBrowser(), shown);

    (void)referenced->removeChild(systemEntity);
    run({user});
    EXPECT_FALSE(host::hasBrowserNode(referenced));
}

}  // namespace
}  // namespace deletion_test
