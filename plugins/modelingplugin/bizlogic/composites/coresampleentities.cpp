// The core-sample probe's markers: made and listed in the browser, switched, emphasised, and given
// their glyphs at the frames the probe found.

#include "plugins/modelingplugin/bizlogic/composites/coresampleentities.h"

#include <array>
#include <utility>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/composites.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

constexpr const char* SampleMarkerName = "DisplayGlyphCoreSample";
constexpr const char16_t* SampleGlyph = u"Simulation.Modeling.CoreSample.Marker.Glyphs";
constexpr float SampleGlyphSize = 40.0F;
constexpr std::uint32_t SampleGlyphColour = 0;
constexpr const char* AxisMarkerName = "DisplayMarkerAxisZ";
constexpr float AxisGlyphSize = 60.0F;
constexpr std::uint32_t XAxisColour = 0xFF0000;
constexpr std::uint32_t YAxisColour = 0x00FF00;
constexpr std::uint32_t ZAxisColour = 0x0000FF;

// The number becomes the created entity's own number: the probe's two markers pass 0, while a
// marker set passes the zone's key. The result is empty when the created entity has no marker
// interface, which is why the callers test a marker before drawing with it.
MarkerPointer makeMarker(const char16_t* typeKey, std::uint32_t number) {
    const auto entity = host::ServiceHelper::getEntityFactory()->createDisplayEntity(
        {}, icu::UnicodeString(typeKey), static_cast<std::int32_t>(number), {});
    return softCast<host::IMarkerDisplayEntityInterface>(entity);
}

EntityPointer entityOf(const MarkerPointer& marker) {
    return softCast<appfw::IEntityInterface>(marker);
}

// The browser node goes first, while the entity it lists still exists; after the deletion there
// would be nothing left to find the node by. A marker that yields no entity is passed over, and
// addMarkers sends the empty slot of a new zone through here.
void dropMarker(const MarkerPointer& marker) {
    if (const auto entity = entityOf(marker)) {
        host::ModelBrowserHelper().removeNode(entity);
        (void)host::ServiceHelper::getEntityFactory()->deleteDisplayEntity(entity);
    }
}

// Does nothing for an empty list or when no display manager can be had, so callers may pass
// whatever they collected.
void switchEmphasis(const host::EntityReferenceSequence& references, bool on) {
    if (references.empty()) {
        return;
    }
    if (const auto display =
            softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())) {
        display->setEntitiesEmphasis(references, on);
    }
}

// Unlike switchEmphasis this does not test for an empty list; switchZoneEmphasis, its caller,
// returns before that can happen.
void setAttributes(const host::EntityReferenceSequence& references, const host::DisplayFlags& flags) {
    if (const auto display =
            softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())) {
        display->setDisplayAttributes(references, flags);
    }
}

// Glyphs take single precision, so large coordinates are rounded: 16777217.0 becomes 16777216.0F.
// Measuring should stay with the double values.
Zyn::ZynFloat3DPoint toFloat(const Zyn::ZynDouble3DPoint& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

void addSampleGlyph(const MarkerPointer& marker, const host::UTMPosition& frame) {
    marker->addGlyphs({SampleGlyph,
                       SampleMarkerName,
                       SampleGlyphSize,
                       SampleGlyphColour,
                       {toFloat(frame.getLocation())},
                       {Zyn::ZynFloat3DPoint{}}});
}

// Red, green and blue axes along the axes of `axes`, at the origin of `at`.
void addAxisGlyphs(const MarkerPointer& marker, const host::UTMPosition& axes, const host::UTMPosition& at) {
    // Position and direction come from separate frames, so that the probe can show the panel's
    // material directions at the picked point. With `at` located at (10, 0, 5), all three glyphs
    // start there, whatever the location of `axes` is.
    const Zyn::ZynFloat3DPoint origin = toFloat(at.getLocation());
    const std::array<std::pair<std::uint32_t, Zyn::ZynDouble3DPoint>, 3> directions{
        {{XAxisColour, axes.getAxialX()}, {YAxisColour, axes.getAxialY()}, {ZAxisColour, axes.getAxialZ()}}};
    for (const auto& [colour, direction] : directions) {
        marker->addGlyphs({host::entitytype::CompositeMaterialAxesGlyph,
                           AxisMarkerName,
                           AxisGlyphSize,
                           colour,
                           {origin},
                           {toFloat(direction)}});
    }
}

void updateNode(const MarkerPointer& marker) {
    host::ModelBrowserHelper().updateNode(entityOf(marker));
}

// Empty both for no zone and for a zone whose parent has no panel entity interface; callers then
// leave out the panel's emphasis and axes.
Zyn::ZynSmartPointer<ICompositePanelEntityInterface> panelOf(const ZonePointer& zone) {
    return zone ? softCast<ICompositePanelEntityInterface>(zone->getParent())
                : Zyn::ZynSmartPointer<ICompositePanelEntityInterface>();
}

}  // namespace

