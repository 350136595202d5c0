/*
 * Carries out one edit of a displacement constraint and announces it to the browser and the
 * observers. `init` leaves up to three change records, which `getMessage` and
 * `refreshModification` read later, so they must live as long as the command can be undone or
 * redone. A record that was not made is null, and the readers skip it.
 */
#include "plugins/modelingplugin/bizlogic/constraints/urmodelconstraintmodify.h"

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/loads/nodetie.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* ChangeTypeKey = "changeType";

}  // namespace

bool URModelConstraintModify::init(const ConstraintEventPointer& event, const std::string& type,
                                   const ConstraintParam& param, const RegionParam& regions,
                                   const RemoteParam& remote, const Zyn::CmdParameters& extendedParams) {
    // Drops the records of an earlier call, so a refusal below can't leave old messages or
    // entities behind.
    reset();
    const FixedConstraintPointer fixed = event ? event->getFixedConstraint() : FixedConstraintPointer();
    const host::EntityReferenceSequence picks = host::EntConvert::toEntRefSeq(regions.regions);
    // A null event leaves `fixed` null too, so past this test `event` can be dereferenced.
    if (!fixed || picks.empty()) {
        return false;
    }
    // Every reason to refuse is known before the constraint is written: the region objects of the
    // picks are built first, and picks that give none are refused with nothing made.
    const bool onNodeTie = picks.size() == 1 && host::DiscreteTieHelper::isNodeTie(picks[0]);
    // Only a lone node tie skips the region record; a tie picked along with anything else takes
    // the region path.
    if (!onNodeTie) {
        regionChange_ = std::make_unique<ModelConstraintModifyRecord>(picks);
        if (!regionChange_->success) {
            // The failed record is kept, so `getMessage` can still give its message.
            return false;
        }
    }
    kindChange_ = std::make_unique<FixedConstraintModifier>(fixed, type, param);
    eventChange_ = std::make_unique<ModelConstraintModifier>(event, param, regions, remote, extendedParams);
    // The order differs by branch: a node tie is applied before the event is switched, regions
    // after it.
    if (onNodeTie) {
        applyToNodeTie(*event, picks[0]);
        event->switchToNodeTieApplication();
    } else {
        event->switchToRegionApplication();
        regionChange_->applyTo(event);
    }
    const bool made = kindChange_->applied && eventChange_->succeeded;
    if (made) {
        refreshModification("modify");
    }
    return made;
}

icu::UnicodeString URModelConstraintModify::getMessage() const {
    icu::UnicodeString text;
    if (kindChange_) {
        text += kindChange_->message;
    }
    if (eventChange_) {
        text += eventChange_->message;
    }
    if (regionChange_) {
        text += regionChange_->message;
    }
    return text;
}

// The browser node is updated first, then the region entities are announced, and the event comes
// last. On a node tie there is no region record, so only the event is announced.
void URModelConstraintModify::refreshModification(const std::string& changeType) {
    DataBunch change;
    change.setValue(ChangeTypeKey, changeType);
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto eventEntity =
        eventChange_
            ? factory->getEntityForObject(softCast<Zyn::EOM::IEOMObjectInterface>(eventChange_->event))
            : Zyn::ZynSmartPointer<appfw::IEntityInterface>();
    if (eventEntity) {
        host::ModelBrowserHelper(0).updateNode(eventEntity);
    }
    if (regionChange_) {
        for (const auto& entity : regionChange_->getEntities()) {
            (void)host::EntityObserverManager::instance().entityChanged(
                softCast<appfw::IEntityInterface>(entity), change);
        }
    }
    if (eventEntity) {
        (void)host::EntityObserverManager::instance().entityChanged(eventEntity, change);
    }
}

Zyn::ZynResult_22_3 URModelConstraintModify::execute() {
    refreshModification("redo");
    return {};
}

Zyn::ZynResult_22_3 URModelConstraintModify::undo() {
    // The records stay in place, since a later redo announces the same entities.
    refreshModification("undo");
    return {};
}

// After this, `getMessage` gives an empty text and a refresh announces nothing.
void URModelConstraintModify::onRemove() {
    reset();
}

void URModelConstraintModify::reset() {
    regionChange_.reset();
    eventChange_.reset();
    kindChange_.reset();
}

}  // namespace drovek::vorla::plugin::modeling
