// Deleting point masses and their containers through the built library: what goes with what,
// the one "Delete Entity" step that undo and redo take back and forth exactly, the regrouping of
// the coordinate system the point mass used, and the refusals that change nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/kernel/zynresult.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/sensors.h"
#include "host/api/keys/tools.h"
#include "host/api/logging/loghelper.h"
#include "host/api/tools/entconvert.h"
#include "host/model/entitylist.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/ideleteentitybizlogic.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/observers/benchmodel.h"

namespace deletion_test {
namespace {

using namespace observers_test;
namespace modeling = drovek::vorla::plugin::modeling;

constexpr std::int32_t FrameFailure = 0x7FFFFFFF;

class PointMassDeletion : public ::testing::Test {
  protected:
    void SetUp() override {
        bench.act([&] {
            system = &makeObject(host::objectclass::CoordinateSystem, "Frame(1)");
            const auto refGroup =
                host::DisplayNodeManager::instance().getCoordinateSystemRefGroup(false, false);
            systemEntity = makeCoordinateSystem("Frame(1)", refGroup, system);
            containerObject =
                &makeObject(host::objectclass::PointMassInertiaContainer, "Masses", plate.partId);
            container = makeEntity(host::entitytype::PointMassContainer, "Masses", {}, containerObject);
            host::ModelBrowserHelper().addNode(container);
        });
    }

    EntityPointer addMass(const char* name, bool usesFrame) {
        EntityPointer mass;
        bench.act([&] {
            auto& object = makeObject(host::objectclass::PointMassInertia, name, containerObject->id());
            if (usesFrame) {
                object.addReferenceTo(system->id());
            }
            mass = makeEntity(host::entitytype::PointMass, name, container, &object);
            host::ModelBrowserHelper().addNode(mass);
        });
        return mass;
    }

    // The user deletes the entities: the base plug-in's command hands them to their delete handler.
    Zyn::ZynResult_22_3 deleteThem(const IEntities& entities) {
        Zyn::ZynResult_22_3 result;
        bench.act([&] {
            host::EntityReferenceSequence references;
            for (const auto& entity : entities) {
                references.push_back(entity->getEntityReference());
            }
            const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list(
                host::EntConvert::toEntRefList(references));
            drovek::vorla::plugin::modeling::DataBunch bunch;
            bunch.setValue(host::parameterkey::Entities, list);
            result = host::CmdInvoker("DeleteEntities", true, true, host::plugins::BasePlugin).invoke(bunch);
        });
        return result;
    }

    modeling::IDeleteEntityBizlogic* handlerOf(const icu::UnicodeString& type) {
        const Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry(bench.registry());
        return registry->getBizlogicFactory()->getDeleteEntityHandler(type);
    }

    static std::vector<std::string> trashNames() {
        std::vector<std::string> names;
        for (const auto& object :
             host::EOMTrashbin::instance().contents(icu::UnicodeString(host::EOMTrashbin::SoftDeleteKey))) {
            names.push_back(utf8(object->getName()));
        }
        return names;
    }

