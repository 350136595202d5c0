// One glue run: the touching pairs of each instance group, the glue that pairs have already (kept
// or updated), a glue patch per new pair, and one undo command for all of it.

#include <set>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/display/elementquality.h"
#include "host/api/keys/readiness.h"
#include "host/api/messages/localstr.h"
#include "host/api/parts/entitymanagers.h"
#include "host/api/parts/glueentities.h"
#include "host/api/properties/association.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/bizlogic/glue/gluegesturehandler.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickinstance.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Zyn::EOM::GlueSide;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

// A message key, not the text itself: recordCreation looks it up through LocalStr to name the undo
// command.
constexpr const char* GlueCreationLabel = "CMD_GLUE_CREATE";
// recordGlueObjects puts this string into the change data both as the key and as its value.
constexpr const char* GlueAddedKey = host::changekey::GlueAdded;
constexpr std::uint32_t GlueAddedChange = 0;
// "GluePatch_Using_Mininum_Tolerance_Value" beside a patch tolerance to use, and alone for the least.
constexpr std::int32_t UsesGivenPatchTolerance = 1;
constexpr std::int32_t UsesLeastPatchTolerance = 0;

// Counts objects by persistent id, so one that takes part in several pairs counts once: the pairs
// A-B and B-C give 3, not 4, and an object paired with itself gives 1.
std::size_t countDistinctObjects(const std::vector<host::GlueDetectionResult>& pairs) {
    std::set<Zyn::EOM::PersistentId> objects;
    for (const auto& pair : pairs) {
        objects.insert(POCompare::identifierOf(pair.firstObject));
        objects.insert(POCompare::identifierOf(pair.secondObject));
    }
    return objects.size();
}

// The objects whose glue changed: the one object a pair glues to itself, else the assembly
// representations of the instance that holds both sides.
void collectChangedObjects(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface>& rep,
                           std::set<ObjectPointer, EOMCompare>& changed) {
    const ObjectPointer first = rep->getObject(GlueSide::First);
    const ObjectPointer second = rep->getObject(GlueSide::Second);
    // An object glued to itself is the whole change, so the search for a common instance is left
    // out.
    if (first && second && first->isSame(second)) {
        changed.insert(first);
        return;
    }
    const auto holder = host::GlueHelper::getCommonInstance(
        softCast<Zyn::EOM::IEOMObjectInterface>(rep->getInstance(GlueSide::First)),
        softCast<Zyn::EOM::IEOMObjectInterface>(rep->getInstance(GlueSide::Second)));
    const auto representations =
        softCast<appfw::IAssemblyRepEntityManagerInterface>(host::EntityManagers::getAssemblyRepManager());
    // Without a common instance or a representation manager the pair adds nothing to `changed`;
    // the caller carries on with the other patches.
    if (!holder || !representations) {
        return;
    }
    for (const auto& representation :
         representations->getRepresentations(softCast<appfw::IEntityInterface>(holder))) {
        // The set compares with EOMCompare, so a representation reached through several patches is
        // recorded once.
        changed.insert(representation);
    }
}

// Lists the first side's filled slots, then the second's. Empty slots are skipped, so a position
// in the result does not tell which side or slot the object came from.
Zyn::EOM::IEOMObjectSequence optionalObjects(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface>& rep) {
    Zyn::EOM::IEOMObjectSequence objects;
    for (const GlueSide side : {GlueSide::First, GlueSide::Second}) {
        for (std::uint32_t slot = 0; slot < Zyn::EOM::IEOMGlueRepInterface::OptionalObjectCount; ++slot) {
            if (rep->hasOptionalObject(side, slot)) {
                objects.push_back(rep->getOptionalObject(side, slot));
            }
        }
    }
    return objects;
}

}  // namespace

// Appends to `pairs` and never clears it, so create can call this once per instance group and
// gather all the results in one list. Since each call sees one group, objects under different top
// instances are not paired with each other.
void GlueGestureHandler::detectGluePairs(const Entities& group, const SettedFloatValue& pairTolerance,
                                         std::vector<host::GlueDetectionResult>& pairs) {
    // Each object as the instance it was picked on places it.
    std::vector<host::GlueDetectionSide> objects;
    for (const auto& reference : group) {
        // The section check is repeated here because create can be given entities that did not
        // pass through collectGlueCandidates. A refused one is left out without a warning.
        if (!sectionHelper_.checking(reference)) {
            continue;
        }
        const auto object = host::PluginHelper::pfwObject2EOMObject(
            host::ServiceHelper::getRootManager()->findObject(reference.objectId()));
        if (object) {
            objects.push_back({instanceOfPick(reference), object});
        }
    }
    // A group with nothing left to test is no failed detection, so it returns before the
    // PairsNotFound warning can be set.
    if (objects.empty()) {
        return;
    }
    std::vector<host::GlueDetectionResult> found;
    // Detection writes to a local list, so a failed call leaves the pairs of earlier groups
    // untouched.
    if (!host::GlueCalculationHelper().DetectGlue(objects, pairTolerance, found)) {
        warningMessageIds_.insert(gluemsg::PairsNotFound);
        return;
    }
    pairs.insert(pairs.end(), found.begin(), found.end());
}

