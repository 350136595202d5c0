// The results import in the soak: the user imports a solver's results file onto a scenario of the
// model (a modes, linear-static or buckling scenario, a sequence or one of its steps), one whose
// steps fit the scenario, one that lacks an item, one whose sizes disagree (a step's node rows
// against its node ids, or the file's steps against the scenario's), one that is not there, and a
// fitting file onto a part's entity instead of a scenario; and the host asks what a scenario's
// results hold. An import that goes through is one undo step; one that is refused leaves the model
// as it was. Each file is written for its import and removed after it.

#include <hdf5.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/scenarios/scenario.h"
#include "host/results/resultsfile.h"
#include "plugins/modelingplugin/api/zynihdfimportbizlogicinterface.h"
#include "tests/soak/deckfile.h"
#include "tests/soak/scenariopicks.h"

#include "tests/soak/soak.h"
#include "tests/support/resultsfiles.h"
#include "tests/support/resultsscenarios.h"
#include "tests/support/texts.h"

namespace {

using soak::Context;
using testsupport::ResultsStep;
using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;

constexpr const char* ResultsFileName = "results.h5";
// The kinds of step a results file names, as the host's reader spells them.
constexpr std::array StepKinds{"linear_static", "buckling", "modes", "frequency_response"};
// What a step holds: up to this many values of its kind, and at random the displacements of up
// to this many nodes.
constexpr std::int32_t MostValues = 4;
constexpr std::int32_t MostNodes = 3;
constexpr double LargestValue = 500.0;
constexpr double LargestDisplacement = 2.0;
constexpr double DisplacementsChance = 0.3;
constexpr double UnitSystemChance = 0.7;
// How often a fitting file goes to a scenario at scenario level rather than to any scenario, a step
// or an event of one among them.
constexpr double WholeScenarioChance = 0.8;
// How often the host's questions of imported results are asked of a part instead of a scenario.
constexpr double StrayChance = 0.1;
constexpr std::size_t Components = 6;
// Node ids the rows are given under; no mesh of the run need have them.
constexpr std::int64_t FirstNodeId = 101;

// The scenarios a user may import results onto, by the entity types the browser shows them under.
constexpr std::array ScenarioTypes{host::entitytype::ModesScenario, host::entitytype::StaticScenario,
                                   host::entitytype::BucklingScenarios, host::entitytype::SeqDynamicScenario};

ScenarioPointer scenarioOf(const host::EntityReference& reference) {
    return testsupport::as<Zyn::EOM::IEOMScenarioInterface>(
        host::ServiceHelper::getRootManager()->getEntity(reference));
}

// A scenario of the model at random; with `whole`, one at scenario level where the model has one,
// rather than a step or an event of one. None while the model has no scenario.
std::optional<host::EntityReference> someScenario(Context& context, bool whole = false) {
    std::vector<host::EntityReference> scenarios;
    std::vector<host::EntityReference> wholeOnes;
    for (const char16_t* type : ScenarioTypes) {
        for (const auto& reference : Context::entitiesOfType(type)) {
            scenarios.push_back(reference);
            if (soak::scenarios::isWholeScenario(reference)) {
                wholeOnes.push_back(reference);
            }
        }
    }
    const auto& chosen = whole && !wholeOnes.empty() ? wholeOnes : scenarios;
    if (chosen.empty()) {
        return std::nullopt;
    }
    return context.oneOf(chosen);
}

// The places where the scenario keeps results: its own holder, or each step's; an empty pointer
// for a step without one.
std::vector<ScenarioPointer> placesForResults(const host::EntityReference& reference) {
    const auto scenario = scenarioOf(reference);
    std::vector<ScenarioPointer> holders;
    if (scenario && scenario->getKind() == static_cast<std::int32_t>(host::ScenarioKind::Single)) {
        holders.push_back(scenario->getResultHolder());
    } else if (scenario) {
        for (const auto& member : scenario->getMemberScenarios()) {
            holders.push_back(member ? member->getResultHolder() : ScenarioPointer());
        }
    }
    return holders;
}

// The step kind a result holder's class runs; empty for a class that runs none of them.
std::string stepKindOf(const ScenarioPointer& holder) {
    const icu::UnicodeString holderClass = holder ? holder->getTypeName() : icu::UnicodeString();
    if (holderClass == host::objectclass::LinearStaticsScenario) {
        return "linear_static";
    }
    if (holderClass == host::objectclass::BucklingScenario) {
        return "buckling";
    }
    if (holderClass == host::objectclass::ModesScenario) {
        return "modes";
    }
    if (holderClass == host::objectclass::FrequencyResponseScenario) {
        return "frequency_response";
    }
    return {};
}

// The steps of a file that fits the scenario, as the user finds it beside the solver's run of it:
// one per place the scenario keeps results in (its own holder, or each step's), each of the kind the
// place's holder runs, or of any kind where the place has none.
std::vector<ResultsStep> fittingSteps(Context& context, const host::EntityReference& reference) {
    const std::vector<ScenarioPointer> holders = placesForResults(reference);
    std::vector<ResultsStep> steps;
    for (const ScenarioPointer& holder : holders) {
        ResultsStep step;
        step.kind = stepKindOf(holder);
        if (step.kind.empty()) {
            step.kind = context.oneOf(StepKinds);
        }
        for (std::int32_t count = context.integer(1, MostValues); count > 0; --count) {
            step.values.push_back(context.number(0.0, LargestValue));
        }
        if (context.chance(DisplacementsChance)) {
            for (std::int32_t node = 0; node < context.integer(1, MostNodes); ++node) {
                step.nodeIds.push_back(FirstNodeId + node);
                for (std::size_t component = 0; component < Components; ++component) {
                    step.displacements.push_back(context.number(-LargestDisplacement, LargestDisplacement));
                }
            }
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// The unit system the file records, or none (an empty one).
std::string someUnitSystem(Context& context) {
    static const std::vector<std::string> Systems{"mm-t-s", "m-kg-s", "in-lbf-s"};
    return context.chance(UnitSystemChance) ? context.oneOf(Systems) : std::string();
}

// One of the steps at random; there must be one.
ResultsStep& oneStepOf(Context& context, std::vector<ResultsStep>& steps) {
    return steps[static_cast<std::size_t>(context.integer(0, static_cast<std::int32_t>(steps.size()) - 1))];
}

// Takes one item out of a written file: its unit system, the steps themselves, or a step's kind or
// values.
void removeAnItem(Context& context, const std::string& path, std::vector<ResultsStep>& steps) {
    namespace item = host::resultsfile::item;
    constexpr double WholeItemChance = 0.3;
    const hid_t file = H5Fopen(path.c_str(), H5F_ACC_RDWR, H5P_DEFAULT);
    if (file < 0) {
        return;
    }
    if (steps.empty() || context.chance(WholeItemChance)) {
        (void)(context.chance(0.5) ? H5Adelete(file, item::UnitSystem)
                                   : H5Ldelete(file, item::Steps, H5P_DEFAULT));
    } else {
        ResultsStep& chosen = oneStepOf(context, steps);
        const std::string step = std::string(item::Steps) + "/" + std::to_string(&chosen - steps.data());
        const std::string values = testsupport::valuesItemOf(chosen.kind);
        if (!values.empty() && context.chance(0.5)) {
            (void)H5Ldelete(file, (step + "/" + values).c_str(), H5P_DEFAULT);
        } else {
            (void)H5Adelete_by_name(file, step.c_str(), item::Kind, H5P_DEFAULT);
        }
    }
    H5Fclose(file);
}

// The user imports the file written for the import onto `target`, which must end as `verdict`;
// the file goes after the import has read it.
soak::Outcome importOnto(Context& context, const host::EntityReference& target, soak::Verdict verdict) {
    const std::string path = soak::deckFile().pathOf(ResultsFileName);
    const auto answer = testsupport::importResults(context.bench(), target, path);
    soak::deckFile().remove(ResultsFileName);
    return soak::answered(answer, verdict);
}

// A part of the run, by its entity, where a scenario belongs.
host::EntityReference somePart(Context& context) {
    return host::EntityReference(0, context.oneOf(context.parts()).partEntityId);
}

// A scenario the browser lists under a study, or one of its steps, with at least one place that
// keeps results, takes a file that fits it; an event, or a scenario with no such place (a sequence
// without steps), may refuse it.
soak::Outcome importAFittingFile(Context& context) {
    const auto scenario = someScenario(context, context.chance(WholeScenarioChance));
    if (!scenario) {
        return {false, soak::Verdict::Unchanged};
    }
    const auto places = placesForResults(*scenario);
    const bool fitsAPlace = std::any_of(places.begin(), places.end(),
                                        [](const ScenarioPointer& holder) { return !holder.isNull(); });
    const bool mustTake = fitsAPlace;
    testsupport::writeResultsFile(soak::deckFile().pathOf(ResultsFileName), someUnitSystem(context),
                                  fittingSteps(context, *scenario));
    return importOnto(context, *scenario, mustTake ? soak::Verdict::Taken : soak::Verdict::Either);
}

soak::Outcome importAFileWithoutAnItem(Context& context) {
    const auto scenario = someScenario(context);
    if (!scenario) {
        return {false, soak::Verdict::Unchanged};
    }
    auto steps = fittingSteps(context, *scenario);
    const std::string path = soak::deckFile().pathOf(ResultsFileName);
    testsupport::writeResultsFile(path, someUnitSystem(context), steps);
    removeAnItem(context, path, steps);
    return importOnto(context, *scenario, soak::Verdict::Refused);
}

// A step's displacement rows one more than its node ids, or a step more than the scenario takes.
soak::Outcome importAFileWhoseSizesDisagree(Context& context) {
    const auto scenario = someScenario(context);
    if (!scenario) {
        return {false, soak::Verdict::Unchanged};
    }
    auto steps = fittingSteps(context, *scenario);
    if (steps.empty() || context.chance(0.5)) {
        steps.push_back({context.oneOf(StepKinds), {1.0}, {}, {}});
    } else {
        ResultsStep& step = oneStepOf(context, steps);
        step.nodeIds = {FirstNodeId};
        step.displacements.assign(2 * Components, 0.0);
    }
    testsupport::writeResultsFile(soak::deckFile().pathOf(ResultsFileName), someUnitSystem(context), steps);
    return importOnto(context, *scenario, soak::Verdict::Refused);
}

soak::Outcome importAFileThatIsNotThere(Context& context) {
    const auto scenario = someScenario(context);
    soak::deckFile().remove(ResultsFileName);
    return importOnto(context, scenario ? *scenario : somePart(context), soak::Verdict::Refused);
}

// A file that would fit a modes scenario, onto a part's entity: the import refuses it and shows
// nothing, since what it was handed is no scenario.
soak::Outcome importOntoAPart(Context& context) {
    testsupport::writeResultsFile(soak::deckFile().pathOf(ResultsFileName), someUnitSystem(context),
                                  {{"modes", {context.number(0.0, LargestValue)}, {}, {}}});
    return importOnto(context, somePart(context), soak::Verdict::Refused);
}

// What the host asks of a scenario's imported results (whether it holds interoperability data,
// the unit system they recorded, whether the entity has results), of a scenario or of a part's
// entity; asking changes nothing.
soak::Outcome askWhatTheResultsHold(Context& context) {
    const auto scenario = context.chance(StrayChance) ? std::nullopt : someScenario(context);
    const host::EntityReference target = scenario ? *scenario : somePart(context);
    const auto service =
        testsupport::featureServiceAs<drovek::vorla::plugin::modeling::ZynIHDFImportBizLogicInterface>(
            host::commandname::ImportFerliskResultsCmd);
    context.bench().act([&] {
        (void)service->hasInteroptData(target);
        (void)service->getSelectedUnitSysName(target);
        (void)service->hasResults(target);
    });
    return {false, soak::Verdict::Unchanged};
}

const bool Registered = soak::registerTool({
    .name = "results import",
    .command = {},
    .panel = {},
    .actions =
        {
            {"import a fitting results file", false, importAFittingFile, 3},
            {"import a results file without an item", false, importAFileWithoutAnItem},
            {"import a results file whose sizes disagree", false, importAFileWhoseSizesDisagree},
            {"import a results file that is not there", false, importAFileThatIsNotThere},
            {"import results onto a part", false, importOntoAPart},
            {"ask what a scenario's results hold", false, askWhatTheResultsHold},
        },
    // The results import makes no undo command: what it attaches is a step of the host's own.
    .makes = {"Model Change"},
    // They make the scenarios, and the sequences with their steps, that take the results.
    .partners = {"scenarios", "sequential scenarios"},
});

}  // namespace
