// The view's record of a thickness contour and of the display choices it is drawn under.

#include "host/display/contourview.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace host {

// Null means no choice was ever set for the mesh, so the whole mesh is shown; an empty list is a
// different answer, a choice that holds no element. The pointer reaches into the map entry and
// holds until showAllElements erases it.
const std::vector<std::uint64_t>* ContourView::visibleElements(std::int64_t mesh) const {
    const auto found = visible_.find(mesh);
    return found == visible_.end() ? nullptr : &found->second;
}

void ContourView::setElementEdgeDisplay(std::int64_t mesh, bool shown) {
    if (shown) {
        edged_.insert(mesh);
    } else {
        edged_.erase(mesh);
    }
}

void ContourView::setFaceHidden(std::int32_t face, bool hidden) {
    // One search answers both questions: whether the face is listed, and where it belongs if not.
    // With 3 and 7 hidden, hiding 5 finds the place of 7 and inserts before it, giving 3, 5, 7.
    // Hiding a face twice or showing one that is not hidden changes nothing.
    const auto at = std::lower_bound(hiddenFaces_.begin(), hiddenFaces_.end(), face);
    const bool present = at != hiddenFaces_.end() && *at == face;
    if (hidden && !present) {
        hiddenFaces_.insert(at, face);
    } else if (!hidden && present) {
        hiddenFaces_.erase(at);
    }
}

bool ContourView::isFaceHidden(std::int32_t face) const {
    return std::binary_search(hiddenFaces_.begin(), hiddenFaces_.end(), face);
}

const ContourPaint* ContourView::bodyPaint(std::int32_t body) const {
    const auto found = bodies_.find(body);
    return found == bodies_.end() ? nullptr : &found->second;
}

const ContourPaint* ContourView::facePaint(std::int32_t face) const {
    const auto found = faces_.find(face);
    return found == faces_.end() ? nullptr : &found->second;
}

void ContourView::beginElementColouring(std::int64_t mesh,
                                        Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface> map) {
    // A second start on the same mesh replaces its map but leaves the element paints already set,
    // which carry maps of their own.
    colouring_[mesh] = std::move(map);
}

void ContourView::setElementPaint(std::int64_t mesh, std::uint64_t element, const ContourPaint& paint) {
    ElementPaints& paints = elements_[mesh];
    paints.set(element, paints.mapSlot(paint.map), paint.value);
}

void ContourView::setElementPaints(std::int64_t mesh,
                                   const Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>& map,
                                   std::span<const int> elements, std::span<const float> values,
                                   float scale) {
    ElementPaints& paints = elements_[mesh];
    // The slot is looked up once for the whole batch, since all its paints share the map.
    const std::uint32_t slot = paints.mapSlot(map);
    // The shorter of the two spans sets the count, so surplus elements or values are ignored.
    const std::size_t count = std::min(elements.size(), values.size());
    for (std::size_t k = 0; k < count; ++k) {
        // A negative number turns into a huge unsigned one, -1 into 2^64 - 1, and set() then drops
        // it as too wide.
        paints.set(static_cast<std::uint64_t>(elements[k]), slot, values[k] * scale);
    }
}

void ContourView::reserveElementPaints(std::int64_t mesh, std::size_t count) {
    elements_[mesh].reserve(count);
}

void ContourView::removeElementColouring(std::int64_t mesh) {
    colouring_.erase(mesh);
    elements_.erase(mesh);
}

std::optional<ContourPaint> ContourView::elementPaint(std::int64_t mesh, std::uint64_t element) const {
    const auto byMesh = elements_.find(mesh);
    if (byMesh == elements_.end()) {
        return std::nullopt;
    }
    return byMesh->second.find(element);
}

std::size_t ContourView::paintedElementCount(std::int64_t mesh) const {
    const auto byMesh = elements_.find(mesh);
    return byMesh == elements_.end() ? 0 : byMesh->second.size();
}

