#pragma once
// The beam span tool's glyph in the view (`entitytype::SpanPreview`): the span the user is about to
// make along one path (edges as geometry objects, or meshes), with its plate faces when it is a
// stiffener, the stiffener's quarter turns and plate side, the shapes at its two ends, and per end
// the boundary distance, the orientation angle and the section offsets. It shows the points where
// its path starts and ends. A display entity made by the entity factory: view state, outside the
// journal and the fingerprint.
//
// It also offers handles to move its ends with the transform manipulator: at end A, at end B and,
// for both ends at once, in the middle of its path, each a centre and two axis tips (which move the
// end across the path) and a point on a circle (which turns the end about the path). A handle is
// picked as an entity of its component's type whose id is the preview's entity id times 16 plus the
// handle's code.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/display/displayentities.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/mesh/eommeshbody.h"

namespace drovek::vorla::plugin::modeling {
class IBeamShapeEntityInterface;
}  // namespace drovek::vorla::plugin::modeling

namespace host {

using MeshObjectSequence = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface>>;
using SpanPreviewShape = Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>;

class IBeamSpanPreviewEntity2Interface : public IDisplayEntityInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.IBeamSpanPreviewEntity2",
                                                        {0x2c71e09a4fd3b856, 0x9a04d7c3e18f62b5}};
    using ZynParent = IDisplayEntityInterface;
    virtual void setPathGeometries(const GeometryObjectSequence& geometries) = 0;
    virtual void setPathMeshes(const MeshObjectSequence& meshes) = 0;
    virtual void setStiffenerFaces(const GeometryObjectSequence& faces) = 0;
    virtual void setStiffener(bool stiffener) = 0;
    virtual void setStiffenerAngle(std::int32_t quarterTurns) = 0;
    virtual void setPlateSide(bool side) = 0;
    virtual void setShapeA(const SpanPreviewShape& shape) = 0;
    virtual void setShapeB(const SpanPreviewShape& shape) = 0;
    virtual void setBoundaryDistanceA(double distance) = 0;
    virtual void setBoundaryDistanceB(double distance) = 0;
    virtual void setOrientationA(double angle) = 0;
    virtual void setOrientationB(double angle) = 0;
    virtual void setOffsetsA(double x, double y) = 0;
    virtual void setOffsetsB(double x, double y) = 0;
    // What the glyph draws the span as; the span tool draws a span being made as 2.
    virtual void setState(std::int32_t state) = 0;

    // The handle the manipulator stands on, by its whole id; an id of another preview, or of no
    // handle, selects none.
    virtual void selectHandle(std::uint32_t handleId) = 0;
    virtual void releaseHandle() = 0;
    // The frame the selected handle's end stands in, 16 values row by row (the location in the last
    // column): X along the path, Y and Z the section's turned axes. The identity without a handle.
    virtual Zyn::ZynSequence<double> getCurrentMatrix() = 0;
    virtual double getOrientationA() = 0;
    virtual double getOrientationB() = 0;
    virtual void getOffsetsA(double& x, double& y) = 0;
    virtual void getOffsetsB(double& x, double& y) = 0;
    // The frame the user drags the selected handle to, shown until the drag ends.
    virtual void previewManipulator(const Zyn::ZynSequence<double>& matrix) = 0;
    // The drag ends at the frame: the ends of the selected handle move across the path by its move,
    // or turn by its turn about the path, and the frame becomes the one they now stand in.
    virtual void transformManipulator(Zyn::ZynSequence<double>& matrix) = 0;
};

// Which ends a preview handle moves, and whether it turns them or moves them across the path.
enum class SpanPreviewEnds : std::uint8_t { A, Both, B };
struct SpanPreviewHandle {
    SpanPreviewEnds ends = SpanPreviewEnds::A;
    bool turns = false;
};
// Codes 3 to 6 are end A's centre, circle, Y and Z tips, 7 to 10 both ends', 11 to 14 end B's.
inline constexpr std::uint32_t FirstSpanHandleCode = 3;
inline constexpr std::uint32_t LastSpanHandleCode = 14;
inline constexpr std::uint32_t HandlesPerEnd = 4;
inline constexpr std::uint32_t CircleHandle = 1;

// The handle of a code; none for the codes that name no handle.
inline std::optional<SpanPreviewHandle> spanPreviewHandleOf(std::uint32_t code) {
    if (code < FirstSpanHandleCode || code > LastSpanHandleCode) {
        return std::nullopt;
    }
    const std::uint32_t index = code - FirstSpanHandleCode;
    return SpanPreviewHandle{static_cast<SpanPreviewEnds>(index / HandlesPerEnd),
                             index % HandlesPerEnd == CircleHandle};
}

// What a span preview was last handed, readable. The shapes are kept as the handles given.
struct ShownSpanPreview {
    std::uint64_t instance = 0;
    icu::UnicodeString name;
    // The pieces of the path, as picks name them, and the number of its meshes.
    EntityReferenceSequence path;
    std::size_t meshes = 0;
    EntityReferenceSequence stiffenerFaces;
    bool stiffener = false;
    std::int32_t quarterTurns = 0;
    bool plateSide = false;
    Zyn::ZynIService shapeA;
    Zyn::ZynIService shapeB;
    double distanceA = 0.0;
    double distanceB = 0.0;
    double orientationA = 0.0;
    double orientationB = 0.0;
    std::array<double, 2> offsetsA{};
    std::array<double, 2> offsetsB{};
    std::int32_t state = 0;
    int updates = 0;
    std::vector<Zyn::ZynFloat3DPoint> points;
    // The handles it offers, codes 3 to 14 in order (none without a path of some length); the id of
    // the one selected (0 for none); the frame of a drag not yet ended.
    EntityReferenceSequence handles;
    std::uint32_t selectedHandle = 0;
    std::optional<std::array<double, 16>> draggedFrame;
};

// Where a handle a span preview in the view offers stands; none for any other reference.
std::optional<Zyn::ZynDouble3DPoint> placeOfSpanPreviewHandle(const EntityReference& handle);

// The span previews the view holds, in the order they were made.
std::vector<ShownSpanPreview> shownSpanPreviews();

}  // namespace host
