// The loads and constraint events a sequential scenario may use, the definition each step applies
// for a load and whether each constraint event is active. Changes go through the host's scenario
// commands, so that the host checks them and makes them one undo step.

#include <string_view>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/scenarios.h"
#include "host/api/loads/gravityload.h"
#include "host/api/loads/loadevents.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/loadsequences/loadconstraintsequencebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr const char* StaticApproach = "static";
constexpr const char* TransferFunctionApproach = "dynamic.transfer_function";
constexpr const char* FullyDynamicApproach = "dynamic.fully_dynamic";
// getLoads recognises a dynamic definition by this prefix. Both dynamic approach names above begin
// with it and the static one does not; a new name has to keep to that split.
constexpr std::u16string_view DynamicApproachPrefix = u"dynamic";

// The entity with the id whose type is the key or one of its kinds ("<key>.<kind>"): a model load
// event's entity type follows its load kind.
EntityPointer entityOfKind(const char16_t* typeKey, std::uint32_t id) {
    const auto root = host::ServiceHelper::getRootManager();
    const auto entity = root ? softCast<appfw::IEntityInterface>(root->findObject(id)) : EntityPointer();
    // An id of 0 means no entity, in agreement with idOf, and is refused whatever the lookup
    // returned.
    if (!entity || id == 0) {
        return {};
    }
    const icu::UnicodeString key(typeKey);
    const icu::UnicodeString type = entity->getTypeName();
    // The character after the key must be a dot, so a key "a.b" accepts "a.b" and "a.b.c" but not
    // "a.bc". It is read only when the type is longer than the key, because equal lengths are
    // settled first.
    const bool isKind = type.startsWith(key) && (type.length() == key.length() || type[key.length()] == u'.');
    return isKind ? entity : EntityPointer();
}

EntityPointer findModelLoadEvent(std::uint32_t id) {
    return entityOfKind(host::entitytype::ModelLoadEvent, id);
}

// Accepts both a model load event and an applied load. setStepLoadDefinition does the two lookups
// separately, because it finds the definition differently for each.
EntityPointer findLoad(std::uint32_t id) {
    const auto event = findModelLoadEvent(id);
    return event ? event : entityOfKind(host::entitytype::ApplyModelLoad, id);
}

// A missing entity gives 0, which callers can pass on as "none" without a check of their own.
std::uint32_t idOf(const EntityPointer& entity) {
    return entity ? static_cast<std::uint32_t>(entity->getEntityReference().objectId()) : 0U;
}

// Whether the sequence has a step of the type key.
bool hasStep(const Zyn::ZynSmartPointer<ISeqDynamicScenarioEntityInterface>& sequence,
             const char16_t* typeKey) {
    if (!sequence) {
        return false;
    }
    for (const auto& step : sequence->getSteps()) {
        if (step && step->getTypeName() == typeKey) {
            return true;
        }
    }
    return false;
}

EntityPointer entityOfObject(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    return factory && object ? factory->getEntityForObject(object) : EntityPointer();
}

// A model load event can carry several definitions in its set, while an applied load has at most
// one, wrapped here in a sequence so that callers can loop over both alike. A load of another
// type, or one without definitions, gives an empty sequence.
Zyn::EOM::IEOMObjectSequence definitionsOf(const EntityPointer& load) {
    if (const auto event = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(load)) {
        const auto set = event->getLoadDefinitionSet();
        return set ? set->getDefinitions() : Zyn::EOM::IEOMObjectSequence();
    }
    if (const auto applied = softCast<Zyn::EOM::IEOMApplyModelLoadInterface>(load)) {
        const auto definition = applied->getLoad();
        Zyn::EOM::IEOMObjectSequence one;
        if (definition) {
            one.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(definition));
        }
        return one;
    }
    return {};
}

const char* approachOf(Zyn::EOM::IEOMLoadDefinitionInterface& definition, const EntityPointer& entity) {
    if (definition.getKind() == static_cast<std::int32_t>(host::DefinitionKind::Static)) {
        return StaticApproach;
    }
    Zyn::ZynAny_22_3 value;
    bool transfer = false;
    // The property is a boolean on the definition's entity, and true means transfer function. A
    // property that can't be read, or that holds another type, counts as fully dynamic.
    const bool read =
        entity->getProperty(host::definitionkey::LoadingApproach, value).isOk() && (value >>= transfer);
    return read && transfer ? TransferFunctionApproach : FullyDynamicApproach;
}

