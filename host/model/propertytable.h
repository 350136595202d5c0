#pragma once
// The named properties of a kind, declared once as a table. Each row holds a key of the key table,
// how the property's present value is read into an any, and how an any is converted and written.
// An entity's `getProperty`, `setProperty`, `applyParameters` and `getParameter` read its table,
// and the browser's attributes are filled from those reads, so no kind compares keys in code of
// its own. A key the table lacks, a row without a writer, or a value that does not convert to what
// the row holds is refused, and nothing is written.
//
// A kind writes its table with the builders below, one row a property:
//
//     static const EntityProperties table{{
//         readWrite<GravityEntity>(propertykey::Description, &GravityEntity::getDescription,
//                                  &GravityEntity::setDescription),
//     }};
//
// A property that is no single value of the kind (a definition's values by key) fills the four
// members of `Property` itself.

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/kernel/zynany.h"
#include "host/journal/statefields.h"

namespace host {

class ModelObject;

inline constexpr const char16_t* EditPropertyLabel = u"Edit Property";

// One property. `Object` is the class the table serves (the model object base for entities); the
// builders cast it to the kind that declared the row, which is the only kind the table is asked for.
template <class Object>
struct Property {
    std::string key;
    // Fills `value` with the present value; false when the object has none to give.
    std::function<bool(Object& object, Zyn::ZynAny_22_3& value)> read;
    // Whether the object takes the value: it converts to what the property holds (and, for a row
    // that fills this itself, is one the object can have).
    std::function<bool(Object& object, const Zyn::ZynAny_22_3& value)> accepts;
    // Writes a value that `accepts` took; true when the property changed. Empty: read-only.
    std::function<bool(Object& object, const Zyn::ZynAny_22_3& value)> write;
    // The label of the undo step of a change.
    const char16_t* editLabel = EditPropertyLabel;
};

// A kind's rows, found by key. A key declared twice is a mistake of the declaration and throws.
template <class Object>
class PropertyTable {
  public:
    PropertyTable() = default;
    explicit PropertyTable(std::vector<Property<Object>> rows) : rows_(std::move(rows)) {
        std::sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
        const auto twice = std::adjacent_find(rows_.begin(), rows_.end(),
                                              [](const auto& a, const auto& b) { return a.key == b.key; });
        if (twice != rows_.end()) {
            throw std::logic_error("property declared twice: " + twice->key);
        }
    }

    const Property<Object>* find(std::string_view key) const {
        const auto found = std::lower_bound(rows_.begin(), rows_.end(), key,
                                            [](const auto& row, std::string_view k) { return row.key < k; });
        return found == rows_.end() || found->key != key ? nullptr : &*found;
    }
    const std::vector<Property<Object>>& rows() const { return rows_; }

  private:
    std::vector<Property<Object>> rows_;
};

using EntityProperties = PropertyTable<ModelObject>;

// Whether the row takes the value: it is declared, can be written, and the value converts.
template <class Object>
bool takes(const Property<Object>* row, Object& object, const Zyn::ZynAny_22_3& value) {
    return row != nullptr && row->write && row->accepts(object, value);
}

// Reads the row's value into `value`; a missing row, or an object that has no value to give,
// leaves `value` as it was and answers false.
template <class Object>
bool readThrough(const Property<Object>* row, Object& object, Zyn::ZynAny_22_3& value) {
    Zyn::ZynAny_22_3 read;
    if (row == nullptr || !row->read(object, read)) {
        return false;
    }
    value = read;
    return true;
}

namespace properties {

template <class Kind, class Getter>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter, Kind&>>;

template <class Value, class Object>
bool converts(Object& /*object*/, const Zyn::ZynAny_22_3& value) {
    Value converted{};
    return static_cast<bool>(value >>= converted);
}

template <class Kind, class Object, class Getter>
auto readerOf(Getter get) {
    return [get](Object& object, Zyn::ZynAny_22_3& value) {
        value <<= std::invoke(get, static_cast<Kind&>(object));
        return true;
    };
}

}  // namespace properties

// A property of one value, read by `get` and written by `set`, carried in anys as the type `get`
// answers. A write of the value the property has already (by the state's own equality, so NaN and
// -0 are no change) calls nothing and changes nothing.
template <class Kind, class Object = ModelObject, class Getter, class Setter>
Property<Object> readWrite(const char* key, Getter get, Setter set,
                           const char16_t* editLabel = EditPropertyLabel) {
    using Value = properties::ValueOf<Kind, Getter>;
    return {
        .key = key,
        .read = properties::readerOf<Kind, Object>(get),
        .accepts = &properties::converts<Value, Object>,
        .write =
            [get, set](Object& object, const Zyn::ZynAny_22_3& value) {
                Kind& kind = static_cast<Kind&>(object);
                Value converted{};
                if (!(value >>= converted) || sameState(Value(std::invoke(get, kind)), converted)) {
                    return false;
                }
                std::invoke(set, kind, converted);
                return true;
            },
        .editLabel = editLabel,
    };
}

// A property that can be read and not written.
template <class Kind, class Object = ModelObject, class Getter>
Property<Object> readOnly(const char* key, Getter get) {
    return {
        .key = key,
        .read = properties::readerOf<Kind, Object>(get),
        .accepts = &properties::converts<properties::ValueOf<Kind, Getter>, Object>,
        .write = {},
    };
}

}  // namespace host
