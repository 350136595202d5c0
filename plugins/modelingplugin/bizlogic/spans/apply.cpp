// Apply: whether the panel's values and the picks make a span, the questions before a span replaces
// those on its edges or an edit leaves a swept body behind, and the bundle of the panel and the
// picks that goes to the host's "CreateSpan", or with the edited span to its "EditSpan". The tool
// starts a new pass afterwards.

#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/entitycompare.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/spans/spanpicks.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::parameterkey::span;
using ModelingServiceModule::SpanPanelNumber;

// The last form of the shape catalogue, and the last type of a numeric shape.
constexpr std::int32_t LastStandardForm = 21;
constexpr std::int32_t LastNumericType = 2;

template <class Shape, class Type>
std::optional<bool> sameFormOf(const SpanBizLogicSS::EntityPointer& a, const SpanBizLogicSS::EntityPointer& b,
                               Type (Shape::*form)(), Type last) {
    const auto first = softCast<Shape>(a);
    const auto second = softCast<Shape>(b);
    if (first.isNull() || second.isNull()) {
        return std::nullopt;
    }
    const Type type = (first.get()->*form)();
    return type == (second.get()->*form)() && type >= 0 && type <= last;
}

// A tapered span runs between two shapes of one form, or between two shapes drawn from 1-D
// profiles, whatever the profiles.
bool taperable(const SpanBizLogicSS::EntityPointer& a, const SpanBizLogicSS::EntityPointer& b) {
    if (const auto standard =
            sameFormOf(a, b, &IBeamShapeStandardEntityInterface::getShapeType, LastStandardForm)) {
        return *standard;
    }
    if (const auto numeric =
            sameFormOf(a, b, &IBeamShapeNumericEntityInterface::getShapeType, LastNumericType)) {
        return *numeric;
    }
    return !softCast<IBeamShape1DProfilingEntityInterface>(a).isNull() &&
           !softCast<IBeamShape1DProfilingEntityInterface>(b).isNull();
}

SettedFloatValueWraper numberOf(const SpanPanelNumber& number, std::uint16_t unit) {
    return number.isSet ? SettedFloatValueWraper(true, number.value, unit)
                        : SettedFloatValueWraper(false, 0.0, unit);
}

SpanBizLogicSS::EntityList listOf(const host::EntityReferenceSequence& references) {
    SpanBizLogicSS::EntityList list;
    list.narrowFrom(host::EntConvert::toEntRefList(references).target(), false);
    return list;
}

void showNotReady(const char* reason) {
    host::MessageHandler::showMessage(
        host::LocalStr(host::spantext::CreatingFailed).format(host::LocalStr(reason).getUStr()),
        host::Severity::Error);
}

}  // namespace

bool SpanBizLogicSS::isApplyReady() const {
    const EntityPointer shapeA = shapeAEntity();
    const EntityPointer shapeB = shapeBEntity();
    if (shapeA.isNull() || shapeB.isNull()) {
        return false;
    }
    const bool shapesFit =
        isTapered() ? taperable(shapeA, shapeB) : host::EntityCompare::equals(shapeA, shapeB);
    if (!shapesFit || picks_.edges().empty()) {
        return false;
    }
    return !isStiffener() || !picks_.faces().empty();
}

void SpanBizLogicSS::applySpan(PanelData& data) {
    if (!isApplyReady()) {
        showNotReady(host::spantext::NotReady);
        restartStages();
        return;
    }
    if (data.IsStiffener && !isEdgeOnFace(picks_.edges(), picks_.faces())) {
        showNotReady(host::spantext::EdgeAndFaceApart);
        return;
    }
    if (!editedSpan_.isNull() && picks_.edges().size() > 1) {
        host::MessageHandler::showMessage(
            host::LocalStr(host::spantext::UpdateFailed)
                .format(fromWide(data.name), host::LocalStr(host::spantext::SeveralEdges).getUStr()),
            host::Severity::Warning);
        return;
    }
    if (!editsTheSpanOnThePickedEdge() && !askToReplaceSpans()) {
        restartStages();
        return;
    }
    // The bundle carries the lists by reference: they live until the command has run.
    const EntityList edges = listOf(picks_.edges());
    const EntityList faces = listOf(picks_.faces());
    DataBunch bundle = spanBundle(data, edges, faces);
    if (!editedSpan_.isNull()) {
        const auto removeBody = askToRemoveBody(data);
        if (!removeBody) {
            return;
        }
        if (*removeBody) {
            bundle.setValue(key::RemoveReferenceBody, true);
        }
    }
    sendSpanBundle(bundle);
    restartStages();
}

