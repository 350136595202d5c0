/*
 * Rewrites the discrete regions that refer to given mesh bodies, leaving out the entries of the
 * listed elements. For each mesh body, the regions are found through its referencing objects, and
 * each is read whole, filtered in memory and written back in one call. Ids, values and mesh
 * positions are three parallel lists that must stay the same length. Mesh positions index the
 * region's own mesh list, so entries are matched by position and element id together.
 */
#include "plugins/modelingplugin/bizlogic/thickness/regionpruning.h"

#include <unordered_map>

#include "host/api/keys/loads.h"
#include "host/api/properties/sectionthickness.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling::thickness {
namespace {

using RegionData = Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionDataInterface>;
using Array64 = Zyn::DynamicArray::ArrayPtr1<std::int64_t>;
using ArrayOfValues = Zyn::DynamicArray::ArrayPtr1<double>;

constexpr std::int32_t ElementRegion = 1;

// Where the mesh body stands in the field's list, the last place when it stands there twice.
std::int64_t positionIn(const Zyn::EOM::MeshBodySequence& meshes,
                        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface>& meshBody) {
    std::int64_t position = -1;
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        if (!meshes[m].isNull() && meshes[m]->isSame(meshBody)) {
            position = static_cast<std::int64_t>(m);
        }
    }
    return position;
}

void pruneRegion(const RegionData& region,
                 const Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface>& meshBody,
                 const Zyn::ZynSequence<std::uint64_t>& ids) {
    const Zyn::EOM::MeshBodySequence meshes = region->getMeshList();
    const std::int64_t p = positionIn(meshes, meshBody);
    // A region that does not list the mesh body is left unwritten.
    if (p < 0) {
        return;
    }
    Zyn::ZynSequence<std::int64_t> oldIds;
    Zyn::ZynSequence<double> oldValues;
    Zyn::ZynSequence<std::int64_t> oldMeshes;
    region->readData(Zyn::EOM::IEOMDiscreteRegionDataInterface::AllEntries, oldIds, oldValues, oldMeshes);
    // Every field is pruned against the whole list; each listed id takes out one entry.
    std::unordered_map<std::int64_t, std::int32_t> leaving;
    for (const std::uint64_t id : ids) {
        ++leaving[static_cast<std::int64_t>(id)];
    }
    Zyn::ZynSequence<std::int64_t> newIds;
    Zyn::ZynSequence<double> newValues;
    Zyn::ZynSequence<std::int64_t> newMeshes;
    newIds.reserve(oldIds.size());
    newValues.reserve(oldIds.size());
    newMeshes.reserve(oldIds.size());
    bool emptied = true;
    for (std::size_t i = 0; i < oldIds.size(); ++i) {
        const std::int64_t m = oldMeshes[i];
        const std::int64_t renumbered = m > p && emptied ? m - 1 : m;
        // Element ids are matched within this mesh body alone; an equal id on another mesh body
        // keeps its entry.
        if (m == p) {
            const auto found = leaving.find(oldIds[i]);
            // The count falls with each entry taken out. If id 5 is listed once and has two
            // entries on this mesh body, the first goes, the second stays, and the mesh body then
            // keeps its place in the list.
            if (found != leaving.end() && found->second > 0) {
                --found->second;
                continue;
            }
            emptied = false;
        }
        newIds.push_back(oldIds[i]);
        newValues.push_back(oldValues[i]);
        newMeshes.push_back(renumbered);
    }
    Zyn::EOM::MeshBodySequence kept;
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        // A mesh body that is listed but has no entries at all is dropped too, since `emptied`
        // starts out true.
        if (!(emptied && static_cast<std::int64_t>(m) == p)) {
            kept.push_back(meshes[m]);
        }
    }
    (void)region->writeData(ElementRegion, Array64::overSequence(newIds),
                            ArrayOfValues::overSequence(newValues), Array64::overSequence(newMeshes), kept,
                            false);
}

}  // namespace

void pruneDiscreteRegions(const MeshBodyIdMap& elements) {
    for (const auto& [meshBody, ids] : elements) {
        if (meshBody.isNull()) {
            continue;
        }
        for (const auto& related :
             meshBody->getReferencingObjects(icu::UnicodeString(host::objectclass::DiscreteRegion))) {
            const RegionData region = softCast<Zyn::EOM::IEOMDiscreteRegionDataInterface>(related);
            if (!region.isNull()) {
                // A region that refers to two of the mesh bodies is pruned once for each. Its mesh
                // list and data are read afresh every time, so the second pass works on what the
                // first one wrote.
                pruneRegion(region, meshBody, ids);
            }
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling::thickness
