// Numbering of a body's pieces and the walks between them.

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "host/geometry/bodygeometryimpl.h"

namespace host {

namespace {

// Body has no single matching shape type, so it yields the general TopAbs_SHAPE. idOf asks only
// for the other three kinds.
TopAbs_ShapeEnum occKind(TopoKind kind) {
    switch (kind) {
        case TopoKind::Face:
            return TopAbs_FACE;
        case TopoKind::Edge:
            return TopAbs_EDGE;
        case TopoKind::Vertex:
            return TopAbs_VERTEX;
        case TopoKind::Body:
            break;
    }
    return TopAbs_SHAPE;
}

// Tests from the highest dimension down, because a solid also contains faces and edges and would
// pass the later tests too. A compound of a solid and a loose edge is therefore Solid, and a shape
// with none of the three comes out as Point.
BodyKind kindOf(const TopoDS_Shape& shape) {
    if (TopExp_Explorer(shape, TopAbs_SOLID).More()) {
        return BodyKind::Solid;
    }
    if (TopExp_Explorer(shape, TopAbs_FACE).More()) {
        return BodyKind::Sheet;
    }
    if (TopExp_Explorer(shape, TopAbs_EDGE).More()) {
        return BodyKind::Wire;
    }
    return BodyKind::Point;
}

}  // namespace

// Fixes the numbering: a piece's number is its position in its map, counted from 1. The maps
// compare shapes without regard to orientation, so an edge shared by two faces gets one number.
// facesOfEdge has positions of its own, which is why edgesByFace translates them through edges.
BodyGeometry::Impl::Impl(const TopoDS_Shape& s) : shape(s), kind(kindOf(s)) {
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
    TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, facesOfEdge);
}

// Body throws, so callers that accept it have to deal with it first, as piece, count, children and
// parents do.
const TopTools_IndexedMapOfShape& BodyGeometry::Impl::mapOf(TopoKind k) const {
    switch (k) {
        case TopoKind::Face:
            return faces;
        case TopoKind::Edge:
            return edges;
        case TopoKind::Vertex:
            return vertices;
        case TopoKind::Body:
            break;
    }
    throw std::out_of_range("a body has no map of bodies");
}

const TopoDS_Shape& BodyGeometry::Impl::piece(TopoId id) const {
    if (id.isBody()) {
        return shape;
    }
    const auto& map = mapOf(id.kind);
    // Index 0 is refused just like one past the end, since the maps count from 1.
    if (id.index < 1 || id.index > static_cast<std::uint32_t>(map.Extent())) {
        throw std::out_of_range("no " + std::string(topoKindName(id.kind)) + " " + std::to_string(id.index) +
                                " in this body");
    }
    return map.FindKey(static_cast<int>(id.index));
}

// Built on first use and kept in faceEdges. All lists are packed into one array, where face f owns
// the positions from edgeStart[f] up to, but not including, edgeStart[f + 1]. If face 1 has edges
// 1, 2, 3 and face 2 has edges 3, 4, edgeStart is 0, 0, 3, 5 and face 2 reads positions 3 and 4.
const BodyGeometry::Impl::FaceEdges& BodyGeometry::Impl::edgesByFace() const {
    if (faceEdges) {
        return *faceEdges;
    }
    // One pass over the edges, each once, so that a face's edges stand in order of their numbers.
    const auto faceCount = static_cast<std::size_t>(faces.Extent());
    // The extra slot 0 lets the lists be indexed directly by face number.
    std::vector<std::vector<std::uint32_t>> lists(faceCount + 1);
    for (int edge = 1; edge <= facesOfEdge.Extent(); ++edge) {
        const auto number = static_cast<std::uint32_t>(edges.FindIndex(facesOfEdge.FindKey(edge)));
        for (const TopoDS_Shape& face : facesOfEdge.FindFromIndex(edge)) {
            auto& list = lists[static_cast<std::size_t>(faces.FindIndex(face))];
            // A seam edge can name the same face twice. The faces of one edge are handled in a
            // row, so comparing with the last entry is enough to drop the repeat.
            if (number > 0 && (list.empty() || list.back() != number)) {
                list.push_back(number);
            }
        }
    }
    FaceEdges made;
    // Room for the leading 0 and one end position for each of the faceCount + 1 lists.
    made.edgeStart.reserve(faceCount + 2);
    made.edgeStart.push_back(0);
    for (const auto& list : lists) {
        made.edgesOfFaces.insert(made.edgesOfFaces.end(), list.begin(), list.end());
        made.edgeStart.push_back(static_cast<std::uint32_t>(made.edgesOfFaces.size()));
    }
    faceEdges = std::move(made);
    return *faceEdges;
}

