// `createSpan`: a span along each picked edge, made by the beam section feature from the bundle,
// put on its edge by the beam assignment, completed and given a global attribute id; the spans the
// new ones left without an assignment are removed. One command holds all of it, and one message
// tells the user what was made.

#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/association.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/properties.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/ibeambizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/spans/spanpicks.h"
#include "plugins/modelingplugin/bizlogic/spans/urcreatespan.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::parameterkey::span;
using Severity = host::Severity;

// The change kind of a span whose state changed.
constexpr std::uint32_t StateChanged = 3;
// The low half of a global attribute id is the span's.
constexpr std::uint64_t AttributeIdMask = 0xFFFFFFFFU;

using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

// Both arguments are localisation keys: the text found for `reason` is put into the text found for
// `key`, so a caller passes keys, not finished text.
void showFailure(const char* key, const char* reason) {
    host::MessageHandler::showMessage(host::LocalStr(key).format(host::LocalStr(reason).getUStr()),
                                      Severity::Error);
}

// The beam feature and the assignment take a list even for a single edge, so `createSpan` wraps
// each edge with this and hands the same list to both.
EntityList oneEntryList(const host::EntityReference& reference) {
    EntityList list;
    list.narrowFrom(host::EntConvert::toEntRefList(host::EntityReferenceSequence{reference}).target(), false);
    return list;
}

// The result of the guarded step is dropped: a span that gets no attribute id is still kept, and
// `createSpan` goes on with it.
void giveAttributeId(const SpanBizLogicSS::EntityPointer& span) {
    (void)guardOperation("SpanBizLogicSS::createSpan", false, [&span] {
        const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(span);
        const auto spanObject = softCast<Zyn::EOM::IEOMBeamSpanInterface>(span);
        // Both views of the span are needed, one to ask for the id and one to store it, so a span
        // lacking either is left as it is.
        if (object.isNull() || spanObject.isNull()) {
            return false;
        }
        // An id of 0 counts as none and is not stored. Otherwise the low 32 bits are kept:
        // 0x100000005 is stored as 5. The detour through the unsigned 64-bit type makes the mask
        // work on plain bits.
        const std::int64_t id = host::ModelingIDHelper::getNextGlobalAttributeID(object);
        if (id != 0) {
            spanObject->setAttributeID(
                static_cast<std::uint32_t>(static_cast<std::uint64_t>(id) & AttributeIdMask));
        }
        return true;
    });
}

// The kind of span the panel makes, as the creation message names it.
const char* kindText(bool stiffener, bool tapered) {
    if (stiffener) {
        return tapered ? host::spantext::StiffenerTapered : host::spantext::StiffenerConstant;
    }
    return tapered ? host::spantext::FreeTapered : host::spantext::FreeConstant;
}

}  // namespace

// Null comes back in two cases, when there is no registry and when what it returns under this name
// is not an `IBeamBizLogic`, so a caller has to test the pointer before using it.
IBeamBizLogic* beamSectionFeature() {
    auto* registry = host::InterfaceStub::getIBizlogicFactory();
    return registry == nullptr
               ? nullptr
               : dynamic_cast<IBeamBizLogic*>(registry->getBizlogic(host::commandname::beam::CreateBeamSpan));
}

