// The status table a scenario panel reads for a step, through the loaded library: each row's four
// texts, and while the simulation still runs and its rows have no display text, the plain text of
// the last column in their place rather than an end of the whole query.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/scenarios/scenario.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using scenariotest::as;
using scenariotest::ScenarioBench;
using scenariotest::utf8;
using Texts = modeling::ZynIBucklingScenarioBizLogicInterface::Names;

std::vector<std::string> texts(const Texts& column) {
    std::vector<std::string> out;
    for (const auto& text : column) {
        out.push_back(utf8(text));
    }
    return out;
}

TEST(StatusTable, ARunningSimulationsRowsAnswerTheirPlainTextsWhereTheyHaveNoDisplayText) {
    constexpr std::int32_t Idle = 0;
    ScenarioBench model;
    const auto scenario = model.staticScenario();
    ASSERT_TRUE(scenario);
    const auto step = scenario->getSteps()[0];
    const auto status =
        as<Zyn::EOM::IEOMScenarioInterface>(scenario)->getStatusScenario()->getSimulationStatus();
    ASSERT_TRUE(status);
    model.bench.act([&] {
        status->addRow(u"a1", u"b1", u"c1", u"d1");
        status->addRow(u"a2", u"b2", u"c2", u"d2");
    });
    const auto stepId = static_cast<std::int32_t>(step->getEntityReference().objectId());

    for (const std::int32_t state : {Idle, Zyn::EOM::IEOMSimulationStatusInterface::Running}) {
        SCOPED_TRACE(state);
        model.bench.act([&] { status->setStatus(state); });
        Texts first;
        Texts second;
        Texts third;
        Texts fourth;
        model.service->getSimulationStatusTable(stepId, first, second, third, fourth);
        EXPECT_EQ(texts(first), (std::vector<std::string>{"a1", "a2"}));
        EXPECT_EQ(texts(second), (std::vector<std::string>{"b1", "b2"}));
        EXPECT_EQ(texts(third), (std::vector<std::string>{"c1", "c2"}));
        EXPECT_EQ(texts(fourth), (std::vector<std::string>{"d1", "d2"}));
    }
}

}  // namespace
