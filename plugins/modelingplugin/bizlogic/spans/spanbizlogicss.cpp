/*
 * Wires the span tool together and holds the helpers its other methods share. Construction binds
 * the gestures, fills the panel's reaction table and adds the stage transitions; from then on
 * gestures and panel changes drive the tool, and stage changes go through the stage table. Panel
 * values are read from the data service at each call, and without a service they come back as
 * false or null. Assigning a span to edges is left to the beam assignment tool, whose undo command
 * is handed back to the caller.
 */
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"

#include <array>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/beamkeys.h"
#include "plugins/modelingplugin/api/iassignbeambizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/bizlogic/spans/spanstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using ModelingServiceModule::SpanPanelData;

// The kinds a span's shape may be of, in the order they are looked up.
constexpr std::array<const char16_t*, 3> ShapeTypes{
    host::entitytype::BeamShapeStandard, host::entitytype::BeamShapeNumeric, host::beamtype::ShapeProfiling};

// Without a data service the answer is false, so a caller can't tell a missing panel from a flag
// that is off. The service is held until the read is done.
template <class Read>
bool panelFlag(const host::DataServiceWrapper<ModelingServiceModule::ISpanDataService>& hold, Read read) {
    const auto service = hold.lockDataService();
    return service && read(service->getPanelData());
}

}  // namespace

SpanBizLogicSS::SpanBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access) : StagedToolFrame(access) {
    bindGestures();
    addReactions();
    addStageTransitions();
}

// The span observation and the session attachment withdraw themselves, so a tool destroyed while it
// runs hears nothing more.
SpanBizLogicSS::~SpanBizLogicSS() = default;

// Single, area and list picks share one handler, so onPick has to cope with each of these forms.
void SpanBizLogicSS::bindGestures() {
    using Tool = SpanBizLogicSS;
    bindHandler(GestureSlot::Start, this, &Tool::onToolStart, true, true);
    bindHandler(GestureSlot::Terminate, this, &Tool::onToolEnd, true, true);
    bindHandler(GestureSlot::Pick, this, &Tool::onPick, true, true);
    bindHandler(GestureSlot::AreaPick, this, &Tool::onPick, true, true);
    bindHandler(GestureSlot::PickList, this, &Tool::onPick, true, true);
    bindHandler(GestureSlot::ConfirmStage, this, &Tool::onAdvance, true, true);
    // Bound to no slot here, unlike its neighbours: the handler is kept in stepBackHandler_.
    stepBackHandler_ = bindGestureHandler(this, &Tool::onBackToEdges, true, true);
    bindHandler(GestureSlot::Key, this, &Tool::onRestartKey, true, true);
    bindHandler(GestureSlot::PreSelection, this, &Tool::onHover);
    bindHandler(GestureSlot::PreSelectionList, this, &Tool::onHover);
    // What the manipulator of the span's ends hears while it is shown.
    bindHandler(GestureSlot::HandlePress, this, &Tool::forwardToManipulator);
    bindHandler(GestureSlot::ManipulatorStep, this, &Tool::forwardToManipulator);
    bindHandler(GestureSlot::PrimaryClick, this, &Tool::forwardToManipulator);
    bindHandler(GestureSlot::ManipulatorDragEnd, this, &Tool::forwardToManipulator, true, true);
    // These reach the manipulator through onManipulatorEvent, which passes them to
    // forwardToManipulator, so both groups of slots end in the same call.
    for (const GestureSlot slot :
         {GestureSlot::MouseMove, GestureSlot::ManipulatorLeave, GestureSlot::TransformHandlePress,
          GestureSlot::TransformHandleDrag, GestureSlot::HandlePick, GestureSlot::TransformHandleRelease}) {
        bindHandler(slot, this, &Tool::onManipulatorEvent);
    }
    // The panel tells the tool of its changes through `onPanelPropertyChanged`.
    editEntityCallback_ = [](const host::EntityReference& /*reference*/) {};
}

void SpanBizLogicSS::moveToStage(std::int32_t next) {
    stageTable_.moveTo(stage_, next);
}

// Every new pass passes through the restart stage on its way to the edges.
void SpanBizLogicSS::restartStages() {
    // The order matters: a tool already at the edges goes Edges, Restart, Edges, so a fresh pass
    // is prepared even though the stage ends where it began.
    moveToStage(span::stage::Restart);
    moveToStage(span::stage::Edges);
}

// A request is dropped silently when there is no service or it has no actions object. A posted
// name can come back as a property change: ApplyCommand, posted when a stiffener is switched off
// in auto-applied mode, reaches applySpan through the reaction table.
void SpanBizLogicSS::postPanelAction(const std::string& name) const {
    const auto service = lockDataService();
    if (auto* actions = service ? service->getPanelActions() : nullptr) {
        actions->raiseAction(name.c_str());
    }
}

