#pragma once
// How the tools that join two parts of the model read a selection: which parts its entities lie on,
// which of them name something of the model, and how a reading becomes the host's selection. The
// part tests gather the parts in a hashed set, so that they cost what the lists hold.

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "host/api/base/entityreference.h"

namespace host {

class SelectionParser {
  public:
    // The entities lie on more than one part.
    static bool isCrossPartEntities(const EntityReferenceSequence& entities);
    // An entity of the list lies on another part than `entity`.
    static bool isCrossPartEntities(const EntityReference& entity, const EntityReferenceSequence& entities);
    // The entities that name something of the model, in order; false when none does. With
    // `keepUnresolved`, the others are kept too.
    static bool parse(const EntityReferenceSequence& entities, EntityReferenceSequence& parsed,
                      bool keepUnresolved);
    // The entities become the host's selection.
    static void updateSelection(const EntityReferenceSequence& entities);
    // The entities whose pick type (`filterTypeId`) is one of `types`, in their order.
    static EntityReferenceSequence getEntRefsForTypes(const EntityReferenceSequence& entities,
                                                      const Zyn::ZynSequence<std::uint32_t>& types);
};

}  // namespace host
