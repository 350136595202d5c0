#pragma once
// How the plug-in makes, finds, wraps and removes entities: the entity factory (with a manager per
// entity type) and the root manager that turns references and ids back into objects. Both answer
// from the model store's indexes. Reached through `ServiceHelper::getEntityFactory` and
// `ServiceHelper::getRootManager`.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace drovek::vorla::appfw {

// The entities of one type, and new ones of it.
class IEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IEntityManager",
                                                        {0x4ad2825bb4574b83, 0x258ac69c6a448aa5}};
    virtual icu::UnicodeString getTypeName() = 0;
    // Live entities of the type in creation order.
    virtual IEntities getEntities() = 0;
    virtual std::uint64_t getCount() = 0;
    // A new entity of the type, named and placed under `parent` (empty: at the root).
    virtual Zyn::ZynSmartPointer<IEntityInterface> createEntity(
        const icu::UnicodeString& name, const Zyn::ZynSmartPointer<IEntityInterface>& parent) = 0;
    ~IEntityManagerInterface() override = default;
};

}  // namespace drovek::vorla::appfw

namespace drovek::vorla::plugin::modeling {

// The modeling plug-in's side of the manager of one entity type: the entities a tool put in its
// keeping, the view's own among them (a tie preview's node-tie glyphs). The manager holds them until
// they are taken out again.
class IBaseEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IBaseEntityManager",
                                                        {0x7d3b6e0a2c914f85, 0xb2c6f49e1a07d358}};
    // Adding what is held, or an empty entity, fails.
    virtual Zyn::ZynResult_22_3 addEntity(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) = 0;
    // Removing what is not held fails.
    virtual Zyn::ZynResult_22_3 removeEntity(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) = 0;
    // What it holds, in the order it was added.
    virtual appfw::IEntities getManagedEntities() = 0;
    ~IBaseEntityManagerInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling

