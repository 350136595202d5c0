/*
 * Turns picks and stored regions into the state a remote-point tool keeps: the remote picks, a
 * flag and a place. loadRemotePick fills that state from a region and resetPickState empties it,
 * both through the caller's references, so nothing is kept between calls. The flag decides whether
 * the place counts, since a place can outlive the pick it came from. regionsPicking builds on
 * picksWithout, and firstPickLocation asks pickPoint about one pick after another. The node-tie
 * functions work on the picks alone and tell the user when some are left out.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

#include <utility>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/loads/nodetie.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The screen position matters only for faces and edges, where one pick covers many points; a node
// or a vertex has one location whatever x and y are.
std::optional<Zyn::ZynDouble3DPoint> pickPoint(float x, float y, const host::EntityReference& pick) {
    using host::SelectFilter;
    if (SelectFilter::isFace(pick) || SelectFilter::isEdge(pick)) {
        Zyn::ZynDouble3DPoint point;
        if (host::GeomTopo(pick).getNearestPoint(x, y, point)) {
            return point;
        }
        // A face or edge without a nearest point ends the search for this pick, and the caller
        // goes on to the next one.
        return std::nullopt;
    }
    if (SelectFilter::isNode(pick)) {
        return host::MeshHelper::getNodeLocation(pick);
    }
    if (SelectFilter::isVertex(pick)) {
        return host::GeometryHelp::getLocation(pick);
    }
    return std::nullopt;
}

}  // namespace

void resetPickState(host::EntityReferenceSequence& remoteRegions, bool& hasRemotePoint,
                    Zyn::ZynDouble3DPoint& remotePoint) {
    remoteRegions.clear();
    hasRemotePoint = false;
    remotePoint = {};
}

PicksWithout picksWithout(const host::EntityReferenceSequence& picks, const host::EntityReference& piece) {
    PicksWithout left;
    for (const host::EntityReference& pick : picks) {
        // Every entry equal to the piece is left out, not just the first, so picks A, B, A without
        // A leave B alone.
        if (pick == piece) {
            left.wasPicked = true;
        } else {
            left.picks.push_back(pick);
        }
    }
    return left;
}

// Works on a copy, so a preview can call it repeatedly without changing the picks: with regions A
// and B, piece B gives A, and piece C gives A, B, C.
host::EntityReferenceSequence RemotePointPicks::regionsPicking(const host::EntityReference& piece) const {
    PicksWithout after = picksWithout(regions, piece);
    if (!after.wasPicked) {
        after.picks.push_back(piece);
    }
    // A member of a local is not moved on return by itself; without the move the sequence would be
    // copied.
    return std::move(after.picks);
}

void loadRemotePick(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& remote,
                    host::EntityReferenceSequence& remoteRegions, bool& hasRemotePoint,
                    Zyn::ZynDouble3DPoint& remotePoint) {
    // The place is not cleared here, so callers must read the flag before they use it.
    remoteRegions.clear();
    hasRemotePoint = false;
    // A point region is tried first and returns early, because its picks come from the region it
    // refers to and are not turned into instance references as those below are.
    if (const auto point = softCast<Zyn::EOM::IEOMPointInterface>(remote)) {
        remotePoint = point->getLocation();
        hasRemotePoint = true;
        remoteRegions = host::PluginHelper::getReferencedObjectFromAttachmentRegion(
            Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>(point->getRegion()));
        return;
    }
    // Any other kind of region, or a null one if the cast gives nothing, leaves the picks empty
    // and the flag false.
    if (!softCast<Zyn::EOM::IEOMApplicationRegionInterface>(remote)) {
        return;
    }
    remoteRegions = host::PluginHelper::toInstanceEntRefs(
        host::PluginHelper::getReferencedObjectFromAttachmentRegion(remote));
    // A region that stands for no point gives no remote point to stand on.
    if (const auto location = host::RegionHelper::getPointLocation(remote)) {
        remotePoint = *location;
        hasRemotePoint = true;
    }
}

Zyn::ZynSequence<std::uint32_t> pickTypeIds(std::span<const char16_t* const> typeKeys) {
    Zyn::ZynSequence<std::uint32_t> ids;
    for (const char16_t* type : typeKeys) {
        ids.push_back(host::filterTypeId(icu::UnicodeString(type)));
    }
    return ids;
}

bool filterReferencesByTypeIDs(const host::EntityReferenceSequence& source,
                               const Zyn::ZynSequence<std::uint64_t>& typeIds,
                               host::EntityReferenceSequence& kept) {
    // Source and kept must be different sequences, or this would empty the input before it is
    // read.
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

namespace {

constexpr const char* OneTiePointMessage = "MSG_SINGLE_NODETIE_REFPOINT";
constexpr const char* TiePointsDroppedMessage = "MSG_NODETIE_REFPOINT_REMOVE";

}  // namespace

bool firstPickLocation(float x, float y, const host::EntityReferenceSequence& picks,
                       Zyn::ZynDouble3DPoint& point) {
    // Order decides, not distance: with a body, a face the position misses and then a vertex, the
    // first two give no point and the vertex's location is taken.
    for (const host::EntityReference& pick : picks) {
        if (const auto found = pickPoint(x, y, pick)) {
            point = *found;
            return true;
        }
    }
    return false;
}

host::EntityReferenceSequence withOneTieReferencePoint(const host::EntityReferenceSequence& picks,
                                                       const char* toolText) {
    host::EntityReferenceSequence tiePoints;
    host::EntityReferenceSequence others = host::TieAssistantTool::filterOutTies(picks, tiePoints);
    if (tiePoints.empty()) {
        return others;
    }
    // Mixed picks are handled before the count, so two tie points picked with a face raise only
    // the message about dropped points, and the face is returned.
    if (!others.empty()) {
        host::MessageHandler::showMessage(host::LocalStr(TiePointsDroppedMessage), host::Severity::Warning);
        return others;
    }
    if (tiePoints.size() > 1) {
        host::MessageHandler::showMessage(
            host::LocalStr(OneTiePointMessage).format(host::LocalStr(toolText).getUStr()),
            host::Severity::Warning);
    }
    // The early return above guarantees that there is a first element.
    return host::EntityReferenceSequence{tiePoints[0]};
}

std::optional<host::EntityReference> tieReferencePick(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& point) {
    const host::EntityReference tie = host::TieAssistantTool::getNodeTieByReferencePoint(point);
    const auto root = host::ServiceHelper::getRootManager();
    // The root manager is needed to look the tie up, so its absence counts as finding no tie.
    if (tie.isNull() || !root) {
        return std::nullopt;
    }
    return host::TieAssistantTool::getNodeTieRefPointByEOMObj(
        softCast<Zyn::EOM::IEOMNodeTieInterface>(root->getEntity(tie)));
}

}  // namespace drovek::vorla::plugin::modeling
