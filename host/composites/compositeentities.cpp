// The entities of layered panels, plies and zones over their model objects.

#include "host/api/composites/compositeentities.h"

#include "host/composites/compositeobjects.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using EntityHandle = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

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

  private:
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
