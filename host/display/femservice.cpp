#include "host/display/femservice.h"

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/mesh/femservice.h"
#include "host/api/model/eomobject.h"
#include "host/display/displaystate.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

// The mesh body the view draws, for a body the model still holds.
MeshBodyObject* liveMeshBody(const MeshBodyPointer& body) {
    ModelObject* object = modelObjectOf(body);
    if (object == nullptr) {
        return nullptr;
    }
    auto* mesh = dynamic_cast<MeshBodyObject*>(underlyingObject(object));
    return mesh != nullptr && mesh->live() ? mesh : nullptr;
}

class MeshDisplay final : public Zyn::Framework::ZynObjectImpl<ZynIMeshDisplayInterface> {
  public:
    Zyn::ZynResult_22_3 setMeshBodiesColor(const Zyn::ZynSequence<MeshBodyPointer>& bodies,
                                           std::uint32_t argb) override {
        bool coloured = false;
        for (const auto& body : bodies) {
            if (MeshBodyObject* mesh = liveMeshBody(body)) {
                DisplayState::instance().setEntityColor(
                    PluginHelper::getDisplayReference(pointerTo<Zyn::EOM::IEOMObjectInterface>(mesh)), argb);
                coloured = true;
            }
        }
        return coloured ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
    }
};

class FEMService final : public Zyn::Framework::ZynObjectImpl<ZynIFEMServiceInterface> {
  public:
    Zyn::ZynSmartPointer<ZynIMeshDisplayInterface> getMeshDisplay() override {
        return Zyn::ZynSmartPointer<ZynIMeshDisplayInterface>(new MeshDisplay());
    }
};

class FEMServiceFactory final
    : public Zyn::Framework::ZynObjectImpl<Zyn::Framework::ZynIServiceFactoryInterface> {
  public:
    std::string getName() override { return FEMServiceName; }
    Zyn::ZynIService getServiceInstance(const std::string& /*parameters*/,
                                        Zyn::ZynResult_22_3& result) override {
        result = {};
        return Zyn::ZynIService(new FEMService());
    }
    void orphanFactory() override {}
    bool checkServiceUnpublish() override { return true; }
};

}  // namespace

void femservice::publish(
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher) {
    if (!publisher.isNull()) {
        (void)publisher->publish(
            FEMServiceName,
            Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceFactoryInterface>(new FEMServiceFactory()));
    }
}

}  // namespace host
