#include "host/api/messages/anytext.h"

#include <cstdio>

namespace host {

namespace {

icu::UnicodeString fromUtf8(const std::string& text) {
    return icu::UnicodeString::fromUTF8(text);
}

// Takes the value out as T; false when it holds another type.
template <typename T>
bool holds(const Zyn::ZynAny_22_3& value, T& out) {
    return static_cast<bool>(value >>= out);
}

std::string realText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

}  // namespace

icu::UnicodeString displayTextOf(const Zyn::ZynAny_22_3& value) {
    if (!value.hasValue()) {
        return {};
    }
    icu::UnicodeString text;
    if (holds(value, text)) {
        return text;
    }
    std::string narrow;
    if (holds(value, narrow)) {
        return fromUtf8(narrow);
    }
    bool flag = false;
    if (holds(value, flag)) {
        return flag ? u"true" : u"false";
    }
    long long whole = 0;
    int small = 0;
    if (holds(value, small)) {
        return fromUtf8(std::to_string(small));
    }
    unsigned int smallUnsigned = 0;
    if (holds(value, smallUnsigned)) {
        return fromUtf8(std::to_string(smallUnsigned));
    }
    if (holds(value, whole)) {
        return fromUtf8(std::to_string(whole));
    }
    unsigned long long wholeUnsigned = 0;
    if (holds(value, wholeUnsigned)) {
        return fromUtf8(std::to_string(wholeUnsigned));
    }
    double real = 0.0;
    if (holds(value, real)) {
        return fromUtf8(realText(real));
    }
    float single = 0.0F;
    if (holds(value, single)) {
        return fromUtf8(realText(static_cast<double>(single)));
    }
    Zyn::ZynAny_22_3 nested;
    if (holds(value, nested)) {
        return displayTextOf(nested);
    }
    return fromUtf8("<" + value.typeCode().name() + ">");
}

std::string displayUtf8Of(const Zyn::ZynAny_22_3& value) {
    std::string out;
    displayTextOf(value).toUTF8String(out);
    return out;
}

std::vector<icu::UnicodeString> displayTextsOf(const Zyn::ZynSequence<Zyn::ZynAny_22_3>& values) {
    std::vector<icu::UnicodeString> texts;
    texts.reserve(values.size());
    for (const auto& value : values) {
        texts.push_back(displayTextOf(value));
    }
    return texts;
}

}  // namespace host
