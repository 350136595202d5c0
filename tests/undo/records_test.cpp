// The host's undo/redo records and series as the undo stack runs them: order, the notices passed
// on to nested commands, and extra logic that sees the restored model.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/sensors.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/undo/ureditingcommon.h"
#include "host/api/undo/urfactory.h"
#include "host/api/undo/urlbcdeletion.h"
#include "host/api/undo/urmacro.h"
#include "host/api/undo/urmodelingcommon.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "host/api/undo/ursequence.h"
#include "host/undo/uredit2.h"
#include "tests/commands/commandtestsupport.h"

namespace host::testing {
namespace {

using drovek::vorla::plugin::modeling::SerialUndoRedo;
using drovek::vorla::plugin::modeling::URExtraLogic;
using drovek::vorla::plugin::modeling::URMacro;
using drovek::vorla::plugin::modeling::URRecordKind;
using drovek::vorla::plugin::modeling::URSequence;
namespace URFactory = drovek::vorla::plugin::modeling::URFactory;

// Commands made by logging() write into the one log_, so its order shows how calls to several
// commands interleave. Their last lines are written on destruction, so the stack has to let go of
// them while log_ still exists; undoRedoAndClearTwoCommands() sees to that by clearing the stack
// before it compares.
class Records : public FreshHost {
  protected:
    CommandPointer logging(const std::string& name) { return CommandPointer(new LoggingCommand(log_, name)); }
    // Undoes and redoes the step on the stack that runs the commands "a" and "b", clears the stack,
    // and checks that each command heard what its place in the step asks: undone in reverse and
    // redone in order, then removed and destroyed in order.
    void undoRedoAndClearTwoCommands() {
        ASSERT_TRUE(LiveHost::undoStack().undo());
        ASSERT_TRUE(LiveHost::undoStack().redo());
        LiveHost::undoStack().clear();
        // The whole log is compared and it starts at "b:undo", so pushing the step must have
        // written nothing: a push does not execute the commands. The "after" notices come once
        // both commands have been undone or redone, not between the two, and they follow the
        // direction of the run: b before a after an undo, a before b after a redo.
        EXPECT_EQ(log_, (std::vector<std::string>{"b:undo", "a:undo", "b:after-undo", "a:after-undo",
                                                  "a:execute", "b:execute", "a:after-redo", "b:after-redo",
                                                  "a:removed", "b:removed", "a:destroyed", "b:destroyed"}));
    }
    std::vector<std::string> log_;
};

TEST_F(Records, ASeriesRedoesInOrderAndUndoesInReverse) {
    // The plain pointer serves the calls that belong to the series class, while the smart pointer
    // made from it keeps the object alive.
    auto* series = new URSequence(u("series"));
    CommandPointer command(series);
    series->pushStack(logging("a"));
    // An empty pointer is accepted and dropped, so three pushes give a size of 2 and the later
    // undo and redo meet no gap.
    series->pushStack(CommandPointer());
    series->pushStack(logging("b"));
    EXPECT_EQ(series->size(), 2u);
    // A model change made before the push goes into the pushed step, as the group counts in the
    // extra logic test show.
    entity("Test.Group", "G");
    ASSERT_TRUE(LiveHost::undoStack().push(command));
    // Drops the test's own reference, so that clear() lets go of the last one. Were it still held,
    // the two "destroyed" lines would be missing when the log is compared.
    command.release();

    undoRedoAndClearTwoCommands();
}

TEST_F(Records, AMacroIsOneStepThatAnswersBothInterfacesAndUndoesItsCommandsInReverse) {
    auto macro = URMacro::make(u("macro"));
    macro->addCommand(logging("a"));
    macro->addCommand(CommandPointer());
    macro->addCommand(logging("b"));
    // The empty command is not counted, so three additions give 2.
    EXPECT_EQ(macro->getCommandCount(), 2);
    CommandPointer command;
    command.narrowFrom(macro.target(), false);
    ASSERT_FALSE(command.isNull());
    EXPECT_EQ(utf8(command->description()), "macro");
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURMacroInterface> again;
    // Narrowing the command back has to lead to the very object the macro pointer holds. The two
    // addresses are compared before the releases below, because macro.get() is of no use after
    // them.
    again.narrowFrom(command.target(), false);
    EXPECT_EQ(again.get(), macro.get());
    // Three pointers hold the macro here. This one, the one narrowed back and, after the push, the
    // command all have to go before the stack is the last holder and clear() can destroy the
    // nested commands.
    macro.release();
    again.release();
    entity("Test.Group", "G");
    ASSERT_TRUE(LiveHost::undoStack().push(command));
    command.release();

    undoRedoAndClearTwoCommands();
}

TEST_F(Records, ASerialCommandIsASeriesAndANumberedLabelShowsItsText) {
    // A label given as text comes back as it was given, even when it looks like a key.
    auto* serial = new SerialUndoRedo(u("CMD_BEAM_SPAN_REVERSE"));
    CommandPointer command(serial);
    serial->add(logging("flip"));
    EXPECT_EQ(serial->size(), 1u);
    EXPECT_EQ(utf8(command->description()), "CMD_BEAM_SPAN_REVERSE");

    // With no label the description falls back to "Modify". A number that has a text shows that
    // text, as 110013 does, and a number without one shows its own digits, as 4242 does.
    CommandPointer numbered(new URSequence());
    EXPECT_EQ(utf8(numbered->description()), "Modify");
    CommandPointer thickness(new URSequence(110013));
    EXPECT_EQ(utf8(thickness->description()), "Change Thickness");
    CommandPointer unknown(new URSequence(4242));
    EXPECT_EQ(utf8(unknown->description()), "4242");
}

// Reads what undo and redo left of the model, by counting the groups.
class CountingLogic final : public URExtraLogic {
  public:
    // Both the log and the counter belong to the test and are written to later, the counter even
    // in the destructor. They must outlive the record that holds this handler.
    CountingLogic(std::vector<std::string>& log, int* destroyed) : log_(log), destroyed_(destroyed) {}
    ~CountingLogic() override { ++*destroyed_; }
    // Only the length of the sequence is read, so its entries may be empty pointers.
    void runExtraLogic(const Zyn::EOM::IEOMObjectSequence& objects) override {
        const auto groups = ServiceHelper::getEntityFactory()->getEntitiesOfType(u("Test.Group")).size();
        log_.push_back("logic on " + std::to_string(objects.size()) + " with " + std::to_string(groups) +
                       " groups");
    }