    static bool live(const EntityPointer& entity) { return objectOf(entity)->live(); }

    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    host::ModelObject* system = nullptr;
    host::ModelObject* containerObject = nullptr;
    EntityPointer systemEntity;
    EntityPointer container;
};

TEST_F(PointMassDeletion, TheOnlyPointMassTakesItsContainerAlongAndItsFrameBecomesUnreferenced) {
    const auto mass = addMass("Mass(1)", true);
    const auto before = bench.fingerprint();

    ASSERT_TRUE(deleteThem({mass}).isOk());
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Delete Entity");
    EXPECT_FALSE(live(mass));
    EXPECT_FALSE(live(container));
    EXPECT_FALSE(host::hasBrowserNode(mass));
    EXPECT_FALSE(host::hasBrowserNode(container));
    EXPECT_EQ(trashNames(), (std::vector<std::string>{"Mass(1)", "Masses"}));
    // The frame moved to the group of unreferenced systems; the emptied group left the browser.
    const auto unreferenced = host::DisplayNodeManager::instance().queryCoordinateSystemUnRefGroup(false);
    ASSERT_TRUE(unreferenced);
    const EntityPointer node = systemEntity->getParent();
    EXPECT_EQ(node->getParent(), unreferenced);
    EXPECT_EQ(host::browserParentOf(node), unreferenced);
    EXPECT_EQ(host::browserParentOf(systemEntity), node);
    const auto referenced = host::DisplayNodeManager::instance().queryCoordinateSystemRefGroup(false);
    EXPECT_FALSE(referenced && host::hasBrowserNode(referenced));
    const auto after = bench.fingerprint();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(host::browserParentOf(node)->getName(), node->getParent()->getName());
    EXPECT_EQ(host::browserParentOf(systemEntity), node);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
}

TEST_F(PointMassDeletion, OneOfTwoPointMassesLeavesTheContainer) {
    const auto first = addMass("Mass(1)", false);
    const auto second = addMass("Mass(2)", false);
    ASSERT_TRUE(deleteThem({first}).isOk());
    EXPECT_FALSE(live(first));
    EXPECT_TRUE(live(container));
    EXPECT_TRUE(live(second));
    EXPECT_EQ(trashNames(), std::vector<std::string>{"Mass(1)"});
}

// Containers are worked through in the order they were made, whatever the order of the picks.
TEST_F(PointMassDeletion, MassesOfTwoContainersGoContainerByContainer) {
    EntityPointer later;
    bench.act([&] {
        auto& otherObject = makeObject(host::objectclass::PointMassInertiaContainer, "Others", plate.partId);
        auto others = makeEntity(host::entitytype::PointMassContainer, "Others", {}, &otherObject);
        auto& object = makeObject(host::objectclass::PointMassInertia, "Mass(2)", otherObject.id());
        later = makeEntity(host::entitytype::PointMass, "Mass(2)", others, &object);
    });
    const auto first = addMass("Mass(1)", false);
    ASSERT_TRUE(deleteThem({later, first, first}).isOk());
    EXPECT_EQ(trashNames(), (std::vector<std::string>{"Mass(1)", "Masses", "Mass(2)", "Others"}));
}

TEST_F(PointMassDeletion, AContainerTakesAllItsMembersAlong) {
    const std::vector<EntityPointer> masses{addMass("Mass(1)", false), addMass("Mass(2)", false),
                                            addMass("Mass(3)", true)};
    const auto before = bench.fingerprint();
    ASSERT_TRUE(deleteThem({container}).isOk());
    EXPECT_FALSE(live(container));
    for (const auto& mass : masses) {
        EXPECT_FALSE(live(mass));
        EXPECT_FALSE(host::hasBrowserNode(mass));
    }
    EXPECT_EQ(trashNames(), (std::vector<std::string>{"Masses", "Mass(1)", "Mass(2)", "Mass(3)"}));
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
}

// A container picked together with members of its own, in either order, goes once with each
// member: nothing is trashed or told twice, and one undo and redo take the whole selection.
TEST_F(PointMassDeletion, AContainerPickedWithItsMembersGoesOnceWithEach) {
    const auto first = addMass("Mass(1)", false);
    const auto second = addMass("Mass(2)", true);
    const auto before = bench.fingerprint();
    for (const IEntities& picks : {IEntities{first, container}, IEntities{container, second, first}}) {
        SCOPED_TRACE(picks.size());
        KindProbe massProbe(host::entitytype::PointMass);
        KindProbe containerProbe(host::entitytype::PointMassContainer);
        const auto steps = bench.undoStack().undoCount();
        ASSERT_TRUE(deleteThem(picks).isOk());
        EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
        EXPECT_FALSE(live(container));
        EXPECT_FALSE(host::hasBrowserNode(container));
        std::vector<std::string> trashed = trashNames();
        std::sort(trashed.begin(), trashed.end());
        EXPECT_EQ(trashed, (std::vector<std::string>{"Mass(1)", "Mass(2)", "Masses"}));
        const auto removals = [](const KindProbe& probe) {
            std::vector<std::string> removed;
            for (std::size_t i = 0; i < probe.kinds.size(); ++i) {
                if (probe.kinds[i] == host::ChangeKind::Removed) {
                    removed.push_back(probe.names[i]);
                }
            }
            std::sort(removed.begin(), removed.end());
            return removed;
        };
        EXPECT_EQ(removals(massProbe), (std::vector<std::string>{"Mass(1)", "Mass(2)"}));
        EXPECT_EQ(removals(containerProbe), std::vector<std::string>{"Masses"});
        const auto after = bench.fingerprint();

        ASSERT_TRUE(bench.undo());
        EXPECT_EQ(bench.fingerprint(), before);
        EXPECT_TRUE(live(container) && live(first) && live(second));
        EXPECT_TRUE(host::hasBrowserNode(first) && host::hasBrowserNode(second));
        ASSERT_TRUE(bench.redo());
        EXPECT_EQ(bench.fingerprint(), after);
        ASSERT_TRUE(bench.undo());
        EXPECT_EQ(bench.fingerprint(), before);
        EXPECT_TRUE(trashNames().empty());
    }
}

TEST_F(PointMassDeletion, NothingToDeleteIsAFailureWithNoCommandAndNoChange) {
    const auto mass = addMass("Mass(1)", false);
    const auto loose = makeEntity(host::entitytype::Connection, "Spring(1)");
    bench.act([] {});
    const auto before = bench.fingerprint();
    const auto steps = bench.undoStack().undoCount();

    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
    const auto empty =
        handlerOf(host::entitytype::PointMass)->deleteEntities(host::EntityList::make({}), command);
    EXPECT_EQ(empty.status(), FrameFailure);
    const auto none = handlerOf(host::entitytype::PointMass)->deleteEntities({}, command);
    EXPECT_EQ(none.status(), FrameFailure);
    // A connection without a container is not deleted, and no empty step is made for it.
    const auto lonely =
        handlerOf(host::entitytype::Connection)->deleteEntities(host::EntityList::make({loose}), command);
    EXPECT_EQ(lonely.status(), FrameFailure);
    EXPECT_FALSE(command);
    EXPECT_FALSE(deleteThem({loose}).isOk());

    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(live(mass));
}

// A host call that raises inside the deletion (here the cast of an entity without a model object)
// is logged as an error and answered as a failure; the failed command leaves the model as it was.
TEST_F(PointMassDeletion, ARaisingHostCallIsLoggedAndLeavesNothing) {
    const auto mass = addMass("Mass(1)", false);
    EntityPointer bare;
    bench.act([&] { bare = makeEntity(host::entitytype::PointMass, "Bare", container); });
    const auto before = bench.fingerprint();
    const auto steps = bench.undoStack().undoCount();
    host::LogHelper::instance().clear();

    EXPECT_FALSE(deleteThem({mass, bare}).isOk());
    const auto errors = host::LogHelper::instance().entriesAt(3);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors.front().text.find("DeleteEntityImpl1::deleteEntities"), std::string::npos);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(live(mass));
}

// The kinds of what a delete handler takes: each member type with the container that holds it.
struct HeldKind {
    const char* what;
    const char16_t* memberType;
    const char16_t* memberClass;
    const char16_t* containerType;
    // The container as its tool makes it for the plate: a group of the browser or an entity with
    // a model object of its own.
    std::function<EntityPointer(const host::BenchPart&)> container;
};

std::vector<HeldKind> heldKinds() {
    return {
        {"connectors", host::entitytype::Connection, host::objectclass::Connection,
         host::entitytype::ConnectorsGroup,
         [](const host::BenchPart& part) {
             return host::DisplayNodeManager::instance().getConnectorGroup(entityOf(part.partEntityId));
         }},
        {"interface points", host::entitytype::InterfacePoint, host::objectclass::InterfacePoint,
         host::entitytype::InterfacePointContainer,
         [](const host::BenchPart& part) {
             return host::DisplayNodeManager::instance().getInterfacePointGroup(entityOf(part.partEntityId));
         }},
        {"point masses", host::entitytype::PointMass, host::objectclass::PointMassInertia,
         host::entitytype::PointMassContainer,
         [](const host::BenchPart& part) {
             auto& object = makeObject(host::objectclass::PointMassInertiaContainer, "Held", part.partId);
             return makeEntity(host::entitytype::PointMassContainer, "Held", {}, &object);
         }},
    };
}

// The observers of a kind hear of every entity its delete handler takes out of the model, and of
// the container that lost a member, as they hear of what the host deletes itself; undo tells them
// the entities are back, and redo that they are gone again.
TEST_F(PointMassDeletion, ObserversHearOfWhatADeleteHandlerTakesAndOfItsUndoAndRedo) {
    using Heard = std::vector<std::pair<std::int32_t, std::string>>;
    const auto heard = [](KindProbe& probe) {
        Heard all;
        for (std::size_t i = 0; i < probe.kinds.size(); ++i) {
            all.emplace_back(probe.kinds[i], probe.names[i]);
        }
        probe.kinds.clear();
        probe.names.clear();
        return all;
    };
    using namespace host::ChangeKind;
    for (const HeldKind& kind : heldKinds()) {
        SCOPED_TRACE(kind.what);
        EntityPointer held;
        std::vector<EntityPointer> members;
        bench.act([&] {
            held = kind.container(plate);
            host::ModelBrowserHelper().addNode(held);
            for (const char* name : {"first", "second"}) {
                auto& object = makeObject(kind.memberClass, name, plate.partId);
                members.push_back(makeEntity(kind.memberType, name, held, &object));
                host::ModelBrowserHelper().addNode(members.back());
            }
        });
        const std::string name = utf8(held->getName());
        KindProbe memberProbe(kind.memberType);
        KindProbe containerProbe(kind.containerType);

        ASSERT_TRUE(deleteThem({members[0]}).isOk());
        EXPECT_EQ(heard(memberProbe), (Heard{{Removed, "first"}}));
        EXPECT_EQ(heard(containerProbe), (Heard{{ChildCountChanged, name}}));

        ASSERT_TRUE(deleteThem({members[1]}).isOk());
        EXPECT_FALSE(live(held));
        EXPECT_EQ(heard(memberProbe), (Heard{{Removed, "second"}}));
        EXPECT_EQ(heard(containerProbe), (Heard{{Removed, name}}));
        ASSERT_TRUE(bench.undo());
        EXPECT_EQ(heard(memberProbe), (Heard{{Created, "second"}}));
        EXPECT_EQ(heard(containerProbe), (Heard{{Created, name}}));
        ASSERT_TRUE(bench.redo());
        EXPECT_EQ(heard(memberProbe), (Heard{{Removed, "second"}}));
        EXPECT_EQ(heard(containerProbe), (Heard{{Removed, name}}));
        ASSERT_TRUE(bench.undo());
        ASSERT_TRUE(bench.undo());
        (void)heard(memberProbe);
        (void)heard(containerProbe);

        // The container takes its members along.
        ASSERT_TRUE(deleteThem({held}).isOk());
        EXPECT_EQ(heard(containerProbe), (Heard{{Removed, name}}));
        EXPECT_EQ(heard(memberProbe), (Heard{{Removed, "first"}, {Removed, "second"}}));
        ASSERT_TRUE(bench.undo());
        // Undo tells them in the order it puts them back.
        Heard back = heard(memberProbe);
        std::sort(back.begin(), back.end());
        EXPECT_EQ(back, (Heard{{Created, "first"}, {Created, "second"}}));
        EXPECT_EQ(heard(containerProbe), (Heard{{Created, name}}));
        // Back to the plate alone for the next kind.
        ASSERT_TRUE(bench.undo());
    }
}

// A tool whose handler removes what it deletes without telling (the point sensors' removal, which
// takes the part's group along with its last sensor) is told for through the host.
TEST_F(PointMassDeletion, ObserversHearOfThePointSensorsTheirToolDeletes) {
    EntityPointer group;
    std::vector<EntityPointer> sensors;
    bench.act([&] {
        group = host::DisplayNodeManager::instance().getPointSensorGroup(entityOf(plate.instanceEntityId));
        host::ModelBrowserHelper().addNode(group);
        for (const char* name : {"first", "second"}) {
            auto& object = makeObject(host::objectclass::PointSensor, name, plate.partId);
            sensors.push_back(makeEntity(host::entitytype::PointSensor, name, group, &object));
            host::ModelBrowserHelper().addNode(sensors.back());
        }
    });
    KindProbe sensorProbe(host::entitytype::PointSensor);
    KindProbe groupProbe(host::entitytype::PointSensorGroup);
    ASSERT_TRUE(deleteThem({sensors[0]}).isOk());
    EXPECT_EQ(sensorProbe.kinds, std::vector<std::int32_t>{host::ChangeKind::Removed});
    EXPECT_EQ(groupProbe.kinds, std::vector<std::int32_t>{host::ChangeKind::ChildCountChanged});
    ASSERT_TRUE(deleteThem({sensors[1]}).isOk());
    EXPECT_FALSE(live(group));
    EXPECT_EQ(sensorProbe.names, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(groupProbe.kinds.back(), host::ChangeKind::Removed);
}

}  // namespace
}  // namespace deletion_test
