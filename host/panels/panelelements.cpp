/*
 * Gives the plug-in framework objects through which it finds, reads and changes the host's
 * presentation models. A caller takes the service from getPMService(), asks it for a model by
 * name, and walks from that model to its child elements. The objects are created on request and
 * resolve their model name in the store again at each access, so two objects made for the same
 * path show the same state.
 */
#include "host/panels/panelelements.h"

#include <utility>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/panels/pmaccessmanager.h"

namespace host {
namespace {

// Makes the model when the store lacks it, so code that must leave the store unchanged asks
// findPresentationModel() first, as existing() does.
PresentationModel& storedModel(const std::string& name) {
    return *IPMAccessManager::instance().getPresentationModel(name);
}

// The value an element holds, handed out on its own.
class ElementValue final : public Zyn::Framework::ZynObjectImpl<IValueInterface> {
  public:
    ElementValue(std::string model, std::string path) : model_(std::move(model)), path_(std::move(path)) {}

    Zyn::ZynAny_22_3 getValue() override {
        const auto* element = storedModel(model_).findElement(path_);
        // A path that no longer leads to an element reads as an empty value, not as an error.
        return element == nullptr ? Zyn::ZynAny_22_3() : element->value;
    }
    void setValue(const Zyn::ZynAny_22_3& value) override {
        storedModel(model_).setElementValue(path_, value);
    }

  private:
    std::string model_;
    std::string path_;
};

// An element of a presentation model, named by its path from the model; the empty path is the
// model's root.
class PanelElement final : public Zyn::Framework::ZynObjectImpl<IUIElementInterface> {
  public:
    PanelElement(std::string model, std::string path) : model_(std::move(model)), path_(std::move(path)) {}

    Zyn::ZynSmartPointer<IUIElementInterface> getChild(const std::string& name) override {
        return childOf(model_, path_, name);
    }
    std::string getVisibility() override { return storedModel(model_).visibility(path_); }
    void setVisibility(const std::string& state) override { storedModel(model_).setVisibility(path_, state); }
    bool isEnabled() override {
        const auto* element = storedModel(model_).findElement(path_);
        // A missing element counts as enabled; only an element that is present and switched off
        // gives false.
        return element == nullptr || element->enabled;
    }
    void setEnabled(bool enabled) override { storedModel(model_).setEnabled(path_, enabled); }
    Zyn::ZynAny_22_3 getProperty(const std::string& key) override {
        return storedModel(model_).elementProperty(path_, key);
    }
    void setProperty(const std::string& key, const Zyn::ZynAny_22_3& value) override {
        storedModel(model_).setElementProperty(path_, key, value);
    }
    // Reading and writing go through a value object made for the call, so they agree with what a
    // caller sees through getValueObject().
    Zyn::ZynAny_22_3 getValue() override { return getValueObject()->getValue(); }
    void setValue(const Zyn::ZynAny_22_3& value) override { getValueObject()->setValue(value); }
    Zyn::ZynSmartPointer<IValueInterface> getValueObject() override {
        return Zyn::ZynSmartPointer<IValueInterface>(new ElementValue(model_, path_));
    }

    // The child of that name below `parent`, or empty when the model has no such element.
    static Zyn::ZynSmartPointer<IUIElementInterface> childOf(const std::string& model,
                                                             const std::string& parent,
                                                             const std::string& name) {
        const std::string path = PresentationModel::childPath(parent, name);
        // The lookup uses the full path, so a name that exists elsewhere in the model is not found
        // here. An empty name is refused outright, whatever path it would have produced.
        if (name.empty() || storedModel(model).findElement(path) == nullptr) {
            return {};
        }
        return Zyn::ZynSmartPointer<IUIElementInterface>(new PanelElement(model, path));
    }

  private:
    std::string model_;
    std::string path_;
};

// A model and its root element both search from the empty path, so getChild() gives the same child
// on either of them.
class PanelModel final : public Zyn::Framework::ZynObjectImpl<IPresentationModelInterface> {
  public:
    explicit PanelModel(std::string name) : name_(std::move(name)) {}

    Zyn::ZynSmartPointer<IUIElementInterface> getRootElement() override {
        return Zyn::ZynSmartPointer<IUIElementInterface>(new PanelElement(name_, {}));
    }
    Zyn::ZynSmartPointer<IUIElementInterface> getChild(const std::string& name) override {
        return PanelElement::childOf(name_, {}, name);
    }

  private:
    std::string name_;
};

// The gestures' panels and the frame's menus live in one store, by name.
class PluginPMService final : public Zyn::Framework::ZynObjectImpl<IPluginPMInterface> {
  public:
    Zyn::ZynSmartPointer<IPresentationModelInterface> getPresentationModel(const std::string& name,
                                                                           std::int32_t area,
                                                                           std::int32_t lookup) override {
        // The area only decides whether the request is accepted and does not select a store: one
        // name asked for under GesturePanels and then under FrameMenus reaches the same model.
        if (area != GesturePanels && area != FrameMenus) {
            return {};
        }
        // A lookup value other than MakeWhenMissing, not just FindOnly, is treated as a search
        // that makes nothing.
        return lookup == MakeWhenMissing ? presentationModelNamed(name) : existing(name);
    }
    Zyn::ZynSmartPointer<IPresentationModelInterface> getGesturePanels(const std::string& gesture,
                                                                       bool make) override {
        return getPresentationModel(gesture, GesturePanels, make ? MakeWhenMissing : FindOnly);
    }

  private:
    static Zyn::ZynSmartPointer<IPresentationModelInterface> existing(const std::string& name) {
        // The check has to come before presentationModelNamed(), which would make the model and so
        // turn a mere question into a change of the store.
        if (name.empty() || IPMAccessManager::instance().findPresentationModel(name) == nullptr) {
            return {};
        }
        return presentationModelNamed(name);
    }
};

}  // namespace

// The store is touched before the wrapper is built, so the model exists even if the caller never
// uses the result, and a later FindOnly request for the name succeeds.
Zyn::ZynSmartPointer<IPresentationModelInterface> presentationModelNamed(const std::string& name) {
    (void)storedModel(name);
    return Zyn::ZynSmartPointer<IPresentationModelInterface>(new PanelModel(name));
}

// A new service object on each call loses nothing, because the object has no fields of its own.
Zyn::ZynIService ServiceHelper::getPMService() {
    return Zyn::ZynSmartPointer<IPluginPMInterface>(new PluginPMService());
}

}  // namespace host
