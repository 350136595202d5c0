// The values a load definition carries: the keys it takes and what each holds, the rows of its
// entity's property table that read and write them, and a value as the definition keeps it.

#include "host/loads/definitionvalues.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "host/api/keys/loads.h"
#include "host/api/model/propertykeys.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/loads/loadeventobjects.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::SettedFloatValue;
using drovek::vorla::plugin::modeling::SettedFloatValueWraper;

// What a definition property holds.
enum class ValueType : std::uint8_t { Flag, Integer, Text, UText, Number, Opaque };

struct DefinitionKey {
    const char* key;
    ValueType type;
};

// The values a load definition carries, whatever its class: the panels of every load tool write
// their own share of them.
namespace key = host::definitionkey;
constexpr DefinitionKey DefinitionKeys[] = {
    {key::NewDefinition, ValueType::Flag}, {key::LoadingApproach, ValueType::Flag},
    {key::Mode, ValueType::Integer},       {key::Motion, ValueType::Text},
    {key::Description, ValueType::UText},  {key::FX, ValueType::Number},
    {key::FY, ValueType::Number},          {key::FZ, ValueType::Number},
    {key::MX, ValueType::Number},          {key::MY, ValueType::Number},
    {key::MZ, ValueType::Number},          {key::FMagnitude, ValueType::Number},
    {key::FAlpha, ValueType::Number},      {key::FBeta, ValueType::Number},
    {key::FGamma, ValueType::Number},      {key::MMagnitude, ValueType::Number},
    {key::MAlpha, ValueType::Number},      {key::MBeta, ValueType::Number},
    {key::MGamma, ValueType::Number},      {key::TX, ValueType::Number},
    {key::TY, ValueType::Number},          {key::TZ, ValueType::Number},
    {key::RX, ValueType::Number},          {key::RY, ValueType::Number},
    {key::RZ, ValueType::Number},          {key::Magnitude, ValueType::Number},
    {key::DFX, ValueType::Opaque},         {key::DFY, ValueType::Opaque},
    {key::DFZ, ValueType::Opaque},         {key::DMX, ValueType::Opaque},
    {key::DMY, ValueType::Opaque},         {key::DMZ, ValueType::Opaque},
    {key::DTX, ValueType::Opaque},         {key::DTY, ValueType::Opaque},
    {key::DTZ, ValueType::Opaque},         {key::DRX, ValueType::Opaque},
    {key::DRY, ValueType::Opaque},         {key::DRZ, ValueType::Opaque},
};

bool holds(ValueType type, const Zyn::ZynAny_22_3& value) {
    switch (type) {
        case ValueType::Flag: {
            bool flag = false;
            return value >>= flag;
        }
        case ValueType::Integer: {
            int number = 0;
            return value >>= number;
        }
        case ValueType::Text: {
            std::string text;
            return value >>= text;
        }
        case ValueType::UText: {
            icu::UnicodeString text;
            return value >>= text;
        }
        case ValueType::Number: {
            // A plain number, a panel number (the pressure's magnitude) or one that may be unset.
            double number = 0.0;
            SettedFloatValue panelNumber;
            SettedFloatValueWraper wrapped;
            return (value >>= number) || (value >>= panelNumber) || (value >>= wrapped);
        }
        case ValueType::Opaque:
            return value.hasValue();
    }
    return false;
}

// The row of one value a definition carries: it reads and writes the definition's values by key.
Property<ModelObject> definitionValue(const DefinitionKey& declared) {
    const char* key = declared.key;
    const ValueType type = declared.type;
    return {
        .key = key,
        .read =
            [key](ModelObject& entity, Zyn::ZynAny_22_3& value) {
                const LoadDefinitionObject* object = static_cast<LoadDefinitionEntity&>(entity).definition();
                return object != nullptr && object->readValue(key, value);
            },
        .accepts = [type](ModelObject& /*entity*/,
                          const Zyn::ZynAny_22_3& value) { return holds(type, value); },
        .write =
            [key](ModelObject& entity, const Zyn::ZynAny_22_3& value) {
                LoadDefinitionObject* object = static_cast<LoadDefinitionEntity&>(entity).definition();
                return object != nullptr && object->writeValue(key, value);
            },
    };
}

