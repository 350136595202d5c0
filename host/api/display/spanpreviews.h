#pragma once
// The beam span tool's glyph in the view (`entitytype::SpanPreview`): the span the user is about to
// make along one path (edges as geometry objects, or meshes), with its plate faces when it is a
// stiffener, the stiffener's quarter turns and plate side, the shapes at its two ends, and per end
// the boundary distance, the orientation angle and the section offsets. It shows the points where
// its path starts and ends. A display entity made by the entity factory: view state, outside the
// journal and the fingerprint.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <vector>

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
};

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
};

// The span previews the view holds, in the order they were made.
std::vector<ShownSpanPreview> shownSpanPreviews();

}  // namespace host