// Definitions of other kinds are left out of the panel's list, which also means approachOf can
// take whatever is not static to be dynamic.
bool isStepKind(std::int32_t kind) {
    return kind == static_cast<std::int32_t>(host::DefinitionKind::Static) ||
           kind == static_cast<std::int32_t>(host::DefinitionKind::Dynamic);
}

// The code is the type of the fixed constraint behind the event, reached through the event's
// constraint.
std::uint32_t kindCodeOf(const EntityPointer& constraintEvent) {
    const auto event = strictCast<Zyn::EOM::IEOMModelConstraintEventInterface>(constraintEvent);
    return static_cast<std::uint32_t>(
        strictCast<Zyn::EOM::IEOMFixedConstraintInterface>(event->getConstraint())->getType());
}

bool ranOk(const char* command, const DataBunch& bundle) {
    return host::CmdInvoker(command, host::plugins::ModelingPlugin).invoke(bundle).isOk();
}

}  // namespace

void LoadConstraintSequenceBizLogicSS::getLoadDefinitions(std::uint32_t loadId, Names& names, Ids& ids,
                                                          Names& approaches) {
    const auto load = findLoad(loadId);
    // An unknown id or an entity that is no load event adds nothing. The lists are appended to and
    // not cleared, so a caller that wants only this load's definitions must pass empty ones.
    if (!load || !softCast<Zyn::EOM::IEOMLoadEventInterface>(load)) {
        return;
    }
    for (const auto& object : definitionsOf(load)) {
        const auto definition = softCast<Zyn::EOM::IEOMLoadDefinitionInterface>(object);
        const auto entity = entityOfObject(object);
        // An entry is skipped as a whole before the first append, which keeps names, ids and
        // approaches equal in length and matched by index.
        if (!definition || !entity || !isStepKind(definition->getKind())) {
            continue;
        }
        names.push_back(definition->getName());
        ids.push_back(idOf(entity));
        approaches.push_back(icu::UnicodeString(approachOf(*definition, entity)));
    }
}

void LoadConstraintSequenceBizLogicSS::getLoads(Names& names, Ids& ids) {
    // Whether a static step exists decides the filter below. With one, every load is listed;
    // without one, only loads that have a dynamic definition.
    const bool hasStaticStep = !getStaticStepName().isEmpty();
    const auto scenario = getEomScenario();
    if (!scenario) {
        return;
    }
    appfw::IEntities events;
    Zyn::ZynSequence<std::int64_t> eventIds;
    Zyn::ZynSequence<bool> inUse;
    scenario->getLoadEvents(events, eventIds, inUse);
    for (const auto& event : events) {
        if (!event) {
            continue;
        }
        icu::UnicodeString name = event->getName();
        if (event->getTypeName() == host::entitytype::ApplyModelLoad) {
            const auto applied = softCast<IApplyLoadEntityInterface>(event);
            const auto load =
                applied ? applied->getLoadEntity() : Zyn::ZynSmartPointer<IBaseEntityInterface>();
            // An applied load is shown under the name of the load it applies, or its own name if
            // that load is not found. The id listed is still that of the event, which is what
            // findLoad looks up later.
            name = load ? load->getName() : name;
        }
        const std::uint32_t id = idOf(event);
        if (!hasStaticStep) {
            // These lists are made anew for each event, since getLoadDefinitions appends; shared
            // ones would let a dynamic definition of an earlier load pass a later load through the
            // filter.
            Names definitionNames;
            Ids definitionIds;
            Names approaches;
            getLoadDefinitions(id, definitionNames, definitionIds, approaches);
            bool dynamic = false;
            for (const auto& approach : approaches) {
                // One dynamic definition is enough. A load with "static" and
                // "dynamic.fully_dynamic" is kept, one with only "static" is dropped, and so is a
                // load with no listed definitions.
                dynamic = dynamic || approach.startsWith(icu::UnicodeString(
                                         DynamicApproachPrefix.data(),
                                         static_cast<std::int32_t>(DynamicApproachPrefix.size())));
            }
            if (!dynamic) {
                continue;
            }
        }
        names.push_back(name);
        ids.push_back(id);
    }
}

