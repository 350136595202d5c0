#pragma once
// Which class makes the entities of a type key and the model objects of a class name. Each host
// area that has its own kinds adds them here, once, from its own source file:
//     const bool registered = host::EntityKinds::add(host::entitytype::GravityLoad,
//                                                    host::EntityKinds::makerOf<GravityEntity>());
// A type key nobody added is made as a plain entity (or a plain model object).

#include <unicode/unistr.h>

#include <functional>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/entity/entityfactory.h"
#include "host/model/modelobject.h"

namespace host {

// A kind of entity that joins two others, as a link entity does (an application from an instance
// to the load it applies).
class EntityEnds {
  public:
    virtual ~EntityEnds() = default;
    virtual void linkEnds(ModelObject* from, ModelObject* to) = 0;
};

class EntityKinds {
  public:
    // Makes the manager of a type key that answers more than the common manager does.
    using ManagerMaker = std::function<Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityManagerInterface>(
        const icu::UnicodeString&)>;

    // Makes a new object of the key with no reference taken yet.
    using Maker = std::function<ModelObject*(const icu::UnicodeString& key)>;

    // The maker of a kind constructed from its key alone.
    template <class Kind>
    static Maker makerOf() {
        return [](const icu::UnicodeString& key) -> ModelObject* { return new Kind(key); };
    }

    static bool add(const icu::UnicodeString& typeKey, Maker maker);
    static ModelObject* makeEntity(const icu::UnicodeString& typeKey);

    static bool addObjectClass(const icu::UnicodeString& className, Maker maker);
    static ModelObject* makeObject(const icu::UnicodeString& className);

    // The class of the model object that every new entity of the type key comes with: the entity
    // factory makes it beside the entity and links the two. Empty for types whose entities are
    // made alone (groups, containers) or wrapped around an existing object.
    static bool addModelObjectClass(const icu::UnicodeString& typeKey, const icu::UnicodeString& className);
    static icu::UnicodeString modelObjectClassOf(const icu::UnicodeString& typeKey);

    // What every new model object of a class gets besides itself when a factory makes it (a step
    // its settings and status): run once, right after the object entered the model.
    using Setup = void (*)(ModelObject& object);
    static bool addObjectSetup(const icu::UnicodeString& className, Setup setup);
    static void setUp(ModelObject& object);
    // The entity type whose entities stand for objects of the class; empty when no type names it.
    // A type that names a model-object class stands for it; other classes join here.
    static bool addEntityTypeOfClass(const icu::UnicodeString& className, const icu::UnicodeString& typeKey);
    static icu::UnicodeString entityTypeOf(const icu::UnicodeString& className);

    // The type keys and class names that have a class of their own, in the order of their keys.
    static std::vector<icu::UnicodeString> entityKeys();
    static std::vector<icu::UnicodeString> objectClasses();

    // The manager the entity factory answers for the type key; without one it makes the common one.
    static bool addManager(const icu::UnicodeString& typeKey, ManagerMaker maker);
    static ManagerMaker managerOf(const icu::UnicodeString& typeKey);
};

}  // namespace host
