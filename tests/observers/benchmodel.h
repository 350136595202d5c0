#pragma once
// Model objects and entities that the workbench has no builder for yet (point masses, applications,
// groups, glue, reference entities), made directly in the live host's store, and a probe that
// records the change kinds an entity type receives.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/scenarios.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/entity/entitykinds.h"
#include "host/live/livehost.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "tests/support/texts.h"

namespace observers_test {

using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using drovek::vorla::appfw::IEntities;

using testsupport::u;
using testsupport::utf8;

inline host::ModelObject& makeObject(const icu::UnicodeString& className, const char* name,
                                     host::ObjectId parent = host::NoObject) {
    host::ModelObject* object = host::EntityKinds::makeObject(className);
    host::LiveHost::store().add(*object, u(name), parent);
    return *object;
}

inline host::ModelObject* objectOf(const EntityPointer& entity) {
    return host::modelObjectOf(entity);
}

// An entity of `type` under `parent`, standing for `object` when one is given; observers are told
// of it (kind 7) only with `announce`, once it is linked.
inline EntityPointer makeEntity(const icu::UnicodeString& type, const char* name,
                                const EntityPointer& parent = {}, host::ModelObject* object = nullptr,
                                bool announce = false) {
    auto entity = host::ServiceHelper::getEntityFactory()->createEntity(type, u(name), parent, false);
    if (object != nullptr) {
        dynamic_cast<host::EntityLink*>(objectOf(entity))->setModelObject(object);
    }
    if (announce) {
        host::EntityObserverManager::instance().entityAdded(entity);
    }
    return entity;
}

// A coordinate system's entity as the browser holds it: under a node of its own, named after it,
// which sits in `group` and is shown there with the system.
inline EntityPointer makeCoordinateSystem(const char* name, const EntityPointer& group,
                                          host::ModelObject* system) {
    const EntityPointer node = makeEntity(host::entitytype::CoordSystemGroup, name, group);
    EntityPointer entity = makeEntity(host::entitytype::CoordSystemCartesian, name, node, system);
    host::ModelBrowserHelper().addNode(node);
    return entity;
}

inline EntityPointer entityOf(host::ObjectId id) {
    return host::pointerTo<drovek::vorla::appfw::IEntityInterface>(host::LiveHost::store().find(id));
}

// A reference entity that stands for `entity`.
inline EntityPointer referenceEntityFor(const EntityPointer& entity, const char* name) {
    auto reference = makeEntity(host::entitytype::RefEntity, name);
    objectOf(reference)->addReferenceTo(objectOf(entity)->id());
    return reference;
}

// Records the kinds that observers of one type receive, with the entity's name.
class KindProbe final : public host::EntityObserver {
  public:
    explicit KindProbe(const icu::UnicodeString& type) : type_(type) {
        host::EntityObserverManager::instance().addObserver(this, type_);
    }
    KindProbe(const KindProbe&) = delete;
    KindProbe& operator=(const KindProbe&) = delete;
    ~KindProbe() override { host::EntityObserverManager::instance().removeObserver(this, type_); }

    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override {
        kinds.push_back(kind);
        names.push_back(entity ? utf8(entity->getName()) : std::string());
        return false;
    }

    std::vector<std::int32_t> kinds;
    std::vector<std::string> names;

  private:
    icu::UnicodeString type_;
};

}  // namespace observers_test