// The inverse of piece. A shape of another type, such as a wire or shell, and a piece that is not
// in the maps both come back as the body's id, so that answer does not prove the shape is the
// body.
TopoId BodyGeometry::Impl::idOf(const TopoDS_Shape& s) const {
    for (const TopoKind k : {TopoKind::Face, TopoKind::Edge, TopoKind::Vertex}) {
        if (s.ShapeType() == occKind(k)) {
            const int index = mapOf(k).FindIndex(s);
            return index > 0 ? TopoId{k, static_cast<std::uint32_t>(index)} : TopoId::body();
        }
    }
    return TopoId::body();
}

BodyGeometryPtr makeBody(const TopoDS_Shape& shape) {
    return std::make_shared<const BodyGeometry>(std::make_unique<BodyGeometry::Impl>(shape));
}

BodyGeometry::BodyGeometry(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type, because destroying the unique_ptr needs its full
// definition.
BodyGeometry::~BodyGeometry() = default;

namespace {

constexpr int TriangleSides = 3;

// A flat face bounded by one loop of three straight edges.
bool isFlatTriangle(const TopoDS_Face& face) {
    // The false leaves the surface unrestricted by the face's bounds, which its type does not
    // depend on.
    if (BRepAdaptor_Surface(face, false).GetType() != GeomAbs_Plane) {
        return false;
    }
    int wires = 0;
    int edges = 0;
    for (TopExp_Explorer wire(face, TopAbs_WIRE); wire.More(); wire.Next()) {
        ++wires;
    }
    for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next()) {
        if (BRepAdaptor_Curve(TopoDS::Edge(edge.Current())).GetType() != GeomAbs_Line) {
            return false;
        }
        ++edges;
    }
    // The wire count rules out a face with a hole, and the edge count rules out other polygons,
    // such as a square with four sides.
    return wires == 1 && edges == TriangleSides;
}

}  // namespace

// The answer is worked out once and remembered in impl_->faceted. The loop stops at the first face
// that is not a flat triangle, and a body without faces is not faceted.
bool BodyGeometry::isFaceted() const {
    if (const auto known = impl_->faceted) {
        return *known;
    }
    bool faceted = impl_->faces.Extent() > 0;
    for (int i = 1; faceted && i <= impl_->faces.Extent(); ++i) {
        faceted = isFlatTriangle(TopoDS::Face(impl_->faces(i)));
    }
    impl_->faceted = faceted;
    return faceted;
}

BodyKind BodyGeometry::kind() const {
    return impl_->kind;
}

int BodyGeometry::dimension() const {
    switch (impl_->kind) {
        case BodyKind::Solid:
            return 3;
        case BodyKind::Sheet:
            return 2;
        case BodyKind::Wire:
            return 1;
        case BodyKind::Point:
            break;
    }
    return 0;
}

std::uint32_t BodyGeometry::count(TopoKind kind) const {
    return kind == TopoKind::Body ? 1U : static_cast<std::uint32_t>(impl_->mapOf(kind).Extent());
}

bool BodyGeometry::contains(TopoId id) const {
    return id.isBody() || (id.index >= 1 && id.index <= count(id.kind));
}

