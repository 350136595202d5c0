// `editSpan`: the panel's values applied to the span the tool edits, which writes them itself; the
// span moves to the one edge picked when it differs from its own, through the beam assignment,
// which takes it off its own. A span whose end leaves its 1-D profiling shape may have its swept
// body removed; one that keeps or takes a profiling shape has its attached body rebuilt to its new
// section and path, or is swept into a new one. A span is refused before anything changes when more than one
// edge is picked, and when a span along a mesh without geometry would take a shape drawn from a 1-D profile.

#include <string>

#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/propertykeys.h"
#include "host/api/properties/association.h"
#include "host/api/properties/beamhelper.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/removable.h"
#include "host/api/tools/basehelper.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/ursequence.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/api/ibeambizlogic.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/spans/spanpicks.h"
#include "plugins/modelingplugin/bizlogic/spans/urdetatchbody.h"
#include "plugins/modelingplugin/bizlogic/spans/ureditspan.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::parameterkey::span;
using Severity = host::Severity;

// The change kind of a span whose values changed, and the browser tab that names it.
constexpr std::uint32_t ValuesChanged = 3;
constexpr int ModelTab = 0;

void showUpdateFailure(const icu::UnicodeString& name, const char* reason, Severity severity) {
    host::MessageHandler::showMessage(
        host::LocalStr(host::spantext::UpdateFailed).format(name, host::LocalStr(reason).getUStr()),
        severity);
}

// The end the bundle gives, or the one the span has.
SpanShapeRef newEnd(const DataBunch& bundle, const char* end, const SpanShapeRef& current) {
    host::EntityReference reference;
    if (!bundle.getValue(end, reference)) {
        return current;
    }
    return makeSpanShapeRef(host::ServiceHelper::getRootManager()->getEntity(reference));
}

// The reference the display gives a body: that of its geometry object.
host::EntityReference displayReferenceOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& body) {
    return host::PluginHelper::getDisplayEnityReference(host::geometryObjectOf(
        host::TopoKey{static_cast<std::int64_t>(body->getPersistentObject()->getPersistentId().second),
                      host::TopoId::body()}));
}

}  // namespace

SpanShapeRef spanShapeRefAt(appfw::IEntityInterface& span, const char* end) {
    Zyn::ZynAny_22_3 any;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> shape;
    if (!span.getProperty(end, any).isOk() || !(any >>= shape)) {
        return {};
    }
    return makeSpanShapeRef(host::ServiceHelper::getEntityFactory()->getEntityForObject(shape));
}

SpanShapeRef makeSpanShapeRef(const SpanBizLogicSS::EntityPointer& shape) {
    SpanShapeRef ref;
    ref.shape = softCast<IBeamShapeEntityInterface>(shape);
    ref.isProfile1D = !shape.isNull() && shape->getTypeName() == host::beamtype::ShapeProfiling;
    return ref;
}

bool SpanBizLogicSS::leavesProfile(const SpanShapeRef& oldA, const SpanShapeRef& oldB,
                                   const SpanShapeRef& newA, const SpanShapeRef& newB) {
    return (oldA.isProfile1D && !newA.isProfile1D) || (oldB.isProfile1D && !newB.isProfile1D);
}