bool SpanBizLogicSS::isAutoAppliedMode() const {
    return panelFlag(*this, [](const SpanPanelData& data) { return data.IsAutoAppliedMode; });
}

bool SpanBizLogicSS::isStiffener() const {
    return panelFlag(*this, [](const SpanPanelData& data) { return data.IsStiffener; });
}

bool SpanBizLogicSS::isTapered() const {
    return panelFlag(*this, [](const SpanPanelData& data) { return data.IsTapered; });
}

// The id alone doesn't tell the shape's kind, so each type is tried in the order of ShapeTypes and
// the first match wins. An id found under none of them, which may be the panel's 0 for no shape,
// gives null.
SpanBizLogicSS::EntityPointer SpanBizLogicSS::findSpanShape(std::int32_t shapeId) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const char16_t* type : ShapeTypes) {
        if (auto shape = factory->getEntity(icu::UnicodeString(type), static_cast<std::uint32_t>(shapeId));
            !shape.isNull()) {
            return shape;
        }
    }
    return {};
}

// Looked up afresh from the panel's record, so a changed shape shows at the next call. While the
// span is not tapered the panel handlers keep both ids equal, and shapeBEntity then finds the same
// shape.
SpanBizLogicSS::EntityPointer SpanBizLogicSS::shapeAEntity() const {
    const auto service = lockDataService();
    return service ? findSpanShape(service->getPanelData().BeamShapeItemA) : EntityPointer();
}

SpanBizLogicSS::EntityPointer SpanBizLogicSS::shapeBEntity() const {
    const auto service = lockDataService();
    return service ? findSpanShape(service->getPanelData().BeamShapeItemB) : EntityPointer();
}

// Any status other than self-intersection, success included, gives an empty text.
icu::UnicodeString SpanBizLogicSS::selfIntersectionMessage(const Result& result) {
    if (result.status() != host::spanstatus::SelfIntersecting) {
        return {};
    }
    return host::LocalStr(host::spantext::SelfIntersecting).getUStr();
}

// A null shape or one that is not numeric fails the cast and gives false, so callers need not
// check the kind first.
bool SpanBizLogicSS::isNumericShapeType2(const EntityPointer& shape) {
    constexpr std::int32_t SecondNumericType = 2;
    const auto numeric = softCast<IBeamShapeNumericEntityInterface>(shape);
    return !numeric.isNull() && numeric->getShapeType() == SecondNumericType;
}

// Compares just the first edge with the first face: with edges e1 and e2 and face f1, e2 is not
// looked at. If either list is empty the answer is false and the query tool is not asked.
bool SpanBizLogicSS::isEdgeOnFace(const References& edges, const References& faces) {
    if (edges.empty() || faces.empty()) {
        return false;
    }
    const auto query = strictCast<host::TevkIQueryToolInterface>(host::ServiceHelper::getTevkQueryTool());
    return query->isEdgeOnFace(edges[0], faces[0]);
}

namespace {

// Null both when there is no factory and when what it returns is not an assignment tool, so
// callers need a single check.
IAssignBeamBizLogic* assignmentTool() {
    auto* factory = host::InterfaceStub::getIBizlogicFactory();
    return factory == nullptr
               ? nullptr
               : dynamic_cast<IAssignBeamBizLogic*>(factory->getBizlogic(host::commandname::AssignBeam));
}

}  // namespace

// The command is cleared first, so a failure for want of the assignment tool leaves the caller
// with none rather than an old one.
Zyn::ZynResult_22_3 SpanBizLogicSS::assignSpanToEdges(const EntityPointer& span, const EntityList& edges,
                                                      Command& command) {
    command = Command();
    auto* assignment = assignmentTool();
    if (assignment == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    Result result = assignment->assignBeam(softCast<IBaseEntityInterface>(span), edges);
    // Fetched after assignBeam has run and whatever its status, so the caller should judge success
    // by the result, not by the command.
    command = assignment->getURCommand();
    return result;
}

// Keeps the same contract as assignSpanToEdges, but goes through reassignSpan, with its last
// argument left empty.
Zyn::ZynResult_22_3 SpanBizLogicSS::moveSpanToEdges(const EntityPointer& span, const EntityList& edges,
                                                    Command& command) {
    command = Command();
    auto* assignment = assignmentTool();
    if (assignment == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    Result result = assignment->reassignSpan(softCast<IBaseEntityInterface>(span), edges, {});
    command = assignment->getURCommand();
    return result;
}

}  // namespace drovek::vorla::plugin::modeling
