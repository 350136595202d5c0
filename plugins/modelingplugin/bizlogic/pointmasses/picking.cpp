// What a pick means to the point-mass tool in each stage: the picks it takes, the rule that they
// lie on one part, the attachment regions and location they become, the problems it records, and
// the report of picks it refuses.

#include <algorithm>

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/conndatawrapper.h"
#include "host/api/display/highlightentity.h"
#include "host/api/keys/mesh.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/tools.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/eommodel.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace pointmass;
namespace key = host::panelkey::pointmass;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

// Types are compared by the numeric id that filterTypeId gives, the same kind of id that
// stageFilterTypes_ holds.
bool isPointMass(const host::EntityReference& pick) {
    return host::filterTypeId(pick) == host::filterTypeId(icu::UnicodeString(host::entitytype::PointMass));
}

// One matching pick is enough; the others may be of any type.
bool hasTypeOf(const host::EntityReferenceSequence& picks, const char16_t* type) {
    const std::uint32_t id = host::filterTypeId(icu::UnicodeString(type));
    return std::any_of(picks.begin(), picks.end(),
                       [id](const host::EntityReference& pick) { return host::filterTypeId(pick) == id; });
}

// The part or instance a pick lies on: the object it names, or the nearest of its owners that is one.
ObjectPointer partOrInstanceOf(const host::EntityReference& pick) {
    const auto objects = host::ServiceHelper::getEOMObjectFactory();
    ObjectPointer object = objects ? objects->openObject(pick) : ObjectPointer();
    // The walk goes up from owner to owner, for example from a face to its part. It ends with null
    // if no owner is a part or instance, and the callers take that as lying on no part.
    while (object && object->getTypeName() != host::objectclass::Part &&
           object->getTypeName() != host::objectclass::Instance) {
        object = object->getParent();
    }
    return object;
}

// An instance stands for its part.
ObjectPointer partOf(const ObjectPointer& object) {
    // Anything but an instance is returned unchanged, null included, so callers still have to
    // check that the result is a Part.
    if (object && object->getTypeName() == host::objectclass::Instance) {
        const auto instance = softCast<Zyn::EOM::IEOMInstanceInterface>(object);
        return instance ? ObjectPointer(instance->getPart()) : ObjectPointer();
    }
    return object;
}

// Compares ids rather than pointers, so two handles opened separately on one object count as the
// same. Null equals nothing, not even another null.
bool sameObject(const ObjectPointer& a, const ObjectPointer& b) {
    return a && b && a.target()->getInstanceID() == b.target()->getInstanceID();
}

}  // namespace

// Entry point for picks in every stage. It drops sets that don't concern the tool, treats an empty
// set as a deselection, and otherwise lets evaluateStagePicks store the picks before it moves the
// stage on or reports the problem.
void PointMassBizLogicSS::processStagePicks(const Event& event, const References& picks) {
    if (manipulatorEntity_ && manipulatorEntity_->isBusy()) {
        return;
    }
    // A single point mass among the picks discards the whole set, and what was picked before is
    // kept.
    if (std::any_of(picks.begin(), picks.end(), isPointMass)) {
        return;
    }
    // While the manipulator is shown, a set gets through only if it holds a vertex or a FEM node,
    // and none does in Rotation mode. An empty set stops here too, so it can't clear the location
    // being adjusted.
    if (manipulatorShown() &&
        (manipulatorEntity_->getMode() == host::manipulatormode::Rotation || picks.empty() ||
         (!hasTypeOf(picks, u"VERTEX") && !hasTypeOf(picks, host::entitytype::FEMNode)))) {
        return;
    }
    // Deselecting clears only what the current stage collects. Single clears regions and location
    // together, since one set of picks supplies both; Dual clears the regions in one stage and the
    // location in the other.
    if (picks.empty()) {
        if (selectionMode_ == selection::Single) {
            attachmentRegions_ = {};
            locationRefs_ = {};
            locationKind_ = location::None;
        } else if (currentStage_ == stage::Regions) {
            attachmentRegions_ = {};
        } else if (currentStage_ == stage::DualLocation) {
            locationRefs_ = {};
            // A typed location doesn't depend on a reference, so it survives the deselection.
            if (locationKind_ == location::Referenced) {
                locationKind_ = location::None;
            }
        }
        announceProperty(key::ApplyEnable);
        return;
    }
    if (evaluateStagePicks(picks)) {
        // Only a new point mass with auto-apply moves on by itself. In Dual, picking regions leads
        // to the location stage, and the next accepted pick sets DualDone and finishes. In Single
        // the first accepted pick finishes. An edit waits for Apply.
        if (!isEditing_ && autoAppliedMode_) {
            if (selectionMode_ == selection::Single) {
                currentStage_ = stage::Done;
                (void)finishStage(event, picks);
            } else if (currentStage_ == stage::Regions && !attachmentRegions_.empty()) {
                moveToLocationStage();
            } else if (currentStage_ == stage::DualLocation) {
                currentStage_ = stage::DualDone;
                (void)finishStage(event, picks);
            }
        }
        for (const char* each : {key::IsEnabled, key::IsPopulated, key::IsActive, key::TipColor}) {
            announceProperty(each);
        }
    } else {
        reportRejectedPicks();
    }
    announceProperty(key::ApplyEnable);
}

