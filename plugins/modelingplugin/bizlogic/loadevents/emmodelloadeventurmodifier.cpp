/*
 * Applies an edit bundle to an existing load event and keeps what is needed to undo and redo it.
 * The constructor runs the steps once: each looks for its own keys in the bundle, leaves its part
 * of the event alone when they are absent, and saves the old value or retires the old objects
 * before replacing them. Objects to regenerate are gathered in `record_`, which becomes `command`
 * if the judgement succeeds. Undo and redo then swap the orientation and toggle the same old and
 * new records, so they have to alternate, beginning with an undo.
 */
#include "plugins/modelingplugin/bizlogic/loadevents/emmodelloadeventurmodifier.h"

#include <string>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/properties/association.h"
#include "host/api/session/persistence.h"
#include "host/api/undo/urfactory.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loaddefinitionurbuilder.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventcasts.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadrepresentationur.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace loadevents;  // NOLINT(google-build-using-namespace): the bundle's keys
using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

constexpr const char* SuccessText = "MSG_MODEL_LOAD_MODIFIED_SUCCESS";
constexpr const char* OrientationKey = "orientation";
constexpr const char* OrientationSetKey = "checksetOrientation";
constexpr const char* ChangeNoticeKey = "fmparam";
constexpr const char* OperationName =
    "drovek::vorla::plugin::modeling::EMModelLoadEventURModifier::EMModelLoadEventURModifier";
// The change kind of the notice published after each undo and redo.
constexpr std::uint32_t ChangeNoticeKind = 3;

// The applications come from the event as loads, while a retire record takes base entities.
IBaseEntitySequence entitiesOfLoads(const Zyn::EOM::IEOMLoadEventSequence& loads) {
    IBaseEntitySequence entities;
    for (const auto& load : loads) {
        entities.push_back(strictCast<IBaseEntityInterface>(load));
    }
    return entities;
}

}  // namespace

// `modified` must not be null, since the steps use the event unchecked. Distribution type, remote
// region and definition set have to be settled before `replaceApplications`, which reads all three
// for the new links. The old applications' regions are collected before that step too, while the
// event still refers to them.
EMModelLoadEventURModifier::EMModelLoadEventURModifier(const EventPointer& modified, const DataBunch& bundle)
    : event(modified) {
    rename(bundle);
    record_ = URFactory::getURFull(icu::UnicodeString());
    record_->addEntitiesNeedToUpdate(appfw::IEntities{strictCast<appfw::IEntityInterface>(event)});
    generate(strictCast<Zyn::EOM::IEOMObjectInterface>(event));
    changeSettings(bundle);
    prepare();
    changeReferenceConstraint(bundle);
    // The first undo of the steps below swaps the orientation back, so it keeps the one from before.
    saveOrientation();
    orient(bundle);
    replaceRemotePoint(bundle);
    generateOldApplications();
    buildDefinitionStep(bundle);
    replaceApplications(bundle);
    judge(bundle);
}

void EMModelLoadEventURModifier::rename(const DataBunch& bundle) {
    icu::UnicodeString name;
    if (!bundle.getValue(NameKey, name)) {
        return;
    }
    // Read before the edit below, as the event has no other copy of its old name.
    savedValues.setValue(NameKey, event->getName());
    const auto entity = strictCast<appfw::IEntityInterface>(event);
    DataBunch properties;
    properties.setValue(NameKey, name);
    (void)host::EditEntityHelper(entity).setPropertiesEx(properties);
    // The name is read back from the event, so the browser shows what the event really holds after
    // the edit.
    host::ModelBrowserHelper().updateAttribute(entity, NameKey, Zyn::ZynAny_22_3(event->getName()), true);
}

// Accepts an empty pointer, so callers can pass the result of a soft cast directly.
void EMModelLoadEventURModifier::generate(const ObjectPointer& object) {
    if (object) {
        record_->addObjectsNeedToBulkGenerate(Zyn::EOM::IEOMObjectSequence{object});
    }
}

// An old value is saved only when the bundle brings a new one, so a key in `savedValues` also
// shows that the setting was part of the edit.
void EMModelLoadEventURModifier::changeSettings(const DataBunch& bundle) {
    icu::UnicodeString description;
    if (bundle.getValue(DescriptionKey, description)) {
        savedValues.setValue(DescriptionKey, event->getDescription());
        event->setDescription(description);
    }
    bool distributed = false;
    if (bundle.getValue(DistributionTypeKey, distributed)) {
        savedValues.setValue(DistributionTypeKey, event->getDistributionType());
        // `replaceApplications` reads the type back from the event, so new links get this value,
        // or the existing one if the edit left it out.
        event->setDistributionType(distributed);
    }
}

