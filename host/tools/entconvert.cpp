/*
 * Converts between entity references, the list objects that carry them across interfaces, and the
 * entities they name. References become entities through the root manager, which is asked anew
 * each time, and entities become references by asking each one for its own. What can't be resolved
 * is left out instead of being reported. Conversions between sequences and list objects are
 * tallied in one process-wide counter that can be read and set back to zero.
 */
#include "host/api/tools/entconvert.h"

#include <atomic>
#include <utility>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/tools/entityreferencelist.h"

namespace host {

namespace {

// Conversions run on whichever thread the caller is on, so the count is atomic.
std::atomic<std::int64_t>& conversionCount() {
    // Made on first use, so code that runs during start-up can count too.
    static std::atomic<std::int64_t> count{0};
    return count;
}

// The entities are looked up when asked for, so the list follows the model it was made in.
class ReferencedEntityList final : public Zyn::Framework::ZynObjectImpl<IReferencedEntityListInterface> {
  public:
    explicit ReferencedEntityList(Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> references)
        : references_(std::move(references)) {}

    // Every call resolves the references again, so two calls can differ when the model changed
    // between them.
    drovek::vorla::appfw::IEntities getEntities() override { return EntConvert::toEntities(references_); }
    // Counts the entities found, not the references held: three references of which one no longer
    // resolves give 2. It costs a full lookup, so keep the result instead of calling it in a loop.
    std::uint64_t getCount() override { return getEntities().size(); }
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> getEntityReferenceList() override {
        return references_;
    }

  private:
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> references_;
};

}  // namespace

Zyn::ZynSmartPointer<IReferencedEntityListInterface> EntConvert::toEntList(
    const EntityReferenceSequence& references) {
    // The references are copied into a list object of their own, so later changes to the caller's
    // sequence don't reach the result.
    const auto list = Zyn::Framework::makeObject<ReferencedEntityList>(
        Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>(toEntRefList(references)));
    return Zyn::ZynSmartPointer<IReferencedEntityListInterface>(list.get());
}

Zyn::ZynSmartPointer<IEntityReferenceListInterface> EntConvert::toOrderEntRefList(
    const std::vector<EntityReference>& references) {
    return toEntRefList(EntityReferenceSequence(references.begin(), references.end()));
}

Zyn::ZynSmartPointer<IEntityReferenceListInterface> EntConvert::toEntRefList(
    const EntityReferenceSequence& references) {
    // Relaxed order is enough, since the number is only a tally and no other data is published
    // through it.
    conversionCount().fetch_add(1, std::memory_order_relaxed);
    const auto list = Zyn::Framework::makeObject<EntityReferenceList>(references);
    return Zyn::ZynSmartPointer<IEntityReferenceListInterface>(list.get());
}

EntityReferenceSequence EntConvert::toEntRefSeq(
    const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& list) {
    // Counted before the null check, so a call with an empty pointer adds to the tally as well and
    // returns an empty sequence.
    conversionCount().fetch_add(1, std::memory_order_relaxed);
    if (!list) {
        return {};
    }
    return list->references();
}

drovek::vorla::appfw::IEntities EntConvert::toEntities(
    const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& list) {
    if (!list) {
        return {};
    }
    return toEntities(list->references());
}

drovek::vorla::appfw::IEntities EntConvert::toEntities(const EntityReferenceSequence& references) {
    drovek::vorla::appfw::IEntities entities;
    if (references.empty()) {
        return entities;
    }
    // Room for every reference at once: a list of ten thousand picks is then written once, not
    // moved each time it fills. References that name nothing only leave room unused.
    entities.reserve(references.size());
    // Fetched only after the empty check, so an empty sequence never asks for the root manager.
    const auto roots = ServiceHelper::getRootManager();
    for (const EntityReference& reference : references) {
        // Positions can shift here: of five references whose second doesn't resolve, four entities
        // come back and the third reference's entity sits at index 1. Don't pair the result with
        // the input by index.
        if (auto entity = roots->getEntity(reference)) {
            entities.push_back(entity);
        }
    }
    return entities;
}

// Empty entries are skipped, so the result can be shorter than the input. Unlike the overload that
// takes a list, this one isn't tallied.
EntityReferenceSequence EntConvert::toEntRefSeq(const drovek::vorla::appfw::IEntities& entities) {
    EntityReferenceSequence references;
    references.reserve(entities.size());
    for (const auto& entity : entities) {
        if (entity) {
            references.push_back(entity->getEntityReference());
        }
    }
    return references;
}

std::int64_t EntConvert::conversions() {
    return conversionCount().load(std::memory_order_relaxed);
}

// A conversion running at the same moment on another thread may land before or after the reset, so
// reset while none is under way if the number has to be exact.
void EntConvert::startFresh() {
    conversionCount().store(0, std::memory_order_relaxed);
}

}  // namespace host
