// Reversal: a span runs along its edges in their direction, so turning its edges the other way
// through the geometry plug-in's flip reverses it; a span whose body is swept from its shapes is
// reversed by sweeping the body again the other way. One command holds the flip and the sweeps,
// and the text shown travels with the answer. Regeneration sweeps the bodies of swept spans again. The
// panel's reversal of the edited span goes through the host's "ReverseSpan" and starts the pass afresh once
// the host's queue runs, so that the panel shows the span as it now is.

#include <string>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/properties/association.h"
#include "host/api/properties/beamhelper.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/ursequence.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/topologyflip.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace text = host::spantext;

// The text shown, and the answer that carries it.
Zyn::ZynResult_22_3 announced(std::int32_t status, const icu::UnicodeString& shown) {
    host::MessageHandler::showMessage(shown, host::Severity::Info);
    std::string utf8;
    shown.toUTF8String(utf8);
    return {status, {}, {utf8}};
}

Zyn::ZynResult_22_3 refused(const char* reason) {
    return announced(Zyn::ZynStatusFailure,
                     host::LocalStr(text::ReverseFailed).format(host::LocalStr(reason).getUStr()).getUStr());
}

// The edges of the beam spans among the entities that are reversed by a flip, in order; the spans
// reversed by sweeping their bodies again go to `swept`.
host::EntityReferenceSequence pathEdgesOf(const appfw::IEntities& spans, appfw::IEntities& swept) {
    host::EntityReferenceSequence edges;
    for (const auto& entity : spans) {
        const auto span = softCast<IBeamSpanEntityInterface>(entity);
        if (span.isNull()) {
            continue;
        }
        if (span->reversesByRegeneration()) {
            swept.push_back(entity);
            continue;
        }
        for (const host::EntityReference& edge : span->getPathGeometries()) {
            edges.push_back(edge);
        }
    }
    return edges;
}

// The change kind of a span whose body changed.
constexpr std::uint32_t SpanChanged = 3;

// The flip of the edges, which the caller's command holds; none without the geometry plug-in.
SpanBizLogicSS::Command flipped(const host::EntityReferenceSequence& edges) {
    const FlipCommand flip = flipCommandObject();
    if (flip.isNull()) {
        return {};
    }
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> listed(
        host::EntConvert::toEntRefList(edges));
    Zyn::CmdParameters request = flipRequest(listed);
    Zyn::ZynAny_22_3 stacked;
    stacked <<= false;
    request.push_back({host::geomcommandkey::PushToUndoStack, stacked});
    (void)flip->prepare();
    (void)flip->run(request);
    (void)flip->finish();
    return softCast<appfw::IURCommandInterface>(flip);
}

}  // namespace

SpanBizLogicSS::Result SpanBizLogicSS::reverseSpans(const appfw::IEntities& spans, Command& command) {
    command = Command();
    if (spans.empty()) {
        return refused(text::NoSpanFound);
    }
    appfw::IEntities swept;
    const host::EntityReferenceSequence edges = pathEdgesOf(spans, swept);
    if (edges.empty() && swept.empty()) {
        return refused(text::NoGeometryFound);
    }
    Zyn::ZynSmartPointer<SerialUndoRedo> sequence(
        new SerialUndoRedo(host::LocalStr(text::ReverseLabel).getUStr()));
    if (const Command flip = edges.empty() ? Command() : flipped(edges); !flip.isNull()) {
        sequence->add(flip);
    }
    if (!swept.empty()) {
        Command regenerated;
        (void)regenerateSpans(swept, true, regenerated);
        if (!regenerated.isNull()) {
            sequence->add(regenerated);
        }
    }
    command = sequence;
    // One entry that gave edges is a span; with several, none needs a name.
    if (spans.size() == 1) {
        return announced(Zyn::ZynStatusOk,
                         host::LocalStr(text::SingleReversed).format(spans[0]->getName()).getUStr());
    }
    return announced(Zyn::ZynStatusOk, host::LocalStr(text::SeveralReversed)
                                           .format(icu::UnicodeString::fromUTF8(std::to_string(spans.size())),
                                                   host::LocalStr(text::SpansLabel).getUStr())
                                           .getUStr());
}

SpanBizLogicSS::Result SpanBizLogicSS::regenerateSpans(const appfw::IEntities& spans, bool reverse,
                                                       Command& command) {
    command = Command();
    std::vector<Command> sweeps;
    Result running;
    for (const auto& entity : spans) {
        const auto object = softCast<Zyn::EOM::IEOMBeamSpanInterface>(entity);
        const auto span = softCast<IBeamSpanEntityInterface>(entity);
        if (object.isNull() || span.isNull() || !span->hasResultantBody()) {
            continue;
        }
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> body;
        Command sweep;
        running = host::BeamHelper::createSweepBody(object, reverse, body, sweep);
        // A sweep that failed leaves the span the body it has.
        if (!body.isNull() && !sweep.isNull()) {
            object->setSweptBody(body);
            sweeps.push_back(sweep);
        }
        span->updateSpan();
        host::EOMChangeListBaseImpl::setupChanges(entity, SpanChanged, DataBunch(), true, false);
    }
    if (sweeps.empty()) {
        if (!running.isOk()) {
            host::MessageHandler::showMessage(selfIntersectionMessage(running), host::Severity::Warning);
        } else {
            host::MessageHandler::showMessage(host::LocalStr(text::RegenerateFailed).getUStr(),
                                              host::Severity::Info);
        }
        return Zyn::ZynResult_22_3::failure();
    }
    const icu::UnicodeString updated =
        host::LocalStr(text::BodiesUpdated)
            .format(icu::UnicodeString::fromUTF8(std::to_string(sweeps.size())))
            .getUStr();
    Zyn::ZynSmartPointer<SerialUndoRedo> sequence(new SerialUndoRedo(updated));
    for (const Command& sweep : sweeps) {
        sequence->add(sweep);
    }
    command = sequence;
    host::MessageHandler::showMessage(running.isOk() ? updated : selfIntersectionMessage(running),
                                      running.isOk() ? host::Severity::Info : host::Severity::Warning);
    return {};
}

void SpanBizLogicSS::onReverseBeamSpan(PanelData& /*data*/) {
    if (editedSpan_.isNull()) {
        return;
    }
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> listed(
        host::EntConvert::toEntRefList(host::EntityReferenceSequence{editedSpan_->getEntityReference()}));
    DataBunch parameters;
    parameters.setValue(host::beamkey::ReversedSpans, listed);
    host::CmdInvoker invoker(host::commandname::span::Reverse, host::plugins::ModelingPlugin);
    (void)invoker.invoke(parameters);
    host::WorkItemManager::instance().push([this] { restartStages(); }, true);
    Zyn::ZynResult_22_3 answer;
    if ((invoker.getReturnValue() >>= answer) && !answer.parameters().empty()) {
        host::MessageHandler::showMessage(icu::UnicodeString::fromUTF8(answer.parameters()[0]),
                                          host::Severity::Info);
    }
}

}  // namespace drovek::vorla::plugin::modeling
