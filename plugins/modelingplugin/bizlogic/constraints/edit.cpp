// How the tool changes existing displacement constraints: an edit through the modification
// command, the removal of constraints with the group they leave empty, and the loading of a
// constraint into the panel for editing.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/loads/nodetie.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/undo/urfactory.h"
#include "host/api/undo/ursequence.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/constraints/constraintobjectsrecord.h"
#include "plugins/modelingplugin/bizlogic/constraints/constraintorientation.h"
#include "plugins/modelingplugin/bizlogic/constraints/constraintpanel.h"
#include "plugins/modelingplugin/bizlogic/constraints/displacementconstraintbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/constraints/urmodelconstraintmodify.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* ModifyLabel = "modify constraint";
constexpr const char* RemoveLabel = "Remove Displacement Constraints";
constexpr const char* CoordinateRecordLabel = "UR Coord";
constexpr const char* ModifiedMessage = "MSG_MODIFY_CONSTRAINT_SUCCESS";
// The change kind that tells a constraint its node tie's reference point changed.
constexpr std::int32_t TieReferencePointChanged = 109;
constexpr const char* ModifyFailedMessage = "MSG_MODIFY_MODEL_LOAD_FAILED";

// Shown once the host call has returned, as the user would see it after the command.
template <class Text>
void queueMessage(const Text& text, host::Severity severity) {
    // The lambda captures the text by value because it runs later, when the caller's locals, such
    // as the remark in `modify`, are gone.
    host::WorkItemManager::instance().push(
        [text, severity] { host::MessageHandler::showMessage(text, severity); }, true);
}

}  // namespace

// Joins a command and the regrouping of its coordinate systems into one sequence, so that both
// travel as a single command. With no systems the command comes back as it was, without a wrapper.
DisplacementConstraintBizLogicSS::Command DisplacementConstraintBizLogicSS::withCoordinateRecord(
    const icu::UnicodeString& label, const Command& command, const Zyn::EOM::IEOMObjectSequence& systems) {
    if (systems.empty()) {
        return command;
    }
    auto* sequence = new URSequence(label);
    Command both(sequence);
    sequence->pushStack(command);
    // The regrouping happens here and writes into the record, which is pushed once it is filled.
    // The command's own change is already made by then, so the sequence lists the two in the order
    // they happened.
    auto record = URFactory::getURFull(icu::UnicodeString(CoordinateRecordLabel));
    regroupCoordinateSystems(systems, *record);
    sequence->pushStack(record);
    return both;
}

// Makes the edit at once inside `init` and hands back the command that holds it. On failure the
// caller gets a failure result and an empty `outCommand`; a remark on success is a warning and
// does not stop the edit.
Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::modify(
    const Zyn::ZynIService& entity, const std::string& type, const ConstraintParam& values,
    const RegionParam& regionParam, const RemoteParam& remote, const Zyn::CmdParameters& extendedParams,
    Command& outCommand) {
    outCommand.release();
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface> event(entity);
    appfw::IEntities edited;
    if (auto edits = softCast<appfw::IEntityInterface>(entity)) {
        edited.push_back(edits);
    }
    // Collected before `init`, because an edit can replace or drop the constraint's coordinate
    // system, and the former one could then no longer be found through the entity.
    const Zyn::EOM::IEOMObjectSequence systemsBefore =
        host::CoordinateHelper::collectRelatedCoordinateSystemObjects(edited);
    auto* modification = new URModelConstraintModify(icu::UnicodeString(ModifyLabel));
    const Command command(modification);
    const bool made = modification->init(event, type, values, regionParam, remote, extendedParams);
    const icu::UnicodeString remark = modification->getMessage();
    // A failed `init` is undone here, since the command is not handed out and the caller would
    // have nothing to undo it with.
    if (!made) {
        (void)modification->undo();
        // At stage 0 no message is queued and the result alone tells the outcome.
        if (stage != 0) {
            queueMessage(host::LocalStr(ModifyFailedMessage).format(remark), host::Severity::Error);
        }
        return Zyn::ZynResult_22_3::failure();
    }
    // An empty remark gives the plain success message with the event's name; a remark such as one
    // about the region replaces that message and is shown as a warning.
    if (stage != 0 && remark.isEmpty()) {
        queueMessage(host::LocalStr(ModifiedMessage).format(event->getName()), host::Severity::Info);
    } else if (stage != 0) {
        queueMessage(remark, host::Severity::Warning);
    }
    outCommand = withEditRegrouping(command, systemsBefore, edited);
    return {};
}

