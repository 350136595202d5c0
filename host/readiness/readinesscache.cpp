/*
 * One lazily made CacheState holds what the readiness checks share between runs: the parts in
 * context, the mesh bodies added to and removed from parts, the material and section of parts, and
 * the element summaries. Lookups are keyed by persistent id and filled on first request; nothing
 * here notices model changes, so stale answers last until the matching clear is called. The free
 * functions at the end turn a context object, be it a part, an instance, a scenario or a
 * representation, into the parts or the target that it stands for.
 */
#include "host/api/readiness/readinesscache.h"

#include <memory>
#include <utility>

#include "host/api/assembly/part.h"
#include "host/api/base/servicehelper.h"
#include "host/api/keys/parts.h"
#include "host/api/model/eommodel.h"
#include "host/api/parts/representations.h"
#include "host/api/properties/properties.h"
#include "host/api/scenarios/scenario.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/parts/partkinds.h"
#include "host/parts/partobjects.h"
#include "host/readiness/checkscope.h"

namespace host {
namespace {

// Beyond these an element is too distorted for the solver to compute with.
constexpr double MaxAspectRatio = 20.0;
// Both limits still pass themselves: an aspect ratio of 20.0 is accepted and 20.5 is not.
constexpr double MaxSkewDegrees = 60.0;

using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using BodyLists = std::map<Zyn::EOM::PersistentId, std::vector<ReadinessObject>>;

// The attribution maps and the element summaries are emptied by separate calls,
// clearAttributionProcessors and AECacheForAR::cleanup. The set of parts in context is touched by
// neither.
struct CacheState {
    ARPartSet partsInContext;
    BodyLists added;
    BodyLists removed;
    std::map<Zyn::EOM::PersistentId, PartAttribution> attributions;
    std::size_t clearings = 0;
    AECacheForAR elements;
};

std::unique_ptr<CacheState>& liveState() {
    static std::unique_ptr<CacheState> state;
    return state;
}

// Makes the state when it is first needed, so even a plain query such as clearings() creates it
// after startFresh.
CacheState& state() {
    if (!liveState()) {
        liveState() = std::make_unique<CacheState>();
    }
    return *liveState();
}

Zyn::EOM::PersistentId keyOf(const ReadinessObject& object) {
    return EOMCompare::idOf(object);
}

// Drops the pair when either side is null. Repeats are kept: the same body recorded twice for a
// part is listed twice.
void record(BodyLists& lists, const ReadinessObject& part, const ReadinessObject& meshBody) {
    if (!part.isNull() && !meshBody.isNull()) {
        lists[keyOf(part)].push_back(meshBody);
    }
}

// Looks up with find, so asking about an unknown part adds no entry. The caller gets its own copy
// of the list, which a later clearing does not affect.
std::vector<ReadinessObject> listed(const BodyLists& lists, const ReadinessObject& part) {
    const auto found = lists.find(keyOf(part));
    return found == lists.end() ? std::vector<ReadinessObject>() : found->second;
}

// The model object a property's persistent object belongs to.
template <class I>
ReadinessObject objectOfProperty(const Zyn::ZynSmartPointer<I>& property) {
    if (property.isNull()) {
        return {};
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> persistent;
    // The property has to be narrowed to its persistent interface first, since the factory finds
    // the model object from that. A property without this interface ends as a null object.
    persistent.narrowFrom(property.target(), false);
    return persistent.isNull() ? ReadinessObject()
                               : ServiceHelper::getEOMObjectFactory()->getEOMObject(persistent);
}

// The entity of the scenario the object is or lies in, when it has a model representation slot.
Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IScenarioEntityInterface> scenarioEntityOf(
    ModelObject* object) {
    // Climbs from the object through its parents while they are scenario objects and returns the
    // first entity that fits. The climb ends at the first object that is no scenario, so an object
    // from elsewhere in the model gets null at once.
    for (ModelObject* at = object; at != nullptr; at = at->store()->find(at->parentId())) {
        if (pointerTo<Zyn::EOM::IEOMScenarioInterface>(at).isNull()) {
            return {};
        }
        if (auto entity =
                pointerTo<drovek::vorla::plugin::modeling::IScenarioEntityInterface>(entityOf(*at))) {
            return entity;
        }
    }
    return {};
}

// The gate through which parts enter the set: null, objects that are no longer live and objects
// that are not parts are dropped here, so callers need not test for them.
void insertPart(ModelObject* object, ARPartSet& parts) {
    if (object != nullptr && object->live() && dynamic_cast<PartObject*>(object) != nullptr) {
        parts.insert(pointerTo<Zyn::EOM::IEOMObjectInterface>(object));
    }
}

// Declared ahead because the two functions call each other: an instance leads to what it places,
// and an assembly leads back to its instances.
void insertPlacedParts(ModelObject* placed, ARPartSet& parts);

void insertInstanceParts(const InstanceObject& instance, ARPartSet& parts) {
    insertPlacedParts(instance.placed(), parts);
}

void insertPlacedParts(ModelObject* placed, ARPartSet& parts) {
    if (auto* assembly = dynamic_cast<AssemblyObject*>(placed)) {
        for (const auto& member : assembly->getInstances()) {
            const auto* instance = dynamic_cast<InstanceObject*>(modelObjectOf(member));
            // The assembly's own placement is left out, so the descent follows the other instances
            // it lists.
            if (instance != nullptr && instance != assembly->placement()) {
                insertInstanceParts(*instance, parts);
            }
        }
        return;
    }
    // What is not an assembly is tried as a part. A null placed object also arrives here, as the
    // cast above yields null for it, and insertPart drops it.
    insertPart(placed, parts);
}

// Follows the representation tree as insertPlacedParts follows the assembly tree: assembly
// representations are opened member by member, and a part representation leads over its part
// entity to the model part. Other representations add nothing.
void insertRepresentationParts(const EntityPointer& representation, ARPartSet& parts) {
    if (auto assembly =
            pointerTo<drovek::vorla::appfw::IAssemblyRepEntityInterface>(modelObjectOf(representation))) {
        for (const auto& member : assembly->getMembers()) {
            insertRepresentationParts(member, parts);
        }
        return;
    }
    if (auto feRep =
            pointerTo<drovek::vorla::appfw::IFEPartRepEntityInterface>(modelObjectOf(representation))) {
        if (auto part = pointerTo<drovek::vorla::appfw::IPartInterface>(modelObjectOf(feRep->getPart()))) {
            insertPart(modelObjectOf(part->getPart()), parts);
        }
    }
}

void insertModelParts(const ModelStore& store, ARPartSet& parts) {
    for (ModelObject* part : store.ofType(objectclass::Part)) {
        insertPart(part, parts);
    }
}

}  // namespace

ARPartSet& ARCheckCache::getPartInContext() {
    return state().partsInContext;
}

void ARCheckCache::addAddingObject(const ReadinessObject& part, const ReadinessObject& meshBody) {
    record(state().added, part, meshBody);
}

void ARCheckCache::addRemovingObject(const ReadinessObject& part, const ReadinessObject& meshBody) {
    record(state().removed, part, meshBody);
}

std::vector<ReadinessObject> ARCheckCache::addedTo(const ReadinessObject& part) {
    return listed(state().added, part);
}

std::vector<ReadinessObject> ARCheckCache::removedFrom(const ReadinessObject& part) {
    return listed(state().removed, part);
}

// The answer is kept even when the part has no material and no section, or is no PartObject, so an
// empty result is not looked up again. An assignment made afterwards stays unseen until
// clearAttributionProcessors. The reference returned is valid until then.
const PartAttribution& ARCheckCache::attributionOf(const ReadinessObject& part) {
    auto& attributions = state().attributions;
    const auto key = keyOf(part);
    if (const auto found = attributions.find(key); found != attributions.end()) {
        return found->second;
    }
    PartAttribution attribution;
    if (auto* object = dynamic_cast<PartObject*>(modelObjectBehind(part))) {
        constexpr std::int32_t EveryAssociation = 2;
        attribution.material = objectOfProperty(object->getMaterial(EveryAssociation, 0));
        attribution.section = objectOfProperty(object->getSectionProperty(EveryAssociation));
    }
    return attributions.emplace(key, std::move(attribution)).first->second;
}

// Empties the attributions together with the added and removed bodies, and counts the call even
// when there was nothing to empty. References from attributionOf are invalid afterwards.
void ARCheckCache::clearAttributionProcessors() {
    auto& cache = state();
    cache.attributions.clear();
    cache.added.clear();
    cache.removed.clear();
    ++cache.clearings;
}

std::size_t ARCheckCache::attributionProcessorCount() {
    return state().attributions.size();
}

std::size_t ARCheckCache::clearings() {
    return state().clearings;
}

// Discards the whole state, counters included. Pointers from AECacheForAR::instance() and
// references from getPartInContext() dangle after this and have to be fetched again.
void ARCheckCache::startFresh() {
    liveState().reset();
}

AECacheForAR* AECacheForAR::instance() {
    return &state().elements;
}

// Runs through the elements of a mesh once per body and then answers from summaries_. A body
// without a mesh gets a summary with zero counts, which is kept as well, so a mesh it receives
// later goes uncounted until cleanup().
const ElementQualitySummary& AECacheForAR::summaryOf(const ReadinessObject& meshBody) {
    const auto key = keyOf(meshBody);
    if (const auto found = summaries_.find(key); found != summaries_.end()) {
        return found->second;
    }
    ElementQualitySummary summary;
    if (const auto* body = dynamic_cast<MeshBodyObject*>(modelObjectBehind(meshBody));
        body != nullptr && body->mesh()) {
        const Mesh& mesh = *body->mesh();
        for (std::uint32_t element = 0; element < mesh.elementCount(); ++element) {
            const ElementQuality quality = mesh.quality(element);
            // Folding is tested first, so an element counts once: a ratio of 0.0 with an aspect
            // ratio of 30 adds to folded and not to distorted.
            if (quality.jacobianRatio <= 0.0) {
                ++summary.folded;
            } else if (quality.aspectRatio > MaxAspectRatio || quality.skewDegrees > MaxSkewDegrees) {
                ++summary.distorted;
            }
        }
    }
    // Counts real computations; an answer from the cache returns before this line.
    ++computed_;
    return summaries_.emplace(key, summary).first->second;
}

void AECacheForAR::cleanup() {
    summaries_.clear();
    ++cleanups_;
}

// Adds to the set without emptying it, so the caller decides whether earlier parts stay. The kinds
// are tried in turn: part, instance, scenario, representation. Any other object in a store stands
// for the parts of the whole model. An object that cannot be resolved or has no store adds
// nothing.
void getReadinessContextParts(const ReadinessObject& context, ARPartSet& parts) {
    ModelObject* object = modelObjectBehind(context);
    if (object == nullptr || object->store() == nullptr) {
        return;
    }
    if (dynamic_cast<PartObject*>(object) != nullptr) {
        insertPart(object, parts);
    } else if (const auto* instance = dynamic_cast<InstanceObject*>(object)) {
        insertInstanceParts(*instance, parts);
    } else if (const auto scenario = scenarioEntityOf(object)) {
        const auto representation = scenario->getModelRep();
        // A scenario with no representation chosen covers the whole model.
        if (representation.isNull()) {
            insertModelParts(*object->store(), parts);
        } else {
            insertRepresentationParts(representation, parts);
        }
    } else if (ModelObject* entity = entityOf(*object);
               entity != nullptr && (dynamic_cast<AssemblyRepObject*>(object) != nullptr ||
                                     dynamic_cast<FEPartRepObject*>(object) != nullptr)) {
        insertRepresentationParts(pointerTo<drovek::vorla::appfw::IEntityInterface>(entity), parts);
    } else {
        insertModelParts(*object->store(), parts);
    }
}

// True only for a part that was found and has neither geometry nor mesh bodies. A reference that
// leads to no part gives false, so false does not prove that there is content.
bool isEmptyPart(const EntityReference& part) {
    const auto entity =
        pointerTo<drovek::vorla::appfw::IPartInterface>(ModelStore::requireLive().find(part.objectId()));
    const auto* object = entity ? dynamic_cast<PartObject*>(modelObjectOf(entity->getPart())) : nullptr;
    return object != nullptr && childrenOfClass(*object, objectclass::GeomBody).empty() &&
           childrenOfClass(*object, objectclass::MeshBody).empty();
}

// As in isEmptyPart, a reference that cannot be resolved counts as not empty.
bool isEmptyAssemblyRep(const EntityReference& representation) {
    const auto entity = pointerTo<drovek::vorla::appfw::IAssemblyRepEntityInterface>(
        ModelStore::requireLive().find(representation.objectId()));
    return entity && entity->getMembers().empty();
}

// For a scenario with a representation, gives the object that the representation represents. Where
// a step on the way yields null, the context itself is returned, so a caller with a valid context
// gets a valid target.
ReadinessObject getTargetObjectFromContext(const ReadinessObject& context) {
    const auto scenario = scenarioEntityOf(modelObjectBehind(context));
    const auto representation = scenario.isNull() ? EntityPointer() : scenario->getModelRep();
    ReadinessObject target;
    if (ModelObject* entity = modelObjectOf(representation)) {
        target = pointerTo<Zyn::EOM::IEOMObjectInterface>(entity->store()->find(entity->represented()));
    }
    return target.isNull() ? context : target;
}

}  // namespace host
