// A gravity load made in its panel is among the load events a scenario may use, listed under the
// load's name with the load as its one definition, and switching it on in an event is undone whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/keys/loads.h"
#include "host/api/units/unitcodes.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using scenariotest::ScenarioBench;
using scenariotest::utf8;

// The load is made through its panel's tool, found by name in the scenario's listing, then
// switched on by the ids that listing gives. The fingerprint taken just before the switch is the
// state one undo must restore.
TEST(GravityEvents, AGravityLoadIsAmongTheAvailableEventsUnderItsOwnName) {
    ScenarioBench model;
    {
        auto tool = model.bench.startTool(host::panelkey::gravity::Panel);
        ASSERT_TRUE(tool.set("Gravity_Name_Value", "g").isOk());
        ASSERT_TRUE(tool.set("Gravity_AccelerationValue", Zyn::ZynAny_22_3(modeling::SettedFloatValue(
                                                              -9.81, host::UnitCode::Acceleration)))
                        .isOk());
        ASSERT_TRUE(tool.apply().isOk());
        ASSERT_TRUE(tool.terminate().isOk());
    }
    const auto scenario = model.staticScenario();
    ASSERT_TRUE(scenario);
    const auto scenarioId = static_cast<std::int32_t>(scenario->getEntityReference().objectId());

    Zyn::ZynSequence<modeling::ScenarioLoadEventInfo> loads;
    Zyn::ZynSequence<modeling::ScenarioConstraintEventInfo> constraints;
    model.service->getAvailableLoadsAndConstraints(scenarioId, loads, constraints);
    // The const reference selects the const begin and end, so the iterator kept for the checks
    // below cannot change the listing.
    const auto& listed = loads;
    const auto gravity =
        std::find_if(listed.begin(), listed.end(), [](const auto& info) { return utf8(info.name) == "g"; });
    ASSERT_NE(gravity, listed.end());
    ASSERT_EQ(gravity->definitionNames.size(), 1U);
    EXPECT_EQ(utf8(gravity->definitionNames[0]), "g");
    ASSERT_EQ(gravity->definitionRefs.size(), 1U);
    EXPECT_EQ(gravity->activeDefinitionRef, gravity->definitionRefs[0]);

    // The event gets an act of its own, ahead of the fingerprint. The undo further down therefore
    // takes back the activation alone, and the event and its id can still be asked about
    // afterwards.
    modeling::EntityPointer event;
    model.bench.act([&] { event = model.service->createEvent(scenario->getSteps()[0]); });
    ASSERT_TRUE(event);
    const auto eventId = static_cast<std::int32_t>(event->getEntityReference().objectId());
    // The listed entry has its own id and its definition has another. Both become plain 32-bit
    // integers, so swapping them in activateEventLoad would still compile; the entry comes first,
    // the definition second.
    const auto applicationId = static_cast<std::int32_t>(gravity->entityRef.objectId());
    const auto loadId = static_cast<std::int32_t>(gravity->definitionRefs[0].objectId());
    const std::string before = model.bench.fingerprint();
    model.bench.act([&] { model.service->activateEventLoad(scenarioId, eventId, applicationId, loadId); });
    modeling::ZynIBucklingScenarioBizLogicInterface::Ids loadEvents;
    modeling::ZynIBucklingScenarioBizLogicInterface::Ids usedLoads;
    modeling::ZynIBucklingScenarioBizLogicInterface::Ids usedConstraints;
    model.service->getEventLoadsAndConstraints(scenarioId, eventId, loadEvents, usedLoads, usedConstraints);
    EXPECT_EQ(loadEvents, (modeling::ZynIBucklingScenarioBizLogicInterface::Ids{applicationId}));
    EXPECT_EQ(usedLoads, (modeling::ZynIBucklingScenarioBizLogicInterface::Ids{loadId}));

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    // The same list still holds applicationId from the first reading. Finding it empty shows both
    // that the load is off again and that the service replaces what a list held instead of adding
    // to it.
    model.service->getEventLoadsAndConstraints(scenarioId, eventId, loadEvents, usedLoads, usedConstraints);
    EXPECT_TRUE(loadEvents.empty());
}

}  // namespace
