// Sequential scenarios in the soak: the user makes one for a part's loads and constraints, or one
// with the steps of their choice under a study, runs one, and names a parent that is not there; and
// works the panel of a sequence's loads-and-constraints or status node: opens it on a node (or on
// what is no such node), chooses the definition a step applies for a load, switches a constraint
// event on or off in every step, changes the sequence's settings, and reads what the panel shows.

#include <array>
#include <string>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/scenarios.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"
#include "plugins/modelingplugin/api/zyniloadconstraintsequencebizlogicinterface.h"
#include "tests/soak/soak.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using soak::Context;
using Sequence = modeling::ISequentialScenariosBizLogic::SequenceEntity;
using Panel = modeling::ZynILoadConstraintSequenceBizLogicInterface;

// An object id no model of a soak run reaches.
constexpr std::int64_t UnknownObject = 1'000'000'000;
// How often the panel is handed an id of nothing, where a load, a definition or a constraint event
// belongs, or opened on a node of another kind.
constexpr double UnknownIdChance = 0.05;
// The step indexes of the status table, and one past them, which names no step.
constexpr std::int32_t LastStepIndex = 2;
constexpr std::size_t StatusColumns = 4;

modeling::ISequentialScenariosBizLogic* sequenceLogic() {
    return host::RegistryAccess::feature<modeling::ISequentialScenariosBizLogic>("CreateSequentialScenarios");
}

soak::Outcome describeSequence(Context& context, const host::EntityReference& parent,
                               soak::Verdict verdict = soak::Verdict::Either) {
    const modeling::SequentialScenarioDescription description{u"Sequence", u"Soak", context.chance(0.5),
                                                              context.chance(0.5), context.chance(0.5)};
    Sequence created;
    Zyn::ZynResult_22_3 answer;
    context.bench().act(
        [&] { sequenceLogic()->createSequentialScenario(answer, parent, description, created); });
    return soak::answered(answer, verdict);
}

// A sequence described in the panel, under a study of the model: it must be made. Without a study
// there is nowhere to make it.
soak::Outcome createDescribed(Context& context) {
    const auto studies = Context::entitiesOfType(host::entitytype::Study);
    if (studies.empty()) {
        return describeSequence(context, host::EntityReference(0, UnknownObject), soak::Verdict::Refused);
    }
    return describeSequence(context, context.oneOf(studies), soak::Verdict::Taken);
}

soak::Outcome createForPart(Context& context) {
    if (context.parts().empty()) {
        return createDescribed(context);
    }
    const host::EntityReference part(0, context.oneOf(context.parts()).instanceEntityId);
    Sequence created;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] { sequenceLogic()->autoCreate(answer, part, created); });
    return soak::answered(answer);
}

soak::Outcome runSequence(Context& context) {
    const auto scenarios = Context::entitiesOfType(host::entitytype::SeqDynamicScenario);
    if (scenarios.empty()) {
        return createForPart(context);
    }
    modeling::DataBunch bundle;
    bundle.setValue(host::scenariokey::SequentialScenario, context.oneOf(scenarios));
    Zyn::ZynResult_22_3 answer;
    context.bench().act(
        [&] { answer = host::CmdInvoker("RunSeqScenario", host::plugins::ModelingPlugin).invoke(bundle); });
    return soak::answered(answer);
}

soak::Outcome describeUnderNothing(Context& context) {
    return describeSequence(context, host::EntityReference(0, UnknownObject), soak::Verdict::Refused);
}

Zyn::ZynSmartPointer<Panel> panel() {
    return testsupport::featureServiceAs<Panel>(host::commandname::AssociateLoadConstraintSequence);
}

// The nodes of its own that a sequence's panel opens from.
constexpr std::array<const char16_t*, 2> PanelNodes{host::entitytype::SeqScenarioLoadsConstraints,
                                                    host::entitytype::SeqScenarioSimStatus};

std::uint64_t typeIdOf(const char16_t* typeKey) {
    return host::EntityTypeID(icu::UnicodeString(typeKey)).typeID();
}

// The user selects a sequence's loads-and-constraints or status node, which opens its panel; now and
// then, or while the model has no such node, a sequence's own node instead, which opens it on no
// sequence. Opening the panel only reads: it changes nothing either way.
soak::Outcome openThePanel(Context& context) {
    const char16_t* typeKey = context.oneOf(PanelNodes);
    auto nodes = Context::entitiesOfType(typeKey);
    const bool stray = nodes.empty() || context.chance(UnknownIdChance);
    if (stray) {
        typeKey = host::entitytype::SeqDynamicScenario;
        nodes = Context::entitiesOfType(typeKey);
    }
    const auto id = nodes.empty() ? static_cast<std::uint32_t>(UnknownObject)
                                  : static_cast<std::uint32_t>(context.oneOf(nodes).objectId());
    const auto service = panel();
    bool attached = false;
    context.bench().act([&] { attached = service->attachScenario(typeIdOf(typeKey), id); });
    return {!attached, soak::Verdict::Unchanged};
}

// The id of one of `ids` at random, or now and then of nothing.
std::uint32_t oneIdOf(Context& context, const Panel::Ids& ids) {
    return ids.empty() || context.chance(UnknownIdChance) ? static_cast<std::uint32_t>(UnknownObject)
                                                          : context.oneOf(ids);
}

