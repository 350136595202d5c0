// The colouring pass: records of every input, the value range, and the colours handed to the host
// for elements, faces and the grey bodies under them.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <utility>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/colorargb.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/model/eommodel.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/sectionvalues.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace cae = Zyn::PersistenceFW::CAEData;

// Positions in the half colour map: a face at normalised value 1 lands on 0.5, well apart from the
// 1.0 that the bodies under the faces are given.
constexpr float GreyBody = 1.0F;
constexpr float FaceScale = 0.5F;
// A source without a mesh for its elements is painted opaque red for the user to see.
const host::ColorARGB NoMeshColour(0xFFFF0000U);
// How many elements' numbers and shapes a colouring pass reads from the mesh at a time.
constexpr std::size_t ElementBlock = 4096;

// The cast accepts a number outside the enumeration, so the result may be no known type; the
// refresh tests for that before it trusts the range.
ShowType showTypeOf(std::int32_t type) {
    return static_cast<ShowType>(type);
}

// The solid display is coloured by thickness but is listed here too, so that its records carry
// offsets as well as thicknesses.
bool showsOffsets(ShowType type) {
    return type == ShowType::Offset || type == ShowType::ThicknessSolid;
}

bool isKnownType(ShowType type) {
    return type == ShowType::Thickness || type == ShowType::Offset || type == ShowType::ThicknessSolid;
}

// May be null when the service is absent or of another kind, so callers test the result before
// use.
Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayDataManager() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

Zyn::ZynSmartPointer<host::TevkIQueryToolInterface> queryTool() {
    return softCast<host::TevkIQueryToolInterface>(host::ServiceHelper::getTevkQueryTool());
}

void paintRed(const host::EntityReference& geometry) {
    const auto manager = displayDataManager();
    if (manager.isNull()) {
        return;
    }
    host::EntityReferenceSequence painted;
    painted.push_back(geometry);
    manager->setEntitiesColor(painted, NoMeshColour.argb());
}

// A range needs some spread to be divided into colours. With a largest and smallest thickness of
// 3.0 the difference is 0, the range is not valid, and the normalising is told so instead of being
// left to divide by nothing.
bool rangeIsValid(ShowType type, const ValueRange& range) {
    switch (type) {
        case ShowType::Thickness:
        case ShowType::ThicknessSolid:
            return std::fabs(range.maxThickness - range.minThickness) >= NoValue;
        case ShowType::Offset:
            return std::fabs(range.maxOffset - range.minOffset) >= NoValue;
    }
    return false;
}

// Both bounds are tested for the same value, so a range that starts inverted is set right by its
// first value: after 2 it runs from 2 to 2, after 5 from 2 to 5.
void widen(double value, double& max, double& min) {
    max = std::max(max, value);
    min = std::min(min, value);
}

// The numbers and values of the elements to colour, by shape.
struct ElementValueLists {
    // The lists go in pairs: the value at a position belongs to the element number at the same
    // position, so both must be appended to together.
    Zyn::ZynSequence<int> triangles;
    Zyn::ZynSequence<float> triangleValues;
    Zyn::ZynSequence<int> quadrilaterals;
    Zyn::ZynSequence<float> quadrilateralValues;
    // False when the mesh refused a block. The lists may then hold the elements of earlier blocks,
    // so they must not be handed on as complete.
    bool read = true;
};

