// The undo contract of the named commands: one step per outermost command, nested commands join
// it, failures and exceptions leave nothing, view-only commands make no step, and the commands run
// in a transaction make one step.

#include "host/commands/commandprocessor.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/bindings/zynexceptions.h"
#include "host/api/commands/cmdhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/createentityhelper.h"
#include "host/api/commands/transactionbroker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/logging/loghelper.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/undo/urfirstrun.h"
#include "host/commands/commandtable.h"
#include "host/undo/undoredoservice.h"
#include "tests/commands/commandtestsupport.h"

namespace host::testing {
namespace {

using drovek::vorla::plugin::modeling::DataBunch;
using drovek::vorla::plugin::modeling::IUndoRedoCommand;
using drovek::vorla::plugin::modeling::UndoRedoService;

constexpr const char* TestPlugin = "Test.CommandPlugin";
constexpr const char* GroupType = "Test.Group";

// The log that the commands of the rows below write into; set by the fixture.
std::vector<std::string>* commandLog = nullptr;

void makeGroup(const std::string& name) {
    ServiceHelper::getEntityFactory()->createEntity(u(GroupType), u(name.c_str()), {}, false);
}

CommandPointer logging(const std::string& name) {
    return CommandPointer(new LoggingCommand(*commandLog, name));
}

std::string nameOf(const CommandCall& call) {
    std::string name = "G";
    call.parameters().getValue("name", name);
    return name;
}

// Answers failure but hands the tool's result back as its return value.
Zyn::ZynResult_22_3 reportResult(CommandCall& call) {
    Zyn::ZynAny_22_3 value;
    value <<= Zyn::ZynResult_22_3(10675, "MSG_NO_MODEL", {"g", "3"});
    call.setReturnValue(value);
    return {};
}

// Makes a group and hands back a command for it.
Zyn::ZynResult_22_3 createGroup(CommandCall& call) {
    makeGroup(nameOf(call));
    call.handBack(logging("create " + nameOf(call)));
    call.setReturnValue(Zyn::ZynAny_22_3(7));
    call.outputs().setValue("objName", nameOf(call));
    return {};
}

// Makes a group, then runs "CreateGroup" nested, then hands back its own command.
Zyn::ZynResult_22_3 createTwoGroups(CommandCall& call) {
    makeGroup("outer");
    DataBunch inner;
    inner.setValue("name", std::string("inner"));
    CmdInvoker(std::string("CreateGroup"), TestPlugin).invoke(inner);
    CmdInvoker(std::string("FailAfterWriting"), TestPlugin).invoke(DataBunch());
    call.handBack(logging("outer"));
    return {};
}

Zyn::ZynResult_22_3 failAfterWriting(CommandCall& call) {
    makeGroup("doomed");
    call.handBack(logging("doomed"));
    return Zyn::ZynResult_22_3(1234);
}

Zyn::ZynResult_22_3 throwFrameworkException(CommandCall& call) {
    makeGroup("doomed");
    call.handBack(logging("doomed"));
    Zyn::ZynSystemException_22 failure(2010000001, "no such interface", false);
    failure.throwit("ZynException");
}

Zyn::ZynResult_22_3 throwOtherException(CommandCall&) {
    makeGroup("doomed");
    throw std::out_of_range("vector too short");
}

// Changes only what the journal does not keep, and hands back nothing.
Zyn::ZynResult_22_3 viewOnly(CommandCall& call) {
    call.setReturnValue(Zyn::ZynAny_22_3(true));
    return {};
}

// Answers whether the host showed the wait cursor while it ran.
Zyn::ZynResult_22_3 reportWait(CommandCall& call) {
    call.setReturnValue(Zyn::ZynAny_22_3(AtMouseInstruction::instance().isWaiting()));
    return {};
}

// A command that does its work when the host receives it.
class DeferredCommand final : public drovek::vorla::plugin::modeling::URBase,
                              public drovek::vorla::plugin::modeling::URFirstRun {
  public:
    explicit DeferredCommand(bool fails) : URBase(u("deferred")), fails_(fails) {}
    Zyn::ZynResult_22_3 execute() override {
        makeGroup("deferred");
        commandLog->push_back("deferred:execute");
        return fails_ ? Zyn::ZynResult_22_3(99) : Zyn::ZynResult_22_3();
    }
    Zyn::ZynResult_22_3 undo() override { return {}; }
    Zyn::ZynResult_22_3 runFirst() override { return execute(); }

  private:
    bool fails_;
};

Zyn::ZynResult_22_3 handOverDeferred(CommandCall& call) {
    bool fails = false;
    call.parameters().getValue("fails", fails);
    call.handBack(CommandPointer(new DeferredCommand(fails)));
    return {};
}

const std::array TestRows{
    CommandRow{TestPlugin, "CreateGroup", createGroup},
    CommandRow{TestPlugin, "CreateTwoGroups", createTwoGroups},
    CommandRow{TestPlugin, "FailAfterWriting", failAfterWriting},
    CommandRow{TestPlugin, "ThrowFrameworkException", throwFrameworkException},
    CommandRow{TestPlugin, "ThrowOtherException", throwOtherException},
    CommandRow{TestPlugin, "ViewOnly", viewOnly},
    CommandRow{TestPlugin, "ReportWait", reportWait},
    CommandRow{TestPlugin, "ReportResult", reportResult},
    CommandRow{TestPlugin, "HandOverDeferred", handOverDeferred},
    CommandRow{"", "CreateTestEntity", createGroup},
};

class CommandProcessorTest : public FreshHost {
  protected:
    void SetUp() override {
        FreshHost::SetUp();
        CommandProcessor::startWith(TestRows);
        commandLog = &log_;
    }
    void TearDown() override {
        FreshHost::TearDown();
        commandLog = nullptr;
    }

