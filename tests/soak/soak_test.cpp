// The soak itself: a short run of every tool's actions holds, and the faults it is there to find
// are found, each with the seed that finds it: a field that undo does not restore, and a refused
// action that changes the model all the same.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/api/messages/messagehandler.h"
#include "host/model/modelobject.h"
#include "host/session/livehost.h"
#include "tests/soak/soak.h"

namespace {

constexpr std::size_t shortRun = 300;
constexpr std::uint64_t seed = 7;

TEST(Soak, EveryToolsActionsUndoAndRedoExactly) {
    soak::Settings settings;
    settings.actions = shortRun;
    settings.seed = seed;
    const soak::Report report = soak::run(settings);
    ASSERT_TRUE(report.passed) << report.failure;
    EXPECT_EQ(report.actionsRun, shortRun);
    EXPECT_GT(report.steps.at("apply gravity"), 0U);
    EXPECT_GT(report.steps.at("deletion: delete one"), 0U);
    EXPECT_GT(report.refusals.at("deletion: delete nothing"), 0U);
    EXPECT_GT(report.undos, 0U);
    EXPECT_GT(report.redos, 0U);
}

// A cell the journal records but whose restore keeps what it holds: a field that undo does not
// restore, and that the fingerprint sees like any other.
class UnrestoredCell final : public host::JournalCell {
  public:
    explicit UnrestoredCell(host::JournalOwner* owner) : JournalCell(owner) {}

    void turn() {
        noteWrite();
        ++count_;
    }
    void fingerprint(host::Fingerprint& print) const override { print.add(count_); }
    std::size_t fieldCount() const override { return 1; }
    void writeDifferentField(std::size_t) override { turn(); }

  private:
    std::shared_ptr<const host::JournalImage> capture() const override {
        return std::make_shared<host::JournalImage>();
    }
    void restore(const host::JournalImage&, host::RestorePhase) override {}
    bool holds(const host::JournalImage&) const override { return false; }

    int count_ = 0;
};

// A model object with one journaled counter and, planted, one that undo does not restore; both show
// in the fingerprint.
class Unrestored final : public host::ModelObject {
  public:
    Unrestored() : ModelObject(icu::UnicodeString(u"Test.Unrestored")) {}

    void turn(bool alsoUnjournaled) {
        ++turns_.edit().count;
        if (alsoUnjournaled) {
            unjournaled_.turn();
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
    };
    host::Journaled<Turns> turns_{this};
    UnrestoredCell unjournaled_{this};
    int references_ = 0;
};

// A tool whose one action turns the counters as one user action, and may show an error as well.
soak::Tool plantedTool(bool alsoUnjournaled, bool showsError) {
    auto object = std::make_shared<Unrestored*>(nullptr);
    const auto turn = [object, alsoUnjournaled, showsError](soak::Context& context) {
        context.bench().act([&] {
            // Undo may have taken the counter away again; then the turn makes a new one.
            if (*object == nullptr || !(*object)->live()) {
                *object = new Unrestored();
                host::LiveHost::store().add(**object, u"counter");
            }
            (*object)->turn(alsoUnjournaled);
            if (showsError) {
                host::MessageHandler::showMessage(host::LocalStr("MSG_PLANTED"), host::Severity::Error);
            }
        });
        return soak::Outcome{};
    };
    return {.name = "planted", .command = {}, .panel = {}, .actions = {{"turn", false, turn}}};
}

TEST(Soak, FindsThePlantedFaultsWithTheirSeed) {
    struct Case {
        const char* fault;
        bool alsoUnjournaled;
        bool showsError;
        const char* found;
    };
    const Case cases[] = {
        {"a field undo does not restore", true, false, "differs from what it was at that point"},
        {"a refusal that changes the model", false, true, "was refused but changed the model"},
    };
    for (const Case& c : cases) {
        soak::Settings settings;
        settings.actions = shortRun;
        settings.seed = seed;
        settings.extraTools = {plantedTool(c.alsoUnjournaled, c.showsError)};
        const soak::Report report = soak::run(settings);
        EXPECT_FALSE(report.passed) << c.fault;
        EXPECT_NE(report.failure.find(c.found), std::string::npos) << c.fault << ": " << report.failure;
        EXPECT_NE(report.failure.find("of seed 7"), std::string::npos) << report.failure;
        EXPECT_NE(report.failure.find("./dev soak 300 7"), std::string::npos) << report.failure;
    }
}

}  // namespace