// Gives each child once, in ascending order. Asking for bodies yields an empty list before the
// parent is even looked up.
std::vector<TopoId> BodyGeometry::children(TopoId parent, TopoKind childKind) const {
    std::vector<TopoId> out;
    if (childKind == TopoKind::Body) {
        return out;
    }
    // Edges of a face come from the packed index, which saves exploring the face again. The piece
    // call must stay ahead of it, since edgeStart is read without a range check.
    if (parent.isFace() && childKind == TopoKind::Edge) {
        (void)impl_->piece(parent);  // a face the body lacks throws, as below
        const auto& index = impl_->edgesByFace();
        for (std::uint32_t at = index.edgeStart[parent.index]; at < index.edgeStart[parent.index + 1]; ++at) {
            out.push_back(TopoId::edge(index.edgesOfFaces[at]));
        }
        return out;
    }
    // The map drops repeats: a vertex where two edges of the parent meet is found twice but kept
    // once.
    TopTools_IndexedMapOfShape found;
    TopExp::MapShapes(impl_->piece(parent), occKind(childKind), found);
    out.reserve(static_cast<std::size_t>(found.Extent()));
    for (int i = 1; i <= found.Extent(); ++i) {
        out.push_back(impl_->idOf(found.FindKey(i)));
    }
    // Exploration meets the pieces in the order of the parent's structure, not of their numbers.
    std::sort(out.begin(), out.end());
    return out;
}

// Searches upwards by exploring every candidate of the parent kind and testing whether the child
// is inside, so the cost grows with the whole body. The candidates are visited by number, which
// leaves the result in ascending order.
std::vector<TopoId> BodyGeometry::parents(TopoId child, TopoKind parentKind) const {
    std::vector<TopoId> out;
    if (parentKind == TopoKind::Body) {
        out.push_back(TopoId::body());
        return out;
    }
    const TopoDS_Shape& piece = impl_->piece(child);
    const auto& candidates = impl_->mapOf(parentKind);
    for (int i = 1; i <= candidates.Extent(); ++i) {
        TopTools_IndexedMapOfShape inside;
        TopExp::MapShapes(candidates.FindKey(i), occKind(child.kind), inside);
        if (inside.Contains(piece)) {
            out.push_back({parentKind, static_cast<std::uint32_t>(i)});
        }
    }
    return out;
}

std::string_view topoKindName(TopoKind kind) {
    switch (kind) {
        case TopoKind::Body:
            return "body";
        case TopoKind::Face:
            return "face";
        case TopoKind::Edge:
            return "edge";
        case TopoKind::Vertex:
            return "vertex";
    }
    return "body";
}

// Writes the form that parse reads: face 3 of body 12 becomes B12.F3, and body 12 alone becomes
// B12. Letters is indexed by the value of TopoKind, so its order has to follow the enumerators.
std::string TopoKey::text() const {
    std::string out = "B" + std::to_string(body);
    static constexpr char Letters[] = {'B', 'F', 'E', 'V'};
    if (!id.isBody()) {
        out += '.';
        out += Letters[static_cast<int>(id.kind)];
        out += std::to_string(id.index);
    }
    return out;
}

// Accepts a whole key or nothing. B12.F3 splits at the dot into body 12 and piece F3, whose letter
// picks the kind and whose digits give the index. B0, B12., B12.F and B12.F0 all yield nullopt.
std::optional<TopoKey> TopoKey::parse(std::string_view text) {
    auto number = [](std::string_view digits) -> std::optional<std::int64_t> {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops quietly at the first character that is not a digit, so the end is
        // compared to refuse text such as 3x. It also reads a minus sign, hence the test for
        // negative values.
        if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty() || value < 0) {
            return std::nullopt;
        }
        return value;
    };
    if (text.size() < 2 || text[0] != 'B') {
        return std::nullopt;
    }
    const auto dot = text.find('.');
    const auto body =
        number(text.substr(1, dot == std::string_view::npos ? std::string_view::npos : dot - 1));
    if (!body || *body == 0) {
        return std::nullopt;
    }
    if (dot == std::string_view::npos) {
        return TopoKey{*body, TopoId::body()};
    }
    const std::string_view piece = text.substr(dot + 1);
    const auto parsed = piece.size() > 1 ? number(piece.substr(1)) : std::nullopt;
    // The limit is checked on the 64-bit value, before the cast below narrows it.
    if (!parsed || *parsed == 0 || *parsed > TopoKey::IndexMask) {
        return std::nullopt;
    }
    const auto index = static_cast<std::uint32_t>(*parsed);
    switch (piece[0]) {
        case 'F':
            return TopoKey{*body, TopoId::face(index)};
        case 'E':
            return TopoKey{*body, TopoId::edge(index)};
        case 'V':
            return TopoKey{*body, TopoId::vertex(index)};
        default:
            return std::nullopt;
    }
}

}  // namespace host
