// How the frequency-method records, and the optional values of the frequency-response settings,
// are written into and read from a value's stream.

#include "plugins/modelingplugin/api/frequencymethodrecords.h"

#include "host/api/scenarios/frequencyresponse.h"

#include <tuple>
#include <type_traits>

namespace Zyn {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// One field of a record in its stream form: the framework's own writes for its basic types and
// sequences, a nested record with its announcement.
void put(ZynMarshaller_22_3& stream, bool value) {
    // The plain overloads win over the templates below when a field has exactly their type, so the
    // field's declared type alone decides its stream form. Changing that type in a record
    // therefore changes the stream too.
    stream.writeBool(value);
}
void put(ZynMarshaller_22_3& stream, std::int32_t value) {
    stream.writeInt32(value);
}
void put(ZynMarshaller_22_3& stream, std::uint64_t value) {
    stream.writeUInt64(value);
}
void put(ZynMarshaller_22_3& stream, double value) {
    stream.writeDouble(value);
}
void put(ZynMarshaller_22_3& stream, const icu::UnicodeString& value) {
    stream.writeUString(value);
}
template <class Element>
void put(ZynMarshaller_22_3& stream, const ZynSequence<Element>& value) {
    // For a sequence this overload is more specialised than the general one below, so it is chosen
    // even if the sequence type also counts as a marshalled value.
    writeSequence(stream, value);
}
template <ZynMarshalledValue T>
void put(ZynMarshaller_22_3& stream, const T& value) {
    ZynValueMarshalling<T>::write(stream, value);
}

// The take overloads mirror put type for type. Their out parameters are non-const references,
// which bind only to the exact type, so a field that put would accept through a conversion, such
// as a float written as a double, does not compile here.
bool take(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, bool& out) {
    return stream.readBool(cursor, out);
}
bool take(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, std::int32_t& out) {
    return stream.readInt32(cursor, out);
}
bool take(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, std::uint64_t& out) {
    return stream.readUInt64(cursor, out);
}
bool take(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, double& out) {
    return stream.readDouble(cursor, out);
}
bool take(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, icu::UnicodeString& out) {
    return stream.readUString(cursor, out);
}
template <class Element>
bool take(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, ZynSequence<Element>& out) {
    return readSequence(stream, cursor, out);
}
template <ZynMarshalledValue T>
bool take(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, T& out) {
    return ZynValueMarshalling<T>::read(stream, cursor, out);
}

// The comma fold writes strictly left to right, which fixes the stream order. The put overloads
// sit in an unnamed namespace that argument-dependent lookup does not reach, so a new one must be
// declared above this template to be considered.
template <class... Fields>
void putAll(ZynMarshaller_22_3& stream, const Fields&... fields) {
    (put(stream, fields), ...);
}
template <class... Fields>
bool takeAll(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Fields&... fields) {
    // The fold stops at the first field that fails and returns false. Fields before it already
    // hold new values and those after it keep their old ones; an empty list of fields yields true.
    return (take(stream, cursor, fields) && ...);
}

// Header is deduced as const when the record is const, so one function serves both writing and
// reading. The tuple holds references into the record and must not outlive it.
template <class Header>
auto headerFields(Header& h) {
    return std::tie(h.name, h.fullName, h.active, h.kind);
}

// The fields of each record, in stream order; `R` is the record or a const one.
template <class R>
auto fields(R& r) {
    using Plain = std::remove_const_t<R>;
    // This chain is the single description of each layout, used by write and read alike.
    // Reordering or inserting a field keeps the two consistent with each other, but data written
    // with the earlier order no longer matches.
    if constexpr (std::is_same_v<Plain, modeling::DiscreteMethodData>) {
        return std::tuple_cat(headerFields(r), std::tie(r.frequencies));
    } else if constexpr (std::is_same_v<Plain, modeling::IncrementMethodData>) {
        return std::tuple_cat(headerFields(r), std::tie(r.start, r.step, r.count));
    } else if constexpr (std::is_same_v<Plain, modeling::ModalIncrementMethodData>) {
        // With the four header fields in front, this record takes ten stream fields, and the two
        // counts are told apart by position alone.
        return std::tuple_cat(headerFields(r),
                              std::tie(r.lower, r.upper, r.count, r.secondCount, r.factor, r.computed));
    } else if constexpr (std::is_same_v<Plain, modeling::ModalSpreadMethodData>) {
        return std::tuple_cat(headerFields(r), std::tie(r.lower, r.upper, r.count, r.spread, r.computed));
    } else if constexpr (std::is_same_v<Plain, modeling::ModalFractionMethodData>) {
        return std::tuple_cat(headerFields(r), std::tie(r.lower, r.upper, r.fractions, r.computed));
    } else if constexpr (std::is_same_v<Plain, modeling::LoadPeakMethodData>) {
        return std::tuple_cat(headerFields(r), std::tie(r.events, r.values));
    } else if constexpr (std::is_same_v<Plain, modeling::LoadPeakEventData>) {
        // This record has names but no active flag or kind, so it lists its own fields instead of
        // using headerFields.
        return std::tie(r.name, r.fullName, r.componentCodes, r.components);
    } else if constexpr (std::is_same_v<Plain, modeling::LoadPeakComponentData>) {
        return std::tie(r.flag, r.points, r.factor);
    } else {
        // The assertion turns a record type without a branch of its own into a compile error,
        // instead of letting it be handled as a frequency and value pair.
        static_assert(std::is_same_v<Plain, modeling::FrequencyValuePair>);
        return std::tie(r.frequency, r.value);
    }
}

// Constant initialisation is guaranteed by constinit, so the slot is ready even if a static
// initialiser in another file asks for the type code during startup. The slot itself is not const.
constinit TypeCodeCacheSlot discreteMethodDataType{"drovek.vorla.plugin.modeling.DiscreteMethodData",
                                                   {0x5b1e9c7a20d34f86, 0x9e27c4b1a063d5f8},
                                                   ZynTypeKind::Record};
// The parameter is an empty tag that only selects the overload, so no record has to be built to
// reach its slot.
TypeCodeCacheSlot& slotOf(std::type_identity<modeling::DiscreteMethodData> /*record*/) {
    return discreteMethodDataType;
}
constinit TypeCodeCacheSlot incrementMethodDataType{"drovek.vorla.plugin.modeling.IncrementMethodData",
                                                    {0x3d84f0a2c61b4e97, 0xb05e2d9c74a1f368},
                                                    ZynTypeKind::Record};
TypeCodeCacheSlot& slotOf(std::type_identity<modeling::IncrementMethodData> /*record*/) {
    return incrementMethodDataType;
}
constinit TypeCodeCacheSlot modalIncrementMethodDataType{
    "drovek.vorla.plugin.modeling.ModalIncrementMethodData",
    {0xa7c1360e9b2d4f58, 0x84f9e2d05b3ac617},
    ZynTypeKind::Record};
TypeCodeCacheSlot& slotOf(std::type_identity<modeling::ModalIncrementMethodData> /*record*/) {
    return modalIncrementMethodDataType;
}
constinit TypeCodeCacheSlot modalSpreadMethodDataType{"drovek.vorla.plugin.modeling.ModalSpreadMethodData",
                                                      {0x1f6e8b3d04c94a27, 0xa39d5c72e1b08f46},
                                                      ZynTypeKind::Record};
TypeCodeCacheSlot& slotOf(std::type_identity<modeling::ModalSpreadMethodData> /*record*/) {
    return modalSpreadMethodDataType;
}
constinit TypeCodeCacheSlot modalFractionMethodDataType{
    "drovek.vorla.plugin.modeling.ModalFractionMethodData",
    {0xc4902d7e5a1b4f63, 0x9b6e13f0d82c7a54},
    ZynTypeKind::Record};
TypeCodeCacheSlot& slotOf(std::type_identity<modeling::ModalFractionMethodData> /*record*/) {
    return modalFractionMethodDataType;
}
constinit TypeCodeCacheSlot loadPeakMethodDataType{"drovek.vorla.plugin.modeling.LoadPeakMethodData",
                                                   {0x6e3a9f15b70c4d82, 0x8d41a7e2c95b0f36},
                                                   ZynTypeKind::Record};
TypeCodeCacheSlot& slotOf(std::type_identity<modeling::LoadPeakMethodData> /*record*/) {
    return loadPeakMethodDataType;
}
constinit TypeCodeCacheSlot loadPeakEventDataType{"drovek.vorla.plugin.modeling.LoadPeakEventData",
                                                  {0x2b7d40e9c3a54f18, 0xb6c0e58d21f97a43},
                                                  ZynTypeKind::Record};
TypeCodeCacheSlot& slotOf(std::type_identity<modeling::LoadPeakEventData> /*record*/) {
    return loadPeakEventDataType;
}
constinit TypeCodeCacheSlot loadPeakComponentDataType{"drovek.vorla.plugin.modeling.LoadPeakComponentData",
                                                      {0x9f05c2a87e614b3d, 0xa2d8b61e4c07f593},
                                                      ZynTypeKind::Record};
TypeCodeCacheSlot& slotOf(std::type_identity<modeling::LoadPeakComponentData> /*record*/) {
    return loadPeakComponentDataType;
}
constinit TypeCodeCacheSlot frequencyValuePairType{"drovek.vorla.plugin.modeling.FrequencyValuePair",
                                                   {0x48e1b7d36a094c25, 0x97f3c0a5e2d18b64},
                                                   ZynTypeKind::Record};
TypeCodeCacheSlot& slotOf(std::type_identity<modeling::FrequencyValuePair> /*record*/) {
    return frequencyValuePairType;
}

}  // namespace

