/*
 * Looks up beam shapes and spans through the host's entity factory and takes them out of the
 * model. One table of type keys and kinds drives both the search by id and the listing of shapes,
 * so its order decides which type is tried first and how the list is grouped. Removal asks the
 * root manager whether the entity is still present before it touches the factory or the observers.
 */
#include "plugins/modelingplugin/bizlogic/beams/beamshapes.h"

#include <array>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/properties/beamkeys.h"
#include "plugins/modelingplugin/api/beamrecords.h"

namespace drovek::vorla::plugin::modeling::beamshapes {
namespace {

struct ShapeType {
    const char16_t* typeKey;
    std::int32_t kind;
};

// A new kind of shape added here is picked up by both findShape and allShapes; reordering the rows
// changes the order of their results.
const std::array<ShapeType, 3> ShapeTypes{{
    {host::entitytype::BeamShapeStandard, beamshapekind::Standard},
    {host::entitytype::BeamShapeNumeric, beamshapekind::Numeric},
    {host::beamtype::ShapeProfiling, beamshapekind::Profiling},
}};

}  // namespace

// The first type that knows the id wins, and the later ones are not asked. With no match the
// result has a null entity and kind -1.
FoundShape findShape(std::uint32_t shapeId) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const ShapeType& type : ShapeTypes) {
        if (auto entity = factory->getEntity(icu::UnicodeString(type.typeKey), shapeId); !entity.isNull()) {
            return {entity, type.kind};
        }
    }
    return {};
}

Zyn::ZynSmartPointer<appfw::IEntityInterface> findSpan(std::uint32_t spanId) {
    return host::ServiceHelper::getEntityFactory()->getEntity(icu::UnicodeString(host::entitytype::BeamSpan),
                                                              spanId);
}

appfw::IEntities allShapes() {
    const auto factory = host::ServiceHelper::getEntityFactory();
    // The lists are fetched first so that their sizes can be summed: 2 standard, 0 numeric and 3
    // profiling shapes reserve 5 places once.
    std::array<appfw::IEntities, ShapeTypes.size()> ofType;
    std::size_t count = 0;
    for (std::size_t i = 0; i < ShapeTypes.size(); ++i) {
        ofType[i] = factory->getEntitiesOfType(icu::UnicodeString(ShapeTypes[i].typeKey));
        count += ofType[i].size();
    }
    appfw::IEntities shapes;
    shapes.reserve(count);
    for (const appfw::IEntities& entities : ofType) {
        for (const auto& shape : entities) {
            shapes.push_back(shape);
        }
    }
    return shapes;
}

// A null entity gives 0, the id that compareProfiles treats as no shape.
std::int32_t entityIdOf(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) {
    return entity.isNull() ? 0 : static_cast<std::int32_t>(entity->getEntityReference().objectId());
}

void takeOutOfModel(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) {
    // A span that the unassignment before took away with its last edge is gone already, and its
    // observers were told.
    if (entity.isNull() ||
        host::ServiceHelper::getRootManager()->getEntity(entity->getEntityReference()).isNull()) {
        return;
    }
    // Observers hear of the removal only if the factory reports success.
    if (host::ServiceHelper::getEntityFactory()->removeEntity(entity).isOk()) {
        (void)host::EntityObserverManager::instance().entityChanged(entity, host::ChangeKind::Removed);
    }
}

}  // namespace drovek::vorla::plugin::modeling::beamshapes
