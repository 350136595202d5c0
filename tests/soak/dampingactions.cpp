// The system-damping panel in the soak: damping tables and global structural dampings made, copied,
// removed, renamed (a blank name too), given values, types and coefficients, and chosen as the
// model's or left unchosen; and each of them asked of an entity the model does not have. The
// panel's listing is not among them: a model without tables gets its preset table from the first
// listing, outside the undo list, by design.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/api/base/flagvalues.h"
#include "host/api/base/servicehelper.h"
#include "host/api/damping/damping.h"
#include "host/api/damping/dampingentities.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/damping.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynisysdampingbizlogicinterface.h"
#include "tests/soak/soak.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using soak::Context;
using soak::Verdict;
using testsupport::as;
using Service = Zyn::ZynSmartPointer<modeling::ZynISysDampingBizLogicInterface>;

// An entity id no model of a soak run reaches.
constexpr std::uint32_t UnknownEntity = 999'999;
constexpr std::int32_t MostPairs = 4;
constexpr double HighestFrequency = 1000.0;
constexpr double LargestDamping = 0.2;
constexpr std::int32_t LastTableType = 3;

Service service() {
    return as<modeling::ZynISysDampingBizLogicInterface>(
        host::RegistryAccess::featureService(host::commandname::CreateDampingTable));
}

// The panel id of an entity of the type at random, or one the model does not have.
std::uint32_t someId(Context& context, const char16_t* typeKey) {
    const auto all = Context::entitiesOfType(typeKey);
    if (all.empty() || context.chance(0.05)) {
        return UnknownEntity;
    }
    const auto entity = as<modeling::IBaseEntityInterface>(
        host::ServiceHelper::getRootManager()->getEntity(context.oneOf(all)));
    return entity ? entity->getId() : UnknownEntity;
}

std::uint32_t someTable(Context& context) {
    return someId(context, host::entitytype::DampingTable);
}

std::uint32_t someGlobalDamping(Context& context) {
    return someId(context, host::entitytype::GlobalStructuralDamping);
}

// A call of the panel's service as one user action; an id the model does not have must be refused,
// and what the panel offers without an id (a new table, a new global damping) must be taken.
soak::Outcome ask(Context& context, std::uint32_t id,
                  const std::function<Zyn::ZynResult_22_3(modeling::ZynISysDampingBizLogicInterface&)>& call,
                  Verdict known = Verdict::Either) {
    const Service panel = service();
    if (!panel) {
        return {true, Verdict::Unchanged};
    }
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] { answer = call(*panel); });
    return soak::answered(answer, id == UnknownEntity ? Verdict::Refused : known);
}

// A name the user types: a short one, or one that is blank once trimmed, which is refused.
icu::UnicodeString someName(Context& context, bool& blank) {
    blank = context.chance(0.2);
    return blank ? icu::UnicodeString(u"   ")
                 : icu::UnicodeString(u"Damping ") + static_cast<char16_t>(u'A' + context.integer(0, 5));
}

Zyn::ZynSequence<double> someNumbers(Context& context, std::int32_t count, double largest) {
    Zyn::ZynSequence<double> numbers;
    for (std::int32_t i = 0; i < count; ++i) {
        numbers.push_back(context.number(0.0, largest));
    }
    return numbers;
}

soak::Outcome makeATable(Context& context) {
    return ask(
        context, 0, [](auto& panel) { return panel.createDampingTable(); }, Verdict::Taken);
}

soak::Outcome copyATable(Context& context) {
    const std::uint32_t id = someTable(context);
    return ask(context, id, [id](auto& panel) { return panel.cloneDampingTable(id); });
}

soak::Outcome removeATable(Context& context) {
    const std::uint32_t id = someTable(context);
    return ask(context, id, [id](auto& panel) { return panel.deleteDampingTable(id); });
}

soak::Outcome renameATable(Context& context) {
    const std::uint32_t id = someTable(context);
    bool blank = false;
    const icu::UnicodeString name = someName(context, blank);
    const soak::Outcome outcome =
        ask(context, id, [&](auto& panel) { return panel.setDampingTableName(id, name); });
    return blank ? soak::Outcome{outcome.failed, Verdict::Refused} : outcome;
}

