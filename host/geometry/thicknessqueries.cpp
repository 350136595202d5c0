/*
 * Answers where lines through given points cross a solid, which solids hold the middle of a sheet
 * face, and which faces lie on either side of it. Topology ids are first resolved to keys and body
 * geometry; the geometric queries then return hits with signed distances, which are sorted by side
 * and turned back into ids. The functions that start from sheet faces share a cache owned by the
 * caller, which keeps middles and placements between calls. An entry is reused only while the
 * geometry it was found on is still the current one. Placements are stored under a face's middle,
 * so `middleOf` has to run before `placementIn` for them to be kept.
 */
#include "host/geometry/thicknessqueries.h"

#include <cmath>
#include <optional>
#include <vector>

#include "host/api/geometry/geomtopo.h"
#include "host/geometry/bodyqueries.h"

namespace host::thickness {
namespace {

// A crossing this close to the point is the sheet's own place, not a face beyond it.
constexpr double OwnPlace = 1e-9;

// An id must both decode to a key and name an existing piece of topology; either failure gives
// nothing.
std::optional<TopoKey> keyOf(std::int32_t topologyId) {
    auto key = topoKeyOfTopologyId(topologyId);
    if (!key || !GeomTopo(*key).isValid()) {
        return std::nullopt;
    }
    return key;
}

// Accepts the id of any piece, not just of a body, because it climbs to the parent;
// `facePositions` relies on this when it passes a face. A body that is not 3D gives a null
// pointer.
BodyGeometryPtr solidOf(std::int32_t topologyId) {
    const auto key = keyOf(topologyId);
    if (!key) {
        return {};
    }
    const GeomTopo body = GeomTopo(*key).getParentBody();
    return body.is3DBody() ? body.geometry() : BodyGeometryPtr();
}

bool listed(const TevkLongList& faces, std::int32_t id) {
    return std::find(faces.begin(), faces.end(), id) != faces.end();
}

// The signed positions of the nearest listed face and of the nearest other face beyond the point.
MeasuredPair positionsOf(const std::vector<RayHit>& hits, std::int64_t body, const TevkLongList& faces) {
    // The listed face is settled in a pass of its own, because the choice of the second face
    // depends on which side the first one lies.
    std::optional<double> first;
    for (const RayHit& hit : hits) {
        if (listed(faces, topologyIdOf(TopoKey{body, hit.face})) &&
            (!first || std::abs(hit.distance) < std::abs(*first))) {
            first = hit.distance;
        }
    }
    std::optional<double> second;
    for (const RayHit& hit : hits) {
        // With a listed face at 2 and others at -3, 5 and 8, the second position is -3: the hits
        // at 5 and 8 are on the first one's side. Without a listed hit, either side will do and
        // the nearest wins.
        const bool otherSide = !first || (hit.distance > OwnPlace) != (*first > OwnPlace);
        if (!listed(faces, topologyIdOf(TopoKey{body, hit.face})) && std::abs(hit.distance) > OwnPlace &&
            otherSide && (!second || std::abs(hit.distance) < std::abs(*second))) {
            second = hit.distance;
        }
    }
    MeasuredPair pair;
    // A missing position is reported as 0.0, which could also be a real distance, so the status
    // tells the two apart.
    pair.first = first.value_or(0.0);
    pair.second = second.value_or(0.0);
    if (first && second) {
        pair.status = MeasuredPair::Both;
    } else if (second) {
        pair.status = MeasuredPair::FirstMissing;
    } else if (first) {
        pair.status = MeasuredPair::SecondMissing;
    }
    return pair;
}

std::vector<Zyn::ZynDouble3DPoint> pointsOf(const PointSequence& points) {
    return {points.begin(), points.end()};
}

bool parallelPlanes(const BodyGeometry& solid, TopoId top, TopoId bottom, double tolerance) {
    if (!measures::isPlanar(solid, top.index) || !measures::isPlanar(solid, bottom.index)) {
        return false;
    }
    const auto a = measures::normal(solid, top.index);
    const auto b = measures::normal(solid, bottom.index);
    const Zyn::ZynDouble3DPoint cross{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    // The cross product's length is the product of both lengths and the sine of the angle, so the
    // tolerance is a sine: 0.01 allows about 0.57 degrees. Normals pointing opposite ways count as
    // parallel, and neither needs unit length.
    return cross.length() <= tolerance * a.length() * b.length();
}

}  // namespace

std::optional<SheetFaceCache::Middle> SheetFaceCache::middleOf(std::int32_t face) {
    const auto key = keyOf(face);
    if (!key || !key->id.isFace()) {
        return std::nullopt;
    }
    const GeomTopo piece(*key);
    BodyGeometryPtr geometry = piece.geometry();
    auto found = middles_.find(face);
    // The geometry pointer is the entry's proof of freshness; an id alone would also match a body
    // that has since been given new geometry.
    if (found != middles_.end() && found->second.geometry == geometry) {
        return found->second.middle;
    }
    const auto point = piece.getMidPoint();
    const auto normal = point ? piece.getNormal(*point) : std::nullopt;
    std::optional<Middle> middle;
    if (point && normal) {
        middle = Middle{*point, *normal};
    }
    // A face with no middle or normal is stored too, so the failed search is not repeated on the
    // same geometry. Replacing the whole entry also drops its placements, which belonged to the
    // old middle.
    middles_.insert_or_assign(face, FoundMiddle{std::move(geometry), middle, {}});
    return middle;
}

PointPlacement SheetFaceCache::placementIn(std::int32_t face, const Middle& middle, std::int32_t solid,
                                           const BodyGeometryPtr& body) {
    const auto found = middles_.find(face);
    // Without an entry for the face there is nowhere to keep the answer, so it is computed and
    // returned unstored.
    if (found == middles_.end()) {
        return queries::classify(*body, middle.point);
    }
    auto& placements = found->second.placements;
    if (const auto known = placements.find(solid);
        known != placements.end() && known->second.geometry == body) {
        return known->second.placement;
    }
    const PointPlacement placement = queries::classify(*body, middle.point);
    placements.insert_or_assign(solid, FoundPlacement{body, placement});
    return placement;
}

Zyn::ZynResult_22_3 twoSidedDistances(std::int32_t body, const PointSequence& points,
                                      const PointSequence& directions, Zyn::ZynSequence<double>& distances) {
    const BodyGeometryPtr solid = solidOf(body);
    if (!solid || points.size() != directions.size()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto from = pointsOf(points);
    const auto along = pointsOf(directions);
    distances.clear();
    // Results are interleaved: point i has its distance ahead at 2i and its distance behind at 2i
    // + 1, so three pairs fill six places.
    for (const auto& [ahead, behind] : queries::twoSidedDistances(*solid, from, along)) {
        distances.push_back(ahead);
        distances.push_back(behind);
    }
    return {};
}

Zyn::ZynResult_22_3 facePositions(const PointSequence& points, const PointSequence& directions,
                                  const TevkLongList& faces, Zyn::ZynSequence<MeasuredPair>& positions) {
    // The first listed face decides which solid is measured. Hits are turned into ids of that same
    // body, so a listed face of another body can never match.
    const auto key = faces.empty() ? std::nullopt : keyOf(faces[0]);
    const BodyGeometryPtr solid = key ? solidOf(faces[0]) : BodyGeometryPtr();
    if (!key || !solid || points.size() != directions.size()) {
        return Zyn::ZynResult_22_3::failure();
    }
    positions.clear();
    for (const auto& hits : queries::lineHitsOfPoints(*solid, pointsOf(points), pointsOf(directions))) {
        positions.push_back(positionsOf(hits, key->body, faces));
    }
    return {};
}

Zyn::ZynResult_22_3 batchPositions(SheetFaceCache& cache, const TevkLongList& sheets,
                                   const Zyn::ZynSequence<TevkLongList>& faces,
                                   Zyn::ZynSequence<MeasuredPair>& positions) {
    if (sheets.size() != faces.size()) {
        return Zyn::ZynResult_22_3::failure();
    }
    positions.clear();
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const auto middle = cache.middleOf(sheets[i]);
        PointSequence point;
        PointSequence direction;
        Zyn::ZynSequence<MeasuredPair> one;
        if (middle) {
            point.push_back(middle->point);
            direction.push_back(middle->normal);
        }
        if (!middle || !facePositions(point, direction, faces[i], one).isOk() || one.empty()) {
            // A sheet that cannot be measured gets a default pair instead of ending the batch, so
            // that the results keep the indexes of `sheets`.
            positions.push_back(MeasuredPair{});
            continue;
        }
        positions.push_back(one[0]);
    }
    return {};
}

Zyn::ZynSequence<SheetSolids> solidsOfSheetFaces(SheetFaceCache& cache, const TevkLongList& sheetFaces,
                                                 const TevkLongList& solids) {
    Zyn::ZynSequence<SheetSolids> out;
    for (const std::int32_t face : sheetFaces) {
        // Every sheet face gets an answer, in input order; one without a middle keeps an empty
        // list of solids.
        SheetSolids answer{face, {}};
        if (const auto middle = cache.middleOf(face)) {
            for (const std::int32_t solid : solids) {
                const BodyGeometryPtr body = solidOf(solid);
                // A middle on the solid's boundary counts as held, since only `Outside` is turned
                // away.
                if (body && cache.placementIn(face, *middle, solid, body) != PointPlacement::Outside) {
                    answer.solids.push_back(solid);
                }
            }
        }
        out.push_back(answer);
    }
    return out;
}

Zyn::ZynResult_22_3 facePairs(SheetFaceCache& cache, const TevkLongList& sheetFaces,
                              const TevkLongList& solids, double tolerance,
                              Zyn::ZynSequence<PendingFacePair>& pairs) {
    pairs.clear();
    if (sheetFaces.size() != solids.size()) {
        return Zyn::ZynResult_22_3::failure();
    }
    // One bad index ends the whole call, unlike in `batchPositions`. Pairs found before it stay in
    // `pairs`, so the result must be looked at first.
    for (std::size_t i = 0; i < sheetFaces.size(); ++i) {
        const auto middle = cache.middleOf(sheetFaces[i]);
        const auto key = keyOf(solids[i]);
        const BodyGeometryPtr solid = solidOf(solids[i]);
        if (!middle || !key || !solid) {
            return Zyn::ZynResult_22_3::failure();
        }
        const auto hits = queries::lineHits(*solid, middle->point, middle->normal);
        const RayHit* top = nullptr;
        const RayHit* bottom = nullptr;
        // The hits are expected in order of rising distance. With -8, -3, 0, 2 and 6, the top is
        // the first one ahead, 2, and the bottom is the last one behind, -3; the hit at 0 is the
        // sheet's own place and is neither.
        for (const RayHit& hit : hits) {
            if (hit.distance > OwnPlace && top == nullptr) {
                top = &hit;
            } else if (hit.distance < -OwnPlace) {
                bottom = &hit;  // the last one behind the point is the nearest
            }
        }
        if (top == nullptr || bottom == nullptr) {
            return Zyn::ZynResult_22_3(TevkIThicknessQueryInterface::NoOppositeFace);
        }
        PendingFacePair pair;
        pair.topFaces.push_back(topologyIdOf(TopoKey{key->body, top->face}));
        pair.bottomFaces.push_back(topologyIdOf(TopoKey{key->body, bottom->face}));
        // Lying inside takes precedence, so the planes are compared only for a middle that is not.
        // If neither holds, the kind keeps its default.
        if (cache.placementIn(sheetFaces[i], *middle, solids[i], solid) == PointPlacement::Inside) {
            pair.kind = PendingFacePair::Inside;
        } else if (parallelPlanes(*solid, top->face, bottom->face, tolerance)) {
            pair.kind = PendingFacePair::ParallelPlanes;
        }
        pairs.push_back(pair);
    }
    return {};
}

TevkLongList bodyFaces(std::int32_t body) {
    TevkLongList out;
    const auto key = keyOf(body);
    if (!key) {
        return out;
    }
    // The faces are those of the parent body, so the id of one face lists all its siblings as
    // well.
    for (const GeomTopo& face : GeomTopo(*key).getParentBody().getChildFaces()) {
        out.push_back(topologyIdOf(face.key()));
    }
    return out;
}

}  // namespace host::thickness
