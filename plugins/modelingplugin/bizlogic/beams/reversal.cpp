// The beam panel's reversal of spans: the edges they run along turned the other way by the
// geometry plug-in's named flip, which stacks its own step, and one message naming what turned.

#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/display.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/properties/beams.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/topologyflip.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using SpanPointer = Zyn::ZynSmartPointer<IBeamSpanEntityInterface>;

// The lookup is always made among beam spans, using only the reference's object id, so the caller
// must pass references to spans.
SpanPointer spanOf(const host::EntityReference& reference) {
    return strictCast<IBeamSpanEntityInterface>(host::ServiceHelper::getEntityFactory()->getEntity(
        icu::UnicodeString(host::entitytype::BeamSpan), static_cast<std::uint32_t>(reference.objectId())));
}

void flipStacked(const host::EntityReferenceSequence& edges) {
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> listed(
        host::EntConvert::toEntRefList(edges));
    // The parameters are nested: the flip's own list gets the undo stack flag as a further entry,
    // and that whole list then travels as one value under CommandParameters.
    Zyn::CmdParameters request = flipRequest(listed);
    Zyn::ZynAny_22_3 stacked;
    stacked <<= true;
    request.push_back({host::geomcommandkey::PushToUndoStack, stacked});
    DataBunch outer;
    outer.setValue(host::geomcommandkey::CommandParameters, request);
    (void)host::CmdInvoker(host::commandname::FlipTopologyDirectionCommand, true, true,
                           host::plugins::GeomPlugin)
        .invoke(outer);
}

}  // namespace

void BeamBizlogic::reverseBeamSpans(
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& spans) {
    const host::EntityReferenceSequence references = host::EntConvert::toEntRefSeq(spans);
    host::EntityReferenceSequence edges;
    // The edges of all spans are gathered before anything is flipped, so one command turns them
    // together instead of one command per span.
    for (const host::EntityReference& reference : references) {
        for (const host::EntityReference& edge : spanOf(reference)->getPathGeometries()) {
            edges.push_back(edge);
        }
    }
    // Stops both for an empty list and for spans without edges, with no command and no message.
    // Past this point at least one reference exists, which references[0] below relies on.
    if (edges.empty()) {
        return;
    }
    flipStacked(edges);
    const auto first = strictCast<appfw::IEntityInterface>(spanOf(references[0]));
    // The wording depends on the number of spans, not of edges: one span along three edges is
    // still reported by its name.
    if (references.size() == 1) {
        host::MessageHandler::showMessage(
            host::LocalStr(host::spantext::SingleReversed).format(first->getName()), host::Severity::Info);
        return;
    }
    // Two spans over five edges are reported as "2" with the first span's type label plus "s".
    // That label can stand for the rest because each was looked up as a beam span.
    host::MessageHandler::showMessage(
        host::LocalStr(host::spantext::SeveralReversed)
            .format(icu::UnicodeString::fromUTF8(std::to_string(references.size())),
                    first->getTypeLabel() + u"s"),
        host::Severity::Info);
}

}  // namespace drovek::vorla::plugin::modeling
