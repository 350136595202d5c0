#include "host/undo/undostack.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/api/base/urbase.h"
#include "host/api/observers/entityobservermanager.h"
#include "tests/host/hostfixture.h"

namespace host::testing {
namespace {

using drovek::vorla::plugin::modeling::URBase;
using Command = UndoStack::Command;

// A command that writes down when it runs and what the model looked like then.
class ProbeCommand final : public URBase {
  public:
    ProbeCommand(std::vector<std::string>& log, ObjectId watched)
        : URBase(icu::UnicodeString(u"Probe")), log_(log), watched_(watched) {}
    Zyn::ZynResult_22_3 execute() override {
        log_.push_back(std::string("execute:") + (present() ? "present" : "absent"));
        return {};
    }
    Zyn::ZynResult_22_3 undo() override {
        log_.push_back(std::string("undo:") + (present() ? "present" : "absent"));
        return {};
    }
    void afterRestore(bool undone) override {
        log_.push_back(std::string(undone ? "after-undo:" : "after-redo:") +
                       (present() ? "present" : "absent"));
    }
    void onRemove() override { log_.push_back("removed"); }

  private:
    bool present() const { return LiveHost::store().find(watched_) != nullptr; }
    std::vector<std::string>& log_;
    ObjectId watched_;
};

class UndoStackTest : public HostTest {};

TEST_F(UndoStackTest, UndoBringsBackFirstThenRunsTheCommandThenPutsTheTargetInPlace) {
    settle();
    const auto before = print();
    auto group = entity("Test.Group", "G");
    auto* object = modelObjectOf(group);
    std::vector<std::string> log;
    ASSERT_TRUE(LiveHost::undoStack().push(Command(new ProbeCommand(log, object->id()))));
    const auto after = print();
    EXPECT_EQ(utf8(LiveHost::undoStack().undoLabel()), "Probe");

    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(print(), before);
    ASSERT_TRUE(LiveHost::undoStack().redo());
    EXPECT_EQ(print(), after);
    // The creation is not taken away before the command's own undo runs; it is gone after.
    LiveHost::undoStack().clear();
    EXPECT_EQ(log, (std::vector<std::string>{"undo:present", "after-undo:absent", "execute:present",
                                             "after-redo:present", "removed"}));
}

// A command pushed to run after the restore meets the model wholly put back, in either direction.
TEST_F(UndoStackTest, ACommandThatRunsAfterTheRestoreMeetsTheWholeTargetState) {
    settle();
    const auto before = print();
    auto group = entity("Test.Group", "G");
    const auto child = entity(u("Test.Group"), "H", group);
    std::vector<std::string> log;
    ASSERT_TRUE(LiveHost::undoStack().push(Command(new ProbeCommand(log, modelObjectOf(group)->id())), {},
                                           UndoStack::CommandTurn::AfterRestore));
    const auto after = print();

    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(print(), before);
    ASSERT_TRUE(LiveHost::undoStack().redo());
    EXPECT_EQ(print(), after);
    EXPECT_EQ(modelObjectOf(child)->parentId(), modelObjectOf(group)->id());
    LiveHost::undoStack().clear();
    EXPECT_EQ(log, (std::vector<std::string>{"undo:absent", "after-undo:absent", "execute:present",
                                             "after-redo:present", "removed"}));
}

TEST_F(UndoStackTest, WhatACommandWritesDuringUndoDoesNotSurviveIt) {
    auto group = entity("Test.Group", "G");
    auto* object = modelObjectOf(group);
    settle();
    class Renamer final : public URBase {
      public:
        explicit Renamer(ModelObject* target) : URBase(icu::UnicodeString(u"Rename")), target_(target) {}
        Zyn::ZynResult_22_3 execute() override { return {}; }
        Zyn::ZynResult_22_3 undo() override {
            target_->rename(icu::UnicodeString(u"renamed while undoing"));
            throw std::runtime_error("the command's own undo failed");
        }

      private:
        ModelObject* target_;
    };
    object->rename(u("H"));
    LiveHost::undoStack().push(Command(new Renamer(object)));
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(utf8(object->name()), "G");
    EXPECT_EQ(LiveHost::undoStack().lastFailure(), "the command's own undo failed");
    EXPECT_FALSE(LiveHost::journal().hasPendingChanges());
}

TEST_F(UndoStackTest, ACommandThatChangesNothingAndHandsBackNothingLeavesTheRedoStackAlone) {
    entity("Test.Group", "G");
    settle();
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(LiveHost::undoStack().redoCount(), 1U);
    EXPECT_FALSE(LiveHost::undoStack().push(Command()));
    EXPECT_FALSE(LiveHost::undoStack().closeLeftovers(u("nothing")));
    EXPECT_EQ(LiveHost::undoStack().redoCount(), 1U);
    // A new change forgets what could be redone, and the dropped command hears of it.
    std::vector<std::string> log;
    entity("Test.Group", "K");
    LiveHost::undoStack().push(Command(new ProbeCommand(log, NoObject)));
    EXPECT_EQ(LiveHost::undoStack().redoCount(), 0U);
    LiveHost::undoStack().clear();
    EXPECT_EQ(log, std::vector<std::string>{"removed"});
}

// A cell written and put back in one action leaves no step; a later undo that restores the cell to
// another value must not turn that write into a step of its own, which would drop what can be
// redone and undo the wrong thing.
TEST_F(UndoStackTest, AWriteThatPutsACellBackLeavesNothingForALaterUndo) {
    settle();
    const auto empty = print();
    auto group = entity("Test.Group", "G");
    auto* object = modelObjectOf(group);
    settle();
    object->rename(u("H"));
    ASSERT_TRUE(LiveHost::undoStack().closeLeftovers(u("rename")));
    object->rename(u("X"));
    object->rename(u("H"));
    EXPECT_FALSE(LiveHost::undoStack().closeLeftovers(u("nothing")));

    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(utf8(object->name()), "G");
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(LiveHost::undoStack().undoCount(), 0U);
    EXPECT_EQ(LiveHost::undoStack().redoCount(), 2U);
    EXPECT_EQ(print(), empty);
}

TEST_F(UndoStackTest, AFailedCommandScopeLeavesNothing) {
    settle();
    const auto before = print();
    {
        Journal::Scope scope(LiveHost::journal());
        auto group = entity("Test.Group", "G");
        entity("Test.Item", "I", group);
        // Leaving without commit: the tool failed.
    }
    EXPECT_EQ(print(), before);
    EXPECT_FALSE(LiveHost::undoStack().closeLeftovers(u("nothing")));
    EXPECT_EQ(LiveHost::undoStack().undoCount(), 0U);
}

// Tells which change kinds reached it.
class KindRecorder final : public EntityObserver {
  public:
    bool entityChanged(std::int32_t kind,
                       const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& e) override {
        kinds.push_back(kind);
        names.push_back(utf8(e->getName()));
        return false;
    }
    std::vector<std::int32_t> kinds;
    std::vector<std::string> names;
};

TEST_F(UndoStackTest, UndoOfTheHostsOwnStepTellsTheObservers) {
    settle();
    KindRecorder recorder;
    EntityObserverManager::instance().addObserver(&recorder, u("Test.Group"));
    auto group = entity("Test.Group", "G");
    ASSERT_TRUE(LiveHost::undoStack().closeLeftovers(u("Leftovers")));
    EXPECT_EQ(utf8(LiveHost::undoStack().undoLabel()), "Leftovers");
    LiveHost::undoStack().undo();
    LiveHost::undoStack().redo();
    group->notifyChanged(ChangeKind::Updated);
    EXPECT_EQ(recorder.kinds,
              (std::vector<std::int32_t>{ChangeKind::Removed, ChangeKind::Created, ChangeKind::Updated}));
    EntityObserverManager::instance().removeObserver(&recorder, u("Test.Group"));
}

// Whoever made the step, the host on its own or a tool through the command it handed back, its
// undo and redo tell each entity it wrote once, in the order the step wrote them: made, removed or
// changed.
class StepObserverTest : public UndoStackTest, public ::testing::WithParamInterface<bool> {
  protected:
    static bool madeByCommand() { return GetParam(); }
    void closeStep(const char* label) {
        if (madeByCommand()) {
            ASSERT_TRUE(LiveHost::undoStack().push(Command(new ProbeCommand(log_, NoObject))));
        } else {
            ASSERT_TRUE(LiveHost::undoStack().closeLeftovers(u(label)));
        }
    }

