#pragma once
// What the span tool's operations share of picks: the entity types its stages pick, and the edges
// of a pick or of a span with the spans that lie on them. Whether two picks name the same entities
// is `sameEntitySet`.

#include <cstdint>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/properties/beams.h"

namespace drovek::vorla::plugin::modeling {

// The entity type ids of the edge kinds, and of faces: as the picks carry them, and as the pick
// filters take them. The picks of some types are `filterByTypes`.
const std::vector<std::uint64_t>& edgeTypeIds();
const std::vector<std::uint64_t>& faceTypeIds();
// The handles of a span preview the manipulator stands on: centre, circle, Y and Z tips.
const std::vector<std::uint64_t>& handleTypeIds();
Zyn::ZynSequence<std::uint32_t> filterIdsOf(const std::vector<std::uint64_t>& typeIds);

// The edges of a pick or of a span, by topology, in ascending order, and the spans found on them.
class SpanEdgeSet {
  public:
    using SpanPointer = Zyn::ZynSmartPointer<IBeamSpanEntityInterface>;

    // The edges among the references.
    explicit SpanEdgeSet(const host::EntityReferenceSequence& references);
    // The edges the span runs along; none for an empty span.
    explicit SpanEdgeSet(const SpanPointer& span);

    const std::vector<host::EntityReference>& edges() const { return edges_; }
    // The spans assigned to the edges, found once: a span on two of the edges is there twice.
    const std::vector<SpanPointer>& collectSpans();

    friend bool operator==(const SpanEdgeSet& a, const SpanEdgeSet& b) { return a.edges_ == b.edges_; }

  private:
    void sortEdges();

    std::vector<host::EntityReference> edges_;
    std::vector<SpanPointer> foundSpans_;
    bool spansCollected_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
