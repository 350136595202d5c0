#pragma once
// The service behind the orientation panel shared by the tools that place oriented objects: the
// panel's data service runs its methods by name, the coordinate-system tool reports changes of
// the model's systems, and the tools open and close their sessions with it.

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIObjectOrientationBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIObjectOrientationBizLogic",
        {0x5f2dbc6510d53fd9, 0x98ba89c4094a9f0f}};

    // Runs the panel method of that name ("initDataStruct", "setUseIntegCoordSysTag", ...); an
    // unknown name does nothing.
    virtual void invokeDataServiceMethod(std::string name) = 0;
    // Coordinate systems were added, removed or renamed.
    virtual void coordSysListChanged() = 0;
    // The tool (a `ZynIOrientationClientInterface`) opens the orientation panel.
    virtual void startSession(const Zyn::ZynIService& client) = 0;
    virtual void endSession(const Zyn::ZynIService& client) = 0;
    // Paints the highlight of the coordinate system in use again.
    virtual void refreshHighlight() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