// Sorts the entities into constraint events and single applications, removes what was recorded,
// and wraps the record in an undoable command. Entities of neither sort are passed over, and the
// result is success even for an empty list.
Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::remove(const appfw::IEntities& entities,
                                                             Command& outCommand) {
    outCommand.release();
    ConstraintObjectsRecord record(false);
    // The lookup goes through the entities, so it has to come before they are removed.
    const Zyn::EOM::IEOMObjectSequence systems =
        host::CoordinateHelper::collectRelatedCoordinateSystemObjects(entities);
    appfw::IEntities events;
    events.reserve(entities.size());
    record.reserveEvents(entities.size());
    for (const auto& entity : entities) {
        // The event test comes first, so an entity that answers to both interfaces is recorded as
        // an event.
        if (softCast<IModelConstraintEventEntityInterface>(entity)) {
            record.addEvent(softCast<Zyn::EOM::IEOMObjectInterface>(entity), entity);
            events.push_back(entity);
        } else if (const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(entity)) {
            record.addApplication(softCast<Zyn::EOM::IEOMObjectInterface>(applied));
        }
    }
    if (!events.empty()) {
        const auto parent = events[0]->getParent();
        // The group's visibility is saved only when the removal empties it: with 3 children and 3
        // events it is saved, with 2 events it is not. The comparison takes the events to be
        // distinct and to share the first one's parent.
        if (parent && parent->getChildCount() == events.size()) {
            record.saveGroupVisibility(host::PluginHelper::getShellVisibleCell(parent->getEntityReference()));
        }
    }
    // Comes after the group's visibility was read and before the notices below, so observers that
    // list the constraints again look at the model without them.
    record.removeConstraintObjects(true);
    // Whoever offers the model's constraints (a load's reference constraint) lists them anew.
    for (const auto& event : events) {
        host::EntityObserverManager::instance().entityChanged(event, host::ChangeKind::Removed);
    }
    // The record is moved into the command and must not be used after this line.
    const Command removal(new URConstraintRemove(icu::UnicodeString(RemoveLabel), std::move(record)));
    outCommand = withCoordinateRecord(icu::UnicodeString(RemoveLabel), removal, systems);
    return {};
}

// Starts editing a constraint, or reads the held one again. `entityChanged` and `writeEdit` call
// it for such a reload, so it must cope with a constraint that is already marked and observed.
void DisplacementConstraintBizLogicSS::onEditEntity(const host::EntityReference& reference) {
    if (stage <= static_cast<std::uint32_t>(ConstraintStage::Started)) {
        return;
    }
    const auto root = host::ServiceHelper::getRootManager();
    const auto entity = root ? softCast<appfw::IEntityInterface>(root->getEntity(reference))
                             : Zyn::ZynSmartPointer<appfw::IEntityInterface>();
    const auto event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(entity);
    // Another constraint while one is edited waits until that edit ends; the held one is read again.
    const bool held = editedConstraint && entity && editedConstraint->getEntityReference() == reference;
    // While A is edited, a call for B finds `held` false and leaves A untouched; a call for A
    // finds it true and goes on to reload.
    if ((editedConstraint && !held) || !event || !softCast<IModelConstraintEventEntityInterface>(entity)) {
        return;
    }
    // Marking and observing happen once per edit, to pair with the single unmarking and stop in
    // `finishEditing`. The flag is set before the browser node is updated, so the update finds the
    // new state.
    if (!held) {
        editedConstraint = entity;
        if (const auto base = softCast<IBaseEntityInterface>(entity)) {
            base->setBeingEdited(true);
        }
        host::ModelBrowserHelper(0).updateNode(entity);
        editedObservation.observe(this, entity);
    }
    orientation::recoverOrientationData(orientationclient::Constraint, true, entity);
    if (dataService) {
        dataService->setEditEntity(ToolChangeSource, Zyn::ZynIService(entity));
    }
    // On false the constraint stays held as the edited one, with no regions picked and the stage
    // unchanged.
    if (!loadEditedPicks(event)) {
        return;
    }
    setStage(picks_.regions.empty() ? ConstraintStage::PickRegions : ConstraintStage::RegionsPicked);
}