    static Zyn::ZynResult_22_3 run(const char* name, const DataBunch& bunch = DataBunch()) {
        return CmdInvoker(name, TestPlugin).invoke(bunch);
    }

    std::vector<std::string> log_;
};

TEST_F(CommandProcessorTest, TheOutermostCommandClosesOneStepWithWhatTheToolHandedBack) {
    const auto before = print();
    CmdInvoker invoker("CreateGroup", TestPlugin);
    DataBunch bunch;
    bunch.setValue("name", std::string("A"));
    ASSERT_TRUE(invoker.invoke(bunch).isOk());
    const auto after = print();
    EXPECT_EQ(countOf(GroupType), 1u);

    int returned = 0;
    EXPECT_TRUE(invoker.getReturnValue() >>= returned);
    EXPECT_EQ(returned, 7);
    std::string name;
    EXPECT_TRUE(invoker.getOutputParams().getValue("objName", name));
    EXPECT_EQ(name, "A");

    auto& stack = LiveHost::undoStack();
    ASSERT_EQ(stack.undoCount(), 1u);
    EXPECT_EQ(utf8(stack.undoLabel()), "create A");
    ASSERT_TRUE(stack.undo());
    EXPECT_EQ(print(), before);
    ASSERT_TRUE(stack.redo());
    EXPECT_EQ(print(), after);
    EXPECT_EQ(log_, (std::vector<std::string>{"create A:undo", "create A:after-undo", "create A:execute",
                                              "create A:after-redo"}));
}

TEST_F(CommandProcessorTest, NestedCommandsJoinTheStepAndAFailedOneLeavesNothing) {
    const auto before = print();
    ASSERT_TRUE(run("CreateTwoGroups").isOk());
    // The failed nested command took its group and its command back with it.
    EXPECT_EQ(countOf(GroupType), 2u);
    EXPECT_EQ(log_, (std::vector<std::string>{"doomed:destroyed"}));

    auto& stack = LiveHost::undoStack();
    ASSERT_EQ(stack.undoCount(), 1u);
    EXPECT_EQ(utf8(stack.undoLabel()), "outer");
    log_.clear();
    ASSERT_TRUE(stack.undo());
    EXPECT_EQ(print(), before);
    EXPECT_EQ(log_, (std::vector<std::string>{"outer:undo", "create inner:undo", "outer:after-undo",
                                              "create inner:after-undo"}));
}

TEST_F(CommandProcessorTest, AFailureOrAnExceptionPutsTheModelBackAndStacksNothing) {
    auto& stack = LiveHost::undoStack();
    ASSERT_TRUE(run("CreateGroup").isOk());
    const auto before = print();

    EXPECT_EQ(run("FailAfterWriting").status(), 1234);
    EXPECT_EQ(run("ThrowFrameworkException").status(), Zyn::ZynStatusFailure);
    EXPECT_THROW(run("ThrowOtherException"), std::out_of_range);

    EXPECT_EQ(print(), before);
    EXPECT_EQ(stack.undoCount(), 1u);
    EXPECT_FALSE(LiveHost::journal().hasPendingChanges());
    EXPECT_EQ(CommandProcessor::instance().depth(), 0u);

    const auto errors = LogHelper::instance().entriesAt(3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().text.find("commandprocessor.cpp ("), std::string::npos);
    EXPECT_NE(errors.front().text.find("): \r\nhost::CommandProcessor::run:\r\nno such interface"),
              std::string::npos);
}

TEST_F(CommandProcessorTest, TheCommandsOfATransactionMakeOneStepWhenTheOutermostCloses) {
    const auto before = print();
    const auto factory = Zyn::ZynSmartPointer<ZynITransactionBrokerFactoryInterface>(getTransactionBroker());
    ASSERT_FALSE(factory.isNull());
    const auto outer = factory->createTransactionBroker();
    const auto inner = factory->createTransactionBroker();
    auto& processor = CommandProcessor::instance();
    auto& stack = LiveHost::undoStack();
    const auto named = [](const char* name) {
        DataBunch bunch;
        bunch.setValue("name", std::string(name));
        return bunch;
    };

    ASSERT_TRUE(outer->openTransaction().isOk());
    ASSERT_TRUE(outer->openTransaction().isOk());  // still one
    ASSERT_TRUE(run("CreateGroup", named("A")).isOk());
    ASSERT_TRUE(inner->openTransaction().isOk());
    ASSERT_TRUE(run("CreateGroup", named("B")).isOk());
    ASSERT_TRUE(inner->closeTransaction().isOk());
    EXPECT_EQ(stack.undoCount(), 0u) << "an inner transaction closes no step";
    EXPECT_EQ(processor.openTransactions(), 1u);
    ASSERT_TRUE(outer->closeTransaction().isOk());
    ASSERT_TRUE(outer->closeTransaction().isOk());  // none open: nothing
    EXPECT_EQ(processor.openTransactions(), 0u);
    EXPECT_EQ(processor.transactionsClosed(), 1u);

    ASSERT_EQ(stack.undoCount(), 1u);
    EXPECT_EQ(utf8(stack.undoLabel()), "create B");
    ASSERT_TRUE(stack.undo());
    EXPECT_EQ(print(), before);
    EXPECT_EQ(countOf(GroupType), 0u);

    // A broker that goes with its transaction open closes it; one that hands nothing back makes
    // no step.
    {
        const auto dropped = factory->createTransactionBroker();
        ASSERT_TRUE(dropped->openTransaction().isOk());
        ASSERT_TRUE(run("ViewOnly").isOk());
    }
    EXPECT_EQ(processor.openTransactions(), 0u);
    EXPECT_EQ(stack.undoCount(), 0u);
    EXPECT_EQ(stack.redoCount(), 1u);
}

TEST_F(CommandProcessorTest, AViewOnlyCommandMakesNoStepAndLeavesRedoAlone) {
    auto& stack = LiveHost::undoStack();
    ASSERT_TRUE(run("CreateGroup").isOk());
    ASSERT_TRUE(stack.undo());
    ASSERT_TRUE(run("ViewOnly").isOk());
    EXPECT_EQ(stack.undoCount(), 0u);
    EXPECT_EQ(stack.redoCount(), 1u);
    EXPECT_TRUE(stack.redo());
}

TEST_F(CommandProcessorTest, TheInvokerWithFlagsShowsTheWaitCursorWhileTheCommandRuns) {
    for (const bool withFlags : {false, true}) {
        CmdInvoker invoker = withFlags ? CmdInvoker("ReportWait", false, true, TestPlugin)
                                       : CmdInvoker("ReportWait", TestPlugin);
        ASSERT_TRUE(invoker.invoke(DataBunch()).isOk());
        bool waiting = !withFlags;
        ASSERT_TRUE(invoker.getReturnValue() >>= waiting);
        EXPECT_EQ(waiting, withFlags);
    }
    EXPECT_FALSE(AtMouseInstruction::instance().isWaiting());
}

TEST_F(CommandProcessorTest, TheToolsResultTravelsInTheReturnValue) {
    CmdInvoker invoker("ReportResult", TestPlugin);
    ASSERT_TRUE(invoker.invoke(DataBunch()).isOk());
    Zyn::ZynResult_22_3 result;
    ASSERT_TRUE(invoker.getReturnValue() >>= result);
    EXPECT_EQ(result.status(), 10675);
    EXPECT_EQ(result.message(), "MSG_NO_MODEL");
    EXPECT_EQ(result.parameters(), (std::vector<std::string>{"g", "3"}));

    Zyn::ZynAny_22_3 plain;
    plain <<= Zyn::ZynResult_22_3();
    Zyn::ZynResult_22_3 success(5);
    ASSERT_TRUE(plain >>= success);
    EXPECT_TRUE(success.isOk());
    EXPECT_FALSE(success.hasData());
    int notAResult = 0;
    EXPECT_FALSE(plain >>= notAResult);
}

TEST_F(CommandProcessorTest, UnknownCommandsAndPlugInsFail) {
    EXPECT_EQ(run("NoSuchCommand").status(), Zyn::ZynStatusFailure);
    EXPECT_EQ(CmdInvoker("CreateGroup", "Drovek.NoSuchPlugin").invoke(DataBunch()).status(),
              Zyn::ZynStatusFailure);
    EXPECT_EQ(CommandProcessor::instance().table().clashes(), 0u);
    EXPECT_EQ(CommandTable(commandRows()).clashes(), 0u);
    // A name filed twice keeps its first row, and the second is counted.
    const std::array twice{CommandRow{TestPlugin, "ViewOnly", viewOnly},
                           CommandRow{TestPlugin, "ViewOnly", reportWait}};
    const CommandTable clashing(twice);
    EXPECT_EQ(clashing.clashes(), 1u);
    EXPECT_EQ(clashing.find(TestPlugin, "ViewOnly")->run, &viewOnly);
}

TEST_F(CommandProcessorTest, EntityCreatorsAnswerWhatTheyMade) {
    CreateEntityHelper helper("CreateTestEntity");
    (void)helper.create(DataBunch());
    EXPECT_EQ(countOf(GroupType), 1u);
    EXPECT_EQ(LiveHost::undoStack().undoCount(), 1u);
    EXPECT_TRUE(CreateEntityHelper("NoSuchCreator").create(DataBunch()).isNull());
}

TEST_F(CommandProcessorTest, ACommandThatWorksWhenReceivedRunsOnceInsideTheCommand) {
    DataBunch succeeds;
    ASSERT_TRUE(run("HandOverDeferred", succeeds).isOk());
    EXPECT_EQ(countOf(GroupType), 1u);
    EXPECT_EQ(LiveHost::undoStack().undoCount(), 1u);

    DataBunch fails;
    fails.setValue("fails", true);
    EXPECT_EQ(run("HandOverDeferred", fails).status(), 99);
    EXPECT_EQ(countOf(GroupType), 1u);
    EXPECT_EQ(LiveHost::undoStack().undoCount(), 1u);
    EXPECT_EQ(log_, (std::vector<std::string>{"deferred:execute", "deferred:execute"}));
}

// A tool that describes its own command, as the glue tool does.
class DescribedCommand final : public ICmdParams {
  public:
    explicit DescribedCommand(std::string name) : name_(std::move(name)) {}
    Zyn::CmdParameters getCmdParams() override {
        DataBunch bunch;
        bunch.setValue("name", std::string("described"));
        return bunch.toCmdParams();
    }
    std::string getCmdName() override { return name_; }

