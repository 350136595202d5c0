/*
 * Records what a beam operation made and removed, then replays or reverts it as one undo step.
 * Entities are recorded first, because apply works from the recorded lists: it either re-points
 * spans from old shapes to new ones or clears the spans and takes the removed entities out. Redo
 * and undo share the same helpers and run in opposite directions, so that whatever is about to be
 * referred to is put back before the other side is taken out. Entities are compared by the object
 * their pointers target.
 */
#include "plugins/modelingplugin/bizlogic/beams/beamrecycleur.h"

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/assignment.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/beams/beamshapes.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using ShapeObject = Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface>;
using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

// Gates the span recording in replace mode: a removed entity of another type gets an entry in the
// span table, but its list stays empty.
bool isShapeType(const icu::UnicodeString& typeKey) {
    return typeKey == host::entitytype::BeamShapeStandard || typeKey == host::entitytype::BeamShapeNumeric ||
           typeKey == host::beamtype::ShapeProfiling;
}

// The entities of the span objects that refer to the shape, in the order the shape lists them.
appfw::IEntities spansRelatedTo(const ShapeObject& shape) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    appfw::IEntities spans;
    // The result is a separate list, so a caller may change the ends of the spans while walking
    // it. Objects the factory has no entity for are skipped.
    for (const auto& object : shape->getReferencingObjects(icu::UnicodeString(host::objectclass::BeamSpan))) {
        if (auto span = factory->getEntityForObject(object); !span.isNull()) {
            spans.push_back(span);
        }
    }
    return spans;
}

// Both ends of a span set to one shape (an empty one clears them).
Zyn::CmdParameters bothEnds(const ShapeObject& shape) {
    DataBunch ends;
    ends.setValue(host::beamkey::SpanShapeA, shape);
    ends.setValue(host::beamkey::SpanShapeB, shape);
    return ends.toCmdParams();
}

// The first run tells the observers of what went; on undo and redo the host's journal does.
void takeOut(const BeamRecycleUR::BaseEntities& entities, bool firstRun) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& entity : entities) {
        const auto removed = strictCast<appfw::IEntityInterface>(entity);
        if (firstRun) {
            beamshapes::takeOutOfModel(removed);
        } else {
            (void)factory->removeEntity(removed);
        }
    }
}

// The same pointer is seen as model object and as entity: the factory needs the object to build
// from and the old type name to register it under. This works because the command still holds the
// entities after they left the model.
void putBack(const BeamRecycleUR::BaseEntities& entities) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& entity : entities) {
        const auto object = strictCast<Zyn::EOM::IEOMObjectInterface>(entity);
        (void)factory->createEntityForObject(object,
                                             strictCast<appfw::IEntityInterface>(entity)->getTypeName());
    }
}

void announceChanged(const BeamRecycleUR::BaseEntities& spans) {
    for (const auto& span : spans) {
        (void)host::EntityObserverManager::instance().entityChanged(strictCast<appfw::IEntityInterface>(span),
                                                                    DataBunch());
    }
}

}  // namespace

BeamRecycleUR::BeamRecycleUR(const icu::UnicodeString& description, Command inner)
    : URBase(description), innerCommand_(std::move(inner)) {}

// Finds the span list of a shape, or appends an empty one, so asking for an unrecorded shape is
// harmless. The returned reference points into a vector: a later call that appends can invalidate
// it, so don't hold it across another call.
BeamRecycleUR::BaseEntities& BeamRecycleUR::spansOf(const Zyn::ZynSmartPointer<IBaseEntityInterface>& shape) {
    for (auto& [known, spans] : spansByShape_) {
        if (known.target() == shape.target()) {
            return spans;
        }
    }
    return spansByShape_.emplace_back(shape, BaseEntities()).second;
}

// In replace mode this must run while the spans still refer to the old shape, since the list is
// read from the shape's current references. Nothing is modified here.
void BeamRecycleUR::recordRemoved(const appfw::IEntities& entities) {
    for (const auto& entity : entities) {
        const auto base = softCast<IBaseEntityInterface>(entity);
        const auto shape = softCast<Zyn::EOM::IEOMBeamShapeInterface>(base);
        if (replaceMode_ && !shape.isNull()) {
            BaseEntities& spans = spansOf(base);
            const bool removedIsShape = isShapeType(entity->getTypeName());
            for (const auto& related : spansRelatedTo(shape)) {
                const auto span = strictCast<IBaseEntityInterface>(related);
                // A run of one span listed several times counts once.
                const bool repeated = !spans.empty() && spans[spans.size() - 1].target() == span.target();
                // Just the last recorded span is compared, so references A, A, B, A are recorded
                // as A, B, A.
                if (removedIsShape && related->getTypeName() == host::entitytype::BeamSpan && !repeated) {
                    spans.push_back(span);
                }
            }
        }
        if (!base.isNull()) {
            removedEntities_.push_back(base);
        }
    }
}

