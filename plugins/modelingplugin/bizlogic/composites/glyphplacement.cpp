// Where the composite tool's glyphs go: the panel's material axes and offset arrow, the warp/weft
// lines of the panel and of the current ply, the ply's axes at the middle of its region (turned by
// its angle and lifted by the panel's offset), and the panel-offset preview.

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/composites.h"
#include "host/api/loads/regions.h"
#include "plugins/modelingplugin/bizlogic/composites/compositedisplayentities.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using Frame = CompositeDisplayEntities::Frame;
using MarkerPointer = CompositeDisplayEntities::MarkerPointer;

constexpr std::size_t FrameValues = 16;
constexpr const char* AxisMarkerName = "DisplayMarkerAxisZ";
constexpr const char* ArrowMarkerName = "DisplayMarkerArrowZ";
constexpr const char* RingMarkerName = "DisplayMarkerAxisC";
constexpr const char16_t* OffsetArrowGlyph = u"Simulation.Modeling.Composite.Offset.Arrow";
constexpr const char16_t* PlyAxesGlyph = u"Simulation.Modeling.Composite.Ply.Axes.XY";
constexpr float MaterialAxesSize = 60.0F;
constexpr float OffsetArrowSize = 120.0F;
constexpr float PlyAxesSize = 150.0F;
constexpr std::uint32_t XAxisColour = 0xFF0000;
constexpr std::uint32_t YAxisColour = 0x00FF00;
constexpr std::uint32_t ZAxisColour = 0x0000FF;
constexpr std::uint32_t OffsetArrowColour = 0xF33AE1;

Zyn::ZynFloat3DPoint toFloat(const Zyn::ZynDouble3DPoint& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

host::UTMPosition positionOf(const host::Matrix4& matrix) {
    host::UTMPosition position;
    position.setMatrix4(matrix);
    return position;
}

host::UTMPosition positionOf(const Frame& frame) {
    host::Matrix4 matrix{};
    std::copy(frame.begin(), frame.end(), matrix.begin());
    return positionOf(matrix);
}

Frame frameOf(const host::Matrix4& matrix) {
    return {matrix.begin(), matrix.end()};
}

// The frame with the given axes and origin, row by row.
Frame frameOf(const Zyn::ZynDouble3DPoint& x, const Zyn::ZynDouble3DPoint& y, const Zyn::ZynDouble3DPoint& z,
              const Zyn::ZynDouble3DPoint& origin) {
    host::UTMPosition position;
    position.setMatrix3(host::Matrix33(x, y, z).matrix());
    position.setLocation(origin);
    return frameOf(position.getMatrix4());
}

void addGlyph(const MarkerPointer& marker, const char16_t* glyph, const char* name, float size,
              std::uint32_t colour, const Zyn::ZynDouble3DPoint& at, const Zyn::ZynDouble3DPoint& along) {
    marker->addGlyphs({glyph, name, size, colour, {toFloat(at)}, {toFloat(along)}});
}

template <class Pointer>
void updateNode(const Pointer& entity) {
    host::ModelBrowserHelper().updateNode(softCast<appfw::IEntityInterface>(entity));
}

Zyn::ZynSmartPointer<ICompositePanelEntityInterface> panelEntityOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface>& panel) {
    return softCast<ICompositePanelEntityInterface>(panel);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> regionOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface>& ply) {
    return ply ? softCast<Zyn::EOM::IEOMApplicationRegionInterface>(ply->getRegion())
               : Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface>();
}

}  // namespace

bool CompositeDisplayEntities::panelIsOfType(std::uint32_t panelType) const {
    const auto entity = panelEntityOf(panel);
    return entity && entity->getPanelType() == panelType;
}

bool CompositeDisplayEntities::panelHasFrame() const {
    const auto entity = panelEntityOf(panel);
    return entity && entity->getPanelType() != host::paneltype::Laminate;
}

void CompositeDisplayEntities::placePanelGlyphs() {
    placeMaterialAxes({});
    double offset = 0.0;
    (void)placeOffsetMarker({}, offset);
    if (directionShown && activeTab == 0) {
        updateDirectionArrows();
    }
    placePanelWarpWeft({});
}