// Calls `visit(k, number, shape)` for every element of `ids` whose thickness is not zero, reading
// the mesh's numbers and shapes a block at a time; false when the mesh refuses a block.
template <class Visit>
bool forEachThickElement(const FEMeshPointer& mesh, const Zyn::ZynSequence<std::uint64_t>& ids,
                         const std::vector<double>& thicknesses, Visit&& visit) {
    // The two buffers are declared outside the loop so that successive blocks reuse them.
    Zyn::ZynSequence<std::int64_t> numbers;
    Zyn::ZynSequence<std::uint32_t> shapes;
    const std::size_t n = ids.size();
    // The last block is cut to what is left: 10000 elements are read as 4096, 4096 and 1808. With
    // no ids the loop does not run and the result is true.
    for (std::size_t first = 0; first < n; first += ElementBlock) {
        const std::size_t count = std::min(ElementBlock, n - first);
        if (!mesh->getElementNumbersAndShapes(ids, first, count, numbers, shapes).isOk()) {
            // Visits made for earlier blocks are not taken back; the caller has to discard what
            // they gathered.
            return false;
        }
        const Zyn::ZynSequence<std::int64_t>& blockNumbers = numbers;
        const Zyn::ZynSequence<std::uint32_t>& blockShapes = shapes;
        for (std::size_t j = 0; j < count; ++j) {
            // Elements without a thickness keep the colour the host gives them.
            if (std::fabs(thicknesses[first + j]) >= NoValue) {
                // The visitor gets the position within the whole id list, not within the block,
                // because the caller's value lists are indexed that way. In the second block, j =
                // 3 gives 4099.
                visit(first + j, blockNumbers[j], blockShapes[j]);
            }
        }
    }
    return true;
}

// The triangles and quadrilaterals among the elements, each with the value `valueOf(k)` gives it.
// Each list has room for every element, so that one pass fills both without counting first: the
// room a list does not use is never touched.
template <class ValueOf>
ElementValueLists elementValueLists(const FEMeshPointer& mesh, const Zyn::ZynSequence<std::uint64_t>& ids,
                                    const std::vector<double>& thicknesses, ValueOf&& valueOf) {
    ElementValueLists lists;
    lists.triangles.reserve(ids.size());
    lists.triangleValues.reserve(ids.size());
    lists.quadrilaterals.reserve(ids.size());
    lists.quadrilateralValues.reserve(ids.size());
    lists.read = forEachThickElement(
        mesh, ids, thicknesses, [&](std::size_t k, std::int64_t number, std::uint32_t shape) {
            // Keeps the low 32 bits of the 64-bit number, since the lists for the host hold int:
            // 4294967301 would become 5.
            const auto low = static_cast<int>(static_cast<std::uint32_t>(number));
            // Elements of other shapes enter neither list and so get no value from this pass.
            if (shape == cae::TriangleElement) {
                lists.triangles.push_back(low);
                lists.triangleValues.push_back(valueOf(k));
            } else if (shape == cae::QuadrilateralElement) {
                lists.quadrilaterals.push_back(low);
                lists.quadrilateralValues.push_back(valueOf(k));
            }
        });
    return lists;
}

ShowType hostShowType() {
    return showTypeOf(host::AutoThicknessHelper::getShowThicknessType());
}

}  // namespace

// The result says whether the caller should keep the record, not whether values were read: with
// elements hidden, or none of this mesh visible, it is true and the value lists stay as they were.
// False drops the record, as for a missing mesh body or a body without sections.
bool ThicknessDisplay::buildMeshData(AutoThickData& record, ValueRange& range, int typeOverride) {
    if (!visible.built) {
        visible.collect();
    }
    if (!visible.elementsShown) {
        return true;
    }
    const Zyn::ZynSequence<std::uint64_t>& ids = visible.visibleIds(record.getMesh());
    // A mesh with nothing visible ends here, while a missing mesh goes on, so that the geometry
    // can be painted red further down.
    if (!record.mesh.isNull() && ids.empty()) {
        return true;
    }
    const auto meshBody = eomObjectOf<Zyn::EOM::IEOMMeshBodyInterface>(record.getMeshBody());
    if (meshBody.isNull()) {
        return false;
    }
    MeshBodyRecord& sections = getMeshBodyRecord(meshBodyRecords, meshBody);
    // This test comes before the one for a missing mesh, so a body without sections is dropped
    // without being painted red.
    if (sections.sectionProperties.empty()) {
        return false;
    }
    // -1 stands for the type the host currently shows; another number overrides it for this record
    // alone.
    const ShowType type = typeOverride == -1 ? hostShowType() : showTypeOf(typeOverride);
    if (record.mesh.isNull()) {
        paintRed(record.geometryReference);
        return false;
    }
    readElementValues(record, sections, meshBody,
                      {ids, showsOffsets(type), type == ShowType::Offset, RangeRule::Display}, range);
    return true;
}