// The same number keys all four maps of a marker set and numbers the markers themselves, so every
// lookup has to go through this conversion to meet the right entry.
std::uint32_t zoneKeyOf(const host::EntityReference& zone) {
    return static_cast<std::uint32_t>(zone.objectId());
}

// Both markers are listed in the browser from the start but carry no glyph until placeProbeGlyphs
// runs.
CoreSampleProbeEntities::CoreSampleProbeEntities()
    : probeMarker(makeMarker(host::entitytype::CoreSampleMarker, 0)),
      probeAxesMarker(makeMarker(host::entitytype::CompositeMaterialAxes, 0)) {
    host::ModelBrowserHelper browser;
    browser.addNode(entityOf(probeMarker));
    browser.addNode(entityOf(probeAxesMarker));
}

// The destructor takes both entities out of the browser and the view, so a copy of this object
// would drop the same markers twice; copying is deleted for that reason.
CoreSampleProbeEntities::~CoreSampleProbeEntities() {
    dropMarker(probeAxesMarker);
    dropMarker(probeMarker);
}

void CoreSampleProbeEntities::show() {
    // The list holds copies of the two pointers, which still refer to the same markers. Each
    // browser node is updated after the switch so that it follows the marker's new state.
    for (const auto& marker : {probeMarker, probeAxesMarker}) {
        if (marker) {
            marker->show();
            updateNode(marker);
        }
    }
}

void CoreSampleProbeEntities::hide() {
    for (const auto& marker : {probeMarker, probeAxesMarker}) {
        if (marker) {
            marker->hide();
            updateNode(marker);
        }
    }
    // Needs the zone still set, since the emphasised panel is found through it; callers therefore
    // empty the zone only after hiding.
    clearEmphasis();
}

// The twin of what the placement emphasised: without it the panel stayed drawn emphasised after
// the probe had gone, and after the tool had ended.
void CoreSampleProbeEntities::clearEmphasis() {
    if (const auto marker = entityOf(probeMarker)) {
        switchEmphasis({marker->getEntityReference()}, false);
    }
    // The panel is looked up from the current zone, not remembered from the placement. Call this
    // before setZone, or the former zone's panel keeps its emphasis.
    if (const auto panel = panelOf(zone)) {
        switchEmphasis({panel->getEntityReference()}, false);
    }
}

void CoreSampleProbeEntities::placeProbeGlyphs() {
    if (!probeMarker) {
        return;
    }
    // Old glyphs are cleared even when there is no zone, so a probe without one shows nothing
    // rather than its last position.
    probeMarker->clearMarkers();
    if (const auto zoneEntity = softCast<ICompositeZoneEntityInterface>(zone)) {
        switchEmphasis({entityOf(probeMarker)->getEntityReference()}, true);
        addSampleGlyph(probeMarker, frame);
    }
    updateNode(probeMarker);
    placeProbeAxes();
}

// The panel, not the axes, is emphasised: the axes are the panel's.
void CoreSampleProbeEntities::placeProbeAxes() {
    if (!probeAxesMarker) {
        return;
    }
    probeAxesMarker->clearMarkers();
    if (const auto panel = panelOf(zone)) {
        switchEmphasis({panel->getEntityReference()}, true);
        // Only the directions are taken from the material frame; the origin comes from the probe's
        // own frame.
        host::UTMPosition material;
        material.setMatrix4(panel->getMaterialFrame());
        addAxisGlyphs(probeAxesMarker, material, frame);
    }
    updateNode(probeAxesMarker);
}

CoreSampleMarkerSet::~CoreSampleMarkerSet() {
    for (const auto* markers : {&sampleMarkers, &axisMarkers}) {
        for (const auto& [key, marker] : *markers) {
            dropMarker(marker);
        }
    }
}

// A replaced pair leaves the view and the browser at once, so that no marker stays without a set.
void CoreSampleMarkerSet::addMarkers(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& zoneEntity) {
    // One key serves both markers of the pair, so each can be found again from the zone alone.
    const std::uint32_t key = zoneKeyOf(zoneEntity->getEntityReference());
    for (auto* markers : {&sampleMarkers, &axisMarkers}) {
        // Indexing creates an empty slot for a zone seen for the first time. Holding it by
        // reference lets the new marker replace the dropped one in place.
        auto& held = (*markers)[key];
        dropMarker(held);
        held = makeMarker(host::entitytype::CoreSampleMarker, key);
    }
    host::ModelBrowserHelper browser;
    browser.addNode(entityOf(sampleMarkers[key]));
    browser.addNode(entityOf(axisMarkers[key]));
}

