// Reversal: a span runs along its edges in their direction, so turning its edges the other way
// through the geometry plug-in's flip reverses it. One command holds the flip, and the text shown
// travels with the answer. The panel's reversal of the edited span goes through the host's
// "ReverseSpan" and starts the pass afresh once the host's queue runs, so that the panel shows
// the span as it now is.

#include <string>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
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

// The edges of the beam spans among the entities, in order.
host::EntityReferenceSequence pathEdgesOf(const appfw::IEntities& spans) {
    host::EntityReferenceSequence edges;
    for (const auto& entity : spans) {
        const auto span = softCast<IBeamSpanEntityInterface>(entity);
        if (span.isNull()) {
            continue;
        }
        for (const host::EntityReference& edge : span->getPathGeometries()) {
            edges.push_back(edge);
        }
    }
    return edges;
}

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
    const host::EntityReferenceSequence edges = pathEdgesOf(spans);
    if (edges.empty()) {
        return refused(text::NoGeometryFound);
    }
    Zyn::ZynSmartPointer<SerialUndoRedo> sequence(
        new SerialUndoRedo(host::LocalStr(text::ReverseLabel).getUStr()));
    if (const Command flip = flipped(edges); !flip.isNull()) {
        sequence->add(flip);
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
