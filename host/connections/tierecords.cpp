// The node-tie values and their stream forms, field after field in the order the receiving host
// code reads them.

#include "host/api/connections/tierecords.h"

#include <cstddef>
#include <utility>

#include "framework/bindings/typecodecacheslot.h"
#include "framework/bindings/variantmarshalling.h"

namespace host {

void BitDegreeFreedom::set(std::uint32_t flag, bool on) {
    if (flag >= Flags) {
        return;
    }
    const std::uint64_t bit = std::uint64_t{1} << flag;
    mask_ = on ? (mask_ | bit) : (mask_ & ~bit);
}

DegreeFreedom BitDegreeFreedom::toDegreeFreedom() const {
    DegreeFreedom flags;
    for (std::uint32_t flag = 0; flag < Flags; ++flag) {
        flags.setHeld(flag + 1, test(flag));
    }
    return flags;
}

BitDegreeFreedom BitDegreeFreedom::fromDegreeFreedom(const DegreeFreedom& flags) {
    BitDegreeFreedom bits;
    for (std::uint32_t flag = 0; flag < Flags; ++flag) {
        bits.set(flag, flags.isHeld(flag + 1));
    }
    return bits;
}

}  // namespace host

namespace Zyn {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constinit TypeCodeCacheSlot nodeTieType{
    "drovek.vorla.plugin.modeling.NodeTie", {0xd97ccea90928343c, 0xa878b2637e6bae66}, ZynTypeKind::Record};
constinit TypeCodeCacheSlot degreeFreedomType{"drovek.vorla.plugin.modeling.DegreeFreedom",
                                              {0x6d665c7e04f93009, 0xa36bbb54412869d7},
                                              ZynTypeKind::Record};
constinit TypeCodeCacheSlot dofValueType{"drovek.vorla.plugin.modeling.SettedDofValue",
                                         {0x745b3518afa537f0, 0x96edf7daaaa4fc6f},
                                         ZynTypeKind::Record};
constinit TypeCodeCacheSlot transformPointDofType{"drovek.vorla.plugin.modeling.TransformPointDof",
                                                  {0x76316f6a0a253b56, 0x845c13de668ff990},
                                                  ZynTypeKind::Record};
constinit TypeCodeCacheSlot transformPointDofsType{"drovek.vorla.plugin.modeling.TransformPointDofList",
                                                   {0xd554dd34e8ab3f42, 0x92658838612e8b2f},
                                                   ZynTypeKind::Record};
constinit TypeCodeCacheSlot attachmentDofType{"drovek.vorla.plugin.modeling.AttachmentDof",
                                              {0x22e85cac7b073d7a, 0x89f88b90f3e6b4d0},
                                              ZynTypeKind::Record};
constinit TypeCodeCacheSlot attachmentDofsType{"drovek.vorla.plugin.modeling.AttachmentDofList",
                                               {0xb69bbce8ebc73aea, 0xbb07cc7cd338f09e},
                                               ZynTypeKind::Record};

using ReferenceList = ZynValueMarshalling<modeling::EntityReferenceList>;
using Point = ZynValueMarshalling<ZynDouble3DPoint>;
using Flags = ZynValueMarshalling<host::DegreeFreedom>;
using SettedDof = ZynValueMarshalling<modeling::DofValue>;
using PointDof = ZynValueMarshalling<modeling::TransformPointDof>;
using NodeDof = ZynValueMarshalling<modeling::AttachmentDof>;
using Masks = ZynValueMarshalling<ZynSequence<std::uint64_t>>;
using Values = ZynValueMarshalling<ZynSequence<double>>;

// The fewest bytes an element of each list takes: a count longer than the bytes left can hold is
// no list.
constexpr std::size_t SmallestPointDof = host::BitDegreeFreedom::Flags + 1 + sizeof(double);
constexpr std::size_t SmallestNodeDof = 2 * sizeof(std::uint64_t) + 2 * sizeof(std::uint32_t);

template <class Element>
void writeList(ZynMarshaller_22_3& stream, const std::vector<Element>& list) {
    stream.writeUInt32(static_cast<std::uint32_t>(list.size()));
    for (const Element& element : list) {
        ZynValueMarshalling<Element>::write(stream, element);
    }
}

template <class Element>
bool readList(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, std::size_t smallest,
              std::vector<Element>& out) {
    std::uint32_t count = 0;
    if (!stream.readUInt32(cursor, count) || count > stream.remaining(cursor) / smallest) {
        return false;
    }
    std::vector<Element> read(count);
    for (Element& element : read) {
        if (!ZynValueMarshalling<Element>::read(stream, cursor, element)) {
            return false;
        }
    }
    out = std::move(read);
    return true;
}

}  // namespace

