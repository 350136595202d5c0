#pragma once
// The model objects of parts, instances and the assembly, with their entities, and the builder
// the workbench models with.

#include <unicode/unistr.h>

#include <memory>

#include "host/api/geometry/bodygeometry.h"
#include "host/api/model/part.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"

namespace host {

class GeomBodyObject;

class PartObject final : public EOMObjectImpl<Zyn::EOM::IEOMPartInterface> {
  public:
    explicit PartObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    Zyn::EOM::IEOMObjectSequence getGeomBodies() override;
    Zyn::EOM::IEOMObjectSequence getMeshBodies() override;
    Zyn::EOM::IEOMObjectSequence getInstances() override;
};

class InstanceObject final : public EOMObjectImpl<Zyn::EOM::IEOMInstanceInterface> {
  public:
    explicit InstanceObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> getPart() override;
    // The instantiated part, which the instance refers to.
    void setPart(PartObject& part) { setReferences({part.id()}); }
};

class AssemblyObject final : public EOMObjectImpl<Zyn::EOM::IEOMAssemblyInterface> {
  public:
    explicit AssemblyObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    Zyn::EOM::IEOMObjectSequence getInstances() override;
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
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssemblyInterface> getAssembly() override {
        return pointerTo<Zyn::EOM::IEOMAssemblyInterface>(modelObject());
    }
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
    };

    // A part named `name` with one body of the given geometry, and its instance in the assembly.
    static BuiltPart addPart(const icu::UnicodeString& name, BodyGeometryPtr geometry);
    // A further instance of `part` in the assembly, with its entity.
    static InstanceObject* addInstance(PartObject& part);
    // The model's assembly, made with its entity on first use.
    static AssemblyObject& assembly();
};

}  // namespace host
