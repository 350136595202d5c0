/*
 * Takes away the beam spans that an assignment change left unassigned and keeps what is needed to
 * repeat or reverse that. The constructor and `removeBatch` share `removeUnassigned`, which fills
 * two parallel lists, the spans and whether each one's body was attached; the caller then puts the
 * new spans into the trash bin and tells the observers last. `execute` and `undo` work from those
 * lists and do not ask the assignment again, so the lists must keep the same length and order
 * until `onRemove` empties them.
 */
#include "plugins/modelingplugin/bizlogic/assignment/urremovespans.h"

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/assignment.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/properties/association.h"
#include "host/api/properties/beams.h"
#include "plugins/modelingplugin/bizlogic/assignment/urassignimp.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// The observer manager's kind for a body whose state changed.
constexpr std::uint32_t BodyStateChanged = 3;

using SpanObject = Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamSpanInterface>;

void postBodyChange(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& body) {
    host::EOMChangeListBaseImpl::setupChanges(body, BodyStateChanged, DataBunch(), true);
}

// The first run tells the observers of the spans that went (the beam panel's list, the beam tool
// that holds a span's handle); on undo and redo the host's journal tells them.
void announceRemoved(const appfw::IEntities& entities) {
    for (const auto& entity : entities) {
        (void)host::EntityObserverManager::instance().entityChanged(entity, host::ChangeKind::Removed);
    }
}

}  // namespace

URRemoveSpans::URRemoveSpans(URAssignImp& assignment) : URBase(icu::UnicodeString()) {
    (void)guardOperation("drovek::vorla::plugin::modeling::URRemoveSpans::URRemoveSpans", false, [&] {
        const appfw::IEntities removed = removeUnassigned(assignment);
        (void)host::EOMTrashbin::instance().softDelete(spans_);
        announceRemoved(removed);
        return true;
    });
}

// Removes nothing yet. Both lists get their room here, so with a nonzero `expected` the capacity
// test in `removeUnassigned` finds it and leaves it alone in the batches that follow.
URRemoveSpans::URRemoveSpans(std::size_t expected) : URBase(icu::UnicodeString()) {
    spans_.reserve(expected);
    bodiesAttached_.reserve(expected);
}

void URRemoveSpans::removeBatch(URAssignImp& assignment) {
    (void)guardOperation("drovek::vorla::plugin::modeling::URRemoveSpans::removeBatch", false, [&] {
        // `spans_` grows over all batches, so its old size marks where this batch begins. With 3
        // spans held and 2 taken now, `first` is 3 and only indices 3 and 4 go into the trash bin,
        // not the earlier spans a second time.
        const std::size_t first = spans_.size();
        const appfw::IEntities removed = removeUnassigned(assignment);
        Zyn::EOM::IEOMObjectSequence batch;
        batch.reserve(spans_.size() - first);
        for (std::size_t i = first; i < spans_.size(); ++i) {
            batch.push_back(spans_[i]);
        }
        (void)host::EOMTrashbin::instance().softDelete(batch);
        announceRemoved(removed);
        return true;
    });
}

appfw::IEntities URRemoveSpans::removeUnassigned(URAssignImp& assignment) {
    Zyn::EOM::IEOMObjectSequence assigned;
    Zyn::EOM::IEOMObjectSequence unassigned;
    assignment.getAssignmentChanges(assigned, unassigned);
    // A removal made a batch at a time made its room when it was made.
    if (spans_.capacity() == 0) {
        // What was left unassigned may include objects that are not spans, so its size is an upper
        // bound and neither list has to grow in the loop.
        spans_.reserve(unassigned.size());
        bodiesAttached_.reserve(unassigned.size());
    }
    const auto factory = host::ServiceHelper::getEntityFactory();
    appfw::IEntities removed;
    // Only spans go with their last assignment; a beam shape left unassigned stays in the model.
    // Each span is taken away as the one walk over what the change left unassigned meets it.
    for (const auto& object : unassigned) {
        const SpanObject span = softCast<Zyn::EOM::IEOMBeamSpanInterface>(object);
        if (span.isNull()) {
            continue;
        }
        // Both lists grow together, ahead of the loop's remaining exits, so that
        // `bodiesAttached_[i]` belongs to `spans_[i]`. The flag starts as false and stays so for a
        // span without a body.
        spans_.push_back(object);
        bodiesAttached_.push_back(false);
        if (!factory) {
            continue;
        }
        const auto entity = factory->getEntityForObject(object);
        if (factory->removeEntity(entity).isOk()) {
            removed.push_back(entity);
        }
        if (const auto body = span->getSweptBody(); !body.isNull()) {
            // The state is read before `detachBody`, because afterwards it no longer tells what
            // undo has to bring back. `body` was fetched before the span's link is cleared and
            // keeps the handle for the two calls that follow.
            bodiesAttached_.back() = body->getBodyState() == Zyn::EOM::IEOMGeomBodyInterface::Attached;
            span->setSweptBody({});
            body->detachBody();
            postBodyChange(body);
        }
    }
    return removed;
}

Zyn::ZynResult_22_3 URRemoveSpans::execute() {
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!factory) {
        return Zyn::ZynResult_22_3::failure();
    }
    return guardOperation("drovek::vorla::plugin::modeling::URRemoveSpans::execute",
                          Zyn::ZynResult_22_3::failure(), [&] {
                              for (const auto& object : spans_) {
                                  const SpanObject span = softCast<Zyn::EOM::IEOMBeamSpanInterface>(object);
                                  if (span.isNull()) {
                                      continue;
                                  }
                                  (void)factory->removeEntity(factory->getEntityForObject(object));
                                  if (const auto body = span->getSweptBody(); !body.isNull()) {
                                      body->detachBody();
                                      postBodyChange(body);
                                  }
                              }
                              return Zyn::ZynResult_22_3();
                          });
}

Zyn::ZynResult_22_3 URRemoveSpans::undo() {
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!factory) {
        return Zyn::ZynResult_22_3::failure();
    }
    return guardOperation(
        "drovek::vorla::plugin::modeling::URRemoveSpans::undo", Zyn::ZynResult_22_3::failure(), [&] {
            for (std::size_t i = 0; i < bodiesAttached_.size(); ++i) {
                const SpanObject span = softCast<Zyn::EOM::IEOMBeamSpanInterface>(spans_[i]);
                if (span.isNull()) {
                    continue;
                }
                (void)factory->createEntityForObject(strictCast<Zyn::EOM::IEOMObjectInterface>(spans_[i]),
                                                     icu::UnicodeString(host::entitytype::BeamSpan));
                if (const auto body = span->getSweptBody(); !body.isNull()) {
                    // A body that was already detached before the removal must not come back
                    // attached. With flags {true, false}, the first span's body is reattached and
                    // the second's stays detached.
                    if (bodiesAttached_[i]) {
                        body->reattachBody();
                    } else {
                        body->detachBody();
                    }
                    postBodyChange(body);
                }
            }
            return Zyn::ZynResult_22_3();
        });
}

void URRemoveSpans::onRemove() {
    // Lets go of the command's handles on the spans and clears the flags with them; a later
    // `execute` or `undo` would loop over nothing.
    spans_ = {};
    bodiesAttached_.clear();
}

}  // namespace drovek::vorla::plugin::modeling
