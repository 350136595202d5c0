#pragma once
// The model objects of parts, instances and assemblies (the model's own and the sub-assemblies it
// places), with their entities, and the builder the workbench models with.

#include <unicode/unistr.h>

#include <memory>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/geometry/bodygeometry.h"
#include "host/api/model/childcreator.h"
#include "host/api/parts/representations.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"

namespace host {

class GeomBodyObject;
class MeshBodyObject;
class Mesh;

class PartObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMPartInterface, Zyn::PersistenceFW::CAEData::IPartInterface,
                           Zyn::EOM::IEOMCompositePartInterface> {
  public:
    explicit PartObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    Zyn::EOM::IEOMObjectSequence getGeomBodies() override;
    Zyn::EOM::IEOMObjectSequence getMeshBodies() override;
    Zyn::EOM::IEOMObjectSequence getObjects() override;
    Zyn::EOM::IEOMObjectSequence getInstances() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IMaterialInterface> getMaterial(std::int32_t scope,
                                                                   std::int32_t index) override;
    Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface> getSectionProperty(std::int32_t scope) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IBehaviorPropertyInterface> getBehaviorProperty(
        std::int32_t scope) override;
    // A panel without a name is named after the part's panels in order: "Layered Panel 1", ...
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface> createLayeredPanel(
        const icu::UnicodeString& name) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface> createPanelOfType(
        const icu::UnicodeString& name, std::uint32_t panelType) override;

  private:
    // The property of kind I that the `index`-th association of the scope assigns, or empty.
    template <class I>
    Zyn::ZynSmartPointer<I> assignedProperty(std::int32_t scope, std::int32_t index);
};

// Where an instance places what it instantiates: shifted by the offset from where its bodies lie.
struct InstancePlacement {
    Zyn::ZynDouble3DPoint offset;
};

class InstanceObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMInstanceInterface, Zyn::EOM::IEOMChildCreatorInterface> {
  public:
    explicit InstanceObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> getPart() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getReferencedObject() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> createChild(const icu::UnicodeString& className,
                                                                    const icu::UnicodeString& name) override;
    // What the instance places (a part or a sub-assembly), which it refers to.
    void place(ModelObject& placed) { setReferences({placed.id()}); }
    // The placed object, or null.
    ModelObject* placed() const;
    // How far the instance shifts what it places; none unless it was placed elsewhere.
    const Zyn::ZynDouble3DPoint& offset() const { return placement_.state().offset; }
    void setOffset(const Zyn::ZynDouble3DPoint& offset);

  private:
    Journaled<InstancePlacement> placement_{this};
};

// The instances that show a body of a part, the part's first instance first; none for a body that
// lies in no part.
std::vector<const InstanceObject*> instancesShowing(const ModelObject& body);
// The instance a piece of a body lies on as the view shows it: the further instance the reference
// names, else the first instance of the body's part; null when the body lies in no part or the
// instance named has left the model.
const InstanceObject* instanceShowing(const EntityReference& piece);

// The model's own assembly, which nothing places, is its own top instance: it answers the instance
// interface, placing itself, so that what joins two top-level parts has an instance to lie in. A
// sub-assembly is placed by an instance object and answers no instance interface of its own.
class AssemblyObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMAssemblyInterface, Zyn::EOM::IEOMInstanceInterface> {
  public:
    explicit AssemblyObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    Zyn::EOM::IEOMObjectSequence getInstances() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> getPart() override { return {}; }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getReferencedObject() override;
    // A sub-assembly is shown by the entity of the instance that places it, so without an entity
    // of its own it answers that entity's interfaces.
    std::int32_t getInterface(const Zyn::ZynUUID& id, void** out) override;
    // The instance that places the assembly, or null for the model's own.
    InstanceObject* placement() const;
    // The entity under which the entities of the assembly's instances hang.
    ModelObject* shownBy() const;
};

class PartEntity final : public EntityImpl<drovek::vorla::appfw::IPartInterface> {
  public:
    explicit PartEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> getPart() override {
        return pointerTo<Zyn::EOM::IEOMPartInterface>(modelObject());
    }
};

class InstanceEntity final : public EntityImpl<drovek::vorla::appfw::IInstanceInterface> {
  public:
    explicit InstanceEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getInstance() override {
        return pointerTo<Zyn::EOM::IEOMInstanceInterface>(modelObject());
    }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IPartInterface> getPartEntity() override;
};

class AssemblyEntity final : public EntityImpl<drovek::vorla::appfw::IAssemblyInterface> {
  public:
    explicit AssemblyEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    // The model's assembly, or the sub-assembly the entity's instance places.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssemblyInterface> getAssembly() override;
};

// The FE part representation of a part instance: its model object refers to the instance.
class FEPartRepEntity final : public EntityImpl<drovek::vorla::appfw::IFEPartRepEntityInterface> {
  public:
    explicit FEPartRepEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getPart() override;
};

// Builds parts, bodies and meshes in the live host's store, each with its entity.
class ModelBuilder {
  public:
    struct BuiltPart {
        PartObject* part = nullptr;
        ModelObject* partEntity = nullptr;
        InstanceObject* instance = nullptr;
        ModelObject* instanceEntity = nullptr;
        GeomBodyObject* body = nullptr;
        MeshBodyObject* meshBody = nullptr;
    };

    struct BuiltAssembly {
        AssemblyObject* assembly = nullptr;
        InstanceObject* instance = nullptr;
        ModelObject* instanceEntity = nullptr;
    };

    // A part named `name` with one body of the given geometry, and its instance in `in` (the
    // model's assembly when null).
    static BuiltPart addPart(const icu::UnicodeString& name, BodyGeometryPtr geometry,
                             AssemblyObject* in = nullptr);
    // A part named `name` whose one body is a mesh of its own, without geometry (as an imported
    // deck gives it), and its instance in `in` (the model's assembly when null).
    static BuiltPart addMeshPart(const icu::UnicodeString& name, Mesh mesh, AssemblyObject* in = nullptr);
    // A further instance of `part` in `in` (the model's assembly when null), with its entity,
    // placing the part `offset` away from where its bodies lie.
    static InstanceObject* addInstance(PartObject& part, AssemblyObject* in = nullptr,
                                       const Zyn::ZynDouble3DPoint& offset = {});
    // A sub-assembly named `name`, placed by an instance of its own in `in` (the model's assembly
    // when null); the instance's entity is an assembly instance.
    static BuiltAssembly addSubAssembly(const icu::UnicodeString& name, AssemblyObject* in = nullptr);
    // The model's assembly, made with its entity on first use.
    static AssemblyObject& assembly();
};

}  // namespace host