// Works in two phases. The checks up to the loop return before any span exists; after that each
// edge is handled on its own, so one edge that fails does not undo or stop the others. The call
// succeeds as soon as one span was made.
Zyn::ZynResult_22_3 SpanBizLogicSS::createSpan(const Zyn::CmdParameters& parameters,
                                               appfw::IEntities& created, Command& command) {
    // Both outputs are emptied first, so an early return leaves the caller with no spans and a
    // null command.
    created = {};
    command = Command();
    DataBunch bunch(parameters);
    const References edges = host::EntConvert::toEntRefSeq(bunch.getValueOr<EntityList>(key::Edges, {}));
    const References faces = host::EntConvert::toEntRefSeq(bunch.getValueOr<EntityList>(key::PlateFace, {}));
    bool stiffener = false;
    (void)bunch.getValue(key::Stiffener, stiffener);
    // The face matters for a stiffener alone; a free span skips this check, whatever face the
    // bundle carries.
    if (stiffener && !isEdgeOnFace(edges, faces)) {
        showFailure(host::spantext::CreatingFailed, host::spantext::EdgeAndFaceApart);
        return Zyn::ZynResult_22_3::failure();
    }
    // Built from all picked edges before the loop and used again after it, to find the spans on
    // those edges that lost their assignment.
    SpanEdgeSet edgeSet(edges);
    IBeamBizLogic* beams = beamSectionFeature();
    if (edgeSet.edges().empty() || beams == nullptr) {
        showFailure(host::spantext::AssignFailed, host::spantext::NoEdge);
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynSmartPointer<URCreateSpan> creation(new URCreateSpan());
    icu::UnicodeString failure;
    std::vector<Command> creations;
    std::vector<Command> assignments;
    // One direction is enough. It is worked out once, because the loop changes the edges in the
    // bundle and not the directions.
    const bool withDirections = bunch.hasData(key::DirectionA) || bunch.hasData(key::DirectionB);
    for (const host::EntityReference& edge : edges) {
        const EntityList one = oneEntryList(edge);
        // The bundle is reused for every pass with its edge entry overwritten, so the feature sees
        // one edge at a time and makes one span for it, while the other values stay as the panel
        // gave them.
        bunch.setValue(key::Edges, one);
        IBeamBizLogic::BaseEntityPointer made;
        Command madeCommand;
        const Result result = beams->createBeamSpan(bunch.toCmdParams(), made, madeCommand);
        // A good result without an entity counts as a failure too. The first message that is not
        // empty is kept, and later failures do not replace it.
        if (!result.isOk() || made.isNull()) {
            if (failure.isEmpty()) {
                failure = selfIntersectionMessage(result);
            }
            continue;
        }
        const auto span = strictCast<appfw::IEntityInterface>(made);
        creations.push_back(madeCommand);
        created.push_back(span);
        Command assignment;
        (void)assignSpanToEdges(span, one, assignment);
        // Pushed whatever the assignment returned, so `creations` and `assignments` stay equally
        // long and entry i of both belongs to the same span.
        assignments.push_back(assignment);
        const auto spanEntity = strictCast<IBeamSpanEntityInterface>(made);
        // State and update come after the assignment, so the span is already put on its edge when
        // it is brought up to date.
        spanEntity->setSpanState(true);
        spanEntity->updateSpan();
        if (withDirections) {
            Command applied;
            (void)span->applyParameters(parameters, applied);
        }
        giveAttributeId(span);
        host::EOMChangeListBaseImpl::setupChanges(span, StateChanged, bunch, true, false);
    }
    announceCreated(created, failure);
    // Nothing was made: the failure is the operation's, and no command goes on the stack.
    if (created.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The vectors are moved from here and must not be read afterwards.
    creation->setCommands(std::move(creations), std::move(assignments));
    // Has to follow the loop: an older span loses its assignment when a new one takes its edge, so
    // asking earlier would find nothing displaced.
    creation->setRemovalCommand(removeDisplacedSpans(*beams, edgeSet));
    command = creation;
    return {};
}

SpanBizLogicSS::Command SpanBizLogicSS::removeDisplacedSpans(IBeamBizLogic& beams, SpanEdgeSet& edgeSet) {
    appfw::IEntities displaced;
    for (const auto& span : edgeSet.collectSpans()) {
        // A span that still has an assignment stays, even though it lies on a picked edge.
        if (!softCast<IAssignableInterface>(span)->isAssigned()) {
            displaced.push_back(strictCast<appfw::IEntityInterface>(span));
        }
    }
    Command removal;
    (void)beams.removeBeamEntities(displaced, removal);
    return removal;
}

// A failure takes precedence over success. With three edges of which the second fails with a
// message, `created` holds two spans, yet the user sees just that error; the two spans remain and
// are in the command.
void SpanBizLogicSS::announceCreated(const appfw::IEntities& created, const icu::UnicodeString& failure) {
    if (!failure.isEmpty()) {
        host::MessageHandler::showMessage(failure, Severity::Error);
        return;
    }
    // Reached when nothing was made and no failure left a text, so the user still gets an answer.
    if (created.empty()) {
        host::MessageHandler::showMessage(host::LocalStr(host::spantext::UnknownReason), Severity::Error);
        return;
    }
    const icu::UnicodeString kind = host::LocalStr(kindText(isStiffener(), isTapered())).getUStr();
    if (created.size() == 1) {
        host::MessageHandler::showMessage(
            host::LocalStr(host::spantext::SingleCreated).format(kind, created[0]->getName()),
            Severity::Info);
        return;
    }
    // The text for several spans takes the count first and then the kind followed by the label;
    // the order must match the placeholders of the localised text.
    Zyn::ZynSequence<Zyn::ZynAny_22_3> arguments;
    arguments.push_back(Zyn::ZynAny_22_3(static_cast<std::int32_t>(created.size())));
    arguments.push_back(Zyn::ZynAny_22_3(kind + u" " + host::LocalStr(host::spantext::SpansLabel).getUStr()));
    host::MessageHandler::showMessage(host::LocalStr(host::spantext::SeveralCreated).format(arguments),
                                      Severity::Info);
}

}  // namespace drovek::vorla::plugin::modeling
