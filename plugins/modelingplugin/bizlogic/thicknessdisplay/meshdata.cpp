// Reading a mesh's elements and nodes into a record, the geometry of single elements, and the
// section data of mesh bodies with their caches.

#include <cmath>
#include <stdexcept>

#include "host/api/base/pluginhelper.h"
#include "host/api/geometry/geomtopo.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/sectionvalues.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"
#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace cae = Zyn::PersistenceFW::CAEData;

constexpr std::uint8_t SixNodeTriangle = 6;
constexpr std::uint8_t EightNodeQuadrilateral = 8;
constexpr std::uint8_t TriangleCorners = 3;
constexpr std::uint8_t QuadrilateralCorners = 4;
constexpr std::uint8_t SectionEntry = static_cast<std::uint8_t>(Zyn::EOM::AttributionKind::Section);
constexpr std::int32_t ModelAttribution = 0;
constexpr std::uint64_t LowWord = 0xffffffffULL;

// Six nodes become 3 and eight become 4, because the geometry here works on corners. Any other
// count passes through unchanged, so a count above four can still come out.
std::uint8_t cornerCount(std::uint8_t nodeCount) {
    if (nodeCount == SixNodeTriangle) {
        return TriangleCorners;
    }
    if (nodeCount == EightNodeQuadrilateral) {
        return QuadrilateralCorners;
    }
    return nodeCount;
}

// connectivity is the position of the element's first id in the flat nodeIds list. An eight-node
// element with connectivity 16 takes its four corners from nodeIds[16] to nodeIds[19], and its
// other four ids are not read.
ElementRecord elementOf(const cae::MeshElementRecord& in, const Zyn::ZynSequence<std::uint64_t>& nodeIds,
                        std::uint64_t listEntry) {
    ElementRecord out;
    out.id = in.id;
    out.shape = in.shape;
    out.nodeCount = cornerCount(in.nodeCount);
    std::copy(std::begin(in.spare), std::end(in.spare), std::begin(out.spare));
    out.connectivity = in.connectivity;
    out.spareWord = in.spareWord;
    // An element of more than four corners keeps its first four.
    const std::size_t kept = std::min<std::size_t>(out.nodeCount, out.nodes.size());
    for (std::size_t k = 0; k < kept; ++k) {
        const std::size_t at = in.connectivity + k;
        // A position past the end of the list gives id 0 instead of reading outside it. cornerAt
        // then throws for that corner unless the record holds a node 0.
        out.nodes[k] = at < nodeIds.size() ? nodeIds[at] : 0;
    }
    // The low 32 bits of the list entry are the number: 0x100000007 gives 7.
    out.number = static_cast<std::uint32_t>(listEntry & LowWord);
    return out;
}

Zyn::ZynDouble3DPoint cornerAt(const std::map<std::uint64_t, Zyn::ZynDouble3DPoint>& nodes,
                               const ElementRecord& element, std::size_t k) {
    return nodes.at(element.nodes.at(k));
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMAttributedBodyInterface> attributedBody(const Zyn::ZynIService& body) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMAttributedBodyInterface> attributed;
    attributed.narrowFrom(body.target(), false);
    return attributed;
}

template <class T>
void resizeTo(Zyn::ZynSequence<T>& list, std::size_t size) {
    if (list.size() != size) {
        list.resize(size);
    }
}

// The per-section values of one kind (thickness or offset) with their field queries.
struct SectionReading {
    Zyn::ZynSequence<SectionValue>& values;
    Zyn::ZynSequence<FieldQueryPointer>& queries;
    bool thickness;
};

FieldQueryPointer queryOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionInterface>& region) {
    return region.isNull() ? FieldQueryPointer() : region->getQuery();
}