SpanBizLogicSS::Result SpanBizLogicSS::editSpan(const EntityPointer& span,
                                                const Zyn::CmdParameters& parameters, Command& command) {
    command = Command();
    const auto spanEntity = softCast<IBeamSpanEntityInterface>(span);
    if (spanEntity.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const icu::UnicodeString name = span->getName();
    DataBunch bundle(parameters);
    EntityList edges;
    const bool edgesGiven = bundle.getValue(key::Edges, edges) && !edges.isNull();
    const References edgeList = edgesGiven ? host::EntConvert::toEntRefSeq(edges) : References();
    if (edgeList.size() > 1) {
        showUpdateFailure(name, host::spantext::SeveralEdges, Severity::Warning);
        return Zyn::ZynResult_22_3::failure();
    }
    const SpanShapeRef currentA = spanShapeRefAt(*span, host::beamkey::SpanShapeA);
    const SpanShapeRef currentB = spanShapeRefAt(*span, host::beamkey::SpanShapeB);
    const SpanShapeRef endA = newEnd(bundle, host::beamkey::SpanShapeA, currentA);
    const SpanShapeRef endB = newEnd(bundle, host::beamkey::SpanShapeB, currentB);
    const bool usesProfile = endA.isProfile1D || endB.isProfile1D;
    if (spanEntity->isOrphanMesh() && usesProfile) {
        showUpdateFailure(name, host::spantext::OrphanMeshProfile, Severity::Error);
        return Zyn::ZynResult_22_3::failure();
    }
    // Whether to remove a swept body no longer wanted is the edit's, not one of the span's values.
    bool removeBody = false;
    (void)bundle.getValue(key::RemoveReferenceBody, removeBody);
    bundle.remove(key::RemoveReferenceBody);
    Command applied;
    (void)span->applyParameters(bundle.toCmdParams(), applied);
    if (bundle.hasData(key::Name)) {
        host::ModelBrowserHelper(ModelTab).updateAttribute(span, host::propertykey::Name,
                                                           Zyn::ZynAny_22_3(span->getName()), true);
    }
    Zyn::ZynSmartPointer<UREditSpan> edit(new UREditSpan(spanEntity));
    const auto spanObject = strictCast<Zyn::EOM::IEOMBeamSpanInterface>(span);
    Result outcome;
    if (leavesProfile(currentA, currentB, endA, endB)) {
        if (removeBody) {
            removeSweptBody(spanObject, *edit);
        }
    } else if (usesProfile) {
        outcome = keepSweptBody(spanObject, *edit);
    }
    host::EOMChangeListBaseImpl::setupChanges(span, ValuesChanged, DataBunch(), true, false);
    if (edgeList.size() == 1 && !(SpanEdgeSet(spanEntity) == SpanEdgeSet(edgeList))) {
        Command assignment;
        (void)moveSpanToEdges(span, edges, assignment);
        edit->setAssignmentCommand(assignment);
    }
    command = edit;
    if (!outcome.isOk()) {
        host::MessageHandler::showMessage(host::LocalStr(host::spantext::UpdateFailed)
                                              .format(span->getName(), selfIntersectionMessage(outcome)),
                                          Severity::Warning);
        return {};
    }
    host::MessageHandler::showMessage(host::LocalStr(host::spantext::UpdateSucceeded).format(span->getName()),
                                      Severity::Info);
    return {};
}

void SpanBizLogicSS::removeSweptBody(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamSpanInterface>& span,
                                     UREditSpan& edit) {
    const auto body = span->getSweptBody();
    if (body.isNull()) {
        return;
    }
    Command removal;
    (void)host::BaseHelper::removeMBEntities({displayReferenceOf(body)}, removal);
    if (!removal.isNull()) {
        edit.addBodyCommand(removal);
    }
}

SpanBizLogicSS::Result SpanBizLogicSS::keepSweptBody(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamSpanInterface>& span, UREditSpan& edit) {
    const auto body = span->getSweptBody();
    if (!body.isNull() && body->getBodyState() != Zyn::EOM::IEOMGeomBodyInterface::StandsAlone) {
        if (body->getBodyState() != Zyn::EOM::IEOMGeomBodyInterface::Attached) {
            return {};
        }
        // The attached body follows the span's new shape and path; one that cannot be made again
        // keeps its shape, and the edit says so rather than report a body it did not rebuild.
        Result refreshed = body->refreshBody();
        if (refreshed.isOk()) {
            host::EOMChangeListBaseImpl::setupChanges(body, ValuesChanged, DataBunch(), true, false);
        }
        return refreshed;
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> made;
    Command sweep;
    Result swept = host::BeamHelper::createSweepBody(span, false, made, sweep);
    span->setSweptBody(made);
    if (!sweep.isNull()) {
        edit.addBodyCommand(sweep);
    }
    return swept;
}

namespace {

// The spans a removal names: spans as they are, span groups by their children.
appfw::IEntities removalCandidates(const appfw::IEntities& named) {
    appfw::IEntities candidates;
    for (const auto& entity : named) {
        if (!softCast<IBeamSpanEntityInterface>(entity).isNull()) {
            candidates.push_back(entity);
        } else if (entity->getTypeName() == host::entitytype::BeamSpanGroup) {
            for (const auto& child : host::EntConvert::toEntities(entity->getChildren())) {
                candidates.push_back(child);
            }
        }
    }
    return candidates;
}

SpanBizLogicSS::Command removedBodies(const host::EntityReferenceSequence& bodies) {
    SpanBizLogicSS::Command removal;
    (void)host::BaseHelper::removeMBEntities(bodies, removal);
    return removal;
}

icu::UnicodeString removalLabel(const appfw::IEntities& removed) {
    const icu::UnicodeString what = removed.size() == 1
                                        ? removed[0]->getName()
                                        : icu::UnicodeString::fromUTF8(std::to_string(removed.size())) +
                                              u" " + host::LocalStr(host::spantext::SpanLabel).getUStr();
    return host::LocalStr(host::beamtext::Removal).format(what).getUStr();
}

}  // namespace

SpanBizLogicSS::Result SpanBizLogicSS::removeSpans(const Zyn::CmdParameters& parameters, Command& command) {
    command = Command();
    const DataBunch bundle(parameters);
    const auto named = host::EntConvert::toEntities(
        host::EntConvert::toEntRefSeq(bundle.getValueOr<EntityList>(key::RemovedSpans, EntityList())));
    bool removeBodies = false;
    (void)bundle.getValue(key::RemoveReferenceBody, removeBodies);
    appfw::IEntities removed;
    host::EntityReferenceSequence bodies;
    URDetatchBody::Bodies held;
    for (const auto& candidate : removalCandidates(named)) {
        const auto span = softCast<Zyn::EOM::IEOMBeamSpanInterface>(candidate);
        const auto removable = softCast<IRemovableInterface>(candidate);
        if (span.isNull() || removable.isNull() || !removable->isRemovable()) {
            continue;
        }
        removed.push_back(strictCast<appfw::IEntityInterface>(candidate));
        if (const auto body = span->getSweptBody(); !body.isNull()) {
            bodies.push_back(displayReferenceOf(body));
            held.push_back(body);
        }
    }
    Zyn::ZynSmartPointer<SerialUndoRedo> sequence(new SerialUndoRedo(removalLabel(removed)));
    if (IBeamBizLogic* beams = beamSectionFeature(); beams != nullptr) {
        Command removal;
        (void)beams->removeBeamEntities(removed, removal);
        if (!removal.isNull()) {
            sequence->add(removal);
        }
    }
    if (!bodies.empty()) {
        sequence->add(removeBodies ? removedBodies(bodies) : Command(new URDetatchBody(held)));
    }
    command = sequence;
    return {};
}

SpanBizLogicSS::Result SpanBizLogicSS::detachSweptBodies(const appfw::IEntities& entities, Command& command) {
    URDetatchBody::SpanObjects spans;
    for (const auto& entity : entities) {
        if (const auto span = softCast<Zyn::EOM::IEOMBeamSpanInterface>(entity); !span.isNull()) {
            spans.push_back(span);
        }
    }
    command = Command(new URDetatchBody(spans));
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
