// The composite tool's display entities: made, listed in the browser, moved under the panel they
// are shown for, switched with the tabs, and the direction arrows along the faces' normals.

#include "plugins/modelingplugin/bizlogic/composites/compositedisplayentities.h"

#include <cmath>
#include <map>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/composites.h"
#include "host/api/mesh/meshhelper.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using EntityPointer = CompositeDisplayEntities::EntityPointer;

constexpr const char16_t* ArrowGlyph = u"Simulation.Modeling.Composite.Direction.ARROW";
constexpr const char* ArrowMarkerName = "DisplayMarkerAppliedPressure_lineArrow_neg";
constexpr float ArrowSize = 30.0F;
constexpr std::uint32_t ArrowColour = 0xFFFFFF;
constexpr std::size_t FrameValues = 16;

template <class Interface>
Zyn::ZynSmartPointer<Interface> makeDisplayEntity(const char16_t* typeKey) {
    const auto entity =
        host::ServiceHelper::getEntityFactory()->createDisplayEntity({}, icu::UnicodeString(typeKey), 0, {});
    return strictCast<Interface>(entity);
}

template <class Pointer>
EntityPointer entityOf(const Pointer& entity) {
    return softCast<appfw::IEntityInterface>(entity);
}

template <class Pointer>
void updateNode(const Pointer& entity) {
    host::ModelBrowserHelper().updateNode(entityOf(entity));
}

template <class Pointer>
void switchEntity(const Pointer& entity, bool on) {
    if (!entity) {
        return;
    }
    if (on) {
        entity->show();
    } else {
        entity->hide();
    }
    updateNode(entity);
}

// Takes the entity from under the parent it was listed under.
template <class Pointer>
void detachFromParent(const Pointer& entity) {
    const auto self = entityOf(entity);
    if (!self) {
        return;
    }
    if (const auto parent = self->getParent()) {
        (void)parent->removeChild(self);
        (void)self->setParent({});
    }
}

std::vector<Zyn::ZynFloat3DPoint> toFloats(const std::vector<Zyn::ZynDouble3DPoint>& points) {
    std::vector<Zyn::ZynFloat3DPoint> floats;
    floats.reserve(points.size());
    for (const auto& point : points) {
        floats.push_back(
            {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)});
    }
    return floats;
}

void addArrowSet(const CompositeDisplayEntities::MarkerPointer& marker,
                 const std::vector<Zyn::ZynDouble3DPoint>& points,
                 const std::vector<Zyn::ZynDouble3DPoint>& normals) {
    marker->addGlyphs(
        {ArrowGlyph, ArrowMarkerName, ArrowSize, ArrowColour, toFloats(points), toFloats(normals)});
}

}  // namespace

CompositeDisplayEntities::CompositeDisplayEntities()
    : materialAxesMarker(
          makeDisplayEntity<host::IMarkerDisplayEntityInterface>(host::entitytype::CompositeMaterialAxes)),
      offsetMarker(makeDisplayEntity<host::IMarkerDisplayEntityInterface>(host::entitytype::CompositeOffset)),
      directionMarker(
          makeDisplayEntity<host::IMarkerDisplayEntityInterface>(host::entitytype::CompositeDirection)),
      plyDisplayMarker(
          makeDisplayEntity<host::IMarkerDisplayEntityInterface>(host::entitytype::CompositePlyDisplay)),
      panelWarpWeft(
          makeDisplayEntity<host::ICompositeWarpWeftEntityInterface>(host::entitytype::CompositeWarpWeft)),
      plyWarpWeft(
          makeDisplayEntity<host::ICompositeWarpWeftEntityInterface>(host::entitytype::CompositeWarpWeft)),
      panelOffsetPreview(makeDisplayEntity<host::IPanelOffsetPreviewEntityInterface>(
          host::entitytype::CompositePanelOffsetPreview)) {
    directionMarker->hide();
    plyDisplayMarker->hide();
    plyWarpWeft->hide();
    panelOffsetPreview->hide();
    host::ModelBrowserHelper browser;
    browser.addNode(entityOf(offsetMarker));
    browser.addNode(entityOf(directionMarker));
    browser.addNode(entityOf(plyDisplayMarker));
    browser.addNode(entityOf(panelOffsetPreview));
}