template <class Record>
const ZynTypeCode_22_3& FrequencyRecordMarshalling<Record>::typeCode() {
    // Lookup by argument does not search the unnamed namespace, so the slotOf overload of every
    // record must be declared above this point; a record without one fails to compile when
    // instantiated.
    return slotOf(std::type_identity<Record>{}).code();
}

template <class Record>
void FrequencyRecordMarshalling<Record>::write(ZynMarshaller_22_3& stream, const Value& value) {
    // The type code is announced before the fields. A nested record goes through
    // ZynValueMarshalling in put, while basic fields are written directly.
    stream.announceTypeCode(typeCode());
    std::apply([&](const auto&... field) { putAll(stream, field...); }, fields(value));
}

template <class Record>
bool FrequencyRecordMarshalling<Record>::read(const ZynMarshaller_22_3& stream,
                                              ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    // Here the tuple refers to the members of out, so each take writes straight into the record. A
    // false result can leave it partly filled: if step fails in an IncrementMethodData, start is
    // already replaced and count is untouched, so the caller should discard the value.
    return std::apply([&](auto&... field) { return takeAll(stream, cursor, field...); }, fields(out));
}

// The member bodies are in this file, so other files can link only to the records instantiated
// here. A new record needs a branch in fields, a slot with its slotOf overload, and a line in this
// list.
template struct FrequencyRecordMarshalling<modeling::DiscreteMethodData>;
template struct FrequencyRecordMarshalling<modeling::IncrementMethodData>;
template struct FrequencyRecordMarshalling<modeling::ModalIncrementMethodData>;
template struct FrequencyRecordMarshalling<modeling::ModalSpreadMethodData>;
template struct FrequencyRecordMarshalling<modeling::ModalFractionMethodData>;
template struct FrequencyRecordMarshalling<modeling::LoadPeakMethodData>;
template struct FrequencyRecordMarshalling<modeling::LoadPeakEventData>;
template struct FrequencyRecordMarshalling<modeling::LoadPeakComponentData>;
template struct FrequencyRecordMarshalling<modeling::FrequencyValuePair>;

