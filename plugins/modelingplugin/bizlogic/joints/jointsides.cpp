/*
 * Compares pick lists without changing them, reducing each pick either to a key of three ids or to
 * a pointer into the caller's list before sorting. The key form serves the yes-or-no questions,
 * the pointer form serves the difference, which has to return whole references. The overlap test
 * adds one geometric case that ids cannot show, and the check on top of it turns an overlap into
 * messages and a refusal. No state is kept between calls.
 */
#include "plugins/modelingplugin/bizlogic/joints/jointsides.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <tuple>
#include <vector>

#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"

namespace drovek::vorla::plugin::modeling {
namespace {

bool isPlace(const host::EntityReference& reference) {
    return host::SelectFilter::isNode(reference) || host::SelectFilter::isVertex(reference);
}

// What names a piece, without the service that resolves it, so that sorting copies no handles.
using PieceKey = std::tuple<std::int64_t, std::int64_t, std::uint64_t>;

// Keeps repeated picks, so the result is as long as the side; a caller that wants a set has to
// drop the repeats itself. Keys compare by object id, then sub id, then type id.
std::vector<PieceKey> sortedKeys(const host::EntityReferenceSequence& side) {
    std::vector<PieceKey> out;
    out.reserve(side.size());
    for (const host::EntityReference& reference : side) {
        out.emplace_back(reference.objectId(), reference.subId(), reference.typeId());
    }
    if (!std::is_sorted(out.begin(), out.end())) {
        std::sort(out.begin(), out.end());
    }
    return out;
}

// The references in their order, as pointers, so that sorting moves no handles. Picks made by area
// or from a mesh arrive in the order of creation already, and are then only checked, not sorted.
std::vector<const host::EntityReference*> sortedReferences(const host::EntityReferenceSequence& side) {
    std::vector<const host::EntityReference*> order;
    order.reserve(side.size());
    for (const host::EntityReference& reference : side) {
        order.push_back(&reference);
    }
    const auto before = [](const auto* a, const auto* b) { return *a < *b; };
    if (!std::is_sorted(order.begin(), order.end(), before)) {
        std::sort(order.begin(), order.end(), before);
    }
    return order;
}

}  // namespace

bool sameEntities(const host::EntityReferenceSequence& a, const host::EntityReferenceSequence& b) {
    if (a.size() != b.size()) {
        return false;
    }
    auto first = sortedKeys(a);
    auto second = sortedKeys(b);
    // Repeats go only after the length test, so A, A, B equals A, B, B, while A, A, B differs from
    // A, B by length alone.
    first.erase(std::unique(first.begin(), first.end()), first.end());
    second.erase(std::unique(second.begin(), second.end()), second.end());
    return first == second;
}

host::EntityReferenceSequence symmetricDifference(const host::EntityReferenceSequence& a,
                                                  const host::EntityReferenceSequence& b) {
    // The pointers lead into `a` and `b`, so both lists have to stay unchanged until the copies
    // are made below. A side A, B with B hovered gives A; with C hovered it gives A, B, C. Repeats
    // count: A, A against A leaves one A.
    const auto first = sortedReferences(a);
    const auto second = sortedReferences(b);
    std::vector<const host::EntityReference*> apart;
    apart.reserve(first.size() + second.size());
    std::set_symmetric_difference(first.begin(), first.end(), second.begin(), second.end(),
                                  std::back_inserter(apart),
                                  [](const auto* x, const auto* y) { return *x < *y; });
    host::EntityReferenceSequence out;
    out.reserve(apart.size());
    for (const host::EntityReference* reference : apart) {
        out.push_back(*reference);
    }
    return out;
}

bool jointSidesOverlap(const host::EntityReferenceSequence& side1,
                       const host::EntityReferenceSequence& side2) {
    if (side1.empty() || side2.empty()) {
        return false;
    }
    // A node and a vertex at one place have different keys, so the search below would miss them.
    // This test applies only when each side is a single pick; larger sides are compared by
    // identity alone.
    if (side1.size() == 1 && side2.size() == 1 && isPlace(side1[0]) && isPlace(side2[0]) &&
        host::GeometryHelp::isDuplicateVertexNode(side1[0], side2[0])) {
        return true;
    }
    const auto first = sortedKeys(side1);
    const auto second = sortedKeys(side2);
    // Walking the shorter list and searching the longer one keeps the lookups few: one pick
    // against 1024 costs about ten comparisons.
    const auto& smaller = first.size() <= second.size() ? first : second;
    const auto& larger = first.size() <= second.size() ? second : first;
    return std::any_of(smaller.begin(), smaller.end(), [&](const PieceKey& key) {
        return std::binary_search(larger.begin(), larger.end(), key);
    });
}

bool checkJointSides(const host::EntityReferenceSequence& side1, const host::EntityReferenceSequence& side2) {
    // An empty side never overlaps and so passes here; `onApplyCommand` turns empty sides away
    // itself.
    if (!jointSidesOverlap(side1, side2)) {
        return true;
    }
    host::AtMouseInstruction::instance().showError(static_cast<int>(jointmsg::SidesOverlap));
    host::MessageHandler::showMessage(jointmsg::SidesOverlap, host::Severity::Error);
    return false;
}

}  // namespace drovek::vorla::plugin::modeling