// Each call has its own guard and its result is dropped, so a failure reported by one does not
// keep the next from running.
void EMModelLoadEventURModifier::prepare() {
    (void)guardOperation(OperationName, false, [&] { return event->prepareModification1(), true; });
    (void)guardOperation(OperationName, false, [&] { return event->prepareModification2(), true; });
    (void)guardOperation(OperationName, false, [&] { return event->prepareModification3(), true; });
}

void EMModelLoadEventURModifier::changeReferenceConstraint(const DataBunch& bundle) {
    if (!bundle.hasData(ReferenceConstraintKey)) {
        return;
    }
    savedValues.setValue(ReferenceConstraintKey, event->getReferenceConstraint());
    // The panels send their choice with every edit: an empty list is the user's "none", which lets
    // go of the constraint the event referred to.
    if (referencesOf(bundle, ReferenceConstraintKey).empty()) {
        event->setReferenceConstraint({});
    } else if (const auto constraint = referenceConstraintOf(bundle)) {
        // A list that is not empty but gives no constraint leaves the current one in place.
        event->setReferenceConstraint(constraint);
    }
}

// Tells "not edited" from "edited to nothing". The standard system flag without a selected system
// changes nothing, and so does a bundle lacking any of the angle keys. With all the keys present
// but no angle set, the orientation is cleared; with at least one set, the angles are applied.
void EMModelLoadEventURModifier::orient(const DataBunch& bundle) {
    if (flagOf(bundle, UseStandardCoordSysKey)) {
        if (bundle.hasData(SelectedStandardCoordSysKey)) {
            applyCoordinateSystem(event, bundle);
        }
        return;
    }
    for (const char* key : OrientationKeys) {
        if (!bundle.hasData(key)) {
            return;
        }
    }
    const auto angles = anglesOf(bundle);
    if (!angles[0].isSet && !angles[1].isSet && !angles[2].isSet) {
        event->clearOrientation();
        return;
    }
    applyAngles(event, angles);
}

// The presence of the approach key says that the remote point was edited; its value then chooses
// between a new point and a direct load, for which the event's remote region is cleared.
void EMModelLoadEventURModifier::replaceRemotePoint(const DataBunch& bundle) {
    if (!bundle.hasData(CreationApproachKey)) {
        return;
    }
    // Held here because the event is about to lose its reference, and the old region is still
    // needed for regeneration and retirement below.
    const auto previous = event->getRemoteRegion();
    // The remote region may be empty or something other than a point; only a point has a node id
    // to give back.
    if (const auto point = softCast<Zyn::EOM::IEOMPointInterface>(previous);
        point && host::ServiceHelper::getCurrentModel()) {
        host::MeshHelper::releaseNodeId(point->getNodeId());
    }
    Zyn::ZynDouble3DPoint location;
    if (flagOf(bundle, CreationApproachKey) && bundle.getValue(RemotePointKey, location)) {
        remoteRegions = std::make_unique<RemoteRegionObjectsRecord>(buildRemoteRegionObjects(
            location.x, location.y, location.z, referencesOf(bundle, RemoteRegionsKey),
            referencesOf(bundle, RegionsKey)));
        event->setRemoteRegion(remoteRegions->getRegion());
        generate(softCast<Zyn::EOM::IEOMObjectInterface>(event->getRemoteRegion()));
    } else if (!flagOf(bundle, CreationApproachKey)) {
        event->clearRemoteRegion();
    }
    if (previous) {
        generate(strictCast<Zyn::EOM::IEOMObjectInterface>(previous));
        // The retired record is what an undo brings back, so it is made only when the event had a
        // remote region before.
        retiredRemoteRegions =
            std::make_unique<RemoteRegionObjectsRecord>(retireRemoteRegionObjects(previous));
    }
}

