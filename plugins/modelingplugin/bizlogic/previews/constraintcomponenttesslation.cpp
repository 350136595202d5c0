/*
 * Draws the six components of a general constraint as one marker each, three translations and
 * three rotations, with the free ones faint. tessellate gives each marker an id that encodes its
 * component and whether it is held. getPointPrimitive and finishedTessellation later recover
 * opacity and direction from that id alone, so the numbering and both decodings must change
 * together.
 */
#include "host/api/connections/degreefreedom.h"
#include "host/api/keys/constraints.h"
#include "plugins/modelingplugin/bizlogic/previews/tessellationlock.h"
#include "plugins/modelingplugin/bizlogic/previews/tesslations.h"

namespace drovek::vorla::plugin::modeling {

namespace {

const char* const TranslationMarker = "DisplayMarkerFConstraint_Tz";
const char* const RotationMarker = "DisplayMarkerFConstraint_Rz";
// Each part numbers its pieces in a block of twelve: six held, then six free.
constexpr std::int64_t PiecesPerPart = 12;
constexpr std::int64_t FreeOffset = 6;
constexpr std::int64_t AxisCount = 3;
// A component that is free is drawn faint.
constexpr float FreeOpacity = 0.2F;
constexpr std::uint8_t Magenta[3] = {255, 0, 255};

}  // namespace

Zyn::ZynResult_22_3 ConstraintComponentTesslation::tessellate(
    host::EntityReferenceSequence& entities, Zyn::ZynSequence<host::GlyphTessRecord>& records) {
    TessellationLock lock;
    entities.clear();
    records.clear();
    // The own references are dropped along with the output lists; otherwise finishedTessellation
    // would also send directions for markers of an earlier run.
    forgetReferences();
    setEntityTypeId(typeIdOf(host::entitytype::PreviewGraphConstraintComponents));
    const host::DegreeFreedom held(components_);
    for (std::uint32_t component = host::DegreeFreedom::TransX; component <= host::DegreeFreedom::RotatZ;
         ++component) {
        // The three translations share one marker and the three rotations another. What tells x, y
        // and z apart is the direction sent in finishedTessellation.
        const char* name = component <= host::DegreeFreedom::TransZ ? TranslationMarker : RotationMarker;
        // With part id 5, the third component gets 2 + 12 * 5 = 62 when held and 68 when free.
        std::int64_t id =
            component - host::DegreeFreedom::TransX + PiecesPerPart * static_cast<std::int64_t>(partId());
        if (!held.isHeld(component)) {
            id += FreeOffset;
        }
        const auto marker = pieceReference(entityTypeId(), id);
        appendPiece(entities, records, marker, markerRecord(name, glyphsize::ComponentMarker));
        keepReference(marker);
    }
    builtUp();
    lock.handOver();
    return {};
}

Zyn::ZynResult_22_3 ConstraintComponentTesslation::getPointPrimitive(const host::EntityReference& entity,
                                                                     std::uint32_t& count,
                                                                     std::uint32_t& answered,
                                                                     Zyn::ZynSequence<std::uint32_t>& indices,
                                                                     host::GlyphPrimitiveStyle& style) {
    // An entity of another type gets a default result, with the output arguments left unwritten.
    if (entity.typeId() != typeIdOf(host::entitytype::PreviewGraphConstraintComponents)) {
        return {};
    }
    answerFirstAnchor(count, answered, indices);
    // Reverses the numbering: 62 % 12 is 2, so held; 68 % 12 is 8, so free.
    const bool free = entity.objectId() % PiecesPerPart >= FreeOffset;
    writeCommonStyle(style, isVisible(), host::GlyphStyleCode::MarkerPoint, free ? FreeOpacity : 1.0F);
    writeBytes(style, Magenta[0], Magenta[1], Magenta[2]);
    style.styleByte = 0;
    if (!keepStyle_) {
        style.flags = styleflags::Standard;
    }
    if (isVisible()) {
        // Has to follow the assignment of the standard flags, which would otherwise wipe the
        // outline bit.
        style.flags |= styleflags::Outline;
    }
    style.endSwitch = 1;
    return {};
}

std::uint32_t ConstraintComponentTesslation::getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) {
    appendFirstAnchor(points, points_);
    return 0;
}

void ConstraintComponentTesslation::finishedTessellation() {
    RepProperty::finishedTessellation();
    const Zyn::ZynDouble3DPoint directions[AxisCount] = {axes_.x, axes_.y, axes_.z};
    for (const auto& marker : ownReferences()) {
        // Blocks of twelve and the free offset of six are both multiples of three, so the
        // remainder gives the axis whether held or free: 62 and 68 both give 2, the z axis.
        // Rotations start at offset 3 and so begin again with x.
        sendMarkerDirection(marker, directions[marker.objectId() % AxisCount], points_.size());
    }
}

}  // namespace drovek::vorla::plugin::modeling