// Shows one recorded problem and forgets the rest, so that the next set of picks starts with none.
// If nothing was recorded, as when the stage filter let no pick through, no message appears.
void PointMassBizLogicSS::reportRejectedPicks() {
    // Has to be read now, because problems_ is emptied below.
    const bool severalLocations = problems_.count(text::NotOneLocation) != 0;
    if (!problems_.empty()) {
        clearToolHighlights(false);
        const int first = *problems_.begin();
        host::MessageHandler::showMessage(static_cast<unsigned>(first), host::Severity::Error);
        host::AtMouseInstruction::instance().showError(first, {});
        problems_.clear();
    }
    // takeDualLocation refuses several picks before it touches locationRefs_, so entry 0 is still
    // the earlier location. It is selected and highlighted again in place of the refused picks.
    if (severalLocations && !locationRefs_.empty()) {
        const References kept = host::PluginHelper::toInstanceEntRefs(References{locationRefs_[0]});
        if (!kept.empty() && !host::PluginHelper::getHighlightEntitySeq(kept).empty()) {
            selectInHost(kept);
            highlightEntities(kept, 0);
        }
    }
}

// Filters the picks by type, checks that they lie on one part, then hands them to the step for the
// current mode and stage. False means that nothing was accepted; the reason, if there is one to
// show, is in problems_.
bool PointMassBizLogicSS::evaluateStagePicks(const References& picks) {
    References kept;
    for (const host::EntityReference& pick : picks) {
        const std::uint32_t type = host::filterTypeId(pick);
        // Types the stage doesn't take are dropped without a problem, and the rest of the set
        // still counts: one allowed pick and one other leave a single pick in kept.
        if (!isPointMass(pick) &&
            std::find(stageFilterTypes_.begin(), stageFilterTypes_.end(), type) != stageFilterTypes_.end()) {
            kept.push_back(pick);
        }
    }
    if (kept.empty()) {
        return false;
    }
    if (!picksOnOnePart(kept)) {
        problems_.insert(text::NotOnePart);
        return false;
    }
    // The same picks serve as regions and as location. takeSingleLocation reads the regions that
    // takeAttachmentPicks has just stored, so the order matters, and it is skipped if the first
    // step fails.
    if (selectionMode_ == selection::Single && currentStage_ == stage::Location) {
        return takeAttachmentPicks(kept) && takeSingleLocation();
    }
    if (selectionMode_ == selection::Dual && currentStage_ == stage::Regions) {
        if (!takeAttachmentPicks(kept)) {
            return false;
        }
        if (!isEditing_) {
            if (!autoAppliedMode_) {
                host::AtMouseInstruction::instance().show(text::RegionsTaken);
            }
        } else {
            host::AtMouseInstruction::instance().show(text::RegionsTakenEdit);
            // A point mass being edited already has a location, so the preview can join the new
            // regions to it straight away. A new one has to wait for the location stage.
            updateSpiderPreview(toFloat(location_), collectAttachmentPoints(attachmentRegions_),
                                colour::Location, false);
            showMarkerAt(location_);
        }
        return true;
    }
    if (selectionMode_ == selection::Dual && currentStage_ == stage::DualLocation) {
        return takeDualLocation(kept);
    }
    // Finished stages take no picks.
    return false;
}

