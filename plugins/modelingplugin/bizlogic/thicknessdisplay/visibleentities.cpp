// The snapshot of what the user sees, taken from the host when first needed.

#include <algorithm>

#include "host/api/display/displayhelp.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/mesh.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The host's answer comes back through the flag, and what the call itself returns is ignored. A
// type for which the host leaves the flag alone counts as hidden.
bool typeShown(const icu::UnicodeString& key) {
    bool shown = false;
    host::DisplayHelp::isVisible(host::EntityTypeID(key), shown);
    return shown;
}

}  // namespace

void VisibleEntities::collect() {
    elementsShown = typeShown(host::entitytype::FEM2DElement);
    if (elementsShown) {
        host::AutoThicknessHelper::getVisibleElements(true, elements, elementEdges);
    }
    facesShown = typeShown(host::GeometryTypeKeys::SheetBody);
    if (facesShown) {
        // Despite its name, this list is used as the hidden faces: isFaceShown answers true for an
        // id that is not in it.
        host::AutoThicknessHelper::getVisibleFaces(false, faces);
    }
    // Set even when both types are hidden, so an empty snapshot is kept and not collected again
    // until reset.
    built = true;
}

void VisibleEntities::reset() {
    elementsShown = false;
    elements.clear();
    elementEdges.clear();
    faces.clear();
    built = false;
}

bool VisibleEntities::isFaceShown(std::int32_t faceId) {
    if (!built) {
        collect();
    }
    if (!facesShown) {
        return false;
    }
    // The host keeps its hidden faces sorted.
    return !std::binary_search(faces.begin(), faces.end(), faceId);
}

bool VisibleEntities::copyElementEdges(MeshElementIdMap& out) {
    if (!built) {
        collect();
    }
    // A caller may pass the snapshot's own map, which then needs no copy.
    if (&out != &elementEdges) {
        out = elementEdges;
    }
    return true;
}

// The result refers into the snapshot, so it must not be used after reset, which clears the map. A
// null or unknown mesh gets the shared empty sequence, which outlives the call.
const Zyn::ZynSequence<std::uint64_t>& VisibleEntities::visibleIds(const FEMeshPointer& mesh) {
    static const Zyn::ZynSequence<std::uint64_t> None;
    if (mesh.isNull()) {
        return None;
    }
    if (!built) {
        collect();
    }
    const auto found = elements.find(mesh);
    return found == elements.end() ? None : found->second;
}

}  // namespace drovek::vorla::plugin::modeling
