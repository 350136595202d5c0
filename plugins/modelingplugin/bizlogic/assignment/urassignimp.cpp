/*
 * Carries a list of assignment records through execute, undo and removal as one command, and keeps
 * the model browser's attribute groups in step with them. Running or undoing gathers the assigned
 * and unassigned objects of the records and passes them to one browser update, which sorts
 * entities by their present state. Records can also be appended after their assignments were made;
 * these are only shown, not run. The changes found by such an update can be kept for a single
 * later query, and are dropped as soon as the command runs, is undone or is removed.
 */
#include "plugins/modelingplugin/bizlogic/assignment/urassignimp.h"

#include <iterator>
#include <map>
#include <utility>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/properties/properties.h"
#include "host/api/utilities/entitycompare.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/suspendedrefresh.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Name of the refresh that execute() and undo() hold back while records and browser nodes change.
constexpr const char* ShellSectionRefresh = "ShellSection";

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using BaseEntityPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;
using GroupMap = std::map<BaseEntityPointer, appfw::IEntities, EntityHashCompare>;

// The attribute group of each type that one walk meets, asked of the browser once per type: a walk
// meets many entities of few types, and finding a group looks through the model's groups. A walk
// that may take a group out of the model forgets what it found.
class AttributeGroups {
  public:
    // Looks the group up by type name, so 500 entities of two types cost two searches. The answer
    // stays until forget(), even if the group leaves the model meanwhile.
    BaseEntityPointer of(const BaseEntityPointer& entity) {
        icu::UnicodeString type = entity->getTypeName();
        const auto known = groups_.find(type);
        if (known != groups_.end()) {
            return known->second;
        }
        auto group =
            strictCast<IBaseEntityInterface>(host::DisplayNodeManager::instance().getAttrGroupEntity(type));
        // The type name is moved only here, after its last use in the group search.
        groups_.emplace(std::move(type), group);
        return group;
    }
    void forget() { groups_.clear(); }

  private:
    std::map<icu::UnicodeString, BaseEntityPointer> groups_;
};

// Takes the entities out of their parents; a parent left without children leaves the browser
// and the model.
void detachAll(GroupMap& detach, host::ModelBrowserHelper& browser) {
    // The map is keyed by parent, so each parent is checked for emptiness once, after all its
    // entities are out. Entities under an empty key had no parent: they lose their browser nodes
    // and nothing more.
    for (auto& [parent, entities] : detach) {
        browser.removeNodes(entities);
        if (parent.isNull()) {
            continue;
        }
        for (const auto& entity : entities) {
            (void)parent->removeChild(entity);
            (void)entity->setParent({});
        }
        // A group of three that loses two stays with one child; one that loses all three is
        // removed, first from the browser and then from the model.
        if (parent->getChildCount() == 0) {
            browser.removeNode(strictCast<appfw::IEntityInterface>(parent));
            (void)host::ServiceHelper::getEntityFactory()->removeEntity(
                strictCast<appfw::IEntityInterface>(parent));
        }
    }
    // updateAttributeNodes() fills the same map again for its second pass; without clearing, the
    // first entities would be detached twice.
    detach.clear();
}

// Links the entities to their group on both sides, child and parent, before any node is added.
void attachAll(const GroupMap& attach, host::ModelBrowserHelper& browser) {
    for (const auto& [group, entities] : attach) {
        if (group.isNull()) {
            continue;
        }
        for (const auto& entity : entities) {
            (void)group->addChild(entity);
            (void)entity->setParent(strictCast<appfw::IEntityInterface>(group));
        }
        // A group with no node yet is added itself, already holding its children. For a group
        // already shown, only the new entities need nodes.
        if (group->getBrowserIndex() == NoBrowserNode) {
            browser.addNode(strictCast<appfw::IEntityInterface>(group));
        } else {
            browser.addNodes(entities);
        }
    }
}

}  // namespace

URAssignImp::URAssignImp(host::URAssignRecords assignments, const icu::UnicodeString& label)
    : URBase(label), assignments_(std::move(assignments)) {}

URAssignImp::URAssignImp(host::URAssignRecords assignments, int labelId)
    : URBase(labelId), assignments_(std::move(assignments)) {}

