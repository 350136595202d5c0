#pragma once
// The host's panels as presentation models: each is found by name (the gravity panel, the display
// menu, the section panel) and holds the values it shows by key, its UI elements (visibility
// "Visible"/"Hidden", enabled, position, value), its apply switch and the named notifications it
// received. An element is named by its path from the model, each step a child of the one before
// ("Modeling.CT.EditThickContainer/Modeling.CT.OffsetDimBox"), and keeps named properties besides
// its value (a number box's default text, a split button's check mark). A panel whose layout the host knows
// declares its fields, and takes a typed value only for a field it has and only of that field's kind. The
// workbench types values into a model as a user would; a listener set on the model (the running tool's
// property-change handler) hears each value the panel took. Panels are view state: nothing here is journaled.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zynresult.h"
#include "host/api/entity/entityreferencelist.h"

namespace drovek::vorla::plugin::modeling {
class IBizlogicFactory;
}  // namespace drovek::vorla::plugin::modeling

namespace host {

class IARPivotViewModel;

// What a panel's field takes.
enum class PanelValueKind : std::uint8_t {
    Text,       // a text box
    Number,     // a real number, single or double
    Choice,     // the index of the chosen option
    Flag,       // a check box
    Numbers,    // a list of real numbers
    UnitValue,  // a number with its unit
    MaybeSet,   // a number that may be left unset
};

// One field of a panel's layout.
struct PanelField {
    std::string key;
    PanelValueKind kind = PanelValueKind::Text;
};

// Whether `value` is of the kind a field takes.
bool isOfKind(const Zyn::ZynAny_22_3& value, PanelValueKind kind);

// What a panel tells the tool registered with it: the panel opened or closed, a named event, and
// the entities the user selected in it (a material in the material panel).
class IPMEventHandler {
  public:
    virtual ~IPMEventHandler() = default;
    virtual void onPanelOpened() {}
    virtual void onPanelClosed() {}
    virtual void onPanelEvent(const std::string& name) { (void)name; }
    virtual void onPropertySelected(
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& selected) = 0;
    virtual void onPanelRefreshed() {}
};

class PresentationModel {
  public:
    using Listener = std::function<void(const std::string& key, const Zyn::ZynAny_22_3& value)>;

    struct Notification {
        std::string key;
        Zyn::ZynAny_22_3 value;
        bool flag = false;
    };

    struct Element {
        bool visible = true;
        bool enabled = true;
        int x = 0;
        int y = 0;
        Zyn::ZynAny_22_3 value;
        // By key, in the order of the keys.
        std::map<std::string, Zyn::ZynAny_22_3> properties;
    };

    // The path of a child element: "<parent>/<name>", or the name alone below the model itself.
    static std::string childPath(const std::string& parent, const std::string& name);

