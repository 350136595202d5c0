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

void ContourView::setElementPaint(std::int64_t mesh, std::uint64_t element, ContourPaint paint) {
    elements_[mesh].set(element, std::move(paint));
}

void ContourView::reserveElementPaints(std::int64_t mesh, std::size_t count) {
    elements_[mesh].reserve(count);
}

void ContourView::removeElementColouring(std::int64_t mesh) {
    colouring_.erase(mesh);
    elements_.erase(mesh);
}

const ContourPaint* ContourView::elementPaint(std::int64_t mesh, std::uint64_t element) const {
    const auto byMesh = elements_.find(mesh);
    if (byMesh == elements_.end()) {
        return nullptr;
    }
    return byMesh->second.find(element);
}

std::size_t ContourView::paintedElementCount(std::int64_t mesh) const {
    const auto byMesh = elements_.find(mesh);
    return byMesh == elements_.end() ? 0 : byMesh->second.size();
}

void ContourView::ElementPaints::set(std::uint64_t element, ContourPaint paint) {
    if (!paints_.empty() && paints_.back().first == element) {
        paints_.back().second = std::move(paint);
        return;
    }
    if (!paints_.empty() && paints_.back().first > element) {
        inOrder_ = false;
    }
    paints_.emplace_back(element, std::move(paint));
}

const ContourPaint* ContourView::ElementPaints::find(std::uint64_t element) const {
    putInOrder();
    const auto found = std::lower_bound(paints_.begin(), paints_.end(), element,
                                        [](const auto& paint, std::uint64_t id) { return paint.first < id; });
    return found == paints_.end() || found->first != element ? nullptr : &found->second;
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
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Of the paints of one element, the one set last stands last after the stable sort.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < paints_.size(); ++i) {
        if (i + 1 < paints_.size() && paints_[i + 1].first == paints_[i].first) {
            continue;
        }
        if (kept != i) {
            paints_[kept] = std::move(paints_[i]);
        }
        ++kept;
    }
    paints_.erase(paints_.begin() + static_cast<std::ptrdiff_t>(kept), paints_.end());
    inOrder_ = true;
}

}  // namespace host
