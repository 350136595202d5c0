#include "framework/bindings/settedfloatvalue.h"

#include <array>
#include <cstring>

namespace Zyn {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constexpr ZynUUID SettedFloatValueId{0x358aea524af53b4f, 0x97d8c00872628f16};
constexpr ZynUUID SettedFloatValueWraperId{0x49e665e04bd53346, 0xaee78cbeefbfdb31};
constexpr ZynUUID SettedFloat2DPointValueId{0x18038b7807403a0b, 0x978c37015e4840db};
constexpr ZynUUID SettedFloatValueSequenceId{0x71d41a20bef93f52, 0xb6dd8ec8571cf67b};
constexpr ZynUUID SettedFloatValueWraperSequenceId{0x2f6c0b93d1e84a57, 0x8a41c7e2950db36e};

constinit TypeCodeCacheSlot settedFloatValueType{"drovek.vorla.plugin.modeling.SettedFloatValue",
                                                 SettedFloatValueId, ZynTypeKind::Record};
constinit TypeCodeCacheSlot settedFloatValueWraperType{"drovek.vorla.plugin.modeling.SettedFloatValueWraper",
                                                       SettedFloatValueWraperId, ZynTypeKind::Record};
constinit TypeCodeCacheSlot settedFloat2DPointValueType{
    "drovek.vorla.plugin.modeling.SettedFloat2DPointValue", SettedFloat2DPointValueId, ZynTypeKind::Record};
constinit TypeCodeCacheSlot settedFloatValueSequenceType{
    "drovek.vorla.plugin.modeling.SettedFloatValueSequence", SettedFloatValueSequenceId,
    ZynTypeKind::Sequence};
constinit TypeCodeCacheSlot settedFloatValueWraperSequenceType{
    "drovek.vorla.plugin.modeling.SettedFloatValueWraperSequence", SettedFloatValueWraperSequenceId,
    ZynTypeKind::Sequence};

}  // namespace

using FloatValue = ZynValueMarshalling<modeling::SettedFloatValue>;

const ZynTypeCode_22_3& FloatValue::typeCode() {
    return settedFloatValueType.code();
}

// The four fields lie in the stream one after another as the stream's own writes of a 16-bit
// integer, two octets and a double would put them, so they go in and out as one block of bytes.
namespace {

constexpr std::size_t FirstFlagAt = sizeof(std::uint16_t);
constexpr std::size_t SecondFlagAt = FirstFlagAt + sizeof(std::uint8_t);
constexpr std::size_t ValueAt = SecondFlagAt + sizeof(std::uint8_t);
constexpr std::size_t FloatValueBytes = ValueAt + sizeof(double);

}  // namespace

void FloatValue::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    std::array<unsigned char, FloatValueBytes> bytes{};
    std::memcpy(bytes.data(), &value.unitCode, sizeof(value.unitCode));
    bytes[FirstFlagAt] = value.firstFlag;
    bytes[SecondFlagAt] = value.secondFlag;
    std::memcpy(bytes.data() + ValueAt, &value.value, sizeof(value.value));
    stream.writeBytes(bytes.data(), bytes.size());
}

bool FloatValue::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    std::array<unsigned char, FloatValueBytes> bytes{};
    if (!stream.readBytes(cursor, bytes.data(), bytes.size())) {
        return false;
    }
    std::memcpy(&out.unitCode, bytes.data(), sizeof(out.unitCode));
    out.firstFlag = bytes[FirstFlagAt];
    out.secondFlag = bytes[SecondFlagAt];
    std::memcpy(&out.value, bytes.data() + ValueAt, sizeof(out.value));
    return true;
}

using Wraper = ZynValueMarshalling<modeling::SettedFloatValueWraper>;

const ZynTypeCode_22_3& Wraper::typeCode() {
    return settedFloatValueWraperType.code();
}

void Wraper::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeBool(value.isSet);
    FloatValue::write(stream, value.value);
}

bool Wraper::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return stream.readBool(cursor, out.isSet) && FloatValue::read(stream, cursor, out.value);
}

using Point = ZynValueMarshalling<modeling::SettedFloat2DPointValue>;

const ZynTypeCode_22_3& Point::typeCode() {
    return settedFloat2DPointValueType.code();
}

void Point::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    FloatValue::write(stream, value.first);
    FloatValue::write(stream, value.second);
}

bool Point::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return FloatValue::read(stream, cursor, out.first) && FloatValue::read(stream, cursor, out.second);
}

using FloatValueSequence = ZynValueMarshalling<modeling::SettedFloatValueSequence>;

const ZynTypeCode_22_3& FloatValueSequence::typeCode() {
    return settedFloatValueSequenceType.code();
}

void FloatValueSequence::write(ZynMarshaller_22_3& stream, const Value& value) {
    writeSequence(stream, value);
}

bool FloatValueSequence::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                              Value& out) {
    return readSequence(stream, cursor, out);
}

using WraperSequence = ZynValueMarshalling<modeling::SettedFloatValueWraperSequence>;

const ZynTypeCode_22_3& WraperSequence::typeCode() {
    return settedFloatValueWraperSequenceType.code();
}

void WraperSequence::write(ZynMarshaller_22_3& stream, const Value& value) {
    writeSequence(stream, value);
}

bool WraperSequence::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return readSequence(stream, cursor, out);
}

}  // namespace Zyn
