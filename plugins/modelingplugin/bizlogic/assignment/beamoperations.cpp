// The beam assignments' model changes: each makes its change through the host's
// `AttributeAssigning` and keeps one undo command, whose span removal runs after its records.

#include <algorithm>
#include <utility>

#include "host/api/assembly/part.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/model/eommodel.h"
#include "host/api/properties/association.h"
#include "plugins/modelingplugin/bizlogic/assignment/assignbeambizlogic.h"
#include "plugins/modelingplugin/bizlogic/assignment/urassignimp.h"
#include "plugins/modelingplugin/bizlogic/assignment/urremovespans.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr int UnassignLabel = 110009;
// The beams whose assignments go in one batch: few enough that all a batch reads of its spans, their
// associations and entities (some four kilobytes a span) stays in the cache from one pass to the next.
constexpr std::size_t BeamsPerBatch = 256;

using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using AssociationPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface>;

void appendAssociationsOf(host::IEOMAssociationSequence& associations, const ObjectPointer& object) {
    if (const auto association = softCast<Zyn::EOM::IEOMAssociationInterface>(object);
        !association.isNull()) {
        associations.push_back(association);
        return;
    }
    for (const auto& related : object->getReferencingObjects(host::objectclass::Association)) {
        if (const auto association = strictCast<Zyn::EOM::IEOMAssociationInterface>(related);
            !association.isNull()) {
            associations.push_back(association);
        }
    }
}

// A picked piece (an edge) is no entity of its own: the associations that hold it are those of its
// body that name it among their targets.
void appendAssociationsHolding(host::IEOMAssociationSequence& associations,
                               const host::EntityReference& piece) {
    const auto owner = host::ServiceHelper::getEOMObjectFactory()->openObject(piece);
    if (owner.isNull()) {
        return;
    }
    for (const auto& related : owner->getReferencingObjects(host::objectclass::Association)) {
        const auto association = strictCast<Zyn::EOM::IEOMAssociationInterface>(related);
        const auto targets = association->getTargets();
        if (std::find(targets.begin(), targets.end(), piece) != targets.end()) {
            associations.push_back(association);
        }
    }
}

}  // namespace

void AssignBeamBizlogic::finishCommand(URAssignImp* command) {
    const URCommandPtr held(command);
    // The span removal asks at once what the records left unassigned, which the browser update
    // has just collected.
    command->updateModelBrowser(true);
    command->setPostCommand(URCommandPtr(new URRemoveSpans(*command)));
    lastCommand_.keep(held);
}

void AssignBeamBizlogic::handOver(host::URAssignRecords records, const icu::UnicodeString& label) {
    finishCommand(new URAssignImp(std::move(records), label));
}

void AssignBeamBizlogic::handOver(host::URAssignRecords records, int labelId) {
    finishCommand(new URAssignImp(std::move(records), labelId));
}

Zyn::ZynResult_22_3 AssignBeamBizlogic::assignBeam(BeamPointer beam, EntityList selection) {
    lastCommand_.clear();
    if (beam.isNull() || selection.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const host::SelectionDivider divider(selection);
    // A beam that is no model object assigns nothing and makes no command.
    const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(beam);
    if (divider.getGeometries().empty() || object.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    host::URAssignRecords records;
    host::AttributeAssigning::instance().assignBeam(object, divider.getGeometries(), records);
    handOver(std::move(records),
             host::AssignPropertyMessageHelper::getSuccessMessage(beam->getEntityReference(), selection));
    return {};
}

Zyn::ZynResult_22_3 AssignBeamBizlogic::reassignSpan(BeamPointer span, EntityList selection,
                                                     EntityPointer part) {
    lastCommand_.clear();
    const auto spanObject = softCast<Zyn::EOM::IEOMBeamSpanInterface>(span);
    if (spanObject.isNull() || selection.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const host::SelectionDivider divider(selection);
    if (divider.getGeometries().empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    auto withinPart = softCast<Zyn::EOM::IEOMPartInterface>(part);
    if (withinPart.isNull()) {
        if (const auto instance = softCast<Zyn::EOM::IEOMInstanceInterface>(part); !instance.isNull()) {
            withinPart = instance->getPart();
        }
    }
    host::IEOMAssociationSequence leaving;
    for (const auto& related : spanObject->getReferencingObjects(host::objectclass::Association)) {
        const auto association = strictCast<Zyn::EOM::IEOMAssociationInterface>(related);
        const auto owner = association->getParentObject();
        if (withinPart.isNull() || (!owner.isNull() && owner->isSame(withinPart))) {
            leaving.push_back(association);
        }
    }
    host::URAssignRecords records;
    auto& assigning = host::AttributeAssigning::instance();
    assigning.unassign(leaving, records);
    assigning.assignBeam(spanObject, divider.getGeometries(), records);
    handOver(std::move(records),
             host::AssignPropertyMessageHelper::getSuccessMessage(span->getEntityReference(), selection));
    return {};
}

Zyn::ZynResult_22_3 AssignBeamBizlogic::unassignEntities(EntityList entities) {
    lastCommand_.clear();
    if (entities.isNull() || entities->count() == 0) {
        return Zyn::ZynResult_22_3::failure();
    }
    host::IEOMAssociationSequence associations;
    const auto root = host::ServiceHelper::getRootManager();
    for (const auto& group : host::referenceGroups(*entities)) {
        for (const host::EntityReference& reference : group.references()) {
            const auto object = strictCast<Zyn::EOM::IEOMObjectInterface>(root->getEntity(reference));
            if (!object.isNull()) {
                appendAssociationsOf(associations, object);
            } else {
                appendAssociationsHolding(associations, reference);
            }
        }
    }
    host::URAssignRecords records;
    if (!associations.empty()) {
        host::AttributeAssigning::instance().unassign(associations, records);
    }
    handOver(std::move(records), UnassignLabel);
    return {};
}

Zyn::ZynResult_22_3 AssignBeamBizlogic::unassignBeams(const Zyn::ZynSequence<BeamPointer>& beams) {
    lastCommand_.clear();
    auto* command = new URAssignImp({}, icu::UnicodeString());
    const URCommandPtr held(command);
    // Each beam's span has one association to lose and may go itself: room for one of each.
    command->reserveRecords(beams.size());
    auto* removal = new URRemoveSpans(beams.size());
    command->setPostCommand(URCommandPtr(removal));
    // Each batch of beams goes through the assignment change, the browser update and the span
    // removal before the next one starts, so that every pass meets a span while what the pass
    // before it read of the span is still in the cache. No beams still make one (empty) batch.
    std::size_t first = 0;
    do {
        const std::size_t last = std::min(beams.size(), first + BeamsPerBatch);
        Zyn::EOM::IEOMObjectSequence objects;
        objects.reserve(last - first);
        for (std::size_t i = first; i < last; ++i) {
            objects.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(beams[i]));
        }
        host::URAssignRecords records;
        host::AttributeAssigning::instance().unassignBeams(objects, records);
        command->addRecords(std::move(records));
        removal->removeBatch(*command);
        first = last;
    } while (first < beams.size());
    lastCommand_.keep(held);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
