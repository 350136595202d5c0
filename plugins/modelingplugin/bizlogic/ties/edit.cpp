// The edit of a container's ties as "EditDiscreteTie" brings it back: node ties redefined,
// renamed or given other degrees of freedom (and moved to the discrete ties of another instance
// when their points now lie there), discrete ties and node ties deleted, discrete ties renamed and
// added (in the edited container), all in one undo command, with one message that sums it up.

#include <algorithm>

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/connections/tierecords.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/nodetie.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/eommodel.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/ties/tieforms.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::tieeditkey;
namespace tiekey = host::tiekey;

constexpr const char16_t* EditLabel = u"Edit Discrete Ties";
constexpr const char* UpdatedMessage = "MSG_DISCRETE_TIE_UPDATED";
constexpr const char* UpdateFailedMessage = "MSG_WARNING_UPDATED_FAILED";
constexpr const char* DuplicatePointsText = "MSG_NODETIE_DUPLICATE_POINTS";
// From here the texts come in pairs for countPart: the "One" text is filled with a name, the
// "Many" text with a count and, for deleted and added ties, one of the nouns below.
constexpr const char* ReparentedOne = "MSG_TIE_REPARENTED";
constexpr const char* ReparentedMany = "MSG_MULTITIE_REPARENTED";
constexpr const char* DeletedOne = "MSG_TIE_DELETED";
constexpr const char* DeletedMany = "MSG_MULTITIE_DELETED";
constexpr const char* AddedOne = "MSG_TIE_ADDED";
constexpr const char* AddedMany = "MSG_MULTITIE_ADDED";
constexpr const char* NodeTiesNoun = "MSG_MULTINODE_TIE";
constexpr const char* DiscreteTiesNoun = "MSG_MULTIDISCRETE_TIE";

using Strings = Zyn::StringUtilityInstance_22_3;
using EntityPointer = DiscreteTieBizLogicSS::EntityPointer;
using RepPointer = DiscreteTieBizLogicSS::RepPointer;
using NodeTiePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface>;
using Names = std::vector<icu::UnicodeString>;

// What one edit collects for its undo record, the browser and its message.
struct EditRun {
    // Needed by reparent and addTies without a check of their own; editTies therefore fails before
    // any change when it cannot be had.
    Zyn::ZynSmartPointer<appfw::IDiscreteTieRepEntityManagerInterface> manager;
    // May be null: objectAt then finds nothing, and updates and deletions given by path are passed
    // over one by one.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectFactoryInterface> objects;
    // The lists from here to `leaving` are only gathered while the changes are applied. recordEdit
    // reads them once at the end, so the objects to delete stay in the model until every change
    // has been worked through.
    appfw::IEntities addToManagers;
    appfw::IEntities toUpdate;
    appfw::IEntities removeFromManagers;
    appfw::IEntities removeFromBrowser;
    appfw::IEntities addToBrowser;
    Zyn::EOM::IEOMObjectSequence toGenerate;
    Zyn::EOM::IEOMObjectSequence toDelete;
    // Entities of deleted node ties, which leave their managers.
    appfw::IEntities leaving;
    // These names serve the message alone. They are copied while the changes are applied, before
    // recordEdit deletes anything.
    Names reparented;
    Names deletedNodeTies;
    Names addedTies;
    Names deletedTies;
};

// Gives null for a missing factory, an unknown path or an object of another kind, so callers need
// a single test before they skip the path.
template <class I>
Zyn::ZynSmartPointer<I> objectAt(const EditRun& run, const icu::UnicodeString& path) {
    return run.objects ? softCast<I>(run.objects->getObjectByPath(path)) : Zyn::ZynSmartPointer<I>();
}

// A missing key and a null list both come back as an empty sequence; callers have only emptiness
// to test, and must do so before they index it.
host::EntityReferenceSequence referencesOf(const DataBunch& element, const char* name) {
    EntityReferenceList list;
    return element.getValue(name, list) && list ? host::EntConvert::toEntRefSeq(list)
                                                : host::EntityReferenceSequence();
}

