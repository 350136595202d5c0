// A record's mesh, the averaged shell normals at its nodes and the normals around one node, read
// through the node-to-element relation the host keeps as an index.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/nodenormals.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace cae = Zyn::PersistenceFW::CAEData;

// A null relation gives an empty list, so callers simply see a node without elements.
Zyn::ZynSequence<Zyn::ZynIService> elementsOfNode(
    const Zyn::ZynSmartPointer<host::ZynIInverseRelationshipInterface>& relationship, std::uint64_t nodeId) {
    Zyn::ZynSequence<Zyn::ZynIService> elements;
    if (!relationship.isNull()) {
        relationship->getElementsOfNode(nodeId, elements);
    }
    return elements;
}

}  // namespace

// A mesh found here is kept in the record, so the host is asked again only while none has been
// found.
FEMeshPointer AutoThickData::getMesh() {
    if (mesh.isNull()) {
        mesh = softCast<cae::IFEMeshInterface>(host::PluginHelper::getMeshForGeometry(geometryReference));
    }
    return mesh;
}

// Looks the mesh up as getMesh does but does not store it, so asking for the body leaves the
// record unchanged.
Zyn::ZynSmartPointer<cae::IMeshBodyInterface> AutoThickData::getMeshBody() {
    const FEMeshPointer found =
        mesh.isNull() ? FEMeshPointer(host::PluginHelper::getMeshForGeometry(geometryReference)) : mesh;
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> body;
    if (!found.isNull()) {
        found->getMeshBody(body);
    }
    return softCast<cae::IMeshBodyInterface>(body);
}

// Once buildInverseRelationship has made its snapshot, that is used, and later changes to nodes
// are not seen until the next build. Either way an unknown id gives the origin, not an error.
Zyn::ZynDouble3DPoint AutoThickData::positionOf(std::uint64_t id) const {
    if (nodePositions_) {
        return nodePositions_->at(id);
    }
    const auto found = nodes.find(id);
    return found == nodes.end() ? Zyn::ZynDouble3DPoint{} : found->second;
}

bool AutoThickData::normalOfElementAt(const Zyn::ZynIService& item, std::uint64_t nodeId,
                                      Zyn::ZynDouble3DPoint& normal) const {
    const auto element = softCast<cae::IElementInterface>(item);
    if (element.isNull()) {
        return false;
    }
    Zyn::ZynSequence<cae::MeshElementRecord> records;
    Zyn::ZynSequence<std::uint64_t> ids;
    element->getElementRecords(records);
    element->getNodeIds(ids);
    // The first record's node count has to match the id list, because elementNormalAtNode tells
    // triangles from quadrilaterals by the list's length alone.
    if (records.empty() || ids.empty() || records[0].nodeCount != ids.size()) {
        return false;
    }
    std::vector<std::uint64_t> nodeIds(ids.begin(), ids.end());
    std::vector<Zyn::ZynDouble3DPoint> positions;
    positions.reserve(nodeIds.size());
    for (const std::uint64_t id : nodeIds) {
        positions.push_back(positionOf(id));
    }
    const auto found = elementNormalAtNode(nodeIds, positions, nodeId);
    if (found) {
        normal = *found;
    }
    return found.has_value();
}

// The incoming value of normal goes into the sum without being counted, so the caller passes a
// fresh point. The mean is not scaled to unit length: (0,0,1) and (0,1,0) give (0,0.5,0.5).
// Elements that yield no normal do not count in the divisor, and if none yields one, normal stays
// untouched.
bool AutoThickData::averageNodeNormal(
    const Zyn::ZynSmartPointer<host::ZynIInverseRelationshipInterface>& relationship, const NodeRecord& node,
    Zyn::ZynDouble3DPoint& normal) {
    Zyn::ZynDouble3DPoint sum = normal;
    int count = 0;
    for (const Zyn::ZynIService& element : elementsOfNode(relationship, node.id)) {
        Zyn::ZynDouble3DPoint n;
        if (normalOfElementAt(element, node.id, n)) {
            sum = {sum.x + n.x, sum.y + n.y, sum.z + n.z};
            ++count;
        }
    }
    if (count == 0) {
        return false;
    }
    normal = {sum.x / count, sum.y / count, sum.z / count};
    return true;
}

// Needs nodes filled beforehand, since corner positions come from there and not from the node
// records read below.
bool AutoThickData::buildInverseRelationship() {
    if (getMesh().isNull()) {
        return false;
    }
    // Dropped before a new one is requested, so that after a failed build elementsOfNode finds no
    // relation instead of a stale one.
    inverseRelationship.release();
    const auto helper = softCast<host::ZynIInverseRelationshipHelperInterface>(
        host::ServiceHelper::getInverseRelationshipHelper());
    if (!helper.isNull()) {
        host::FEMeshSequence meshes;
        meshes.push_back(mesh);
        helper->getRelationship(meshes, inverseRelationship);
    }
    if (inverseRelationship.isNull()) {
        return false;
    }
    // Has to be set before the loop, where averageNodeNormal reaches positionOf for the nodes of
    // the elements around each node.
    nodePositions_ = std::make_shared<const NodePositions>(nodes);
    Zyn::ZynSequence<NodeRecord> records;
    mesh->getNodeRecords(records, 0);
    nodeNormals.reserve(nodeNormals.size() + records.size());
    for (const NodeRecord& record : records) {
        Zyn::ZynDouble3DPoint normal;
        // A node without a usable element gets no entry, so an index into nodeNormals is not an
        // index into the mesh's node records.
        if (averageNodeNormal(inverseRelationship, record, normal)) {
            nodeNormals.push_back({record, normal});
        }
    }
    return !nodeNormals.empty();
}

// The index counts entries of nodeNormals, not node ids. Normals are appended to out unaveraged,
// and the result is also true when out already held something on entry.
bool AutoThickData::elementNormalsAtNode(int i, Zyn::ZynSequence<Zyn::ZynDouble3DPoint>& out) {
    const std::uint64_t nodeId = nodeNormals.at(static_cast<std::size_t>(i)).node.id;
    // Without a relation (a later build failed) there are no elements to ask.
    for (const Zyn::ZynIService& element : elementsOfNode(inverseRelationship, nodeId)) {
        Zyn::ZynDouble3DPoint n;
        if (normalOfElementAt(element, nodeId, n)) {
            out.push_back(n);
        }
    }
    return !out.empty();
}

// The sign is tested before the cast, since -1 as std::size_t would be a huge index. An index out
// of range gives the origin.
Zyn::ZynDouble3DPoint AutoThickData::nodePosition(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= nodeNormals.size()) {
        return {};
    }
    const NodeRecord& node = nodeNormals[static_cast<std::size_t>(i)].node;
    return {node.x, node.y, node.z};
}

Zyn::ZynDouble3DPoint AutoThickData::nodeNormal(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= nodeNormals.size()) {
        return {};
    }
    return nodeNormals[static_cast<std::size_t>(i)].normal;
}

}  // namespace drovek::vorla::plugin::modeling