// Slot k of each list filled here belongs to sectionProperties[k]. A slot whose section is neither
// a shell section nor a composite zone keeps the value it has after resizing.
void readSectionValues(MeshBodyRecord& record, const MeshBodyPointer& meshBody, SectionReading reading) {
    if (record.sectionProperties.empty()) {
        record.read(meshBody);
    }
    // Taken after the read above, which clears the arguments, and before they are resized.
    // Whichever kind is read first fills them, and the pass for the other kind leaves them as they
    // are.
    const bool argumentsEmpty = record.queryArguments.empty();
    const std::size_t count = record.sectionProperties.size();
    resizeTo(reading.values, count);
    resizeTo(reading.queries, count);
    if (argumentsEmpty) {
        resizeTo(record.queryArguments, count);
    }
    for (std::size_t k = 0; k < count; ++k) {
        const SectionPointer& section = record.sectionProperties[k];
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMShellSectionPropertyInterface> shell;
        shell.narrowFrom(section.target(), false);
        if (!shell.isNull()) {
            if (reading.thickness ? shell->hasConstantThickness() : shell->hasConstantOffset()) {
                reading.values[k] = reading.thickness ? shell->getThickness() : shell->getOffset();
            }
            reading.queries[k] =
                queryOf(reading.thickness ? shell->getThicknessRegion() : shell->getOffsetRegion());
            if (argumentsEmpty && !reading.queries[k].isNull()) {
                record.queryArguments[k] = reading.queries[k]->argumentFor(meshBody);
            }
        }
        // Tested after the shell, so for a section that answers to both interfaces the zone's
        // value replaces the shell's.
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface> zone;
        zone.narrowFrom(section.target(), false);
        if (!zone.isNull()) {
            reading.values[k] = reading.thickness ? zone->getThickness() : compositeZoneOffset(zone);
        }
    }
}

}  // namespace

// The checks come before the first store, so when one of them returns false, elements, nodes and
// elementIds are as they were; a mesh found on the way stays set.
bool AutoThickData::readMesh() {
    if (mesh.isNull()) {
        const auto found = host::PluginHelper::getMeshForGeometry(geometryReference);
        if (!found.isNull()) {
            mesh = found;
        }
    }
    if (mesh.isNull()) {
        return false;
    }
    cae::MeshDataQuery query;
    query.kind = cae::MeshDataQuery::ElementsAndNodes;
    mesh->queryData(query, 0);
    if (query.elementRecords.empty()) {
        return false;
    }
    // listed[i] is paired with elementRecords[i] purely by position, which is why lists of
    // different length are refused.
    Zyn::ZynSequence<std::uint64_t> listed;
    mesh->getElementIds(listed, true);
    if (listed.size() != query.elementRecords.size()) {
        return false;
    }
    for (std::size_t i = 0; i < query.elementRecords.size(); ++i) {
        elementIds.push_back(query.elementRecords[i].id);
        elements[query.elementRecords[i].id] = elementOf(query.elementRecords[i], query.nodeIds, listed[i]);
    }
    for (std::size_t i = 0; i < query.nodeIds.size(); ++i) {
        const NodeRecord& node = query.nodeRecords[i];
        nodes[query.nodeIds[i]] = {node.x, node.y, node.z};
    }
    return !elements.empty();
}

Zyn::ZynDouble3DPoint AutoThickData::elementCentroid(std::uint64_t id) const {
    const ElementRecord& element = elements.at(id);
    Zyn::ZynDouble3DPoint sum;
    const std::size_t count = std::min<std::size_t>(element.nodeCount, element.nodes.size());
    for (std::size_t k = 0; k < count; ++k) {
        const Zyn::ZynDouble3DPoint p = cornerAt(nodes, element, k);
        sum = {sum.x + p.x, sum.y + p.y, sum.z + p.z};
    }
    // The reciprocal is taken in single precision, as the records have always been averaged.
    const auto factor = static_cast<double>(1.0F / static_cast<float>(element.nodeCount));
    return {sum.x * factor, sum.y * factor, sum.z * factor};
}

// The cross product of the two unit sides is not scaled to length one. Corners (0,0,0), (1,0,0),
// (0,1,0) give sides (1,0,0) and about (-0.707,0.707,0), hence (0,0,0.707); the reverse corner
// order turns the sign.
Zyn::ZynDouble3DPoint AutoThickData::elementNormal(std::uint64_t id) const {
    const ElementRecord& element = elements.at(id);
    if (element.nodeCount < TriangleCorners) {
        throw std::invalid_argument("an element normal needs three corners");
    }
    const Zyn::ZynDouble3DPoint p0 = cornerAt(nodes, element, 0);
    const Zyn::ZynDouble3DPoint p1 = cornerAt(nodes, element, 1);
    const Zyn::ZynDouble3DPoint p2 = cornerAt(nodes, element, 2);
    return crossProduct(normalizeVector(difference(p1, p0)), normalizeVector(difference(p2, p1)));
}

// One thickness and offset, those of the first entry in elements, are applied to all listed
// elements and handed back through the references. Without elements the references keep their
// incoming values.
void AutoThickData::setSurfaceDistances(bool withOffset, double& thickness, double& offset) {
    if (elements.empty()) {
        return;
    }
    const ElementRecord& first = elements.begin()->second;
    thickness = first.thickness;
    offset = withOffset ? first.offset : 0.0;
    for (const std::uint64_t id : elementIds) {
        ElementRecord& element = elements.at(id);
        // The offset shifts the shell's middle, so upper and lower add up to the thickness:
        // thickness 2 and offset 0.25 give 1.25 and 0.75.
        element.upper = (offset + offset + thickness) * 0.5;
        element.lower = (thickness - (offset + offset)) * 0.5;
    }
}

