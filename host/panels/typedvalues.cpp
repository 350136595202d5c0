#include "host/panels/typedvalues.h"

#include <string>

#include "framework/bindings/zynsequence.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"

namespace host::typedvalue {

namespace {

constexpr std::size_t PointSize = 3;

}  // namespace

bool takeNumber(const Zyn::ZynAny_22_3& value,
                drovek::vorla::plugin::modeling::SettedFloatValueWraper& number) {
    drovek::vorla::plugin::modeling::SettedFloatValueWraper typed;
    if (!(value >>= typed)) {
        return false;
    }
    number = typed;
    return true;
}

bool takePoint(const Zyn::ZynAny_22_3& value, Zyn::ZynDouble3DPoint& point) {
    Zyn::ZynSequence<double> numbers;
    if (!(value >>= numbers) || numbers.size() != PointSize) {
        return false;
    }
    point = {numbers[0], numbers[1], numbers[2]};
    return true;
}

void refuse(const char* messageKey, const std::string& typedKey, const char* takes) {
    MessageHandler::showMessage(
        LocalStr(messageKey)
            .format(icu::UnicodeString::fromUTF8(typedKey), icu::UnicodeString::fromUTF8(takes)),
        Severity::Error);
}

}  // namespace host::typedvalue