// The table's pairs as the panel's grid holds them: none to a few, the frequencies in any order,
// and now and then one list longer than the other.
soak::Outcome typeATablesValues(Context& context) {
    const std::uint32_t id = someTable(context);
    const std::int32_t pairs = context.integer(0, MostPairs);
    const std::int32_t dampings = context.chance(0.1) ? context.integer(0, MostPairs) : pairs;
    const auto frequencies = someNumbers(context, pairs, HighestFrequency);
    const auto values = someNumbers(context, dampings, LargestDamping);
    // A table holds a damping value for each frequency, the frequencies rising: other lists are
    // refused and change nothing.
    const bool fits = frequencies.size() == values.size() &&
                      std::adjacent_find(frequencies.begin(), frequencies.end(), std::greater_equal<>()) ==
                          frequencies.end();
    return ask(
        context, id, [&](auto& panel) { return panel.setDampingTableValues(id, frequencies, values); },
        fits ? Verdict::Taken : Verdict::Refused);
}

soak::Outcome chooseATablesType(Context& context) {
    const std::uint32_t id = someTable(context);
    const auto type =
        static_cast<std::uint32_t>(context.integer(host::DefaultDampingTableType, LastTableType));
    return ask(context, id, [&](auto& panel) { return panel.setDampingTableType(id, type); });
}

// The model's choice of table; the panel tells nothing back, so only the model shows what came of it.
soak::Outcome chooseTheModelsTable(Context& context) {
    const std::uint32_t id = someTable(context);
    const bool clear = context.chance(0.3);
    context.bench().act([&] {
        const Service panel = service();
        if (panel && clear) {
            panel->clearActiveDampingTable();
        } else if (panel) {
            panel->setActiveDampingTable(id);
        }
    });
    return {false, id == UnknownEntity && !clear ? Verdict::Unchanged : Verdict::Either};
}

soak::Outcome makeAGlobalDamping(Context& context) {
    return ask(
        context, 0, [](auto& panel) { return panel.createGlobalStructuralDamping(); }, Verdict::Taken);
}

soak::Outcome copyAGlobalDamping(Context& context) {
    const std::uint32_t id = someGlobalDamping(context);
    return ask(context, id, [id](auto& panel) { return panel.cloneGlobalStructuralDamping(id); });
}

soak::Outcome removeAGlobalDamping(Context& context) {
    const std::uint32_t id = someGlobalDamping(context);
    return ask(context, id, [id](auto& panel) { return panel.deleteGlobalStructuralDamping(id); });
}

soak::Outcome renameAGlobalDamping(Context& context) {
    const std::uint32_t id = someGlobalDamping(context);
    bool blank = false;
    const icu::UnicodeString name = someName(context, blank);
    const soak::Outcome outcome =
        ask(context, id, [&](auto& panel) { return panel.setGlobalStructuralDampingName(id, name); });
    return blank ? soak::Outcome{outcome.failed, Verdict::Refused} : outcome;
}

soak::Outcome typeACoefficient(Context& context) {
    const std::uint32_t id = someGlobalDamping(context);
    const host::FlagDoubleValue coefficient{context.chance(0.8), context.number(0.0, LargestDamping)};
    return ask(context, id,
               [&](auto& panel) { return panel.setGlobalStructuralDampingCoefficient(id, coefficient); });
}

soak::Outcome chooseTheModelsGlobalDamping(Context& context) {
    const std::uint32_t id = someGlobalDamping(context);
    const bool clear = context.chance(0.3);
    context.bench().act([&] {
        const Service panel = service();
        if (panel && clear) {
            panel->clearActiveGlobalStructuralDamping();
        } else if (panel) {
            panel->setActiveGlobalStructuralDamping(id);
        }
    });
    return {false, id == UnknownEntity && !clear ? Verdict::Unchanged : Verdict::Either};
}

const bool Registered = soak::registerTool({
    .name = "damping",
    .command = {},
    .panel = {},
    .actions = {{"make a damping table", false, makeATable, 2},
                {"copy a damping table", false, copyATable},
                {"remove a damping table", false, removeATable},
                {"rename a damping table", false, renameATable},
                {"type a damping table's values", false, typeATablesValues, 2},
                {"choose a damping table's type", false, chooseATablesType},
                {"choose the model's damping table", false, chooseTheModelsTable},
                {"make a global structural damping", false, makeAGlobalDamping},
                {"copy a global structural damping", false, copyAGlobalDamping},
                {"remove a global structural damping", false, removeAGlobalDamping},
                {"rename a global structural damping", false, renameAGlobalDamping},
                {"type a global structural damping's coefficient", false, typeACoefficient},
                {"choose the model's global structural damping", false, chooseTheModelsGlobalDamping}},
    .makes = {"Create Damping Table", "Clone Damping Table"},
});

}  // namespace
