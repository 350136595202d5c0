// The entities of parts, as an import hands them to the browser: one a part, or all of them under a
// group named after the file they came from.

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/parts.h"
#include "host/api/tools/basehelper.h"

namespace host {

namespace {

using drovek::vorla::appfw::IEntities;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// Places the entity under the parent; an empty parent leaves it where it is.
void placeUnder(const EntityPointer& entity, const EntityPointer& parent) {
    if (!parent) {
        return;
    }
    (void)parent->addChild(entity);
    (void)entity->setParent(parent);
}

EntityPointer makeGroup(drovek::vorla::appfw::IEntityFactoryInterface& factory,
                        const icu::UnicodeString& name) {
    const icu::UnicodeString type(entitytype::Group);
    return name.isEmpty() ? factory.createEntityOfType(type) : factory.createEntity(type, name, {}, true);
}

}  // namespace

IEntities BaseHelper::buildPartsEntities(
    const Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPartInterface>>& parts,
    const EntityPointer& parent, bool group, const icu::UnicodeString& name) {
    IEntities entities;
    const auto factory = ServiceHelper::getEntityFactory();
    if (!factory) {
        return entities;
    }
    const icu::UnicodeString partType(entitytype::Part);
    for (const auto& part : parts) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> object;
        object.narrowFrom(part.target(), false);
        if (const auto entity = object ? factory->createEntityForObject(object, partType) : EntityPointer()) {
            entities.push_back(entity);
        }
    }
    if (!group || entities.empty()) {
        for (const auto& entity : entities) {
            placeUnder(entity, parent);
        }
        return entities;
    }
    const auto node = makeGroup(*factory, name);
    if (!node) {
        return {};
    }
    for (const auto& entity : entities) {
        placeUnder(entity, node);
    }
    placeUnder(node, parent);
    return IEntities{node};
}

}  // namespace host
