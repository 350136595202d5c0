/*
 * Adds the macro interface to a command sequence: its id is answered with this object, while other
 * ids, or a null out, go on to URSequence.
 */
#include "host/api/undo/urmacro.h"

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

std::int32_t URMacro::getInterface(const Zyn::ZynUUID& id, void** out) {
    if (out != nullptr && id == appfw::IURMacroInterface::identity.id) {
        *out = static_cast<appfw::IURMacroInterface*>(this);
        return Zyn::ZynInterfaceFound;
    }
    return URSequence::getInterface(id, out);
}

}  // namespace drovek::vorla::plugin::modeling
