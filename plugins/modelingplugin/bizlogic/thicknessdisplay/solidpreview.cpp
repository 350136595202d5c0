// The solid show type: every displayed shell drawn as the slab of its thickness and offset, the
// slabs collected into the display's preview records and handed to the view as one preview.

#include <algorithm>
#include <cmath>

#include "host/api/base/servicehelper.h"
#include "host/api/display/colorargb.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/elementslab.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/faceslab.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/sectionvalues.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace cae = Zyn::PersistenceFW::CAEData;

// The parts of the preview: slabs of meshes that show their element edges, those of the other
// meshes and of faces, and one part no slab uses.
enum PreviewRecord : std::size_t { EdgedQuads = 0, EdgedTriangles = 1, Quads = 2, Triangles = 3, Spare = 4 };

constexpr std::int32_t EdgedMode = 5;
constexpr std::int32_t PlainMode = 4;
constexpr float Unit = 1.0F;
constexpr std::uint32_t PlainStyle = 0;
constexpr std::uint8_t White = 255;
constexpr double PaletteHueBlue = 240.0;
constexpr double PaletteSaturation = 0.8;
constexpr double PaletteLightness = 0.5;
constexpr std::uint8_t DrawnFlags = 15;
constexpr std::int32_t Shown = 1;
constexpr std::size_t Corners = 3;
// A `TessTriangleRecord` holds its three vertex indices in slots 0 to 2 and the matching normal
// indices from slot 3, so corner c has its vertex at c and its normal at 3 + c.
constexpr std::size_t NormalIndexStart = 3;
constexpr unsigned WordBits = 32U;

// Ties a record to its place in `previewRecords`. The place comes from `record`, not from the
// row's position in `Layouts`: the second row, `Quads`, goes to slot 2.
struct RecordLayout {
    PreviewRecord record;
    host::PreviewPrimitive primitive;
    std::int32_t mode;
};

// The order in which the records are made again, with their primitive and drawing mode.
constexpr std::array<RecordLayout, ThicknessDisplay::PreviewRecordCount> Layouts{{
    {EdgedQuads, host::PreviewPrimitive::Quadrilaterals, EdgedMode},
    {Quads, host::PreviewPrimitive::Quadrilaterals, PlainMode},
    {EdgedTriangles, host::PreviewPrimitive::Triangles, EdgedMode},
    {Triangles, host::PreviewPrimitive::Triangles, PlainMode},
    {Spare, host::PreviewPrimitive::Segments, 0},
}};

// `Spare` gets the common attributes only; drawing mode, line width and second colour are left as
// the adapter has them.
void setAttributes(host::ZynI3DAttributesAdapterInterface& attributes, const RecordLayout& layout,
                   const host::ColorARGB& blue) {
    const bool drawn = layout.record != Spare;
    if (drawn) {
        attributes.setMode(layout.mode);
    }
    attributes.setOpacity(Unit);
    attributes.setStyle(PlainStyle);
    attributes.setPointSize(Unit, false);
    attributes.setColor(White, White, White);
    if (drawn) {
        attributes.setLineWidth(Unit);
        attributes.setSecondColor(blue.red(), blue.green(), blue.blue());
    }
}

// Copies element by element, so the source may be another container type, such as a `std::vector`
// from a `SlabGeometry`. An empty source changes nothing.
template <class T, class Source>
void append(Zyn::ZynSequence<T>& list, const Source& items) {
    list.insert(list.end(), items.begin(), items.end());
}

// Works in place. It is used when a point list is placed behind another one: with 24 points in
// front, index 5 becomes 29.
void shift(Zyn::ZynSequence<int>& indices, int by) {
    for (int& index : indices) {
        index += by;
    }
}

// Sorting the two vertices first makes the key independent of direction, so two triangles that run
// along an edge in opposite senses meet in one entry. Edges (7, 3) and (3, 7) both give 3 in the
// upper 32 bits and 7 in the lower.
std::uint64_t edgeKey(std::int32_t a, std::int32_t b) {
    const auto low = static_cast<std::uint32_t>(std::min(a, b));
    const auto high = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(low) << WordBits) | high;
}