// Works like the mesh variant but starts from a face, and differs on a body without sections: the
// record is kept and marked as having no thickness, where the mesh variant drops it.
bool ThicknessDisplay::buildFaceMeshData(
    const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& face, AutoThickData& record,
    ValueRange& range) {
    if (!visible.built) {
        visible.collect();
    }
    if (!visible.elementsShown) {
        return true;
    }
    const auto geometry = softCast<host::IGeometryInterface>(face);
    // Has to be set before the mesh is asked for: the record arrives fresh from the display pass,
    // and this reference is what ties it to the face.
    record.geometryReference = host::PluginHelper::getDisplayEnityReference(geometry);
    const Zyn::ZynSequence<std::uint64_t>& ids = visible.visibleIds(record.getMesh());
    if (!record.mesh.isNull() && ids.empty()) {
        return true;
    }
    const auto meshBody = eomObjectOf<Zyn::EOM::IEOMMeshBodyInterface>(
        host::GeomTopo(record.geometryReference).getIMeshBody(false));
    if (meshBody.isNull()) {
        return false;
    }
    MeshBodyRecord& sections = getMeshBodyRecord(meshBodyRecords, meshBody);
    if (sections.sectionProperties.empty()) {
        record.hasThickness = false;
    }
    // Tested whether or not there are sections, so a face without a mesh is painted red even when
    // its body has none.
    if (record.mesh.isNull()) {
        paintRed(record.geometryReference);
        return false;
    }
    if (record.hasThickness) {
        const ShowType type = hostShowType();
        readElementValues(record, sections, meshBody,
                          {ids, showsOffsets(type), type == ShowType::Offset, RangeRule::Display}, range);
    }
    return true;
}

// Reads a face's value from the section on its geometry, with no mesh involved. A hidden face
// still returns true: its record is kept but marked as having no thickness, so that it neither
// counts in the range nor gets a colour. False means the face has no usable geometry or carries a
// section of another kind.
bool ThicknessDisplay::buildFaceSectionData(
    const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& face, AutoThickData& record,
    ValueRange& range) {
    const auto geometry = softCast<host::IGeometryInterface>(face);
    const auto eomFace = softCast<host::IEOMGeometryInterface>(face);
    const GeomBodyPointer body = eomFace.isNull() ? GeomBodyPointer() : eomFace->getGeomBody();
    if (geometry.isNull() || body.isNull()) {
        return false;
    }
    host::TopologyInfo info;
    geometry->getTopologyInfo(info);
    record.geometryReference = host::PluginHelper::getDisplayEnityReference(geometry);
    if (!visible.isFaceShown(info.topologyId)) {
        record.hasThickness = false;
        return true;
    }
    const FaceSection found = readFaceSection(geometryAttributions, body, geometry->topoKey().id, record);
    if (found == FaceSection::OtherKind) {
        return false;
    }
    if (found == FaceSection::Read) {
        const double t = record.faceThickness.value;
        // A thickness of zero means no value and must not pull the minimum down; in the maximum it
        // does no harm. Offsets are taken without such a test, because zero is a genuine offset.
        if (t < range.minThickness && std::fabs(t) >= NoValue) {
            range.minThickness = t;
        }
        range.maxThickness = std::max(range.maxThickness, t);
        widen(record.faceOffset.value, range.maxOffset, range.minOffset);
    }
    return true;
}

