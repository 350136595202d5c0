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
    elements_[mesh][element] = std::move(paint);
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
    const auto found = byMesh->second.find(element);
    return found == byMesh->second.end() ? nullptr : &found->second;
}

std::size_t ContourView::paintedElementCount(std::int64_t mesh) const {
    const auto byMesh = elements_.find(mesh);
    return byMesh == elements_.end() ? 0 : byMesh->second.size();
}

}  // namespace host
