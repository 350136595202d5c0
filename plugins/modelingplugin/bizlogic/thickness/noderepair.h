#pragma once
// The node values a measurement along node normals missed, estimated from their neighbours in the
// mesh: outwards from the measured region, a node first from the elements in which it is the only
// unmeasured corner, else from the mean of its measured neighbours once enough passes have gone
// by, and each node that becomes known makes the unmeasured neighbours it shares an element with
// known next. The two positions of a node are repaired one side at a time.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/geometry/thicknessqueries.h"
#include "host/api/mesh/femesh.h"

namespace drovek::vorla::plugin::modeling::thickness {

using MeasuredNodes = std::map<std::uint64_t, host::MeasuredPair>;
using InverseRelationship = Zyn::ZynSmartPointer<host::ZynIInverseRelationshipInterface>;

// Which position a repair fills.
enum class RepairSide : std::uint8_t { First, Second };

// What one element around a node says of it: its corners, where the node stands among them, the
// other unmeasured corners and the measured ones.
struct ElementAround {
    std::vector<std::uint64_t> corners;
    std::size_t at = 0;
    std::vector<std::uint64_t> missing;
    std::vector<std::uint64_t> known;
};

class NodeRepair {
  public:
    // `unmeasured` are the node ids still without a value on `side`, in node-list order.
    NodeRepair(InverseRelationship relationship, RepairSide side, Zyn::ZynSequence<std::uint64_t> unmeasured,
               MeasuredNodes& nodes);

    // True when every node got a value; the pass counter starts at 1.
    bool repairNodeValues();
    // Estimates the nodes of the set that can be; true when one was.
    bool estimateNodes(const std::set<std::uint64_t>& nodes);

    const Zyn::ZynSequence<std::uint64_t>& unmeasured() const { return unmeasured_; }
    std::int32_t passCounter() const { return passCounter_; }

  private:
    double& valueOf(std::uint64_t node);
    bool estimateNode(std::uint64_t node, std::set<std::uint64_t>& followUps);
    ElementAround around(std::uint64_t node, const Zyn::ZynIService& element);
    // The node's value from an element in which it is the only unmeasured corner.
    std::optional<double> estimateFrom(const ElementAround& element);
    double meanOfKnown(const std::vector<std::uint64_t>& known) const;
    void markMeasured(std::uint64_t node);

    InverseRelationship relationship_;
    RepairSide side_;
    Zyn::ZynSequence<std::uint64_t> unmeasured_;
    std::set<std::uint64_t> pending_;
    MeasuredNodes& nodes_;
    std::int32_t passCounter_ = 1;
    std::int32_t largestCorners_ = 0;
};

}  // namespace drovek::vorla::plugin::modeling::thickness
