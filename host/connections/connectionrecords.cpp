/*
 * Writes the connector's records to a marshalling stream, reads them back and names the type code
 * of each. A write announces the type code and then puts the fields down in a fixed order, without
 * names or tags, so the matching read must take them in exactly that order. Larger records are
 * composed from smaller ones: the connector's data is two ends, and an end holds lists of picks. A
 * read that fails returns false at once, which ends the reads that enclose it.
 */
#include "host/api/connections/connectionrecords.h"

#include "framework/bindings/typecodecacheslot.h"

namespace Zyn {

namespace {

using drovek::vorla::plugin::modeling::SettedFloatValueWraper;

// constinit makes the compiler refuse a slot that needs code to run at startup, so the slots are
// in place before any dynamic initializer can ask for a type code. The code itself is obtained
// through code().
constinit TypeCodeCacheSlot settedBoolType{"drovek.vorla.plugin.modeling.SettedBoolValue",
                                           {0x6b1d0c5e3a8f4927, 0x8e2f71c4d09a5b36},
                                           ZynTypeKind::Record};
constinit TypeCodeCacheSlot connectionValuesType{"drovek.vorla.plugin.modeling.ConnectionValues",
                                                 {0x2f94a7e1c35b4d08, 0x9c61e03b7a8d2f45},
                                                 ZynTypeKind::Record};
constinit TypeCodeCacheSlot remotePointType{"drovek.vorla.plugin.modeling.RemotePointParam",
                                            {0x41c8d2f07e6a3b95, 0xa3705e9d1c4b8f26},
                                            ZynTypeKind::Record};
constinit TypeCodeCacheSlot springType{"drovek.vorla.plugin.modeling.SpringValues",
                                       {0x5a07e3c94f1d2b68, 0xb8e4136f0a2d9c57},
                                       ZynTypeKind::Record};
constinit TypeCodeCacheSlot dampingType{"drovek.vorla.plugin.modeling.DampingValues",
                                        {0x7d3f19a2c6e05b84, 0xc41b8e7d20f3a695},
                                        ZynTypeKind::Record};
constinit TypeCodeCacheSlot springDamperType{"drovek.vorla.plugin.modeling.SpringDamperValues",
                                             {0x18e6b4d03f7c9a25, 0xd2a95c1e4b60f837},
                                             ZynTypeKind::Record};
constinit TypeCodeCacheSlot bushingType{"drovek.vorla.plugin.modeling.BushingValues",
                                        {0x93c2a5f17b0e4d68, 0xe5f7304a9c1b2d86},
                                        ZynTypeKind::Record};
constinit TypeCodeCacheSlot connectionDataType{
    "host.ConnectionData", {0xb2d7e4916c3a5f08, 0x4e91c8a07d3f2b65}, ZynTypeKind::Record};
constinit TypeCodeCacheSlot flexibleLinkType{"drovek.vorla.plugin.modeling.FlexibleLinkValues",
                                             {0xa4f8d1c36e2b5097, 0xf16c2b8e73d0a459},
                                             ZynTypeKind::Record};

// Passes the result on unchanged, so that the reads below can chain it with others and stop at the
// first failure.
bool readWrapper(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                 SettedFloatValueWraper& out) {
    return ZynValueMarshalling<SettedFloatValueWraper>::read(stream, cursor, out);
}

void writeWrapper(ZynMarshaller_22_3& stream, const SettedFloatValueWraper& value) {
    ZynValueMarshalling<SettedFloatValueWraper>::write(stream, value);
}

// A list of picks: their count, then each pick's type, object and piece.
void writePicks(ZynMarshaller_22_3& stream, const std::vector<host::ConnectorPick>& picks) {
    // The count goes first because nothing marks the end of the list. Two picks give the number 2
    // followed by six values, and an empty list gives just a 0.
    stream.writeUInt32(static_cast<std::uint32_t>(picks.size()));
    for (const auto& pick : picks) {
        stream.writeUInt64(pick.typeId);
        stream.writeInt64(pick.objectId);
        stream.writeInt64(pick.subId);
    }
}

// The picks are collected aside and handed over only when all have been read, so a failure halfway
// leaves the caller's list as it was.
bool readPicks(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
               std::vector<host::ConnectorPick>& out) {
    std::uint32_t count = 0;
    if (!stream.readUInt32(cursor, count)) {
        return false;
    }
    std::vector<host::ConnectorPick> picks;
    // The list grows as picks are actually read, and no room is reserved from the count alone. The
    // first pick that cannot be read ends the loop.
    for (std::uint32_t index = 0; index < count; ++index) {
        host::ConnectorPick pick;
        if (!stream.readUInt64(cursor, pick.typeId) || !stream.readInt64(cursor, pick.objectId) ||
            !stream.readInt64(cursor, pick.subId)) {
            return false;
        }
        picks.push_back(pick);
    }
    out = std::move(picks);
    return true;
}

// All fields are written whatever the kind, so an end without entities still has its empty list
// and its coordinates in the stream. A new field must be added here and in readEnd at the same
// position.
void writeEnd(ZynMarshaller_22_3& stream, const host::ConnectorEnd& end) {
    stream.writeUInt32(static_cast<std::uint32_t>(end.kind));
    writePicks(stream, end.entities);
    ZynValueMarshalling<ZynDouble3DPoint>::write(stream, end.coordinates);
    writePicks(stream, end.region);
    stream.writeBool(end.centred);
    stream.writeBool(end.approach);
    stream.writeBool(end.rigidDistribution);
}

bool readEnd(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, host::ConnectorEnd& out) {
    // The highest kind that is accepted. A kind added after RemotePoint would be written but
    // refused on reading until this limit is raised.
    constexpr std::uint32_t LastKind = static_cast<std::uint32_t>(host::ConnectorEndKind::RemotePoint);
    std::uint32_t kind = 0;
    host::ConnectorEnd end;
    // The order of these conditions is the order of the stream, and || stops at the first that
    // fails. The kind is tested as a plain number before the cast below, so the end never holds a
    // kind beyond the limit.
    if (!stream.readUInt32(cursor, kind) || kind > LastKind || !readPicks(stream, cursor, end.entities) ||
        !ZynValueMarshalling<ZynDouble3DPoint>::read(stream, cursor, end.coordinates) ||
        !readPicks(stream, cursor, end.region) || !stream.readBool(cursor, end.centred) ||
        !stream.readBool(cursor, end.approach) || !stream.readBool(cursor, end.rigidDistribution)) {
        return false;
    }
    end.kind = static_cast<host::ConnectorEndKind>(kind);
    // Assigned only at this point, so a failed read leaves the caller's end untouched.
    out = std::move(end);
    return true;
}

}  // namespace

// The write methods announce this same code ahead of the fields.
const ZynTypeCode_22_3& ZynValueMarshalling<host::ConnectionData>::typeCode() {
    return connectionDataType.code();
}

void ZynValueMarshalling<host::ConnectionData>::write(ZynMarshaller_22_3& stream, const Value& value) {
    // One announcement covers both ends; an end has no type code of its own.
    stream.announceTypeCode(typeCode());
    writeEnd(stream, value.first);
    writeEnd(stream, value.second);
}

bool ZynValueMarshalling<host::ConnectionData>::read(const ZynMarshaller_22_3& stream,
                                                     ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    // Both ends must be read before out is replaced, so the caller never gets a new first end
    // beside an old second one.
    Value read;
    if (!readEnd(stream, cursor, read.first) || !readEnd(stream, cursor, read.second)) {
        return false;
    }
    out = std::move(read);
    return true;
}

const ZynTypeCode_22_3& ZynValueMarshalling<drovek::vorla::plugin::modeling::SettedBoolValue>::typeCode() {
    return settedBoolType.code();
}

const ZynTypeCode_22_3& ZynValueMarshalling<drovek::vorla::plugin::modeling::ConnectionValues>::typeCode() {
    return connectionValuesType.code();
}

const ZynTypeCode_22_3& ZynValueMarshalling<drovek::vorla::plugin::modeling::RemotePointParam>::typeCode() {
    return remotePointType.code();
}

const ZynTypeCode_22_3& ZynValueMarshalling<drovek::vorla::plugin::modeling::SpringValues>::typeCode() {
    return springType.code();
}

const ZynTypeCode_22_3& ZynValueMarshalling<drovek::vorla::plugin::modeling::DampingValues>::typeCode() {
    return dampingType.code();
}

const ZynTypeCode_22_3& ZynValueMarshalling<drovek::vorla::plugin::modeling::SpringDamperValues>::typeCode() {
    return springDamperType.code();
}

const ZynTypeCode_22_3& ZynValueMarshalling<drovek::vorla::plugin::modeling::BushingValues>::typeCode() {
    return bushingType.code();
}

const ZynTypeCode_22_3& ZynValueMarshalling<drovek::vorla::plugin::modeling::FlexibleLinkValues>::typeCode() {
    return flexibleLinkType.code();
}

using SettedBool = ZynValueMarshalling<drovek::vorla::plugin::modeling::SettedBoolValue>;
using Values = ZynValueMarshalling<drovek::vorla::plugin::modeling::ConnectionValues>;
using Remote = ZynValueMarshalling<drovek::vorla::plugin::modeling::RemotePointParam>;
using Spring = ZynValueMarshalling<drovek::vorla::plugin::modeling::SpringValues>;
using Damping = ZynValueMarshalling<drovek::vorla::plugin::modeling::DampingValues>;
using SpringDamper = ZynValueMarshalling<drovek::vorla::plugin::modeling::SpringDamperValues>;
using Bushing = ZynValueMarshalling<drovek::vorla::plugin::modeling::BushingValues>;
using FlexibleLink = ZynValueMarshalling<drovek::vorla::plugin::modeling::FlexibleLinkValues>;
using EntityList = ZynSmartPointer<host::IEntityReferenceConstListInterface>;
using Names = ZynSequence<icu::UnicodeString>;

// Both flags are written even when isSet is false, which keeps the record at a fixed length.
void SettedBool::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeBool(value.isSet);
    stream.writeBool(value.value);
}

