// The view's record of a thickness contour and of the display choices it is drawn under.

#include "host/api/display/contourview.h"

#include <algorithm>

namespace host {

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
    const std::uint32_t slot = paints.mapSlot(map);
    const std::size_t count = std::min(elements.size(), values.size());
    for (std::size_t k = 0; k < count; ++k) {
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
    if (!paints_.empty() && paints_.back().element == element) {
        paints_.back() = {element, value, map};
        return;
    }
    if (!paints_.empty() && paints_.back().element > element) {
        inOrder_ = false;
    }
    paints_.push_back({element, value, map});
}

std::uint32_t ContourView::ElementPaints::mapSlot(
    const Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>& map) {
    const auto found = std::find(maps_.begin(), maps_.end(), map);
    if (found != maps_.end()) {
        return static_cast<std::uint32_t>(found - maps_.begin());
    }
    maps_.push_back(map);
    return static_cast<std::uint32_t>(maps_.size() - 1);
}

std::optional<ContourPaint> ContourView::ElementPaints::find(std::uint64_t element) const {
    putInOrder();
    const auto found =
        std::lower_bound(paints_.begin(), paints_.end(), element,
                         [](const Paint& paint, std::uint64_t id) { return paint.element < id; });
    if (found == paints_.end() || found->element != element) {
        return std::nullopt;
    }
    return ContourPaint{maps_[found->map], found->value};
}

std::size_t ContourView::ElementPaints::size() const {
    putInOrder();
    return paints_.size();
}

void ContourView::ElementPaints::putInOrder() const {
    if (inOrder_) {
        return;
    }
    std::stable_sort(paints_.begin(), paints_.end(),
                     [](const Paint& a, const Paint& b) { return a.element < b.element; });
    // Of the paints of one element, the one set last stands last after the stable sort.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < paints_.size(); ++i) {
        if (i + 1 < paints_.size() && paints_[i + 1].element == paints_[i].element) {
            continue;
        }
        paints_[kept] = paints_[i];
        ++kept;
    }
    paints_.erase(paints_.begin() + static_cast<std::ptrdiff_t>(kept), paints_.end());
    inOrder_ = true;
}

}  // namespace host