// Replacement needs equally long lists, since old and new shapes are paired by position: two
// removed and two created are paired, two removed and one created fall to the clearing branch. A
// command that has merely created entities also goes there, with no removed entities to walk.
void BeamRecycleUR::apply() {
    if (replaceMode_ && removedEntities_.size() == createdEntities_.size()) {
        moveSpansToNewShapes();
    } else {
        clearSpansOfRemoved();
    }
}

// The shape removed at index i hands its spans to the one created at index i, so both lists must
// be filled in matching order. A pair in which either side is not a beam shape is skipped. The
// removed shapes are not taken out here.
void BeamRecycleUR::moveSpansToNewShapes() {
    for (std::size_t i = 0; i < removedEntities_.size(); ++i) {
        const auto removed = softCast<Zyn::EOM::IEOMBeamShapeInterface>(removedEntities_[i]);
        const auto created = softCast<Zyn::EOM::IEOMBeamShapeInterface>(createdEntities_[i]);
        if (removed.isNull() || created.isNull()) {
            continue;
        }
        // Both ends of the span get the new shape, whichever end referred to the old one.
        const Zyn::CmdParameters ends = bothEnds(created);
        for (const auto& span : spansOf(removedEntities_[i])) {
            const auto entity = softCast<appfw::IEntityInterface>(span);
            if (entity.isNull()) {
                continue;
            }
            Command edit;
            (void)entity->applyParameters(ends, edit);
            // An edit that hands back no command leaves nothing to replay, and null entries would
            // break the loops in execute and undo.
            if (!edit.isNull()) {
                spanEditCommands_.push_back(edit);
            }
        }
    }
}

// The order matters: spans are found through the references of the shapes, so they are cleared and
// remembered before the shapes leave the model. A span is cleared at both ends even if one end
// alone used the removed shape.
void BeamRecycleUR::clearSpansOfRemoved() {
    const Zyn::CmdParameters cleared = bothEnds(ShapeObject());
    for (const auto& removed : removedEntities_) {
        const auto shape = softCast<Zyn::EOM::IEOMBeamShapeInterface>(removed);
        if (shape.isNull()) {
            continue;
        }
        for (const auto& related : spansRelatedTo(shape)) {
            // The journal takes the clearing back with the step, so its command is not kept.
            Command edit;
            (void)related->applyParameters(cleared, edit);
            clearedSpans_.push_back(strictCast<IBaseEntityInterface>(related));
        }
    }
    takeOut(removedEntities_, true);
    Zyn::EOM::IEOMObjectSequence objects;
    // The objects go to the trash bin after their entities are out of the model. The removed list
    // keeps its pointers, which undo needs to build the entities again.
    for (const auto& removed : removedEntities_) {
        objects.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(removed));
    }
    (void)host::EOMTrashbin::instance().softDelete(objects);
}

Zyn::ZynResult_22_3 BeamRecycleUR::execute() {
    if (!innerCommand_.isNull()) {
        (void)innerCommand_->execute();
    }
    if (!unassignCommand_.isNull()) {
        (void)unassignCommand_->execute();
    }
    // Created shapes must be back before the span edits run, because those edits set them as span
    // ends. The removed entities go last, once the spans have been moved off them.
    putBack(createdEntities_);
    for (const auto& edit : spanEditCommands_) {
        (void)edit->execute();
    }
    announceChanged(clearedSpans_);
    takeOut(removedEntities_, false);
    return {};
}

Zyn::ZynResult_22_3 BeamRecycleUR::undo() {
    // Mirrors execute: the old shapes return first so that the reverted span edits find them, the
    // created ones leave after that, and the unassignment and inner command are reverted at the
    // end.
    putBack(removedEntities_);
    for (const auto& edit : spanEditCommands_) {
        (void)edit->undo();
    }
    announceChanged(clearedSpans_);
    takeOut(createdEntities_, false);
    if (!unassignCommand_.isNull()) {
        (void)unassignCommand_->undo();
    }
    if (!innerCommand_.isNull()) {
        (void)innerCommand_->undo();
    }
    return {};
}

// Releases the recorded entities and span edits, so the command can't be replayed after this. The
// unassign command is told as well if it offers the remove callback.
void BeamRecycleUR::onRemove() {
    spansByShape_.clear();
    removedEntities_ = {};
    createdEntities_ = {};
    clearedSpans_ = {};
    spanEditCommands_.clear();
    if (const auto callback = softCast<appfw::IURRemoveCallbackInterface>(unassignCommand_)) {
        callback->onRemove();
    }
}

}  // namespace drovek::vorla::plugin::modeling