// The picks become the attachment regions, a point body standing for its node.
bool PointMassBizLogicSS::takeAttachmentPicks(const References& kept) {
    // The member is emptied first and filled only after every pick is converted. If the second of
    // three picks has no node, the result is no regions, neither the old ones nor a partial set.
    attachmentRegions_ = {};
    References regions;
    for (const host::EntityReference& pick : kept) {
        // Starts as the pick itself, so a pick that is not a point body passes through unchanged.
        host::EntityReference node = pick;
        if (host::ConnDataWrapper::isAcornBody(pick) &&
            !host::ConnDataWrapper::getAcornBodyNode(pick, node)) {
            problems_.insert(text::NoNode);
            return false;
        }
        regions.push_back(node);
    }
    attachmentRegions_ = regions;
    return true;
}

// Decides whether the picks name the location or only surround it. One vertex, node or tie
// reference point becomes the location, with one reference and no regions. One face, or two
// vertices, stay as regions, with the location at their centre and no reference.
bool PointMassBizLogicSS::takeSingleLocation() {
    // Type 0 stands in when there isn't exactly one pick. The size test below then fails before
    // the type is looked at.
    const std::uint32_t type = attachmentRegions_.size() == 1 ? host::filterTypeId(attachmentRegions_[0]) : 0;
    const bool referenced = attachmentRegions_.size() == 1 &&
                            (host::SelectFilter::isVertex(type) || host::SelectFilter::isNode(type) ||
                             host::SelectFilter::isTieReferencePoint(type));
    locationRefs_ = {};
    if (referenced) {
        locationRefs_ = References{attachmentRegions_[0]};
        locationKind_ = location::Referenced;
        // The centre has to be taken before the next line empties the regions it is computed from.
        location_ = pickCentre(attachmentRegions_);
        attachmentRegions_ = {};
        host::EntityReference node = locationRefs_[0];
        if (host::ConnDataWrapper::isAcornBody(node)) {
            if (!host::ConnDataWrapper::getAcornBodyNode(locationRefs_[0], node)) {
                problems_.insert(text::NoNode);
                return false;
            }
            locationRefs_ = References{node};
        }
    } else {
        locationKind_ = location::PickedPoint;
        location_ = pickCentre(attachmentRegions_);
    }
    // A location that is itself the pick has left no regions, so there is nothing to connect it to
    // and only the marker is shown.
    if (!attachmentRegions_.empty()) {
        updateSpiderPreview(toFloat(location_), collectAttachmentPoints(attachmentRegions_), colour::Location,
                            false);
    }
    showMarkerAt(location_);
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.close(host::AtMouseInstruction::CloseInstruction);
    instruction.setInstructionIcon(InstructionIcon);
    instruction.setErrorIcon(ErrorIcon);
    refreshPanelState();
    return true;
}

