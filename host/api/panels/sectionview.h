#pragma once
// The section view and the mesh plug-in's panel. The section view shows cuts through the model;
// while it is on, the mesh faces stay shown. The mesh plug-in's panel holds the toggle
// ("UI 16 Mesh Face" / "MeshFaceToggle") through which tools show the mesh faces while they need
// them; its "ShowMeshFace" command switches the display. The panel's elements are those of the
// presentation model `FEMPluginPMName`, named by their path ("UI 16 Mesh Face/MeshFaceToggle"),
// reached as `IUIElementInterface` (`host/api/panels/uielement.h`).
// All of it is view state.

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/panels/uielement.h"

namespace host {

inline constexpr const char* FEMPluginPMName = "FEMPluginPM";
inline constexpr const char* MeshFacePanelItem = "UI 16 Mesh Face";
inline constexpr const char* MeshFaceToggleItem = "MeshFaceToggle";

class ZynISectionViewInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Gui.ZynISectionView",
                                                        {0x3a6f1d9c2e7b4058, 0x9b4e2c7a1f5d3068}};
    // True while the section view is on.
    virtual bool isSectionViewOn() = 0;
    ~ZynISectionViewInterface() override = default;
};

class ZynIFEMPluginPMInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.FEM.ZynIFEMPluginPM",
                                                        {0x2f9c4e1a7b3d5068, 0xc74e1b8a2d6f3059}};
    virtual Zyn::ZynSmartPointer<IPresentationModelInterface> getPresentationModel() = 0;
    ~ZynIFEMPluginPMInterface() override = default;
};

// The readable side: whether the section view is on and whether mesh faces are shown.
class MeshFaceDisplay {
  public:
    static MeshFaceDisplay& instance();
    static void startFresh();

    void setSectionViewOn(bool on) { sectionViewOn_ = on; }
    bool isSectionViewOn() const { return sectionViewOn_; }
    // "ShowMeshFace": the mesh faces are shown or hidden; `event` says who asked.
    void showMeshFaces(bool shown, int event);
    bool meshFacesShown() const { return shown_; }
    int lastEvent() const { return lastEvent_; }
    int switches() const { return switches_; }

  private:
    bool sectionViewOn_ = false;
    bool shown_ = false;
    int lastEvent_ = 0;
    int switches_ = 0;
};

}  // namespace host
