#pragma once
// What the span tool shows of the span being made: one preview per picked path, each handed the
// panel's values afresh on every change, surplus ones taken away and missing ones made; and the
// stiffener offsets that set a stiffener's section against its plate, written into the panel's
// record. The tool owns one and hands it the record, the picks and the two end shapes.

#include <cstddef>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/display/spanpreviews.h"
#include "host/api/panels/spandataservice.h"
#include "host/api/properties/spanstiffeneroffsets.h"

namespace drovek::vorla::plugin::modeling {

class SpanPreview {
  public:
    using PanelData = ModelingServiceModule::SpanPanelData;
    using References = host::EntityReferenceSequence;
    using ShapePointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    using PreviewPointer = Zyn::ZynSmartPointer<host::IBeamSpanPreviewEntity2Interface>;

    SpanPreview() = default;
    SpanPreview(const SpanPreview&) = delete;
    SpanPreview& operator=(const SpanPreview&) = delete;

    // One preview per path, with the record's values; the plate faces only for a stiffener.
    void update(const PanelData& data, const References& paths, const References& faces,
                const ShapePointer& shapeA, const ShapePointer& shapeB);
    // The previews past the first `kept` leave the browser and the view.
    void removeAfter(std::size_t kept);
    std::size_t count() const { return entities_.size(); }

    // A stiffener's orientations and offsets as its first path and first plate face set them; with
    // `adjustable` the centring across the plate is taken too. The calculator's warning, if any, is
    // shown.
    void updateStiffenerOffsets(PanelData& data, const References& paths, const References& faces,
                                const ShapePointer& shapeA, const ShapePointer& shapeB, bool adjustable);

  private:
    // One preview per picked path, in the order of the paths.
    std::vector<PreviewPointer> entities_;
    host::SpanStiffenerOffsets stiffenerOffsets_;
};

}  // namespace drovek::vorla::plugin::modeling