// The panel works on the sequence it was opened on; while none is, the user opens it first.
template <class Change>
soak::Outcome onTheOpenPanel(Context& context, const Change& change) {
    const auto service = panel();
    if (!service->hasScenario()) {
        return openThePanel(context);
    }
    return change(*service);
}

// The loads the panel lists that have a definition to choose, or all it lists when none has.
Panel::Ids loadsWithDefinitions(Panel& service) {
    Panel::Names names;
    Panel::Ids loads;
    service.getLoads(names, loads);
    Panel::Ids chosen;
    for (const std::uint32_t load : loads) {
        Panel::Names definitionNames;
        Panel::Ids definitions;
        Panel::Names approaches;
        service.getLoadDefinitions(load, definitionNames, definitions, approaches);
        if (!definitions.empty()) {
            chosen.push_back(load);
        }
    }
    return chosen.empty() ? loads : chosen;
}

// The user picks one of a load's definitions for the static or the dynamic step, in the column of a
// step the sequence has, as the panel shows them (either, where it has both or neither); now and
// then what is no load or no definition.
soak::Outcome chooseAStepDefinition(Context& context) {
    return onTheOpenPanel(context, [&](Panel& service) {
        const std::uint32_t load = oneIdOf(context, loadsWithDefinitions(service));
        Panel::Names definitionNames;
        Panel::Ids definitions;
        Panel::Names approaches;
        service.getLoadDefinitions(load, definitionNames, definitions, approaches);
        const std::uint32_t definition = oneIdOf(context, definitions);
        const bool hasStatic = !service.getStaticStepName().isEmpty();
        const bool hasDynamic = !service.getDynamicStepName().isEmpty();
        const bool dynamic = hasStatic == hasDynamic ? context.chance(0.5) : hasDynamic;
        bool chosen = false;
        context.bench().act([&] {
            chosen = dynamic ? service.setDynamicStepLoadDefinition(load, definition)
                             : service.setStaticStepLoadDefinition(load, definition);
        });
        return soak::Outcome{!chosen};
    });
}

// The user switches one of the constraint events the panel lists on or off, in every step.
soak::Outcome switchAConstraint(Context& context) {
    return onTheOpenPanel(context, [&](Panel& service) {
        Panel::Names names;
        Panel::Ids constraints;
        Panel::Ids kinds;
        Panel::Flags active;
        service.getConstraints(names, constraints, kinds, active);
        const std::uint32_t constraint = oneIdOf(context, constraints);
        const bool on = context.chance(0.5);
        context.bench().act([&] { service.setConstraintActive(constraint, on); });
        return soak::Outcome{};
    });
}

// The user checks or clears the sequence's inertia relief, residual vectors or loading approach.
soak::Outcome changeASetting(Context& context) {
    return onTheOpenPanel(context, [&](Panel& service) {
        const bool on = context.chance(0.5);
        const std::int32_t setting = context.integer(0, 2);
        context.bench().act([&] {
            if (setting == 0) {
                service.setInertiaRelief(on);
            } else if (setting == 1) {
                service.setResidualVectors(on);
            } else {
                service.setScenarioLoadingApproach(on);
            }
        });
        return soak::Outcome{};
    });
}

// What the panel shows: the step names, the settings, a step's status table (or that of an index
// no step has), and a load's definitions for each step and the constraint event it carries. Reading
// changes nothing.
soak::Outcome readThePanel(Context& context) {
    const auto service = panel();
    context.bench().act([&] {
        (void)service->getScenarioName();
        (void)service->getStaticStepName();
        (void)service->getModesStepName();
        (void)service->getDynamicStepName();
        (void)service->getInertiaRelief();
        (void)service->isInertiaReliefAvailable();
        (void)service->getResidualVectors();
        (void)service->getScenarioLoadingApproach();
        std::array<Panel::Names, StatusColumns> columns;
        service->getStepSimulationStatus(context.integer(0, LastStepIndex + 1), columns[0], columns[1],
                                         columns[2], columns[3]);
        Panel::Names names;
        Panel::Ids loads;
        service->getLoads(names, loads);
        const std::uint32_t load = oneIdOf(context, loads);
        (void)service->getStaticStepLoadDefinition(load);
        (void)service->getDynamicStepLoadDefinition(load);
        (void)service->isEnforcedMotionLoad(load);
        icu::UnicodeString constraintName;
        std::uint32_t constraint = 0;
        std::uint32_t kind = 0;
        bool active = false;
        if (service->getLoadConstraint(load, constraintName, constraint, kind, active)) {
            (void)service->isConstraintActive(constraint);
        }
    });
    return {false, soak::Verdict::Unchanged};
}

const bool Registered = soak::registerTool({
    .name = "sequential scenarios",
    .command = {},
    .panel = {},
    .actions =
        {
            {"create a sequential scenario for a part", false, createForPart},
            {"create a described sequential scenario", false, createDescribed},
            {"run a sequential scenario", false, runSequence},
            {"create a sequential scenario under nothing", false, describeUnderNothing},
            {"open a sequence's panel", false, openThePanel},
            {"choose a step's load definition", false, chooseAStepDefinition, 2},
            {"switch a constraint of a sequence", false, switchAConstraint},
            {"change a sequence's setting", false, changeASetting},
            {"read a sequence's panel", false, readThePanel},
        },
    // The sequence logic makes its scenarios as changes of the model's own, without a command.
    .makes = {"Model Change"},
    // The loads and constraint events that the sequences' steps apply.
    .partners = {"scenarios", "force/moment", "enforced motion", "displacement constraint"},
});

}  // namespace