// Only stores the values; nothing is drawn until placeSampleGlyphs. The key must be the one
// zoneKeyOf gives for the zone, or the frame never meets its marker.
void CoreSampleMarkerSet::setMarkerFrame(std::uint32_t zoneKey, const host::UTMPosition& frame,
                                         const host::EntityReference& node) {
    markerFrames[zoneKey] = frame;
    markerReferences[zoneKey] = node;
}

// Acts on the pair of the current zone alone. When the zone changes, clear before setZone and set
// after it, as showSampleDisplay does; otherwise the former pair stays emphasised.
void CoreSampleMarkerSet::switchMarkerEmphasis(bool on) {
    const auto zoneEntity = softCast<ICompositeZoneEntityInterface>(zone);
    if (!zoneEntity) {
        return;
    }
    const std::uint32_t key = zoneKeyOf(zoneEntity->getEntityReference());
    for (const auto* markers : {&sampleMarkers, &axisMarkers}) {
        const auto found = markers->find(key);
        if (found != markers->end() && found->second) {
            switchEmphasis({entityOf(found->second)->getEntityReference()}, on);
        }
    }
}

void CoreSampleMarkerSet::switchZoneEmphasis(bool on) {
    const auto zoneEntity = softCast<ICompositeZoneEntityInterface>(zone);
    const auto references = zoneEntity
                                ? host::PluginHelper::toInstanceEntRefs({zoneEntity->getEntityReference()})
                                : host::EntityReferenceSequence();
    if (references.empty()) {
        return;
    }
    // Within each pair, on or off, the two flag sets differ only in the third flag: it is false
    // before the emphasis is switched and true after. The first and fourth flags follow the
    // requested state.
    constexpr host::DisplayFlags Emphasised{true, false, false, true};
    constexpr host::DisplayFlags EmphasisDrawn{true, false, true, true};
    constexpr host::DisplayFlags Plain{false, false, false, false};
    constexpr host::DisplayFlags PlainDrawn{false, false, true, false};
    setAttributes(references, on ? Emphasised : Plain);
    switchEmphasis(references, on);
    setAttributes(references, on ? EmphasisDrawn : PlainDrawn);
}

// The other zones the selected ply lies in; the picked zone has its own emphasis.
void CoreSampleMarkerSet::switchPlyZonesEmphasis(bool on) {
    // The zones are found through the ply, so clearing has to come before the ply is released, as
    // in hideSampleDisplay.
    if (!ply) {
        return;
    }
    host::EntityReferenceSequence collected;
    for (const auto& object : ply->getReferencingObjects(host::objectclass::CompositeZone)) {
        // With no zone picked nothing is skipped. For a ply lying in zones A, B and C with B
        // picked, only A and C are switched.
        if (zone && zone->isSame(object)) {
            continue;
        }
        if (const auto zoneEntity = softCast<ICompositeZoneEntityInterface>(object)) {
            for (const auto& reference :
                 host::PluginHelper::toInstanceEntRefs({zoneEntity->getEntityReference()})) {
                collected.push_back(reference);
            }
        }
    }
    switchEmphasis(collected, on);
}

// Expects setMarkerFrame to have been called for each zone with a marker: indexing a missing key
// would insert a default frame and reference and draw with those.
void CoreSampleMarkerSet::placeSampleGlyphs() {
    for (const auto& [key, marker] : sampleMarkers) {
        if (!marker) {
            continue;
        }
        marker->clearMarkers();
        marker->setReference(markerReferences[key]);
        // Every marker is placed plain, so the picked zone's emphasis has to be set again after a
        // placement.
        switchEmphasis({entityOf(marker)->getEntityReference()}, false);
        addSampleGlyph(marker, markerFrames[key]);
        updateNode(marker);
    }
    placeAxisGlyphs();
}

void CoreSampleMarkerSet::placeAxisGlyphs() {
    for (const auto& [key, marker] : axisMarkers) {
        if (!marker) {
            continue;
        }
        marker->clearMarkers();
        switchEmphasis({entityOf(marker)->getEntityReference()}, false);
        const host::UTMPosition frame = markerFrames[key];
        marker->setReference(markerReferences[key]);
        // The zone's frame gives both directions and origin here, unlike the probe, whose
        // directions are the panel's.
        addAxisGlyphs(marker, frame, frame);
        updateNode(marker);
    }
}

}  // namespace drovek::vorla::plugin::modeling
