// A tool that observes an entity while it runs, and the entity taken away under it: undoing the
// entity's creation leaves the tool, and all the user sees of it, as deleting the entity does.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/model/panelkeys.h"
#include "host/api/model/typekeys.h"
#include "host/workbench/workbench.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace {

using testsupport::entitiesOf;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

constexpr std::uint16_t pressureUnit = 91;
constexpr double pressureMagnitude = 2.5;

// A running tool and the entity it observes.
struct Observing {
    host::ToolDriver tool;
    EntityPointer observed;
};

EntityPointer onlyOf(const char16_t* type) {
    const auto all = entitiesOf(type);
    return all.size() == 1 ? all[0] : EntityPointer();
}

// The pressure tool selects the load it made, and observes it while it is selected.
Observing pressureSelectedAfterItsCreation(testsupport::MeshedPlate& model) {
    Observing running{model.bench.startTool(host::panelkey::pressure::Panel), {}};
    auto& tool = running.tool;
    EXPECT_TRUE(tool.set(host::panelkey::pressure::Magnitude,
                         Zyn::ZynAny_22_3(drovek::vorla::plugin::modeling::SettedFloatValue(pressureMagnitude,
                                                                                            pressureUnit)))
                    .isOk());
    EXPECT_TRUE(tool.pick(model.plate.topFace()).isOk());
    running.observed = onlyOf(host::entitytype::ModelLoadEventPressure);
    return running;
}

// The constraint tool observes the constraint it edits; the constraint was made with the tool.
Observing constraintEditedAfterItsCreation(testsupport::MeshedPlate& model) {
    namespace key = host::panelkey::constraint;
    Observing running{model.bench.startTool(key::Panel), {}};
    auto& tool = running.tool;
    EXPECT_TRUE(tool.set(key::AutoApplied, false).isOk());
    EXPECT_TRUE(tool.set(key::Kind, "clamped").isOk());
    EXPECT_TRUE(tool.set(key::Name, "C1").isOk());
    EXPECT_TRUE(tool.pick(model.plate.topFace()).isOk());
    EXPECT_TRUE(tool.confirm().isOk());
    EXPECT_TRUE(tool.confirm().isOk());
    running.observed = onlyOf(host::entitytype::ModelConstraintEvent);
    if (running.observed) {
        EXPECT_TRUE(tool.editFromBrowser(running.observed->getEntityReference()).isOk());
    }
    return running;
}

struct ObservedCreation {
    const char* name;
    Observing (*observeAfterItsCreation)(testsupport::MeshedPlate& model);
};

const ObservedCreation observedCreations[] = {
    {"pressure", &pressureSelectedAfterItsCreation},
    {"constraint", &constraintEditedAfterItsCreation},
};

// What the user sees while the tool runs, but the message area and the log: a deletion and an undo
// word what they did differently.
std::string toolAsSeen(const host::Workbench& bench) {
    const std::string view = bench.describeView();
    const auto end = view.find("\nmessages:\n");
    return end == std::string::npos ? view : view.substr(0, end + 1);
}

enum class TakenAway { ByDeletion, ByUndo };

std::string seenAfter(const ObservedCreation& creation, TakenAway how) {
    testsupport::MeshedPlate model;
    Observing running = creation.observeAfterItsCreation(model);
    const EntityPointer& observed = running.observed;
    EXPECT_TRUE(observed) << creation.name;
    if (!observed) {
        return {};
    }
    if (how == TakenAway::ByDeletion) {
        EXPECT_TRUE(model.bench.deleteEntity(observed->getEntityReference()).isOk()) << creation.name;
    } else {
        EXPECT_TRUE(model.bench.undo()) << creation.name;
    }
    std::string seen = toolAsSeen(model.bench);
    EXPECT_TRUE(running.tool.terminate().isOk()) << creation.name;
    return seen;
}

TEST(UndoOfAnObservedCreation, LeavesTheToolAsADeletionDoes) {
    for (const ObservedCreation& creation : observedCreations) {
        EXPECT_EQ(seenAfter(creation, TakenAway::ByUndo), seenAfter(creation, TakenAway::ByDeletion))
            << creation.name;
    }
}

}  // namespace