// Appends to both lists in record order, starting at index first. That index may equal the number
// of records, which adds nothing, but must not exceed it.
void URAssignImp::collect(Zyn::EOM::IEOMObjectSequence& assigned, Zyn::EOM::IEOMObjectSequence& unassigned,
                          std::size_t first) const {
    for (auto record = assignments_.begin() + static_cast<std::ptrdiff_t>(first);
         record != assignments_.end(); ++record) {
        (*record)->collectAssigned(assigned);
        (*record)->collectUnassigned(unassigned);
    }
}

// Walks all records from the start and resumes the browser's attribute nodes on every call,
// whereas addRecords() does so only the first time.
void URAssignImp::updateModelBrowser(bool keepChanges) {
    showRecords(0, keepChanges, true);
}

void URAssignImp::addRecords(host::URAssignRecords records) {
    // Taken before the insertion, so it marks the first new record: with three held and two
    // arriving it is 3, and only records 3 and 4 are shown. The new records are not run here; the
    // browser update reads the state their assignments already have.
    const std::size_t first = assignments_.size();
    assignments_.insert(assignments_.end(), std::make_move_iterator(records.begin()),
                        std::make_move_iterator(records.end()));
    showRecords(first, true, !browserResumed_);
    browserResumed_ = true;
}

void URAssignImp::showRecords(std::size_t first, bool keepChanges, bool resumeBrowser) {
    Zyn::EOM::IEOMObjectSequence assigned;
    Zyn::EOM::IEOMObjectSequence unassigned;
    collect(assigned, unassigned, first);
    // Resumed before the update, so that the node changes made below reach the browser.
    if (resumeBrowser) {
        host::DisplayNodeManager::instance().resumeAddRemoveAttributeNodeOnMB();
    }
    if (!keepChanges) {
        updateAttributeNodes(assigned, unassigned);
        return;
    }
    // Filled during the browser walk and stored only when it is done, replacing any earlier result
    // as a whole.
    Collected found;
    updateAttributeNodes(assigned, unassigned, &found);
    collected_ = std::move(found);
}

// Tells which of the records' objects are assigned or unassigned now, either from the lists kept
// by the browser update or by a fresh walk.
void URAssignImp::getAssignmentChanges(Zyn::EOM::IEOMObjectSequence& assigned,
                                       Zyn::EOM::IEOMObjectSequence& unassigned) {
    // The records and the assignments stand as they stood when the browser update found which of
    // the objects are assigned, so its lists are what a walk would keep now.
    if (collected_ && assigned.empty() && unassigned.empty()) {
        // The kept lists are moved out and can serve only one call; the next one walks the
        // records. They are used only if both of the caller's lists are empty, since the
        // assignment would overwrite their contents.
        assigned = std::move(collected_->assigned);
        unassigned = std::move(collected_->unassigned);
        collected_.reset();
        return;
    }
    collected_.reset();
    collect(assigned, unassigned);
    // Filters by the present state and not by what a record did. An object assigned by one record
    // and unassigned by a later one is in both lists; if it ends up unassigned, only the second
    // keeps it. Objects that cannot be assigned are dropped, and entries the caller passed in are
    // filtered as well.
    const auto keep = [](Zyn::EOM::IEOMObjectSequence& objects, bool wantAssigned) {
        Zyn::EOM::IEOMObjectSequence kept;
        for (const auto& object : objects) {
            Zyn::ZynSmartPointer<IAssignableInterface> assignable;
            assignable.narrowFrom(object.target(), false);
            if (!assignable.isNull() && assignable->isAssigned() == wantAssigned) {
                kept.push_back(object);
            }
        }
        objects = std::move(kept);
    };
    keep(assigned, true);
    keep(unassigned, false);
}

Zyn::ZynResult_22_3 URAssignImp::execute() {
    // Running the records changes the assignments, so lists kept from an earlier update no longer
    // hold.
    collected_.reset();
    if (preCommand_) {
        (void)preCommand_->execute();
    }
    {
        // Held until the records, the browser update and the command that follows are done, then
        // released at the end of this block.
        const SuspendedRefresh refresh(ShellSectionRefresh);
        Zyn::EOM::IEOMObjectSequence assigned;
        Zyn::EOM::IEOMObjectSequence unassigned;
        for (const auto& record : assignments_) {
            (void)host::PluginHelper::bulkGenerateObjects(record->getObjectsToGenerate());
            // The objects a record needs are generated just before its redo, so the redo finds
            // them. The record's lists are read afterwards.
            record->redo();
            record->collectAssigned(assigned);
            record->collectUnassigned(unassigned);
        }
        // One update for all records, so groups are looked up and emptied once and not record by
        // record.
        updateAttributeNodes(assigned, unassigned);
        if (postCommand_) {
            (void)postCommand_->execute();
        }
    }
    return {};
}