// The sign is tested before the conversion to an unsigned type, where a negative index would turn
// into a huge one.
bool inside(std::int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

// Starts a new set of slabs. Records and point lists have to be emptied together, because the
// indices in the records count into those lists. The display itself is not touched: a preview
// already in the view stays until `handOverPreview` or `removeColoring` takes it off.
void ThicknessDisplay::resetPreviewRecords() {
    coloured = false;
    // By the HSL formula, hue 240 with saturation 0.8 and lightness 0.5 is 0.1 red, 0.1 green and
    // 0.9 blue.
    const host::ColorARGB blue =
        host::ColorARGB::fromHSL(PaletteHueBlue, PaletteSaturation, PaletteLightness);
    const auto manager =
        softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    for (const RecordLayout& layout : Layouts) {
        host::D3DPreviewTessData fresh = host::initD3DPreviewTessData();
        fresh.primitiveKind = static_cast<std::uint32_t>(layout.primitive);
        if (!manager.isNull()) {
            manager->createAttributesAdapter(fresh);
        }
        // Without attributes the record is still replaced, so no indices or values of the last
        // pass survive; it just carries no drawing settings.
        if (!fresh.attributes.isNull()) {
            setAttributes(*fresh.attributes, layout, blue);
        }
        // Replacing the whole record also drops its old indices and values.
        previewRecords[layout.record] = std::move(fresh);
    }
    edgedPreviewPoints.clear();
    previewPoints.clear();
}

// Positions are taken for the whole body, triangles for this face only. The triangles' vertex
// indices therefore count into the body's list, while the edge uses cover just this face: an edge
// shared with a neighbouring face counts one use here and so reads as a boundary. Normals are
// stored per triangle corner, in step with `tessIndices`.
bool AutoThickData::tessellateFace() {
    tessPositions.clear();
    tessNormals.clear();
    tessIndices.clear();
    const auto tool = softCast<host::TevkIQueryToolInterface>(host::ServiceHelper::getTevkQueryTool());
    const auto entity =
        tool.isNull() ? Zyn::ZynSmartPointer<host::ZynITevkEntityInterface>() : tool->getEntity(faceId());
    Zyn::ZynSmartPointer<host::ZynITevkFaceInterface> face;
    Zyn::ZynSmartPointer<host::ZynITevkBodyInterface> body;
    Zyn::ZynIService tessellation;
    // The order matters: each call goes through the pointer the one before it filled, and the
    // first failure ends the chain. The lists were emptied above, so a false return leaves no
    // positions, normals or indices of an earlier run.
    if (entity.isNull() || !entity->getFace(face).isOk() || face.isNull() || !face->getBody(body).isOk() ||
        body.isNull() || !body->getTessellationBody(tessellation).isOk()) {
        return false;
    }
    const auto bodyTessellation = softCast<host::ZynITevkTessellationBodyInterface>(tessellation);
    Zyn::ZynSmartPointer<host::ZynITevkTessellationFaceInterface> faceTessellation;
    if (bodyTessellation.isNull() || !face->getTessellationFace(faceTessellation).isOk() ||
        faceTessellation.isNull()) {
        return false;
    }
    bodyTessellation->getVertexPositions(tessPositions);
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint> vertexNormals;
    bodyTessellation->getVertexNormals(vertexNormals);
    Zyn::ZynSequence<host::TessTriangleRecord> triangles;
    faceTessellation->getTriangles(triangles);
    for (const host::TessTriangleRecord& triangle : triangles) {
        // A triangle that names a vertex or normal the body lacks is left out whole, so that every
        // corner keeps its own normal.
        bool complete = true;
        for (std::size_t c = 0; c < Corners; ++c) {
            complete = complete && inside(triangle[c], tessPositions.size()) &&
                       inside(triangle[NormalIndexStart + c], vertexNormals.size());
        }
        if (!complete) {
            continue;
        }
        for (std::size_t c = 0; c < Corners; ++c) {
            tessIndices.push_back(triangle[c]);
            const std::int32_t a = triangle[c];
            const std::int32_t b = triangle[(c + 1) % Corners];
            // `tessEdges.size()` is read before the push below, so a new key stores the position
            // its edge is about to take. For triangles (0, 1, 2) and (0, 2, 3), edge 0-2 is found
            // the second time and ends with two uses; the four outer edges keep one.
            const auto [slot, added] = tessEdgeIndex_.try_emplace(edgeKey(a, b), tessEdges.size());
            if (added) {
                tessEdges.push_back({a, b, 1});
            } else {
                ++tessEdges[slot->second].uses;
            }
            tessNormals.push_back(vertexNormals[static_cast<std::size_t>(triangle[NormalIndexStart + c])]);
        }
    }
    // True means that the kernel answered; the face may still have given no complete triangle.
    return true;
}

// An edge the tessellation does not have gives 0, and asking for it adds no entry.
int AutoThickData::edgeUses(std::int32_t a, std::int32_t b) const {
    const auto found = tessEdgeIndex_.find(edgeKey(a, b));
    return found == tessEdgeIndex_.end() ? 0 : tessEdges[found->second].uses;
}

// The colour map itself is not used here. Whether there is one decides if the slabs get a value
// per point or plain geometry only.
void ThicknessDisplay::buildSolidPreview(AutoThickData& record, double maxThickness, double minThickness,
                                         const ColourMapPointer& map) {
    if (!record.hasThickness) {
        return;
    }
    if (record.mesh.isNull()) {
        buildFaceSlab(record, maxThickness, minThickness, !map.isNull());
    } else {
        buildMeshSlabs(record, maxThickness, minThickness, !map.isNull());
    }
}

// Fills the plain records only, as a face has no element edges to show. A hidden face is turned
// away before the costly tessellation.
void ThicknessDisplay::buildFaceSlab(AutoThickData& record, double maxThickness, double minThickness,
                                     bool withValues) {
    if (!visible.isFaceShown(record.faceId())) {
        return;
    }
    record.tessellateFace();
    const double t = record.faceThickness.value;
    // The magnitude is tested, so a negative thickness passes. One too close to zero gives no slab
    // and leaves `coloured` as it was.
    if (std::fabs(t) < NoValue) {
        return;
    }
    FaceTessellation face;
    face.positions.assign(record.tessPositions.begin(), record.tessPositions.end());
    face.normals.assign(record.tessNormals.begin(), record.tessNormals.end());
    const std::size_t triangleCount = record.tessIndices.size() / Corners;
    face.triangles.reserve(triangleCount);
    for (std::size_t j = 0; j < triangleCount; ++j) {
        // Normals are listed per corner, so triangle j uses normals 3j to 3j + 2, whatever its
        // vertices are: triangle 2 has corners 6, 7 and 8.
        const auto corner = static_cast<std::int32_t>(Corners * j);
        face.triangles.push_back({record.tessIndices[Corners * j], record.tessIndices[(Corners * j) + 1],
                                  record.tessIndices[(Corners * j) + 2], corner, corner + 1, corner + 2});
    }
    SlabGeometry slab;
    // The edge callback tells the slab builder how many triangles share an edge. The point count
    // passed in is where this slab starts in `previewPoints`, so it must be read before the slab's
    // points are appended below.
    const std::size_t drawn = appendFaceSlab(
        face, [&record](std::int32_t a, std::int32_t b) { return record.edgeUses(a, b); }, t,
        record.faceOffset.value, static_cast<int>(previewPoints.size()), slab);
    append(previewPoints, slab.points);
    append(previewRecords[Quads].indices, slab.quadrilaterals);
    append(previewRecords[Triangles].indices, slab.triangles);
    if (withValues && drawn > 0) {
        const float f = normalisedValue(t, maxThickness, minThickness, true);
        // A face has one thickness, so all points of its slab get the same value. Quadrilaterals
        // and triangles draw from the same points, hence both records receive the full list.
        const std::vector<float> values(slab.points.size(), f);
        append(previewRecords[Quads].values, values);
        append(previewRecords[Triangles].values, values);
    }
    coloured = true;
}

// Collects the slabs of all visible elements of the mesh in one local `SlabGeometry` and appends
// it once at the end. The edge display of the mesh picks the point list and the two records
// together; mixing them would make indices count into the wrong list.
void ThicknessDisplay::buildMeshSlabs(AutoThickData& record, double maxThickness, double minThickness,
                                      bool withValues) {
    if (!visible.built) {
        visible.collect();
    }
    // This is a reference into the visibility snapshot, so the snapshot must not be reset while
    // the loop runs.
    const Zyn::ZynSequence<std::uint64_t>& ids = visible.visibleIds(record.mesh);
    if (!visible.elementsShown || ids.empty()) {
        return;
    }
    const bool edged = host::AutoThicknessHelper::isElementEdgeDisplay(record.mesh);
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& points = edged ? edgedPreviewPoints : previewPoints;
    host::D3DPreviewTessData& quads = previewRecords[edged ? EdgedQuads : Quads];
    host::D3DPreviewTessData& triangles = previewRecords[edged ? EdgedTriangles : Triangles];
    SlabGeometry slab;
    std::vector<float> values;
    // Taken once, since `points` does not grow until the loop is over. An element's first index is
    // this base plus the points collected so far: with base 100 and 16 points in the slab, the
    // next element starts at 116.
    const int base = static_cast<int>(points.size());
    std::vector<Zyn::ZynDouble3DPoint> corners;
    // Values are matched to ids by position, so entry k of `thicknessValues` has to belong to
    // visible id k. The loop stops at the shorter list, and a missing offset counts as 0. An
    // element that is skipped still uses up its k.
    for (std::size_t k = 0; k < ids.size() && k < record.thicknessValues.size(); ++k) {
        const double t = record.thicknessValues[k];
        const double o = k < record.offsetValues.size() ? record.offsetValues[k] : 0.0;
        const auto element = record.mesh->getElement(ids[k]);
        if (element.isNull()) {
            continue;
        }
        Zyn::ZynSequence<NodeRecord> nodes;
        element->getNodes(nodes);
        corners.clear();
        for (const NodeRecord& node : nodes) {
            corners.push_back({node.x, node.y, node.z});
        }
        const std::size_t added = appendElementSlab(corners, element->getShape(), t, o,
                                                    base + static_cast<int>(slab.points.size()), slab);
        if (withValues && added > 0) {
            // One value for each point the element added keeps `values` as long as `slab.points`;
            // an element that adds no points adds no values.
            values.insert(values.end(), added,
                          normalisedValue(static_cast<double>(std::fabs(static_cast<float>(t))), maxThickness,
                                          minThickness, true));
        }
    }
    append(points, slab.points);
    append(quads.indices, slab.quadrilaterals);
    append(triangles.indices, slab.triangles);
    if (withValues && !values.empty()) {
        append(quads.values, values);
        append(triangles.values, values);
    }
    coloured = true;
}

// Joins the two point lists into one, edged points first, and passes on the records that have
// indices. The old preview is removed before anything else, so when there is nothing to draw the
// view ends up without one.
void ThicknessDisplay::handOverPreview() {
    const auto manager =
        softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    if (manager.isNull()) {
        return;
    }
    if (!previewAdapter.isNull()) {
        previewAdapter->remove();
        previewAdapter.release();
    }
    host::PreviewDisplayRecord preview;
    append(preview.points, edgedPreviewPoints);
    const int edgedCount = static_cast<int>(edgedPreviewPoints.size());
    for (const PreviewRecord record : {EdgedQuads, EdgedTriangles}) {
        if (!edgedPreviewPoints.empty() && !previewRecords[record].indices.empty()) {
            preview.records.push_back(previewRecords[record]);
        }
    }
    if (!previewPoints.empty()) {
        append(preview.points, previewPoints);
        for (const PreviewRecord record : {Quads, Triangles, Spare}) {
            // The plain points stand behind the edged ones in the joined list, so their indices
            // move up by the edged count. The display's own records are changed, before they are
            // copied into the preview.
            shift(previewRecords[record].indices, edgedCount);
            if (!previewRecords[record].indices.empty()) {
                preview.records.push_back(previewRecords[record]);
            }
        }
    }
    if (preview.records.empty() || !manager->create3DPreview(preview, previewAdapter).isOk() ||
        previewAdapter.isNull()) {
        return;
    }
    const Zyn::ZynSequence<std::uint8_t> flags{DrawnFlags};
    // Parts are numbered by their place in `preview.records`, which leaves out empty records, so a
    // part number is not a `PreviewRecord` value.
    for (std::size_t part = 0; part < preview.records.size(); ++part) {
        previewAdapter->setRecordFlags(static_cast<std::uint32_t>(part), flags);
    }
    previewAdapter->show(Shown);
}

}  // namespace drovek::vorla::plugin::modeling