namespace {

// The two optional values specialise ZynValueMarshalling directly, so they name their slots
// themselves and need no slotOf overload or branch in fields.
constinit TypeCodeCacheSlot flagDoubleValueType{"drovek.vorla.plugin.modeling.FlagDoubleValue",
                                                {0x745b3518afa537f0, 0x96edf7daaaa4fc6f},
                                                ZynTypeKind::Record};
constinit TypeCodeCacheSlot flagIntValueType{"drovek.vorla.plugin.modeling.FlagIntValue",
                                             {0x3c6d0b85e29f4a17, 0x8f1e64a2d7c05b39},
                                             ZynTypeKind::Record};

}  // namespace

const ZynTypeCode_22_3& ZynValueMarshalling<host::FlagDoubleValue>::typeCode() {
    return flagDoubleValueType.code();
}
void ZynValueMarshalling<host::FlagDoubleValue>::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    // The value is written even when the flag is off, so the form always has two fields: an unset
    // 2.5 goes out as false, 2.5 and comes back with its number intact.
    putAll(stream, value.set, value.value);
}
bool ZynValueMarshalling<host::FlagDoubleValue>::read(const ZynMarshaller_22_3& stream,
                                                      ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    // The flag is read first, as it was written. If the stream fails after it, out.set is already
    // replaced while out.value may still be the old number, so the result must be checked before
    // either is used.
    return takeAll(stream, cursor, out.set, out.value);
}

const ZynTypeCode_22_3& ZynValueMarshalling<host::FlagIntValue>::typeCode() {
    return flagIntValueType.code();
}
void ZynValueMarshalling<host::FlagIntValue>::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    // The layout matches the double variant, flag then value; the declared type of the value
    // selects a different put overload, and the separate type code keeps the two apart.
    putAll(stream, value.set, value.value);
}
bool ZynValueMarshalling<host::FlagIntValue>::read(const ZynMarshaller_22_3& stream,
                                                   ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return takeAll(stream, cursor, out.set, out.value);
}

}  // namespace Zyn
