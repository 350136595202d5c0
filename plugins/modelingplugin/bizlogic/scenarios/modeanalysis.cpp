// The mode analysis of a part instance or an assembly representation: the part checks, the modes
// scenario that replaces an earlier analysis's, its run and the messages around it.

#include <source_location>
#include <string_view>

#include "framework/kernel/zynexception.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/parts.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/parts/representations.h"
#include "host/api/properties/properties.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/solver/simulation.h"
#include "host/api/tools/basehelper.h"
#include "plugins/modelingplugin/bizlogic/scenarios/modeanalysisbizlogic.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace cae = Zyn::PersistenceFW::CAEData;

// These ids go to the message handler as numbers, while the two texts further down are looked up
// by key.
constexpr unsigned PartAnalysisStarts = 10287;
constexpr unsigned AssemblyAnalysisStarts = 10289;
constexpr unsigned AnalysisSucceeded = 10290;
constexpr unsigned AnalysisFailed = 10291;
// Serves twice: as the status of a failed property check and, unchanged, as the id of the message
// that showCheckMessage shows for it. The two uses must keep the same number.
constexpr std::int32_t InvalidPropertyStatus = 20008;
// The part lookups: the material of the whole part (its first), the section and behavior
// property of any association of the part.
constexpr std::int32_t WholePartLookup = 1;
constexpr std::int32_t FirstMaterial = 0;
constexpr std::int32_t AnyAssociationLookup = 2;
constexpr const char* NoMeshText = "MSG_MODAL_ANALYSIS_NO_MESH";
constexpr const char* NoRepresentationText = "MSG_MODAL_ANALYSIS_NO_FE_PART_REP";

EntityPointer lookUp(const host::EntityReference& reference) {
    return host::ServiceHelper::getRootManager()->getEntity(reference);
}

void showInfo(unsigned id) {
    host::MessageHandler::showMessage(id, host::Severity::Info, false);
}

void showOutcome(const Zyn::ZynResult_22_3& result) {
    showInfo(result.isOk() ? AnalysisSucceeded : AnalysisFailed);
}

// No analysis ran, so none can have ended well.
Zyn::ZynResult_22_3 endWithoutScenario() {
    showOutcome(scenariotree::failed());
    return scenariotree::failed();
}

// A framework exception raised inside is logged and the analysis answers failure: whatever step
// it broke off, the analysis did not end well (a target of the wrong kind among them).
template <class Work>
Zyn::ZynResult_22_3 guardAnalysis(std::string_view operation, Work&& work,
                                  const std::source_location& where = std::source_location::current()) {
    // Only the framework's exception is caught; any other type passes through to the caller. An
    // exception also leaves the work before its outcome message, so the log entry is what remains
    // of it.
    try {
        return work();
    } catch (const Zyn::ZynException_22& error) {
        // The position is a default argument, which is evaluated at the call, so the log names the
        // analysis that called guardAnalysis and not this helper.
        logCaughtException(where, operation, error.what());
    }
    return scenariotree::failed();
}

// Whether a property that is there carries validation data that fails.
template <class Property>
bool failsValidation(const Zyn::ZynSmartPointer<Property>& property) {
    // A property the part does not have counts as passed; the check judges only what is there.
    if (!property) {
        return false;
    }
    const auto entity = host::ServiceHelper::getEntityFactory()->getEntityForObject(
        softCast<Zyn::EOM::IEOMObjectInterface>(property));
    const auto validation = softCast<IValidationDataInterface>(entity);
    // An entity without validation data passes as well. Only data that is present and answers
    // false makes the property fail.
    return validation && !validation->isValid();
}

}  // namespace

// Status 20008 is shown by its number. Any other failure, a missing part included, gets the text
// about the mesh, so a new kind of check failure needs its own branch here.
void showCheckMessage(const Zyn::ZynResult_22_3& check) {
    if (check.status() == InvalidPropertyStatus) {
        showInfo(static_cast<unsigned>(check.status()));
        return;
    }
    host::MessageHandler::showMessage(host::LocalStr(NoMeshText), host::Severity::Info, false);
}