// Rebuilds the picks from the event, either from its node tie point or from its applications,
// never from both.
bool DisplacementConstraintBizLogicSS::loadEditedPicks(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event) {
    // The loop below appends, so without this reset a reload would list each region twice.
    picks_.regions = {};
    editedOnNodeTie = false;
    if (!event->getNodeTiePoints().empty()) {
        if (!loadNodeTiePick(event)) {
            return false;
        }
    } else {
        for (const auto& entry : event->getAppliedConstraints()) {
            const auto application = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(entry);
            // Entries that are no applications, or whose application was dropped, contribute no
            // region.
            if (!application || application->getState() ==
                                    static_cast<std::int32_t>(host::ConstraintApplicationState::Dropped)) {
                continue;
            }
            const auto picked = host::PluginHelper::getReferencedObjectFromAttachmentRegion(
                application->getApplicationRegions());
            (void)picks_.regions.insert(picks_.regions.end(), picked.begin(), picked.end());
        }
    }
    // Converted after both branches, so a tie's reference point and ordinary regions end up in the
    // same form.
    picks_.regions = host::PluginHelper::toInstanceEntRefs(picks_.regions);
    loadEditedRemotePick(event);
    return true;
}

// A constraint on a node tie is edited as a pick of the tie's reference point; false when the point
// it acts on is no longer the reference point of a node tie.
bool DisplacementConstraintBizLogicSS::loadNodeTiePick(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event) {
    // Reads the first tie point, so the caller must have checked that there is one. The result has
    // three cases: no value fails the load, a null reference loads without a region, and a real
    // reference becomes the pick.
    const auto point = tieReferencePick(event->getNodeTiePoints()[0]);
    if (!point) {
        return false;
    }
    // A tie whose reference point has no pick yet adds no region; the notice that the point changed
    // loads the constraint again.
    editedOnNodeTie = true;
    if (!point->isNull()) {
        picks_.regions.push_back(*point);
    }
    return true;
}

void DisplacementConstraintBizLogicSS::loadEditedRemotePick(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event) {
    resetRemotePick();
    loadRemotePick(event->getRegion(), picks_.remoteRegions, picks_.hasRemotePoint, picks_.remotePoint);
}

// Does nothing when no edit is open, so it may be called twice. The pointer is released last
// because the steps before it still need the constraint.
void DisplacementConstraintBizLogicSS::finishEditing() {
    if (!editedConstraint) {
        return;
    }
    if (const auto base = softCast<IBaseEntityInterface>(editedConstraint)) {
        base->setBeingEdited(false);
    }
    host::ModelBrowserHelper(0).updateNode(editedConstraint);
    editedObservation.stop();
    editedConstraint.release();
}

void DisplacementConstraintBizLogicSS::endRemovedEdit() {
    finishEditing();
    setStage(ConstraintStage::PickRegions);
}

bool DisplacementConstraintBizLogicSS::entityChanged(
    std::int32_t kind, const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity,
    const DataBunch& /*data*/) {
    // Compared by entity reference, so another interface object for the same entity still matches.
    if (!editedConstraint || !entity ||
        !(entity->getEntityReference() == editedConstraint->getEntityReference())) {
        return false;
    }
    // Handled before the reload below, which would otherwise try to read a constraint that has
    // been removed.
    if (kind == host::ChangeKind::Removed) {
        endRemovedEdit();
        return false;
    }
    // The notice that a node tie's reference point changed matters only while the edited
    // constraint acts on a node tie.
    if (kind == TieReferencePointChanged && !editedOnNodeTie) {
        return false;
    }
    // Copied first, so the reload does not depend on what `restartPicking` leaves in
    // `editedConstraint`.
    const host::EntityReference reference = editedConstraint->getEntityReference();
    restartPicking();
    onEditEntity(reference);
    return false;
}

// Needs an open edit and a data service, as both are used here without a test.
void DisplacementConstraintBizLogicSS::writeEdit(const DataBunch& bundle) {
    // The host sets each property alone and keeps those it took beside one it refused, so the
    // name is written only once the edit is taken: a refused edit renames nothing.
    host::EditEntityHelper helper(editedConstraint);
    DataBunch edit;
    edit.setValue(constraintbundle::EditParameters, bundle.toCmdParams());
    if (helper.setProperties(edit).isOk()) {
        DataBunch name;
        // Read before the reload below, while the panel record still holds the name the user
        // entered.
        name.setValue(constraintbundle::EditName, dataService->getConstraintName());
        (void)helper.setProperties(name);
    }
    // The reload runs after a refused edit too, so the panel is filled again from the constraint
    // itself.
    const host::EntityReference reference = editedConstraint->getEntityReference();
    restartPicking();
    onEditEntity(reference);
}

}  // namespace drovek::vorla::plugin::modeling
