// The soak itself: a short run of every tool's actions holds and makes the steps the tool names, and
// the faults it is there to find are found, each with the seed that finds it: a field that undo
// does not restore, a refused action that changes the model all the same, a write of an unchanged
// value that makes an undo step, a number in the model that is not finite, a direction without
// length, a message that shows a bare key or keeps a placeholder unfilled, and a refusal of an action
// the tool must take.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/gravityload.h"
#include "host/api/messages/messagehandler.h"
#include "host/live/livehost.h"
#include "host/model/modelobject.h"
#include "tests/soak/soak.h"

namespace {

constexpr std::size_t ShortRun = 500;
constexpr std::size_t ToolRun = 300;
constexpr std::uint64_t Seed = 14;

// How often the run took an action, whatever came of it.
std::size_t taken(const soak::Report& report, const std::string& action) {
    std::size_t count = 0;
    for (const auto* counts : {&report.steps, &report.refusals, &report.unchanged}) {
        const auto found = counts->find(action);
        count += found == counts->end() ? 0 : found->second;
    }
    return count;
}

std::size_t counted(const std::map<std::string, std::size_t>& counts, const std::string& action) {
    const auto found = counts.find(action);
    return found == counts.end() ? 0 : found->second;
}

// Each tool alone (with its partners), so that what its run reaches does not hang on how many tools
// have joined: the run holds, the tool is started and applied (when it has a command), each of its
// own actions is taken, and it makes a step of each kind it names.
TEST(Soak, EachToolsActionsUndoAndRedoExactly) {
    std::map<std::string, soak::Report> reports;
    for (const soak::Tool& tool : soak::registeredTools()) {
        soak::Settings settings;
        settings.actions = ToolRun;
        settings.seed = Seed;
        settings.onlyTool = tool.name;
        const soak::Report& report = reports[tool.name] = soak::run(settings);
        EXPECT_TRUE(report.passed) << report.failure;
        EXPECT_EQ(report.actionsRun, ToolRun) << tool.name;
        if (!tool.command.empty()) {
            EXPECT_GT(taken(report, "start " + tool.name), 0U) << tool.name;
            EXPECT_GT(taken(report, "apply " + tool.name), 0U) << tool.name;
        }
        for (const soak::Action& action : tool.actions) {
            EXPECT_GT(taken(report, tool.name + ": " + action.name), 0U) << tool.name << ": " << action.name;
        }
        for (const std::string& kind : tool.makes) {
            EXPECT_GT(soak::stepsOfKind(report, tool.name, kind), 0U)
                << tool.name << " made no step \"" << kind << '"';
        }
    }
    ASSERT_TRUE(reports.count("gravity") && reports.count("deletion"));
    EXPECT_GT(counted(reports["gravity"].steps, "apply gravity"), 0U);
    EXPECT_GT(counted(reports["deletion"].steps, "deletion: delete one"), 0U);
    EXPECT_GT(counted(reports["deletion"].refusals, "deletion: delete nothing"), 0U);
    // The host's Apply is refused only where no user could press it: never where the panel applies
    // by an action of the tool's own (or has no Apply), nor where the panel shows it enabled.
    for (const char* name : {"joint", "composite", "core sample", "span", "discrete tie", "point sensor"}) {
        ASSERT_TRUE(reports.count(name)) << name;
        EXPECT_EQ(counted(reports[name].refusals, std::string("apply ") + name), 0U) << name;
    }
    // Nor is the confirming click of a tool that takes none.
    std::size_t confirms = 0;
    for (const char* name : {"core sample", "variable pressure"}) {
        confirms += taken(reports[name], std::string("confirm ") + name);
        EXPECT_EQ(counted(reports[name].refusals, std::string("confirm ") + name), 0U) << name;
    }
    EXPECT_GT(confirms, 0U);
    EXPECT_GT(counted(reports["point sensor"].steps, "apply point sensor"), 0U);
    EXPECT_GT(counted(reports["point sensor"].refusals, "apply point sensor (Apply disabled)"), 0U);
}

// All tools together: one tool's actions may meet what another left.
TEST(Soak, EveryToolsActionsTogetherUndoAndRedoExactly) {
    soak::Settings settings;
    settings.actions = ShortRun;
    settings.seed = Seed;
    const soak::Report report = soak::run(settings);
    ASSERT_TRUE(report.passed) << report.failure;
    EXPECT_EQ(report.actionsRun, ShortRun);
    EXPECT_GT(report.undos, 0U);
    EXPECT_GT(report.redos, 0U);
}

// A cell the journal records but whose restore keeps what it holds: a field that undo does not
// restore, and that the fingerprint sees like any other.
class UnrestoredCell final : public host::JournalCell {
  public:
    explicit UnrestoredCell(host::JournalOwner* owner) : JournalCell(owner) {}

    // A write; one that `changes` nothing still looks like a change to the journal.
    void turn(bool changes = true) {
        noteWrite();
        if (changes) {
            ++count_;
        }
    }
    void feedFields(host::Fingerprint& print) const override { print.add(count_); }
    std::size_t fieldCount() const override { return 1; }
    void writeDifferentField(std::size_t) override { turn(); }

  private:
    const host::JournalImage* capture(host::ImageArena& /*images*/) const override {
        static const host::JournalImage Nothing;
        return &Nothing;
    }
    bool restore(const host::JournalImage&, host::RestorePhase) override { return false; }
    bool holds(const host::JournalImage&) const override { return false; }

