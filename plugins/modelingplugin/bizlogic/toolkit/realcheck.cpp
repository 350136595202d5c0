/*
 * Checks numbers before they enter a model and reports a refused one through the message handler.
 * The isTaken overloads all come down to the one for a plain double, isPoint applies it to each
 * coordinate, and isDirection judges the length instead. Nothing is changed or thrown, so the
 * caller must act on the false answer.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

#include <cmath>
#include <string>

#include "framework/bindings/zynsequence.h"
#include "host/api/messages/anytext.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"

namespace drovek::vorla::plugin::modeling::realcheck {

namespace {

constexpr const char* NotFiniteMessage = "MSG_VALUE_NOT_FINITE";
constexpr const char* NoLengthMessage = "MSG_DIRECTION_WITHOUT_LENGTH";
constexpr const char* NegativeModesMessage = "MSG_MODES_COUNT_NEGATIVE";

icu::UnicodeString numberText(double value) {
    return host::displayTextOf(Zyn::ZynAny_22_3(value));
}

// The field is shown as the text it is, not looked up as a message key; it fills the message's
// first place and the value the second.
void refuse(const char* message, const char* field, const icu::UnicodeString& shown) {
    host::MessageHandler::showMessage(
        host::LocalStr(message).format(icu::UnicodeString::fromUTF8(field), shown), host::Severity::Error);
}

}  // namespace

bool isTaken(const char* field, double value) {
    if (std::isfinite(value)) {
        return true;
    }
    refuse(NotFiniteMessage, field, numberText(value));
    return false;
}

bool isTaken(const char* field, const SettedFloatValue& value) {
    return isTaken(field, value.value);
}

bool isTaken(const char* field, const SettedFloatValueWraper& value) {
    return isTaken(field, value.isSet, value.value.value);
}

bool isTaken(const char* field, bool set, double value) {
    // The flag is tested first, so a NaN left in an unset value passes without a message.
    return !set || isTaken(field, value);
}

bool isPoint(const char* field, double x, double y, double z) {
    // Stops at the first refused coordinate, so the user sees one message even when all three are
    // bad.
    return isTaken(field, x) && isTaken(field, y) && isTaken(field, z);
}

bool isDirection(const char* field, const Zyn::ZynDouble3DPoint& direction, double shortest) {
    // hypot scales as it goes, so a direction of large components has a length too.
    const double length = std::hypot(direction.x, direction.y, direction.z);
    // An infinite or NaN component makes the length not finite, so this one test covers all three.
    // The limit itself is refused: (3, 4, 0) has length 5 and passes for a shortest of 4.9 but not
    // of 5.
    if (std::isfinite(length) && length > shortest) {
        return true;
    }
    refuse(NoLengthMessage, field,
           numberText(direction.x) + u", " + numberText(direction.y) + u", " + numberText(direction.z));
    return false;
}

bool isModeCount(std::int32_t modes) {
    if (modes >= 0) {
        return true;
    }
    host::MessageHandler::showMessage(
        host::LocalStr(NegativeModesMessage).format(icu::UnicodeString::fromUTF8(std::to_string(modes))),
        host::Severity::Error);
    return false;
}

}  // namespace drovek::vorla::plugin::modeling::realcheck
