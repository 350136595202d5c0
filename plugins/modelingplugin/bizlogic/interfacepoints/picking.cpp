// What a pick means in each stage of the interface-point tool: the regions, the remote point on a
// node or a vertex, or a gesture for the manipulator; the refusal of picks on another part; and the
// entity types each stage lets the user pick.

#include <algorithm>
#include <array>
#include <vector>

#include "host/api/base/pluginhelper.h"
#include "host/api/connections/selectionparser.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/display.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/mesh.h"
#include "host/api/keys/ties.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace interfacepoint;
using References = host::EntityReferenceSequence;
using Keys = std::vector<const char16_t*>;

const Keys& keysOfGroup(std::uint32_t group) {
    using Geometry = host::GeometryTypeKeys;
    static const Keys GeometryKeys{host::entitytype::FEMNode, Geometry::Vertex,        Geometry::Edge,
                                   Geometry::EdgeUnknown,     Geometry::EdgeWireframe, Geometry::EdgeLaminar,
                                   Geometry::EdgeNormal,      Geometry::EdgeGeneral,   Geometry::Face};
    static const Keys AxisGlyphKeys{host::entitytype::PreviewXYZAxis};
    static const Keys PointKeys{host::entitytype::FEMNode, Geometry::Vertex};
    static const Keys InterfacePointKeys{host::entitytype::InterfacePoint};
    static const Keys TieReferencePointKeys{host::entitytype::DiscreteTieRigidReferencePoint,
                                            host::entitytype::DiscreteTieCompliantReferencePoint};
    static const Keys None;
    switch (group) {
        case pick::Geometry:
            return GeometryKeys;
        case pick::AxisGlyph:
            return AxisGlyphKeys;
        case pick::Points:
            return PointKeys;
        case pick::InterfacePoints:
            return InterfacePointKeys;
        case pick::TieReferencePoints:
            return TieReferencePointKeys;
        default:
            return None;
    }
}

// The picks whose type a group of `mask` names, in their order.
References admitted(const References& picks, std::uint32_t mask) {
    const auto types = InterfacePointBizLogicSS::entityTypeIdsForPickMask(mask);
    References kept;
    std::copy_if(picks.begin(), picks.end(), std::back_inserter(kept),
                 [&](const host::EntityReference& pick) {
                     return std::find(types.begin(), types.end(), host::filterTypeId(pick)) != types.end();
                 });
    return kept;
}

}  // namespace

Zyn::ZynSequence<std::uint32_t> InterfacePointBizLogicSS::entityTypeIdsForPickMask(std::uint32_t mask) {
    // The lists are made once each; a group in two chosen bits gives its ids twice.
    static const std::array<std::uint32_t, 5> Groups{pick::Geometry, pick::AxisGlyph, pick::Points,
                                                     pick::InterfacePoints, pick::TieReferencePoints};
    Zyn::ZynSequence<std::uint32_t> ids;
    for (const std::uint32_t group : Groups) {
        if ((mask & group) == 0) {
            continue;
        }
        for (const std::uint32_t id : pickTypeIds(keysOfGroup(group))) {
            ids.push_back(id);
        }
    }
    return ids;
}

InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::onSelection(const Event& event,
                                                                       const PickedList& picks) {
    const References picked = host::EntConvert::toEntRefSeq(picks);
    References rejected;
    Result checked = validatePicks(picked, rejected);
    if (!checked.isOk()) {
        syncSelection(rejected);
        host::AtMouseInstruction::instance().showError(checked.status());
        host::MessageHandler::showMessage(static_cast<unsigned>(checked.status()), host::Severity::Error);
        return checked;
    }
    switch (stage_) {
        case stage::PickRegions:
        case stage::RegionsPicked:
            pickRegions(isRemote() ? picked : withoutExtraTies(picked));
            return {};
        case stage::PickRemote:
            pickRemote(event, picked);
            return {};
        case stage::TurnRegions:
            return forwardToManipulator(event, picks);
        case stage::PlaceRemote:
            repickRemote(event, picks, picked);
            return {};
        default:
            return {};
    }
}

// On its regions directly, a point takes one node-tie reference point alone; the host's selection
// shows what was kept.
References InterfacePointBizLogicSS::withoutExtraTies(const References& picks) const {
    References kept = withOneTieReferencePoint(picks, host::textkey::interfacepoint::Title);
    host::SelectionState::instance().select(host::SelectionMode::Replace, kept, selectionContextId_);
    return kept;
}