// The scenario is used without a test, so callers pass one that exists. When it has no settings of
// this kind, nothing is set and the run goes on with the scenario as it was made.
void setUpModalSettings(const ModeAnalysisBizLogic::ModesPointer& scenario, std::uint32_t modes) {
    constexpr std::int32_t ModeCountOnly = 1;
    const auto settings =
        strictCast<Zyn::EOM::IEOMModesSimulationSettingsInterface>(scenario->getSimulationSettings());
    if (!settings) {
        return;
    }
    settings->setExtractionMode(ModeCountOnly);
    // The settings take a signed number, so the count keeps its value only up to 2147483647.
    settings->setNumModes(static_cast<std::int32_t>(modes));
    settings->setChannel(host::Simulation::simulationChannel());
}

ModeAnalysisBizLogic::ModeAnalysisBizLogic(Zyn::Framework::ZynIFactoryAccess* access)
    : generated::ModeAnalysisBizLogicBase(access) {}

// The command stays in place for later analyses until another is handed in, and runPrepared passes
// it to each runner. The targets are compared first, so handing in the command already held leaves
// the member untouched.
void ModeAnalysisBizLogic::setCmdCommand(const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) {
    if (command.target() != command_.target()) {
        command_ = command;
    }
}

// Only the first target is analysed: a list of a part instance and an assembly representation runs
// the part instance and never reads the second.
Zyn::ZynResult_22_3 ModeAnalysisBizLogic::runModeAnalysis(const host::EntityReferenceSequence& targets,
                                                          std::uint32_t modes) {
    if (targets.empty()) {
        return scenariotree::failed();
    }
    const host::EntityReference& target = targets[0];
    // Whatever is not a part instance takes the assembly path, which itself answers failure for a
    // target it cannot read as an assembly representation.
    return host::SelectFilter::isPartInstance(target) ? runModalAnalysis(target, modes)
                                                      : runAssemblyAnalysis(target, modes);
}

// The part and its representation are checked before replaceScenarioOf is called. That order
// matters: a part that fails leaves the scenario of the earlier analysis in place.
Zyn::ZynResult_22_3 ModeAnalysisBizLogic::runModalAnalysis(const host::EntityReference& target,
                                                           std::uint32_t modes) {
    return guardAnalysis("ModeAnalysisBizLogic::runModalAnalysis", [&] {
        const auto instance = softCast<Zyn::EOM::IEOMInstanceInterface>(lookUp(target));
        const auto instantiated =
            instance ? instance->getPart() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>();
        if (!instantiated) {
            return scenariotree::failed();
        }
        if (const auto part = strictCast<cae::IPartInterface>(instantiated->getPersistentObject())) {
            auto check = checkPartForModalAnalysis(part);
            if (!check.isOk()) {
                // The check's message is the only one for this ending; the start and outcome
                // messages belong to analyses that got as far as a scenario.
                showCheckMessage(check);
                return check;
            }
        }
        const auto representation = strictCast<Zyn::EOM::IEOMFEPartRepInterface>(
            host::RepUtility::getFEPartRep(Zyn::ZynIService(instance.target()), false));
        if (!representation) {
            host::MessageHandler::showMessage(host::LocalStr(NoRepresentationText), host::Severity::Info,
                                              false);
            return scenariotree::failed();
        }
        // From here on the earlier scenario is given up. A run that fails later leaves the new
        // scenario in the model, where publication can find it.
        const auto scenario = replaceScenarioOf(target);
        if (!scenario) {
            return endWithoutScenario();
        }
        setUpModalSettings(scenario, modes);
        scenario->setFERepresentation(strictCast<Zyn::EOM::IEOMObjectInterface>(representation));
        (void)requestModalResults(scenario);
        // Settings, representation and result request are all in place before this call, because
        // the runner starts on the scenario as it stands.
        Zyn::ZynResult_22_3 result = runPrepared(scenario, PartAnalysisStarts);
        showOutcome(result);
        return result;
    });
}

