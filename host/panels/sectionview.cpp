#include "host/api/panels/sectionview.h"

#include <memory>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/panels/pmaccessmanager.h"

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

// An element of the mesh plug-in's presentation model, named by its path from the root.
class PanelElement final : public Zyn::Framework::ZynObjectImpl<IUIElementInterface> {
  public:
    explicit PanelElement(std::string path) : path_(std::move(path)) {}

    Zyn::ZynSmartPointer<IUIElementInterface> getChild(const std::string& name) override {
        const std::string path = path_.empty() ? name : path_ + "/" + name;
        if (model()->findElement(path) == nullptr) {
            return {};
        }
        return Zyn::ZynSmartPointer<IUIElementInterface>(new PanelElement(path));
    }
    std::string getVisibility() override { return model()->visibility(path_); }
    Zyn::ZynAny_22_3 getValue() override {
        const auto* element = model()->findElement(path_);
        return element == nullptr ? Zyn::ZynAny_22_3() : element->value;
    }
    void setValue(const Zyn::ZynAny_22_3& value) override { model()->setElementValue(path_, value); }

  private:
    static PresentationModel* model() {
        return IPMAccessManager::instance().getPresentationModel(FEMPluginPMName);
    }
    std::string path_;
};

class FEMPanel final : public Zyn::Framework::ZynObjectImpl<IPresentationModelInterface> {
  public:
    Zyn::ZynSmartPointer<IUIElementInterface> getRootElement() override {
        return Zyn::ZynSmartPointer<IUIElementInterface>(new PanelElement({}));
    }
};

class FEMPanelService final : public Zyn::Framework::ZynObjectImpl<ZynIFEMPluginPMInterface> {
  public:
    Zyn::ZynSmartPointer<IPresentationModelInterface> getPresentationModel() override {
        return Zyn::ZynSmartPointer<IPresentationModelInterface>(new FEMPanel());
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
