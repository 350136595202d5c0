/*
 * Lets tools reach the mesh service by name and tracks whether the plug-in behind it counts as
 * loaded. publish hands a new factory to the publisher; the factory raises a shared counter when
 * built and lowers it once when let go. While the counter is above zero, getFEMCompAccess gives
 * out component access, and otherwise an empty service. The factory makes a new service for each
 * request, and that service leads to the display that colours mesh bodies.
 */
#include "host/display/femservice.h"

#include <atomic>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/mesh/femservice.h"
#include "host/api/model/eomobject.h"
#include "host/display/displaystate.h"
#include "host/mesh/childmeshes.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

// The mesh body the view draws, for a body the model still holds.
MeshBodyObject* liveMeshBody(const MeshBodyPointer& body) {
    // The handle may lead to an object that stands for another, so the cast is made on the
    // underlying one. Null is turned away before underlyingObject is called.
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
        // One coloured body is enough for success: of three bodies with two dead, the third is
        // coloured and the call succeeds. It fails when none is live or the list is empty.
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

// How many publishers hold the plug-in's factory: the plug-in is loaded while one does.
std::atomic<int> loadedPlugins{0};

class FEMServiceFactory final
    : public Zyn::Framework::ZynObjectImpl<Zyn::Framework::ZynIServiceFactoryInterface> {
  public:
    FEMServiceFactory() { loadedPlugins.fetch_add(1); }
    ~FEMServiceFactory() override { letGo(); }

    std::string getName() override { return FEMServiceName; }
    Zyn::ZynIService getServiceInstance(const std::string& /*parameters*/,
                                        Zyn::ZynResult_22_3& result) override {
        result = {};
        return Zyn::ZynIService(new FEMService());
    }
    // The publisher lets it go: the plug-in is unloaded.
    void orphanFactory() override { letGo(); }
    bool checkServiceUnpublish() override { return true; }

  private:
    // Reached from both orphanFactory and the destructor. The flag makes the second call do
    // nothing; without it one factory would be subtracted twice and the plug-in would seem
    // unloaded while another publisher still held it.
    void letGo() {
        if (!orphaned_) {
            orphaned_ = true;
            loadedPlugins.fetch_sub(1);
        }
    }

    bool orphaned_ = false;
};

}  // namespace

// Callers must be ready for an empty service, before publish as well as after the last factory is
// let go.
Zyn::ZynIService ServiceHelper::getFEMCompAccess() {
    return loadedPlugins.load() > 0 ? makeFEMCompAccess() : Zyn::ZynIService();
}

void femservice::publish(
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher) {
    if (!publisher.isNull()) {
        (void)publisher->publish(
            FEMServiceName,
            Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceFactoryInterface>(new FEMServiceFactory()));
    }
}

}  // namespace host