void SpanBizLogicSS::sendSpanBundle(const DataBunch& bundle) {
    DataBunch command;
    const char* name = host::commandname::span::Create;
    if (!editedSpan_.isNull()) {
        command.setValue(host::commandkey::span::EditedSpan, editedSpan_->getEntityReference());
        name = host::commandname::span::Edit;
    }
    command.setValue(host::commandkey::span::Parameters, bundle.toCmdParams());
    (void)host::CmdInvoker(name, host::plugins::ModelingPlugin).invoke(command);
}

// The edited span lies on the edge picked first: no question of replacing it.
bool SpanBizLogicSS::editsTheSpanOnThePickedEdge() {
    if (editedSpan_.isNull() || picks_.edges().empty()) {
        return false;
    }
    const References path = editedSpan_->getPathGeometries();
    return !path.empty() && path[0] == picks_.edges()[0];
}

// Asked only when an end of the edited span leaves a shape drawn from a 1-D profile, whose swept
// body the span then no longer needs.
std::optional<bool> SpanBizLogicSS::askToRemoveBody(const PanelData& data) const {
    auto& span = *strictCast<appfw::IEntityInterface>(editedSpan_);
    const SpanShapeRef newA = makeSpanShapeRef(findSpanShape(data.BeamShapeItemA));
    const EntityPointer shapeB = findSpanShape(data.BeamShapeItemB);
    const SpanShapeRef newB = shapeB.isNull() ? newA : makeSpanShapeRef(shapeB);
    if (!leavesProfile(spanShapeRefAt(span, host::beamkey::SpanShapeA),
                       spanShapeRefAt(span, host::beamkey::SpanShapeB), newA, newB)) {
        return false;
    }
    bool cancelled = false;
    const auto answer = host::MessageHandler::showThreeButtonMessageBox(
        host::LocalStr(host::spantext::RemoveBody).getUStr(), cancelled,
        host::LocalStr(host::spantext::Yes).getUStr(),
        host::LocalStr(std::to_string(host::spantext::RemoveBodyTitle)).getUStr());
    if (cancelled) {
        return std::nullopt;
    }
    return answer.isOk();
}

// A span on an edge that carries one already replaces it once the user agrees.
bool SpanBizLogicSS::askToReplaceSpans() {
    SpanEdgeSet picked(picks_.edges());
    if (picked.collectSpans().empty()) {
        return true;
    }
    return host::MessageHandler::showPopMessage(
               host::LocalStr(host::spantext::SpanOnEdge).getUStr(), host::Severity::Warning,
               host::LocalStr(host::spantext::Replace).getUStr(),
               host::LocalStr(std::to_string(host::spantext::ReplaceTitle)).getUStr())
        .isOk();
}

DataBunch SpanBizLogicSS::spanBundle(const PanelData& data, const EntityList& edges,
                                     const EntityList& faces) const {
    DataBunch bunch;
    bunch.setValue(key::Name, fromWide(data.name));
    bunch.setValue(key::Stiffener, data.IsStiffener);
    bunch.setValue(key::Tapered, data.IsTapered);
    if (!(SpanEdgeSet(editedSpan_) == SpanEdgeSet(picks_.edges()))) {
        bunch.setValue(key::Edges, edges);
    }
    const EntityPointer shapeA = findSpanShape(data.BeamShapeItemA);
    const EntityPointer shapeB = findSpanShape(data.BeamShapeItemB);
    if (!shapeA.isNull()) {
        bunch.setValue(host::beamkey::SpanShapeA, shapeA->getEntityReference());
    }
    if (const EntityPointer& endB = shapeB.isNull() ? shapeA : shapeB; !endB.isNull()) {
        bunch.setValue(host::beamkey::SpanShapeB, endB->getEntityReference());
    }
    if (data.IsStiffener) {
        bunch.setValue(key::PlateSide, data.StiffenerPlateSide);
        bunch.setValue(key::PlateFace, faces);
        bunch.setValue(key::StiffenerShapeSide, data.StiffenerAngleQuaters);
        bunch.setValue(key::DistanceA, numberOf(data.BoundaryDistanceA, host::UnitCode::Length));
        bunch.setValue(key::DistanceB, numberOf(data.BoundaryDistanceB, host::UnitCode::Length));
    }
    bunch.setValue(key::OffsetAX, numberOf(data.OffsetAX, host::UnitCode::Length));
    bunch.setValue(key::OffsetAY, numberOf(data.OffsetAY, host::UnitCode::Length));
    bunch.setValue(key::OffsetBX, numberOf(data.OffsetBX, host::UnitCode::Length));
    bunch.setValue(key::OffsetBY, numberOf(data.OffsetBY, host::UnitCode::Length));
    bunch.setValue(key::OrientationA, numberOf(data.OrientationA, host::UnitCode::Angle));
    bunch.setValue(key::OrientationB, numberOf(data.OrientationB, host::UnitCode::Angle));
    return bunch;
}

}  // namespace drovek::vorla::plugin::modeling
