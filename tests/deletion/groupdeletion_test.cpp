// Deleting a browser group through the host's delete command: each member goes as deleting it
// alone would take it, through whoever deletes its kind, model object and all; one undo brings the
// group back whole, and redo takes it again.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/sensors.h"
#include "host/workbench/workbench.h"
#include "tests/observers/benchmodel.h"

namespace deletion_test {
namespace {

using namespace observers_test;

// The members each group is given.
constexpr const char* MemberNames[] = {"first", "second"};

struct GroupCase {
    const char* what;
    // The group, in the browser, as the tool that fills it finds or makes it.
    std::function<EntityPointer(const host::BenchPart&)> group;
    // The type of its members, whose entities stand for model objects of `objectClass`.
    const char16_t* memberType;
    const char16_t* objectClass;
};

// The group, shown in the browser as its first member would show it.
EntityPointer shown(EntityPointer group) {
    if (!host::hasBrowserNode(group)) {
        host::ModelBrowserHelper().addNode(group);
    }
    return group;
}

EntityPointer attributeGroupOf(const char16_t* memberType) {
    return shown(host::DisplayNodeManager::instance().getAttrGroupEntity(icu::UnicodeString(memberType)));
}

host::DisplayNodeManager& nodes() {
    return host::DisplayNodeManager::instance();
}

std::vector<GroupCase> groupCases() {
    return {
        {"materials",
         [](const host::BenchPart&) { return attributeGroupOf(host::entitytype::LineIsoMaterial); },
         host::entitytype::LineIsoMaterial, host::objectclass::LineIsoMaterial},
        {"shell sections",
         [](const host::BenchPart&) { return attributeGroupOf(host::entitytype::ShellSectionProperty); },
         host::entitytype::ShellSectionProperty, host::objectclass::ShellSection},
        {"beam spans", [](const host::BenchPart&) { return attributeGroupOf(host::entitytype::BeamSpan); },
         host::entitytype::BeamSpan, host::objectclass::BeamSpan},
        {"loads", [](const host::BenchPart&) { return shown(nodes().getLoadGroup(false, false)); },
         host::entitytype::ModelLoadEventPressure, host::objectclass::ModelLoadEvent},
        {"constraints",
         [](const host::BenchPart&) { return shown(nodes().getConstraintGroup(false, false)); },
         host::entitytype::ModelConstraintEvent, host::objectclass::ModelConstraintEvent},
        {"gravity loads",
         [](const host::BenchPart&) { return shown(nodes().getGravityLoadGroup(false, false, {})); },
         host::entitytype::GravityLoad, host::objectclass::Gravity},
        {"point sensors of a part",
         [](const host::BenchPart& part) {
             return shown(nodes().getPointSensorGroup(entityOf(part.instanceEntityId), false, false));
         },
         host::entitytype::PointSensor, host::objectclass::PointSensor},
    };
}

// The model objects the entities below `group` stand for, down to the leaves.
std::vector<host::ObjectId> objectsBelow(const EntityPointer& group) {
    std::vector<host::ObjectId> objects;
    for (const auto& member : group->getChildren()->getEntities()) {
        if (auto* link = dynamic_cast<host::EntityLink*>(objectOf(member)); link && link->modelObject()) {
            objects.push_back(link->modelObject()->id());
        }
        const auto below = objectsBelow(member);
        objects.insert(objects.end(), below.begin(), below.end());
    }
    return objects;
}

class GroupDeletion : public ::testing::Test {
  protected:
    // How many of the objects the model holds.
    std::size_t liveOf(const std::vector<host::ObjectId>& objects) {
        return static_cast<std::size_t>(std::count_if(objects.begin(), objects.end(), [&](host::ObjectId id) {
            return bench.model().find(id) != nullptr;
        }));
    }

    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
};

TEST_F(GroupDeletion, DeletingAGroupDeletesEachMemberWithItsModelObject) {
    for (const GroupCase& c : groupCases()) {
        SCOPED_TRACE(c.what);
        const std::string start = bench.fingerprint();
        EntityPointer group;
        bench.act([&] {
            group = c.group(plate);
            for (const char* name : MemberNames) {
                const auto member = makeEntity(c.memberType, name, group);
                // The entity of a kind the host makes no object for stands for one the tool made.
                if (auto* link = dynamic_cast<host::EntityLink*>(objectOf(member)); !link->modelObject()) {
                    link->setModelObject(&makeObject(c.objectClass, name));
                }
                host::ModelBrowserHelper().addNode(member);
            }
        });
        ASSERT_EQ(host::browserChildrenOf(group).size(), std::size(MemberNames));
        const auto members = objectsBelow(group);
        ASSERT_EQ(members.size(), std::size(MemberNames));
        for (const auto id : members) {
            EXPECT_EQ(utf8(bench.model().find(id)->typeKey()), utf8(icu::UnicodeString(c.objectClass)));
        }
        const std::string made = bench.fingerprint();
        const std::string madeTree = bench.describeBrowser();

        ASSERT_TRUE(bench.deleteEntity(group->getEntityReference()).isOk());
        EXPECT_EQ(liveOf(members), 0U);
        EXPECT_EQ(bench.model().ofType(c.memberType).size(), 0U);
        EXPECT_FALSE(host::hasBrowserNode(group));
        const std::string tree = bench.describeBrowser();
        for (const char* name : MemberNames) {
            EXPECT_EQ(tree.find(name), std::string::npos) << tree;
        }
        const std::string deleted = bench.fingerprint();

        ASSERT_TRUE(bench.undo());
        EXPECT_EQ(bench.fingerprint(), made);
        EXPECT_EQ(bench.describeBrowser(), madeTree);
        EXPECT_EQ(liveOf(members), members.size());
        ASSERT_TRUE(bench.redo());
        EXPECT_EQ(bench.fingerprint(), deleted);
        // Back to the plate alone for the next group.
        ASSERT_TRUE(bench.undo());
        ASSERT_TRUE(bench.undo());
        EXPECT_EQ(bench.fingerprint(), start);
    }
}

// A coordinate system of a deleted browser group goes through the coordinate-system tool, which
// takes the group along when the system was its last; the host deletes nothing twice.
TEST_F(GroupDeletion, ACoordinateSystemOfADeletedGroupGoesThroughItsTool) {
    EntityPointer group;
    bench.act([&] {
        group = host::DisplayNodeManager::instance().getCoordinateSystemRefGroup(false, false);
        for (const char* name : MemberNames) {
            const auto node = makeEntity(host::entitytype::CoordSystemGroup, name, group);
            (void)makeEntity(host::entitytype::CoordSystemCartesian, name, node);
            host::ModelBrowserHelper().addNode(node);
        }
        host::ModelBrowserHelper().addNode(group);
    });
    const auto systems = objectsBelow(group);
    ASSERT_EQ(systems.size(), std::size(MemberNames));
    const std::string made = bench.fingerprint();
    ASSERT_TRUE(bench.deleteEntity(group->getEntityReference()).isOk());
    EXPECT_EQ(liveOf(systems), 0U);
    EXPECT_EQ(bench.model().ofType(host::entitytype::CoordSystemRefGroup).size(), 0U);
    const std::string deleted = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), made);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), deleted);
}

}  // namespace
}  // namespace deletion_test
