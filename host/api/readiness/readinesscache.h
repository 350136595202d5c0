#pragma once
// What the readiness checks keep between the change that asks for them and the refresh that runs
// them, and what they share while a refresh runs. Each lives with the open model and starts afresh
// with the next one.
//
// - `ARCheckCache`: the parts that belong to the readiness context (refilled when the context
//   changes, kept in step as instances come and go), the mesh bodies that were added to or taken
//   from parts since the last refresh, and the attribution processors: the material and section
//   each part resolves to, looked up once per refresh and cleared at its end.
// - `AECacheForAR`: the element measures of each mesh body, computed once per refresh however
//   many quality codes ask for them, and emptied by `cleanup`.
// - The readiness context's parts and its target: a scenario's are those of the model
//   representation it is set up for (every part of the model while it has none), and its target is
//   that representation's model object; an instance's parts are those it places; a part is its own
//   part; any other context has the model's parts and is its own target.

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "host/api/base/entityreference.h"
#include "host/api/mesh/mesh.h"
#include "host/api/readiness/readinesscheck.h"
#include "host/api/utilities/entitycompare.h"

namespace host {

using ARPart = ReadinessObject;
using ARPartSet = std::set<ARPart, EOMCompare>;

// What a part resolves its material and shell section to, for the checks of one refresh.
struct PartAttribution {
    ReadinessObject material;
    ReadinessObject section;
};

class ARCheckCache {
  public:
    // The parts of the readiness context, as the change rules keep them.
    static ARPartSet& getPartInContext();
    // A mesh body joined, or left, a part. Empty arguments record nothing.
    static void addAddingObject(const ReadinessObject& part, const ReadinessObject& meshBody);
    static void addRemovingObject(const ReadinessObject& part, const ReadinessObject& meshBody);
    // The mesh bodies recorded as added to, or removed from, a part, in the order recorded.
    static std::vector<ReadinessObject> addedTo(const ReadinessObject& part);
    static std::vector<ReadinessObject> removedFrom(const ReadinessObject& part);

    // The part's attribution, resolved on first use in a refresh.
    static const PartAttribution& attributionOf(const ReadinessObject& part);
    // Forgets every resolved attribution and the recorded mesh bodies; counts the clearings.
    static void clearAttributionProcessors();
    static std::size_t attributionProcessorCount();
    static std::size_t clearings();

    // Both caches start afresh with each model.
    static void startFresh();
};

// The measures of a mesh's elements that the quality check reads.
struct ElementQualitySummary {
    std::size_t folded = 0;
    std::size_t distorted = 0;
};

class AECacheForAR {
  public:
    static AECacheForAR* instance();
    // The summary of the mesh body's elements, computed on first use since the last cleanup.
    const ElementQualitySummary& summaryOf(const ReadinessObject& meshBody);
    // How many summaries were computed since the host started, and how many are kept now.
    std::size_t computed() const { return computed_; }
    std::size_t kept() const { return summaries_.size(); }
    // Forgets every summary; counts the cleanups.
    void cleanup();
    std::size_t cleanups() const { return cleanups_; }

  private:
    std::map<Zyn::EOM::PersistentId, ElementQualitySummary> summaries_;
    std::size_t computed_ = 0;
    std::size_t cleanups_ = 0;
};

// Fills `parts` with the parts of the readiness context (see above); an empty context adds none.
void getReadinessContextParts(const ReadinessObject& context, ARPartSet& parts);
// The object the context's connector, tie and joint findings are recorded for.
ReadinessObject getTargetObjectFromContext(const ReadinessObject& context);

}  // namespace host

namespace host {

// Whether the part an entity reference names holds no body, and whether the assembly
// representation it names has no members; false for a reference to anything else.
bool isEmptyPart(const EntityReference& part);
bool isEmptyAssemblyRep(const EntityReference& representation);

}  // namespace host
