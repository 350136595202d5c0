// The beam spans the host's commands and the span tool make: a span under the bundle's name, which
// takes the bundle's other values (its shapes, edges, offsets, orientations and stiffener settings),
// or a copy of another span under its name, each with one undo command that takes it out and
// brings it back. A span along one edge whose two ends are 1-D profiling shapes is first swept into
// a body, which the span takes as its own and the undo command takes out and brings back with it;
// a sweep that fails makes no span, and a span that cannot be made takes its body back out.

#include <optional>
#include <string>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/properties/beamhelper.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/properties/profiles.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/beams/beamrecycleur.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using Command = IBeamBizLogic::Command;

constexpr const char* SpanNotCreated = "Create Beam Span Entity fail";
constexpr const char* SweepFailed = "Create Beam Span Failed";

namespace key = host::parameterkey::span;
using ShapePointer = Zyn::ZynSmartPointer<IBeamShapeEntityInterface>;
using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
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
                                        const IBeamBizLogic::EntityPointer& created,
                                        IBeamBizLogic::Command inner = {}) {
    Zyn::ZynSmartPointer<BeamRecycleUR> recycle(new BeamRecycleUR(label, std::move(inner)));
    recycle->addCreated(strictCast<IBaseEntityInterface>(created));
    recycle->apply();
    return recycle;
}

icu::UnicodeString spanName(const DataBunch& parameters) {
    const auto name =
        parameters.getValueOr<icu::UnicodeString>(host::parameterkey::span::Name, icu::UnicodeString());
    return name.isEmpty() ? host::LocalStr(host::spantext::DefaultName).getUStr() : name;
}

// The shape an end of the bundle names, when it is a 1-D profiling shape.
ShapePointer profileShapeAt(const DataBunch& bunch, const char* end) {
    const auto shape = host::ServiceHelper::getRootManager()->getEntity(
        bunch.getValueOr<host::EntityReference>(end, host::EntityReference()));
    return softCast<Zyn::EOM::IEOMBeamShapeProfile1DInterface>(shape).isNull()
               ? ShapePointer()
               : softCast<IBeamShapeEntityInterface>(shape);
}

double numberAt(const DataBunch& bunch, const char* name) {
    SettedFloatValueWraper number;
    return bunch.getValue(name, number) && number.isSet ? number.value.value : 0.0;
}

// What the sweep of a span is given: its two profile shapes and its one edge.
struct SpanSweep {
    ShapePointer shapeA;
    ShapePointer shapeB;
    host::EntityReference edge;
};

// The sweep the bundle asks for: both ends 1-D profiling shapes and exactly one edge.
std::optional<SpanSweep> sweepOf(const DataBunch& bunch) {
    if (!bunch.hasData(host::beamkey::SpanShapeA) || !bunch.hasData(key::Edges)) {
        return std::nullopt;
    }
    SpanSweep sweep{profileShapeAt(bunch, host::beamkey::SpanShapeA),
                    profileShapeAt(bunch, host::beamkey::SpanShapeB),
                    {}};
    const auto edges = host::EntConvert::toEntRefSeq(bunch.getValueOr<EntityList>(key::Edges, EntityList()));
    if (sweep.shapeA.isNull() || sweep.shapeB.isNull() || edges.size() != 1) {
        return std::nullopt;
    }
    sweep.edge = edges[0];
    return sweep;
}

// A failure answer that tells `text` after what `result` tells, with `result`'s own failure status.
Zyn::ZynResult_22_3 failedWith(const Zyn::ZynResult_22_3& result, const char* text) {
    std::vector<std::string> texts = result.parameters();
    texts.emplace_back(text);
    return {result.isOk() ? Zyn::ZynStatusFailure : result.status(), result.message(), std::move(texts)};
}

// The body swept for the span, its reference added to the bundle; a failed sweep answers its
// failure with `SweepFailed` after the sweep's own texts.
Zyn::ZynResult_22_3 sweepBody(const SpanSweep& sweep, DataBunch& bunch, Command& sweepCommand) {
    const auto faces =
        host::EntConvert::toEntRefSeq(bunch.getValueOr<EntityList>(key::PlateFace, EntityList()));
    const host::SweepEnd endA{numberAt(bunch, key::OrientationA), numberAt(bunch, key::OffsetAX),
                              numberAt(bunch, key::OffsetAY)};
    const host::SweepEnd endB{numberAt(bunch, key::OrientationB), numberAt(bunch, key::OffsetBX),
                              numberAt(bunch, key::OffsetBY)};
    bool plateSide = false;
    (void)bunch.getValue(key::PlateSide, plateSide);
    std::int32_t shapeSide = 0;
    (void)bunch.getValue(key::StiffenerShapeSide, shapeSide);
    host::EntityReference body;
    Zyn::ZynSmartPointer<appfw::IURMacroInterface> macro;
    Zyn::ZynResult_22_3 result = host::BeamHelper::createSweepBody(
        sweep.shapeA, sweep.shapeB, sweep.edge, bunch.hasData(key::PlateFace), endA, endB,
        faces.size() == 1 ? faces[0] : host::EntityReference(), shapeSide, plateSide, false, body, macro);
    sweepCommand = softCast<appfw::IURCommandInterface>(macro);
    bunch.setValue(key::SweptBody, body);
    if (result.isOk() && !body.isNull()) {
        return result;
    }
    if (!sweepCommand.isNull()) {
        (void)sweepCommand->undo();
        sweepCommand = Command();
    }
    return failedWith(result, SweepFailed);
}

}  // namespace

Zyn::ZynResult_22_3 BeamBizlogic::createBeamSpan(const Zyn::CmdParameters& parameters,
                                                 BaseEntityPointer& newSpan, Command& command) {
    newSpan = BaseEntityPointer();
    command = Command();
    DataBunch bunch(parameters);
    Command sweepCommand;
    if (const auto sweep = sweepOf(bunch)) {
        if (Zyn::ZynResult_22_3 swept = sweepBody(*sweep, bunch, sweepCommand); !swept.isOk()) {
            return swept;
        }
    }
    const EntityPointer created = spanManager()->createEntity(spanName(bunch), {});
    if (created.isNull()) {
        // The body swept for a span that was not made goes again.
        if (!sweepCommand.isNull()) {
            (void)sweepCommand->undo();
        }
        return {Zyn::ZynStatusFailure, "", {SpanNotCreated}};
    }
    const auto span = strictCast<IBeamSpanEntityInterface>(created);
    span->setSpanState(false);
    bunch.remove(host::parameterkey::span::Name);
    Command applied;
    (void)created->applyParameters(bunch.toCmdParams(), applied);
    command = recycleCommandOf(host::LocalStr(host::spantext::Create).getUStr(), created, sweepCommand);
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