Zyn::ZynResult_22_3 ModeAnalysisBizLogic::runAssemblyAnalysis(const host::EntityReference& target,
                                                              std::uint32_t modes) {
    return guardAnalysis("ModeAnalysisBizLogic::runAssemblyAnalysis", [&] {
        const auto representation = strictCast<appfw::IAssemblyRepEntityInterface>(lookUp(target));
        // A target that is no assembly representation gives an empty list, so it ends in the same
        // test as an assembly without members.
        const auto members = representation ? representation->getMembers() : appfw::IEntities();
        if (members.empty()) {
            return scenariotree::failed();
        }
        // Every member has to pass before the earlier scenario is touched, and the first failure
        // ends the analysis. If the second of three members has no elements, the third is not
        // checked and one message is shown.
        for (const auto& member : members) {
            auto check = checkMember(member);
            if (!check.isOk()) {
                showCheckMessage(check);
                return check;
            }
        }
        const auto scenario = replaceScenarioOf(target);
        if (!scenario) {
            return endWithoutScenario();
        }
        attachSimulationPartRep(strictCast<appfw::IEntityInterface>(representation), scenario);
        (void)requestModalResults(scenario);
        setUpModalSettings(scenario, modes);
        Zyn::ZynResult_22_3 result = runPrepared(scenario, AssemblyAnalysisStarts);
        showOutcome(result);
        return result;
    });
}

Zyn::ZynResult_22_3 ModeAnalysisBizLogic::checkMember(const EntityPointer& member) {
    if (member->getTypeName() != host::entitytype::FEPartRep) {
        return {};
    }
    const auto representation = softCast<Zyn::EOM::IEOMFEPartRepInterface>(member);
    const auto persistence = representation
                                 ? strictCast<cae::IFEPartRepInterface>(representation->getFEPartRep())
                                 : Zyn::ZynSmartPointer<cae::IFEPartRepInterface>();
    // A member without a persistent representation passes like one of another type, as there is no
    // part to judge.
    if (!persistence) {
        return {};
    }
    // The result of the call is dropped because the pointer tells enough: if it stays empty, the
    // check below answers failure.
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> part;
    (void)persistence->getPartObject(part);
    return checkPartForModalAnalysis(strictCast<cae::IPartInterface>(part));
}

Zyn::ZynResult_22_3 ModeAnalysisBizLogic::checkPartForModalAnalysis(const PartPointer& part) {
    // The assembly path can arrive here with an empty part, so this test has to come before the
    // mesh body is asked for.
    if (!part) {
        return scenariotree::failed();
    }
    // A part needs elements to have modes: a mesh body of free nodes holds meshes, but none of them
    // has an element.
    const auto body = softCast<Zyn::EOM::IEOMMeshBodyInterface>(host::BaseHelper::getMeshBody(part));
    // The mesh is judged before the properties, so a part that fails on both counts is reported
    // for its mesh.
    if (!body || body->getMeshDimension() == 0) {
        return scenariotree::failed();
    }
    return checkPartProperties(part);
}

// The checks stop at the first property that fails, and all three give the same status, so the
// caller cannot tell which one it was.
Zyn::ZynResult_22_3 ModeAnalysisBizLogic::checkPartProperties(const PartPointer& part) {
    if (failsValidation(part->getMaterial(WholePartLookup, FirstMaterial)) ||
        failsValidation(part->getSectionProperty(AnyAssociationLookup)) ||
        failsValidation(part->getBehaviorProperty(AnyAssociationLookup))) {
        return Zyn::ZynResult_22_3(InvalidPropertyStatus);
    }
    return {};
}

// The earlier scenario goes first because the new one takes the same name. If no new one can be
// made, the earlier one is already gone.
ModeAnalysisBizLogic::ModesPointer ModeAnalysisBizLogic::replaceScenarioOf(
    const host::EntityReference& target) {
    const icu::UnicodeString name = modalScenarioName(target);
    (void)disposeEarlierScenario(name);
    return newModesScenario(name);
}

Zyn::ZynResult_22_3 ModeAnalysisBizLogic::runPrepared(const ModesPointer& scenario, unsigned startMessage) {
    host::ScenarioRunImp runner(strictCast<Zyn::EOM::IEOMScenarioInterface>(scenario));
    // The runner is new for each run and knows no command until it is given one, so this comes
    // before run.
    runner.setCmdCommand(command_);
    showInfo(startMessage);
    Zyn::Nalv::SimulationResult outcome;
    const Zyn::ZynResult_22_3 ran = runner.run(outcome);
    // Two results matter: whether the runner could do its work, and how the simulation ended. The
    // outcome is read only when the first is good; a runner that succeeds with a failed outcome
    // answers failure, and the user sees message 10291.
    return ran.isOk() ? outcome.result : ran;
}

}  // namespace drovek::vorla::plugin::modeling
