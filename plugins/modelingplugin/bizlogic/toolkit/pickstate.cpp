#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

void resetPickState(host::EntityReferenceSequence& remoteRegions, bool& hasRemotePoint,
                    Zyn::ZynDouble3DPoint& remotePoint) {
    remoteRegions.clear();
    hasRemotePoint = false;
    remotePoint = {};
}

bool filterReferencesByTypeIDs(const host::EntityReferenceSequence& source,
                               const Zyn::ZynSequence<std::uint64_t>& typeIds,
                               host::EntityReferenceSequence& kept) {
    kept.clear();
    for (const host::EntityReference& reference : source) {
        for (const std::uint64_t typeId : typeIds) {
            if (reference.typeId() == typeId) {
                kept.push_back(reference);
            }
        }
    }
    return !kept.empty();
}

}  // namespace drovek::vorla::plugin::modeling
