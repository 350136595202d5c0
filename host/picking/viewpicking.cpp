/*
 * Turns a pixel into places on the model and a picked entity back into a place with its pixel.
 * Faces are found by running the camera's ray against the shown bodies, handles by their distance
 * on the screen, and bodyAt takes a place that facesAt gave and names its whole body. Positions,
 * pixels and depths come from the camera as it stands at the call, so a result holds only until
 * the view moves. Bodies come from the live model store, and an instance's offset is applied to
 * the result, never to the body's geometry.
 */
#include "host/picking/viewpicking.h"

#include <algorithm>
#include <cmath>

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/display/spanpreviews.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/parts.h"
#include "host/api/mesh/meshhelper.h"
#include "host/camera/virtualcamera.h"
#include "host/display/displaystate.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/geombodyobject.h"
#include "host/model/modelstore.h"
#include "host/parts/partobjects.h"
#include "host/properties/spanhandles.h"

namespace host {

namespace {

PointedPlace placeAt(const EntityReference& entity, const Zyn::ZynDouble3DPoint& point) {
    return {entity, point, ViewPicking::pixelOf(point), VirtualCamera::depthOf(point.array())};
}

// A span preview's handle, or a selected span's.
std::optional<Zyn::ZynDouble3DPoint> placeOfHandle(const EntityReference& handle) {
    // The preview is asked first, so its place wins if both sources know the handle.
    if (auto place = placeOfSpanPreviewHandle(handle)) {
        return place;
    }
    return spanhandles::placeOf(handle);
}

// How far each instance that shows the body shifts it, with the id its pieces carry there: none for
// the part's first instance, and a body in no part shown once where it lies.
struct ShownPlacement {
    Zyn::ZynDouble3DPoint offset;
    std::int64_t instance = 0;
};

// Gives at least one entry, so a caller can loop over it without treating a body in no part apart.
// With instances 7 and 12 showing the body, the entries carry ids 0 and 12, each with its
// instance's own offset.
std::vector<ShownPlacement> placementsOf(const GeomBodyObject& body) {
    const auto instances = instancesShowing(body);
    if (instances.empty()) {
        return {ShownPlacement{}};
    }
    std::vector<ShownPlacement> placements;
    for (const InstanceObject* instance : instances) {
        // The first instance is written as 0, the value bodyAt tests for when it decides whether a
        // part's reference may stand for the body.
        const bool first = instance == instances.front();
        placements.push_back({instance->offset(), first ? 0 : instance->id()});
    }
    return placements;
}

// How far the view shifts a piece from where its body lies: as far as the instance it is named on.
Zyn::ZynDouble3DPoint shiftOf(const EntityReference& piece) {
    const InstanceObject* instance = instanceShowing(piece);
    return instance == nullptr ? Zyn::ZynDouble3DPoint{} : instance->offset();
}

bool isShown(const GeomBodyObject& body) {
    const bool sheet = body.geometry()->kind() == BodyKind::Sheet;
    return DisplayState::instance().isEntityVisible(topoReference(TopoKey{body.id(), TopoId::body()}, sheet));
}

}  // namespace

// Rounds to the nearest pixel rather than cutting off: a screen place of 10.6 gives 11, where a
// plain cast would give 10.
ViewPoint ViewPicking::pixelOf(const Zyn::ZynDouble3DPoint& point) {
    const auto screen = VirtualCamera::toScreen(point.array());
    return {static_cast<std::int32_t>(std::lround(screen[0])),
            static_cast<std::int32_t>(std::lround(screen[1]))};
}

std::vector<PointedPlace> ViewPicking::facesAt(ViewPoint pixel) {
    std::vector<PointedPlace> found;
    const ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return found;
    }
    const CameraRay ray = VirtualCamera::rayAt({static_cast<double>(pixel.x), static_cast<double>(pixel.y)});
    const Zyn::ZynDouble3DPoint origin = Zyn::ZynDouble3DPoint::of(ray.origin);
    const Zyn::ZynDouble3DPoint direction = Zyn::ZynDouble3DPoint::of(ray.direction);
    for (ModelObject* object : store->ofType(icu::UnicodeString(host::objectclass::GeomBody))) {
        const auto* body = dynamic_cast<const GeomBodyObject*>(object);
        if (body == nullptr || !isShown(*body)) {
            continue;
        }
        for (const ShownPlacement& placement : placementsOf(*body)) {
            // The ray is moved back by the offset instead of the body being moved forward, and its
            // direction stays since an offset turns nothing. With offset (10, 0, 0), an origin of
            // (12, 0, 50) is tested as (2, 0, 50); a hit at (2, 0, 5) becomes (12, 0, 5) below.
            if (const auto hit = queries::firstHit(*body->geometry(), origin - placement.offset, direction)) {
                const EntityReference face =
                    topoReference(TopoKey{body->id(), hit->face}, false, placement.instance);
                const Zyn::ZynDouble3DPoint point = hit->point + placement.offset;
                // Depth is taken from the shifted point, so two instances of one body sort by
                // where each is seen.
                found.push_back({face, point, pixel, VirtualCamera::depthOf(point.array())});
            }
        }
    }
    // Stable, so faces at equal depth stay in the order the store and the placements gave them.
    std::stable_sort(found.begin(), found.end(),
                     [](const PointedPlace& a, const PointedPlace& b) { return a.depth < b.depth; });
    return found;
}

