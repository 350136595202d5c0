#pragma once
// What the composite tool shows of its panel while it runs, besides the model: the offset marker,
// the material axes, the direction arrows along the faces' normals, the ply axes, the warp/weft
// lines of the panel and of the current ply, and the panel-offset preview. The record makes these
// seven display entities when the tool starts and takes them away when it ends; it keeps the
// panel they are shown for, the current ply and zone, and the ply's two frames (the frame at the
// ply's surface and the one turned by the ply angle and lifted by the panel offset). Panel glyphs
// show on the panel tab, ply glyphs on the ply tab. Placing a glyph always replaces what its
// marker showed.

#include <cstdint>
#include <optional>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/base/utmposition.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/display/compositepreviews.h"
#include "host/api/display/jointpreviews.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class CompositeDisplayEntities {
  public:
    using Frame = Zyn::ZynSequence<double>;
    using MarkerPointer = Zyn::ZynSmartPointer<host::IMarkerDisplayEntityInterface>;
    using WarpWeftPointer = Zyn::ZynSmartPointer<host::ICompositeWarpWeftEntityInterface>;
    using OffsetPreviewPointer = Zyn::ZynSmartPointer<host::IPanelOffsetPreviewEntityInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

    CompositeDisplayEntities();
    CompositeDisplayEntities(const CompositeDisplayEntities&) = delete;
    CompositeDisplayEntities& operator=(const CompositeDisplayEntities&) = delete;
    ~CompositeDisplayEntities();

    // Showing and hiding.
    void setActiveTab(std::int32_t tab) { activeTab = tab; }
    // Shows the glyphs of `next` (none when empty), under its browser node.
    void attachToPanel(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface>& next);
    void updateDirectionArrows();
    void hideDirection();
    void showPanelGlyphs();
    void hidePanelGlyphs();
    void showPlyGlyphs() { switchPlyGlyphs(true); }
    void hidePlyGlyphs() { switchPlyGlyphs(false); }
    void showOffsetMarker();
    void hideOffsetMarker();
    void updatePanelNodes();
    // The seven entities, in the order the zoom-in shows them (an empty pointer for one not made).
    Zyn::ZynSequence<EntityPointer> getEntities() const;
    // The angle of the manipulator's frame about the ply's normal, measured from the ply's frame at
    // its surface; false when either frame is incomplete.
    bool getPlyAngle(const Frame& manipulatorFrame, double& angle) const;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface> getCurrentPly() const { return ply; }

    // Glyph placement. A frame of sixteen numbers (row by row) stands for a manipulator's frame;
    // an empty one makes each placement use the model's values.
    void placePanelGlyphs();
    void placeMaterialAxes(const Frame& frame);
    // The offset arrow at the frame (the panel's offset frame without one), and the offset it
    // stands for; answers whether the panel-offset preview accepts that offset.
    bool placeOffsetMarker(const Frame& frame, double& offset);
    // Shows the panel offset a manipulator frame stands for, and answers it.
    double previewPanelOffset(const Frame& frame);
    bool previewOffsetValue(double offset);
    void placePanelWarpWeft(const Frame& frame);
    void placePlyWarpWeft(const Frame& frame);
    void placePlyAxes(const Frame& frame);
    void setCurrentPly(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface>& next);
    void setCurrentZone(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface>& next,
                        bool updateNodes);

    std::int32_t activeTab = 0;
    bool directionShown = false;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface> panel;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface> ply;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface> zone;
    Frame plyAxesFrame;
    Frame plyReferenceFrame;
    MarkerPointer materialAxesMarker;
    MarkerPointer offsetMarker;
    MarkerPointer directionMarker;
    MarkerPointer plyDisplayMarker;
    WarpWeftPointer panelWarpWeft;
    WarpWeftPointer plyWarpWeft;
    OffsetPreviewPointer panelOffsetPreview;

  private:
    void switchPlyGlyphs(bool on);
    void addArrows(const host::EntityReferenceSequence& unmeshedFaces);
    void placeWarpWeft(const WarpWeftPointer& lines, const Frame& frame, bool forPly);
    // The ply's frame at the middle of its region, its x axis the material x axis laid into the
    // surface; none when the region, its triangulation or the normal there is missing.
    std::optional<host::UTMPosition> plySurfaceFrame() const;
    // Whether the current panel is a composite panel entity of the given kind (`host::paneltype`).
    bool panelIsOfType(std::uint32_t panelType) const;
    // Whether the panel is a composite panel entity with a frame on its body to draw: any kind
    // but a laminate.
    bool panelHasFrame() const;
};

}  // namespace drovek::vorla::plugin::modeling
