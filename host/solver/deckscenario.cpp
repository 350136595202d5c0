#include "host/solver/deckscenario.h"

#include <string>
#include <utility>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/keys/scenarios.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"

namespace host::deck {

namespace {

using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;

// A step of the scenario: its class and the text of its default name.
struct StepLayout {
    const char16_t* className;
    const char* nameText;
};

// What a solution is made of: the scenario's class, its steps and whether each step gets an event.
struct ScenarioLayout {
    const char16_t* className = nullptr;
    std::vector<StepLayout> steps;
    bool eventPerStep = false;
};

ScenarioLayout layoutOf(Solution solution) {
    switch (solution) {
        case Solution::LinearStatic:
            return {objectclass::LinearStaticsScenario,
                    {{objectclass::LinearStaticsScenario, "Scenario_Step_DefaultName"}},
                    true};
        case Solution::Buckling:
            return {objectclass::BucklingScenario,
                    {{objectclass::BucklingScenario, "Scenario_Step_Buckling1_DefaultName"}},
                    true};
        case Solution::Modes:
            return {objectclass::ModesScenario, {}, false};
        case Solution::ModesFrequencyResponse:
            return {objectclass::DynamicScenario,
                    {{objectclass::ModesScenario, "LABEL_SeqScenario_ModesStep_DefaultName1"},
                     {objectclass::FrequencyResponseScenario, "LABEL_FrequencyScenario_DefaultName3"}},
                    false};
        case Solution::None:
            break;
    }
    return {};
}

Zyn::EOM::IEOMDirectTextInputInterface::Lines linesOf(const std::vector<std::string>& lines) {
    Zyn::EOM::IEOMDirectTextInputInterface::Lines out;
    for (const auto& line : lines) {
        out.push_back(icu::UnicodeString::fromUTF8(line));
    }
    return out;
}

// Each section the deck has lines of; a section without any stays unset.
void giveDirectTextInput(const ScenarioPointer& scenario, const BulkData& data) {
    const auto input = scenario->getDirectTextInput();
    if (!input) {
        return;
    }
    const std::pair<DeckSection, const std::vector<std::string>*> sections[] = {
        {DeckSection::Ferlisk, &data.solverStatements}, {DeckSection::Fms, &data.fileManagement},
        {DeckSection::Exec, &data.executiveControl},    {DeckSection::Case, &data.caseControl},
        {DeckSection::Bulk, &data.bulkParameters},
    };
    for (const auto& [section, lines] : sections) {
        if (!lines->empty()) {
            input->setLines(section, linesOf(*lines));
        }
    }
}

}  // namespace

ScenarioPointer makeScenario(const BulkData& data, const icu::UnicodeString& name) {
    const auto layout = layoutOf(data.solution);
    const auto factory = ServiceHelper::getEOMObjectFactory();
    if (layout.className == nullptr || !factory) {
        return {};
    }
    ScenarioPointer scenario;
    scenario.narrowFrom(
        factory->createObject(layout.className, name, ServiceHelper::getCurrentModel()).target(), false);
    if (!scenario) {
        return {};
    }
    for (const auto& step : layout.steps) {
        const auto made = scenario->addStep(step.className, LocalStr(step.nameText).getUStr());
        if (made && layout.eventPerStep) {
            (void)made->addEvent(LocalStr("Scenario_Event_DefaultName").getUStr());
        }
    }
    // A sequence's steps run one after the other, as a sequence the scenario tools make does.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicScenarioInterface> sequence;
    sequence.narrowFrom(scenario.target(), false);
    if (sequence) {
        sequence->setOption(SequenceOption::Chained, true);
    }
    giveDirectTextInput(scenario, data);
    return scenario;
}

}  // namespace host::deck
