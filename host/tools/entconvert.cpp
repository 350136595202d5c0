#include "host/api/tools/entconvert.h"

#include "host/session/livehost.h"
#include "host/tools/entityreferencelist.h"

namespace host {

namespace {

std::int64_t& conversionCount() {
    static std::int64_t count = 0;
    return count;
}

// Every host starts with its own.
const bool registered = LiveHost::addArea(&EntConvert::startFresh);

}  // namespace

Zyn::ZynSmartPointer<IEntityReferenceListInterface> EntConvert::toEntRefList(
    const EntityReferenceSequence& references) {
    ++conversionCount();
    const auto list = Zyn::Framework::makeObject<EntityReferenceList>(references);
    return Zyn::ZynSmartPointer<IEntityReferenceListInterface>(list.get());
}

EntityReferenceSequence EntConvert::toEntRefSeq(
    const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& list) {
    ++conversionCount();
    if (!list) {
        return {};
    }
    return list->references();
}

std::int64_t EntConvert::conversions() {
    return conversionCount();
}

void EntConvert::startFresh() {
    conversionCount() = 0;
}

}  // namespace host
