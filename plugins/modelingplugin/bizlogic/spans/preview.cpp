// The span tool's previews and a stiffener's offsets: one preview per picked path, each handed the
// panel's values afresh on every change, surplus ones taken away and missing ones made; and the
// offsets that set a stiffener's section against its plate.

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/messagehandler.h"
#include "plugins/modelingplugin/bizlogic/spans/pathobjects.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using ModelingServiceModule::SpanPanelNumber;

// The preview draws a span being made.
constexpr std::int32_t SpanBeingMade = 2;
// The panel's quarter turns in radians: its own value of pi, and a quarter turn as half of it.
constexpr double PanelPi = 3.14159265;
constexpr double QuarterOfPi = 0.5;

double valueOf(const SpanPanelNumber& number) {
    return number.isSet ? number.value : 0.0;
}

SpanPanelNumber given(double value) {
    return {true, value};
}

// What a preview is handed for its path: the path, the plate faces and every value of the panel.
struct PreviewValues {
    const SpanBizLogicSS::PanelData& data;
    const host::GeometryObjectSequence& faces;
    const host::SpanPreviewShape& shapeA;
    const host::SpanPreviewShape& shapeB;
};

void configure(host::IBeamSpanPreviewEntity2Interface& preview, const host::EntityReference& path,
               const PreviewValues& values) {
    const SpanBizLogicSS::PanelData& data = values.data;
    host::GeometryObjectSequence geometries;
    host::MeshObjectSequence meshes;
    collectPathObjects(host::EntityReferenceSequence{path}, geometries, meshes);
    preview.setPathGeometries(geometries);
    preview.setPathMeshes(meshes);
    preview.setStiffenerFaces(values.faces);
    preview.setStiffener(data.IsStiffener);
    preview.setStiffenerAngle(data.StiffenerAngleQuaters);
    preview.setPlateSide(data.StiffenerPlateSide);
    preview.setShapeA(values.shapeA);
    preview.setShapeB(values.shapeB);
    preview.setBoundaryDistanceA(valueOf(data.BoundaryDistanceA));
    preview.setBoundaryDistanceB(valueOf(data.BoundaryDistanceB));
    preview.setOrientationA(valueOf(data.OrientationA));
    preview.setOrientationB(valueOf(data.OrientationB));
    preview.setOffsetsA(valueOf(data.OffsetAX), valueOf(data.OffsetAY));
    preview.setOffsetsB(valueOf(data.OffsetBX), valueOf(data.OffsetBY));
    preview.setState(SpanBeingMade);
    preview.update();
}

}  // namespace

void SpanBizLogicSS::updatePreview() {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    const PanelData& data = service->getPanelData();
    const host::GeometryObjectSequence faces =
        data.IsStiffener ? collectGeometries(pickedFaces_) : host::GeometryObjectSequence();
    const auto shapeA = strictCast<IBeamShapeEntityInterface>(shapeAEntity());
    const auto shapeB = strictCast<IBeamShapeEntityInterface>(shapeBEntity());
    const PreviewValues values{data, faces, shapeA, shapeB};
    const std::size_t reused = std::min(previewEntities_.size(), pickedEdges_.size());
    for (std::size_t index = 0; index < reused; ++index) {
        configure(*previewEntities_[index], pickedEdges_[index], values);
    }
    removePreviews(pickedEdges_.size());
    const auto factory = host::ServiceHelper::getEntityFactory();
    while (previewEntities_.size() < pickedEdges_.size()) {
        const auto made =
            factory->createDisplayEntity(icu::UnicodeString(host::span::PreviewName),
                                         icu::UnicodeString(host::entitytype::SpanPreview), 0, {});
        // A path without its preview waits for the next update; the later ones keep their places.
        if (made.isNull()) {
            return;
        }
        const auto preview = strictCast<host::IBeamSpanPreviewEntity2Interface>(made);
        configure(*preview, pickedEdges_[previewEntities_.size()], values);
        previewEntities_.push_back(preview);
    }
}

// The previews past the first `kept` leave the browser and the view.
void SpanBizLogicSS::removePreviews(std::size_t kept) {
    if (previewEntities_.size() <= kept) {
        return;
    }
    appfw::IEntities surplus;
    for (std::size_t index = kept; index < previewEntities_.size(); ++index) {
        surplus.push_back(strictCast<appfw::IEntityInterface>(previewEntities_[index]));
    }
    host::ModelBrowserHelper().removeNodes(surplus);
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& entity : surplus) {
        (void)factory->deleteDisplayEntity(entity);
    }
    previewEntities_.resize(kept);
}

void SpanBizLogicSS::updateStiffenerOffsets(bool adjustable) {
    const auto service = lockDataService();
    if (!service || !service->getPanelData().IsStiffener) {
        return;
    }
    PanelData& data = service->getPanelData();
    const host::GeometryObjectSequence paths = collectGeometries(pickedEdges_);
    const host::GeometryObjectSequence faces = collectGeometries(pickedFaces_);
    data.OrientationA = given(0.0);
    data.OrientationB = given(0.0);
    stiffenerOffsets_.shapeA = strictCast<Zyn::EOM::IEOMBeamShapeInterface>(shapeAEntity());
    stiffenerOffsets_.shapeB = strictCast<Zyn::EOM::IEOMBeamShapeInterface>(shapeBEntity());
    stiffenerOffsets_.boundaryDistanceA = valueOf(data.BoundaryDistanceA);
    stiffenerOffsets_.boundaryDistanceB = valueOf(data.BoundaryDistanceB);
    stiffenerOffsets_.setShapeAngle(data.StiffenerAngleQuaters * PanelPi * QuarterOfPi);
    stiffenerOffsets_.plateSide = data.StiffenerPlateSide;
    stiffenerOffsets_.update(paths.empty() ? host::GeometryPointer() : paths[0],
                             faces.empty() ? host::GeometryPointer() : faces[0], false);
    double atA = 0.0;
    double atB = 0.0;
    const auto take = [&](SpanPanelNumber& first, SpanPanelNumber& second) {
        first = given(atA);
        second = given(atB);
    };
    if (stiffenerOffsets_.getShapeOffsetX(atA, atB)) {
        take(data.OffsetAX, data.OffsetBX);
        if (adjustable && stiffenerOffsets_.getAdjustableOffsetY(atA, atB)) {
            take(data.OffsetAY, data.OffsetBY);
        }
    }
    if (stiffenerOffsets_.getShapeOffsetY(atA, atB)) {
        take(data.OffsetAY, data.OffsetBY);
        if (adjustable && stiffenerOffsets_.getAdjustableOffsetX(atA, atB)) {
            take(data.OffsetAX, data.OffsetBX);
        }
    }
    if (!stiffenerOffsets_.message().isEmpty()) {
        host::MessageHandler::showMessage(stiffenerOffsets_.message(), host::Severity::Warning);
    }
    postPanelAction(host::panelkey::span::OffsetOrientation);
}

}  // namespace drovek::vorla::plugin::modeling