void ContourView::ElementPaints::set(std::uint64_t element, std::uint32_t map, float value) {
    // Mesh elements are numbered in 32 bits, so a wider number names no element to paint.
    if (element > std::numeric_limits<std::uint32_t>::max()) {
        return;
    }
    const auto number = static_cast<std::uint32_t>(element);
    // Only the last paint is checked for a repeat. A repeat of an earlier element is appended
    // instead, and putInOrder() later drops the older paint.
    if (!paints_.empty() && paints_.back().element == number) {
        paints_.back().value = value;
        setMapOfLast(map);
        return;
    }
    // While inOrder_ holds, the numbers rise strictly. Painting 4, 9, 4 breaks that at the third
    // paint, and the flag stays false until the next sort.
    if (!paints_.empty() && paints_.back().element > number) {
        inOrder_ = false;
    }
    append(number, map, value);
}

void ContourView::ElementPaints::append(std::uint32_t element, std::uint32_t map, float value) const {
    paints_.push_back({element, value});
    // A run opens only where the map changes: slots 0, 0, 1 give the runs {0, 0} and {2, 1}.
    if (runs_.empty() || runs_.back().map != map) {
        runs_.push_back({paints_.size() - 1, map});
    }
}

void ContourView::ElementPaints::setMapOfLast(std::uint32_t map) const {
    const std::size_t last = paints_.size() - 1;
    if (runs_.back().map == map) {
        return;
    }
    // The last run also covers earlier paints, which must keep their map, so the last paint gets a
    // run of its own.
    if (runs_.back().first != last) {
        runs_.push_back({last, map});
        return;
    }
    // The run covered the last paint alone. With runs {0, 0} and {2, 1} and paint 2 changing to
    // slot 0, dropping the second run is enough, because the first then reaches over paint 2.
    runs_.pop_back();
    if (runs_.empty() || runs_.back().map != map) {
        runs_.push_back({last, map});
    }
}

std::uint32_t ContourView::ElementPaints::mapAt(std::size_t paint) const {
    // This finds the first run that starts after the paint; the one before it covers the paint.
    // The first run starts at 0, so an existing paint has a run before that point.
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), paint,
                                        [](std::size_t at, const MapRun& run) { return at < run.first; });
    return std::prev(after)->map;
}

std::uint32_t ContourView::ElementPaints::mapSlot(
    const Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>& map) {
    // Slots are never removed or reordered, so the numbers kept in the runs stay valid.
    const auto found = std::find(maps_.begin(), maps_.end(), map);
    if (found != maps_.end()) {
        return static_cast<std::uint32_t>(found - maps_.begin());
    }
    maps_.push_back(map);
    return static_cast<std::uint32_t>(maps_.size() - 1);
}

std::optional<ContourPaint> ContourView::ElementPaints::find(std::uint64_t element) const {
    if (element > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    // The binary search needs rising numbers, so a lookup may first rebuild the arrays even though
    // the method is const.
    putInOrder();
    const auto number = static_cast<std::uint32_t>(element);
    const auto found =
        std::lower_bound(paints_.begin(), paints_.end(), number,
                         [](const Paint& paint, std::uint32_t id) { return paint.element < id; });
    if (found == paints_.end() || found->element != number) {
        return std::nullopt;
    }
    const auto at = static_cast<std::size_t>(found - paints_.begin());
    return ContourPaint{maps_[mapAt(at)], found->value};
}

std::size_t ContourView::ElementPaints::size() const {
    // Sorting first removes repeats, so 4, 9, 4 counts as two elements and not three.
    putInOrder();
    return paints_.size();
}

void ContourView::ElementPaints::putInOrder() const {
    if (inOrder_) {
        return;
    }
    // Runs refer to positions, which sorting changes, so each paint carries its own map slot
    // through the sort.
    struct Placed {
        std::uint32_t element = 0;
        float value = 0.0F;
        std::uint32_t map = 0;
    };
    std::vector<Placed> placed;
    placed.reserve(paints_.size());
    for (std::size_t i = 0; i < paints_.size(); ++i) {
        // mapAt() reads the old runs, so every slot must be collected before runs_ is cleared.
        placed.push_back({paints_[i].element, paints_[i].value, mapAt(i)});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.element < b.element; });
    paints_.clear();
    runs_.clear();
    // Of the paints of one element, the one set last stands last after the stable sort.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (i + 1 < placed.size() && placed[i + 1].element == placed[i].element) {
            continue;
        }
        append(placed[i].element, placed[i].map, placed[i].value);
    }
    inOrder_ = true;
}

}  // namespace host
