/*
 * Fills in missing node values by sweeping the list of unmeasured nodes until it is empty or the
 * sweeps stop helping. repairNodeValues hands one node at a time to estimateNodes, which calls
 * estimateNode and then recurses into the neighbours this made solvable. estimateNode reads the
 * elements through around, prefers the estimates of estimateFrom, and falls back on meanOfKnown as
 * passCounter_ grows. unmeasured_ gives the sweep its order and pending_ answers the lookups, so
 * both must hold the same ids.
 */
#include "plugins/modelingplugin/bizlogic/thickness/noderepair.h"

#include <cmath>
#include <numeric>
#include <vector>

#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling::thickness {
namespace {

namespace cae = Zyn::PersistenceFW::CAEData;

constexpr std::size_t SixNodeTriangle = 6;
constexpr std::size_t EightNodeQuadrilateral = 8;
constexpr std::size_t Triangle = 3;
constexpr std::size_t Quadrilateral = 4;
constexpr double Half = 0.5;

std::size_t cornersOf(std::size_t nodeCount) {
    if (nodeCount == SixNodeTriangle) {
        return Triangle;
    }
    return nodeCount == EightNodeQuadrilateral ? Quadrilateral : nodeCount;
}

}  // namespace

// pending_ is filled from the member unmeasured_, as the parameter has been moved from by then;
// this relies on unmeasured_ being declared before pending_. nodes_ is a reference, so the
// caller's map must outlive the repair.
NodeRepair::NodeRepair(InverseRelationship relationship, RepairSide side,
                       Zyn::ZynSequence<std::uint64_t> unmeasured, MeasuredNodes& nodes)
    : relationship_(std::move(relationship)),
      side_(side),
      unmeasured_(std::move(unmeasured)),
      pending_(unmeasured_.begin(), unmeasured_.end()),
      nodes_(nodes) {}

double& NodeRepair::valueOf(std::uint64_t node) {
    host::MeasuredPair& pair = nodes_[node];
    return side_ == RepairSide::First ? pair.first : pair.second;
}

void NodeRepair::markMeasured(std::uint64_t node) {
    pending_.erase(node);
    Zyn::ZynSequence<std::uint64_t> left;
    for (const std::uint64_t id : unmeasured_) {
        if (id != node) {
            left.push_back(id);
        }
    }
    unmeasured_ = std::move(left);
}

bool NodeRepair::repairNodeValues() {
    if (relationship_.isNull()) {
        return false;
    }
    for (;;) {
        std::size_t place = 0;
        // A success shortens unmeasured_, perhaps by several nodes through the recursion, so place
        // no longer fits and the sweep restarts at the front.
        while (place < unmeasured_.size()) {
            place = estimateNodes({unmeasured_[place]}) ? 0 : place + 1;
        }
        if (unmeasured_.empty()) {
            return true;
        }
        // With quadrilaterals as the largest elements the sweeps run at counters 1 to 5, then the
        // repair gives up. If no element could be read the limit stays 0 and the first sweep is
        // the last.
        if (passCounter_ > largestCorners_) {
            return false;
        }
        ++passCounter_;
    }
}

bool NodeRepair::estimateNodes(const std::set<std::uint64_t>& nodes) {
    if (relationship_.isNull()) {
        return false;
    }
    bool estimated = false;
    std::set<std::uint64_t> next;
    for (const std::uint64_t node : nodes) {
        if (pending_.contains(node) && estimateNode(node, next)) {
            estimated = true;
        }
    }
    // The recursion ends because next is filled only after a success, and each success takes a
    // node out of pending_.
    if (!next.empty()) {
        (void)estimateNodes(next);
    }
    return estimated;
}

ElementAround NodeRepair::around(std::uint64_t node, const Zyn::ZynIService& item) {
    ElementAround out;
    const auto element = softCast<cae::IElementInterface>(item);
    Zyn::ZynSequence<std::uint64_t> ids;
    if (element.isNull() || !element->getNodeIds(ids).isOk()) {
        return out;
    }
    // Only the leading ids count as corners: 3 of 6 or 4 of 8; the rest are ignored.
    const std::size_t corners = std::min(cornersOf(ids.size()), ids.size());
    largestCorners_ = std::max(largestCorners_, static_cast<std::int32_t>(corners));
    for (std::size_t j = 0; j < corners; ++j) {
        out.corners.push_back(ids[j]);
        if (ids[j] == node) {
            out.at = j;
        } else if (pending_.contains(ids[j])) {
            out.missing.push_back(ids[j]);
        } else {
            out.known.push_back(ids[j]);
        }
    }
    return out;
}

std::optional<double> NodeRepair::estimateFrom(const ElementAround& element) {
    const std::size_t corners = element.corners.size();
    const auto v = [&](std::size_t k) { return valueOf(element.corners[k % corners]); };
    if (corners == Quadrilateral) {
        const double p = v(element.at + 1);
        const double q = v(element.at + 3);
        const double o = v(element.at + 2);
        // Completes the parallelogram: neighbours 2 and 3 with 4 opposite give 1. Neighbours 1 and
        // 1 with 3 opposite would give -1, so the mean 5/3 is taken instead.
        return std::abs(p + q) > std::abs(o) ? p + q - o : (p + o + q) / 3.0;
    }
    if (corners == Triangle) {
        return (v(element.at + 1) + v(element.at + 2)) * Half;
    }
    return std::nullopt;
}

double NodeRepair::meanOfKnown(const std::vector<std::uint64_t>& known) const {
    double sum = 0.0;
    for (const std::uint64_t id : known) {
        const auto found = nodes_.find(id);
        if (found != nodes_.end()) {
            sum += side_ == RepairSide::First ? found->second.first : found->second.second;
        }
    }
    return sum / static_cast<double>(known.size());
}

bool NodeRepair::estimateNode(std::uint64_t node, std::set<std::uint64_t>& followUps) {
    Zyn::ZynSequence<Zyn::ZynIService> elements;
    relationship_->getElementsOfNode(node, elements);
    std::vector<double> estimates;
    std::vector<std::uint64_t> known;
    std::vector<std::uint64_t> nodeFollowUps;
    std::size_t fewestMissing = SIZE_MAX;
    for (const Zyn::ZynIService& item : elements) {
        const ElementAround element = around(node, item);
        if (element.corners.empty()) {
            continue;
        }
        known.insert(known.end(), element.known.begin(), element.known.end());
        if (element.missing.size() == 1) {
            nodeFollowUps.push_back(element.missing.front());
        }
        // The node itself is counted, so an element with one other unmeasured corner gives 2 and
        // is accepted once passCounter_ reaches 2. Without a usable element SIZE_MAX remains and
        // the node is refused.
        fewestMissing = std::min(fewestMissing, element.missing.size() + 1);
        if (element.missing.empty()) {
            if (const auto estimate = estimateFrom(element)) {
                estimates.push_back(*estimate);
            }
        }
    }
    if (!estimates.empty()) {
        valueOf(node) =
            std::accumulate(estimates.begin(), estimates.end(), 0.0) / static_cast<double>(estimates.size());
    } else if (fewestMissing <= static_cast<std::size_t>(passCounter_) && !known.empty()) {
        valueOf(node) = meanOfKnown(known);
    } else {
        return false;
    }
    // New knowledge may allow better estimates elsewhere, so the strictest level applies again.
    passCounter_ = 1;
    markMeasured(node);
    followUps.insert(nodeFollowUps.begin(), nodeFollowUps.end());
    return true;
}

}  // namespace drovek::vorla::plugin::modeling::thickness
