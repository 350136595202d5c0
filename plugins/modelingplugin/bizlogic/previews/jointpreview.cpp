/*
 * Makes the joint glyph and the axis point marker as host display entities under the preview's
 * group, holds them for the tool, and removes them from the view on tearDown().
 */
#include "plugins/modelingplugin/bizlogic/previews/jointpreview.h"

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/keys/joints.h"

namespace drovek::vorla::plugin::modeling {

namespace {

template <class Display>
void takeOut(Zyn::ZynSmartPointer<Display>& display) {
    // The entity is fetched before the display pointer is released, because afterwards nothing
    // here would be left to name what must be removed.
    EntityPointer entity;
    entity.narrowFrom(display.target(), false);
    display.release();
    removeDisplayEntity(entity);
}

}  // namespace

JointPreview::~JointPreview() {
    markerEntity_.release();
    previewEntity_.release();
}

void JointPreview::build() {
    if (previewEntity_) {
        return;
    }
    PreviewManager::build();
    if (layer().isNull() || group().isNull()) {
        return;
    }
    const EntityPointer group(this->group());
    // An entity that cannot be made is skipped, and its display pointer stays empty.
    const auto make = [&group](const char16_t* type, auto& display) {
        const EntityPointer entity = makeDisplayEntity(u"", type);
        if (entity) {
            placeUnder(group, entity);
            display.narrowFrom(entity.target(), false);
        }
    };
    make(host::entitytype::JointPreview, previewEntity_);
    make(host::entitytype::TransientMarker, markerEntity_);
    // The layer is shown last, when the entities are already in place below it.
    host::ModelBrowserHelper().addNode(layerEntity());
}

void JointPreview::tearDown() {
    PreviewManager::tearDown();
    removePreviewEntity();
    removeMarkerEntity();
}

void JointPreview::removePreviewEntity() {
    takeOut(previewEntity_);
}

void JointPreview::removeMarkerEntity() {
    takeOut(markerEntity_);
}

}  // namespace drovek::vorla::plugin::modeling
