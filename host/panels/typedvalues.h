#pragma once
// What the host's panels take of a value the user typed: a text (wide or narrow), a panel number,
// three numbers of a point. Each answers false, and leaves its target as it was, for a value of
// another kind. Whether the numbers are finite the panel has checked before (`typeValue`).

#include <unicode/unistr.h>

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynpoint3d.h"
#include "framework/kernel/zynany.h"
#include "host/api/panels/typedtext.h"

namespace host::typedvalue {

bool takeNumber(const Zyn::ZynAny_22_3& value,
                drovek::vorla::plugin::modeling::SettedFloatValueWraper& number);
bool takePoint(const Zyn::ZynAny_22_3& value, Zyn::ZynDouble3DPoint& point);

// The source of a change the user made in a panel.
inline constexpr const char* PanelSource = "panel";

// Tells the user, with the panel's own message, that the typed key takes another kind of value.
void refuse(const char* messageKey, const std::string& typedKey, const char* takes);

// One field of a panel whose values live in a tool's panel data: how a typed value is written
// there, and what the field takes, as its refusal says. The writers below take the value as its
// kind asks and hand it to the data's setter with the panel as the change's source; a setter that
// answers a result is taken at its word.
template <class Data>
struct RecordField {
    std::function<bool(Data&, const Zyn::ZynAny_22_3&)> write;
    const char* takes;
};

template <class Data, class Value, class Setter>
bool callSetter(Data& data, Setter setter, const char* source, const Value& value) {
    if constexpr (std::is_void_v<decltype((data.*setter)(source, value))>) {
        (data.*setter)(source, value);
        return true;
    } else {
        return (data.*setter)(source, value).isOk();
    }
}

template <class Data, class Setter>
RecordField<Data> flagField(Setter setter, const char* source = PanelSource) {
    return {[setter, source](Data& data, const Zyn::ZynAny_22_3& value) {
                bool flag = false;
                return static_cast<bool>(value >>= flag) && callSetter(data, setter, source, flag);
            },
            "a check mark"};
}

template <class Data, class Setter>
RecordField<Data> textField(Setter setter, const char* source = PanelSource) {
    return {[setter, source](Data& data, const Zyn::ZynAny_22_3& value) {
                icu::UnicodeString text;
                return takeText(value, text) && callSetter(data, setter, source, text);
            },
            "a text"};
}

template <class Data, class Setter>
RecordField<Data> numberField(Setter setter, const char* source = PanelSource) {
    return {[setter, source](Data& data, const Zyn::ZynAny_22_3& value) {
                drovek::vorla::plugin::modeling::SettedFloatValueWraper number;
                return takeNumber(value, number) && callSetter(data, setter, source, number);
            },
            "a finite number"};
}

// Writes a typed value into the panel data through its field. A key with no field passes on to the
// tool as the layout let it through; a value the field or the data cannot take is refused with the
// panel's message, and answers false.
template <class Data>
bool writeField(const std::map<std::string, RecordField<Data>>& fields, Data* data,
                const char* refusedMessage, const std::string& typedKey, const Zyn::ZynAny_22_3& value) {
    const auto found = fields.find(typedKey);
    if (found == fields.end()) {
        return true;
    }
    if (data != nullptr && found->second.write(*data, value)) {
        return true;
    }
    refuse(refusedMessage, typedKey, found->second.takes);
    return false;
}

}  // namespace host::typedvalue
