// "ImportFerliskResultsCmd" of the modeling plug-in: reads a solver results file and hands what it
// holds to the results import service, which attaches it to the scenario. A file the reader
// refuses, or one whose steps do not fit the scenario's result holders, is refused here with a
// message that names the file and the item, and nothing is attached.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/resultimport.h"
#include "host/api/keys/scenarios.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "host/results/resultsfile.h"
#include "plugins/modelingplugin/api/zynihdfimportbizlogicinterface.h"

namespace host {
namespace {

using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;
using Zyn::Nalv::ResultStepKind;

Zyn::ZynResult_22_3 answerWith(CommandCall& call, const Zyn::ZynResult_22_3& result) {
    Zyn::ZynAny_22_3 answer;
    answer <<= result;
    call.setReturnValue(answer);
    return result;
}

// The refusal names the file by its name, as the user chose it in the file dialog.
void showRefusal(const resultsfile::ReadFault& fault) {
    const icu::UnicodeString file =
        icu::UnicodeString::fromUTF8(std::filesystem::path(fault.file).filename().string());
    const icu::UnicodeString reason = icu::UnicodeString::fromUTF8(fault.reason);
    if (fault.item.empty()) {
        MessageHandler::showMessage(LocalStr(msg::hdfimport::FileRefused).format(file, reason),
                                    Severity::Error);
        return;
    }
    MessageHandler::showMessage(LocalStr(msg::hdfimport::ItemRefused)
                                    .loadRes({file, icu::UnicodeString::fromUTF8(fault.item), reason}),
                                Severity::Error);
}

// The kind of step a result holder's class runs.
std::optional<ResultStepKind> stepKindOf(const icu::UnicodeString& holderClass) {
    if (holderClass == objectclass::LinearStaticsScenario) {
        return ResultStepKind::LinearStatic;
    }
    if (holderClass == objectclass::BucklingScenario) {
        return ResultStepKind::Buckling;
    }
    if (holderClass == objectclass::ModesScenario) {
        return ResultStepKind::Modes;
    }
    if (holderClass == objectclass::FrequencyResponseScenario) {
        return ResultStepKind::FrequencyResponse;
    }
    return std::nullopt;
}

// The result holders the file's steps go to, one place per step: the scenario's own holder, or
// each member's (an empty place for a member without one).
std::vector<ScenarioPointer> holderPlaces(const ScenarioPointer& scenario) {
    if (scenario->getKind() == static_cast<std::int32_t>(ScenarioKind::Single)) {
        return {scenario->getResultHolder()};
    }
    std::vector<ScenarioPointer> places;
    for (const auto& member : scenario->getMemberScenarios()) {
        places.push_back(member ? member->getResultHolder() : ScenarioPointer());
    }
    return places;
}

// Whether the file's steps fit the scenario: as many steps as it has places, each of the kind its
// holder runs.
std::optional<resultsfile::ReadFault> misfit(const ScenarioPointer& scenario,
                                             const Zyn::Nalv::ImportedResults& results) {
    const auto places = holderPlaces(scenario);
    const auto& steps = results.steps();
    if (steps.size() != places.size()) {
        return resultsfile::ReadFault{results.file(), resultsfile::item::Steps,
                                      "has " + std::to_string(steps.size()) + " steps, the scenario takes " +
                                          std::to_string(places.size())};
    }
    for (std::size_t index = 0; index < places.size(); ++index) {
        const auto expected = places[index] ? stepKindOf(places[index]->getTypeName()) : std::nullopt;
        if (expected && *expected != steps[index].kind) {
            return resultsfile::ReadFault{results.file(),
                                          std::string(resultsfile::item::Steps) + "/" +
                                              std::to_string(index) + "/" + resultsfile::item::Kind,
                                          "is \"" +
                                              std::string(Zyn::Nalv::resultStepKindName(steps[index].kind)) +
                                              "\", the scenario's step " + std::to_string(index) + " is \"" +
                                              std::string(Zyn::Nalv::resultStepKindName(*expected)) + "\""};
        }
    }
    return std::nullopt;
}

}  // namespace

Zyn::ZynResult_22_3 commands::importFerliskResults(CommandCall& call) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIHDFImportBizLogicInterface> service;
    service.narrowFrom(RegistryAccess::featureService(call.name()).target(), false);
    EntityReference scenario;
    icu::UnicodeString path;
    if (!service || !call.parameters().getValue(resultimportkey::Scenario, scenario) ||
        !call.parameters().getValue(resultimportkey::FilePath, path) || path.isEmpty()) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    std::string file;
    path.toUTF8String(file);
    Zyn::Nalv::ImportedResults results;
    std::optional<resultsfile::ReadFault> fault = resultsfile::read(file, {}, results);
    const auto root = ServiceHelper::getRootManager();
    ScenarioPointer target;
    if (root) {
        target.narrowFrom(root->getEntity(scenario).target(), false);
    }
    if (!fault && target) {
        fault = misfit(target, results);
    }
    if (fault) {
        showRefusal(*fault);
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    return answerWith(call, service->importFerliskResults(scenario, results));
}

}  // namespace host