// Gathers records from the meshes, the displayed faces and the new faces, then replaces what was
// kept with them. The range is widened while the records are built; with `recompute` it is worked
// out afresh from the finished records instead.
void ThicknessDisplay::showThickness(ValueRange& range, bool recompute) {
    std::vector<AutoThickData> records;
    for (const auto& [mesh, ids] : meshElements) {
        AutoThickData record;
        record.mesh = mesh;
        record.elementIds = ids;
        if (buildMeshData(record, range, -1)) {
            records.push_back(std::move(record));
        }
    }
    for (const auto& face : displayFaces) {
        AutoThickData record;
        if (buildFaceMeshData(Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>(face), record,
                              range)) {
            records.push_back(std::move(record));
        }
    }
    for (const auto& face : newFaces) {
        AutoThickData record;
        if (buildFaceSectionData(Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>(face), record,
                                 range)) {
            records.push_back(std::move(record));
        }
    }
    // Emptied before the range is computed, so that records of the previous pass do not take part
    // in it.
    meshData.clear();
    faceData.clear();
    if (recompute) {
        computeValueRange(records, range);
    }
    // Comes last because the records are moved away here, and the range computation above needs
    // them intact.
    refreshDisplayTaking(std::move(records), range);
}

void ThicknessDisplay::computeValueRange(const std::vector<AutoThickData>& records, ValueRange& range) const {
    // The kept records, with this pass's in place of those of the same mesh or face. They are
    // reached by address: a record of a large mesh holds a value per element, too much to copy.
    std::map<FEMeshPointer, const AutoThickData*, POCompare> meshes;
    std::map<int, const AutoThickData*> faces;
    // The kept records go in first, so that the loop over this pass's records can overwrite the
    // entry of the same mesh or face. In the other order stale values would win.
    for (const auto& [mesh, record] : meshData) {
        meshes[mesh] = &record;
    }
    for (const auto& [face, record] : faceData) {
        faces[face] = &record;
    }
    for (const AutoThickData& record : records) {
        if (!record.mesh.isNull()) {
            meshes[record.mesh] = &record;
        } else {
            faces[record.faceId()] = &record;
        }
    }
    // The starting bounds are inverted so that the first value replaces them. The largest offset
    // starts at the lowest float rather than 0 because offsets can be negative: with offsets of -2
    // and -1 the maximum has to come out as -1.
    range = {0.0, FLT_MAX, -FLT_MAX, FLT_MAX};
    const ShowType type = hostShowType();
    const bool byOffset = type == ShowType::Offset;
    const bool byThickness = type == ShowType::Thickness || type == ShowType::ThicknessSolid;
    for (const auto& entry : meshes) {
        const AutoThickData& record = *entry.second;
        if (byThickness) {
            for (const double t : record.thicknessValues) {
                if (t >= NoValue) {
                    widen(t, range.maxThickness, range.minThickness);
                }
            }
        } else if (byOffset && record.thicknessValues.size() == record.offsetValues.size()) {
            for (const double o : record.offsetValues) {
                widen(o, range.maxOffset, range.minOffset);
            }
        }
    }
    for (const auto& entry : faces) {
        const AutoThickData& record = *entry.second;
        // Faces without a section, or hidden, count nowhere.
        if (!record.hasThickness) {
            continue;
        }
        // The two flags exclude each other, so a face whose thickness is below the threshold does
        // not slip into the offset branch; it counts nowhere.
        if (byThickness && record.faceThickness.value >= NoValue) {
            widen(record.faceThickness.value, range.maxThickness, range.minThickness);
        } else if (byOffset) {
            widen(record.faceOffset.value, range.maxOffset, range.minOffset);
        }
    }
}

// Works on a copy, because the taking variant moves the records out and this caller's list must
// stay usable.
void ThicknessDisplay::refreshDisplay(std::vector<AutoThickData>& records, const ValueRange& range) {
    refreshDisplayTaking(std::vector<AutoThickData>(records), range);
}

