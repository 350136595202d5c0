#pragma once
// What the host asks of the plug-in's readiness checks (`IAnalysisReadinessCheckBizLogic`, the
// feature object filed as "AnalysisReadinessCheck"), and the work order it passes: for each model
// object to examine again, the offense codes whose checks must run on it, in the host's object
// order. The host turns each change into a work order (`collectChangeCodes`,
// `collectObjectCodes`, `collectLoadConstraintCodes`), merges those of one user action and asks for
// a refresh; a work order that asks the delayed-check group for the context itself gets a full one.

#include <cstdint>
#include <iterator>
#include <map>
#include <set>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/eomobject.h"
#include "host/api/utilities/entitycompare.h"

namespace drovek::vorla::plugin::modeling {

using ReadinessObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using AffectedCodeMap = std::map<ReadinessObjectPointer, std::set<std::int32_t>, host::EOMCompare>;
// The change entries recorded for one changed object.
using ChangeEntrySequence = Zyn::ZynSequence<Zyn::ZynIService>;

// The codes the work order holds for the object, empty ones added when it holds none. Most objects
// of a work order are either new, made after every object in it (those an import made, one after
// another), or the context and its target, made before all of them; both ends are tried first, so
// that each such object costs a comparison or two, where a lookup from the root costs one for
// every level of the map.
inline std::set<std::int32_t>& codesFor(AffectedCodeMap& order, const ReadinessObjectPointer& object) {
    const auto before = order.key_comp();
    if (order.empty() || before(std::prev(order.end())->first, object)) {
        return order.try_emplace(order.end(), object)->second;
    }
    const auto last = std::prev(order.end());
    if (!before(object, last->first)) {
        return last->second;
    }
    const auto first = order.begin();
    if (!before(first->first, object)) {
        return before(object, first->first) ? order.try_emplace(first, object)->second : first->second;
    }
    return order[object];
}

class IAnalysisReadinessCheckBizLogic {
  public:
    // Runs the checks the work order asks for on the objects it names, or the whole delayed-check
    // group on the context, and hands the findings to the readiness view.
    virtual void refreshReadiness(std::int64_t contextId, std::int32_t kind,
                                  const AffectedCodeMap& order) = 0;
    // The codes kept for a pair of kind numbers, in either order; `codes` then shares them.
    virtual void getKindPairCodes(std::int32_t first, std::int32_t second,
                                  Zyn::ZynSequence<std::int32_t>& codes) = 0;
    // The work order for the change entries of one changed object.
    virtual AffectedCodeMap collectChangeCodes(const ReadinessObjectPointer& changed,
                                               const ChangeEntrySequence& entries,
                                               const ReadinessObjectPointer& context) = 0;
    // Adds to `order` what an added or removed object asks for.
    virtual void collectObjectCodes(const ReadinessObjectPointer& object,
                                    const ReadinessObjectPointer& context, AffectedCodeMap& order) = 0;
    // Adds to `order` what a load or constraint asks for, on the parts it acts on.
    virtual void collectLoadConstraintCodes(const ReadinessObjectPointer& object, AffectedCodeMap& order) = 0;

  protected:
    ~IAnalysisReadinessCheckBizLogic() = default;
};

}  // namespace drovek::vorla::plugin::modeling
