#pragma once
// Conversions between the forms in which entity references travel: a sequence, and a list object
// that host and plug-in hand each other. A list keeps its references as a shared sequence, so a
// conversion either way shares the data instead of copying it. Each conversion is counted, so that
// a caller's cost can be checked.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/entity/entityreference.h"
#include "host/api/entity/entityreferencelist.h"

namespace host {

class EntConvert {
  public:
    // A new list holding `references`, in order.
    static Zyn::ZynSmartPointer<IEntityReferenceListInterface> toEntRefList(
        const EntityReferenceSequence& references);
    // The references of `list` (none for an empty pointer).
    static EntityReferenceSequence toEntRefSeq(
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& list);

    // Conversions made since the host started, either way.
    static std::int64_t conversions();
    static void startFresh();
};

}  // namespace host