    explicit PresentationModel(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // The value shown under a key; empty when none was set.
    Zyn::ZynAny_22_3 getValue(const std::string& key) const;
    bool hasValue(const std::string& key) const { return values_.count(key) != 0; }
    // The tool sets a shown value. `notify` true also tells the listener, as the panel echoes a
    // change it did not make itself.
    void setValue(const std::string& key, const Zyn::ZynAny_22_3& value, bool notify = false);
    // The user types a value: it is shown, and the listener hears it. A panel with a layout refuses
    // a key it has no field for, a value of another kind than its field's and a number that is not
    // finite (NaN, an infinity, one of a list), with an error message that names the field and the
    // value: the value is not taken, the field keeps what it showed, nobody hears it, and the
    // answer is false. This is the one check of the reals a panel hands to a tool.
    bool typeValue(const std::string& key, const Zyn::ZynAny_22_3& value);
    // A panel whose values live in the record of its data service: each value the user types goes
    // to `writer` first, and one it refuses is neither shown nor heard. Its Apply is `apply`.
    using RecordWriter = std::function<bool(const std::string& key, const Zyn::ZynAny_22_3& value)>;
    using ApplyAction = std::function<Zyn::ZynResult_22_3()>;
    void bindRecord(RecordWriter writer, ApplyAction apply);
    bool hasApplyAction() const { return static_cast<bool>(apply_); }
    // The user presses the panel's own Apply; the generic failure for a panel without one.
    Zyn::ZynResult_22_3 pressApply() const;
    // The listener; an empty one stops the reports.
    void setListener(Listener listener) { listener_ = std::move(listener); }
    bool hasListener() const { return static_cast<bool>(listener_); }
    // The panel's values in the order they were first set, as its Apply hands them over.
    Zyn::CmdParameters values() const;

    // The panel's fields; without any, the host does not know the layout and takes every value.
    void declareFields(const std::vector<PanelField>& fields);
    bool hasLayout() const { return !fields_.empty(); }

    // A named notification of the tool to the panel ("syncODMBtnStatus", "UpdateGroupPanel").
    void notify(const std::string& key, const Zyn::ZynAny_22_3& value, bool flag);
    const std::vector<Notification>& notifications() const { return notifications_; }

    // UI elements by name; an element is made visible and enabled on first mention.
    Element& element(const std::string& item);
    const Element* findElement(const std::string& item) const;
    void setVisibility(const std::string& item, const std::string& visibility);
    // "Visible" or "Hidden".
    std::string visibility(const std::string& item) const;
    void show(const std::string& item, bool shown) { element(item).visible = shown; }
    void setEnabled(const std::string& item, bool enabled) { element(item).enabled = enabled; }
    void move(const std::string& item, int x, int y);
    void setElementValue(const std::string& item, const Zyn::ZynAny_22_3& value) {
        element(item).value = value;
    }
    void setElementProperty(const std::string& item, const std::string& key, const Zyn::ZynAny_22_3& value) {
        element(item).properties.insert_or_assign(key, value);
    }
    // Empty when the element or its property was never set.
    Zyn::ZynAny_22_3 elementProperty(const std::string& item, const std::string& key) const;

    // The panel itself.
    void activatePanel(int code);
    void deactivatePanel(int code);
    bool isActive() const { return active_; }
    int activationCode() const { return activationCode_; }
    void setApplyEnabled(bool enabled) { applyEnabled_ = enabled; }
    bool isApplyEnabled() const { return applyEnabled_; }
    // Auto-apply: the panel applies a complete pick at once. The workbench sets it as a user would.
    bool isAutoApply() const { return autoApply_; }
    void setAutoApply(bool autoApply) { autoApply_ = autoApply; }

    // The tool that hears what the user selects in the panel; null registers none.
    void registerEventHandler(IPMEventHandler* handler) { eventHandler_ = handler; }
    IPMEventHandler* eventHandler() const { return eventHandler_; }
    // The user selects entities in the panel: the registered tool hears them. False when no tool
    // is registered.
    bool selectEntities(const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& selected);
    // Whether picked targets wait for the user to confirm them.
    void setPendingTargets(bool pending) { pendingTargets_ = pending; }
    bool hasPendingTargets() const { return pendingTargets_; }

    // "<name>: key=value, ...", then one line per element with its value and properties.
    std::string describe() const;

  private:
    // Whether every real number the value holds is finite; tells the user of the first that is not.
    bool takesEveryReal(const std::string& key, const Zyn::ZynAny_22_3& value, PanelValueKind kind) const;

    std::string name_;
    std::map<std::string, Zyn::ZynAny_22_3> values_;
    // The keys of `values_` in the order they were first set.
    std::vector<std::string> order_;
    std::map<std::string, PanelValueKind> fields_;
    std::vector<Notification> notifications_;
    std::map<std::string, Element> elements_;
    Listener listener_;
    RecordWriter recordWriter_;
    ApplyAction apply_;
    bool active_ = false;
    int activationCode_ = 0;
    bool applyEnabled_ = false;
    bool autoApply_ = false;
    IPMEventHandler* eventHandler_ = nullptr;
    bool pendingTargets_ = false;
};

class IPMAccessManager {
  public:
    // The presentation models of the live host.
    static IPMAccessManager& instance();
    static void startFresh();

    // The model of that name, made empty on first use.
    PresentationModel* getPresentationModel(const std::string& name);
    // The model of that name, or null when nobody used it yet.
    const PresentationModel* findPresentationModel(const std::string& name) const;
    std::vector<std::string> names() const;
    std::string describe() const;

  private:
    std::map<std::string, std::unique_ptr<PresentationModel>> models_;
};

// The utility library's access to the host's user-interface services and to the registry of the
// loaded modeling library, through which feature code reaches another feature's object.
class InterfaceStub {
  public:
    static IPMAccessManager* getPMAccessManager() { return &IPMAccessManager::instance(); }
    // The registry's lookup interface, or null while no modeling library is loaded.
    static drovek::vorla::plugin::modeling::IBizlogicFactory* getIBizlogicFactory();
    // The readiness view's model (`host/api/readiness/pivotviewmodel.h`), kept by the readiness area.
    static IARPivotViewModel* getARPivotViewModel();
};

}  // namespace host
