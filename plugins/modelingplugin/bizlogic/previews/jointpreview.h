#pragma once
// The joint tool's preview: the joint glyph between the two sides and the marker of the axis point,
// two display entities of the host under the preview's group. The tool takes both entities when it
// starts and fills them itself; the manager makes them once and takes them out of the view again.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/display/jointpreviews.h"
#include "plugins/modelingplugin/bizlogic/previews/previewmanager.h"

namespace drovek::vorla::plugin::modeling {

class JointPreview : public PreviewManager {
  public:
    using PreviewPointer = Zyn::ZynSmartPointer<host::IJointPreviewEntityInterface>;
    using MarkerPointer = Zyn::ZynSmartPointer<host::IMarkerDisplayEntityInterface>;

    ~JointPreview() override;

    // Makes the layer, the group and both entities; a build while the glyph is held does nothing.
    void build() override;
    // Detaches layer and group and takes both entities out of the view.
    void tearDown() override;

    // New references, empty when there is none.
    PreviewPointer getPreviewEntity() const { return previewEntity_; }
    MarkerPointer getMarkerEntity() const { return markerEntity_; }
    void removePreviewEntity();
    void removeMarkerEntity();

  private:
    PreviewPointer previewEntity_;
    MarkerPointer markerEntity_;
};

}  // namespace drovek::vorla::plugin::modeling