namespace drovek::vorla::appfw {

class IEntityFactoryInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IEntityFactory",
                                                        {0x1df71a31a8835f2e, 0xa41fe5167d7c3050}};

    // A new entity of the type key, named, under `parent` (empty: at the root). With `notify` the
    // observers of the type hear of it (change kind 7). Empty for an empty type key.
    virtual Zyn::ZynSmartPointer<IEntityInterface> createEntity(
        const icu::UnicodeString& typeKey, const icu::UnicodeString& name,
        const Zyn::ZynSmartPointer<IEntityInterface>& parent, bool notify) = 0;
    // The same as the observers call it: name first, then the type key; `flag` 1 announces the new
    // entity to the observers of its type, 0 does not.
    virtual Zyn::ZynSmartPointer<plugin::modeling::IBaseEntityInterface> createEntity(
        const icu::UnicodeString& name, const icu::UnicodeString& typeKey, std::int32_t flag,
        const Zyn::ZynSmartPointer<IEntityInterface>& parent) = 0;
    // A new entity of the type key with the type's default name ("<label>(n)", n counting from 1).
    virtual Zyn::ZynSmartPointer<IEntityInterface> createEntityOfType(const icu::UnicodeString& typeKey) = 0;
    // A new entity of the type key whose parent is `related`.
    virtual Zyn::ZynSmartPointer<IEntityInterface> createRelatedEntity(
        const icu::UnicodeString& typeKey, const icu::UnicodeString& name,
        const Zyn::ZynSmartPointer<IEntityInterface>& related) = 0;
    // The entity of a model object, made (of `typeKey`, named as the object) when it has none.
    virtual Zyn::ZynSmartPointer<IEntityInterface> createEntityForObject(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object,
        const icu::UnicodeString& typeKey) = 0;
    // The entity of a model object, or empty.
    virtual Zyn::ZynSmartPointer<IEntityInterface> getEntityForObject(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) = 0;
    // A new entity of the type key that joins `from` to `to` (an application from an instance's
    // entity to the entity of the load it applies); `flags` 1 announces it to the observers of its
    // type. Empty when either end is empty.
    virtual Zyn::ZynSmartPointer<IEntityInterface> createLinkEntity(
        const icu::UnicodeString& typeKey, std::int32_t flags,
        const Zyn::ZynSmartPointer<IEntityInterface>& from,
        const Zyn::ZynSmartPointer<IEntityInterface>& to) = 0;
    virtual Zyn::ZynSmartPointer<IEntityManagerInterface> getEntityManager(
        const icu::UnicodeString& typeKey) = 0;
    virtual IEntities getEntitiesOfType(const icu::UnicodeString& typeKey) = 0;
    // The live entity of a type with the 32-bit id `IBaseEntityInterface::getId` answers, or empty.
    virtual Zyn::ZynSmartPointer<IEntityInterface> getEntity(const icu::UnicodeString& typeKey,
                                                             std::uint32_t id) = 0;
    // Takes the entity, and the entities it owns, out of the model; its model object stays.
    // Removing what is gone changes nothing.
    virtual Zyn::ZynResult_22_3 removeEntity(const Zyn::ZynSmartPointer<IEntityInterface>& entity) = 0;
    // Removes the entity and its model object with all they own.
    virtual Zyn::ZynResult_22_3 deleteEntity(const Zyn::ZynSmartPointer<IEntityInterface>& entity) = 0;
    virtual Zyn::ZynResult_22_3 deleteEntities(const IEntities& entities) = 0;
    // Takes the entities and their model objects out of the model into the trash bin and answers
    // the trash key (empty when none was in the model).
    virtual icu::UnicodeString deleteEntities(
        const Zyn::ZynSequence<Zyn::ZynSmartPointer<plugin::modeling::IBaseEntityInterface>>& entities) = 0;
    // Puts the entities and their model objects into the trash bin; answers the trash key.
    virtual icu::UnicodeString recycleEntities(const IEntities& entities) = 0;
    // Takes what a trash key holds out of the trash again; an unknown key changes nothing.
    virtual Zyn::ZynResult_22_3 restoreEntities(const icu::UnicodeString& key) = 0;
    // The same, answering the entities it brought back in the order they went in (none for an
    // unknown key).
    virtual IEntities restoreEntitiesOf(const icu::UnicodeString& key) = 0;
    // The same over model objects: each goes into the trash with its entity, and the restore
    // answers the model objects it brought back (none for an unknown key).
    virtual icu::UnicodeString recycleObjects(const Zyn::EOM::IEOMObjectSequence& objects) = 0;
    virtual Zyn::EOM::IEOMObjectSequence restoreObjects(const icu::UnicodeString& key) = 0;
    // A display entity of the view (not of the model) of the type, named; `flag` and `parent` are the
    // caller's and do not place it. Empty for a type that is no display entity.
    virtual Zyn::ZynSmartPointer<IEntityInterface> createDisplayEntity(
        const icu::UnicodeString& name, const icu::UnicodeString& typeKey, std::int32_t flag,
        const Zyn::ZynSmartPointer<IEntityInterface>& parent) = 0;
    // The view lets a display entity go; failure for one that is not, or is gone already.
    virtual Zyn::ZynResult_22_3 deleteDisplayEntity(const Zyn::ZynSmartPointer<IEntityInterface>& entity) = 0;
    // The reference entities (`entitytype::RefEntity`) that stand for the entity elsewhere.
    virtual IEntities getRefEntities(const Zyn::ZynSmartPointer<IEntityInterface>& entity) = 0;

    ~IEntityFactoryInterface() override = default;
};

class IRootManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IRootManager",
                                                        {0x648d571ff6e01fb9, 0xf28c9bc031904d4d}};
    // The live object of a store id (entity or model object), or empty.
    virtual Zyn::ZynIService findObject(std::int64_t id) = 0;
    // The live entity a reference names, or empty.
    virtual Zyn::ZynSmartPointer<IEntityInterface> getEntity(const host::EntityReference& reference) = 0;
    // The stored object that holds what a reference names, as `host::IPFWSupportInterface`
    // (host/api/mesh/pfwsupport.h): a mesh for the mesh, its nodes and its elements; empty for a
    // reference to anything else.
    virtual Zyn::ZynIService getSupportObject(const host::EntityReference& reference) = 0;
    ~IRootManagerInterface() override = default;
};

}  // namespace drovek::vorla::appfw
