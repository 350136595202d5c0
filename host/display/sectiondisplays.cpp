// The cross-section sensor's previews: the section of what a plane cuts, and the plane's square.

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/api/assembly/part.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/geometry/geomtopo.h"
#include "host/display/displayentity.h"
#include "host/geometry/bodyqueries.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"

namespace host::displayentity {

namespace {

// The bodies a model object stands for: a part's, an instance's part's, or the body itself.
std::vector<BodyGeometryPtr> bodiesOf(const ModelObject* object, const EntityReference& reference) {
    const auto handle = pointerTo<Zyn::EOM::IEOMObjectInterface>(const_cast<ModelObject*>(object));
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> part;
    part.narrowFrom(handle.target(), false);
    if (!part) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> instance;
        instance.narrowFrom(handle.target(), false);
        if (instance) {
            part = instance->getPart();
        }
    }
    std::vector<BodyGeometryPtr> bodies;
    if (!part) {
        if (auto geometry = GeomTopo(reference).geometry()) {
            bodies.push_back(std::move(geometry));
        }
        return bodies;
    }
    for (const auto& body : part->getGeomBodies()) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> geometry;
        geometry.narrowFrom(body.target(), false);
        if (geometry) {
            bodies.push_back(geometry->getGeometry());
        }
    }
    return bodies;
}

// The mesh body a reference names, whole (as a pick of the mesh does) or by one of its nodes or
// elements; null for a reference to anything else.
const MeshBodyObject* meshBodyOf(const EntityReference& reference) {
    const ModelStore* store = ModelStore::live();
    if (store == nullptr || reference.isNull()) {
        return nullptr;
    }
    const auto item = meshItemOf(reference);
    const auto* body =
        dynamic_cast<const MeshBodyObject*>(store->find(item ? item->meshBody : reference.objectId()));
    return body != nullptr && body->mesh() ? body : nullptr;
}

// Where the plane cuts the elements of a whole mesh, corner by corner.
void meshSection(const MeshBodyObject& body, const Plane& plane, std::vector<Zyn::ZynDouble3DPoint>& points) {
    for (const ElementCut& cut : body.mesh()->cutByPlane(plane.origin, plane.normal)) {
        points.insert(points.end(), cut.points.begin(), cut.points.end());
    }
}

// The curves where the plane cuts what the references name: parts, instances, bodies and meshes.
std::vector<Zyn::ZynDouble3DPoint> sectionOf(const EntityReferenceSequence& references, const Plane& plane) {
    std::vector<Zyn::ZynDouble3DPoint> points;
    const ModelStore* store = ModelStore::live();
    for (const auto& reference : references) {
        if (const MeshBodyObject* body = meshBodyOf(reference)) {
            meshSection(*body, plane, points);
            continue;
        }
        const ModelObject* object = store == nullptr ? nullptr : store->find(reference.objectId());
        if (const auto* link = dynamic_cast<const EntityLink*>(object);
            link != nullptr && link->modelObject() != nullptr) {
            object = link->modelObject();
        }
        for (const auto& body : bodiesOf(object, reference)) {
            for (const auto& curve : queries::section(*body, plane)) {
                points.insert(points.end(), curve.begin(), curve.end());
            }
        }
    }
    return points;
}

EntityReferenceSequence referencesOf(const IEntities& entities) {
    EntityReferenceSequence references;
    for (const auto& entity : entities) {
        if (entity) {
            references.push_back(entity->getEntityReference());
        }
    }
    return references;
}

// A display that stands on a plane through what it cuts: both cutting displays take their frame and
// the entities they cut alike.
template <class Interface>
class CuttingDisplay : public DisplayEntity<Interface> {
  public:
    using DisplayEntity<Interface>::DisplayEntity;
    void setFrame(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& normal,
                  const Zyn::ZynDouble3DPoint& up) override {
        this->setFrameOf(origin, normal, up);
    }
    void setEntities(const IEntities& entities) override { this->cut_ = referencesOf(entities); }
    void setReferences(const EntityReferenceSequence& references) override { this->cut_ = references; }

  protected:
    ~CuttingDisplay() override = default;
};

class SectionDisplay final : public CuttingDisplay<IXSectionDisplayEntityInterface> {
  public:
    using CuttingDisplay::CuttingDisplay;
    void setFilled(bool filled) override { filled_ = filled; }

  private:
    std::vector<Zyn::ZynFloat3DPoint> compute() override {
        std::vector<Zyn::ZynFloat3DPoint> points;
        for (const auto& point : sectionOf(cut_, Plane{shown_.origin, normal_})) {
            points.push_back(toFloat(point));
        }
        return points;
    }

    bool filled_ = false;
};

class PlaneDisplay final : public CuttingDisplay<IPlaneDisplayEntityInterface> {
  public:
    using CuttingDisplay::CuttingDisplay;
    void setLineWidth(float width) override { lineWidth_ = width; }
    void setOffset(const Zyn::ZynDouble3DPoint& offset) override { offset_ = offset; }
    void setScale(double scale) override { scale_ = scale; }
    void setFilled(bool filled) override { filled_ = filled; }
    void setTransparency(double transparency) override { transparency_ = transparency; }

  private:
    // A square about the origin, as large as the cut of the entities it covers times the scale.
    std::vector<Zyn::ZynFloat3DPoint> compute() override {
        const Zyn::ZynDouble3DPoint& o = shown_.origin;
        const Zyn::ZynDouble3DPoint& u = up_;
        const Zyn::ZynDouble3DPoint& n = normal_;
        const Zyn::ZynDouble3DPoint r = u.cross(n);
        double half = 1.0;
        for (const auto& p : sectionOf(cut_, Plane{o, n})) {
            half = std::max(half, std::hypot(p.x - o.x, p.y - o.y, p.z - o.z));
        }
        half *= scale_;
        std::vector<Zyn::ZynFloat3DPoint> corners;
        for (const auto& [a, b] : {std::pair{1, 1}, std::pair{-1, 1}, std::pair{-1, -1}, std::pair{1, -1}}) {
            corners.push_back(toFloat({o.x + offset_.x + half * (a * r.x + b * u.x),
                                       o.y + offset_.y + half * (a * r.y + b * u.y),
                                       o.z + offset_.z + half * (a * r.z + b * u.z)}));
        }
        return corners;
    }

    float lineWidth_ = 1.0F;
    Zyn::ZynDouble3DPoint offset_{};
    double scale_ = 1.0;
    bool filled_ = false;
    double transparency_ = 0.0;
};

}  // namespace

EntityPointer makeSectionDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name) {
    return EntityPointer(static_cast<IEntityInterface*>(new SectionDisplay(type, name)));
}

EntityPointer makePlaneDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name) {
    return EntityPointer(static_cast<IEntityInterface*>(new PlaneDisplay(type, name)));
}

}  // namespace host::displayentity