// Pairs glued already leave the run; with `updateExisting` their glue is listed for the update.
// A pair is glued already when glue joins its two objects where the pair's instances place them:
// glue of a part's other placing with the same neighbour is other glue.
void GlueGestureHandler::dropGluedPairs(bool updateExisting, appfw::IEntities& toUpdate) {
    const auto glues = softCast<appfw::IGlueEntityManagerInterface>(host::EntityManagers::getGlueManager());
    // Without the manager no pair can be recognised as glued, so all of them stay in the run as
    // new pairs.
    if (!glues) {
        return;
    }
    std::erase_if(pairRecords_, [&](const host::GlueDetectionResult& pair) {
        const EntityPointer glue =
            glues->getGlue(pair.firstObject, pair.first.instance, pair.secondObject, pair.second.instance);
        // No glue, or an entity that is not a glue entity, keeps the pair in the run.
        if (!softCast<appfw::IGlueEntityInterface>(glue)) {
            return false;
        }
        // The pair leaves the run in either case; the flag decides only whether its glue is
        // updated. When every pair is glued already and the flag is off, create therefore ends
        // with nothing to do.
        if (updateExisting) {
            toUpdate.push_back(glue);
        }
        return true;
    });
}

Zyn::ZynResult_22_3 GlueGestureHandler::create(Zyn::ZynResult_22_3& result, const EntityList& entities,
                                               const SettedFloatValue& pairTolerance,
                                               const SettedFloatValue& patchTolerance,
                                               appfw::IEntities& created, bool updateExisting,
                                               Command& outCommand) {
    // Failure is set first, so each early return reports it. Success is set only at the end, once
    // `outCommand` holds the record; on the early returns `outCommand` is not touched.
    result = Zyn::ZynResult_22_3::failure();
    // Pairs already waiting in pairRecords_ are taken as they are, and `entities` is then not
    // looked at. Only an empty list starts a detection, one instance group at a time.
    if (pairRecords_.empty()) {
        for (const auto& [instance, members] : groupByTopInstance(host::EntConvert::toEntRefSeq(entities))) {
            detectGluePairs(Entities(members.begin(), members.end()), pairTolerance, pairRecords_);
        }
    }
    appfw::IEntities toUpdate;
    dropGluedPairs(updateExisting, toUpdate);
    // The counts are taken after the glued pairs have been dropped. Ten pairs, four of them glued,
    // give 6 new and 4 updated, or 6 and 0 without `updateExisting`. A pair that is later refused
    // a patch still counts as new.
    newPairCount_ = pairRecords_.size();
    updatedGlueCount_ = toUpdate.size();
    if (newPairCount_ == 0 && updatedGlueCount_ == 0) {
        return result;
    }
    appfw::IEntities made;
    for (const auto& pair : pairRecords_) {
        buildGluePatch(pair, patchTolerance, made);
    }
    // Must come before pairRecords_ is cleared, since the count is read from the pairs.
    gluedObjectCount_ = countDistinctObjects(pairRecords_);
    // Every pair refused a patch and no glue is to be updated: nothing was made, so nothing is
    // handed back, as when there was nothing to glue at all.
    if (made.empty() && toUpdate.empty()) {
        pairRecords_.clear();
        return result;
    }
    host::SelectFilter::instance()->cleanHightlights();
    showCreated(made, created);
    // The record is made even if `made` is empty, as in a run that only updates:
    // updateExistingGlue adds to the same record, so creation and updates form one command.
    URFactory::Record record = recordCreation(made);
    updateExistingGlue(toUpdate, pairTolerance, patchTolerance, *record);
    // Reached only when something was made or is to be updated; the earlier returns leave the flag
    // as it was.
    updateExistedGluePatch_ = false;
    pairRecords_.clear();
    outCommand = record;
    result = Zyn::ZynResult_22_3();
    return result;
}

