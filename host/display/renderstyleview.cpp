/*
 * Records the view's drawing styles and the render modes of single entities, and gives the
 * framework the marshalling of display attribute records and their sequences. The two halves share
 * no state. In the marshalling half, write() and read() must handle the fields in the same order,
 * or a reader would take one field for another.
 */
#include "host/display/renderstyleview.h"

#include "framework/bindings/typecodecacheslot.h"
#include "host/api/display/renderstyles.h"

namespace host {

void RenderStyleView::noteStyleChange() {
    // Setters store the style either way; the handler decides only whether it is counted. Setting
    // the value already held counts too, since nothing compares old and new.
    if (handlerEnabled_) {
        ++userStyleChanges_;
    }
}

void RenderStyleView::setGeometryStyle(std::int32_t style) {
    geometryStyle_ = style;
    noteStyleChange();
}

void RenderStyleView::setMeshStyle(std::int32_t style) {
    meshStyle_ = style;
    noteStyleChange();
}

std::int32_t RenderStyleView::renderMode(const EntityReference& entity) const {
    const auto found = renderModes_.find(entity);
    return found == renderModes_.end() ? FollowsStyle : found->second;
}

void RenderStyleView::setRenderMode(const EntityReference& entity, std::int32_t mode) {
    // FollowsStyle is not stored: setting it removes the entry, and renderMode() answers it for a
    // missing one. Setting mode 2 and then FollowsStyle leaves the map as it began; for an entity
    // without an entry the erase does nothing.
    if (mode == FollowsStyle) {
        renderModes_.erase(entity);
    } else {
        renderModes_[entity] = mode;
    }
}

}  // namespace host

namespace Zyn {

namespace {

// constinit guarantees initialisation before any dynamic initialiser runs, so other static objects
// may ask for the type code.
constinit TypeCodeCacheSlot attributeDataType{
    "drovek.shell.DisplayAttributeData", {0x4e7a2c9d1b3f5068, 0x9d3b6e1a5c2f4087}, ZynTypeKind::Record};
constinit TypeCodeCacheSlot attributeDataSequenceType{"drovek.shell.DisplayAttributeDataSequence",
                                                      {0x1c5f8a3e7d2b4096, 0xb2e94d7a3c1f5068},
                                                      ZynTypeKind::Sequence};

using EntityList = ZynValueMarshalling<ZynSmartPointer<host::IEntityReferenceConstListInterface>>;
using AttributeData = ZynValueMarshalling<host::DisplayAttributeData>;
using AttributeDataSequence = ZynValueMarshalling<host::DisplayAttributeDataSequence>;

}  // namespace

const ZynTypeCode_22_3& AttributeData::typeCode() {
    return attributeDataType.code();
}

void AttributeData::write(ZynMarshaller_22_3& stream, const host::DisplayAttributeData& value) {
    stream.announceTypeCode(typeCode());
    // The field order is the stream format: entities, name, value, flag. A change here needs the
    // same change in read().
    EntityList::write(stream, value.entities);
    stream.writeString(value.name);
    value.value.marshaller_insert(stream);
    stream.writeBool(value.flag);
}

bool AttributeData::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                         host::DisplayAttributeData& out) {
    // Reads into a local record, so `out` stays untouched when a field fails. The chain stops at
    // the first failure, though the cursor may already have moved past earlier fields.
    host::DisplayAttributeData read;
    if (!EntityList::read(stream, cursor, read.entities) || !stream.readString(cursor, read.name) ||
        !read.value.marshaller_extract(stream, cursor) || !stream.readBool(cursor, read.flag)) {
        return false;
    }
    out = std::move(read);
    return true;
}

const ZynTypeCode_22_3& AttributeDataSequence::typeCode() {
    return attributeDataSequenceType.code();
}

void AttributeDataSequence::write(ZynMarshaller_22_3& stream,
                                  const host::DisplayAttributeDataSequence& value) {
    writeSequence(stream, value);
}

bool AttributeDataSequence::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                                 host::DisplayAttributeDataSequence& out) {
    return readSequence(stream, cursor, out);
}

}  // namespace Zyn