void EMModelLoadEventURModifier::generateRegions(const Zyn::EOM::IEOMLoadEventSequence& loads) {
    for (const auto& load : loads) {
        const auto application = softCast<Zyn::EOM::IEOMApplyAppRegLoadInterface>(load);
        // A load that does not apply to regions has none to regenerate and is skipped.
        if (!application) {
            continue;
        }
        Zyn::EOM::IEOMObjectSequence regions;
        for (const auto& region : application->getRegions()) {
            regions.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(region));
        }
        if (!regions.empty()) {
            record_->addObjectsNeedToBulkGenerate(regions);
        }
    }
}

// Has to run before `replaceApplications`, which clears or replaces the applications; afterwards
// the old regions could no longer be reached through the event.
void EMModelLoadEventURModifier::generateOldApplications() {
    if (event->hasApplications()) {
        generateRegions(event->getApplications());
    }
}

// Definitions take precedence over representations. With neither in the bundle, `definitionStep`
// stays null, which means the definitions were not edited, and undo and redo then skip them.
void EMModelLoadEventURModifier::buildDefinitionStep(const DataBunch& bundle) {
    const SetPointer set = event->getLoadDefinitionSet();
    Zyn::CmdParametersSequence definitionParams;
    Zyn::CmdParametersSequence representations;
    Zyn::CmdParametersSequence nameIndices;
    if (bundle.hasData(DefinitionsKey) && parameterListsOf(bundle, DefinitionParamsKey, definitionParams)) {
        auto builder = std::make_unique<LoadDefinitionURBuilder>(set, definitionEntities(bundle),
                                                                 bundlesOf(definitionParams));
        if (const auto built = builder->getLoadDefinitionSet()) {
            // Saved before the new index overwrites it.
            savedValues.setValue(ActiveDefinitionIndexKey, built->getActiveIndex());
            std::uint64_t index = bundle.getValueOr(ActiveDefinitionIndexKey, std::uint64_t{0});
            // Readers index the members with it: an index past them activates the first.
            if (index >= built->getDefinitions().size()) {
                index = 0;
            }
            built->setActiveIndex(index);
        }
        definitionStep = std::move(builder);
    } else if (parameterListsOf(bundle, RepresentationParamsKey, representations) &&
               parameterListsOf(bundle, NameIndexParamsKey, nameIndices)) {
        auto builder = std::make_unique<LoadRepresentationUR>(set, representations, nameIndices, true);
        if (const auto built = builder->getLoadDefinitionSet()) {
            const auto index =
                indexOfDefinition(built, bundle.getValueOr(ActiveRepresentationKey, icu::UnicodeString()));
            // With three definitions, a found index of 2 is kept, while 3 or more becomes 0.
            built->setActiveIndex(index < built->getDefinitions().size() ? index : 0);
        }
        definitionStep = std::move(builder);
    }
}

// Without a regions key the applications stay as they are. A node tie pick places the event on the
// tie and removes its applications; regions do the opposite and clear the tie first.
void EMModelLoadEventURModifier::replaceApplications(const DataBunch& bundle) {
    if (!bundle.hasData(RegionsKey)) {
        return;
    }
    const auto regions = referencesOf(bundle, RegionsKey);
    if (isNodeTiePick(regions)) {
        // Tells the judgement that the missing applications are intended.
        nodeTie_ = true;
        placeOnNodeTie(event, regions[0]);
        event->clearApplications();
        return;
    }
    event->clearNodeTieRegions();
    // Taken before `setApplications` below, since the retire record is built from the old list.
    const auto previous = event->getApplications();
    const SetPointer set = definitionStep ? definitionStep->getLoadDefinitionSet() : SetPointer();
    const auto remote = remoteRegions ? remoteRegions->getRegion() : ApplyObjectsRecord::RegionPointer();
    // Made in modify mode, so that undo can take these links out of the model and redo can bring
    // them back.
    applications =
        std::make_unique<ApplyObjectsRecord>(regions, set, event->getDistributionType(), remote, true);
    event->setApplications(applications->getApplyLoadEvents());
    // Retiring deletes the old links at once, so it comes after the event has been given its new
    // ones.
    retiredApplications = std::make_unique<ApplyObjectsRecord>(entitiesOfLoads(previous), true);
    // The old regions were added earlier; with the new ones, both sides of the change get
    // regenerated.
    generateRegions(applications->getApplyLoadEvents());
}