std::vector<PointedPlace> ViewPicking::handlesAt(ViewPoint pixel) {
    std::vector<PointedPlace> found;
    // Handles of spans go in before those of previews, which settles their order when depths are
    // equal.
    std::vector<EntityReference> handles = spanhandles::shownHandles();
    for (const ShownSpanPreview& preview : shownSpanPreviews()) {
        handles.insert(handles.end(), preview.handles.begin(), preview.handles.end());
    }
    for (const EntityReference& handle : handles) {
        const auto point = placeOfHandle(handle);
        if (!point) {
            continue;
        }
        const PointedPlace place = placeAt(handle, *point);
        const std::int64_t dx = place.pixel.x - pixel.x;
        const std::int64_t dy = place.pixel.y - pixel.y;
        // Squares are compared, so no root is needed, and the rim counts as a hit. With radius 6
        // the limit is 36: a handle 4 and 4 pixels away gives 32 and is found, one 5 and 4 away
        // gives 41 and is not.
        if ((dx * dx) + (dy * dy) <= std::int64_t{HandlePickRadius} * HandlePickRadius) {
            found.push_back(place);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const PointedPlace& a, const PointedPlace& b) { return a.depth < b.depth; });
    return found;
}

std::optional<PointedPlace> ViewPicking::bodyAt(const PointedPlace& face) {
    const auto key = topoKeyOf(face.entity);
    const GeomBodyObject* body = key && key->id.isFace() ? GeomBodyObject::find(key->body) : nullptr;
    if (body == nullptr || !body->geometry()) {
        return std::nullopt;
    }
    // Point, pixel and depth stay those of the picked face; only the entity is exchanged.
    PointedPlace place = face;
    // The body is named on the instance the face was picked on.
    const std::int64_t instance = instanceOfPiece(face.entity);
    place.entity = topoReference(TopoKey{body->id(), TopoId::body()},
                                 body->geometry()->kind() == BodyKind::Sheet, instance);
    // A part's reference stands for what its first instance shows.
    if (instance != 0) {
        return place;
    }
    const EntityReference byPart = PluginHelper::getPartObjectReference(PluginHelper::getPart(place.entity));
    const auto standing = topoKeyOf(byPart);
    // The part's reference may name another body than the one picked, or no body at all; the place
    // then keeps the body's own reference.
    if (standing && standing->body == body->id()) {
        place.entity = byPart;
    }
    return place;
}

// Tries the kinds of entity in turn: handle, piece of geometry, mesh node, element, element side.
// The first that answers decides.
std::optional<PointedPlace> ViewPicking::placeOf(const EntityReference& entity) {
    if (const auto handle = placeOfHandle(entity)) {
        return placeAt(entity, *handle);
    }
    const GeomTopo piece(entity);
    // A valid piece ends the search even when it has no middle, so it is not tried as a mesh
    // entity. The middle is computed where the body lies, hence the shift to the instance.
    if (piece.isValid()) {
        // The middle lies on the piece: a curved face's centre of area is projected onto the face.
        const auto middle = piece.getMidPoint();
        return middle ? std::optional(placeAt(entity, *middle + shiftOf(entity))) : std::nullopt;
    }
    if (const auto node = MeshHelper::getNodeLocation(entity)) {
        return placeAt(entity, *node);
    }
    Zyn::ZynDouble3DPoint centre;
    Zyn::ZynDouble3DPoint normal;
    // The side of an element is tried only when the entity is no element itself. The normal is
    // filled by both calls but plays no part in the place.
    if (MeshHelper::getElemLocNormal(entity, centre, normal) ||
        MeshHelper::getElemFaceLocNormal(entity, centre, normal)) {
        return placeAt(entity, centre);
    }
    return std::nullopt;
}

}  // namespace host