// The degrees of freedom of a change: a mask, else a degree-of-freedom text, else `current`.
std::uint64_t dofOf(const DataBunch& element, std::uint64_t current) {
    std::int64_t mask = 0;
    // The same key may hold a number or a text, so the number is tried first. An element with
    // neither, such as one that only renames the tie, keeps the degrees of freedom it had.
    if (element.getValue(key::Dof, mask)) {
        return static_cast<std::uint64_t>(mask);
    }
    std::string text;
    if (element.getValue(key::Dof, text)) {
        return host::BitDegreeFreedom::fromDegreeFreedom(host::DegreeFreedom(dofCodeOf(text))).toInt();
    }
    return current;
}

// The picks a node tie's reference point stands on; none for a typed point.
host::EntityReferenceSequence referencePicksOf(Zyn::EOM::IEOMNodeTieInterface& tie) {
    host::EntityReferenceSequence picks;
    bool typed = false;
    Zyn::ZynDouble3DPoint place;
    // The helper also reports whether the point was typed and where it lies; both are dropped
    // here, since callers only want the picks.
    host::DiscreteTieHelper::getReferencePointByEOMRegions({tie.getReferenceRegion()}, picks, typed, place);
    return picks;
}

// The new points of a node tie, as the element gives them.
struct NewPoints {
    host::EntityReferenceSequence attachments;
    host::EntityReferenceSequence references;
    bool hasTransformPoint = false;
    Zyn::ZynDouble3DPoint transformPoint;
    // 0 stands for no id given; moveReferencePoint then takes the next available node id.
    std::uint64_t refPointId = 0;
    bool referenceChanged = false;
};

// Reads the points an element brings and decides whether the reference point has to be rebuilt.
// The tie itself is only read, so movePoints can still refuse the result without having to restore
// anything.
NewPoints pointsOf(const DataBunch& element, Zyn::EOM::IEOMNodeTieInterface& tie) {
    NewPoints points;
    points.attachments = referencesOf(element, key::Region);
    const auto newReferences = referencesOf(element, tiekey::ReferencePoint);
    points.hasTransformPoint = element.getValueOr(tiekey::HasTransformPoint, false);
    points.transformPoint = element.getValueOr(tiekey::TransformPoint, Zyn::ZynDouble3DPoint());
    points.refPointId = element.getValueOr(tiekey::RefPointId, std::uint64_t{0});
    if (points.hasTransformPoint) {
        const auto current = softCast<Zyn::EOM::IEOMPointInterface>(tie.getReferenceRegion());
        // A typed point is told apart by its node id: with node 12 in the model, an element with
        // id 12 leaves the reference alone, while id 15 replaces it. A reference that is no point
        // at present, being a picked region, is replaced whatever the id.
        points.referenceChanged =
            !current || static_cast<std::uint64_t>(current->getNodeId()) != points.refPointId;
    } else {
        // For picked references, a list that is not empty counts as a change without being
        // compared with the present picks; an empty one means the element leaves the reference as
        // it is.
        points.referenceChanged = !newReferences.empty();
    }
    // An unchanged reference is filled in from the model, so that the check in movePoints weighs
    // new attachment points against the reference the tie really keeps.
    points.references = points.referenceChanged ? newReferences : referencePicksOf(tie);
    return points;
}

