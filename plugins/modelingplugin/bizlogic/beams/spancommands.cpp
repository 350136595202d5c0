// The beam spans the host's commands and the span tool make: a span under the bundle's name, which
// takes the bundle's other values (its shapes, edges, offsets, orientations and stiffener settings),
// or a copy of another span under its name, each with one undo command that takes it out and
// brings it back. A span is swept into a body only
// from 1-D profiling shapes, which this host does not keep, so every span here is made without one.

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/properties/beams.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/beams/beamrecycleur.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr const char* SpanNotCreated = "Create Beam Span Entity fail";
constexpr const char* NoSpanToClone = "Invalid or Unsupported source entity";
// A copy's undo label is a plain text, not a key of the host's texts.
constexpr const char* CloneLabel = "Clone Beam Span";

Zyn::ZynSmartPointer<appfw::IEntityManagerInterface> spanManager() {
    return strictCast<appfw::IEntityManagerInterface>(
        host::ServiceHelper::getEntityFactory()->getEntityManager(
            icu::UnicodeString(host::entitytype::BeamSpan)));
}

// The undo command of a span just made: it takes the span out and brings it back.
IBeamBizLogic::Command recycleCommandOf(const icu::UnicodeString& label,
                                        const IBeamBizLogic::EntityPointer& created) {
    Zyn::ZynSmartPointer<BeamRecycleUR> recycle(new BeamRecycleUR(label, {}));
    recycle->addCreated(strictCast<IBaseEntityInterface>(created));
    recycle->apply();
    return recycle;
}

icu::UnicodeString spanName(const DataBunch& parameters) {
    const auto name =
        parameters.getValueOr<icu::UnicodeString>(host::parameterkey::span::Name, icu::UnicodeString());
    return name.isEmpty() ? host::LocalStr(host::spantext::DefaultName).getUStr() : name;
}

}  // namespace

Zyn::ZynResult_22_3 BeamBizlogic::createBeamSpan(const Zyn::CmdParameters& parameters,
                                                 BaseEntityPointer& newSpan, Command& command) {
    newSpan = BaseEntityPointer();
    command = Command();
    DataBunch bunch(parameters);
    const EntityPointer created = spanManager()->createEntity(spanName(bunch), {});
    if (created.isNull()) {
        return {Zyn::ZynStatusFailure, "", {SpanNotCreated}};
    }
    const auto span = strictCast<IBeamSpanEntityInterface>(created);
    span->setSpanState(false);
    bunch.remove(host::parameterkey::span::Name);
    Command applied;
    (void)created->applyParameters(bunch.toCmdParams(), applied);
    command = recycleCommandOf(host::LocalStr(host::spantext::Create).getUStr(), created);
    newSpan = strictCast<IBaseEntityInterface>(created);
    host::EntityObserverManager::instance()->entityAdded(created);
    return {};
}

Zyn::ZynResult_22_3 BeamBizlogic::cloneBeamSpan(const EntityPointer& source, BaseEntityPointer& newSpan,
                                                Command& command) {
    newSpan = BaseEntityPointer();
    command = Command();
    const auto sourceSpan = softCast<IBeamSpanEntityInterface>(source);
    if (sourceSpan.isNull()) {
        return {Zyn::ZynStatusFailure, "", {NoSpanToClone}};
    }
    const EntityPointer created = spanManager()->createEntity(source->getName(), {});
    if (created.isNull()) {
        return {Zyn::ZynStatusFailure, "", {SpanNotCreated}};
    }
    strictCast<IBeamSpanEntityInterface>(created)->copyFrom(sourceSpan);
    command = recycleCommandOf(icu::UnicodeString(CloneLabel), created);
    newSpan = strictCast<IBaseEntityInterface>(created);
    host::EntityObserverManager::instance()->entityAdded(created);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
