// The scenario commands of the modeling plug-in: switching a load event or a constraint event on
// or off in a scenario event, copying an event with what it switches on into its step, the same
// switches per step of a sequential scenario, and running a sequential scenario. Each refuses
// references that name nothing of the right kind, and then changes nothing. A switch that
// succeeds records its change for the readiness checks on what it switched.

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/readiness.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/propertykeys.h"
#include "host/api/readiness/changeentries.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"
#include "plugins/modelingplugin/api/istudybizlogic.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::EntityPointer;

// Resolves the reference stored under the key. No root manager, or no readable reference under the
// key, gives an empty pointer, so callers have a single emptiness test for every way the lookup
// can fail.
EntityPointer entityAt(const CommandCall& call, const char* key) {
    EntityReference reference;
    const auto root = ServiceHelper::getRootManager();
    if (!root || !call.parameters().getValue(key, reference)) {
        return {};
    }
    return root->getEntity(reference);
}

// Combines lookup and type check: the entity is narrowed to the interface asked for, and callers
// take an empty result as a refusal, whether the reference was absent or named another kind of
// entity.
template <class I>
Zyn::ZynSmartPointer<I> entityAs(const CommandCall& call, const char* key) {
    Zyn::ZynSmartPointer<I> typed;
    typed.narrowFrom(entityAt(call, key).target(), false);
    return typed;
}

// The event entity a command names, when it is an event (level 3) of a scenario.
Zyn::ZynSmartPointer<modeling::IScenarioExEntityInterface> eventOf(const CommandCall& call) {
    auto event = entityAs<modeling::IScenarioExEntityInterface>(call, scenariokey::Event);
    // The interface alone is not enough, because scenarios are reached through it too:
    // copyEventForScenario reads its scenario by the same type. A reference to an entity of level
    // Scenario therefore narrows here but still comes back empty.
    const bool isEvent = event && event->getLevel() == static_cast<std::int32_t>(ScenarioLevel::Event);
    return isEvent ? event : Zyn::ZynSmartPointer<modeling::IScenarioExEntityInterface>();
}

// Two unrelated interfaces can mark a load event, so either one is accepted. An entity whose type
// name is ApplyLoad is turned down even when it narrows to one of them.
bool isLoadEvent(const EntityPointer& entity) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadEventInterface> modelLoad;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplyModelLoadInterface> applied;
    modelLoad.narrowFrom(entity.target(), false);
    applied.narrowFrom(entity.target(), false);
    // The type name is read only after one narrowing has succeeded, so the order of the two
    // conditions keeps an empty entity from being dereferenced.
    return (modelLoad || applied) && entity->getTypeName() != entitytype::ApplyLoad;
}

// Accepts an empty pointer and answers false for it, which is why the constraint commands make no
// separate check that the reference resolved.
bool isConstraintEvent(const EntityPointer& entity) {
    return entity && entity->getTypeName() == entitytype::ModelConstraintEvent;
}

// The return value says whether the flag was given, and the flag itself lands in the second
// argument. A command carrying Activate = false returns true with on = false, so a request to
// switch off is not confused with a missing flag.
bool flagOf(const CommandCall& call, bool& on) {
    return call.parameters().getValue(scenariokey::Activate, on);
}

// The load an application uses is the load it applies; a model load event's is the definition
// the command names.
EntityPointer loadFor(const CommandCall& call) {
    // The kind of entity under the Load key decides the source. For an application the Definition
    // key is not read at all, so a definition sent along with it has no effect.
    auto applied = entityAs<modeling::IApplyModelLoadEntityInterface>(call, scenariokey::Load);
    return applied ? applied->getLoad() : entityAt(call, scenariokey::Definition);
}

// Puts the same result in two places, the command's return value and the handler's own return, so
// that whoever reads either one sees the same outcome.
Zyn::ZynResult_22_3 answerWith(CommandCall& call, const Zyn::ZynResult_22_3& result) {
    Zyn::ZynAny_22_3 answer;
    answer <<= result;
    call.setReturnValue(answer);
    return result;
}

// Answers the result of a switch; one that succeeded records its change key on what it changed.
Zyn::ZynResult_22_3 answerSwitch(CommandCall& call, const Zyn::ZynResult_22_3& result,
                                 const Zyn::ZynIService& changed, const char* changeKey) {
    // A failed switch is still answered, but it leaves no change record, so readiness is not told
    // of a change that did not happen.
    if (result.isOk()) {
        call.recordChange(changed, ChangeEntries::entityChange(changeKey));
    }
    return answerWith(call, result);
}

}  // namespace

Zyn::ZynResult_22_3 commands::setModelLoadToScenario(CommandCall& call) {
    const auto event = eventOf(call);
    const auto loadEvent = entityAt(call, scenariokey::Load);
    bool on = false;
    if (!event || !loadEvent || !isLoadEvent(loadEvent) || !flagOf(call, on)) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    // The load is looked up only when switching on. Switching off needs the load event alone and
    // works without a definition in the command.
    return answerSwitch(call,
                        on ? event->activateLoad(loadEvent, loadFor(call)) : event->deactivateLoad(loadEvent),
                        Zyn::ZynIService(event.target()), changekey::ScenarioLoadChange);
}

Zyn::ZynResult_22_3 commands::setModelConstraintToScenario(CommandCall& call) {
    const auto event = eventOf(call);
    const auto constraint = entityAt(call, scenariokey::Constraint);
    bool on = false;
    if (!event || !isConstraintEvent(constraint) || !flagOf(call, on)) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    return answerSwitch(call,
                        on ? event->activateConstraint(constraint) : event->deactivateConstraint(constraint),
                        Zyn::ZynIService(event.target()), changekey::ScenarioConstraintChange);
}