// The node tie's new reference point; what acted on the old one acts on the new one, and the old
// one leaves the model. A point without a place changes nothing.
void moveReferencePoint(const NewPoints& points, const NodeTiePointer& tie, EditRun& run) {
    // The record only carries the points to buildReferenceRegion, which takes them in this form;
    // it is not stored anywhere.
    NodeTie record;
    record.distributionProperty = true;
    record.distributionType = true;
    record.attachmentPoints = host::EntConvert::toEntRefList(points.attachments);
    record.referencePoint = host::EntConvert::toEntRefList(points.references);
    record.hasTransformPoint = points.hasTransformPoint;
    record.transformPoint = points.transformPoint;
    record.refPointID = points.refPointId;
    // A new typed point needs a node id of its own. An id that came with the element is kept.
    if (points.hasTransformPoint && record.refPointID == 0) {
        record.refPointID = static_cast<std::uint64_t>(host::MeshHelper::getNextAvailableNodeId());
    }
    const auto region = host::DiscreteTieHelper::buildReferenceRegion(record, tie);
    // Leaving here comes before the first change to the tie, so its old reference stays in place
    // and is not put up for deletion.
    if (!region) {
        return;
    }
    // The old region must be fetched before the new one is set: it is needed afterwards both to
    // move what refers to it and to be deleted.
    const auto before = tie->getReferenceRegion();
    tie->setReferenceRegion(region);
    (void)host::PluginHelper::bulkGenerateObjects(
        host::TieAssistantTool::updateRelatedObjectsToRefPoint(before, region));
    // Only noted for deletion here, after the objects that used the old region have been pointed
    // at the new one. A tie that had no reference has nothing to give up.
    if (before) {
        run.toDelete.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(before));
    }
}

// New attachment points take regions of their own; the regions they replace leave the model.
void moveAttachmentPoints(const host::EntityReferenceSequence& attachments, const NodeTiePointer& tie,
                          EditRun& run) {
    const auto before = tie->getAttachmentRegions();
    const auto current = host::DiscreteTieHelper::getAttachmentPointsByEOMRegions(before);
    // Both length and order count: [A, B] against [A, B] changes nothing, while [B, A] or [A, B,
    // C] builds new regions. Without this test an edit that leaves the points alone would still
    // replace the regions.
    if (std::equal(current.begin(), current.end(), attachments.begin(), attachments.end())) {
        return;
    }
    // The tie gets its new regions before the old ones are listed, so by the time recordEdit
    // deletes those the tie no longer uses them.
    tie->setAttachmentRegions(host::DiscreteTieHelper::buildAttachmentRegions(attachments, tie));
    for (const auto& region : before) {
        run.toDelete.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(region));
    }
}

// The attachment points and the reference point; false, with the warning shown, for points that
// make no tie.
bool movePoints(const DataBunch& element, const NodeTiePointer& tie, EditRun& run) {
    const NewPoints points = pointsOf(element, *tie);
    // Without attachment points in the element the present ones stay, and the check is not made
    // either; the reference point may still change below.
    if (!points.attachments.empty()) {
        // The check comes before both moves, so a refused tie keeps its old points. The false
        // returned also makes updateNodeTie drop the rest of the element, its new name included.
        if (!DiscreteTieBizLogicSS::validateTiePoints(points.attachments, points.hasTransformPoint,
                                                      points.references)) {
            host::MessageHandler::showMessage(
                host::LocalStr(UpdateFailedMessage)
                    .format(tie->getName(), host::LocalStr(DuplicatePointsText).getUStr()),
                host::Severity::Warning);
            return false;
        }
        moveAttachmentPoints(points.attachments, tie, run);
    }
    if (points.referenceChanged) {
        moveReferencePoint(points, tie, run);
    }
    return true;
}

// Applies the values the element holds and leaves the others alone, so a partial element with just
// a name and a full redefinition can both pass through here.
void redefine(const DataBunch& element, const NodeTiePointer& tie) {
    if (element.hasData(key::Name)) {
        (void)tie->setName(element.getValueOr(key::Name, icu::UnicodeString()));
    }
    if (element.hasData(key::Description)) {
        tie->setDescription(element.getValueOr(key::Description, icu::UnicodeString()));
    }
    // The present definition is the starting point and each missing key falls back to its own old
    // value. An element that brings only degrees of freedom thus keeps the compliant and custom
    // settings.
    Zyn::EOM::NodeTieDefinition definition = tie->getDefinition();
    definition.compliant = element.getValueOr(key::Compliant, definition.compliant);
    definition.custom = element.getValueOr(key::Custom, definition.custom);
    definition.individualDof = element.getValueOr(tiekey::DofDefinition, definition.individualDof);
    definition.dof = dofOf(element, definition.dof);
    tie->setDefinition(definition);
    // The panel sends every row of the attachment points it shows, new points' rows among them.
    AttachmentDofs attachmentDofs;
    // The test uses the definition just written, so an element that turns on compliant and custom
    // can bring its rows along. For other ties the rows are ignored, even when sent.
    if (definition.compliant && definition.custom && element.getValue(key::AttachmentDofs, attachmentDofs)) {
        tie->setAttachmentDofs(attachmentDofs);
    }
}

