// What a pick and the other gestures of the view mean in each stage of the discrete-tie tool: the
// attachment points, then the reference point, which must not repeat an attachment point and must
// lie in the attachment points' part instance, and the confirming click that moves on or creates.

#include <set>
#include <utility>
#include <vector>

#include "host/api/base/pluginhelper.h"
#include "host/api/camera/pluginmath.h"
#include "host/api/connections/selectionparser.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/mesh/meshpart.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* NotCommonParentMessage = "MSG_NOT_COMMONPARENT";
constexpr int DuplicatePointId = 284005;
constexpr std::int32_t AreaPickType = 26;

using host::SelectFilter;

bool isPointPick(const host::EntityReference& pick) {
    return SelectFilter::isVertex(pick) || SelectFilter::isNode(pick);
}

bool isPlacePick(const host::EntityReference& pick) {
    return SelectFilter::isFace(pick) || SelectFilter::isEdge(pick);
}

void refuseDuplicate() {
    host::MessageHandler::showMessage(static_cast<unsigned>(DuplicatePointId), host::Severity::Warning);
    host::AtMouseInstruction::instance().show(DuplicatePointId);
}

void refuseOtherInstance() {
    host::MessageHandler::showMessage(host::LocalStr(NotCommonParentMessage, ""), host::Severity::Warning);
}

Zyn::ZynDouble3DPoint mouseAt(const host::GestureEventParameter& event) {
    const Zyn::ZynFloat3DPoint point = host::PluginMath::mousePoint(event.x, event.y);
    return {point.x, point.y, point.z};
}

host::EntityReferenceSequence parsedPicks(const DiscreteTieBizLogicSS::EntityList& list) {
    host::EntityReferenceSequence parsed;
    (void)host::SelectionParser::parse(host::EntConvert::toEntRefSeq(list), parsed, false);
    return parsed;
}

}  // namespace

// The mesh node ids the picks stand for, ascending and each once: a node's own, an element's, the
// nodes meshed on a piece of geometry (a bare point its own id, with `geometryIds`), the reference
// node id for an average point and, while the reference is typed, for anything else. A node or an
// element outside any mesh adds nothing.
std::set<std::uint64_t> DiscreteTieBizLogicSS::collectPickNodeIds(const host::EntityReferenceSequence& picks,
                                                                  bool geometryIds) const {
    std::set<std::uint64_t> ids;
    for (const host::EntityReference& pick : picks) {
        const bool element = SelectFilter::is1DElement(pick) || SelectFilter::is2DElement(pick) ||
                             SelectFilter::is3DElement(pick);
        if (SelectFilter::isNode(pick) || element) {
            if (!host::PluginHelper::getMeshPartByNode(pick) && SelectFilter::isNode(pick)) {
                continue;
            }
            if (SelectFilter::isNode(pick)) {
                ids.insert(static_cast<std::uint64_t>(pick.subId()));
            }
            for (const auto node : element ? host::MeshHelper::getNodes(pick) : std::vector<host::NodeId>()) {
                ids.insert(static_cast<std::uint64_t>(node));
            }
        } else if (isPointPick(pick) || isPlacePick(pick) || SelectFilter::isBody(pick)) {
            const auto nodes = host::GeomTopo(pick).getNodes();
            ids.insert(nodes.begin(), nodes.end());
            if (geometryIds && nodes.empty()) {
                ids.insert(static_cast<std::uint64_t>(pick.objectId()));
            }
        } else if (SelectFilter::isAveragePoint(pick) || coordinateSet_) {
            ids.insert(static_cast<std::uint64_t>(referenceNodeId_));
        }
    }
    return ids;
}

host::EntityReferenceSequence DiscreteTieBizLogicSS::filterOutNodeTies(
    const host::EntityReferenceSequence& picks) {
    host::EntityReferenceSequence kept;
    for (const host::EntityReference& pick : picks) {
        if (!host::DiscreteTieHelper::isNodeTie(pick) && !host::DiscreteTieHelper::isSubNodeTie(pick)) {
            kept.push_back(pick);
        }
    }
    return kept;
}

