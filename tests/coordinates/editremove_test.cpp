// Coordinate systems changed through the host's "EditCoordinateSystem" command, listed by the group
// they are filed in, and removed by the tool's service (also when the user deletes them) with the
// browser groups they leave empty, each with undo and redo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/coordinates.h"
#include "host/api/undo/urmodelingcommon.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/display/displaystate.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynicoordinatesystembizlogicinterface.h"
#include "tests/support/texts.h"

namespace {

using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::DataBunch;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// Orientation type 0 and origin (1, 2, 3) are fixed, so bundles made here differ only in name and
// type. An edit of a system made with the same name therefore changes its type and nothing else.
DataBunch systemBundle(const char16_t* name, std::int32_t type) {
    DataBunch bundle;
    bundle.setValue("name", icu::UnicodeString(name));
    bundle.setValue(host::coordinatekey::Type, type);
    bundle.setValue(host::coordinatekey::OrientationType, std::int32_t{0});
    bundle.setValue(host::coordinatekey::OriginPoint, Zyn::ZynDouble3DPoint{1.0, 2.0, 3.0});
    return bundle;
}

// The result starts as a failure, so a command that hands back no result cannot pass for a
// success. What invoke itself returns is dropped: callers judge by the tool's result alone. The
// invocation runs inside the bench's act, as the other model changes in these tests do.
Zyn::ZynResult_22_3 run(host::Workbench& bench, const char* command, const DataBunch& arguments) {
    Zyn::ZynResult_22_3 toolResult = Zyn::ZynResult_22_3::failure();
    bench.act([&] {
        host::CmdInvoker invoker(command, host::plugins::ModelingPlugin);
        (void)invoker.invoke(arguments);
        (void)(invoker.getReturnValue() >>= toolResult);
    });
    return toolResult;
}

// The command's result does not carry the new entity, so it is taken as the last Cartesian system
// the factory lists. That relies on the factory listing systems in creation order and on type 0
// being Cartesian. A failed creation is only recorded by the EXPECT: the caller then gets an older
// system, or a null pointer if there is none.
EntityPointer createSystem(host::Workbench& bench, const char16_t* name) {
    DataBunch arguments;
    arguments.setValue("cmdParams", systemBundle(name, 0).toCmdParams());
    EXPECT_TRUE(run(bench, "CreateCoordinateSystem", arguments).isOk());
    const auto systems = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(u"Simulation.CoordSystem.Cartesian"));
    return systems.empty() ? EntityPointer() : systems[systems.size() - 1];
}

// The requested name is fixed to "CS 1" while the old name is read from the entity, so this
// changes only the type for a system already called "CS 1" and would also rename any other. The
// entity is passed by reference next to the parameters, which lets a test hand in something that
// is no coordinate system.
Zyn::ZynResult_22_3 editSystem(host::Workbench& bench, const EntityPointer& system, std::int32_t type) {
    DataBunch parameters = systemBundle(u"CS 1", type);
    parameters.setValue("oldName", system->getName());
    DataBunch arguments;
    arguments.setValue("cmdParams", parameters.toCmdParams());
    arguments.setValue("entRefCoordinateSystem", system->getEntityReference());
    return run(bench, "EditCoordinateSystem", arguments);
}

// CoordinateHelper::getType takes the coordinate system interface, while the factory hands out
// plain entities.
host::CoordinateHelper::SystemPointer asSystem(const EntityPointer& entity) {
    host::CoordinateHelper::SystemPointer system;
    system.narrowFrom(entity.target(), false);
    return system;
}

// The service is registered under the name of the create command, yet it also carries edit and
// remove. Calling it directly bypasses the invoker: the caller receives the undo command and has
// to push it itself, or there is no step to undo.
Zyn::ZynSmartPointer<modeling::ZynICoordinateSystemBizLogicInterface> coordinateService() {
    Zyn::ZynSmartPointer<modeling::ZynICoordinateSystemBizLogicInterface> service;
    service.narrowFrom(host::RegistryAccess::featureService("CreateCoordinateSystem").target(), false);
    return service;
}

TEST(CoordinateSystemEditing, ChangesTypeAndValuesWithUndoAndRedo) {
    host::Workbench bench;
    const auto system = createSystem(bench, u"CS 1");
    ASSERT_TRUE(system);
    // Taken after the creation, so the single undo below must take back the edit alone and leave
    // the system in place.
    const std::string before = bench.fingerprint();

    ASSERT_TRUE(editSystem(bench, system, 1).isOk());

    EXPECT_EQ(host::CoordinateHelper::getType(asSystem(system)), 1);
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Edit Coordinate System");
    const auto& shown = bench.messages().back();
    EXPECT_EQ(shown.key, "MSG_COORDINATE_SYSTEM_EDITED");
    // An ASSERT, because the next line indexes the first argument.
    ASSERT_EQ(shown.arguments.size(), 1U);
    EXPECT_EQ(utf8(shown.arguments[0]), "CS 1");

    // The edited state has to be captured before the undo, or there would be nothing to compare
    // the redo with.
    const std::string after = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(host::CoordinateHelper::getType(asSystem(system)), 0);
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
}

