#pragma once
// A panel's elements as the plug-in reaches them through the host's presentation-model services:
// a presentation model is found by name, an element by name below its model or its parent
// element, and an element shows its state ("Visible" or "Hidden"), whether it is enabled, its
// value and its named properties: a number box's default text and whether it shows it in place of
// its number, a split button's check mark. Behind them are the elements of `PresentationModel`
// (`host/api/panels/pmaccessmanager.h`), named there by their path from the model.

#include <cstdint>
#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace host {

// The states an element shows.
namespace elementstate {
inline constexpr const char* Visible = "Visible";
inline constexpr const char* Hidden = "Hidden";
}  // namespace elementstate

// The named properties of elements the host's panels know.
namespace elementproperty {
// A number box's text shown in place of its number (a string) while "UseDefaultValue" is true.
inline constexpr const char* DefaultValueString = "DefaultValueString";
inline constexpr const char* UseDefaultValue = "UseDefaultValue";
// Whether a split button is checked (a bool).
inline constexpr const char* ActionButtonIsChecked = "ACTIONBUTTONISCHECKED";
}  // namespace elementproperty

// The value an element holds, as an object of its own: what a tool hands a number box.
class IValueInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Gui.IValue",
                                                        {0x4b8e2d6f1a3c5079, 0xd27a5e9c3f1b6048}};
    virtual Zyn::ZynAny_22_3 getValue() = 0;
    virtual void setValue(const Zyn::ZynAny_22_3& value) = 0;
    ~IValueInterface() override = default;
};

// One element of a panel.
class IUIElementInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Gui.IUIElement",
                                                        {0x7c2e4a1f9d3b5068, 0xa15d8e3c6b2f4097}};
    // Empty when the panel has no such element.
    virtual Zyn::ZynSmartPointer<IUIElementInterface> getChild(const std::string& name) = 0;
    // `elementstate::Visible` or `elementstate::Hidden`.
    virtual std::string getVisibility() = 0;
    virtual void setVisibility(const std::string& state) = 0;
    virtual bool isEnabled() = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Empty when the property was never set.
    virtual Zyn::ZynAny_22_3 getProperty(const std::string& key) = 0;
    virtual void setProperty(const std::string& key, const Zyn::ZynAny_22_3& value) = 0;
    virtual Zyn::ZynAny_22_3 getValue() = 0;
    virtual void setValue(const Zyn::ZynAny_22_3& value) = 0;
    // The element's value as an object of its own.
    virtual Zyn::ZynSmartPointer<IValueInterface> getValueObject() = 0;
    ~IUIElementInterface() override = default;
};

class IPresentationModelInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Gui.IPresentationModel",
                                                        {0x5d1b3f7a2c9e4086, 0xb63a9d1e4c7f2058}};
    virtual Zyn::ZynSmartPointer<IUIElementInterface> getRootElement() = 0;
    // The element of that name at the model's top; empty when it has none.
    virtual Zyn::ZynSmartPointer<IUIElementInterface> getChild(const std::string& name) = 0;
    ~IPresentationModelInterface() override = default;
};

// The host's presentation models, the panels of the running gestures' tools and the application
// frame's menus and bars alike.
class IPluginPMInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Gui.IPluginPM",
                                                        {0x6e3a1c8f5b2d4097, 0xe81b4f7a2c6d3059}};
    // Where a model is looked for: among the panels of the gestures' tools, or among the frame's
    // menus and bars.
    static constexpr std::int32_t GesturePanels = 1;
    static constexpr std::int32_t FrameMenus = 2;
    // Whether a model not yet shown is made.
    static constexpr std::int32_t FindOnly = 0;
    static constexpr std::int32_t MakeWhenMissing = 1;

    // The model of that name in `area`; empty for an area the host does not have, or for a model
    // not yet shown when `lookup` is `FindOnly`.
    virtual Zyn::ZynSmartPointer<IPresentationModelInterface> getPresentationModel(const std::string& name,
                                                                                   std::int32_t area,
                                                                                   std::int32_t lookup) = 0;
    // The panels of a gesture's tool; with `make` false empty while the gesture never showed them.
    virtual Zyn::ZynSmartPointer<IPresentationModelInterface> getGesturePanels(const std::string& gesture,
                                                                               bool make) = 0;
    ~IPluginPMInterface() override = default;
};

}  // namespace host
