// Bodies and faces of the model as the geometry kernel hands them out: topology ids, geometry
// objects of faces, the query tool and the indexed tessellation of bodies and faces.

#include "host/api/geometry/geometrykernel.h"

#include <memory>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/geometry/profilekernel.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/geomtess.h"
#include "host/geometry/kernelprofiles.h"
#include "host/geometry/thicknessqueries.h"

namespace host {

namespace {

// The first word of the persistent ids of geometry objects; the second packs body and piece.
constexpr std::uint64_t GeometryIdSession = 0x5a594e47454f4d31ULL;
constexpr unsigned BodyShift = 32U;

// Narrows to single precision, about seven significant digits, for the float sequences of the
// tessellation interfaces.
Zyn::ZynFloat3DPoint toFloat(const Zyn::ZynDouble3DPoint& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

// Holds just the key and looks the piece up through `GeomTopo` when asked. The object keeps no
// shape alive, and its answers follow the model as it stands at each call.
class GeometryObject final : public Zyn::Framework::ZynObjectImpl<IGeometryInterface, IEOMGeometryInterface,
                                                                  Zyn::EOM::IPersistentObjectInterface> {
  public:
    explicit GeometryObject(const TopoKey& key) : key_(key) {}

    Zyn::ZynResult_22_3 getTopologyInfo(TopologyInfo& info) override {
        // `info` is filled in even when the result is a failure, so callers must check the result
        // first. An edge reports topology id 0 here, because `topologyIdOf` numbers bodies and
        // faces only; the kind still tells it apart.
        info = {topologyIdOf(key_), static_cast<std::uint8_t>(key_.id.kind)};
        return GeomTopo(key_).isValid() ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
    }
    TopoKey topoKey() const override { return key_; }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> getGeomBody() override {
        return GeomTopo(key_).getIGeomBody();
    }
    Zyn::EOM::PersistentId getPersistentId() override {
        // The body id fills the upper 32 bits and the packed piece the lower 32, so body 5 gives
        // `(5 << 32) | piece`. The body is widened to 64 bits before the shift. The id rests on
        // the key alone, so two objects made for one key have equal ids.
        return {GeometryIdSession, (static_cast<std::uint64_t>(key_.body) << BodyShift) | key_.packedPiece()};
    }

  private:
    TopoKey key_;
};

// A body's triangulation, made once when the view is made.
class TessellationBody final : public Zyn::Framework::ZynObjectImpl<ZynITevkTessellationBodyInterface> {
  public:
    // Shares ownership of an immutable triangulation, so the view stays readable after the body is
    // reshaped, though it then shows the earlier shape.
    explicit TessellationBody(std::shared_ptr<const Tessellation> tessellation)
        : tessellation_(std::move(tessellation)) {}

    Zyn::ZynResult_22_3 getVertexPositions(Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& positions) override {
        positions.clear();
        for (const auto& p : tessellation_->positions) {
            positions.push_back(toFloat(p));
        }
        return {};
    }
    Zyn::ZynResult_22_3 getVertexNormals(Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& normals) override {
        normals.clear();
        for (const auto& n : tessellation_->normals) {
            normals.push_back(toFloat(n));
        }
        return {};
    }

  private:
    std::shared_ptr<const Tessellation> tessellation_;
};

// Keeps the whole body's triangulation and picks out one face's triangles when asked. Corner
// indices therefore count in the body's vertex list, not in a list of the face's own.
class TessellationFace final : public Zyn::Framework::ZynObjectImpl<ZynITevkTessellationFaceInterface> {
  public:
    TessellationFace(std::shared_ptr<const Tessellation> tessellation, std::uint32_t face)
        : tessellation_(std::move(tessellation)), face_(face) {}

    Zyn::ZynResult_22_3 getTriangles(Zyn::ZynSequence<TessTriangleRecord>& triangles) override {
        triangles.clear();
        // The scan does not stop at the first match, so a face split over several ranges is
        // gathered whole. A face with no range gives an empty list and still succeeds.
        for (const Tessellation::FaceRange& range : tessellation_->faces) {
            if (range.face != face_) {
                continue;
            }
            // A range starting at triangle 10 with a count of 3 yields triangles 10, 11 and 12.
            for (std::uint32_t t = range.firstTriangle; t < range.firstTriangle + range.triangleCount; ++t) {
                const auto& corners = tessellation_->triangles[t];
                const auto a = static_cast<std::int32_t>(corners[0]);
                const auto b = static_cast<std::int32_t>(corners[1]);
                const auto c = static_cast<std::int32_t>(corners[2]);
                // Normals are kept per vertex, so a corner's normal index is its vertex index.
                triangles.push_back({a, b, c, a, b, c});
            }
        }
        return {};
    }

  private:
    std::shared_ptr<const Tessellation> tessellation_;
    std::uint32_t face_;
};

// Triangulates the entire body whatever piece the key names, and does so anew at each call.
// Callers that need several answers should hold on to one view. Null means the key has no
// geometry.
std::shared_ptr<const Tessellation> tessellationOf(const TopoKey& key) {
    const BodyGeometryPtr geometry = GeomTopo(key).geometry();
    if (geometry == nullptr) {
        return nullptr;
    }
    return std::make_shared<const Tessellation>(builders::tessellate(*geometry, GeomTess::DefaultDeflection));
}

// Carries a body id and no shape; each question builds a fresh `GeomTopo` or triangulation from
// it.
class TevkBody final : public Zyn::Framework::ZynObjectImpl<ZynITevkBodyInterface, ZynITevkEntityInterface> {
  public:
    explicit TevkBody(std::int64_t body) : body_(body) {}

    std::int32_t getTopologyId() override { return topologyIdOf(TopoKey{body_, TopoId::body()}); }
    Zyn::ZynResult_22_3 getTessellationBody(Zyn::ZynIService& tessellation) override {
        auto triangulation = tessellationOf(TopoKey{body_, TopoId::body()});
        if (triangulation == nullptr) {
            return Zyn::ZynResult_22_3::failure();
        }
        tessellation = Zyn::Framework::makeObject<TessellationBody>(std::move(triangulation));
        return {};
    }
    bool isNonSolid() override {
        const GeomTopo body(TopoKey{body_, TopoId::body()});
        // Both conditions are needed: a key that `GeomTopo` does not take for a body answers
        // false, the same as a solid one.
        return body.isBody() && !body.is3DBody();
    }
    // A body is not one face, so this part of the entity interface fails and leaves the pointer as
    // it was.
    Zyn::ZynResult_22_3 getFace(Zyn::ZynSmartPointer<ZynITevkFaceInterface>& /*face*/) override {
        return Zyn::ZynResult_22_3::failure();
    }

  private:
    std::int64_t body_;
};

class TevkFace final : public Zyn::Framework::ZynObjectImpl<ZynITevkFaceInterface> {
  public:
    explicit TevkFace(const TopoKey& key) : key_(key) {}

    std::int32_t getTopologyId() override { return topologyIdOf(key_); }
    Zyn::ZynResult_22_3 getBody(Zyn::ZynSmartPointer<ZynITevkBodyInterface>& body) override {
        // `TevkBody` would accept any id, so the face is checked here before its body is handed
        // out.
        if (!GeomTopo(key_).isValid()) {
            return Zyn::ZynResult_22_3::failure();
        }
        body = Zyn::Framework::makeObject<TevkBody>(key_.body);
        return {};
    }
    Zyn::ZynResult_22_3 getTessellationFace(
        Zyn::ZynSmartPointer<ZynITevkTessellationFaceInterface>& tessellation) override {
        auto triangulation = tessellationOf(key_);
        if (triangulation == nullptr) {
            return Zyn::ZynResult_22_3::failure();
        }
        // The face index travels with the triangulation because `TessellationFace` uses it to
        // filter the ranges.
        tessellation = Zyn::Framework::makeObject<TessellationFace>(std::move(triangulation), key_.id.index);
        return {};
    }
    bool isPlanar() override {
        const GeomTopo face(key_);
        // The face test comes first so that the geometry is dereferenced only for a key known to
        // be a face.
        return face.isFace() && measures::isPlanar(*face.geometry(), key_.id.index);
    }

  private:
    TopoKey key_;
};

// The entity `getEntity` hands out for a key other than a body. It leads on to the richer
// `TevkFace` through `getFace`, which fails for a key that is no face.
class TevkEntity final : public Zyn::Framework::ZynObjectImpl<ZynITevkEntityInterface> {
  public:
    explicit TevkEntity(const TopoKey& key) : key_(key) {}

    std::int32_t getTopologyId() override { return topologyIdOf(key_); }
    Zyn::ZynResult_22_3 getFace(Zyn::ZynSmartPointer<ZynITevkFaceInterface>& face) override {
        if (!GeomTopo(key_).isFace()) {
            return Zyn::ZynResult_22_3::failure();
        }
        face = Zyn::Framework::makeObject<TevkFace>(key_);
        return {};
    }

  private:
    TopoKey key_;
};

// The query tool answers the thickness questions too; they live in thicknessqueries.cpp.
class QueryTool final
    : public Zyn::Framework::ZynObjectImpl<TevkIQueryToolInterface, TevkIThicknessQueryInterface> {
  public:
    Zyn::ZynSmartPointer<ZynITevkEntityInterface> getEntity(std::int32_t topologyId) override {
        const auto key = topoKeyOfTopologyId(topologyId);
        // Decoding shows only that the number is well formed; the second test asks whether the
        // model has such a piece. Either failing gives a null pointer.
        if (!key || !GeomTopo(*key).isValid()) {
            return {};
        }
        // Bodies get their own class since they answer for tessellation and solidity, which
        // `TevkEntity` does not.
        if (key->id.isBody()) {
            return Zyn::Framework::makeObject<TevkBody>(key->body);
        }
        return Zyn::Framework::makeObject<TevkEntity>(*key);
    }
    std::int32_t getOwningEntity(std::int32_t topologyId, std::int32_t kind) override {
        const auto key = topoKeyOfTopologyId(topologyId);
        // The body is the one kind of owner answered, and 0 stands for none, as no valid topology
        // id is 0. Asked about a body's own id, this returns that same id.
        if (kind != OwningBody || !key || !GeomTopo(*key).isValid()) {
            return 0;
        }
        return topologyIdOf(TopoKey{key->body, TopoId::body()});
    }

    Zyn::ZynResult_22_3 getFaceAxis(const EntityReference& face, Zyn::ZynDouble3DPoint& point,
                                    Zyn::ZynDouble3DPoint& direction, double& radius) override {
        const GeomTopo piece(face);
        const auto axis = piece.isFace() ? measures::axis(*piece.geometry(), piece.key().id) : std::nullopt;
        if (!axis) {
            return Zyn::ZynResult_22_3::failure();
        }
        // The point is moved to the middle of the axis: origin (0, 0, 0), direction (0, 0, 1) and
        // length 10 give (0, 0, 5). The halving relies on `direction` being of unit length. On
        // failure none of the three outputs is written.
        point = axis->origin + axis->direction * (axis->length / 2.0);
        direction = axis->direction;
        radius = axis->radius;
        return {};
    }
    Zyn::ZynResult_22_3 getEdgeAxis(const EntityReference& edge, Zyn::ZynDouble3DPoint& point,
                                    Zyn::ZynDouble3DPoint& direction) override {
        const GeomTopo piece(edge);
        const auto axis = piece.isEdge() ? measures::axis(*piece.geometry(), piece.key().id) : std::nullopt;
        if (!axis) {
            return Zyn::ZynResult_22_3::failure();
        }
        // Unlike `getFaceAxis`, this returns the axis origin itself, not its middle.
        point = axis->origin;
        direction = axis->direction;
        return {};
    }
    bool isEdgeOnFace(const EntityReference& edge, const EntityReference& face) override {
        const GeomTopo onEdge(edge);
        const GeomTopo onFace(face);
        // Edge and face indices count within one body, so edge 2 of one body and face 3 of another
        // must be turned away before the indices are compared.
        if (!onEdge.isEdge() || !onFace.isFace() || onEdge.key().body != onFace.key().body) {
            return false;
        }
        const auto body = onEdge.geometry();
        return body != nullptr && queries::isEdgeOnFace(*body, onEdge.key().id.index, onFace.key().id.index);
    }
    Zyn::ZynResult_22_3 getBoundingBox(const EntityReferenceSequence& pieces, Zyn::ZynDouble3DPoint& lower,
                                       Zyn::ZynDouble3DPoint& upper) override {
        Box3 box;
        for (const EntityReference& reference : pieces) {
            const GeomTopo piece(reference);
            // Pieces that no longer resolve are skipped, so the box covers the remaining ones. The
            // call fails only when nothing was added, as with an empty sequence, and then leaves
            // `lower` and `upper` untouched.
            if (piece.isValid()) {
                box.add(measures::boundingBox(*piece.geometry(), piece.key().id));
            }
        }
        if (box.isEmpty()) {
            return Zyn::ZynResult_22_3::failure();
        }
        lower = box.min;
        upper = box.max;
        return {};
    }

    Zyn::ZynResult_22_3 get1DProfile(const Zyn::ZynSmartPointer<ZynITevkEntityInterface>& entity,
                                     Zyn::ZynSmartPointer<ZynITevk1DProfileInterface>& profile) override {
        // Cleared first so that a failure cannot leave the caller holding an earlier profile.
        profile = Zyn::ZynSmartPointer<ZynITevk1DProfileInterface>();
        if (entity.isNull()) {
            return Zyn::ZynResult_22_3::failure();
        }
        // The entity is asked for its profile interface; one that does not offer it leaves the
        // pointer null, which is reported as a failure.
        profile.narrowFrom(entity.target(), false);
        return profile.isNull() ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
    }
    bool compare1DProfiles(std::int32_t tagA, std::int32_t tagB) override {
        return sameKernelProfiles(tagA, tagB);
    }

    // The sheet's id takes no part in the answer; only the body, points and directions are passed
    // on.
    Zyn::ZynResult_22_3 queryTwoSidedDistances(std::int32_t /*sheet*/, std::int32_t body,
                                               const PointSequence& points, const PointSequence& directions,
                                               Zyn::ZynSequence<double>& distances) override {
        return thickness::twoSidedDistances(body, points, directions, distances);
    }
    Zyn::ZynResult_22_3 queryFacePositions(const PointSequence& points, const PointSequence& directions,
                                           const TevkLongList& faces,
                                           Zyn::ZynSequence<MeasuredPair>& positions) override {
        return thickness::facePositions(points, directions, faces, positions);
    }
    // This and the two sheet face queries below share `sheetFaces_`, so what one finds can spare
    // the next the work. The cache lives as long as this tool.
    Zyn::ZynResult_22_3 queryBatchPositions(const TevkLongList& sheets,
                                            const Zyn::ZynSequence<TevkLongList>& faces,
                                            Zyn::ZynSequence<MeasuredPair>& positions) override {
        return thickness::batchPositions(sheetFaces_, sheets, faces, positions);
    }
    Zyn::ZynSequence<SheetSolids> querySolidsOfSheetFaces(const TevkLongList& sheetFaces,
                                                          const TevkLongList& solids) override {
        return thickness::solidsOfSheetFaces(sheetFaces_, sheetFaces, solids);
    }
    Zyn::ZynResult_22_3 queryFacePairs(const TevkLongList& sheetFaces, const TevkLongList& solids,
                                       double tolerance, Zyn::ZynSequence<PendingFacePair>& pairs) override {
        return thickness::facePairs(sheetFaces_, sheetFaces, solids, tolerance, pairs);
    }
    TevkLongList queryBodyFaces(std::int32_t body) override { return thickness::bodyFaces(body); }

  private:
    // A tool asks one query tool its questions of one run: the sheet faces' middles found for one
    // question serve the next.
    thickness::SheetFaceCache sheetFaces_;
};

}  // namespace

std::int32_t topologyIdOf(const TopoKey& key) {
    // Vertices and edges have no topology id and get 0. The bounds on body and index keep the two
    // bit fields from overlapping, and have to be tested before the casts below cut the body id to
    // 32 bits.
    if (!key.isValid() || key.body > MaxTopologyBody || !(key.id.isBody() || key.id.isFace()) ||
        key.id.index > TopologyPieceMask) {
        return 0;
    }
    // The body sits above the piece bits: face 7 of body 3 becomes `(3 << TopologyPieceBits) | 7`,
    // and body 3 itself, whose index is 0, has empty piece bits.
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(key.body) << TopologyPieceBits) |
                                     key.id.index);
}