// Takes exactly one pick as the location and settles whether it also stays an attachment region.
// Any other number is refused before a member changes, so the earlier location is still there for
// reportRejectedPicks.
bool PointMassBizLogicSS::takeDualLocation(const References& kept) {
    if (kept.size() != 1) {
        problems_.insert(text::NotOneLocation);
        return false;
    }
    const host::EntityReference& pick = kept[0];
    locationRefs_ = kept;
    // Unless it is a connected node, the pick is taken out of the regions, so it is not both
    // location and region: with regions A and B, picking B leaves A. A connected node leaves the
    // regions as they are and counts as a Point.
    if (!host::MeshHelper::isConnectedNode(pick)) {
        References others;
        for (const host::EntityReference& region : attachmentRegions_) {
            if (!(region == pick)) {
                others.push_back(region);
            }
        }
        attachmentRegions_ = others;
        host::EntityReference node = pick;
        // The body is exchanged for its node only if no region is left once the pick is taken out.
        if (attachmentRegions_.empty() && host::ConnDataWrapper::isAcornBody(pick)) {
            if (!host::ConnDataWrapper::getAcornBodyNode(pick, node)) {
                problems_.insert(text::NoNode);
                return false;
            }
            locationRefs_ = References{node};
        }
        locationKind_ = location::Referenced;
    } else {
        locationKind_ = location::Point;
    }
    // Computed after locationRefs_ may have been changed from a body to its node, so the location
    // is that of the reference finally kept.
    location_ = pickCentre(locationRefs_);
    (void)showHideCoordInputPanel(host::panelkey::coordinput::Hide);
    // Without auto-apply the user may still adjust the location, so the manipulator is hidden
    // where it was and placed again at the new reference. With auto-apply processStagePicks
    // finishes the point mass next, and none of this is needed.
    if (!autoAppliedMode_) {
        auto& instruction = host::AtMouseInstruction::instance();
        instruction.close(host::AtMouseInstruction::CloseInstruction);
        instruction.setInstructionIcon(InstructionIcon);
        instruction.setErrorIcon(ErrorIcon);
        instruction.show(text::LocationTaken);
        if (manipulatorShown()) {
            manipulatorEntity_->hide();
        }
        if (!locationRefs_.empty()) {
            syncSelection({});
        }
        placeManipulator(host::manipulatormode::AtReference);
    }
    updateSpiderPreview(toFloat(pickCentre(References{locationRefs_[0]})),
                        collectAttachmentPoints(attachmentRegions_), colour::Location, false);
    showMarkerAt(location_);
    return true;
}

// Tells whether the picks, and in the location stage the regions already taken, belong to a single
// part. It only answers; evaluateStagePicks records the problem.
bool PointMassBizLogicSS::picksOnOnePart(const References& picks) {
    // There is nothing to compare in an empty set or a finished stage, nor in an edit that has no
    // point mass.
    if (picks.empty() || (selectionMode_ == selection::Single && currentStage_ != stage::Location) ||
        (selectionMode_ == selection::Dual && currentStage_ == stage::DualDone) ||
        (isEditing_ && !editedPointMass_)) {
        return false;
    }
    ObjectPointer owner;
    // For a new point mass the first pick decides the part. For an edit the owner of the point
    // mass does, so picks that agree with each other are still refused if they lie on a different
    // part.
    if (!isEditing_) {
        owner = partOf(partOrInstanceOf(picks[0]));
    } else if (const auto container = editedPointMass_->getOwner()) {
        owner = partOf(host::PluginHelper::pfwObject2EOMObject(container));
    }
    if (!owner || owner->getTypeName() != host::objectclass::Part) {
        return false;
    }
    References all = picks;
    // The location must lie on the same part as the regions from the stage before: regions on one
    // part and a location on another fail here.
    if (selectionMode_ == selection::Dual && currentStage_ == stage::DualLocation) {
        for (const host::EntityReference& region : attachmentRegions_) {
            all.push_back(region);
        }
    }
    // Each pick is traced to its part through its instance, so picks on two instances of one part
    // pass as being on the same part. A pick that leads to no part fails the whole set.
    return std::all_of(all.begin(), all.end(), [&owner](const host::EntityReference& pick) {
        const ObjectPointer part = partOf(partOrInstanceOf(pick));
        return part && part->getTypeName() == host::objectclass::Part && sameObject(part, owner);
    });
}

}  // namespace drovek::vorla::plugin::modeling
