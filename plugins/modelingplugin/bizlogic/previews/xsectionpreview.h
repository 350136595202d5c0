#pragma once
// The cross-section sensor tool's preview while the user places a cutting plane: the cut of the
// selected entities by the plane, axes at the plane's origin, the plane itself, a grey square marker
// on it and a red arrow along its normal. The cut, the axes and the plane are display entities of the
// host that compute what they show; the manager places them, gives them the entities to cut, shows
// or hides them, and pushes everything that changed to the host in one refresh.

#include "host/api/base/entityreference.h"
#include "host/api/display/displayentities.h"
#include "plugins/modelingplugin/bizlogic/previews/previewmanager.h"

namespace drovek::vorla::plugin::modeling {

class XSectionPreview : public PreviewManager {
  public:
    // What changed since the last refresh, one bit each.
    enum Dirty : std::uint32_t {
        PlanePart = 1,
        ArrowPart = 2,
        PlaneEntity = 4,
        SectionEntity = 8,
        AxesEntity = 16,
    };

    ~XSectionPreview() override;

    // Makes the three display entities and the two parts, once: a second build while they are
    // held does nothing.
    void build() override;
    // Deletes the display entities and the parts.
    void tearDown() override;

    void setSelection(const host::EntityReferenceSequence& references);
    void setPlane(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& normal,
                  const Zyn::ZynDouble3DPoint& up, bool moveDisplay, bool moveAxes);
    void setMarkerPoint(const Zyn::ZynDouble3DPoint& point);
    void setMarkerDirection(const Zyn::ZynDouble3DPoint& direction);
    // Shows or hides what the mask names, and marks it.
    void updateAxes(std::uint32_t mask, bool visible);
    // Pushes every marked change to the host.
    void updateArrow();
    // The centre of the cut's bounding box; false, and (0, 0, 0), without a cut.
    bool getSectionCenter(Zyn::ZynDouble3DPoint& center) const;
    bool hasSectionGeometry() const;

    std::uint32_t dirtyMask() const { return dirty_; }
    GraphTesslation* planePart() const { return plane_.get(); }
    GraphTesslation* arrowPart() const { return arrow_.get(); }

  private:
    void removeEntity(EntityPointer& entity);
    void refreshMarked(std::uint32_t bit, PartSlot<GraphTesslation>& part);
    template <class Display>
    void updateMarked(std::uint32_t bit, const Zyn::ZynSmartPointer<Display>& display);

    std::uint32_t dirty_ = 0;
    Zyn::ZynSmartPointer<host::IXSectionDisplayEntityInterface> section_;
    Zyn::ZynSmartPointer<host::IAxesDisplayEntityInterface> axesDisplay_;
    Zyn::ZynSmartPointer<host::IPlaneDisplayEntityInterface> planeDisplay_;
    PartSlot<GraphTesslation> plane_;
    PartSlot<GraphTesslation> arrow_;
};

}  // namespace drovek::vorla::plugin::modeling