Zyn::ZynResult_22_3 URAssignImp::undo() {
    collected_.reset();
    if (postCommand_) {
        (void)postCommand_->undo();
    }
    if (preCommand_) {
        (void)preCommand_->undo();
    }
    const SuspendedRefresh refresh(ShellSectionRefresh);
    Zyn::EOM::IEOMObjectSequence assigned;
    Zyn::EOM::IEOMObjectSequence unassigned;
    // Backwards, because a later record may build on an earlier one: if the first set A and the
    // second replaced it with B, undoing the second brings back A before the first is undone.
    for (auto record = assignments_.rbegin(); record != assignments_.rend(); ++record) {
        (*record)->undo();
        (*record)->collectAssigned(assigned);
        (*record)->collectUnassigned(unassigned);
    }
    updateAttributeNodes(assigned, unassigned);
    return {};
}

void URAssignImp::onRemove() {
    collected_.reset();
    for (URCommandPtr* nested : {&preCommand_, &postCommand_}) {
        if (*nested) {
            // The nested command hears of the removal while the pointer still holds it; after the
            // release there would be nothing to tell.
            forwardOnRemove(*nested);
            nested->release();
        }
    }
    for (const auto& record : assignments_) {
        record->onRemove();
    }
}

// Works in two passes: assigned objects are sorted into the groups they belong to, then unassigned
// ones are taken out. Moves are first gathered per group and carried out together. If found is
// given, it receives the objects whose state matches their list.
void URAssignImp::updateAttributeNodes(const Zyn::EOM::IEOMObjectSequence& assigned,
                                       const Zyn::EOM::IEOMObjectSequence& unassigned, Collected* found) {
    if (assignments_.empty()) {
        return;
    }
    host::ModelBrowserHelper browser;
    GroupMap attach;
    GroupMap detach;
    AttributeGroups groups;
    for (const auto& object : assigned) {
        const auto entity = softCast<IBaseEntityInterface>(object);
        const auto assignable = strictCast<IAssignableInterface>(entity);
        if (entity.isNull() || !assignable->isAssigned()) {
            continue;
        }
        if (found != nullptr) {
            found->assigned.push_back(object);
        }
        const auto asEntity = strictCast<appfw::IEntityInterface>(entity);
        const auto group = groups.of(entity);
        // Three cases: an entity without a node is only attached, one already under its type's
        // group just has its node updated, and one under another parent is moved, which takes an
        // entry in both maps.
        if (entity->getBrowserIndex() == NoBrowserNode) {
            attach[group].push_back(asEntity);
        } else if (host::EntityCompare::equals(strictCast<appfw::IEntityInterface>(group),
                                               entity->getParent())) {
            browser.updateNode(asEntity);
        } else {
            detach[strictCast<IBaseEntityInterface>(entity->getParent())].push_back(asEntity);
            attach[group].push_back(asEntity);
        }
        assignable->setAssigned(true);
    }
    // Moved entities leave their old parent before the second pass, so their later attachment sets
    // the new parent last.
    detachAll(detach, browser);
    // The detaching may have removed an emptied group from the model, so the second pass must look
    // the groups up afresh.
    groups.forget();
    for (const auto& object : unassigned) {
        const auto entity = softCast<IBaseEntityInterface>(object);
        if (entity.isNull()) {
            continue;
        }
        const auto assignable = strictCast<IAssignableInterface>(entity);
        // Losing one assignment does not mean losing all: an entity still assigned elsewhere stays
        // in its group and only its node is updated.
        if (assignable->isAssigned()) {
            assignable->setAssigned(true);
            browser.updateNode(strictCast<appfw::IEntityInterface>(entity));
        } else {
            if (found != nullptr) {
                found->unassigned.push_back(object);
            }
            assignable->setAssigned(false);
            detach[groups.of(entity)].push_back(strictCast<appfw::IEntityInterface>(entity));
        }
    }
    // Attached before the last detaching so that a group does not vanish in between: with one
    // child leaving and one arriving, it goes from one to two and back to one. The other way round
    // it would reach zero and be removed.
    attachAll(attach, browser);
    detachAll(detach, browser);
}

}  // namespace drovek::vorla::plugin::modeling