// Reads straight into out: if the second flag cannot be read, the first has already been replaced.
// The caller has to look at the result before it uses the record.
bool SettedBool::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return stream.readBool(cursor, out.isSet) && stream.readBool(cursor, out.value);
}

// The common values go first and the record of the connector's kind last. The two ends are written
// through SettedBool, so their type codes are announced inside this record too.
void Values::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeUString(value.name);
    stream.writeUString(value.description);
    SettedBool::write(stream, value.firstEnd);
    SettedBool::write(stream, value.secondEnd);
    writeWrapper(stream, value.alpha);
    writeWrapper(stream, value.beta);
    writeWrapper(stream, value.gamma);
    // The kind's record is held as a value of varying type and writes itself, so this method needs
    // no branch for the kinds.
    value.kindData.marshaller_insert(stream);
}

// The chain of && both fixes the order and stops at the first failure; the fields before that
// point have already been written to out.
bool Values::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return stream.readUString(cursor, out.name) && stream.readUString(cursor, out.description) &&
           SettedBool::read(stream, cursor, out.firstEnd) &&
           SettedBool::read(stream, cursor, out.secondEnd) && readWrapper(stream, cursor, out.alpha) &&
           readWrapper(stream, cursor, out.beta) && readWrapper(stream, cursor, out.gamma) &&
           out.kindData.marshaller_extract(stream, cursor);
}

