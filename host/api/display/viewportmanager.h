#pragma once
// The shell plug-in's managers as the tools reach them: the manager of the view's viewports, each
// named, whose viewports keep attributes of the entities they show. The headless host has one
// viewport, "test", and three attributes: "visibility", whether the entity is shown (a bool);
// "rendermode", how it is drawn (a 32-bit integer, as "SetDisplayAttributeEx" sets it); and
// "transparency", how far the view sees through it (a double from 0, opaque, to 1).
// `ServiceHelper::getShellEntities` hands the managers out.

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"

namespace host {

class IViewportInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Shell.IViewport",
                                                        {0xfa23fa7f99e5c58b, 0x7b87647f8151f535}};
    // The entity's attribute `key`; failure, the value untouched, for a key the viewport does not keep.
    virtual Zyn::ZynResult_22_3 getAttribute(const std::string& key, const EntityReference& entity,
                                             Zyn::ZynAny_22_3& value) = 0;
    // Failure, nothing changed, for an unknown key or a value of another type. `redraw` asks the
    // view to show the change at once.
    virtual Zyn::ZynResult_22_3 setAttribute(const std::string& key, const EntityReference& entity,
                                             const Zyn::ZynAny_22_3& value, bool redraw) = 0;
};

class IViewportManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Shell.IViewportManager",
                                                        {0x324fb37697d9a1e1, 0xc3d292761cdfe2e3}};
    // The viewport of that name; empty for a name no viewport has.
    virtual Zyn::ZynSmartPointer<IViewportInterface> getViewport(const std::string& name) = 0;
};

class IGetManagersInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Shell.IGetManagers",
                                                        {0xdf9ad4a6c5d5a13c, 0xe92504be695102bd}};
    virtual Zyn::ZynSmartPointer<IViewportManagerInterface> getViewportManager() = 0;
};

namespace viewport {
inline constexpr const char* Test = "test";
inline constexpr const char* Visibility = "visibility";
inline constexpr const char* RenderMode = "rendermode";
inline constexpr const char* Transparency = "transparency";
}  // namespace viewport

}  // namespace host
