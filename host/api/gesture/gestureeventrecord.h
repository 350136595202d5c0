#pragma once
// The 3-D view's description of one gesture, as it travels in the payload of a "zynEvent" command
// parameter. Most fields are the view's own bookkeeping; a tool sees the event type (the event's
// id), the sub-kind, the pointer, the key, the qualifier, the picked lists and the text, which the
// gesture framework copies into a `GestureEventParameter`.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include <unicode/unistr.h>

#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynuuid.h"
#include "host/api/entity/entityreferencelist.h"

namespace host {

namespace parameterkey {
// The command parameter under which a gesture record travels, in the payload of a `ZynEvent`.
inline constexpr const char* GestureEvent = "zynEvent";
}  // namespace parameterkey

struct GestureEventRecord {
    static constexpr Zyn::ZynUUID TypeId{0x300f70eaac973c2a, 0xa0ba095b437f5db8};
    static constexpr const char* TypeName = "drovek.vorla.gesture.GestureEventRecord";

    // Positions in `codes`.
    static constexpr std::size_t KindCode = 0;
    static constexpr std::size_t XCode = 3;
    static constexpr std::size_t YCode = 4;
    static constexpr std::size_t KeyCode = 5;
    static constexpr std::size_t QualifierCode = 6;

    std::string gestureName;
    std::int32_t viewId = 0;
    std::int32_t sequenceNumber = 0;
    std::string viewName;
    icu::UnicodeString description;
    std::string source;
    // Sub-kind, two codes of the view's own, pointer x and y, key code and qualifier.
    std::array<std::int32_t, 7> codes{};
    // Button and modifier states: left, middle, right, shift, control.
    std::array<bool, 5> states{};
    std::int32_t detail3 = 0;
    std::int32_t detail4 = 0;
    std::int32_t clickCount = 0;
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> entities;
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> secondEntities;
    icu::UnicodeString text;
    std::int32_t timeStamp = 0;
    std::array<std::int32_t, 5> viewport{};
    std::int32_t reserved = 0;
};

}  // namespace host

namespace Zyn {

// Read field by field; a list that is not an entity-reference list raises the interface cast's
// failure.
template <>
struct ZynValueMarshalling<host::GestureEventRecord> {
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const host::GestureEventRecord& record);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     host::GestureEventRecord& out);
};

}  // namespace Zyn
