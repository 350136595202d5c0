// Each pass of the span tool starts here, on its way from the restart stage to the edges: editing,
// the panel shows the edited span's values and the tool takes its edges and plate faces as picks;
// making new spans, the panel keeps its values but not the name, and the picks start empty. Either
// way the stiffener offsets and the previews follow.

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/spans.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::parameterkey::span;
using ModelingServiceModule::SpanPanelNumber;

// The panel's action that has it read every property again.
constexpr const char* EveryProperty = "";

// The span's values are its properties: each read gives what the span now keeps.
template <class Value>
bool readParameter(appfw::IEntityInterface& span, const char* name, Value& value) {
    Zyn::ZynAny_22_3 any;
    return span.getProperty(name, any).isOk() && (any >>= value);
}

SpanPanelNumber numberOf(appfw::IEntityInterface& span, const char* name) {
    SettedFloatValueWraper number;
    if (!readParameter(span, name, number) || !number.isSet) {
        return {};
    }
    return {true, number.value.value};
}

// The panel's id of the shape at one end of the span; 0 for none.
std::int32_t shapeIdOf(appfw::IEntityInterface& span, const char* end) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> shape;
    if (!readParameter(span, end, shape) || shape.isNull()) {
        return 0;
    }
    const auto entity =
        softCast<IBaseEntityInterface>(host::ServiceHelper::getEntityFactory()->getEntityForObject(shape));
    return entity.isNull() ? 0 : static_cast<std::int32_t>(entity->getId());
}

}  // namespace

void SpanBizLogicSS::preparePanelRecord() {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    PanelData& data = service->getPanelData();
    if (!softCast<Zyn::EOM::IEOMBeamSpanInterface>(editedSpan_).isNull()) {
        loadEditedSpan(data);
    } else {
        data.name.clear();
        data.IsApplyEnable = false;
        data.IsOrphanMesh = false;
        data.IsFirstPass = firstPass_;
        postPanelAction(EveryProperty);
        firstPass_ = false;
        picks_.clear();
    }
    updateStiffenerOffsets(false);
    updatePreview();
}

void SpanBizLogicSS::loadEditedSpan(PanelData& data) {
    auto& span = *strictCast<appfw::IEntityInterface>(editedSpan_);
    data = PanelData();
    data.name = wideText(span.getName());
    (void)readParameter(span, key::Stiffener, data.IsStiffener);
    (void)readParameter(span, key::Tapered, data.IsTapered);
    data.IsOrphanMesh = editedSpan_->isOrphanMesh();
    (void)readParameter(span, key::StiffenerShapeSide, data.StiffenerAngleQuaters);
    (void)readParameter(span, key::PlateSide, data.StiffenerPlateSide);
    data.BeamShapeItemA = shapeIdOf(span, host::beamkey::SpanShapeA);
    data.OrientationA = numberOf(span, key::OrientationA);
    data.OffsetAX = numberOf(span, key::OffsetAX);
    data.OffsetAY = numberOf(span, key::OffsetAY);
    data.BeamShapeItemB = shapeIdOf(span, host::beamkey::SpanShapeB);
    data.OrientationB = numberOf(span, key::OrientationB);
    data.OffsetBX = numberOf(span, key::OffsetBX);
    data.OffsetBY = numberOf(span, key::OffsetBY);
    data.BoundaryDistanceA = numberOf(span, key::DistanceA);
    data.BoundaryDistanceB = numberOf(span, key::DistanceB);
    postPanelAction(EveryProperty);
    EntityList edges;
    if (readParameter(span, key::Edges, edges)) {
        picks_.setEdges(host::EntConvert::toEntRefSeq(edges));
    }
    EntityList faces;
    if (readParameter(span, key::PlateFace, faces)) {
        picks_.setFaces(host::EntConvert::toEntRefSeq(faces));
    }
}

}  // namespace drovek::vorla::plugin::modeling
