/*
 * Draws a triad as three point markers that share one anchor point and one marker name. tessellate
 * makes a reference for each axis with the object id part id plus axis number; getPointPrimitive
 * turns that id back into the axis to choose its colour, and finishedTessellation uses the order
 * of the kept references to send each its direction.
 */
#include "host/api/display/highlightmanager.h"
#include "host/api/keys/display.h"
#include "plugins/modelingplugin/bizlogic/previews/tessellationlock.h"
#include "plugins/modelingplugin/bizlogic/previews/tesslations.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Used for both the type id and the highlight size, which must name the same type for the size to
// apply to these markers.
const char16_t* const TriadType = host::entitytype::PreviewXYZAxis;
const char* const TriadMarker = "DisplayMarkerAxisZ";
constexpr std::uint32_t AxisCount = 3;
// The colour bytes of a reference the triad does not know.
constexpr std::uint8_t UnknownAxis[3] = {0, 255, 255};

}  // namespace

XYZAxisTesslation::XYZAxisTesslation() : markerName_(TriadMarker) {
    setEntityTypeId(typeIdOf(TriadType));
    host::HighlightManager::instance().setHighlightNodeSize(icu::UnicodeString(TriadType), glyphsize::Marker);
}

void XYZAxisTesslation::setAxisColors(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    colors_[0] = x;
    colors_[1] = y;
    colors_[2] = z;
}

Zyn::ZynResult_22_3 XYZAxisTesslation::tessellate(host::EntityReferenceSequence& entities,
                                                  Zyn::ZynSequence<host::GlyphTessRecord>& records) {
    // Taken before anything is changed: if the thread holds the lock already, this throws and the
    // references of the last build are still there.
    TessellationLock lock;
    forgetReferences();
    const auto record = markerRecord(markerName_, glyphsize::Marker);
    for (std::uint32_t axis = 0; axis < AxisCount; ++axis) {
        // With part id 7 the markers get the ids 7, 8 and 9 for x, y and z.
        const auto marker = pieceReference(entityTypeId(), static_cast<std::int64_t>(partId()) + axis);
        appendPiece(entities, records, marker, record);
        keepReference(marker);
    }
    builtUp();
    // Comes last, so that an exception in any step above still gives the lock back here.
    lock.handOver();
    return {};
}

Zyn::ZynResult_22_3 XYZAxisTesslation::getPointPrimitive(const host::EntityReference& entity,
                                                         std::uint32_t& count, std::uint32_t& answered,
                                                         Zyn::ZynSequence<std::uint32_t>& indices,
                                                         host::GlyphPrimitiveStyle& style) {
    answerFirstAnchor(count, answered, indices);
    writeCommonStyle(style, isVisible(), host::GlyphStyleCode::MarkerPoint, 1.0F);
    // Signed, so that an id below the part id gives a negative number and not a huge one. With
    // part id 7, id 8 is axis 1 and takes the y colour, while 6 gives -1 and takes the unknown
    // colour.
    const std::int64_t axis = entity.objectId() - static_cast<std::int64_t>(partId());
    if (axis >= 0 && axis < static_cast<std::int64_t>(AxisCount)) {
        writeRedFirst(style, colors_[axis]);
    } else {
        writeBytes(style, UnknownAxis[0], UnknownAxis[1], UnknownAxis[2]);
    }
    style.styleByte = 0;
    const std::uint32_t flags = plain_ ? 0 : styleflags::Standard;
    // A plain visible triad ends up with the outline flag alone, a plain hidden one with no flags.
    style.flags = isVisible() ? flags | styleflags::Outline : flags;
    style.endSwitch = 1;
    return {};
}

std::uint32_t XYZAxisTesslation::getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) {
    // Emptied first, so points left over from an earlier call cannot shift the index that
    // getPointPrimitive gives out.
    points.clear();
    appendFirstAnchor(points, points_);
    return 0;
}

void XYZAxisTesslation::finishedTessellation() {
    RepProperty::finishedTessellation();
    const auto& own = ownReferences();
    const Zyn::ZynDouble3DPoint directions[AxisCount] = {axes_.x, axes_.y, axes_.z};
    // Bounded by both counts: before any tessellation there are no references and nothing is sent.
    for (std::size_t axis = 0; axis < own.size() && axis < AxisCount; ++axis) {
        sendMarkerDirection(own.begin()[axis], directions[axis], 1);
    }
}

}  // namespace drovek::vorla::plugin::modeling