// Puts the new entities ahead of those the caller already had: `made` C with a caller list of A, B
// becomes C, A, B. Display, browser nodes and settings are applied to the new ones only.
void GlueGestureHandler::showCreated(const appfw::IEntities& made, appfw::IEntities& callerList) {
    appfw::IEntities joined;
    for (const auto& entity : made) {
        joined.push_back(entity);
    }
    for (const auto& entity : callerList) {
        joined.push_back(entity);
    }
    callerList = joined;
    host::PluginHelper::setShellVisibleCell(host::EntConvert::toEntRefSeq(made), true);
    for (const auto& entity : made) {
        // Only glue containers carry this setting; the other made entities fail the cast and are
        // passed over.
        if (const auto group = softCast<appfw::IGlueContainerEntityInterface>(entity)) {
            group->setBooleanSetting(true);
        }
    }
    host::ModelBrowserHelper().addNodes(made);
    // Tested after the join, so a single made entity is enough for the notice even if the caller's
    // list came in empty.
    if (!callerList.empty()) {
        if (const auto logic = softCast<host::ZynIFEMPluginBusLogicServiceInterface>(
                host::ServiceHelper::getFEMBussinessLogic())) {
            logic->notifyGlueChanged();
        }
    }
}

URFactory::Record GlueGestureHandler::recordCreation(const appfw::IEntities& made) {
    URFactory::Record record = URFactory::getGlueCreationUR(host::LocalStr(GlueCreationLabel).getUStr());
    record->addEntitiesAddTOMB(made);
    record->addEntitiesAddTomMgr(made);
    recordGlueObjects(made, *record);
    return record;
}

// The objects the new glue changes are generated again with it: the representations' optional
// objects, the meshes the glue joins, and the objects whose glue changed.
void GlueGestureHandler::recordGlueObjects(const appfw::IEntities& made, URModelingImpl1& record) {
    Zyn::EOM::IEOMObjectSequence representations;
    std::set<ObjectPointer, EOMCompare> changed;
    for (const auto& entity : made) {
        // `made` may also hold entities that are not glue patches, such as containers. They have
        // no glue representation to read, so they are skipped before the strict cast.
        if (!softCast<appfw::IGluePatchEntityInterface>(entity)) {
            continue;
        }
        const auto rep = strictCast<Zyn::EOM::IEOMGlueRepInterface>(entity);
        representations.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(rep));
        collectChangedObjects(rep, changed);
        record.addObjectsNeedToBulkGenerate(optionalObjects(rep));
    }
    if (!representations.empty()) {
        const auto meshes = host::GlueHelper::getRelatedContinuousMeshofGlues(representations);
        if (!meshes.empty()) {
            host::GlueHelper::notifyFEMtoRecordGlueRelatedContinuousMesh(meshes);
            Zyn::EOM::IEOMObjectSequence meshObjects;
            for (const auto& mesh : meshes) {
                if (const auto object =
                        host::PluginHelper::pfwObject2EOMObject(Zyn::ZynIService(mesh.target()))) {
                    meshObjects.push_back(object);
                }
            }
            record.addObjectsNeedToBulkGenerate(meshObjects);
        }
    }
    // The optional objects and meshes have been recorded by now; only the change list is left out
    // when no object's glue changed.
    if (changed.empty()) {
        return;
    }
    Zyn::EOM::IEOMObjectSequence objects;
    for (const auto& object : changed) {
        objects.push_back(object);
    }
    DataBunch payload;
    payload.setValue(GlueAddedKey, icu::UnicodeString(GlueAddedKey));
    // The three lists run in parallel, one entry per object: three changed objects need three
    // change codes and three copies of the payload.
    host::EOMChangeListBaseImpl::setupChanges(objects,
                                              std::vector<std::uint32_t>(objects.size(), GlueAddedChange),
                                              std::vector<DataBunch>(objects.size(), payload), false);
    record.addObjectsNeedToBulkGenerate(objects);
}

// Applies the tolerances to each existing glue at once and lists it in the creation record, so
// that undo treats the updates together with the new glue.
void GlueGestureHandler::updateExistingGlue(const appfw::IEntities& toUpdate,
                                            const SettedFloatValue& pairTolerance,
                                            const SettedFloatValue& patchTolerance, URModelingImpl1& record) {
    for (const auto& glue : toUpdate) {
        DataBunch bunch;
        bunch.setValue(gluekey::PairTolerance, pairTolerance);
        // The sign chooses the mode: 0.0 still counts as a given tolerance and is passed on with
        // flag 1, while -1.0 sets flag 0 and passes no patch tolerance.
        if (patchTolerance.value >= 0.0) {
            bunch.setValue(gluekey::UseMinimumPatchTolerance, UsesGivenPatchTolerance);
            bunch.setValue(gluekey::PatchTolerance, patchTolerance);
        } else {
            bunch.setValue(gluekey::UseMinimumPatchTolerance, UsesLeastPatchTolerance);
        }
        // The glue is told to work without undo of its own, and the command it hands back is
        // dropped: the shared record covers the update, and a second command would split the run
        // in two.
        bunch.setValue(host::gluekey::WithoutUndo, true);
        Command ignored;
        (void)glue->applyParameters(bunch.toCmdParams(), ignored);
        appfw::IEntities one;
        one.push_back(glue);
        record.addEntitiesNeedToUpdate(one);
    }
}

}  // namespace drovek::vorla::plugin::modeling
