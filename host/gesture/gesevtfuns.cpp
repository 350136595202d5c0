/*
 * Answers every handler form here the same way: the arguments are ignored and refuse throws
 * IncorrectHandlerForm, so a caller gets an exception and not a failure result.
 */
#include "host/api/gesture/gesevtfuns.h"

namespace host {

// Must not return: the methods below have no return statement after calling it, and running off
// their end would be undefined behaviour.
void GesEvtFuns::refuse() {
    throw IncorrectHandlerForm();
}

Zyn::ZynResult_22_3 GesEvtFuns::onEvent(const Zyn::ZynEvent& /*event*/) {
    refuse();
}

Zyn::ZynResult_22_3 GesEvtFuns::onNamedEvent(const std::string& /*name*/, const Zyn::ZynAny_22_3& /*first*/,
                                             const Zyn::ZynAny_22_3& /*second*/) {
    refuse();
}

Zyn::ZynResult_22_3 GesEvtFuns::onValue(const std::string& /*name*/, const Zyn::ZynAny_22_3& /*value*/) {
    refuse();
}

Zyn::ZynResult_22_3 GesEvtFuns::onGestureWithList(
    const GestureEventParameter& /*event*/,
    const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& /*entities*/) {
    refuse();
}

Zyn::ZynResult_22_3 GesEvtFuns::onGestureWithSequence(const GestureEventParameter& /*event*/,
                                                      const EntityReferenceSequence& /*entities*/) {
    refuse();
}

Zyn::ZynResult_22_3 GesEvtFuns::onCall() {
    refuse();
}

}  // namespace host