  private:
    std::string name_;
};

TEST_F(CommandProcessorTest, AToolThatDescribesItsCommandRunsItThroughTheHelper) {
    DescribedCommand described("CreateTestEntity");
    ASSERT_TRUE(CmdHelper::call(described).isOk());
    EXPECT_EQ(countOf(GroupType), 1u);
    EXPECT_EQ(utf8(LiveHost::undoStack().undoLabel()), "create described");
    DescribedCommand unknown("NoSuchCommand");
    EXPECT_EQ(CmdHelper::call(unknown).status(), Zyn::ZynStatusFailure);
}

// A command of the other interface, as the bulk-data import pushes it.
class CountingUndoRedo final : public IUndoRedoCommand {
  public:
    explicit CountingUndoRedo(std::vector<std::string>& log) : log_(log) {}
    void redo() override { log_.push_back("import:redo"); }
    void undo() override { log_.push_back("import:undo"); }
    icu::UnicodeString getExtraDescription() override { return u("Import"); }

  private:
    std::vector<std::string>& log_;
};

TEST_F(CommandProcessorTest, PushedCommandsOfTheOtherInterfaceMakeAStepOrJoinTheRunningOne) {
    makeGroup("imported");
    UndoRedoService::instance().push(new CountingUndoRedo(log_), logging("related"));
    auto& stack = LiveHost::undoStack();
    ASSERT_EQ(stack.undoCount(), 1u);
    EXPECT_EQ(utf8(stack.undoLabel()), "Undo Import");
    ASSERT_TRUE(stack.undo());
    EXPECT_EQ(countOf(GroupType), 0u);
    ASSERT_TRUE(stack.redo());
    EXPECT_EQ(countOf(GroupType), 1u);
    EXPECT_EQ(log_, (std::vector<std::string>{"import:undo", "related:undo", "related:after-undo",
                                              "related:execute", "import:redo", "related:after-redo"}));
}

}  // namespace
}  // namespace host::testing