// The point is written even when hasPoint is false, so a reader can take it unconditionally and
// needs the flag only to judge whether it counts.
void Remote::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeBool(value.hasPoint);
    ZynValueMarshalling<ZynDouble3DPoint>::write(stream, value.point);
    ZynValueMarshalling<EntityList>::write(stream, value.entities);
}

// Takes the point whatever the flag says; skipping it for a false flag would put the entities out
// of step with the stream.
bool Remote::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return stream.readBool(cursor, out.hasPoint) &&
           ZynValueMarshalling<ZynDouble3DPoint>::read(stream, cursor, out.point) &&
           ZynValueMarshalling<EntityList>::read(stream, cursor, out.entities);
}

// A spring and a damping record have the same body of one wrapped number, so only the announced
// type code tells them apart.
void Spring::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    writeWrapper(stream, value.stiffness);
}

bool Spring::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return readWrapper(stream, cursor, out.stiffness);
}

// Laid out like the spring record, but under its own type code.
void Damping::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    writeWrapper(stream, value.damping);
}

bool Damping::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return readWrapper(stream, cursor, out.damping);
}

// Stiffness precedes damping. Both are wrapped numbers, so exchanging them in the read alone would
// go unnoticed and swap the values.
void SpringDamper::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    writeWrapper(stream, value.stiffness);
    writeWrapper(stream, value.damping);
}

bool SpringDamper::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return readWrapper(stream, cursor, out.stiffness) && readWrapper(stream, cursor, out.damping);
}

// No count is written, because the record holds a fixed number of values. Changing that number
// changes the layout, and older streams would no longer fit.
void Bushing::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    for (const auto& each : value.values) {
        writeWrapper(stream, each);
    }
}

bool Bushing::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    // Filled aside, unlike the shorter records, so that a failure at any value leaves the caller's
    // record whole.
    Value read;
    for (auto& each : read.values) {
        if (!readWrapper(stream, cursor, each)) {
            return false;
        }
    }
    out = read;
    return true;
}

// The material is a sequence of names and is written after the diameter by the marshalling of
// sequences.
void FlexibleLink::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    writeWrapper(stream, value.diameter);
    ZynValueMarshalling<Names>::write(stream, value.material);
}

// If the names cannot be read the result is false, though the diameter in out is by then the new
// one.
bool FlexibleLink::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return readWrapper(stream, cursor, out.diameter) &&
           ZynValueMarshalling<Names>::read(stream, cursor, out.material);
}

}  // namespace Zyn