// The steps have already changed the event by now, and nothing is reverted here; the judgement
// decides the message and whether `command` receives the update record.
void EMModelLoadEventURModifier::judge(const DataBunch& bundle) {
    const StepJudgement judgement = judgeSteps(flagOf(bundle, CreationApproachKey), remoteRegions.get(),
                                               definitionStep.get(), applications.get(), nodeTie_);
    success = judgement.success;
    regionWarning = judgement.regionWarning;
    if (!success) {
        message = joinTexts(judgement.texts);
        record_.release();
        return;
    }
    // The record is handed over before `record_` lets go of it, so `command` keeps it alive.
    command = record_;
    record_.release();
    message = judgement.texts.empty() ? host::LocalStr(SuccessText).format(event->getName()).getUStr()
                                      : joinTexts(judgement.texts);
}

// The flag is saved beside the value, because an event without an orientation has to be cleared on
// undo rather than given a value.
void EMModelLoadEventURModifier::saveOrientation() {
    savedValues.setValue(OrientationKey, event->getOrientationValue());
    savedValues.setValue(OrientationSetKey, event->isOrientationSet());
}

// Exchanges the event's orientation with the saved one, so the same call serves both directions.
// If the event had A and the edit set B, undo puts A back and saves B, and redo puts B back and
// saves A. If it had none before, the saved flag is false: undo clears the orientation and saves B
// for the redo.
void EMModelLoadEventURModifier::swapOrientation() {
    const host::OrientationValue current = event->getOrientationValue();
    const bool currentSet = event->isOrientationSet();
    host::OrientationValue saved;
    if (!savedValues.getValueOr(OrientationSetKey, false)) {
        event->clearOrientation();
    } else if (savedValues.getValue(OrientationKey, saved)) {
        event->setOrientationValue(saved);
    }
    savedValues.setValue(OrientationKey, current);
    savedValues.setValue(OrientationSetKey, currentSet);
}

// The remote point of the state being left is marked deleted, that of the state coming back is
// marked live and becomes the event's. Only a modification that replaced or cleared the remote
// point touches the event's remote region.
void EMModelLoadEventURModifier::toggleRemote(RemoteRegionObjectsRecord* leaving,
                                              RemoteRegionObjectsRecord* coming) {
    if (leaving != nullptr) {
        markRegionObjectsDeleted(*leaving);
    }
    if (coming != nullptr) {
        markRegionObjectsDeleted(*coming);
        event->setRemoteRegion(coming->getRegion());
    } else if (leaving != nullptr) {
        // If the edit gave the event its first remote point, an undo has a record leaving and none
        // coming, so the event ends up without one; the redo then sets it again.
        event->clearRemoteRegion();
    }
}

// Both records are null when the edit did not replace the applications, and the event's list is
// then left alone. Otherwise the first undo deletes the new links, restores the old ones, which
// were deleted when they were retired, and gives them back to the event.
void EMModelLoadEventURModifier::toggleApplications(ApplyObjectsRecord* leaving, ApplyObjectsRecord* coming) {
    if (leaving != nullptr) {
        leaving->toggleApplyObjects();
    }
    if (coming != nullptr) {
        coming->toggleApplyObjects();
        event->setApplications(coming->getApplyLoadEvents());
    }
}

// Called last in undo and redo, so whoever receives the notice finds the event already in its
// final state. The key is sent with an empty value.
void EMModelLoadEventURModifier::publishChange() {
    DataBunch notice;
    notice.setAny(ChangeNoticeKey, Zyn::ZynAny_22_3());
    host::EOMChangeListBaseImpl::setupChanges(event, ChangeNoticeKind, notice, false, false);
}

// Mirrors `undo` with the roles of old and new exchanged: the retired objects leave and the ones
// made by the edit come back.
void EMModelLoadEventURModifier::redo() {
    if (!event) {
        return;
    }
    swapOrientation();
    toggleRemote(retiredRemoteRegions.get(), remoteRegions.get());
    // The same call is used in both directions, so the definition step has to keep track of its
    // own state.
    if (definitionStep) {
        definitionStep->undoRedo();
    }
    toggleApplications(retiredApplications.get(), applications.get());
    publishChange();
}

// The constructor has already applied the edit, so this is the first of the two to run.
void EMModelLoadEventURModifier::undo() {
    if (!event) {
        return;
    }
    swapOrientation();
    toggleRemote(remoteRegions.get(), retiredRemoteRegions.get());
    if (definitionStep) {
        definitionStep->undoRedo();
    }
    toggleApplications(applications.get(), retiredApplications.get());
    publishChange();
}

}  // namespace drovek::vorla::plugin::modeling
