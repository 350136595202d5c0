#include "host/solver/deckscenario.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/keys/scenarios.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/loadevents.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "host/import/deckfields.h"
#include "host/import/frequencycards.h"
#include "host/solver/deckattributes.h"
#include "host/solver/deckfrequencies.h"

namespace host::deck {

namespace {

using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;

// A step of the scenario: its class and the text of its default name.
struct StepLayout {
    const char16_t* className;
    const char* nameText;
};

// How a step's one event is named: as the scenario tools name a static step's, or after its step,
// as the sequential-scenario tool names those of its steps.
enum class StepEvent : std::uint8_t { None, DefaultName, AfterStep };

// What a solution is made of: the scenario's class, its steps and the event each step gets.
struct ScenarioLayout {
    const char16_t* className = nullptr;
    std::vector<StepLayout> steps;
    StepEvent event = StepEvent::None;
};

ScenarioLayout layoutOf(Solution solution) {
    switch (solution) {
        case Solution::LinearStatic:
            return {objectclass::LinearStaticsScenario,
                    {{objectclass::LinearStaticsScenario, "Scenario_Step_DefaultName"}},
                    StepEvent::DefaultName};
        case Solution::Buckling:
            return {objectclass::BucklingScenario,
                    {{objectclass::BucklingScenario, "Scenario_Step_Buckling1_DefaultName"}},
                    StepEvent::DefaultName};
        case Solution::Modes:
            return {objectclass::ModesScenario, {}, StepEvent::None};
        case Solution::ModesFrequencyResponse:
            return {objectclass::DynamicScenario,
                    {{objectclass::ModesScenario, "LABEL_SeqScenario_ModesStep_DefaultName1"},
                     {objectclass::FrequencyResponseScenario, "LABEL_FrequencyScenario_DefaultName3"}},
                    StepEvent::AfterStep};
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

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t";
    const auto first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Whether a case-control line's command is `command`, written whole or cut to its first four
// letters or more ("FREQ" for "FREQUENCY").
bool isCommand(std::string_view written, std::string_view command) {
    constexpr std::size_t ShortestCut = 4;
    return written == command ||
           (written.size() >= ShortestCut && written.size() < command.size() && command.starts_with(written));
}

// The set a case-control command selects ("LOAD = 1", "spc=1"), from its first line that names one.
std::optional<std::int64_t> selectedSet(const std::vector<std::string>& caseControl,
                                        std::string_view command) {
    for (const auto& line : caseControl) {
        const auto text = trimmed(withoutComment(line));
        const auto equals = text.find('=');
        if (equals != std::string_view::npos &&
            isCommand(cardName(trimmed(text.substr(0, equals))), command)) {
            if (const auto set = readInteger(trimmed(text.substr(equals + 1)))) {
                return set;
            }
        }
    }
    return std::nullopt;
}

template <typename Face, typename From>
Zyn::ZynSmartPointer<Face> faceOf(const Zyn::ZynSmartPointer<From>& object) {
    Zyn::ZynSmartPointer<Face> face;
    face.narrowFrom(object.target(), false);
    return face;
}

// Each event of the scenario's steps switches on the load and constraint events of the selected
// sets, the gravity of the selected load set, and the displacements the selected constraint set
// enforces.
void switchOnSelected(const ScenarioPointer& scenario, const BulkData& data, const DeckEvents& events) {
    const auto loadSet = selectedSet(data.caseControl, "LOAD");
    const auto constraintSet = selectedSet(data.caseControl, "SPC");
    for (const auto& step : scenario->getSteps()) {
        for (const auto& event : step->getEvents()) {
            for (const auto& [set, load] : events.loads) {
                if (set == loadSet) {
                    (void)event->addLoadEvent(faceOf<Zyn::EOM::IEOMLoadEventInterface>(load));
                }
            }
            for (const auto& gravity : events.gravity) {
                if (gravity.set == loadSet) {
                    (void)event->addLoadEvent(faceOf<Zyn::EOM::IEOMLoadEventInterface>(gravity.application));
                }
            }
            for (const auto& [set, constraint] : events.constraints) {
                if (set == constraintSet) {
                    (void)event->addBoundaryEvent(faceOf<Zyn::EOM::IEOMBoundaryEventInterface>(constraint));
                }
            }
            for (const auto& [set, enforced] : events.enforcedConstraints) {
                if (set == constraintSet) {
                    (void)event->addLoadEvent(faceOf<Zyn::EOM::IEOMLoadEventInterface>(enforced));
                }
            }
        }
    }
}

// A frequency response switches on, in its event, the dynamic loads of the set its dynamic load
// selection names.
void switchOnDynamicLoads(const ScenarioPointer& scenario, const BulkData& data, const DeckEvents& events) {
    const auto dynamicSet = selectedSet(data.caseControl, "DLOAD");
    for (const auto& step : scenario->getSteps()) {
        if (!faceOf<Zyn::EOM::IEOMFrequencyResponseScenarioInterface>(step)) {
            continue;
        }
        for (const auto& event : step->getEvents()) {
            for (const auto& [set, load] : events.dynamicLoads) {
                if (set == dynamicSet) {
                    (void)event->addLoadEvent(faceOf<Zyn::EOM::IEOMLoadEventInterface>(load));
                }
            }
        }
    }
}

// A frequency response takes the frequencies of the set its case control's FREQUENCY selects.
void giveFrequencies(const ScenarioPointer& scenario, const BulkData& data, const ScenarioSources& sources) {
    const auto set = selectedSet(data.caseControl, "FREQUENCY");
    if (!set) {
        return;
    }
    for (const auto& step : scenario->getSteps()) {
        if (faceOf<Zyn::EOM::IEOMFrequencyResponseScenarioInterface>(step)) {
            giveResponseFrequencies(faceOf<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(
                                        step->getSimulationSettings()),
                                    data, *set, sources.scales, sources.fileName, sources.leftOut);
        }
    }
}

// A frequency response damps with the table its case control's SDAMPING selects.
void giveDamping(const ScenarioPointer& scenario, const BulkData& data, const ScenarioSources& sources) {
    const auto set = selectedSet(data.caseControl, "SDAMPING");
    const auto table = set ? sources.dampingTables.find(*set) : sources.dampingTables.end();
    if (table == sources.dampingTables.end()) {
        return;
    }
    for (const auto& step : scenario->getSteps()) {
        if (const auto settings = faceOf<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(
                step->getSimulationSettings())) {
            settings->setDampingTable(table->second);
        }
    }
}

// The modes a scenario's steps seek: the EIGRL card of the set its case control's METHOD selects
// gives a modes step its count and range of natural frequencies, a buckling step its count.
void giveModes(const ScenarioPointer& scenario, const BulkData& data, const ScenarioSources& sources) {
    const auto set = selectedSet(data.caseControl, "METHOD");
    if (!set || isLeftOut(sources.leftOut, CardKind::Eigrl)) {
        return;
    }
    std::string fault;
    std::optional<ModeChoice> choice;
    for (const Card* card : data.cardsOf(CardKind::Eigrl)) {
        if (card->integer(0) == *set && (choice = readModeChoice(*card, fault))) {
            break;
        }
    }
    if (!choice) {
        return;
    }
    std::vector<ScenarioPointer> steps{scenario};
    for (const auto& step : scenario->getSteps()) {
        steps.push_back(step);
    }
    for (const auto& step : steps) {
        const auto settings = step->getSimulationSettings();
        if (const auto modes = faceOf<Zyn::EOM::IEOMModesSimulationSettingsInterface>(settings)) {
            if (choice->count) {
                modes->setNumModes(static_cast<std::int32_t>(*choice->count));
            }
            if (choice->upper) {
                modes->setFrequencyRange(choice->lower.value_or(0.0) / sources.scales.time,
                                         *choice->upper / sources.scales.time);
            }
        } else if (const auto buckling =
                       faceOf<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>(settings)) {
            if (choice->count) {
                buckling->setNumModes(static_cast<std::int32_t>(*choice->count));
            }
        }
    }
}

}  // namespace

ScenarioPointer makeScenario(const BulkData& data, const ScenarioSources& sources, const DeckEvents& events) {
    const auto& name = sources.fileName;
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
        if (made && layout.event == StepEvent::DefaultName) {
            (void)made->addEvent(LocalStr("Scenario_Event_DefaultName").getUStr());
        } else if (made && layout.event == StepEvent::AfterStep) {
            (void)made->addEvent(made->getName() + u"Event");
        }
    }
    // A sequence's steps run one after the other, as a sequence the scenario tools make does.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicScenarioInterface> sequence;
    sequence.narrowFrom(scenario.target(), false);
    if (sequence) {
        sequence->setOption(SequenceOption::Chained, true);
    }
    giveDirectTextInput(scenario, data);
    switchOnSelected(scenario, data, events);
    switchOnDynamicLoads(scenario, data, events);
    giveFrequencies(scenario, data, sources);
    giveDamping(scenario, data, sources);
    giveModes(scenario, data, sources);
    return scenario;
}

}  // namespace host::deck