void CompositeDisplayEntities::placeMaterialAxes(const Frame& frame) {
    if (!materialAxesMarker) {
        return;
    }
    materialAxesMarker->clearMarkers();
    if (!panel) {
        return;
    }
    if (const auto entity = panelEntityOf(panel); entity && panelHasFrame()) {
        host::UTMPosition axes = positionOf(entity->getMaterialFrame());
        if (frame.size() == FrameValues) {
            const Zyn::ZynDouble3DPoint origin = axes.getLocation();
            axes = positionOf(frame);
            axes.setLocation(origin);
        }
        const std::array<std::pair<std::uint32_t, Zyn::ZynDouble3DPoint>, 3> directions{
            {{XAxisColour, axes.getAxialX()},
             {YAxisColour, axes.getAxialY()},
             {ZAxisColour, axes.getAxialZ()}}};
        for (const auto& [colour, direction] : directions) {
            addGlyph(materialAxesMarker, host::entitytype::CompositeMaterialAxesGlyph, AxisMarkerName,
                     MaterialAxesSize, colour, axes.getLocation(), direction);
        }
    }
    updateNode(materialAxesMarker);
}

bool CompositeDisplayEntities::placeOffsetMarker(const Frame& frame, double& offset) {
    if (panelOffsetPreview) {
        panelOffsetPreview->hide();
        updateNode(panelOffsetPreview);
    }
    const auto entity = panelEntityOf(panel);
    if (offsetMarker) {
        offsetMarker->clearMarkers();
        // Only a layered panel stands off its body: any other kind gets no arrow.
        if (panelIsOfType(host::paneltype::Layered)) {
            const host::UTMPosition at =
                frame.size() == FrameValues ? positionOf(frame) : positionOf(entity->getOffsetFrame());
            addGlyph(offsetMarker, OffsetArrowGlyph, ArrowMarkerName, OffsetArrowSize, OffsetArrowColour,
                     at.getLocation(), at.getAxialZ());
        }
        updateNode(offsetMarker);
    }
    offset = entity ? entity->getOffsetForFrame(frame) : 0.0;
    return previewOffsetValue(offset);
}

double CompositeDisplayEntities::previewPanelOffset(const Frame& frame) {
    const auto entity = panelEntityOf(panel);
    if (!entity || !panelOffsetPreview) {
        return 0.0;
    }
    const double offset = entity->getOffsetForFrame(frame);
    panelOffsetPreview->setBody(panel->getGeomBody());
    panelOffsetPreview->setOffset(offset);
    panelOffsetPreview->show();
    panelOffsetPreview->update();
    updateNode(panelOffsetPreview);
    return offset;
}

bool CompositeDisplayEntities::previewOffsetValue(double offset) {
    if (!panel || !panelOffsetPreview) {
        return false;
    }
    panelOffsetPreview->setBody(panel->getGeomBody());
    panelOffsetPreview->setOffset(offset);
    return panelOffsetPreview->recompute();
}

void CompositeDisplayEntities::placePanelWarpWeft(const Frame& frame) {
    placeWarpWeft(panelWarpWeft, frame, false);
}

void CompositeDisplayEntities::placePlyWarpWeft(const Frame& frame) {
    placeWarpWeft(plyWarpWeft, frame, true);
}

// The panel's lines lie on the faces of its body, the ply's on the faces of its region; both
// follow the panel's orientation and offset, the ply's its angle too. A manipulator's frame only
// turns the lines.
void CompositeDisplayEntities::placeWarpWeft(const WarpWeftPointer& lines, const Frame& frame, bool forPly) {
    if (!lines) {
        return;
    }
    if (!panelHasFrame()) {
        lines->clear();
        updateNode(lines);
        return;
    }
    if (!frame.empty()) {
        lines->setFrame(frame);
        lines->setPlyAngle(0.0);
        lines->update();
        updateNode(lines);
        return;
    }
    host::GeometryObjectSequence faces;
    if (!forPly) {
        for (const auto& face :
             host::GeomTopo(softCast<Zyn::EOM::IEOMGeomBodyInterface>(panel->getGeomBody()))
                 .getChildFaces()) {
            faces.push_back(face.getIGeometry());
        }
    } else if (const auto region = regionOf(ply)) {
        for (const auto& reference : region->getEntities()) {
            faces.push_back(host::GeomTopo(reference).getIGeometry());
        }
    }
    const auto angles = panel->hasOrientation() ? panel->getOrientationAngles() : std::array<double, 3>{};
    lines->setFrame(panel->hasOrientation()
                        ? frameOf(host::UTMPosition(angles[0], angles[1], angles[2]).getMatrix4())
                        : Frame());
    lines->setOffset(panel->hasOffset() ? panel->getOffset().value : 0.0);
    if (forPly) {
        lines->setPlyAngle(ply && ply->hasAngle() ? ply->getAngle().value : 0.0);
    }
    lines->setGeometry(faces);
    lines->update();
    updateNode(lines);
}

