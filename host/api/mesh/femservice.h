#pragma once
// The mesh plug-in's service, found by its name through the plug-in support's service lookup: what
// it lets a tool do with mesh bodies as the view draws them.

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/mesh/femesh.h"

namespace host {

inline constexpr const char* FEMServiceName = "drovek.vorla.plugin.fem.FEMService";

using MeshBodyPointer = Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshBodyInterface>;

// How the view draws mesh bodies.
class ZynIMeshDisplayInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.FEM.ZynIMeshDisplay",
                                                        {0x5a0e93c17b2d4f68, 0xc41f7d09e3a6b852}};
    // Draws each mesh body in the colour (0xAARRGGBB). A body that is no longer in the model is
    // skipped; failure when no body of the list is.
    virtual Zyn::ZynResult_22_3 setMeshBodiesColor(const Zyn::ZynSequence<MeshBodyPointer>& bodies,
                                                   std::uint32_t argb) = 0;
    ~ZynIMeshDisplayInterface() override = default;
};

class ZynIFEMServiceInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.FEM.ZynIFEMService",
                                                        {0x8e27b4d0196c4a3f, 0xb7d52e8c0f41a69d}};
    virtual Zyn::ZynSmartPointer<ZynIMeshDisplayInterface> getMeshDisplay() = 0;
    ~ZynIFEMServiceInterface() override = default;
};

}  // namespace host