// Merges the given records into the kept ones and then colours from the kept ones. The order
// matters: the merge fills the maps that the next two steps walk, and the bodies are greyed before
// the faces are painted, since greying stores the map that a face of the body is painted with and
// would otherwise cover its colour.
void ThicknessDisplay::refreshDisplayTaking(std::vector<AutoThickData>&& records, const ValueRange& range) {
    resetPreviewRecords();
    const ColourMapPointer halfMap = createHalfColorMap();
    const ShowType type = hostShowType();
    const bool valid = isKnownType(type) && rangeIsValid(type, range);
    ColourMapPointer fullMap;
    if (type == ShowType::ThicknessSolid && valid) {
        fullMap = createFullColorMap();
        // Gives the full map to the preview records except the last. Adding to r instead of
        // subtracting from the count keeps the unsigned comparison right even for a count of 0.
        for (std::size_t r = 0; r + 1 < PreviewRecordCount; ++r) {
            previewRecords[r].colorMap = fullMap;
            previewRecords[r].colorMode = ColourFromMap;
        }
    }
    for (AutoThickData& record : records) {
        if (!record.mesh.isNull()) {
            meshData[record.mesh] = std::move(record);
        } else {
            const std::int32_t id = record.faceId();
            faceData[id] = std::move(record);
        }
    }
    beginElementColouring(halfMap);
    greyShownBodies();
    // Goes over everything kept, not just what came in with this call: the records share one
    // range, so a new extreme shifts the colours of the older ones too.
    for (auto& entry : meshData) {
        colourRecord(entry.second, type, valid, range, halfMap, fullMap);
    }
    for (auto& entry : faceData) {
        colourRecord(entry.second, type, valid, range, halfMap, fullMap);
    }
    // Comes after both loops, because colouring the records is what builds the preview that is
    // handed over.
    if (type == ShowType::ThicknessSolid) {
        handOverPreview();
    }
}

// Announces the meshes to the host before their values are set. Meshes without visible elements
// are left out, and with none left the host is not called.
void ThicknessDisplay::beginElementColouring(const ColourMapPointer& halfMap) {
    const auto logic = elementQualityLogic();
    if (logic.isNull()) {
        return;
    }
    host::FEMeshSequence meshes;
    for (const auto& entry : meshData) {
        if (!visible.visibleIds(entry.first).empty()) {
            meshes.push_back(entry.first);
        }
    }
    if (!meshes.empty()) {
        logic->beginColoring(meshes, halfMap);
    }
}

// Greys the bodies that own at least one shown face. Bodies known just through mesh records are
// not touched, as the face records alone are walked.
void ThicknessDisplay::greyShownBodies() {
    const auto tool = queryTool();
    if (faceData.empty() || tool.isNull()) {
        return;
    }
    std::vector<int> bodies;
    for (const auto& entry : faceData) {
        if (visible.isFaceShown(entry.first)) {
            bodies.push_back(tool->getOwningEntity(entry.first, host::TevkIQueryToolInterface::OwningBody));
        }
    }
    // Sorting brings equal ids together, which unique needs because it drops adjacent repeats
    // alone: 7, 3, 7 becomes 3, 7, so a body with several faces is greyed once.
    std::sort(bodies.begin(), bodies.end());
    bodies.erase(std::unique(bodies.begin(), bodies.end()), bodies.end());
    applyBodyColorMaps(Zyn::ZynSequence<int>(bodies.begin(), bodies.end()));
}

// The solid display does two things with a record: it colours the sheet with the half map and adds
// to the preview with the full map, which is null when the range was not valid. A type outside the
// enumeration matches no case and leaves the record unpainted.
void ThicknessDisplay::colourRecord(AutoThickData& record, ShowType type, bool valid, const ValueRange& range,
                                    const ColourMapPointer& halfMap, const ColourMapPointer& fullMap) {
    switch (type) {
        case ShowType::Thickness:
            colorByThickness(record, valid, range.maxThickness, range.minThickness, halfMap);
            break;
        case ShowType::Offset:
            colorByOffset(record, valid, range.maxOffset, range.minOffset, halfMap);
            break;
        case ShowType::ThicknessSolid:
            colorByThickness(record, valid, range.maxThickness, range.minThickness, halfMap);
            buildSolidPreview(record, range.maxThickness, range.minThickness, fullMap);
            break;
    }
}

