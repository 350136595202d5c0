#include "host/api/panels/sectionview.h"

#include <memory>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/panels/panelelements.h"

namespace host {
namespace {

MeshFaceDisplay& liveDisplay() {
    static MeshFaceDisplay display;
    return display;
}

class SectionViewService final : public Zyn::Framework::ZynObjectImpl<ZynISectionViewInterface> {
  public:
    bool isSectionViewOn() override { return MeshFaceDisplay::instance().isSectionViewOn(); }
};

class FEMPanelService final : public Zyn::Framework::ZynObjectImpl<ZynIFEMPluginPMInterface> {
  public:
    Zyn::ZynSmartPointer<IPresentationModelInterface> getPresentationModel() override {
        return presentationModelNamed(FEMPluginPMName);
    }
};

}  // namespace

MeshFaceDisplay& MeshFaceDisplay::instance() {
    return liveDisplay();
}

void MeshFaceDisplay::startFresh() {
    liveDisplay() = MeshFaceDisplay();
}

void MeshFaceDisplay::showMeshFaces(bool shown, int event) {
    shown_ = shown;
    lastEvent_ = event;
    ++switches_;
}

Zyn::ZynIService ServiceHelper::getSectionViewService() {
    return Zyn::ZynSmartPointer<ZynISectionViewInterface>(new SectionViewService());
}

Zyn::ZynIService ServiceHelper::getFEMPMService() {
    return Zyn::ZynSmartPointer<ZynIFEMPluginPMInterface>(new FEMPanelService());
}

}  // namespace host
