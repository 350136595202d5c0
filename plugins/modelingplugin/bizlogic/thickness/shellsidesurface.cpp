// The surface on one side of a meshed mid-surface's shell: each node moved to where the top (or
// bottom) of the shell lies there, by the mean over the elements around it of the offset and half
// the thickness their sections give them, handed to the geometry kernel's modify tool, which builds
// the sheet through the moved nodes.

#include <map>
#include <utility>

#include "host/api/geometry/geomtopo.h"
#include "host/api/geometry/modifytool.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/sectionvalues.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The distance from the mid-surface to the shell's side at one node: the mean over its elements.
double sideDistance(const Zyn::ZynSmartPointer<host::ZynIInverseRelationshipInterface>& relationship,
                    std::uint64_t node, const std::map<std::uint64_t, std::pair<double, double>>& values,
                    bool topSide) {
    Zyn::ZynSequence<Zyn::ZynIService> elements;
    (void)relationship->getElementsOfNode(node, elements);
    if (elements.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (const Zyn::ZynIService& service : elements) {
        const auto element = softCast<Zyn::PersistenceFW::CAEData::IElementInterface>(service);
        if (element.isNull()) {
            continue;
        }
        const auto found = values.find(static_cast<std::uint64_t>(element->getElementNumber()));
        if (found == values.end()) {
            continue;
        }
        const auto [thickness, offset] = found->second;
        sum += topSide ? offset + thickness / 2.0 : offset - thickness / 2.0;
    }
    return sum / static_cast<double>(elements.size());
}

}  // namespace

Zyn::ZynResult_22_3 AutoThicknessBizlogic::buildShellSideSurface(std::int32_t firstId, std::int32_t sheetId,
                                                                 bool topSide, std::int32_t /*unused*/,
                                                                 std::int32_t& firstOut,
                                                                 std::int32_t& secondOut) {
    const auto key = host::topoKeyOfTopologyId(sheetId);
    const auto modifier = softCast<host::TevkIModifyToolInterface>(host::getTevkModifyTool());
    if (!key || modifier.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    AutoThickData record;
    record.geometryReference = host::GeomTopo(*key).reference();
    if (!record.readMesh() || !record.buildInverseRelationship()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto meshBody = eomObjectOf<Zyn::EOM::IEOMMeshBodyInterface>(record.getMeshBody());
    if (meshBody.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynSequence<std::uint64_t> ids;
    (void)record.mesh->getElementIds(ids, true);
    MeshBodyRecords sections;
    ValueRange range;
    readElementValues(record, getMeshBodyRecord(sections, meshBody), meshBody,
                      {ids, true, false, RangeRule::FromFirstElement}, range);
    std::map<std::uint64_t, std::pair<double, double>> values;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        values[ids[k]] = {record.thicknessValues[k], record.offsetValues[k]};
    }
    host::PointSequence points;
    host::PointSequence normals;
    Zyn::ZynSequence<double> distances;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(record.nodeNormalCount()); ++i) {
        points.push_back(record.nodePosition(i));
        normals.push_back(record.nodeNormal(i));
        distances.push_back(sideDistance(record.inverseRelationship,
                                         record.nodeNormals[static_cast<std::size_t>(i)].node.id, values,
                                         topSide));
    }
    return modifier->buildSheetThroughOffsetNodes(firstId, sheetId, points, normals, distances, firstOut,
                                                  secondOut);
}

}  // namespace drovek::vorla::plugin::modeling