void ThicknessDisplay::colorByThickness(AutoThickData& record, bool rangeValid, double max, double min,
                                        const ColourMapPointer& map) {
    colorRecord(record, rangeValid, max, min, map, false);
}

void ThicknessDisplay::colorByOffset(AutoThickData& record, bool rangeValid, double max, double min,
                                     const ColourMapPointer& map) {
    colorRecord(record, rangeValid, max, min, map, true);
}

void ThicknessDisplay::colorRecord(AutoThickData& record, bool rangeValid, double max, double min,
                                   const ColourMapPointer& map, bool byOffset) {
    if (!record.hasThickness) {
        return;
    }
    if (!record.mesh.isNull()) {
        // Offsets are read at the same positions as thicknesses, so a shorter list would be read
        // past its end. Such a record stays uncoloured until its offsets have been read.
        if (byOffset && record.offsetValues.size() != record.thicknessValues.size()) {
            return;
        }
        colorMeshRecord(record, rangeValid, max, min, map,
                        byOffset ? record.offsetValues : record.thicknessValues);
        return;
    }
    colorFaceRecord(record, rangeValid, max, min, map,
                    byOffset ? record.faceOffset.value : record.faceThickness.value);
}

void ThicknessDisplay::colorMeshRecord(AutoThickData& record, bool rangeValid, double max, double min,
                                       const ColourMapPointer& map, const std::vector<double>& values) {
    const Zyn::ZynSequence<std::uint64_t>& ids = visible.visibleIds(record.mesh);
    // The values were read for the elements visible at that time and carry no ids of their own. If
    // the visible set has since changed in size, positions no longer match, so nothing is coloured
    // rather than giving elements their neighbours' values.
    if (!visible.elementsShown || ids.empty() || record.thicknessValues.size() != ids.size()) {
        return;
    }
    const auto logic = elementQualityLogic();
    if (logic.isNull()) {
        return;
    }
    // The elements' numbers and shapes are read a block at a time, so that the pass keeps no
    // element objects and its scratch stays in the cache.
    const ElementValueLists lists =
        elementValueLists(record.mesh, ids, record.thicknessValues,
                          [&](std::size_t k) { return normalisedValue(values[k], max, min, rangeValid); });
    // A partly read mesh is not handed over, so the host gets the complete set of values or none.
    if (!lists.read) {
        return;
    }
    logic->setElementValues(record.mesh, lists.triangles, lists.triangleValues, lists.quadrilaterals,
                            lists.quadrilateralValues, map);
    coloured = true;
}

void ThicknessDisplay::colorFaceRecord(AutoThickData& record, bool rangeValid, double max, double min,
                                       const ColourMapPointer& map, double value) {
    const std::int32_t face = record.faceId();
    if (!visible.isFaceShown(face)) {
        return;
    }
    // Squeezes the value into the faces' part of the map: a normalised 0.8 becomes 0.4.
    const float f = normalisedValue(value, max, min, rangeValid) * FaceScale;
    const auto tool = queryTool();
    if (!tool.isNull()) {
        const int body = tool->getOwningEntity(face, host::TevkIQueryToolInterface::OwningBody);
        // Looking up a body that was not greyed adds an empty group with a null map, which is the
        // case the fallback below handles.
        FaceGroup& group = faceGroups[body];
        host::TevkLongList faces;
        faces.push_back(face);
        host::EntityReferenceSequence painted;
        // The face is painted with its body's map; a body left without one takes the given map.
        const auto bodyMap = softCast<host::ZynIColorDataMapAdapterInterface>(group.colourMap);
        host::AutoThicknessHelper::updateFaceColorMap(faces, bodyMap.isNull() ? map : bodyMap, f, painted);
    }
    coloured = true;
}