std::int32_t topologyIdOf(const EntityReference& reference) {
    const auto key = topoKeyOf(reference);
    // A reference that names no piece gives 0, the same answer as a piece without a topology id.
    return key ? topologyIdOf(*key) : 0;
}

// Reverses `topologyIdOf` by bits alone, without asking the model, so callers must still check
// that the piece exists.
std::optional<TopoKey> topoKeyOfTopologyId(std::int32_t topologyId) {
    if (topologyId <= 0) {
        return std::nullopt;
    }
    const auto bits = static_cast<std::uint32_t>(topologyId);
    const std::uint32_t piece = bits & TopologyPieceMask;
    const std::int64_t body = bits >> TopologyPieceBits;
    // A positive number smaller than one body step has piece bits but no body, and names nothing.
    if (body == 0) {
        return std::nullopt;
    }
    // Empty piece bits mean the body itself; any other value is a face index, as edges are never
    // encoded.
    return TopoKey{body, piece == 0 ? TopoId::body() : TopoId::face(piece)};
}

GeometryPointer geometryObjectOf(const TopoKey& key) {
    // Edges are let through by name because their topology id is 0, which would otherwise refuse
    // them along with vertices and invalid keys.
    const bool edge = key.isValid() && key.id.isEdge();
    if (topologyIdOf(key) == 0 && !edge) {
        return {};
    }
    return Zyn::Framework::makeObject<GeometryObject>(key);
}

GeometryPointer GeomTopo::getIGeometry() const {
    return geometryObjectOf(key_);
}

EntityReference PluginHelper::getDisplayEnityReference(const GeometryPointer& geometry) {
    if (geometry.isNull()) {
        return {};
    }
    const TopoKey key = geometry->topoKey();
    // The sheet flag is raised only for a body key. A face of a sheet body keeps the plain face
    // type id. A key that no longer resolves gives a null reference.
    return GeomTopo(key).isValid() ? topoReference(key, GeomTopo(key).is2DBody() && key.id.isBody())
                                   : EntityReference();
}

Zyn::ZynIService ServiceHelper::getTevkQueryTool() {
    // Each call makes a new tool with an empty sheet face cache, so a run of related questions
    // gains from the cache only when it keeps one tool.
    return Zyn::Framework::makeObject<QueryTool>();
}

}  // namespace host
