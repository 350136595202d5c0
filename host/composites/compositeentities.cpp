// The entities of layered panels, plies and zones over their model objects.

#include "host/api/composites/compositeentities.h"

#include <algorithm>
#include <optional>

#include "host/api/geometry/eomgeombody.h"
#include "host/api/geometry/geomtopo.h"

#include "host/composites/compositeobjects.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using EntityHandle = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// Below this length an axis laid into a face stands along its normal.
constexpr double Degenerate = 1e-9;

// The entity of a live model object, or empty.
EntityHandle entityPointerOf(ModelObject* object) {
    return object == nullptr ? EntityHandle()
                             : pointerTo<drovek::vorla::appfw::IEntityInterface>(entityOf(*object));
}

class CompositePanelEntity final : public EntityImpl<modeling::ICompositePanelEntityInterface> {
  public:
    explicit CompositePanelEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}

    EntityHandle getPlyByName(const std::wstring& name) override {
        return panel() == nullptr ? EntityHandle() : findNamed(panel()->getPlies(), name);
    }
    EntityHandle getZoneByName(const std::wstring& name) override {
        return panel() == nullptr ? EntityHandle() : findNamed(panel()->getZones(), name);
    }
    Matrix4 getMaterialFrame() override {
        if (panel() == nullptr || !panel()->hasOrientation()) {
            return UTMPosition().getMatrix4();
        }
        const auto angles = panel()->getOrientationAngles();
        return UTMPosition(angles[0], angles[1], angles[2]).getMatrix4();
    }
    Matrix4 getOffsetFrame() override;
    double getOffsetForFrame(const Zyn::ZynSequence<double>& frame) override;

  private:
    // The middle of the body's first face and its unit normal there.
    struct OffsetBase {
        Zyn::ZynDouble3DPoint point;
        Zyn::ZynDouble3DPoint normal;
    };
    std::optional<OffsetBase> offsetBase() const;
    double ownOffset() const {
        return panel() == nullptr || !panel()->hasOffset() ? 0.0 : panel()->getOffset().value;
    }

    LayeredPanelObject* panel() const { return dynamic_cast<LayeredPanelObject*>(modelObject()); }

    template <class Sequence>
    static EntityHandle findNamed(const Sequence& objects, const std::wstring& name) {
        for (const auto& object : objects) {
            auto entity = entityPointerOf(modelObjectOf(object));
            if (entity && entity->getWideName() == name) {
                return entity;
            }
        }
        return {};
    }
};

std::optional<CompositePanelEntity::OffsetBase> CompositePanelEntity::offsetBase() const {
    if (panel() == nullptr) {
        return std::nullopt;
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> body;
    body.narrowFrom(panel()->getGeomBody().target(), false);
    const auto faces = GeomTopo(body).getChildFaces();
    const auto middle = faces.empty() ? std::nullopt : faces.front().getMidPoint();
    const auto normal = middle ? faces.front().getNormal(*middle) : std::nullopt;
    if (!normal || normal->length() <= 0.0) {
        return std::nullopt;
    }
    return OffsetBase{*middle, normal->normalized()};
}

Matrix4 CompositePanelEntity::getOffsetFrame() {
    const auto base = offsetBase();
    if (!base) {
        return UTMPosition().getMatrix4();
    }
    UTMPosition material;
    material.setMatrix4(getMaterialFrame());
    const Zyn::ZynDouble3DPoint& z = base->normal;
    // The material x axis laid into the face; its y axis where x stands along the normal.
    Zyn::ZynDouble3DPoint x = material.getAxialX() - z * material.getAxialX().dot(z);
    if (x.length() < Degenerate) {
        x = material.getAxialY() - z * material.getAxialY().dot(z);
    }
    x = x.normalized();
    const Zyn::ZynDouble3DPoint y = z.cross(x);
    const Zyn::ZynDouble3DPoint origin = base->point + z * ownOffset();
    UTMPosition frame;
    frame.setMatrix3(Matrix3{x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z});
    frame.setLocation(origin);
    return frame.getMatrix4();
}

double CompositePanelEntity::getOffsetForFrame(const Zyn::ZynSequence<double>& frame) {
    const auto base = offsetBase();
    if (!base || frame.size() != Matrix4().size()) {
        return ownOffset();
    }
    Matrix4 values{};
    std::copy(frame.begin(), frame.end(), values.begin());
    UTMPosition position;
    position.setMatrix4(values);
    return (position.getLocation() - base->point).dot(base->normal);
}

class CompositePlyEntity final : public EntityImpl<modeling::ICompositePlyEntityInterface> {
  public:
    explicit CompositePlyEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
};

class CompositeZoneEntity final : public EntityImpl<modeling::ICompositeZoneEntityInterface> {
  public:
    explicit CompositeZoneEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    std::wstring getZoneName() override { return getWideName(); }
};

const bool Registered = [] {
    EntityKinds::add(entitytype::CompositePanel, EntityKinds::makerOf<CompositePanelEntity>());
    EntityKinds::addEntityTypeOfClass(objectclass::LayeredPanel, entitytype::CompositePanel);
    EntityKinds::add(entitytype::CompositePly, EntityKinds::makerOf<CompositePlyEntity>());
    EntityKinds::addEntityTypeOfClass(objectclass::Ply, entitytype::CompositePly);
    EntityKinds::add(entitytype::CompositeZone, EntityKinds::makerOf<CompositeZoneEntity>());
    EntityKinds::addEntityTypeOfClass(objectclass::CompositeZone, entitytype::CompositeZone);
    return true;
}();

}  // namespace
}  // namespace host