    int count_ = 0;
};

enum class Fault {
    UnrestoredField,
    RefusalThatChanges,
    EmptyStep,
    NumberNotFinite,
    DirectionWithoutLength,
    KeyWithoutText,
    PlaceholderLeft,
    RefusalOfWhatMustBeTaken,
};

// A model object with one journaled counter and, planted, one that undo does not restore; both show
// in the fingerprint.
class Unrestored final : public host::ModelObject {
  public:
    Unrestored() : ModelObject(icu::UnicodeString(u"Test.Unrestored")) {}

    void turn(Fault fault) {
        if (fault == Fault::EmptyStep) {
            unjournaled_.turn(false);
            return;
        }
        ++turns_.edit().count;
        if (fault == Fault::UnrestoredField) {
            unjournaled_.turn();
        }
        if (fault == Fault::NumberNotFinite) {
            turns_.edit().length = std::numeric_limits<double>::infinity();
        }
    }
    void retainObject() override { ++references_; }
    void releaseObject() override {
        if (--references_ == 0) {
            delete this;
        }
    }

  private:
    struct Turns {
        int count = 0;
        double length = 1.0;
    };
    host::Journaled<Turns> turns_{this};
    UnrestoredCell unjournaled_{this};
    int references_ = 0;
};

// The first gravity load the model holds, if any, is given a direction of no length.
void takeAGravityLoadsDirection() {
    for (const auto& entity :
         host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::GravityLoad)) {
        Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IGravityEntityInterface> gravity;
        gravity.narrowFrom(entity.target(), false);
        if (gravity) {
            gravity->setAcceleration(gravity->getMagnitude(), {0.0, 0.0, 0.0}, gravity->getDirectionIndex());
            return;
        }
    }
}

// A tool whose one action turns the counters as one user action, with the fault planted.
soak::Tool plantedTool(Fault fault) {
    auto object = std::make_shared<Unrestored*>(nullptr);
    const auto turn = [object, fault](soak::Context& context) {
        if (fault == Fault::RefusalOfWhatMustBeTaken) {
            return soak::Outcome{true, soak::Verdict::Taken};
        }
        context.bench().act([&] {
            // Undo may have taken the counter away again; then the turn makes a new one.
            if (*object == nullptr || !(*object)->live()) {
                *object = new Unrestored();
                host::LiveHost::store().add(**object, u"counter");
            }
            (*object)->turn(fault);
            if (fault == Fault::DirectionWithoutLength) {
                takeAGravityLoadsDirection();
            }
            if (fault == Fault::RefusalThatChanges) {
                host::MessageHandler::showMessage(host::LocalStr("MSG_PLANTED"), host::Severity::Error);
            }
            if (fault == Fault::KeyWithoutText) {
                host::MessageHandler::showMessage(host::LocalStr("MSG_PLANTED"), host::Severity::Info);
            }
            if (fault == Fault::PlaceholderLeft) {
                host::MessageHandler::showMessage(icu::UnicodeString(u"Turned {0}"), host::Severity::Info);
            }
        });
        return soak::Outcome{};
    };
    return {.name = "planted", .command = {}, .panel = {}, .actions = {{"turn", false, turn}}};
}

TEST(Soak, FindsThePlantedFaultsWithTheirSeed) {
    struct Case {
        const char* fault;
        Fault planted;
        const char* found;
    };
    const Case cases[] = {
        {"a field undo does not restore", Fault::UnrestoredField, "differs from what it was at that point"},
        {"a refusal that changes the model", Fault::RefusalThatChanges, "was refused but changed the model"},
        {"a step that changes nothing", Fault::EmptyStep,
         "made an undo step of the host's own that changes nothing"},
        {"a number that is not finite", Fault::NumberNotFinite, "numbers that are not finite"},
        {"a direction without length", Fault::DirectionWithoutLength, "directions without length"},
        {"a message that shows its key", Fault::KeyWithoutText,
         "MSG_PLANTED \"MSG_PLANTED\", a key without a text"},
        {"a message that keeps a placeholder", Fault::PlaceholderLeft,
         "\"Turned {0}\", with a placeholder left unfilled"},
        {"a refusal of what must be taken", Fault::RefusalOfWhatMustBeTaken,
         "\"planted: turn\" was refused, but it must be taken"},
    };
    for (const Case& c : cases) {
        soak::Settings settings;
        settings.actions = ShortRun;
        settings.seed = Seed;
        settings.extraTools = {plantedTool(c.planted)};
        // Only a run of the gravity tool makes gravity loads often enough to meet the plant.
        if (c.planted == Fault::DirectionWithoutLength) {
            settings.onlyTool = "gravity";
        }
        const soak::Report report = soak::run(settings);
        EXPECT_FALSE(report.passed) << c.fault;
        EXPECT_NE(report.failure.find(c.found), std::string::npos) << c.fault << ": " << report.failure;
        EXPECT_NE(report.failure.find("of seed " + std::to_string(Seed)), std::string::npos)
            << report.failure;
        EXPECT_NE(report.failure.find("./dev soak " + std::to_string(ShortRun) + " " + std::to_string(Seed)),
                  std::string::npos)
            << report.failure;
    }
}

}  // namespace
