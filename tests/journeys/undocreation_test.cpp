// A tool that observes an entity while it runs, and the entity taken away under it: undoing the
// entity's creation leaves the tool, and all the user sees of it, as deleting the entity does.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/variablepressure.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace {

using testsupport::entitiesOf;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

constexpr double PressureMagnitude = 2.5;
constexpr double ForceMagnitude = 100.0;
constexpr double MotionDistance = 2.5;
constexpr double NodePressure = 1.5;
constexpr double SpringStiffness = 1000.0;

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
                         Zyn::ZynAny_22_3(drovek::vorla::plugin::modeling::SettedFloatValue(
                             PressureMagnitude, host::UnitCode::Pressure)))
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

// The tool is asked to edit what it observes, as a double click in the browser asks it.
void editObserved(Observing& running) {
    if (running.observed) {
        EXPECT_TRUE(running.tool.editFromBrowser(running.observed->getEntityReference()).isOk());
    }
}

Zyn::ZynAny_22_3 typed(double value, std::uint16_t unit) {
    return Zyn::ZynAny_22_3(drovek::vorla::plugin::modeling::SettedFloatValueWraper(true, value, unit));
}

// The force/moment tool observes the load it edits; the load was made with the tool.
Observing forceMomentEditedAfterItsCreation(testsupport::MeshedPlate& model) {
    namespace key = host::panelkey::forcemoment;
    Observing running{model.bench.startTool(key::Panel), {}};
    auto& tool = running.tool;
    EXPECT_TRUE(tool.set(key::FX, typed(ForceMagnitude, host::UnitCode::Force)).isOk());
    EXPECT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    EXPECT_TRUE(tool.apply().isOk());
    running.observed = onlyOf(host::entitytype::ModelLoadEventForceMoment);
    editObserved(running);
    return running;
}

// The enforced-motion tool observes the motion it edits; the motion was made with the tool.
Observing motionEditedAfterItsCreation(testsupport::MeshedPlate& model) {
    namespace key = host::panelkey::enforcedmotion;
    Observing running{model.bench.startTool(key::Panel), {}};
    auto& tool = running.tool;
    EXPECT_TRUE(tool.set(key::AutoApplied, false).isOk());
    EXPECT_TRUE(tool.set(key::Translations[0], typed(MotionDistance, host::UnitCode::Force)).isOk());
    EXPECT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    EXPECT_TRUE(tool.confirm().isOk());
    running.observed = onlyOf(host::entitytype::ModelLoadEventEnforcedMotion);
    editObserved(running);
    return running;
}

// The variable-pressure tool observes the load it edits; the load was made in a step of its own.
Observing variablePressureEditedAfterItsCreation(testsupport::MeshedPlate& model) {
    namespace modeling = drovek::vorla::plugin::modeling;
    const auto& arrays = model.mesh->mesh()->arrays();
    modeling::MeshPressureRecord row;
    row.field1 = static_cast<std::int64_t>(model.plate.partId);
    row.field2 = static_cast<std::int32_t>(modeling::MeshPressureItemKind::Node);
    row.intList1.push_back(static_cast<std::int64_t>(model.mesh->id()));
    row.intList2.push_back(arrays.nodeIds[0]);
    row.values.push_back(NodePressure);
    modeling::MeshPressureSequence table;
    table.push_back(row);
    (void)model.bench.addVariablePressureLoad(u"VP", table);
    Observing running{model.bench.startTool(host::commandname::VariablePressureLoadEditGesture), {}};
    running.observed = onlyOf(host::entitytype::ModelLoadEventVariablePressure);
    editObserved(running);
    return running;
}

// The connection tool observes the connector it edits; the connector was made with the tool.
Observing connectorEditedAfterItsCreation(testsupport::MeshedPlate& model) {
    namespace key = host::panelkey::connection;
    Observing running{model.bench.startTool(key::Panel), {}};
    auto& tool = running.tool;
    EXPECT_TRUE(tool.set(key::SpringStiffness, typed(SpringStiffness, host::UnitCode::TranslationalStiffness))
                    .isOk());
    EXPECT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    EXPECT_TRUE(tool.pick(model.plate.vertex(2)).isOk());
    running.observed = onlyOf(host::entitytype::Connection);
    editObserved(running);
    return running;
}

// The coordinate-system tool observes the system it edits; the system was made with the tool.
Observing coordinateSystemEditedAfterItsCreation(testsupport::MeshedPlate& model) {
    namespace key = host::panelkey::coordinatesystem;
    Observing running{model.bench.startTool(key::Panel), {}};
    auto& tool = running.tool;
    EXPECT_TRUE(tool.set(key::AutoApplied, false).isOk());
    EXPECT_TRUE(tool.set(key::Name, "CS 1").isOk());
    EXPECT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    EXPECT_TRUE(tool.apply().isOk());
    running.observed = onlyOf(host::entitytype::CoordSystemCartesian);
    editObserved(running);
    return running;
}

struct ObservedCreation {
    const char* name;
    Observing (*observeAfterItsCreation)(testsupport::MeshedPlate& model);
};

const ObservedCreation ObservedCreations[] = {
    {"pressure", &pressureSelectedAfterItsCreation},
    {"constraint", &constraintEditedAfterItsCreation},
    {"force/moment", &forceMomentEditedAfterItsCreation},
    {"enforced motion", &motionEditedAfterItsCreation},
    {"variable pressure", &variablePressureEditedAfterItsCreation},
    {"connection", &connectorEditedAfterItsCreation},
    {"coordinate system", &coordinateSystemEditedAfterItsCreation},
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
    for (const ObservedCreation& creation : ObservedCreations) {
        EXPECT_EQ(seenAfter(creation, TakenAway::ByUndo), seenAfter(creation, TakenAway::ByDeletion))
            << creation.name;
    }
}

}  // namespace