  private:
    std::vector<std::string> log_;
};

TEST_P(StepObserverTest, EachObjectOfTheStepIsToldOnceInTheOrderTheStepWroteIt) {
    // The step writes the entities out of the order of their ids, each in several cells.
    std::vector<EntityPointer> made;
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        made.push_back(entity(u("Test.Group"), name));
    }
    settle();
    KindRecorder recorder;
    EntityObserverManager::instance().addObserver(&recorder, u("Test.Group"));
    for (const std::size_t gone : {5U, 1U, 3U}) {
        ASSERT_TRUE(factory()->deleteEntity(made[gone]).isOk());
    }
    modelObjectOf(made[0])->rename(u("A'"));
    closeStep("Deleted");
    recorder.kinds.clear();
    recorder.names.clear();

    LiveHost::undoStack().undo();
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"F", "B", "D", "A"}));
    EXPECT_EQ(recorder.kinds, (std::vector<std::int32_t>{ChangeKind::Created, ChangeKind::Created,
                                                         ChangeKind::Created, ChangeKind::Updated}));
    recorder.kinds.clear();
    recorder.names.clear();
    LiveHost::undoStack().redo();
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"F", "B", "D", "A'"}));
    EXPECT_EQ(recorder.kinds, (std::vector<std::int32_t>{ChangeKind::Removed, ChangeKind::Removed,
                                                         ChangeKind::Removed, ChangeKind::Updated}));
    EntityObserverManager::instance().removeObserver(&recorder, u("Test.Group"));
}