// The discrete tie of the node tie's kind on its new instance, found or made, in that instance's
// group; the node tie moves into it.
void reparent(const NodeTiePointer& tie, const EntityPointer& instance, const icu::UnicodeString& newName,
              EditRun& run) {
    auto& groups = host::DisplayNodeManager::instance();
    // The group is first looked up and only then asked for in a way that may make it, because
    // `groupMade` decides further down which node the browser has to gain.
    EntityPointer group = groups.queryDiscreteTieGroup(instance);
    const bool groupMade = !group;
    if (groupMade) {
        group = groups.getDiscreteTieGroup(instance, false, false);
    }
    // Without a group the node tie stays in its present discrete tie and is not counted as moved;
    // the same holds for a missing representation below.
    if (!group) {
        return;
    }
    const auto definition = tie->getDefinition();
    // The last argument tells a search from a creation: false only looks for a tie with this
    // definition on the instance, true makes one. Two calls are used so that `repMade` records
    // which it was.
    RepPointer rep =
        run.manager->findOrCreate(definition.compliant, definition.custom, definition.dof, instance, false);
    const bool repMade = !rep;
    if (repMade) {
        rep = run.manager->findOrCreate(definition.compliant, definition.custom, definition.dof, instance,
                                        true);
    }
    if (!rep) {
        return;
    }
    const auto repEntity = softCast<appfw::IEntityInterface>(rep);
    (void)group->addChild(repEntity);
    rep->setGroup(group);
    // The move itself. It is left out when the representation offers no discrete-tie interface to
    // move into.
    if (const auto target = softCast<Zyn::EOM::IEOMDiscreteTieInterface>(rep)) {
        tie->moveInto(target);
    }
    host::ModelBrowserHelper browser;
    // Something new must be made visible and given a browser node, while a discrete tie that was
    // there already, in a group that was there already, only needs its node refreshed.
    if (groupMade || repMade) {
        host::PluginHelper::setShellVisibleCell(
            groupMade
                ? host::EntityReferenceSequence{group->getEntityReference(), repEntity->getEntityReference()}
                : host::EntityReferenceSequence{repEntity->getEntityReference()},
            true);
        // A new group is added as the node, with the tie as its child; in an existing group the
        // tie's own node is added.
        browser.addNode(groupMade ? group : repEntity);
        run.addToManagers.push_back(repEntity);
        run.addToBrowser.push_back(repEntity);
    } else {
        run.toUpdate.push_back(repEntity);
        browser.updateNode(repEntity);
    }
    run.reparented.push_back(newName);
}