CompositeDisplayEntities::~CompositeDisplayEntities() {
    host::ModelBrowserHelper browser;
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& entity : {entityOf(materialAxesMarker), entityOf(offsetMarker),
                               entityOf(directionMarker), entityOf(plyDisplayMarker), entityOf(panelWarpWeft),
                               entityOf(plyWarpWeft), entityOf(panelOffsetPreview)}) {
        if (entity) {
            browser.removeNode(entity);
            (void)factory->deleteDisplayEntity(entity);
        }
    }
    updatePanelNodes();
}

void CompositeDisplayEntities::attachToPanel(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface>& next) {
    host::ModelBrowserHelper browser;
    browser.removeNode(entityOf(plyWarpWeft));
    browser.removeNode(entityOf(panelWarpWeft));
    browser.removeNode(entityOf(materialAxesMarker));
    browser.removeNode(entityOf(plyDisplayMarker));
    detachFromParent(panelWarpWeft);
    detachFromParent(plyWarpWeft);
    detachFromParent(materialAxesMarker);
    if (const auto parent = entityOf(next)) {
        const auto relist = [&](const auto& entity, auto&& empty) {
            if (entity) {
                empty(entity);
                entity->update();
                browser.addNode(entityOf(entity), parent);
            }
        };
        const auto clearGlyphs = [](const MarkerPointer& marker) { marker->clearMarkers(); };
        const auto clearLines = [](const WarpWeftPointer& lines) { lines->setGeometry({}); };
        relist(materialAxesMarker, clearGlyphs);
        relist(plyWarpWeft, clearLines);
        relist(panelWarpWeft, clearLines);
        relist(plyDisplayMarker, clearGlyphs);
    }
    updatePanelNodes();
    panel = next;
    setCurrentPly({});
    switchEntity(plyDisplayMarker, false);
    switchEntity(plyWarpWeft, false);
    placePanelGlyphs();
    showPanelGlyphs();
    zone.release();
    updatePanelNodes();
}

void CompositeDisplayEntities::updateDirectionArrows() {
    if (!directionMarker) {
        return;
    }
    directionMarker->clearMarkers();
    directionShown = true;
    directionMarker->show();
    // A laminate panel has no direction of its own on the body: its marker stays empty.
    const auto body = panelHasFrame() ? softCast<Zyn::EOM::IEOMGeomBodyInterface>(panel->getGeomBody())
                                      : Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>();
    if (body) {
        host::EntityReferenceSequence unmeshed;
        std::vector<Zyn::ZynDouble3DPoint> points;
        std::vector<Zyn::ZynDouble3DPoint> normals;
        for (const auto& face : host::GeomTopo(body).getChildFaces()) {
            if (!face.has2DMesh()) {
                unmeshed.push_back(face.reference());
                continue;
            }
            (void)host::MeshHelper::getDistributedPointsOnExistMesh(face.reference(), points, normals);
            addArrowSet(directionMarker, points, normals);
        }
        addArrows(unmeshed);
    }
    updateNode(directionMarker);
}

// One set of arrows per face of pure geometry, in the order of the faces' references.
void CompositeDisplayEntities::addArrows(const host::EntityReferenceSequence& unmeshedFaces) {
    if (unmeshedFaces.empty()) {
        return;
    }
    std::map<host::EntityReference, std::vector<Zyn::ZynDouble3DPoint>> points;
    std::map<host::EntityReference, std::vector<Zyn::ZynDouble3DPoint>> normals;
    host::GeometryHelp::getDistributedPointsMap({unmeshedFaces.begin(), unmeshedFaces.end()}, points,
                                                normals);
    for (const auto& [face, facePoints] : points) {
        const auto found = normals.find(face);
        addArrowSet(directionMarker, facePoints,
                    found == normals.end() ? std::vector<Zyn::ZynDouble3DPoint>() : found->second);
    }
}

