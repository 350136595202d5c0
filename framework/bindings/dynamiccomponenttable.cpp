#include "framework/bindings/dynamiccomponenttable.h"

#include <algorithm>

#include "framework/bindings/typecodecacheslot.h"

namespace drovek::vorla::plugin::modeling {

bool operator==(const DynamicComponentTable& a, const DynamicComponentTable& b) {
    return a.flag == b.flag && a.secondFlag == b.secondFlag && a.factor == b.factor &&
           std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end()) &&
           std::equal(a.pairs.begin(), a.pairs.end(), b.pairs.begin(), b.pairs.end());
}

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

namespace {

using Table = drovek::vorla::plugin::modeling::DynamicComponentTable;
using drovek::vorla::plugin::modeling::DoublePair;

// The id the component's type provider lists the table under, with the load events' values.
constinit TypeCodeCacheSlot tableType{
    "Zyn.DynamicComponentTable", {0x1c33c5f8e9c8356b, 0x83f5c1a22f72e89f}, ZynTypeKind::Record};

bool readPoints(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                ZynSequence<ZynDouble3DPoint>& out) {
    std::uint32_t count = 0;
    if (!stream.readUInt32(cursor, count) || count > stream.remaining(cursor)) {
        return false;
    }
    ZynSequence<ZynDouble3DPoint> points;
    for (std::uint32_t i = 0; i < count; ++i) {
        ZynDouble3DPoint point;
        if (!stream.readDouble(cursor, point.x) || !stream.readDouble(cursor, point.y) ||
            !stream.readDouble(cursor, point.z)) {
            return false;
        }
        points.push_back(point);
    }
    out = points;
    return true;
}

bool readPairs(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
               ZynSequence<DoublePair>& out) {
    std::uint32_t count = 0;
    if (!stream.readUInt32(cursor, count) || count > stream.remaining(cursor)) {
        return false;
    }
    ZynSequence<DoublePair> pairs;
    for (std::uint32_t i = 0; i < count; ++i) {
        DoublePair pair;
        if (!stream.readDouble(cursor, pair.first) || !stream.readDouble(cursor, pair.second)) {
            return false;
        }
        pairs.push_back(pair);
    }
    out = pairs;
    return true;
}

}  // namespace

const ZynTypeCode_22_3& ZynValueMarshalling<Table>::typeCode() {
    return tableType.code();
}

void ZynValueMarshalling<Table>::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.writeBool(value.flag);
    stream.writeUInt32(static_cast<std::uint32_t>(value.points.size()));
    for (const auto& point : value.points) {
        stream.writeDouble(point.x);
        stream.writeDouble(point.y);
        stream.writeDouble(point.z);
    }
    stream.writeUInt32(static_cast<std::uint32_t>(value.pairs.size()));
    for (const auto& pair : value.pairs) {
        stream.writeDouble(pair.first);
        stream.writeDouble(pair.second);
    }
    stream.writeBool(value.secondFlag);
    stream.writeDouble(value.factor);
}

bool ZynValueMarshalling<Table>::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                                      Value& out) {
    Value value;
    if (!stream.readBool(cursor, value.flag) || !readPoints(stream, cursor, value.points) ||
        !readPairs(stream, cursor, value.pairs) || !stream.readBool(cursor, value.secondFlag) ||
        !stream.readDouble(cursor, value.factor)) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace Zyn