// The bodies of one call share a single half map, stored with each group so that the faces painted
// later use the same one. An earlier group of the same body is replaced, its list of painted
// entities included.
void ThicknessDisplay::applyBodyColorMaps(const Zyn::ZynSequence<int>& bodies) {
    if (displayDataManager().isNull() || host::ServiceHelper::getGeomSession().isNull() ||
        queryTool().isNull()) {
        return;
    }
    const ColourMapPointer map = createHalfColorMap();
    for (const int body : bodies) {
        host::EntityReferenceSequence painted;
        host::AutoThicknessHelper::setBodyColorMap(body, map, GreyBody, painted);
        faceGroups[body] = {painted, map};
    }
}

// Copies the values held per element into the lists that the colouring reads, in the order of the
// visible ids, which is the order and length that colouring a mesh requires. Records without a
// mesh or with nothing visible are passed over unchanged.
void ThicknessDisplay::fillVisibleThickness(std::vector<AutoThickData>& records) {
    const bool withOffsets = showsOffsets(hostShowType());
    for (AutoThickData& record : records) {
        if (record.mesh.isNull()) {
            continue;
        }
        const Zyn::ZynSequence<std::uint64_t>& ids = visible.visibleIds(record.mesh);
        if (ids.empty()) {
            continue;
        }
        record.thicknessValues.resize(ids.size(), 0.0);
        if (withOffsets) {
            record.offsetValues.resize(ids.size(), 0.0);
        }
        for (std::size_t k = 0; k < ids.size(); ++k) {
            // An id with no entry gets a default one here, so the elements of the record can grow
            // while the lists are filled.
            const ElementRecord& element = record.elements[ids[k]];
            record.thicknessValues[k] = element.thickness;
            if (withOffsets) {
                record.offsetValues[k] = element.offset;
            }
        }
    }
}

// Answers for a single face, apart from the display pass: visibility plays no part. Without a mesh
// body the section on the geometry is read and the range collapses to that one value; with one,
// the values come from the elements. If no section is read on the geometry, the result is still
// true and the range stays as it was given.
bool FaceThicknessQuery::readFaceThickness(AutoThickData& record, ValueRange& range) {
    const auto key = host::topoKeyOfTopologyId(static_cast<std::int32_t>(faceId));
    // The key is tested before it is dereferenced, so an id that resolves to nothing, or to
    // something other than a face, ends here.
    if (faceId == 0 || !key || !host::GeomTopo(*key).isFace()) {
        return false;
    }
    const host::GeomTopo face(*key);
    const auto meshBody = eomObjectOf<Zyn::EOM::IEOMMeshBodyInterface>(face.getIMeshBody(false));
    if (meshBody.isNull()) {
        const FaceSection found = readFaceSection(geometryAttributions, face.getIGeomBody(), key->id, record);
        if (found == FaceSection::OtherKind) {
            return false;
        }
        if (found == FaceSection::Read) {
            range = {record.faceThickness.value, record.faceThickness.value, record.faceOffset.value,
                     record.faceOffset.value};
        }
        return true;
    }
    record.geometryReference = host::PluginHelper::getDisplayEnityReference(face.getIGeometry());
    if (record.getMesh().isNull()) {
        return false;
    }
    // Cleared first because the record belongs to the caller and may still hold the ids of an
    // earlier question.
    record.elementIds.clear();
    record.mesh->getElementIds(record.elementIds, true);
    MeshBodyRecord& sections = getMeshBodyRecord(meshBodyRecords, meshBody);
    if (sections.sectionProperties.empty()) {
        record.hasThickness = false;
        return false;
    }
    // Offsets are requested whatever the host currently displays, since the answer reports both
    // values.
    readElementValues(record, sections, meshBody,
                      {record.elementIds, true, true, RangeRule::FromFirstElement}, range);
    return true;
}

}  // namespace drovek::vorla::plugin::modeling
