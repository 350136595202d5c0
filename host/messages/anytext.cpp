/*
 * Turns a dynamically typed value into text people can read, so that values of mixed types can
 * fill the placeholders of a message. The value is tried against one type after another, and the
 * first that it holds decides the form: strings pass through, flags become words, numbers become
 * decimal text. A value wrapped in another is opened by recursion, and a type with no form of its
 * own shows its type name. The UTF-8 and sequence variants both go through the same conversion, so
 * they agree on every value.
 */
#include "host/api/messages/anytext.h"

#include <cstdio>
#include <type_traits>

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

// Fifteen significant digits: every double printed this way reads back as itself.
constexpr int RealDigits = 15;
// Leaves ample room: sign, 15 digits, point and an exponent such as e-308 take 22 characters, plus
// the terminating zero.
constexpr std::size_t RealTextSize = 64;

std::string realText(double value) {
    char buffer[RealTextSize];
    std::snprintf(buffer, sizeof buffer, "%.*g", RealDigits, value);
    return buffer;
}

// The text of the value when it holds a number of type T.
template <typename T>
bool numberText(const Zyn::ZynAny_22_3& value, icu::UnicodeString& out) {
    // The output is written only on a match, so a caller can try several types in turn on the same
    // text.
    T number{};
    if (!holds(value, number)) {
        return false;
    }
    // std::to_string would print a floating-point number with six fixed decimals and turn 1e-9
    // into 0.000000, so these types take the %g route instead. A float is widened first, which
    // exposes its rounding: 0.1f reads 0.100000001490116.
    if constexpr (std::is_floating_point_v<T>) {
        out = fromUtf8(realText(static_cast<double>(number)));
    } else {
        out = fromUtf8(std::to_string(number));
    }
    return true;
}

}  // namespace

icu::UnicodeString displayTextOf(const Zyn::ZynAny_22_3& value) {
    // An empty value gives empty text, not the bracketed type name used at the end for types
    // without a form.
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
    // The chain stops at the first type that matches, and that call has already filled the text.
    if (numberText<int>(value, text) || numberText<unsigned int>(value, text) ||
        numberText<long long>(value, text) || numberText<unsigned long long>(value, text) ||
        numberText<double>(value, text) || numberText<float>(value, text)) {
        return text;
    }
    Zyn::ZynAny_22_3 nested;
    // Each level of wrapping costs one recursive call, until a plain or empty value is reached.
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
    // Exactly one text per value, empty ones included, keeps positions intact: the second value
    // still answers to {1}.
    texts.reserve(values.size());
    for (const auto& value : values) {
        texts.push_back(displayTextOf(value));
    }
    return texts;
}

}  // namespace host
