#include "plugins/modelingplugin/bizlogic/thickness/noderepair.h"

#include <cmath>
#include <vector>

#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling::thickness {
namespace {

namespace cae = Zyn::PersistenceFW::CAEData;

constexpr std::size_t kSixNodeTriangle = 6;
constexpr std::size_t kEightNodeQuadrilateral = 8;
constexpr std::size_t kTriangle = 3;
constexpr std::size_t kQuadrilateral = 4;
constexpr double kHalf = 0.5;

std::size_t cornersOf(std::size_t nodeCount) {
    if (nodeCount == kSixNodeTriangle) {
        return kTriangle;
    }
    return nodeCount == kEightNodeQuadrilateral ? kQuadrilateral : nodeCount;
}

// What one element around a node says of it: its corners, where the node stands among them, and
// the other unmeasured corners.
struct ElementAround {
    std::vector<std::uint64_t> corners;
    std::size_t at = 0;
    std::vector<std::uint64_t> missing;
};

}  // namespace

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
        while (place < unmeasured_.size()) {
            place = estimateNodes({unmeasured_[place]}) ? 0 : place + 1;
        }
        if (unmeasured_.empty()) {
            return true;
        }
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
    if (!next.empty()) {
        (void)estimateNodes(next);
    }
    return estimated;
}

bool NodeRepair::estimateNode(std::uint64_t node, std::set<std::uint64_t>& followUps) {
    Zyn::ZynSequence<Zyn::ZynIService> elements;
    relationship_->getElementsOfNode(node, elements);
    std::vector<double> estimates;
    std::vector<std::uint64_t> known;
    std::vector<std::uint64_t> nodeFollowUps;
    std::size_t fewestMissing = SIZE_MAX;
    for (const Zyn::ZynIService& item : elements) {
        const auto element = softCast<cae::IElementInterface>(item);
        Zyn::ZynSequence<std::uint64_t> ids;
        if (element.isNull() || !element->getNodeIds(ids).isOk()) {
            continue;
        }
        ElementAround around;
        const std::size_t corners = std::min(cornersOf(ids.size()), ids.size());
        largestCorners_ = std::max(largestCorners_, static_cast<std::int32_t>(corners));
        for (std::size_t j = 0; j < corners; ++j) {
            around.corners.push_back(ids[j]);
            if (ids[j] == node) {
                around.at = j;
            } else if (pending_.contains(ids[j])) {
                around.missing.push_back(ids[j]);
            } else {
                known.push_back(ids[j]);
            }
        }
        if (around.missing.size() == 1) {
            nodeFollowUps.push_back(around.missing.front());
        }
        const std::size_t missing = around.missing.size() + 1;
        fewestMissing = std::min(fewestMissing, missing);
        if (missing != 1) {
            continue;
        }
        const auto v = [&](std::size_t k) { return valueOf(around.corners[k % corners]); };
        if (corners == kQuadrilateral) {
            const double p = v(around.at + 1);
            const double q = v(around.at + 3);
            const double o = v(around.at + 2);
            estimates.push_back(std::abs(p + q) > std::abs(o) ? p + q - o : (p + o + q) / 3.0);
        } else if (corners == kTriangle) {
            estimates.push_back((v(around.at + 1) + v(around.at + 2)) * kHalf);
        }
    }
    if (!estimates.empty()) {
        double sum = 0.0;
        for (const double e : estimates) {
            sum += e;
        }
        valueOf(node) = sum / static_cast<double>(estimates.size());
    } else if (fewestMissing <= static_cast<std::size_t>(passCounter_) && !known.empty()) {
        double sum = 0.0;
        for (const std::uint64_t id : known) {
            const auto found = nodes_.find(id);
            if (found != nodes_.end()) {
                sum += side_ == RepairSide::First ? found->second.first : found->second.second;
            }
        }
        valueOf(node) = sum / static_cast<double>(known.size());
    } else {
        return false;
    }
    passCounter_ = 1;
    markMeasured(node);
    followUps.insert(nodeFollowUps.begin(), nodeFollowUps.end());
    return true;
}

}  // namespace drovek::vorla::plugin::modeling::thickness