void CompositeDisplayEntities::hideDirection() {
    if (directionMarker) {
        directionShown = false;
        switchEntity(directionMarker, false);
    }
}

void CompositeDisplayEntities::showPanelGlyphs() {
    if (!panel) {
        return;
    }
    for (const auto& marker : {materialAxesMarker, offsetMarker}) {
        if (marker) {
            marker->show();
        }
    }
    if (directionMarker) {
        if (directionShown && activeTab == 0) {
            directionMarker->show();
        } else {
            directionMarker->hide();
        }
    }
    if (panelWarpWeft) {
        panelWarpWeft->show();
    }
    if (!panelHasFrame()) {
        return;
    }
    updateNode(materialAxesMarker);
    updateNode(offsetMarker);
    updateNode(directionMarker);
    updateNode(panelWarpWeft);
}

void CompositeDisplayEntities::hidePanelGlyphs() {
    switchEntity(materialAxesMarker, false);
    switchEntity(offsetMarker, false);
    switchEntity(directionMarker, false);
    switchEntity(panelWarpWeft, false);
}

void CompositeDisplayEntities::switchPlyGlyphs(bool on) {
    switchEntity(plyDisplayMarker, on);
    switchEntity(plyWarpWeft, on);
}

void CompositeDisplayEntities::showOffsetMarker() {
    if (panelHasFrame() && offsetMarker) {
        switchEntity(offsetMarker, true);
    }
}

void CompositeDisplayEntities::hideOffsetMarker() {
    switchEntity(offsetMarker, false);
}

// The panel's browser nodes: the panel's own, its plies' and its zones'.
void CompositeDisplayEntities::updatePanelNodes() {
    if (!panel) {
        return;
    }
    appfw::IEntities entities;
    const auto add = [&entities](const auto& object) {
        if (auto entity = entityOf(object)) {
            entities.push_back(entity);
        }
    };
    add(panel);
    for (const auto& each : panel->getPlies()) {
        add(each);
    }
    for (const auto& each : panel->getZones()) {
        add(each);
    }
    host::ModelBrowserHelper().updateNodes(entities);
}

Zyn::ZynSequence<EntityPointer> CompositeDisplayEntities::getEntities() const {
    return {entityOf(offsetMarker),      entityOf(materialAxesMarker), entityOf(directionMarker),
            entityOf(plyDisplayMarker),  entityOf(panelWarpWeft),      entityOf(plyWarpWeft),
            entityOf(panelOffsetPreview)};
}

bool CompositeDisplayEntities::getPlyAngle(const Frame& manipulatorFrame, double& angle) const {
    if (manipulatorFrame.size() != FrameValues || plyReferenceFrame.size() != FrameValues) {
        return false;
    }
    const auto positionOf = [](const Frame& frame) {
        host::Matrix4 matrix{};
        std::copy(frame.begin(), frame.end(), matrix.begin());
        host::UTMPosition position;
        position.setMatrix4(matrix);
        return position;
    };
    const host::UTMPosition reference = positionOf(plyReferenceFrame);
    const Zyn::ZynDouble3DPoint x = reference.getAxialX();
    const Zyn::ZynDouble3DPoint z = reference.getAxialZ();
    const Zyn::ZynDouble3DPoint turned = positionOf(manipulatorFrame).getAxialX();
    // Measured about the reference normal, counter-clockwise seen from its tip.
    angle = std::atan2(x.cross(turned).dot(z), x.dot(turned));
    return true;
}

}  // namespace drovek::vorla::plugin::modeling