// Two refusals are covered: a wrong entity sent through the command, and a right entity with a
// wrong type sent straight to the service.
TEST(CoordinateSystemEditing, RefusesWhatIsNoSystemAndChangesNothing) {
    host::Workbench bench;
    const auto system = createSystem(bench, u"CS 1");
    // The system's parent is a real entity in the model but no coordinate system, so the refusal
    // comes from what it is and not from a missing reference.
    const auto group = system->getParent();
    ASSERT_TRUE(group);
    const std::string before = bench.fingerprint();
    // Counted separately from the fingerprint, so that a refused edit which still leaves a step on
    // the undo stack is noticed.
    const std::size_t steps = bench.undoStack().undoLabels().size();

    EXPECT_EQ(editSystem(bench, group, 1).status(), Zyn::ZynStatusFailure);
    DataBunch wrongType = systemBundle(u"CS 1", 7);
    Zyn::ZynResult_22_3 result;
    // Calling the service directly exposes the command, which must stay empty on refusal; the
    // invoker would return only the result.
    modeling::ZynICoordinateSystemBizLogicInterface::Command command;
    coordinateService()->edit(result, system, wrongType.toCmdParams(), command);
    EXPECT_FALSE(result.isOk());
    EXPECT_FALSE(command);

    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoLabels().size(), steps);
}

// What a list of systems shows of each group: the names and ids of the entities that group holds,
// in the order the systems were made.
TEST(CoordinateSystemListing, NamesAndIdsAreThoseOfTheEntitiesEachGroupHolds) {
    // The systems are made as 3, 1, 2 so that creation order differs from name order; a list
    // sorted by name would start with CS 1 and fail.
    host::Workbench bench;
    (void)createSystem(bench, u"CS 3");
    const auto moved = createSystem(bench, u"CS 1");
    (void)createSystem(bench, u"CS 2");
    bench.act([&] {
        // The group is fetched inside the act, together with the move that fills it.
        const auto referenced =
            host::DisplayNodeManager::instance().getCoordinateSystemRefGroup(false, false);
        // A system hangs below a node of its own, and that node hangs below the group. The node is
        // what moves, and both directions of the link are set by hand: out of the old group's
        // children, into the new one's, then its parent.
        const auto node = moved->getParent();
        (void)node->getParent()->removeChild(node);
        (void)referenced->addChild(node);
        (void)node->setParent(referenced);
    });
    using Flag = host::StandCoordinateSystemRefFLag;
    // Names are returned in list order, so the comparisons below check the order as well as the
    // content.
    const auto namesOf = [](Flag which) {
        std::vector<std::wstring> names;
        for (const auto& system : host::CoordinateHelper::listStandBaseCoords(which)) {
            names.push_back(system.name);
        }
        return names;
    };
    // CS 1 keeps its second place although it now lies in another group: the full list follows
    // creation, not grouping.
    EXPECT_EQ(namesOf(Flag::All), (std::vector<std::wstring>{L"CS 3", L"CS 1", L"CS 2"}));
    EXPECT_EQ(namesOf(Flag::Referenced), std::vector<std::wstring>{L"CS 1"});
    EXPECT_EQ(namesOf(Flag::Unreferenced), (std::vector<std::wstring>{L"CS 3", L"CS 2"}));
    for (const Flag which : {Flag::All, Flag::Referenced, Flag::Unreferenced}) {
        const auto entities = host::CoordinateHelper::getStandBaseCoordsFromMB(which);
        const auto listed = host::CoordinateHelper::listStandBaseCoords(which);
        // This must stop the test on a mismatch, because the loop indexes both lists by the size
        // of one.
        ASSERT_EQ(listed.size(), entities.size());
        for (std::size_t index = 0; index < listed.size(); ++index) {
            EXPECT_EQ(listed[index].name,
                      Zyn::StringUtilityInstance_22_3::wstringFromUString(entities[index]->getName()));
            EXPECT_EQ(listed[index].id, entities[index]->getEntityReference().objectId());
        }
    }
}