void LoadConstraintSequenceBizLogicSS::getConstraints(Names& names, Ids& ids, Ids& kindCodes, Flags& active) {
    const auto scenario = getEomScenario();
    if (!scenario) {
        return;
    }
    // Each event is listed as the scenario's walk meets it, while its lines are at hand, rather
    // than in a second walk over them all. Room for every event comes first: a long listing then
    // moves no name or id it has written.
    scenario->visitConstraintEvents(
        [&](std::size_t count) {
            // The count is added to the present size because the lists may already hold entries.
            // With 2 entries and 5 events, room is made for 7.
            names.reserve(names.size() + count);
            ids.reserve(ids.size() + count);
            kindCodes.reserve(kindCodes.size() + count);
        },
        [&](const EntityPointer& event, bool inUse) {
            // An empty event is skipped before any of the four lists is touched, so their indexes
            // stay matched.
            if (!event) {
                return;
            }
            const auto entity = strictCast<IModelConstraintEventEntityInterface>(event);
            names.push_back(entity->getName());
            // The entity's own id is the one its manager finds it by; reading it leaves the
            // entity's reference, and the model object behind it, unmade.
            ids.push_back(entity->getId());
            kindCodes.push_back(kindCodeOf(event));
            active.push_back(inUse);
        });
}

bool LoadConstraintSequenceBizLogicSS::getLoadConstraint(std::uint32_t loadId, icu::UnicodeString& name,
                                                         std::uint32_t& constraintId, std::uint32_t& kindCode,
                                                         bool& active) {
    // Only model load events are looked up, so an applied load answers false.
    const auto load = findModelLoadEvent(loadId);
    if (!load) {
        return false;
    }
    const auto constraint = strictCast<Zyn::EOM::IEOMModelLoadEventInterface>(load)->getReferenceConstraint();
    const auto event = entityOfObject(softCast<Zyn::EOM::IEOMObjectInterface>(constraint));
    // A load without a reference constraint ends here. The output arguments are written only past
    // this point, so after a false answer they still hold the caller's values.
    if (!event) {
        return false;
    }
    name = strictCast<IModelConstraintEventEntityInterface>(event)->getName();
    constraintId = idOf(event);
    kindCode = kindCodeOf(event);
    active = isConstraintActive(constraintId);
    return true;
}

bool LoadConstraintSequenceBizLogicSS::setStepLoadDefinition(std::uint32_t loadId, std::uint32_t definitionId,
                                                             const char16_t* stepType) {
    if (!scenario_) {
        return false;
    }
    host::EntityReference definition;
    // The two kinds of load part here. A model load event is tried first, and its definition must
    // be found among its own; an applied load takes the other branch.
    EntityPointer load = findModelLoadEvent(loadId);
    if (load) {
        if (!softCast<Zyn::EOM::IEOMModelLoadEventInterface>(load)) {
            return false;
        }
        for (const auto& object : definitionsOf(load)) {
            const auto entity = entityOfObject(object);
            // An id that matches none of the load's definitions, such as 0, leaves the reference
            // empty, and the command is still run with that empty reference.
            if (entity && idOf(entity) == definitionId) {
                definition = entity->getEntityReference();
                break;
            }
        }
    } else {
        load = entityOfKind(host::entitytype::ApplyModelLoad, loadId);
        if (!load) {
            return false;
        }
        // For an applied load the reference is built from the id alone, with 0 as its first part,
        // and definitionsOf is not consulted.
        definition = host::EntityReference(0, definitionId);
    }
    DataBunch bundle;
    bundle.setValue(host::scenariokey::SequentialScenario, scenario_->getEntityReference());
    bundle.setValue(host::scenariokey::Load, load->getEntityReference());
    bundle.setValue(host::scenariokey::Definition, definition);
    // One command serves all steps; this type key tells it which step of the scenario takes the
    // definition.
    bundle.setValue(host::scenariokey::StepType, icu::UnicodeString(stepType));
    return ranOk(host::commandname::SetSeqScenarioModelLoad, bundle);
}

bool LoadConstraintSequenceBizLogicSS::setStaticStepLoadDefinition(std::uint32_t loadId,
                                                                   std::uint32_t definitionId) {
    return setStepLoadDefinition(loadId, definitionId, host::entitytype::StaticScenario);
}

bool LoadConstraintSequenceBizLogicSS::isForceMomentLoad(std::uint32_t loadId) {
    const auto load = findModelLoadEvent(loadId);
    // The type is compared exactly, whereas findModelLoadEvent accepts every kind below the model
    // load event key.
    return load && load->getTypeName() == host::entitytype::ModelLoadEventForceMoment;
}

bool LoadConstraintSequenceBizLogicSS::isEnforcedMotionLoad(std::uint32_t loadId) {
    const auto load = findModelLoadEvent(loadId);
    return load && load->getTypeName() == host::entitytype::ModelLoadEventEnforcedMotion;
}

