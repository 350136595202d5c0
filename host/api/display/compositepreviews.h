#pragma once
// The composite tool's two previews of a layered panel in the view, display entities made by the
// entity factory. The warp/weft entity (`entitytype::CompositeWarpWeft`) draws, on each face it is
// given, the warp line and the weft line through the face's middle: the warp runs along the x axis
// of its frame (the model's without one) turned by the ply angle about the face's normal and laid
// into the face, the weft across it, both lifted by the offset along the normal. A face on which
// the warp cannot be laid (its normal along the turned axis) gets no lines and counts as a
// failure, which each drawing reports to the composite tool. The panel-offset preview
// (`entitytype::CompositePanelOffsetPreview`) really offsets the sheet body it is given by its
// offset and shows the offset sheet's triangulation; its recompute says whether the offset worked.
// Both are view state, outside the journal.

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/display/displayentities.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/model/eomobject.h"

namespace host {

class ICompositeWarpWeftEntityInterface : public IDisplayEntityInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ICompositeWarpWeftEntity", {0x2c7e91d54a0b36f8, 0xd15a8e3f07c94b62}};
    using ZynParent = IDisplayEntityInterface;
    // The faces the lines are drawn on; none shows nothing.
    virtual void setGeometry(const GeometryObjectSequence& faces) = 0;
    // Sixteen numbers, row by row; any other length stands for the model's own frame.
    virtual void setFrame(const Zyn::ZynSequence<double>& frame) = 0;
    // Radians about each face's normal.
    virtual void setPlyAngle(double angle) = 0;
    virtual void setOffset(double offset) = 0;
    // Forgets faces, frame, angle and offset, and shows nothing.
    virtual void clear() = 0;
};

class IPanelOffsetPreviewEntityInterface : public IDisplayEntityInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IPanelOffsetPreviewEntity", {0x9e4b0c27f31d58a6, 0x6a03f7d2c8e1b594}};
    using ZynParent = IDisplayEntityInterface;
    // The sheet body to offset (a layered panel's geometry body).
    virtual void setBody(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& body) = 0;
    virtual void setOffset(double offset) = 0;
    // Offsets the body anew; false when there is no sheet body or the sheet cannot take the offset,
    // and then it shows nothing.
    virtual bool recompute() = 0;
};

}  // namespace host