// Carries out one node tie's change: points first, then the definition, then the question of which
// instance it belongs to. That order matters, because the last step reads the attachment regions
// and the reference back from the tie and must see the new ones.
void updateNodeTie(const DataBunch& element, EditRun& run) {
    const auto tie =
        objectAt<Zyn::EOM::IEOMNodeTieInterface>(run, element.getValueOr(key::NodeTie, icu::UnicodeString()));
    // An unknown path or refused points end this element alone; the loop in applyChanges goes on
    // with the next.
    if (!tie || !movePoints(element, tie, run)) {
        return;
    }
    run.toGenerate.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(tie));
    redefine(element, tie);
    // A renamed node tie's browser node takes its new name.
    if (const auto entity = softCast<appfw::IEntityInterface>(tie); entity && element.hasData(key::Name)) {
        run.toUpdate.push_back(entity);
    }
    // Read before any move, so the discrete tie that is regenerated and compared below is the one
    // the node tie comes from.
    const auto owner = tie->getDiscreteTie();
    if (!owner) {
        return;
    }
    run.toGenerate.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(owner));
    const auto oldInstance = owner->getInstance();
    // The instance that the attachment points and the reference picks have in common. It is worked
    // out from the model and not taken from the element.
    const auto newInstance = host::DiscreteTieHelper::getCommonEOMInstance(
        host::DiscreteTieHelper::getAttachmentPointsByEOMRegions(tie->getAttachmentRegions()),
        referencePicksOf(*tie));
    // The tie stays where it is when its points share no instance, or share the one its discrete
    // tie already has. Only a different common instance leads to reparent.
    if (!newInstance || (oldInstance && oldInstance->isSame(newInstance))) {
        run.toUpdate.push_back(softCast<appfw::IEntityInterface>(owner));
        return;
    }
    const auto instanceEntity = host::ServiceHelper::getEntityFactory()->getEntityForObject(newInstance);
    if (instanceEntity) {
        reparent(tie, instanceEntity, element.getValueOr(key::Name, icu::UnicodeString()), run);
    }
}

// Gathers the discrete ties to delete without touching them. A path that leads to no discrete tie,
// or to one without an entity, is skipped and so not counted in the message.
void deleteTies(const Zyn::ZynSequence<icu::UnicodeString>& paths, EditRun& run) {
    appfw::IEntities gone;
    for (const auto& path : paths) {
        const auto tie = objectAt<Zyn::EOM::IEOMDiscreteTieInterface>(run, path);
        const auto entity = softCast<appfw::IEntityInterface>(tie);
        if (!tie || !entity) {
            continue;
        }
        run.toDelete.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(tie));
        gone.push_back(entity);
        run.deletedTies.push_back(tie->getName());
    }
    // These two lists are set, not added to: deleteTies is their only source and applyChanges
    // calls it at most once per edit. Another source would have to append after this.
    run.removeFromManagers = gone;
    run.removeFromBrowser = gone;
}

// The trash bin takes model objects only: a node tie's entity leaves with it, as the removal of
// node ties does, and its discrete tie's node is brought up to date.
void deleteNodeTies(const Zyn::ZynSequence<icu::UnicodeString>& paths, EditRun& run) {
    for (const auto& path : paths) {
        const auto tie = objectAt<Zyn::EOM::IEOMNodeTieInterface>(run, path);
        if (!tie) {
            continue;
        }
        run.toDelete.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(tie));
        run.deletedNodeTies.push_back(tie->getName());
        if (const auto entity = softCast<appfw::IEntityInterface>(tie)) {
            run.leaving.push_back(entity);
        }
        // The owner is added once for each node tie deleted: three taken from one discrete tie
        // list it three times.
        if (const auto owner = softCast<appfw::IEntityInterface>(tie->getDiscreteTie())) {
            run.toUpdate.push_back(owner);
        }
    }
}

// A renamed discrete tie's browser node is brought up to date, with its node ties under it.
void renameTies(const Zyn::ZynSequence<Zyn::CmdParameters>& elements, EditRun& run) {
    for (const auto& parameters : elements) {
        const DataBunch element(parameters);
        // Only the first reference of the element is used, and the emptiness test guards that
        // access. With no reference the cast gets a null entity, and the element is skipped below.
        const auto tie = softCast<Zyn::EOM::IEOMDiscreteTieInterface>(
            referencesOf(element, key::DiscreteTie).empty()
                ? EntityPointer()
                : host::ServiceHelper::getRootManager()->getEntity(
                      referencesOf(element, key::DiscreteTie)[0]));
        if (tie && element.hasData(key::Name)) {
            (void)tie->setName(element.getValueOr(key::Name, icu::UnicodeString()));
            run.toUpdate.push_back(softCast<appfw::IEntityInterface>(tie));
        }
    }
}