// Unlike in setSurfaceDistances, each element uses its own thickness and offset. A face without a
// topology key or mesh body returns before arrays or an element is touched.
void AutoThickData::collectElementThickness(bool withOffset, ElementThicknessMap& arrays) {
    const auto key = host::topoKeyOfTopologyId(faceId());
    if (!key) {
        return;
    }
    const auto meshBody = host::GeomTopo(*key).getIMeshBody(false);
    if (meshBody.isNull()) {
        return;
    }
    // The entry is made on first use and extended afterwards, so faces sharing a mesh body end up
    // in one set of arrays. The three lists grow together, index for index.
    ElementThicknessArrays& out = arrays[meshBody];
    for (const std::uint64_t id : elementIds) {
        ElementRecord& element = elements.at(id);
        const double t = element.thickness;
        const double o = withOffset ? element.offset : 0.0;
        element.upper = ((2.0 * o) + t) * 0.5;
        element.lower = (t - (2.0 * o)) * 0.5;
        out.elementIds.push_back(id);
        out.thicknesses.push_back(t);
        out.offsets.push_back(o);
    }
}

// The value, query and argument lists are cleared along with the sections because they are indexed
// by section slot. A false return leaves sectionProperties empty, which makes readSectionValues
// try the read again.
bool MeshBodyRecord::read(const MeshBodyPointer& meshBody) {
    meshAttribution.release();
    sectionProperties.clear();
    thicknesses.clear();
    offsets.clear();
    thicknessQueries.clear();
    offsetQueries.clear();
    queryArguments.clear();
    if (meshBody.isNull() || host::AutoThicknessHelper::isMeshBodyInTrashBin(meshBody)) {
        return false;
    }
    const auto attributed = attributedBody(meshBody);
    if (!attributed.isNull()) {
        meshAttribution = attributed->getMeshAttribution(ModelAttribution);
    }
    if (meshAttribution.isNull()) {
        return false;
    }
    const auto& entries = meshAttribution->getEntries();
    if (entries.empty()) {
        return false;
    }
    // A lone entry has to be a usable section or the read fails, whereas the loop for several
    // entries accepts slots without one.
    if (entries.size() == 1) {
        if (entries.front().kind != SectionEntry || entries.front().section.isNull()) {
            return false;
        }
        sectionProperties.push_back(entries.front().section);
        return true;
    }
    for (const Zyn::EOM::AttributionEntry& entry : entries) {
        // An entry of another kind still takes a slot, left null, so that slot numbers equal entry
        // indices in the attribution. readElementValues uses the result of getEntryIndex directly
        // as the slot; if entry 0 were skipped, the section of entry 1 would be looked up in the
        // wrong place.
        sectionProperties.push_back(entry.kind == SectionEntry ? entry.section : SectionPointer());
    }
    return true;
}

void MeshBodyRecord::readThicknesses(const MeshBodyPointer& meshBody) {
    readSectionValues(*this, meshBody, {thicknesses, thicknessQueries, true});
}

void MeshBodyRecord::readOffsets(const MeshBodyPointer& meshBody) {
    readSectionValues(*this, meshBody, {offsets, offsetQueries, false});
}

// The record is kept even if its first read fails. Callers get a reference to the cached record
// itself, so thicknesses and offsets read into it later are there for the next caller.
MeshBodyRecord& getMeshBodyRecord(MeshBodyRecords& records, const MeshBodyPointer& meshBody) {
    auto found = records.find(meshBody);
    if (found == records.end()) {
        found = records.emplace(meshBody, MeshBodyRecord()).first;
        found->second.read(meshBody);
    }
    return found->second;
}

// A null attribution is cached as well, so a body without one is not asked again while its entry
// stays in the map.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeometryAttributionInterface> getGeometryAttribution(
    GeometryAttributions& attributions, const GeomBodyPointer& body) {
    auto found = attributions.find(body);
    if (found == attributions.end()) {
        const auto attributed = attributedBody(body);
        found = attributions
                    .emplace(body, attributed.isNull()
                                       ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeometryAttributionInterface>()
                                       : attributed->getGeometryAttribution())
                    .first;
    }
    return found->second;
}

}  // namespace drovek::vorla::plugin::modeling
