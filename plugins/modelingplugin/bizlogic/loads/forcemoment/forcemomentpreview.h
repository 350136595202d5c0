#pragma once
// The preview of the load Apply would make: the spider from the application point to the regions,
// the markers on the regions, the force and moment arrows and the triad of the load's frame, placed
// for the stage the tool is in and turned into a chosen coordinate system's frame. The tool owns one
// and tells it when to draw again; the glyphs themselves are the manager's.

#include <cstdint>
#include <map>

#include <unicode/unistr.h>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/manipulator/generalizedpoint.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentpicks.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentvalues.h"
#include "plugins/modelingplugin/bizlogic/previews/forcemomentmgr.h"

namespace drovek::vorla::plugin::modeling {

class ForceMomentPreview {
  public:
    using Param = Zyn::ZynSmartPointer<IForceMomentParamInterface>;
    using ReferenceConstraints = std::map<icu::UnicodeString, Zyn::ZynSmartPointer<appfw::IEntityInterface>>;
    using Point = Zyn::ZynDouble3DPoint;

    // The colours of a load whose application point is placed, and of one still to be placed.
    static constexpr std::uint32_t Placed = 0xFF00FF;
    static constexpr std::uint32_t Unplaced = 0xFFFFFF;

    // Reads the tool's parameter service and picks while they are there.
    ForceMomentPreview(const Param& param, const ForceMomentPicks& picks);

    ForceMomentMgr& glyphs() { return glyphs_; }
    // Draws the preview of a stage again; the tool's end tears it down.
    void update(std::uint32_t stage);
    // Shows the arrows the panel gives.
    void updateGraphVisibility();
    // Orients the triad and the arrows by the panel's values, or by the frame at `point` of the
    // chosen reference constraint's or the orientation panel's coordinate system when there is one.
    void framePanel(const ForceMomentValues& values);
    void frameAt(const Point& point, const ForceMomentValues& values);
    // Orients by that coordinate system; the failure status when there is none.
    Zyn::ZynResult_22_3 applyCoordinateSystemFrame(const Point& point);

    // The host's point that shows the remote point, made anew at each start at the identity frame.
    void createRemotePointEntity();

    // Where the mouse last pointed, which the glyph follows before the regions are picked.
    Point mousePoint{0.0, 0.0, 0.0};
    // The constraints the panel offers as the load's reference, by name; the tool fills them.
    ReferenceConstraints referenceConstraints;

  private:
    bool isRemote() const;
    void previewAtRegions(const ForceMomentValues& values, bool spider, bool marker);
    void previewAtRemote(const ForceMomentValues& values, bool spiderVisible, bool markerVisible);
    void previewArrowStage(bool force, bool atRemote);
    void previewBeforeRegions(const ForceMomentValues& values);
    void previewPickedRegions(const ForceMomentValues& values);
    void previewRemotePointPick(const ForceMomentValues& values);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> referenceConstraintSystem() const;

    const Param& param_;
    const ForceMomentPicks& picks_;
    ForceMomentMgr glyphs_;
    using RemotePointEntity = Zyn::ZynSmartPointer<IGeneralizedPointEntityInterface>;
    RemotePointEntity remotePointEntity_;
};

}  // namespace drovek::vorla::plugin::modeling