// Discrete ties added in the panel, shown in the edited container.
void addTies(const Zyn::ZynSequence<Zyn::CmdParameters>& elements, const EntityPointer& container,
             EditRun& run) {
    // Makes each new discrete tie, puts it under the container and shows it straight away. The
    // undo lists are filled as well, so recordEdit has no browser nodes of its own to add.
    for (const auto& element : elements) {
        const RepPointer rep = run.manager->createFromParameters(element);
        const auto entity = softCast<appfw::IEntityInterface>(rep);
        // An element the manager makes no tie from is passed over; the message then counts only
        // the ties that were really added.
        if (!entity) {
            continue;
        }
        (void)container->addChild(entity);
        rep->setGroup(container);
        host::PluginHelper::setShellVisibleCell({entity->getEntityReference()}, true);
        host::ModelBrowserHelper().addNode(entity);
        run.addedTies.push_back(rep->getName());
        run.addToManagers.push_back(entity);
        run.addToBrowser.push_back(entity);
    }
}

// Works through the kinds of change in a fixed order. Node ties are updated first, so one that
// moves to another instance has left its discrete tie before recordEdit deletes that tie in the
// same edit.
void applyChanges(const DataBunch& changes, const EntityPointer& container, EditRun& run) {
    Zyn::ZynSequence<Zyn::CmdParameters> elements;
    if (changes.getValue(key::NodeTieUpdate, elements)) {
        for (const auto& element : elements) {
            updateNodeTie(DataBunch(element), run);
        }
    }
    // Like `elements`, this is used again for a later key. Each list is applied only when getValue
    // reports its key as found, so what an earlier key left behind is not applied twice.
    Zyn::ZynSequence<icu::UnicodeString> paths;
    if (changes.getValue(key::DeleteDiscreteTie, paths)) {
        deleteTies(paths, run);
    }
    if (changes.getValue(key::DeleteNodeTie, paths)) {
        deleteNodeTies(paths, run);
    }
    // Paths are made of names, so discrete ties take their new names only after the paths above
    // have been looked up.
    if (changes.getValue(key::DiscreteTieUpdate, elements)) {
        renameTies(elements, run);
    }
    if (changes.getValue(key::NewDiscreteTie, elements)) {
        addTies(elements, container, run);
    }
}

// One name gives the "one" text with the name in it; three names give the "many" text with "3"
// and, if there is a noun, its translation. An empty list would be reported as 0, so callers test
// for that first.
icu::UnicodeString countPart(const Names& names, const char* one, const char* many, const char* noun) {
    if (names.size() == 1) {
        return host::LocalStr(one).format(names[0]).getUStr();
    }
    const icu::UnicodeString count = Strings::ustringFromInt64(static_cast<std::int64_t>(names.size()));
    return noun == nullptr ? host::LocalStr(many).format(count).getUStr()
                           : host::LocalStr(many).format(count, host::LocalStr(noun).getUStr()).getUStr();
}

void showSummary(const EditRun& run) {
    icu::UnicodeString detail;
    if (!run.reparented.empty()) {
        detail += countPart(run.reparented, ReparentedOne, ReparentedMany, nullptr);
    }
    // The arguments come in another order than in countPart, with the text for a single tie last.
    // The leading space parts the text from the one before it.
    const auto addPart = [&detail](const Names& names, const char* many, const char* noun, const char* one) {
        if (!names.empty()) {
            detail += u" ";
            detail += countPart(names, one, many, noun);
        }
    };
    addPart(run.deletedNodeTies, DeletedMany, NodeTiesNoun, DeletedOne);
    addPart(run.addedTies, AddedMany, DiscreteTiesNoun, AddedOne);
    addPart(run.deletedTies, DeletedMany, DiscreteTiesNoun, DeletedOne);
    // Edits that only redefine or rename ties fill none of the name lists and show the plain
    // message, without brackets.
    if (detail.isEmpty()) {
        host::MessageHandler::showMessage(host::LocalStr(UpdatedMessage), host::Severity::Info);
        return;
    }
    host::MessageHandler::showMessage(host::LocalStr(UpdatedMessage).getUStr() + u"[" + detail + u"]",
                                      host::Severity::Info);
}