Zyn::ZynResult_22_3 commands::copyEventForScenario(CommandCall& call) {
    const auto scenario = entityAs<modeling::IScenarioExEntityInterface>(call, scenariokey::Scenario);
    const auto event = eventOf(call);
    // The two references must sit on different levels: eventOf has already required an event, and
    // this requires its counterpart to be a whole scenario, not another event.
    if (!scenario || !event || scenario->getLevel() != static_cast<std::int32_t>(ScenarioLevel::Scenario)) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    const auto events = scenario->getEvents();
    // Being an event is not sufficient; it must be one of this scenario's own. The typed pointer
    // is converted to EntityPointer so that it compares with the listed elements.
    if (std::find(events.begin(), events.end(), EntityPointer(event)) == events.end()) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    auto source = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>();
    source.narrowFrom(event.target(), false);
    // From here each step depends on the one before: an event without a model interface gives no
    // owner, and no owner gives no copy. The single test of the copy below covers all of these
    // cases.
    auto owner =
        source ? source->getOwningScenario() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>();
    // The new event is requested under the source's name. This is the first call that changes the
    // model, so the checks above must stay ahead of it.
    auto copy =
        owner ? owner->addEvent(event->getName()) : Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>();
    if (!copy) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    Zyn::EOM::IEOMObjectSequence loadEvents;
    Zyn::EOM::IEOMObjectSequence loads;
    // Fills two parallel sequences: the load at an index belongs to the load event at the same
    // index. With two activations, loadEvents[1] is switched on in the copy with loads[1]. They
    // must not be sorted or filtered separately.
    source->getLoadActivations(loadEvents, loads);
    for (std::size_t i = 0; i < loadEvents.size(); ++i) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadEventInterface> loadEvent;
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadInterface> load;
        loadEvent.narrowFrom(loadEvents[i].target(), false);
        load.narrowFrom(loads[i].target(), false);
        (void)copy->activateLoadEvent(loadEvent, load);
    }
    // Boundary events carry no companion load, so each is added by itself. The results of these
    // calls and of the activations above are dropped, and one refusal does not stop the rest.
    for (const auto& boundary : source->getBoundaryEvents()) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMBoundaryEventInterface> typed;
        typed.narrowFrom(boundary.target(), false);
        (void)copy->addBoundaryEvent(typed);
    }
    // The default result stands for success, so the change is always recorded at this point, and
    // on the copy, not on the event it was made from.
    return answerSwitch(call, {}, Zyn::ZynIService(copy.target()), changekey::ScenarioEventChange);
}

Zyn::ZynResult_22_3 commands::createStudy(CommandCall& call) {
    auto* studies = RegistryAccess::feature<modeling::IStudyBizlogic>(call.name());
    icu::UnicodeString name;
    icu::UnicodeString description;
    // Only the name is required. The description is read afterwards with its outcome ignored, and
    // stays an empty string when the command has none.
    if (studies == nullptr || !call.parameters().getValue(propertykey::Name, name)) {
        return Zyn::ZynResult_22_3::failure();
    }
    (void)call.parameters().getValue(propertykey::Description, description);
    const auto study = studies->createStudy(name, description);
    if (!study) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The new study is reported as the command's created entity; unlike the switches, this command
    // sets no return value and records no change.
    call.setCreatedEntity(Zyn::ZynIService(study.target()));
    return {};
}

Zyn::ZynResult_22_3 commands::setSeqScenarioModelLoad(CommandCall& call) {
    const auto scenario =
        entityAs<modeling::ISeqDynamicScenarioEntityInterface>(call, scenariokey::SequentialScenario);
    const auto loadEvent = entityAt(call, scenariokey::Load);
    icu::UnicodeString stepType;
    // There is no on/off flag here: the command names a step type, and the load event is given a
    // definition for that step.
    if (!scenario || !loadEvent || !isLoadEvent(loadEvent) ||
        !call.parameters().getValue(scenariokey::StepType, stepType)) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    // A step takes a load only with one of the load's own definitions: a reference that names none
    // is refused rather than read as taking the load out of the step.
    const auto load = loadFor(call);
    if (!load) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    return answerSwitch(call, scenario->setStepLoadDefinition(stepType, loadEvent, load),
                        Zyn::ZynIService(scenario.target()), changekey::ScenarioLoadChange);
}

Zyn::ZynResult_22_3 commands::setSeqScenarioModelConstraint(CommandCall& call) {
    const auto scenario =
        entityAs<modeling::ISeqDynamicScenarioEntityInterface>(call, scenariokey::SequentialScenario);
    const auto constraint = entityAt(call, scenariokey::Constraint);
    bool on = false;
    if (!scenario || !isConstraintEvent(constraint) || !flagOf(call, on)) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    // The flag is passed straight through, so one call serves both directions. No step type is
    // read, unlike in the load command for sequential scenarios.
    return answerSwitch(call, scenario->setConstraintActive(constraint, on),
                        Zyn::ZynIService(scenario.target()), changekey::ScenarioConstraintChange);
}

Zyn::ZynResult_22_3 commands::runSeqScenario(CommandCall& call) {
    auto* sequences = RegistryAccess::feature<modeling::ISequentialScenariosBizLogic>(call.name());
    EntityReference scenario;
    // The reference is handed on as it came, without being resolved or checked for its kind here;
    // only its presence is required.
    if (sequences == nullptr || !call.parameters().getValue(scenariokey::SequentialScenario, scenario)) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    // The run needs somewhere to write its simulation result, but only the call's own result is
    // answered; the outcome is discarded when the handler returns.
    Zyn::Nalv::SimulationResult outcome;
    return answerWith(call, sequences->runSequentialScenario(scenario, outcome));
}

}  // namespace host