// First is alone in the referenced group; second and third stay in the unreferenced one. Removing
// first and second thus empties one group and leaves the other standing because of third.
TEST(CoordinateSystemRemoval, TakesTheGroupItEmptiesAlongWithUndoAndRedo) {
    host::Workbench bench;
    const auto first = createSystem(bench, u"CS 1");
    const auto second = createSystem(bench, u"CS 2");
    const auto third = createSystem(bench, u"CS 3");
    auto& groups = host::DisplayNodeManager::instance();
    // Kept outside the lambda, since the group's id is needed after the group has left the
    // browser.
    EntityPointer referenced;
    bench.act([&] {
        referenced = groups.getCoordinateSystemRefGroup(false, false);
        const auto node = first->getParent();
        (void)node->getParent()->removeChild(node);
        (void)referenced->addChild(node);
        (void)node->setParent(referenced);
    });
    ASSERT_TRUE(referenced);
    // Taken after the move, so undo has to restore first to the referenced group and not to where
    // it was created.
    const std::string before = bench.fingerprint();

    drovek::vorla::appfw::IEntities doomed;
    doomed.push_back(first);
    doomed.push_back(second);
    modeling::ZynICoordinateSystemBizLogicInterface::Command command;
    // The removal and the push of its command share one act. A failed ASSERT in here leaves only
    // the lambda and skips the push; the null check on the record below then ends the test.
    bench.act([&] {
        Zyn::ZynResult_22_3 result;
        coordinateService()->remove(result, doomed, command);
        ASSERT_TRUE(result.isOk());
        (void)bench.undoStack().push(command);
    });

    auto* record = dynamic_cast<modeling::URModelingCommon*>(command.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(utf8(record->description()), "Remove CoordinateSystems");
    // The two systems, the nodes they leave empty, and the referenced group its node leaves empty.
    ASSERT_EQ(record->entities().size(), 5U);
    // The group is the last of the five, behind the systems and nodes whose removal empties it.
    EXPECT_EQ(record->entities()[4]->getEntityReference().objectId(),
              referenced->getEntityReference().objectId());
    EXPECT_TRUE(groups.queryCoordinateSystemUnRefGroup(false));
    EXPECT_FALSE(groups.queryCoordinateSystemRefGroup(false));
    // Two steps up from the system: its node, then the group.
    EXPECT_EQ(utf8(third->getParent()->getParent()->getName()),
              utf8(groups.queryCoordinateSystemUnRefGroup(false)->getName()));

    // The view draws what the model holds: the removed systems go from it and come back with undo.
    const auto& view = host::DisplayState::instance();
    EXPECT_TRUE(view.coordinateSystemPieces(first->getEntityReference()).empty());
    EXPECT_FALSE(view.coordinateSystemPieces(third->getEntityReference()).empty());
    // Three systems were drawn and two were removed, which leaves one.
    EXPECT_EQ(view.coordinateSystemsDrawn(), 1U);

    const std::string after = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(view.coordinateSystemsDrawn(), 3U);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
    EXPECT_EQ(view.coordinateSystemsDrawn(), 1U);
}

// The user's deletion of a system reaches the tool's removal: the system's node and the group it
// empties go along, and undo brings them back.
TEST(CoordinateSystemRemoval, ADeletedSystemTakesItsNodeAndTheGroupItEmptiesAlong) {
    // With a single system in the model, deleting it must also empty and remove its group.
    host::Workbench bench;
    const auto system = createSystem(bench, u"CS 1");
    ASSERT_TRUE(system);
    const std::string made = bench.fingerprint();
    const std::string shown = bench.describeBrowser();
    // Makes sure the browser text really lists the system, so that the missing text after the
    // deletion means something.
    ASSERT_NE(shown.find("CS 1"), std::string::npos);

    // Deletes through the bench as a user would, without calling the service. The one undo below
    // must bring back system, node and group together, so all of them have to belong to a single
    // step.
    ASSERT_TRUE(bench.deleteEntity(system->getEntityReference()).isOk());
    EXPECT_EQ(bench.describeBrowser().find("Coordinate Systems"), std::string::npos);
    EXPECT_FALSE(host::DisplayNodeManager::instance().queryCoordinateSystemUnRefGroup(false));
    EXPECT_EQ(host::DisplayState::instance().coordinateSystemsDrawn(), 0U);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), made);
    EXPECT_EQ(bench.describeBrowser(), shown);
}

// An empty list counts as a failure, not as a removal with nothing to do, and no command comes
// back that a caller could push.
TEST(CoordinateSystemRemoval, AnEmptyListIsRefusedWithoutCommand) {
    host::Workbench bench;
    Zyn::ZynResult_22_3 result;
    modeling::ZynICoordinateSystemBizLogicInterface::Command command;
    coordinateService()->remove(result, {}, command);
    EXPECT_EQ(result.status(), Zyn::ZynStatusFailure);
    EXPECT_FALSE(command);
}

}  // namespace
