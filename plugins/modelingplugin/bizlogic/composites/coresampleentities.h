#pragma once
// The glyphs of the core-sample probe in the view, made by the entity factory and listed in the
// model browser while they live. `CoreSampleProbeEntities` is the probe at a picked point of a zone
// with the panel's material axes there; `CoreSampleMarkerSet` is a pair of markers on each sampled
// zone (the sample glyph and the zone frame's axes), keyed by the zone's reference number. Both
// switch the view's emphasis of the zone, its markers and the other zones of the selected ply.

#include <cstdint>
#include <map>

#include "host/api/base/utmposition.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/display/jointpreviews.h"
#include "plugins/modelingplugin/bizlogic/composites/zoneregions.h"

namespace drovek::vorla::plugin::modeling {

using MarkerPointer = Zyn::ZynSmartPointer<host::IMarkerDisplayEntityInterface>;

class CoreSampleProbeEntities {
  public:
    CoreSampleProbeEntities();
    CoreSampleProbeEntities(const CoreSampleProbeEntities&) = delete;
    CoreSampleProbeEntities& operator=(const CoreSampleProbeEntities&) = delete;
    ~CoreSampleProbeEntities();

    void show();
    // Switches the markers off and takes away the emphasis the probe gave.
    void hide();
    // The probe marker and the panel of the probe's zone are drawn plain again.
    void clearEmphasis();
    void setFrame(const host::UTMPosition& next) { frame = next; }
    void setZone(const ZonePointer& next) { zone = next; }
    // The sample glyph at the frame's origin, then the panel's material axes there.
    void placeProbeGlyphs();
    void placeProbeAxes();

    MarkerPointer probeMarker;
    MarkerPointer probeAxesMarker;
    ZonePointer zone;
    PlyPointer ply;
    host::UTMPosition frame;
};

class CoreSampleMarkerSet {
  public:
    CoreSampleMarkerSet() = default;
    CoreSampleMarkerSet(const CoreSampleMarkerSet&) = delete;
    CoreSampleMarkerSet& operator=(const CoreSampleMarkerSet&) = delete;
    ~CoreSampleMarkerSet();

    // A new pair of markers for the zone, in place of those it had.
    void addMarkers(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& zoneEntity);
    void setMarkerFrame(std::uint32_t zoneKey, const host::UTMPosition& frame,
                        const host::EntityReference& node);
    void setZone(const ZonePointer& next) { zone = next; }
    void setMarkerEmphasis() { switchMarkerEmphasis(true); }
    void clearMarkerEmphasis() { switchMarkerEmphasis(false); }
    void setZoneEmphasis() { switchZoneEmphasis(true); }
    void clearZoneEmphasis() { switchZoneEmphasis(false); }
    void setPlyZonesEmphasis() { switchPlyZonesEmphasis(true); }
    void clearPlyZonesEmphasis() { switchPlyZonesEmphasis(false); }
    // The sample glyph of every zone at its frame's origin, then the frame's axes there.
    void placeSampleGlyphs();
    void placeAxisGlyphs();

    std::map<std::uint32_t, MarkerPointer> sampleMarkers;
    std::map<std::uint32_t, MarkerPointer> axisMarkers;
    std::map<std::uint32_t, host::UTMPosition> markerFrames;
    std::map<std::uint32_t, host::EntityReference> markerReferences;
    ZonePointer zone;
    PlyPointer ply;

  private:
    void switchMarkerEmphasis(bool on);
    void switchZoneEmphasis(bool on);
    void switchPlyZonesEmphasis(bool on);
};

// The number a zone's markers are kept under: the first number of its entity's reference.
std::uint32_t zoneKeyOf(const host::EntityReference& zone);

}  // namespace drovek::vorla::plugin::modeling
