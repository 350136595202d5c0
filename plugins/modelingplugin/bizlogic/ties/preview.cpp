// The discrete-tie tool's side of its two previews: the markers of the attachment points and of
// their centre, and the spider from the reference to the attachment points, in step with the
// picks, the mouse, the coordinate point and the stage.

#include "host/api/camera/pluginmath.h"
#include "host/api/loads/regions.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// A reference that is set is magenta; one that only follows the mouse, or a candidate, is white.
constexpr std::uint32_t SetColour = 0xFF00FF;
constexpr std::uint32_t CandidateColour = 0xFFFFFF;

bool showsAttachments(TieStage stage) {
    return stage == TieStage::ReferencePick || stage == TieStage::ReferenceGiven ||
           stage == TieStage::CompliantDof;
}

// The picks without the first one equal to `hovered`, or with it at the end when none is.
host::EntityReferenceSequence toggled(const host::EntityReferenceSequence& picks,
                                      const host::EntityReference& hovered) {
    host::EntityReferenceSequence out;
    bool dropped = false;
    for (const host::EntityReference& pick : picks) {
        if (!dropped && pick == hovered) {
            dropped = true;
            continue;
        }
        out.push_back(pick);
    }
    if (!dropped) {
        out.push_back(hovered);
    }
    return out;
}

Zyn::ZynDouble3DPoint widened(const Zyn::ZynFloat3DPoint& point) {
    return {point.x, point.y, point.z};
}

}  // namespace

std::uint32_t DiscreteTieBizLogicSS::referenceColour() const {
    return stage_ == TieStage::ReferencePick && !hasReference() ? CandidateColour : SetColour;
}

void DiscreteTieBizLogicSS::refreshAttachmentMarker() {
    if (!showsAttachments(stage_)) {
        attachmentPreview_.updateMaker(true, false);
        attachmentPreview_.updateSpider(true, false);
        return;
    }
    auto points = host::RegionHelper::getRegionPoints(attachments_);
    points.push_back(toolPoint_);
    attachmentPreview_.setSecondaryPoints(points);
    attachmentPreview_.setPrimaryPoints({toolPoint_});
    attachmentPreview_.updateMaker(true, true);
    attachmentPreview_.updateSpider(true, false);
}

void DiscreteTieBizLogicSS::refreshReferencePreview() {
    Zyn::ZynDouble3DPoint centre;
    if (coordinateSet_) {
        centre = coordinatePoint_;
    } else if (hasReferenceEntity()) {
        centre = getPickLocation(reference_);
    } else if (autoApplied_) {
        centre = mousePoint_;
    } else {
        return;
    }
    referencePreview_.setPrimaryPoints({centre});
    referencePreview_.setSecondaryPoints(host::RegionHelper::getRegionPoints(attachments_));
    referencePreview_.setColor(referenceColour());
    if (stage_ != TieStage::AttachmentPoints) {
        referencePreview_.updateMaker(true, true);
        referencePreview_.updateSpider(true, true);
        return;
    }
    referencePreview_.updateMaker(true, false);
    referencePreview_.updateSpider(true, !attachments_.empty());
}

void DiscreteTieBizLogicSS::previewReferenceAtMouse(const Event& event, bool updateLegs) {
    if (stage_ != TieStage::ReferencePick) {
        return;
    }
    if (attachments_.empty()) {
        referencePreview_.updateMaker(true, false);
        referencePreview_.updateSpider(true, false);
        return;
    }
    const Zyn::ZynDouble3DPoint centre = coordinateSet_ ? coordinatePoint_
                                         : hasReferenceEntity()
                                             ? getPickLocation(reference_)
                                             : widened(host::PluginMath::mousePoint(event.x, event.y));
    if (updateLegs) {
        referencePreview_.setSecondaryPoints(host::RegionHelper::getRegionPoints(attachments_));
    }
    referencePreview_.setColor(referenceColour());
    referencePreview_.setPrimaryPoints({centre});
    referencePreview_.updateMaker(true, true);
    referencePreview_.updateSpider(true, true);
}

void DiscreteTieBizLogicSS::previewHoverCandidate(const host::EntityReference& hovered) {
    const bool picking = stage_ == TieStage::AttachmentPoints;
    if ((!picking && attachments_.empty()) || (stage_ != TieStage::ReferencePick && !hasReference())) {
        referencePreview_.updateMaker(true, false);
        referencePreview_.updateSpider(true, false);
    }
    if (picking && hasReference()) {
        referencePreview_.setSecondaryPoints(
            host::RegionHelper::getRegionPoints(toggled(attachments_, hovered)));
        referencePreview_.setPrimaryPoints({coordinateSet_ ? coordinatePoint_ : getPickLocation(reference_)});
        referencePreview_.setColor(CandidateColour);
        referencePreview_.updateSpider(true, true);
        return;
    }
    if (stage_ == TieStage::ReferencePick &&
        (host::SelectFilter::isVertex(hovered) || host::SelectFilter::isNode(hovered))) {
        referencePreview_.setSecondaryPoints(host::RegionHelper::getRegionPoints(attachments_));
        referencePreview_.setPrimaryPoints({getPickLocation(hovered)});
        referencePreview_.setColor(CandidateColour);
        referencePreview_.updateMaker(true, true);
        referencePreview_.updateSpider(true, true);
    }
}

void DiscreteTieBizLogicSS::showReferencePreviewAt(const Zyn::ZynDouble3DPoint& point) {
    if (attachments_.empty()) {
        return;
    }
    referencePreview_.setSecondaryPoints(host::RegionHelper::getRegionPoints(attachments_));
    referencePreview_.setPrimaryPoints({point});
    referencePreview_.setColor(referenceColour());
    referencePreview_.updateMaker(true, true);
    referencePreview_.updateSpider(true, true);
}

}  // namespace drovek::vorla::plugin::modeling
