#pragma once
// What the span tool's operations share of picks: the entity types its stages pick, the edges of a
// pick or of a span with the spans that lie on them, and `SpanPicks`, what the tool picked with the
// pick filter of each stage, the highlight of the other stage's picks and the host's selection
// kept equal to the stage's own. Whether two picks name the same entities is `sameEntitySet`.

#include <cstdint>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/properties/beams.h"
#include "plugins/modelingplugin/bizlogic/toolkit/highlightcolours.h"

namespace drovek::vorla::plugin::modeling {

// The entity type ids of the edge kinds, and of faces: as the picks carry them, and as the pick
// filters take them. The picks of some types are `filterByTypes`. A span's path may also be a whole
// 1-D mesh where the edges are picked (`withMeshes`), though the pick filter offers edges alone.
const std::vector<std::uint64_t>& edgeTypeIds(bool withMeshes);
const std::vector<std::uint64_t>& faceTypeIds();
// The handles of a span preview the manipulator stands on: centre, circle, Y and Z tips.
const std::vector<std::uint64_t>& handleTypeIds();
Zyn::ZynSequence<std::uint32_t> filterIdsOf(const std::vector<std::uint64_t>& typeIds);

// The edges of a pick or of a span, by topology, in ascending order, and the spans found on them.
// The edges and plate faces the tool picked, each lit in its colour while the other stage runs.
class SpanPicks {
  public:
    using References = host::EntityReferenceSequence;

    const References& edges() const { return edges_; }
    const References& faces() const { return faces_; }
    void setEdges(const References& edges) { edges_ = edges; }
    void setFaces(const References& faces) { faces_ = faces; }
    void clear();

    // The two highlight colours, registered while the tool runs.
    void registerHighlights();
    void releaseHighlights();
    // The picks lit in their colour, or their light cleared.
    void lightEdges() const;
    void lightFaces() const;
    void clearEdgeLight() const;
    void clearFaceLight() const;

    // The pick filter of each stage: the edge kinds and spans, in the mode that replaces the
    // selection or toggles in it, with the handles of span previews when `withHandles`; the plate
    // faces and spans; the handles and spans.
    static void setEdgeFilter(bool replace, bool withHandles);
    static void setFaceFilter();
    static void setHandleFilter();
    // The host's selection becomes the list: the selection it leaves lit as the one before, the
    // list as the one now. A selection that is the list already stays, and when both are empty the
    // selection's light is cleared.
    static void restoreSelection(const References& list);

  private:
    References edges_;
    References faces_;
    std::uint32_t edgeHighlightIndex_ = 0;
    std::uint32_t faceHighlightIndex_ = 0;
    HighlightColours colours_;
};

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