using NodeTieMarshalling = ZynValueMarshalling<modeling::NodeTie>;
using PointDofs = ZynValueMarshalling<modeling::TransformPointDofs>;
using NodeDofs = ZynValueMarshalling<modeling::AttachmentDofs>;

const ZynTypeCode_22_3& NodeTieMarshalling::typeCode() {
    return nodeTieType.code();
}

void NodeTieMarshalling::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeUString(value.name);
    stream.writeUString(value.description);
    stream.writeBool(value.distributionProperty);
    stream.writeBool(value.distributionType);
    ReferenceList::write(stream, value.attachmentPoints);
    ReferenceList::write(stream, value.referencePoint);
    stream.writeBool(value.hasTransformPoint);
    Point::write(stream, value.transformPoint);
    stream.writeUInt64(value.refPointID);
}

bool NodeTieMarshalling::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                              Value& out) {
    Value read;
    if (!stream.readUString(cursor, read.name) || !stream.readUString(cursor, read.description) ||
        !stream.readBool(cursor, read.distributionProperty) ||
        !stream.readBool(cursor, read.distributionType) ||
        !ReferenceList::read(stream, cursor, read.attachmentPoints) ||
        !ReferenceList::read(stream, cursor, read.referencePoint) ||
        !stream.readBool(cursor, read.hasTransformPoint) ||
        !Point::read(stream, cursor, read.transformPoint) || !stream.readUInt64(cursor, read.refPointID)) {
        return false;
    }
    out = std::move(read);
    return true;
}

const ZynTypeCode_22_3& Flags::typeCode() {
    return degreeFreedomType.code();
}

void Flags::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    for (std::uint32_t component = 1; component <= host::DegreeFreedom::Components; ++component) {
        stream.writeBool(value.isHeld(component));
    }
}

bool Flags::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value read;
    for (std::uint32_t component = 1; component <= host::DegreeFreedom::Components; ++component) {
        bool held = false;
        if (!stream.readBool(cursor, held)) {
            return false;
        }
        read.setHeld(component, held);
    }
    out = read;
    return true;
}

const ZynTypeCode_22_3& SettedDof::typeCode() {
    return dofValueType.code();
}

void SettedDof::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeBool(value.present);
    stream.writeDouble(value.value);
}

bool SettedDof::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value read;
    if (!stream.readBool(cursor, read.present) || !stream.readDouble(cursor, read.value)) {
        return false;
    }
    out = read;
    return true;
}

const ZynTypeCode_22_3& PointDof::typeCode() {
    return transformPointDofType.code();
}

void PointDof::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    Flags::write(stream, value.dof);
    SettedDof::write(stream, value.value);
}

bool PointDof::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value read;
    if (!Flags::read(stream, cursor, read.dof) || !SettedDof::read(stream, cursor, read.value)) {
        return false;
    }
    out = read;
    return true;
}

const ZynTypeCode_22_3& PointDofs::typeCode() {
    return transformPointDofsType.code();
}

void PointDofs::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    writeList(stream, value);
}

bool PointDofs::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return readList(stream, cursor, SmallestPointDof, out);
}

const ZynTypeCode_22_3& NodeDof::typeCode() {
    return attachmentDofType.code();
}

void NodeDof::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeUInt64(value.regionIndex);
    stream.writeUInt64(value.nodeId);
    Masks::write(stream, value.masks);
    Values::write(stream, value.values);
}

bool NodeDof::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value read;
    if (!stream.readUInt64(cursor, read.regionIndex) || !stream.readUInt64(cursor, read.nodeId) ||
        !Masks::read(stream, cursor, read.masks) || !Values::read(stream, cursor, read.values)) {
        return false;
    }
    out = std::move(read);
    return true;
}

const ZynTypeCode_22_3& NodeDofs::typeCode() {
    return attachmentDofsType.code();
}

void NodeDofs::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    writeList(stream, value);
}

bool NodeDofs::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return readList(stream, cursor, SmallestNodeDof, out);
}

}  // namespace Zyn