bool LoadConstraintSequenceBizLogicSS::setDynamicStepLoadDefinition(std::uint32_t loadId,
                                                                    std::uint32_t definitionId) {
    // The dynamic step goes first, and a failure there ends the call before the modes step is
    // touched. For a force/moment load in a sequence with both steps, the command runs twice with
    // the same definition; for other loads it runs once.
    if (!setStepLoadDefinition(loadId, definitionId, host::entitytype::DynamicScenario)) {
        return false;
    }
    // The modes of a force/moment or an enforced motion are sought with the dynamic step's load. A
    // sequence without a modes step has no modes to seek: the dynamic step took the definition, and
    // the answer says so rather than telling a failure after the change was made.
    if (hasStep(sequence(), host::entitytype::ModesScenario) &&
        (isForceMomentLoad(loadId) || isEnforcedMotionLoad(loadId))) {
        return setStepLoadDefinition(loadId, definitionId, host::entitytype::ModesScenario);
    }
    return true;
}

std::uint32_t LoadConstraintSequenceBizLogicSS::stepLoadDefinition(std::uint32_t loadId,
                                                                   const char16_t* stepType) {
    // The load is looked up only while a scenario is attached. The answer 0 covers no scenario, an
    // unknown load and a step that has no definition for it.
    const auto load = scenario_ ? findLoad(loadId) : EntityPointer();
    if (!load) {
        return 0;
    }
    // A sequential scenario answers by step type itself. For another scenario the step is found
    // among the children and asked directly.
    if (const auto scenario = sequence()) {
        return idOf(scenario->getStepLoadDefinition(stepType, load));
    }
    const auto step = softCast<IScenarioEntityInterface>(stepChild(stepType));
    return step ? idOf(step->getLoadDefinition(load)) : 0U;
}

std::uint32_t LoadConstraintSequenceBizLogicSS::getStaticStepLoadDefinition(std::uint32_t loadId) {
    return stepLoadDefinition(loadId, host::entitytype::StaticScenario);
}

std::uint32_t LoadConstraintSequenceBizLogicSS::getDynamicStepLoadDefinition(std::uint32_t loadId) {
    return stepLoadDefinition(loadId, host::entitytype::DynamicScenario);
}

void LoadConstraintSequenceBizLogicSS::setConstraintActive(std::uint32_t constraintId, bool activate) {
    // Without an attached scenario the event stays empty, so the check below also guards the use
    // of scenario_ when the bundle is filled.
    const auto event =
        scenario_ ? entityOfKind(host::entitytype::ModelConstraintEvent, constraintId) : EntityPointer();
    if (!event || !strictCast<Zyn::EOM::IEOMModelConstraintEventInterface>(event)) {
        return;
    }
    DataBunch bundle;
    bundle.setValue(host::scenariokey::SequentialScenario, scenario_->getEntityReference());
    bundle.setValue(host::scenariokey::Constraint, event->getEntityReference());
    // The same command switches an event on and off, with this flag telling which. Its outcome is
    // not reported to the caller, who can read the state back with isConstraintActive.
    bundle.setValue(host::scenariokey::Activate, activate);
    (void)ranOk(host::commandname::SetSeqScenarioModelConstraint, bundle);
}

bool LoadConstraintSequenceBizLogicSS::isConstraintActive(std::uint32_t constraintId) {
    const auto event =
        scenario_ ? entityOfKind(host::entitytype::ModelConstraintEvent, constraintId) : EntityPointer();
    const auto scenario = sequence();
    // The steps come from the sequence, so a scenario that is not sequential answers false here
    // even if it has the event.
    if (!event || !scenario) {
        return false;
    }
    std::size_t steps = 0;
    std::size_t containing = 0;
    for (const auto& entity : scenario->getSteps()) {
        const auto step = softCast<Zyn::EOM::IEOMScenarioInterface>(entity);
        if (!step) {
            continue;
        }
        // Only entries that are scenarios count as steps; an entry of another type must not raise
        // the total, or no constraint could ever reach it.
        ++steps;
        for (const auto& boundary : step->getBoundaryEvents()) {
            if (idOf(entityOfObject(boundary)) == constraintId) {
                ++containing;
                // A step counts once even if it lists the event twice, so containing can't exceed
                // steps.
                break;
            }
        }
    }
    // An event is active only when every step has it: 3 of 3 gives true, 2 of 3 gives false. The
    // first test covers a sequence without steps, where 0 equals 0 would otherwise answer true.
    return containing > 0 && containing == steps;
}

}  // namespace drovek::vorla::plugin::modeling
