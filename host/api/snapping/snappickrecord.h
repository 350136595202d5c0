#pragma once
// The snapping service's report of what it snapped to under the pointer: the snapped entities, the
// pick container that the view shows, and the view's own hit data (pixels, depths, the snapped
// point), which the tools do not read.

#include <array>
#include <cstdint>
#include <utility>

#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynuuid.h"
#include "host/api/display/zynidisplayviewportadapterinterface.h"
#include "host/api/display/zynipickselectcontainerinterface.h"
#include "host/api/entity/entityreferencelist.h"

namespace host {

struct SnapPickRecord {
    static constexpr Zyn::ZynUUID TypeId{0x5716be176196313a, 0xa7d6629045b105c7};
    static constexpr const char* TypeName = "drovek.vorla.snapping.SnapPickRecord";

    // Pixels of the hits, and their depth ranges.
    Zyn::ZynSequence<std::pair<std::int32_t, std::int32_t>> pixels;
    Zyn::ZynSequence<std::pair<float, float>> depths;
    std::int32_t snapMode = 0;
    // The viewport the pointer is in.
    Zyn::ZynSmartPointer<ZynIDisplayViewportAdapterInterface> viewport;
    std::int32_t pointerX = 0;
    std::int32_t pointerY = 0;
    Zyn::ZynSmartPointer<ZynIPickSelectContainerInterface> pickContainer;
    Zyn::ZynSmartPointer<IEntityReferenceListInterface> entities;
    std::array<float, 3> point{};
};

}  // namespace host

namespace Zyn {

// Read field by field; a reference that is not of its interface (viewport, pick container, entity
// list) raises the interface cast's failure.
template <>
struct ZynValueMarshalling<host::SnapPickRecord> {
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const host::SnapPickRecord& record);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     host::SnapPickRecord& out);
};

}  // namespace Zyn