  private:
    std::vector<std::string>& log_;
    int* destroyed_;
};

TEST_F(Records, ExtraLogicRunsLastWithTheExtraDataOnTheRestoredModel) {
    int destroyed = 0;
    {
        // The inner block ends the test's own hold on the record, which leaves the stack to decide
        // when the record and its handler go.
        auto record = URFactory::getURFull(u("Delete Entity"));
        EXPECT_EQ(record->kind(), URRecordKind::Full);
        // Made before the push, the group belongs to the step: undo takes it out of the model and
        // redo brings it back.
        entity("Test.Group", "G");
        record->addExtraURData(Zyn::EOM::IEOMObjectSequence(2, {}));
        record->addExtraURLogicHandler(new CountingLogic(log_, &destroyed));
        // A null handler is ignored, so the count stays at 1 and the runs below have nothing empty
        // to call.
        record->addExtraURLogicHandler(nullptr);
        EXPECT_EQ(record->extraLogicCount(), 1u);
        ASSERT_TRUE(LiveHost::undoStack().push(CommandPointer(record)));
    }
    ASSERT_TRUE(LiveHost::undoStack().undo());
    ASSERT_TRUE(LiveHost::undoStack().redo());
    // The counts prove the order. Undo first removes the group and then runs the logic, which sees
    // 0; redo first restores it, and the logic sees 1. Logic run ahead of the model change would
    // log 1 and then 0.
    EXPECT_EQ(log_, (std::vector<std::string>{"logic on 2 with 0 groups", "logic on 2 with 1 groups"}));
    EXPECT_EQ(utf8(LiveHost::undoStack().undoLabel()), "Delete Entity");
    LiveHost::undoStack().clear();
    // The record takes over a handler passed as a plain pointer and deletes it once, when the
    // record itself goes. A caller must not delete it too.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Records, TheFactoryMakesARecordOfEachKind) {
    struct Case {
        URFactory::Record record;
        URRecordKind kind;
    };
    // The initializer list copies its records into the vector, and its own copies end with this
    // statement. That is why the loop below can expect a reference count of exactly 1, the one
    // held by the vector.
    const std::vector<Case> cases{
        {URFactory::getURFull(u("UR Coords")), URRecordKind::Full},
        {URFactory::getCommonCreationUR(u("CMD_GRAVITY_LOAD_CREATE")), URRecordKind::CommonCreation},
        {URFactory::getCommonEditingUR(u("Edit")), URRecordKind::CommonEditing},
        {URFactory::getGlueCreationUR(u("CMD_GLUE_CREATE")), URRecordKind::GlueCreation},
        {URFactory::getURForVirtualFolder(u("Remove Point Sensors"),
                                          icu::UnicodeString(host::entitytype::PointSensor)),
         URRecordKind::VirtualFolder},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.record->kind(), c.kind);
        EXPECT_EQ(c.record->referenceCount(), 1);
    }
    // These two checks pick their records by position, 4 for the virtual folder and 1 for the
    // creation, so they have to follow any reordering of the table.
    EXPECT_EQ(utf8(cases[4].record->virtualFolder()), utf8(host::entitytype::PointSensor));
    EXPECT_EQ(utf8(cases[1].record->description()), "CMD_GRAVITY_LOAD_CREATE");
}

}  // namespace
}  // namespace host::testing

