// The host's undo/redo records and series as the undo stack runs them: order, the notices passed
// on to nested commands, and extra logic that sees the restored model.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/undo/urfactory.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "host/api/undo/ursequence.h"
#include "tests/commands/commandtestsupport.h"

namespace host::testing {
namespace {

using drovek::vorla::plugin::modeling::SerialUndoRedo;
using drovek::vorla::plugin::modeling::URExtraLogic;
using drovek::vorla::plugin::modeling::URRecordKind;
using drovek::vorla::plugin::modeling::URSequence;
namespace URFactory = drovek::vorla::plugin::modeling::URFactory;

class Records : public FreshHost {
  protected:
    CommandPointer logging(const std::string& name) { return CommandPointer(new LoggingCommand(log_, name)); }
    std::vector<std::string> log_;
};

TEST_F(Records, ASeriesRedoesInOrderAndUndoesInReverse) {
    auto* series = new URSequence(u("series"));
    CommandPointer command(series);
    series->pushStack(logging("a"));
    series->pushStack(CommandPointer());
    series->pushStack(logging("b"));
    EXPECT_EQ(series->size(), 2u);
    entity("Test.Group", "G");
    ASSERT_TRUE(LiveHost::undoStack().push(command));
    command.release();

    ASSERT_TRUE(LiveHost::undoStack().undo());
    ASSERT_TRUE(LiveHost::undoStack().redo());
    LiveHost::undoStack().clear();
    EXPECT_EQ(log_, (std::vector<std::string>{"b:undo", "a:undo", "b:after-undo", "a:after-undo", "a:execute",
                                              "b:execute", "a:after-redo", "b:after-redo", "a:removed",
                                              "b:removed", "a:destroyed", "b:destroyed"}));
}

TEST_F(Records, ASerialCommandIsASeriesAndASeriesWithoutLabelHasItsId) {
    auto* serial = new SerialUndoRedo(u("CMD_BEAM_SPAN_REVERSE"));
    CommandPointer command(serial);
    serial->add(logging("flip"));
    EXPECT_EQ(serial->size(), 1u);
    EXPECT_EQ(utf8(command->description()), "CMD_BEAM_SPAN_REVERSE");

    CommandPointer numbered(new URSequence());
    EXPECT_FALSE(numbered->description().isEmpty());
}

// Reads what undo and redo left of the model, by counting the groups.
class CountingLogic final : public URExtraLogic {
  public:
    CountingLogic(std::vector<std::string>& log, int* destroyed) : log_(log), destroyed_(destroyed) {}
    ~CountingLogic() override { ++*destroyed_; }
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
        auto record = URFactory::getURFull(u("Delete Entity"));
        EXPECT_EQ(record->kind(), URRecordKind::Full);
        entity("Test.Group", "G");
        record->addExtraURData(Zyn::EOM::IEOMObjectSequence(2, {}));
        record->addExtraURLogicHandler(new CountingLogic(log_, &destroyed));
        record->addExtraURLogicHandler(nullptr);
        EXPECT_EQ(record->extraLogicCount(), 1u);
        ASSERT_TRUE(LiveHost::undoStack().push(CommandPointer(record)));
    }
    ASSERT_TRUE(LiveHost::undoStack().undo());
    ASSERT_TRUE(LiveHost::undoStack().redo());
    EXPECT_EQ(log_, (std::vector<std::string>{"logic on 2 with 0 groups", "logic on 2 with 1 groups"}));
    EXPECT_EQ(utf8(LiveHost::undoStack().undoLabel()), "Delete Entity");
    LiveHost::undoStack().clear();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Records, TheFactoryMakesARecordOfEachKind) {
    struct Case {
        URFactory::Record record;
        URRecordKind kind;
    };
    const std::vector<Case> cases{
        {URFactory::getURFull(u("UR Coords")), URRecordKind::Full},
        {URFactory::getCommonCreationUR(u("CMD_GRAVITY_LOAD_CREATE")), URRecordKind::CommonCreation},
        {URFactory::getCommonEditingUR(u("Edit")), URRecordKind::CommonEditing},
        {URFactory::getGlueCreationUR(u("CMD_GLUE_CREATE")), URRecordKind::GlueCreation},
        {URFactory::getURForVirtualFolder(u("Remove Point Sensors"), u("Simulation.Modeling.PointSensor")),
         URRecordKind::VirtualFolder},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.record->kind(), c.kind);
        EXPECT_EQ(c.record->referenceCount(), 1);
    }
    EXPECT_EQ(utf8(cases[4].record->virtualFolder()), "Simulation.Modeling.PointSensor");
    EXPECT_EQ(utf8(cases[1].record->description()), "CMD_GRAVITY_LOAD_CREATE");
}

}  // namespace
}  // namespace host::testing