bool DiscreteTieBizLogicSS::togglePick(const host::EntityReferenceSequence& current,
                                       const host::EntityReference& picked,
                                       host::EntityReferenceSequence& out) {
    if (isPlacePick(picked)) {
        out = current;
        return false;
    }
    if (isPointPick(picked) && current.size() == 1) {
        if (host::GeometryHelp::isDuplicateVertexNode(picked, current[0])) {
            return true;
        }
        out = current;
        return false;
    }
    PicksWithout left = picksWithout(current, picked);
    out = std::move(left.picks);
    return left.wasPicked;
}

bool DiscreteTieBizLogicSS::isReferenceDuplicate(const host::EntityReference& pick) const {
    if (isPlacePick(pick)) {
        return false;
    }
    if (isPointPick(pick) && attachments_.size() == 1) {
        return host::GeometryHelp::isDuplicateVertexNode(pick, attachments_[0]);
    }
    return std::find(attachments_.begin(), attachments_.end(), pick) != attachments_.end();
}

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::onPick(const Event& event, const EntityList& list) {
    if (event.eventType == AreaPickType && attachmentStage_) {
        return {};
    }
    host::EntityReferenceSequence picks = filterOutNodeTies(parsedPicks(list));
    if (!lockDataService()) {
        return {};
    }
    if (stage_ == TieStage::AttachmentPoints) {
        pickAttachmentPoints(picks);
    } else if (stage_ == TieStage::ReferencePick) {
        if (!pickReferencePoint(event, picks)) {
            return {};
        }
    } else if (stage_ == TieStage::ReferenceGiven) {
        if (!picks.empty() && !pickReferencePoint(event, picks)) {
            return {};
        }
        placeManipulatorAtPick(event, list, picks);
    }
    refreshStageButtons();
    return {};
}

void DiscreteTieBizLogicSS::pickAttachmentPoints(host::EntityReferenceSequence picks) {
    if (hasReferenceEntity()) {
        host::EntityReferenceSequence candidates;
        if (togglePick(picks, reference_, candidates)) {
            refuseDuplicate();
        }
        if (!candidates.empty() && !host::DiscreteTieHelper::getCommonEOMInstance(candidates, {reference_})) {
            refuseOtherInstance();
            candidates = attachments_;
        }
        picks = candidates;
        syncSelection(picks);
    }
    compliantDofDone_ = false;
    attachments_ = picks;
    centrePointOnPicks();
    if (!autoApplied_) {
        if (hasReference()) {
            updateApplyEnabled();
            refreshReferencePreview();
        }
    } else if (!attachments_.empty()) {
        setStage(TieStage::ReferencePick);
    }
}

// False when the pick is refused or leaves no reference: the gesture ends there.
bool DiscreteTieBizLogicSS::pickReferencePoint(const Event& event, host::EntityReferenceSequence& picks) {
    if (picks.empty()) {
        return false;
    }
    if (isReferenceDuplicate(picks[0])) {
        refuseDuplicate();
        return false;
    }
    if (isPointPick(picks[0]) && !attachments_.empty()) {
        if (!host::DiscreteTieHelper::getCommonEOMInstance(attachments_, picks)) {
            picks.clear();
            refuseOtherInstance();
        }
        syncSelection(picks);
        if (picks.empty()) {
            return false;
        }
    }
    const host::EntityReference& pick = picks[0];
    if (!(pick == reference_)) {
        compliantDofDone_ = false;
    }
    reference_ = pick;
    if (isPlacePick(pick)) {
        Zyn::ZynDouble3DPoint nearest;
        const bool found = host::GeomTopo(pick).getNearestPoint(static_cast<float>(event.x),
                                                                static_cast<float>(event.y), nearest);
        coordinatePoint_ = found ? nearest : mouseAt(event);
        coordinateSet_ = true;
    } else if (SelectFilter::isAveragePoint(pick)) {
        coordinatePoint_ = toolPoint_;
        coordinateSet_ = true;
    } else {
        coordinateSet_ = false;
    }
    if (stage_ != TieStage::ReferencePick) {
        return true;
    }
    if (!autoApplied_) {
        updateApplyEnabled();
        setStage(TieStage::ReferenceGiven);
        return true;
    }
    Form form;
    if (readForm(form) && form.isCompliant && form.isCustomDof) {
        setStage(TieStage::CompliantDof);
    } else {
        createFromPicks();
    }
    return true;
}