// Closes the edit: the browser is brought in line, the undo record is filled, then objects are
// deleted and regenerated, and entities removed. The record takes its lists while the deleted ties
// still have their entities.
URFactory::Record recordEdit(EditRun& run) {
    host::ModelBrowserHelper browser;
    // Only removals and refreshes are left to do here; reparent and addTies have already added
    // their own nodes.
    browser.removeNodes(run.removeFromBrowser);
    browser.updateNodes(run.toUpdate);
    auto undo = URFactory::getURForVirtualFolder(EditLabel,
                                                 icu::UnicodeString(host::entitytype::DiscreteTieContainer));
    undo->addEntitiesAddTomMgr(run.addToManagers);
    undo->addEntitiesNeedToUpdate(run.toUpdate);
    undo->addEntitiesRemoveFromMgr(run.removeFromManagers);
    undo->addEntitiesRemoveFromMB(run.removeFromBrowser);
    undo->addEntitiesAddTOMB(run.addToBrowser);
    undo->addObjectsNeedToBulkGenerate(run.toGenerate);
    (void)host::EOMTrashbin::instance().softDelete(run.toDelete);
    (void)host::PluginHelper::bulkGenerateObjects(run.toGenerate);
    // Entities go last, since the browser calls and the undo record above still work with them.
    // The loop covers the deleted discrete ties and, through `leaving`, the entities of deleted
    // node ties.
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& entities : {run.removeFromBrowser, run.leaving}) {
        for (const auto& entity : entities) {
            (void)factory->removeEntity(entity);
        }
    }
    return undo;
}

}  // namespace

void DiscreteTieBizLogicSS::edit(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters,
                                 Command& command) {
    // Whatever command the caller passed in is let go first, so it cannot be mistaken for the
    // outcome of this edit.
    command.release();
    result = guardOperation("DiscreteTieBizLogicSS::edit", Zyn::ZynResult_22_3::failure(),
                            [&] { return editTies(parameters, command); });
    // A result that is not ok never comes with a command, even if editTies had already set one.
    if (!result.isOk()) {
        command.release();
    }
}

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::editTies(const Zyn::CmdParameters& parameters, Command& command) {
    const DataBunch bundle(parameters);
    // Only the first container is edited; further references in the list are not looked at.
    const auto containers = referencesOf(bundle, key::DiscreteTies);
    if (containers.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const EntityPointer container = host::ServiceHelper::getRootManager()->getEntity(containers[0]);
    // A container that is no longer in the model takes no edit: nothing is changed, and the
    // command says so rather than answering that it succeeded.
    if (!container) {
        return Zyn::ZynResult_22_3::failure();
    }
    EditRun run;
    const auto factory = host::ServiceHelper::getEntityFactory();
    // Without a factory the manager simply stays null, so the one test below covers both a missing
    // factory and a missing manager.
    run.manager = factory ? softCast<appfw::IDiscreteTieRepEntityManagerInterface>(
                                factory->getEntityManager(host::entitytype::DiscreteTieRep))
                          : run.manager;
    if (!run.manager) {
        return Zyn::ZynResult_22_3::failure();
    }
    run.objects = host::ServiceHelper::getEOMObjectFactory();
    Zyn::CmdParameters changes;
    // Parameters without changes are no failure: an empty record is still made and the plain
    // message shown.
    if (bundle.getValue(key::EditTieParams, changes)) {
        applyChanges(DataBunch(changes), container, run);
    }
    // The command takes over the record before the summary is shown, so by then the whole edit can
    // be undone as one step.
    command = Command(recordEdit(run));
    showSummary(run);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
