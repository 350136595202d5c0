#pragma once
// What the display data manager does with the previews of the tools' own geometry.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/display/previewrecords.h"

namespace host {

Zyn::ZynResult_22_3 createAttributesAdapter(D3DPreviewTessData& part);
// The adapter that edits the settings of a display attribute set.
Zyn::ZynSmartPointer<ZynI3DAttributesAdapterInterface> attributeSetAdapter(std::uint32_t id);
Zyn::ZynResult_22_3 create3DPreview(const PreviewDisplayRecord& record,
                                    Zyn::ZynSmartPointer<IDisplay3DPreviewAdapterInterface>& preview);

}  // namespace host