void CompositeDisplayEntities::placePlyAxes(const Frame& frame) {
    if (!plyDisplayMarker) {
        return;
    }
    plyDisplayMarker->clearMarkers();
    if (!panel) {
        return;
    }
    const Frame* chosen = nullptr;
    if (frame.size() == FrameValues) {
        chosen = &frame;
    } else if (frame.empty() && plyAxesFrame.size() == FrameValues) {
        chosen = &plyAxesFrame;
    }
    if (panelHasFrame() && chosen != nullptr) {
        const host::UTMPosition axes = positionOf(*chosen);
        const std::array<std::tuple<const char16_t*, const char*, std::uint32_t, Zyn::ZynDouble3DPoint>, 3>
            glyphs{{{PlyAxesGlyph, AxisMarkerName, XAxisColour, axes.getAxialX()},
                    {PlyAxesGlyph, AxisMarkerName, YAxisColour, axes.getAxialY()},
                    {host::entitytype::CompositePlyAxesRing, RingMarkerName, ZAxisColour, axes.getAxialZ()}}};
        for (const auto& [glyph, name, colour, direction] : glyphs) {
            addGlyph(plyDisplayMarker, glyph, name, PlyAxesSize, colour, axes.getLocation(), direction);
        }
    }
    updateNode(plyDisplayMarker);
}

std::optional<host::UTMPosition> CompositeDisplayEntities::plySurfaceFrame() const {
    const auto region = regionOf(ply);
    const auto references = region ? region->getEntities() : host::EntityReferenceSequence();
    const auto faces = host::GeomTopo::toGTFaces({references.begin(), references.end()});
    Zyn::ZynDouble3DPoint centre;
    if (faces.empty() || !host::RegionHelper::getBoundingBoxCenterByRefs(references, centre)) {
        return std::nullopt;
    }
    Zyn::ZynDouble3DPoint point;
    Zyn::ZynDouble3DPoint normal;
    (void)host::GeomTopo::getNearestPointAndNormal(centre, faces, point, normal);
    const Zyn::ZynDouble3DPoint n = normalizeVector(normal);
    if (n == Zyn::ZynDouble3DPoint{}) {
        return std::nullopt;
    }
    host::UTMPosition material;
    if (panel->hasOrientation()) {
        const auto angles = panel->getOrientationAngles();
        material.setEulerAngle(angles[0], angles[1], angles[2]);
    }
    // The material x axis laid into the surface; the y axis where x stands along the normal.
    Zyn::ZynDouble3DPoint x = normalizeVector(material.getAxialX() - n * material.getAxialX().dot(n));
    Zyn::ZynDouble3DPoint y;
    if (x == Zyn::ZynDouble3DPoint{}) {
        y = normalizeVector(material.getAxialY() - n * material.getAxialY().dot(n));
        x = y.cross(n);
    } else {
        y = n.cross(x);
    }
    host::UTMPosition frame;
    frame.setMatrix3(host::Matrix33(x, y, n).matrix());
    frame.setLocation(point);
    return frame;
}

void CompositeDisplayEntities::setCurrentPly(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface>& next) {
    plyAxesFrame = Frame();
    plyReferenceFrame = Frame();
    ply = next;
    if (!panel || !ply) {
        return;
    }
    const auto surface = plySurfaceFrame();
    if (!surface) {
        return;
    }
    plyReferenceFrame = frameOf(surface->getMatrix4());
    const Zyn::ZynDouble3DPoint n = surface->getAxialZ();
    Zyn::ZynDouble3DPoint x = surface->getAxialX();
    Zyn::ZynDouble3DPoint y = surface->getAxialY();
    if (ply->hasAngle()) {
        const host::Matrix4 turn = host::Transform3::rotationAbout(ply->getAngle().value, n, {});
        x = host::Transform3::transformVector(turn, x);
        y = host::Transform3::transformVector(turn, y);
    }
    const double lift = panel->hasOffset() ? panel->getOffset().value : 0.0;
    plyAxesFrame = frameOf(x, y, n, surface->getLocation() + n * lift);
}

void CompositeDisplayEntities::setCurrentZone(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface>& next, bool updateNodes) {
    appfw::IEntities entities;
    // The zone chosen before may have left the model since (a rebuild retired it, or an undo took
    // it away), and then it has no node to refresh.
    if (const auto previous = softCast<appfw::IEntityInterface>(zone); updateNodes && previous) {
        entities.push_back(previous);
    }
    zone = next;
    if (!updateNodes) {
        return;
    }
    if (zone) {
        entities.push_back(strictCast<appfw::IEntityInterface>(zone));
    }
    host::ModelBrowserHelper().updateNodes(entities);
}

}  // namespace drovek::vorla::plugin::modeling
