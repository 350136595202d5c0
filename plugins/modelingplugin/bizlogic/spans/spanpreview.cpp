/*
 * Keeps a row of display entities in step with the picked paths and works out how far a
 * stiffener's section is offset from its plate. On an update, existing previews are configured
 * again for the paths at their own positions, surplus ones are removed, and the remaining paths
 * get new ones. The invariant is that the preview at an index shows the path at that index, so
 * previews go only from the end and come only at the end. Values pass from the panel's record
 * through configure to the preview, with unset numbers read as zero. The offset calculation goes
 * the other way and writes into the record, so a preview shows new offsets only after a later
 * update with that record.
 */
#include "plugins/modelingplugin/bizlogic/spans/spanpreview.h"

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/properties/beams.h"
#include "plugins/modelingplugin/bizlogic/spans/pathobjects.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using ModelingServiceModule::SpanPanelNumber;

// The preview draws a span being made.
constexpr std::int32_t SpanBeingMade = 2;
// The panel's quarter turns in radians: its own value of pi, and a quarter turn as half of it.
constexpr double PanelPi = 3.14159265;
constexpr double QuarterOfPi = 0.5;

// An unset number counts as zero, whatever its value field holds.
double valueOf(const SpanPanelNumber& number) {
    return number.isSet ? number.value : 0.0;
}

// Marks the number as set even when it is zero, so given(0.0) differs from a number the panel left
// unset.
SpanPanelNumber given(double value) {
    return {true, value};
}

// What a preview is handed for its path: the path, the plate faces and every value of the panel.
struct PreviewValues {
    // The members are references, so an instance must not outlive the record, faces and shapes it
    // was built from; SpanPreview::update keeps it on the stack beside them.
    const SpanPreview::PanelData& data;
    const host::GeometryObjectSequence& faces;
    const host::SpanPreviewShape& shapeA;
    const host::SpanPreviewShape& shapeB;
};

void configure(host::IBeamSpanPreviewEntity2Interface& preview, const host::EntityReference& path,
               const PreviewValues& values) {
    const SpanPreview::PanelData& data = values.data;
    host::GeometryObjectSequence geometries;
    host::MeshObjectSequence meshes;
    // The path goes in as a sequence of one, so the two lists hold the objects of this preview's
    // path and no other.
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
    // The redraw comes last, after every setter, so that it works from one complete set of values
    // and not a mix of old and new.
    preview.update();
}

}  // namespace

void SpanPreview::update(const PanelData& data, const References& paths, const References& faces,
                         const ShapePointer& shapeA, const ShapePointer& shapeB) {
    // A plain span gets an empty sequence here, even when plate faces are still picked.
    const host::GeometryObjectSequence plate =
        data.IsStiffener ? collectGeometries(faces) : host::GeometryObjectSequence();
    const auto endA = strictCast<IBeamShapeEntityInterface>(shapeA);
    const auto endB = strictCast<IBeamShapeEntityInterface>(shapeB);
    const PreviewValues values{data, plate, endA, endB};
    // With 3 previews and 5 paths, 3 are reused, nothing is removed and 2 are made. With 5
    // previews and 2 paths, 2 are reused and the last 3 are removed.
    const std::size_t reused = std::min(entities_.size(), paths.size());
    for (std::size_t index = 0; index < reused; ++index) {
        configure(*entities_[index], paths[index], values);
    }
    removeAfter(paths.size());
    const auto factory = host::ServiceHelper::getEntityFactory();
    // The size of the list doubles as the index of the next path without a preview, so the path is
    // read before the new preview is appended.
    while (entities_.size() < paths.size()) {
        const auto made =
            factory->createDisplayEntity(icu::UnicodeString(host::span::PreviewName),
                                         icu::UnicodeString(host::entitytype::SpanPreview), 0, {});
        // A path without its preview waits for the next update; the later ones keep their places.
        if (made.isNull()) {
            return;
        }
        const auto preview = strictCast<host::IBeamSpanPreviewEntity2Interface>(made);
        configure(*preview, paths[entities_.size()], values);
        entities_.push_back(preview);
    }
}

// A count at or above the present size changes nothing, and zero takes every preview away.
void SpanPreview::removeAfter(std::size_t kept) {
    if (entities_.size() <= kept) {
        return;
    }
    // The surplus is gathered first because both the browser and the factory take plain entities,
    // and the list must still hold the previews while they are cast. The list is shortened last.
    appfw::IEntities surplus;
    for (std::size_t index = kept; index < entities_.size(); ++index) {
        surplus.push_back(strictCast<appfw::IEntityInterface>(entities_[index]));
    }
    host::ModelBrowserHelper().removeNodes(surplus);
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& entity : surplus) {
        (void)factory->deleteDisplayEntity(entity);
    }
    entities_.resize(kept);
}

// Overwrites both orientations at once, but each pair of offsets only when the calculator returns
// a result for it; otherwise the record keeps the offsets it had.
void SpanPreview::updateStiffenerOffsets(PanelData& data, const References& paths, const References& faces,
                                         const ShapePointer& shapeA, const ShapePointer& shapeB,
                                         bool adjustable) {
    const host::GeometryObjectSequence path = collectGeometries(paths);
    const host::GeometryObjectSequence plate = collectGeometries(faces);
    // The orientations become set zeros; the turn of the section goes to the calculator through
    // the angle instead.
    data.OrientationA = given(0.0);
    data.OrientationB = given(0.0);
    stiffenerOffsets_.shapeA = strictCast<Zyn::EOM::IEOMBeamShapeInterface>(shapeA);
    stiffenerOffsets_.shapeB = strictCast<Zyn::EOM::IEOMBeamShapeInterface>(shapeB);
    stiffenerOffsets_.boundaryDistanceA = valueOf(data.BoundaryDistanceA);
    stiffenerOffsets_.boundaryDistanceB = valueOf(data.BoundaryDistanceB);
    // The panel counts in quarter turns: 1 gives 1 * 3.14159265 * 0.5 = 1.570796325 radians, and 3
    // gives 4.712388975.
    stiffenerOffsets_.setShapeAngle(data.StiffenerAngleQuaters * PanelPi * QuarterOfPi);
    stiffenerOffsets_.plateSide = data.StiffenerPlateSide;
    // Only the first path geometry and the first plate geometry count. A null pointer stands for
    // an empty pick, and the shapes, distances, angle and side must be in place before this call.
    stiffenerOffsets_.update(path.empty() ? host::GeometryPointer() : path[0],
                             plate.empty() ? host::GeometryPointer() : plate[0], false);
    // Each query below writes its results for the two ends here, and take copies them into the
    // record before the next query reuses the pair.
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
    // This runs whether or not the X query succeeded, so the order matters: a Y offset found here
    // replaces the adjustable one taken above, and an adjustable X replaces the shape's X.
    if (stiffenerOffsets_.getShapeOffsetY(atA, atB)) {
        take(data.OffsetAY, data.OffsetBY);
        if (adjustable && stiffenerOffsets_.getAdjustableOffsetX(atA, atB)) {
            take(data.OffsetAX, data.OffsetBX);
        }
    }
    if (!stiffenerOffsets_.message().isEmpty()) {
        host::MessageHandler::showMessage(stiffenerOffsets_.message(), host::Severity::Warning);
    }
}

}  // namespace drovek::vorla::plugin::modeling
