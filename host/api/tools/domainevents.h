#pragma once
// The payloads of the selection and entity domains' events. The selection domain tells its
// handlers what the pointer rests over (`SelectionEvent`); the entity domain tells them that a
// command of the host's plug-ins ran on entities (`CommandNotification`, sent as the command starts
// and again once it is done, which the flags tell apart). Both travel in a `ZynAny_22_3`.

#include <cstdint>
#include <string>

#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynuuid.h"
#include "host/api/entity/entityreferencelist.h"

namespace host {

// The entities a selection event is about: those the pointer rests over, or those selected.
struct SelectionEvent {
    static constexpr Zyn::ZynUUID TypeId{0x2c81f4a09d3e5b67, 0x9e04b7d21c6a8f35};
    static constexpr const char* TypeName = "drovek.vorla.appfw.SelectionEvent";

    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> entities;
};

struct CommandNotification {
    static constexpr Zyn::ZynUUID TypeId{0x71d3a5c80e9f42b6, 0xa58e1f7c3b20d946};
    static constexpr const char* TypeName = "drovek.vorla.appfw.CommandNotification";
    // The command is about to run; it has run.
    static constexpr std::uint32_t Starting = 1U << 0U;
    static constexpr std::uint32_t Done = 1U << 1U;

    std::string command;
    std::uint32_t flags = 0;
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> entities;
};

}  // namespace host

namespace Zyn {

// Read field by field; an entity list that is not of its interface raises the interface cast's
// failure.
template <>
struct ZynValueMarshalling<host::SelectionEvent> {
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const host::SelectionEvent& event);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     host::SelectionEvent& out);
};

template <>
struct ZynValueMarshalling<host::CommandNotification> {
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const host::CommandNotification& notification);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     host::CommandNotification& out);
};

}  // namespace Zyn