// A row that names the definition itself (its class, its reference). A bundle written into a
// definition names it again, so the value it has is taken as no change; another is refused, since
// a definition cannot become another.
template <class Getter>
Property<ModelObject> identityProperty(const char* key, Getter get) {
    using Value = properties::ValueOf<LoadDefinitionEntity, Getter>;
    Property<ModelObject> row = readOnly<LoadDefinitionEntity>(key, get);
    row.accepts = [get](ModelObject& entity, const Zyn::ZynAny_22_3& value) {
        Value named{};
        return (value >>= named) && named == std::invoke(get, static_cast<LoadDefinitionEntity&>(entity));
    };
    row.write = [](ModelObject& /*entity*/, const Zyn::ZynAny_22_3& /*value*/) { return false; };
    return row;
}

}  // namespace

namespace definitionvalues {

// The property keys of the components, static and dynamic, in the order of `LoadComponents`.
constexpr const char* StaticComponentKeys[] = {key::FX, key::FY, key::FZ, key::MX, key::MY, key::MZ};
constexpr const char* DynamicComponentKeys[] = {key::DFX, key::DFY, key::DFZ, key::DMX, key::DMY, key::DMZ};

const char* staticKey(LoadComponent component) {
    return StaticComponentKeys[static_cast<std::size_t>(component)];
}

const char* dynamicKey(LoadComponent component) {
    return DynamicComponentKeys[static_cast<std::size_t>(component)];
}

bool isDynamicComponentKey(const std::string& name) {
    return std::any_of(std::begin(DynamicComponentKeys), std::end(DynamicComponentKeys),
                       [&](const char* known) { return name == known; });
}

SettedFloatValueWraper componentOf(const Zyn::ZynAny_22_3& value) {
    SettedFloatValueWraper wrapped;
    SettedFloatValue panelNumber;
    double number = 0.0;
    if (value >>= wrapped) {
        return wrapped;
    }
    if (value >>= panelNumber) {
        return {true, panelNumber};
    }
    if (value >>= number) {
        return {true, SettedFloatValue(number, 0)};
    }
    return {};
}

}  // namespace definitionvalues

StoredValue StoredValue::of(const Zyn::ZynAny_22_3& value) {
    StoredValue stored;
    const Zyn::ZynUUID id = value.typeCode().object()->id();
    stored.typeFirst = id.first;
    stored.typeSecond = id.second;
    if (const auto* stream = value.stream()) {
        stored.bytes.assign(stream->bytes().begin(), stream->bytes().end());
    }
    return stored;
}

Zyn::ZynAny_22_3 StoredValue::value() const {
    Zyn::ZynAny_22_3 any;
    Zyn::ZynTypeCode_22_3 type;
    Zyn::getCachedTypeCodeInit_22_3(typeFirst, typeSecond, type);
    if (type.isNull()) {
        return any;
    }
    Zyn::ZynMarshaller_22_3* stream = any.initializeStream();
    stream->writeBytes(bytes.data(), bytes.size());
    any.setData(type, stream);
    return any;
}

const EntityProperties& LoadDefinitionEntity::properties() const {
    static const EntityProperties Table{[] {
        std::vector<Property<ModelObject>> rows{
            readWrite<LoadDefinitionEntity>(host::propertykey::Name, &LoadDefinitionEntity::name,
                                            &LoadDefinitionEntity::renameWithDefinition, u"Rename"),
            identityProperty(host::propertykey::TypeName, &LoadDefinitionEntity::definitionClass),
            identityProperty(host::definitionkey::EditEntity, &LoadDefinitionEntity::getEntityReference),
        };
        for (const DefinitionKey& value : DefinitionKeys) {
            rows.push_back(definitionValue(value));
        }
        return rows;
    }()};
    return Table;
}

}  // namespace host