namespace host::testing {
namespace {

using drovek::vorla::plugin::modeling::DataBunch;
using drovek::vorla::plugin::modeling::UREdit2;
using drovek::vorla::plugin::modeling::UREditingCommon;
using drovek::vorla::plugin::modeling::URLBCDeletion;
using drovek::vorla::plugin::modeling::URModelingCommon;
using Entities = drovek::vorla::appfw::IEntities;

class RecordsOwnWork : public FreshHost {
  protected:
    // Parts the set-up from the step under test. Without it, entities made before a push would
    // fall into the pushed step, and undoing that step would take them away as well.
    static void settle() { LiveHost::undoStack().closeLeftovers(u("set-up")); }
    // Containers and members alike get the type "Test.Group", so countOf("Test.Group") counts
    // both.
    EntityPointer shown(const char* name, const EntityPointer& parent = {}) {
        auto made = entity("Test.Group", name, parent);
        ModelBrowserHelper().addNode(made);
        return made;
    }
};

// What a record does itself, besides what the journal puts back: run directly, outside the stack.
TEST_F(RecordsOwnWork, ACreationRecordTakesItsNodesAndEntitiesAwayAndShowsThemAgain) {
    const auto group = shown("G");
    auto record = URFactory::getCommonCreationUR(u("CMD_GRAVITY_LOAD_CREATE"));
    // The browser node and the entity are listed separately, and the record handles each list on
    // its own side: one for the nodes, one for the entities. Undo comes first in this test because
    // the record describes a creation that has already happened.
    record->addEntitiesAddTOMB(Entities{group});
    record->addEntitiesAddTomMgr(Entities{group});

    ASSERT_TRUE(record->undo().isOk());
    EXPECT_FALSE(hasBrowserNode(group));
    EXPECT_EQ(countOf("Test.Group"), 0u);
    ASSERT_TRUE(record->execute().isOk());
    EXPECT_TRUE(hasBrowserNode(group));
}

TEST_F(RecordsOwnWork, ARemovalRecordShowsWhatWentAgainOnUndo) {
    const auto container = shown("Container");
    const auto member = shown("Member", container);
    // Only the nodes are taken away by hand. Both entities stay in the model until execute() below
    // removes them, which is what brings the count to 0.
    ModelBrowserHelper().removeNodes(Entities{container, member});
    auto record = URFactory::getURFull(u("Delete Entity"));
    record->addEntitiesRemoveFromMB(Entities{container, member});
    record->addEntitiesRemoveFromMgr(Entities{container, member});

    ASSERT_TRUE(record->undo().isOk());
    EXPECT_TRUE(hasBrowserNode(container));
    EXPECT_TRUE(hasBrowserNode(member));
    // The member has to come back beneath its container, so restoring the two nodes side by side
    // would not be enough.
    EXPECT_EQ(browserParentOf(member), container);
    ASSERT_TRUE(record->execute().isOk());
    EXPECT_FALSE(hasBrowserNode(container));
    EXPECT_EQ(countOf("Test.Group"), 0u);
}

TEST_F(RecordsOwnWork, RefreshedEntitiesAndGeneratedObjectsTellTheirObservers) {
    CountingObserver observer;
    EntityObserverManager::instance().addObserver(&observer, u("Test.Group"));
    const auto group = shown("G");
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> object;
    object.narrowFrom(group.target(), false);

    auto record = URFactory::getCommonEditingUR(u("Edit"));
    record->addEntitiesNeedToUpdate(Entities{group});
    if (object) {
        record->addObjectsNeedToBulkGenerate(Zyn::EOM::IEOMObjectSequence{object});
    }
    // The observer was registered before the group was made, so whatever it heard during set-up is
    // dropped here and the list holds the notices of the undo alone.
    observer.kinds.clear();
    ASSERT_TRUE(record->undo().isOk());
    // The parentheses build a list by count: one Updated when the group answers the object
    // interface, none when it does not. Braces would make a list of two numbers instead. A group
    // on both lists is thus expected to give one notice, not two.
    EXPECT_EQ(observer.kinds, std::vector<std::int32_t>(object ? 1 : 0, ChangeKind::Updated));
    EntityObserverManager::instance().removeObserver(&observer, u("Test.Group"));
}

TEST_F(RecordsOwnWork, AVirtualFolderNodeGoesWithItsLastEntityAndComesBackWithTheFirst) {
    const auto folder = entity("Test.Folder", "Ties");
    ModelBrowserHelper().addNode(folder);
    // The record is told the type of the folder and nothing of what lies in it, so it has to find
    // out for itself whether the folder is empty.
    auto record = URFactory::getURForVirtualFolder(u("Remove Ties"), u("Test.Folder"));
    ASSERT_TRUE(record->undo().isOk());
    EXPECT_FALSE(hasBrowserNode(folder));
    // Made between the two runs, the tie turns an empty folder into one with an entity. Undo met
    // the empty folder and dropped its node; execute meets the filled one and shows it.
    entity("Test.Group", "Tie", folder);
    ASSERT_TRUE(record->execute().isOk());
    EXPECT_TRUE(hasBrowserNode(folder));
}

TEST_F(RecordsOwnWork, TheCreationAndRemovalBasesMoveTheirEntities) {
    const auto made = shown("Made");
    // The flag picks the direction: true for a creation, whose undo takes the entities out, and
    // false for a removal, whose undo brings them back.
    CommandPointer creation(new URModelingCommon(u("creation"), true));
    auto* creating = dynamic_cast<URModelingCommon*>(creation.get());
    // An entity given twice is kept once, so undo handles it a single time.
    creating->addEntities(Entities{made, made});
    EXPECT_EQ(creating->entities().size(), 1u);
    ASSERT_TRUE(creation->undo().isOk());
    EXPECT_FALSE(hasBrowserNode(made));

    const auto doomed = shown("Doomed");
    auto* removing = new URModelingCommon(u("Remove CoordinateSystems"), false);
    CommandPointer removal(removing);
    removing->addEntities(Entities{doomed});
    // For a removal, orphan() does the actual work: the node and the entity go, and the record
    // then has a trash key. Undo comes after it and restores what it took.
    ASSERT_TRUE(removing->orphan().isOk());
    EXPECT_FALSE(hasBrowserNode(doomed));
    EXPECT_FALSE(removing->trashKey().isEmpty());
    // The creation's undo took "Made" out already.
    EXPECT_EQ(countOf("Test.Group"), 0u);
    ASSERT_TRUE(removal->undo().isOk());
    EXPECT_TRUE(hasBrowserNode(doomed));
    // The one group left is "Doomed"; undoing the removal does not bring "Made" back.
    EXPECT_EQ(countOf("Test.Group"), 1u);
}

TEST_F(RecordsOwnWork, ALoadDeletionDeletesWhenTheHostRunsItFirst) {
    const auto load = shown("Load");
    auto* deleting =
        new URLBCDeletion(u("Remove Force Moments"), icu::UnicodeString(host::objectclass::ModelLoadEvent));
    CommandPointer deletion(deleting);
    // Setting the entities drops the repeat but deletes nothing yet, so the model still counts one
    // group until runFirst().
    ASSERT_TRUE(deleting->setEntities(Entities{load, load}).isOk());
    EXPECT_EQ(deleting->entities().size(), 1u);
    EXPECT_EQ(countOf("Test.Group"), 1u);

    ASSERT_TRUE(deleting->runFirst().isOk());
    EXPECT_TRUE(deleting->hasRun());
    EXPECT_EQ(countOf("Test.Group"), 0u);
    EXPECT_FALSE(hasBrowserNode(load));
    // A second call is accepted although the load has already gone, and one undo afterwards still
    // brings back exactly one load.
    ASSERT_TRUE(deleting->runFirst().isOk());
    ASSERT_TRUE(deletion->undo().isOk());
    EXPECT_EQ(countOf("Test.Group"), 1u);
    EXPECT_TRUE(hasBrowserNode(load));
}

TEST_F(RecordsOwnWork, AnEditByParametersAppliesThemWhenRunAndIsUndoneWithItsStep) {
    const auto span = shown("Span");
    // Must come before the print and the push: "Span" has to be outside the edit's step, or the
    // undo below would remove it instead of giving it its old name.
    settle();
    const auto before = print();
    DataBunch parameters;
    parameters.setValue(host::propertykey::Name, icu::UnicodeString(u"Renamed"));
    auto* edit = new UREdit2(span, parameters.toCmdParams(), u(""));
    CommandPointer command(edit);
    // The edit is run by hand before it is pushed, because a push does not execute the command.
    // The browser has to show the new name at this point too.
    ASSERT_TRUE(command->execute().isOk());
    EXPECT_EQ(utf8(span->getName()), "Renamed");
    EXPECT_EQ(browserAttribute(span, host::propertykey::Name), "Renamed");

    ASSERT_TRUE(LiveHost::undoStack().push(command));
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(print(), before);
    EXPECT_EQ(utf8(span->getName()), "Span");
    ASSERT_TRUE(LiveHost::undoStack().redo());
    EXPECT_EQ(utf8(span->getName()), "Renamed");

    DataBunch refused;
    refused.setValue("no such property", 3);
    // An unknown property name is refused when the edit runs, not when it is built. The failed
    // edit is not pushed.
    CommandPointer failing(new UREdit2(span, refused.toCmdParams(), u("")));
    EXPECT_FALSE(failing->execute().isOk());
}

TEST_F(RecordsOwnWork, AnEditingBaseRefreshesItsEntity) {
    CountingObserver observer;
    EntityObserverManager::instance().addObserver(&observer, u("Test.Group"));
    const auto edited = shown("Edited");
    CommandPointer edit(new UREditingCommon(u("modify"), edited));
    observer.kinds.clear();
    ASSERT_TRUE(edit->undo().isOk());
    ASSERT_TRUE(edit->execute().isOk());
    // Neither direction changes a value here, yet undo and execute each send one Updated notice
    // for the entity.
    EXPECT_EQ(observer.kinds, (std::vector<std::int32_t>{ChangeKind::Updated, ChangeKind::Updated}));
    EntityObserverManager::instance().removeObserver(&observer, u("Test.Group"));
}

}  // namespace
}  // namespace host::testing