// The regions of the picks that can be regions; none sends the tool back to picking them.
void InterfacePointBizLogicSS::pickRegions(const References& picks) {
    const References picked = admitted(picks, pick::Regions);
    if (stage_ == stage::RegionsPicked) {
        if (picked.empty()) {
            setStage(stage::PickRegions);
            return;
        }
        picks_.regions = picked;
        preview_.setSecondaryPoints(host::RegionHelper::getRegionPoints(picks_.regions));
        preview_.updateMaker(false, true);
        preview_.updateSpider(false, true);
        return;
    }
    if (picked.empty()) {
        return;
    }
    picks_.regions = picked;
    setStage(stage::RegionsPicked);
    if (!isAutoApplied()) {
        return;
    }
    if (isRemote()) {
        setStage(stage::PickRemote);
    } else {
        (void)apply();
    }
}

void InterfacePointBizLogicSS::pickRemote(const Event& event, const References& picks) {
    if (!placeRemoteAt(event, picks)) {
        return;
    }
    if (isAutoApplied()) {
        (void)apply();
    } else {
        setStage(stage::PlaceRemote);
    }
}

// With the remote point placed, a node or a vertex moves the point and the manipulator there; any
// other pick, and every pick while a drag goes on, is the manipulator's.
void InterfacePointBizLogicSS::repickRemote(const Event& event, const PickedList& picks,
                                            const References& picked) {
    if (transform_.get() && transform_.get()->isActive()) {
        (void)forwardToManipulator(event, picks);
        return;
    }
    if (picked.empty()) {
        return;
    }
    if (admitted(picked, pick::RemotePoints).empty()) {
        (void)forwardToManipulator(event, picks);
        return;
    }
    if (!placeRemoteAt(event, picked)) {
        return;
    }
    if (host::UTMHelper* manipulator = transform_.get()) {
        transform_.placeAt(picks_.remotePoint);
        if (!manipulator->isVisible() && !orientation::isCurrentIntegCoordSysOff()) {
            manipulator->show();
        }
    }
    refreshPreview();
}

bool InterfacePointBizLogicSS::placeRemoteAt(const Event& event, const References& picks) {
    const References kept = admitted(picks, pick::RemotePoints);
    Zyn::ZynDouble3DPoint at;
    if (kept.empty() ||
        !firstPickLocation(static_cast<float>(event.x), static_cast<float>(event.y), kept, at)) {
        return false;
    }
    picks_.remotePoint = at;
    picks_.remoteRegions = kept;
    picks_.hasRemotePoint = false;
    return true;
}

// Picks on a part other than the one the regions lie on are refused: in the region stages the
// regions picked so far stay, and a remote point that is no node of a mesh must lie on their part.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::validatePicks(const References& picks,
                                                                         References& rejected) const {
    using host::SelectionParser;
    rejected = {};
    if (picks.empty()) {
        return {};
    }
    const Result refused(host::textid::interfacepoint::CrossPart);
    if (stage_ == stage::PickRegions || stage_ == stage::RegionsPicked) {
        rejected = picks_.regions;
        return SelectionParser::isCrossPartEntities(picks) || outsideEditedPart(picks) ? refused : Result();
    }
    if (stage_ == stage::PickRemote && !host::MeshHelper::isConnectedNode(picks[0])) {
        const bool crossPart =
            (!picks_.regions.empty() && SelectionParser::isCrossPartEntities(picks[0], picks_.regions)) ||
            outsideEditedPart(picks_.regions);
        return crossPart ? refused : Result();
    }
    return {};
}

// While a point is edited, its part is the one its picks must lie on.
bool InterfacePointBizLogicSS::outsideEditedPart(const References& picks) const {
    if (!part_) {
        return false;
    }
    return std::any_of(picks.begin(), picks.end(), [this](const host::EntityReference& pick) {
        const auto part = host::PluginHelper::getPart(pick);
        return !part || !part->isSame(softCast<Zyn::EOM::IEOMObjectInterface>(part_));
    });
}

// The entity behind the first reference: the part it lies on, also in an instance of the part.
InterfacePointBizLogicSS::EntityPointer InterfacePointBizLogicSS::ownerEntityOfFirstReference(
    const References& references) const {
    if (references.empty()) {
        return {};
    }
    const auto part = host::PluginHelper::getPart(references[0]);
    return part ? host::PluginHelper::getPartEntity(part) : EntityPointer();
}

}  // namespace drovek::vorla::plugin::modeling