// An observer of the one entity hears its creation undone as a removal, as a deletion tells it.
TEST_P(StepObserverTest, UndoingACreationTellsTheEntitysOwnObserverOfItsRemoval) {
    settle();
    auto group = entity(u("Test.Group"), "G");
    closeStep("Made");
    KindRecorder recorder;
    EntityObserverManager::instance().addObserver(&recorder, group);
    LiveHost::undoStack().undo();
    EXPECT_EQ(recorder.kinds, std::vector<std::int32_t>{ChangeKind::Removed});
    LiveHost::undoStack().redo();
    EXPECT_EQ(recorder.kinds, (std::vector<std::int32_t>{ChangeKind::Removed, ChangeKind::Created}));
    EntityObserverManager::instance().removeObserver(&recorder, group);
}

INSTANTIATE_TEST_SUITE_P(WhoMadeTheStep, StepObserverTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& maker) {
                             return maker.param ? std::string("ACommand") : std::string("TheHost");
                         });

// A step of the host's own, or of a command that runs after the restore, is put back in one pass.
// Whatever order the step wrote its objects in, parents before or after their children, undo gives
// the model and its indexes back as they were and redo as they were after.
TEST_F(UndoStackTest, AStepPutBackInOnePassComesBackWholeWhateverItsShape) {
    struct Shape {
        const char* name;
        void (*change)(const std::vector<EntityPointer>& made);
    };
    const auto idOf = [](const EntityPointer& entity) { return modelObjectOf(entity)->id(); };
    // P holds C1 and C2, C1 holds D; Q stands apart.
    const Shape shapes[] = {
        {"a parent removed with what it holds",
         [](const std::vector<EntityPointer>& made) {
             ASSERT_TRUE(factory()->deleteEntity(made[0]).isOk());
         }},
        {"children written before their parent goes",
         [](const std::vector<EntityPointer>& made) {
             LiveHost::store().setParent(*modelObjectOf(made[3]), modelObjectOf(made[4])->id());
             modelObjectOf(made[2])->rename(u("C2'"));
             ASSERT_TRUE(factory()->deleteEntity(made[0]).isOk());
         }},
        {"objects made, moved and renamed, and their parent gone in the same step",
         [](const std::vector<EntityPointer>& made) {
             const auto x = entity(u("Test.Group"), "X", made[1]);
             const auto y = entity(u("Test.Group"), "Y", x);
             LiveHost::store().setParent(*modelObjectOf(made[2]), modelObjectOf(y)->id());
             modelObjectOf(x)->rename(u("X'"));
             ASSERT_TRUE(factory()->deleteEntity(made[1]).isOk());
         }},
        {"a parent and its children into the trash",
         [](const std::vector<EntityPointer>& made) {
             drovek::vorla::appfw::IEntities taken;
             taken.push_back(made[1]);
             taken.push_back(made[0]);
             EXPECT_FALSE(factory()->recycleEntities(taken).isEmpty());
         }},
    };
    std::vector<std::string> log;
    for (const bool byCommand : {false, true}) {
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(std::string(shape.name) + (byCommand ? ", by a command" : ", by the host"));
            LiveHost::startFresh();
            std::vector<EntityPointer> made;
            made.push_back(entity(u("Test.Group"), "P"));
            made.push_back(entity(u("Test.Group"), "C1", made[0]));
            made.push_back(entity(u("Test.Group"), "C2", made[0]));
            made.push_back(entity(u("Test.Group"), "D", made[1]));
            made.push_back(entity(u("Test.Group"), "Q"));
            settle();
            const auto listing = [&] {
                std::vector<std::vector<ObjectId>> lists;
                for (const auto& one : made) {
                    std::vector<ObjectId> ids;
                    for (const ModelObject* child : LiveHost::store().children(idOf(one))) {
                        ids.push_back(child->id());
                    }
                    lists.push_back(ids);
                }
                lists.push_back({static_cast<ObjectId>(LiveHost::store().named(u("C2")).size()),
                                 static_cast<ObjectId>(LiveHost::store().size())});
                return lists;
            };
            const auto before = print();
            const auto listedBefore = listing();
            shape.change(made);
            if (byCommand) {
                ASSERT_TRUE(LiveHost::undoStack().push(Command(new ProbeCommand(log, NoObject)), {},
                                                       UndoStack::CommandTurn::AfterRestore));
            } else {
                ASSERT_TRUE(LiveHost::undoStack().closeLeftovers(u("Changed")));
            }
            const auto after = print();
            const auto listedAfter = listing();
            ASSERT_NE(after, before);

            ASSERT_TRUE(LiveHost::undoStack().undo());
            EXPECT_EQ(print(), before);
            EXPECT_EQ(listing(), listedBefore);
            ASSERT_TRUE(LiveHost::undoStack().redo());
            EXPECT_EQ(print(), after);
            EXPECT_EQ(listing(), listedAfter);
            ASSERT_TRUE(LiveHost::undoStack().undo());
            EXPECT_EQ(print(), before);
            EXPECT_EQ(listing(), listedBefore);
            // The command hears of its removal while what it writes to lives.
            LiveHost::undoStack().clear();
        }
    }
}

}  // namespace
}  // namespace host::testing