void DiscreteTieBizLogicSS::placeManipulatorAtPick(const Event& event, const EntityList& list,
                                                   const host::EntityReferenceSequence& picks) {
    if (autoApplied_ || !manipulator_) {
        return;
    }
    if (manipulator_->isActive() || picks.empty()) {
        (void)onManipulatorMove(event, list);
        return;
    }
    refreshStageButtons();
    const host::EntityReference& pick = picks[0];
    const bool atCoordinate = isPlacePick(pick) || SelectFilter::isAveragePoint(pick);
    const Zyn::ZynDouble3DPoint at =
        atCoordinate ? coordinatePoint_
                     : host::RegionHelper::getNearestPoint(host::RegionHelper::getRegionPoints(picks));
    host::UTMPosition position;
    position.setLocation(at);
    position.setEulerAngle(0, 0, 0);
    manipulator_->setPosition(position);
    refreshReferencePreview();
    applyStageFilter();
    referencePreview_.setPrimaryPoints({at});
}

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::onPickFinished(const Event& /*event*/,
                                                          const EntityList& /*list*/) {
    Form form;
    if (!readForm(form)) {
        return {};
    }
    const bool compliantCustom = form.isCompliant && form.isCustomDof;
    if (autoApplied_) {
        if (stage_ == TieStage::ReferencePick && compliantCustom && hasReference()) {
            setStage(TieStage::CompliantDof);
        }
        return {};
    }
    switch (stage_) {
        case TieStage::AttachmentPoints:
            if (attachments_.empty()) {
                break;
            }
            if (hasReference()) {
                setStage(TieStage::ReferenceGiven);
                showReferencePreviewAt(coordinateSet_ ? coordinatePoint_ : getPickLocation(reference_));
            } else {
                referencePreview_.setSecondaryPoints(host::RegionHelper::getRegionPoints(attachments_));
                setStage(TieStage::ReferencePick);
            }
            break;
        case TieStage::ReferencePick:
        case TieStage::ReferenceGiven:
            if (attachments_.empty() || !hasReference()) {
                break;
            }
            if (compliantCustom) {
                setStage(TieStage::CompliantDof);
            } else {
                createFromPicks();
            }
            break;
        case TieStage::CompliantDof:
            if (compliantDofDone_) {
                createFromPicks();
            }
            break;
        default:
            break;
    }
    return {};
}

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::returnToFirstStage(const Event& /*event*/,
                                                              const EntityList& /*list*/) {
    if (!autoApplied_ && (stage_ == TieStage::ReferencePick || stage_ == TieStage::ReferenceGiven)) {
        setStage(TieStage::AttachmentPoints);
    }
    return {};
}

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::onPickAdded(const Event& event, const EntityList& /*list*/) {
    previewReferenceAtMouse(event, true);
    return {};
}

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::onMouseMove(const Event& event, const EntityList& /*list*/) {
    attachmentStage_ = false;
    mousePoint_ = mouseAt(event);
    if (stage_ == TieStage::ReferencePick && !hasReference()) {
        previewReferenceAtMouse(event, false);
    }
    return {};
}

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::onPreSelect(const Event& event, const EntityList& list) {
    showStageInstruction();
    if ((stage_ == TieStage::ReferencePick && hasReference()) || stage_ == TieStage::ReferenceGiven ||
        stage_ == TieStage::CompliantDof) {
        return {};
    }
    const host::EntityReferenceSequence hovered =
        host::EntConvert::toEntRefSeq(event.secondEntities ? event.secondEntities : list);
    if (!hovered.empty()) {
        if (stage_ == TieStage::ReferencePick && isReferenceDuplicate(hovered[0])) {
            host::AtMouseInstruction::instance().show(DuplicatePointId);
            return {};
        }
        previewHoverCandidate(hovered[0]);
    } else if (stage_ == TieStage::AttachmentPoints) {
        refreshReferencePreview();
    }
    return {};
}

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::onKey(const Event& event, const EntityList& list) {
    const bool escape = event.isEscape();
    if (event.keyCode == static_cast<std::int32_t>(host::GestureKeyCode::Escape) &&
        isCoordInputPanelShown()) {
        requestCoordInputPanel(host::panelkey::coordinput::Hide);
    }
    if (escape) {
        if (stage_ == TieStage::ReferenceGiven) {
            setStage(TieStage::ReferencePick);
        } else {
            setStage(TieStage::Reset);
            setStage(TieStage::AttachmentPoints);
        }
    }
    if (stage_ == TieStage::ReferenceGiven) {
        return onManipulatorMove(event, list);
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
