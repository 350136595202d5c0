/*
 * Walks the load items once and files each usable load under its event or application in one of
 * three maps. A load event is reduced to its typed definitions, and the count of each kind decides
 * whether only its main load is filed or whether loads of both kinds are. A property of each
 * dynamic load then picks between the two dynamic maps. The helpers share the maps by reference,
 * and a later write under the same key replaces the earlier one, so the order of items and
 * definitions affects the result.
 */
#include "plugins/modelingplugin/bizlogic/scenarios/sequenceloads.h"

#include "host/api/keys/loads.h"
#include "host/api/loads/gravityload.h"
#include "host/api/loads/loadevents.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using DefinitionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionInterface>;
constexpr std::int32_t DynamicKind = static_cast<std::int32_t>(host::DefinitionKind::Dynamic);

// The definition must not be null. Every kind other than dynamic counts as static for the callers.
bool isDynamic(const DefinitionPointer& definition) {
    return definition->getKind() == DynamicKind;
}

// A dynamic load goes with the transfer functions when its "loadingApproach" is set and true.
void sortByApproach(SequenceLoadMaps& maps, const BaseEntityPointer& event, const BaseEntityPointer& load) {
    Zyn::ZynAny_22_3 value;
    bool approach = false;
    // A failed read and a value that is not a boolean both leave this false, and the load then
    // goes to the dynamic map.
    const bool known =
        load->getProperty(host::definitionkey::LoadingApproach, value).isOk() && (value >>= approach);
    (known && approach ? maps.approachLoads : maps.dynamicLoads)[event] = load;
}

struct DefinitionCounts {
    int dynamicCount = 0;
    int staticCount = 0;
};

DefinitionCounts countKinds(const std::vector<DefinitionPointer>& definitions) {
    DefinitionCounts counts;
    for (const auto& definition : definitions) {
        ++(isDynamic(definition) ? counts.dynamicCount : counts.staticCount);
    }
    return counts;
}

// Definitions that fail the cast are dropped, so the returned pointers can be used without a null
// test. An event without an object or a definition set gives an empty list.
std::vector<DefinitionPointer> definitionsOf(
    const Zyn::ZynSmartPointer<IModelLoadEventEntityInterface>& event) {
    std::vector<DefinitionPointer> out;
    const auto object = event->getModelLoadEvent();
    const auto set = object ? object->getLoadDefinitionSet()
                            : Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>();
    if (!set) {
        return out;
    }
    for (const auto& definition : set->getDefinitions()) {
        if (auto typed = softCast<Zyn::EOM::IEOMLoadDefinitionInterface>(definition)) {
            out.push_back(std::move(typed));
        }
    }
    return out;
}

// A load event with loads of both kinds: its main load goes to the side of its kind, and every
// load of the other kind is sorted in turn, so that the last one of each map wins.
void sortMixed(SequenceLoadMaps& maps, const BaseEntityPointer& event, const BaseEntityPointer& mainLoad,
               const std::vector<DefinitionPointer>& definitions) {
    const auto main = softCast<Zyn::EOM::IEOMLoadDefinitionInterface>(mainLoad);
    if (!main) {
        return;
    }
    const bool mainIsDynamic = isDynamic(main);
    if (mainIsDynamic) {
        sortByApproach(maps, event, mainLoad);
    } else {
        maps.staticLoads[event] = mainLoad;
    }
    // Definitions of the main load's kind are skipped so that they cannot displace it. With a
    // static main load and dynamic loads D1 (transfer function), D2 (plain) and D3 (transfer
    // function), the event ends with the main load in the static map, D2 in the dynamic map and D3
    // in the approach map.
    for (const auto& definition : definitions) {
        if (isDynamic(definition) == mainIsDynamic) {
            continue;
        }
        const auto load = strictCast<IBaseEntityInterface>(definition);
        if (mainIsDynamic) {
            maps.staticLoads[event] = load;
        } else {
            sortByApproach(maps, event, load);
        }
    }
}

void sortLoadEvent(SequenceLoadMaps& maps,
                   const Zyn::ZynSmartPointer<IModelLoadEventEntityInterface>& event) {
    const auto definitions = definitionsOf(event);
    if (definitions.empty()) {
        return;
    }
    const auto counts = countKinds(definitions);
    const auto mainLoad = event->getLoadDefinitionEntity();
    if (!mainLoad) {
        return;
    }
    const auto key = softCast<IBaseEntityInterface>(event);
    if (counts.dynamicCount == 0) {
        maps.staticLoads[key] = mainLoad;
    } else if (counts.staticCount == 0) {
        sortByApproach(maps, key, mainLoad);
    } else {
        sortMixed(maps, key, mainLoad, definitions);
    }
}

}  // namespace

SequenceLoadMaps sortSequenceLoads(const appfw::IEntities& loadItems) {
    SequenceLoadMaps maps;
    BaseEntityPointer lastApplication;
    for (const auto& item : loadItems) {
        if (const auto application = softCast<IApplyModelLoadEntityInterface>(item)) {
            // Dropping the previous application keeps one at most, while entries of load events
            // stay. Items A1, E1, A2, with E1 a static load event, leave E1 and A2 in the static
            // map.
            if (lastApplication) {
                maps.staticLoads.erase(lastApplication);
            }
            lastApplication = softCast<IBaseEntityInterface>(application);
            maps.staticLoads[lastApplication] = softCast<IBaseEntityInterface>(application->getLoad());
        } else if (const auto event = softCast<IModelLoadEventEntityInterface>(item)) {
            sortLoadEvent(maps, event);
        }
    }
    return maps;
}

}  // namespace drovek::vorla::plugin::modeling
