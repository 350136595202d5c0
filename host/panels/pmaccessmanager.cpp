#include "host/api/panels/pmaccessmanager.h"

#include <cmath>
#include <string>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/messages/anytext.h"
#include "host/api/messages/messagehandler.h"
#include "host/panels/panellayouts.h"

namespace host {

namespace {

constexpr const char* NoSuchFieldMessage = "MSG_PANEL_NO_SUCH_FIELD";
constexpr const char* WrongKindMessage = "MSG_PANEL_VALUE_OF_WRONG_KIND";
constexpr const char* NotFiniteMessage = "MSG_PANEL_VALUE_NOT_FINITE";

std::unique_ptr<IPMAccessManager>& liveManager() {
    static std::unique_ptr<IPMAccessManager> manager = std::make_unique<IPMAccessManager>();
    return manager;
}

template <class T>
bool holds(const Zyn::ZynAny_22_3& value) {
    T out{};
    return static_cast<bool>(value >>= out);
}

// What a field takes, as its refusal names it.
const char* kindName(PanelValueKind kind) {
    switch (kind) {
        case PanelValueKind::Text:
            return "a text";
        case PanelValueKind::Number:
            return "a number";
        case PanelValueKind::Choice:
            return "the index of an option";
        case PanelValueKind::Flag:
            return "a check mark";
        case PanelValueKind::Numbers:
            return "a list of numbers";
        case PanelValueKind::UnitValue:
            return "a number with its unit";
        case PanelValueKind::MaybeSet:
            return "a number that may be unset";
    }
    return "";
}

icu::UnicodeString wide(const std::string& text) {
    return icu::UnicodeString::fromUTF8(text);
}

// The real numbers a value of a field's kind holds: a number, a number with its unit, a number
// that is set (one left unset holds none), every number of a list.
std::vector<double> realsOf(const Zyn::ZynAny_22_3& value, PanelValueKind kind) {
    switch (kind) {
        case PanelValueKind::Number: {
            double number = 0.0;
            float single = 0.0F;
            if (value >>= single) {
                return {static_cast<double>(single)};
            }
            return (value >>= number) ? std::vector<double>{number} : std::vector<double>{};
        }
        case PanelValueKind::Numbers: {
            Zyn::ZynSequence<double> numbers;
            (void)(value >>= numbers);
            return {numbers.begin(), numbers.end()};
        }
        case PanelValueKind::UnitValue: {
            drovek::vorla::plugin::modeling::SettedFloatValue number;
            (void)(value >>= number);
            return {number.value};
        }
        case PanelValueKind::MaybeSet: {
            drovek::vorla::plugin::modeling::SettedFloatValueWraper number;
            (void)(value >>= number);
            return number.isSet ? std::vector<double>{number.value.value} : std::vector<double>{};
        }
        case PanelValueKind::Text:
        case PanelValueKind::Choice:
        case PanelValueKind::Flag:
            break;
    }
    return {};
}

}  // namespace

bool isOfKind(const Zyn::ZynAny_22_3& value, PanelValueKind kind) {
    switch (kind) {
        case PanelValueKind::Text:
            return holds<icu::UnicodeString>(value) || holds<std::string>(value);
        case PanelValueKind::Number:
            return holds<double>(value) || holds<float>(value);
        case PanelValueKind::Choice:
            return holds<std::int32_t>(value);
        case PanelValueKind::Flag:
            return holds<bool>(value);
        case PanelValueKind::Numbers:
            return holds<Zyn::ZynSequence<double>>(value);
        case PanelValueKind::UnitValue:
            return holds<drovek::vorla::plugin::modeling::SettedFloatValue>(value);
        case PanelValueKind::MaybeSet:
            return holds<drovek::vorla::plugin::modeling::SettedFloatValueWraper>(value);
    }
    return false;
}

Zyn::ZynAny_22_3 PresentationModel::getValue(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? Zyn::ZynAny_22_3() : found->second;
}

bool PresentationModel::selectEntities(
    const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& selected) {
    if (eventHandler_ == nullptr) {
        return false;
    }
    eventHandler_->onPropertySelected(selected);
    return true;
}

void PresentationModel::setValue(const std::string& key, const Zyn::ZynAny_22_3& value, bool notify) {
    const bool first = values_.insert_or_assign(key, value).second;
    if (first) {
        order_.push_back(key);
    }
    if (notify && listener_) {
        listener_(key, value);
    }
}

bool PresentationModel::typeValue(const std::string& key, const Zyn::ZynAny_22_3& value) {
    if (hasLayout()) {
        const auto field = fields_.find(key);
        if (field == fields_.end()) {
            MessageHandler::showMessage(LocalStr(NoSuchFieldMessage).format(wide(name_), wide(key)),
                                        Severity::Error);
            return false;
        }
        if (!isOfKind(value, field->second)) {
            Zyn::ZynSequence<Zyn::ZynAny_22_3> arguments;
            arguments.push_back(Zyn::ZynAny_22_3(wide(name_)));
            arguments.push_back(Zyn::ZynAny_22_3(wide(key)));
            arguments.push_back(Zyn::ZynAny_22_3(wide(kindName(field->second))));
            MessageHandler::showMessage(LocalStr(WrongKindMessage).format(arguments), Severity::Error);
            return false;
        }
        if (!takesEveryReal(key, value, field->second)) {
            return false;
        }
    }
    if (recordWriter_ && !recordWriter_(key, value)) {
        return false;
    }
    setValue(key, value, true);
    return true;
}

bool PresentationModel::takesEveryReal(const std::string& key, const Zyn::ZynAny_22_3& value,
                                       PanelValueKind kind) const {
    for (const double real : realsOf(value, kind)) {
        if (!std::isfinite(real)) {
            Zyn::ZynSequence<Zyn::ZynAny_22_3> arguments;
            arguments.push_back(Zyn::ZynAny_22_3(wide(name_)));
            arguments.push_back(Zyn::ZynAny_22_3(wide(key)));
            arguments.push_back(Zyn::ZynAny_22_3(displayTextOf(Zyn::ZynAny_22_3(real))));
            MessageHandler::showMessage(LocalStr(NotFiniteMessage).format(arguments), Severity::Error);
            return false;
        }
    }
    return true;
}

void PresentationModel::bindRecord(RecordWriter writer, ApplyAction apply) {
    recordWriter_ = std::move(writer);
    apply_ = std::move(apply);
}

Zyn::ZynResult_22_3 PresentationModel::pressApply() const {
    return apply_ ? apply_() : Zyn::ZynResult_22_3::failure();
}

Zyn::CmdParameters PresentationModel::values() const {
    Zyn::CmdParameters all;
    for (const auto& key : order_) {
        all.push_back({key, values_.at(key)});
    }
    return all;
}

void PresentationModel::declareFields(const std::vector<PanelField>& fields) {
    for (const auto& field : fields) {
        fields_.insert_or_assign(field.key, field.kind);
    }
}

void PresentationModel::notify(const std::string& key, const Zyn::ZynAny_22_3& value, bool flag) {
    notifications_.push_back({key, value, flag});
}

std::string PresentationModel::childPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

Zyn::ZynAny_22_3 PresentationModel::elementProperty(const std::string& item, const std::string& key) const {
    const Element* found = findElement(item);
    if (found == nullptr) {
        return {};
    }
    const auto property = found->properties.find(key);
    return property == found->properties.end() ? Zyn::ZynAny_22_3() : property->second;
}

PresentationModel::Element& PresentationModel::element(const std::string& item) {
    return elements_[item];
}

const PresentationModel::Element* PresentationModel::findElement(const std::string& item) const {
    const auto found = elements_.find(item);
    return found == elements_.end() ? nullptr : &found->second;
}

void PresentationModel::setVisibility(const std::string& item, const std::string& visibility) {
    element(item).visible = visibility != "Hidden";
}

std::string PresentationModel::visibility(const std::string& item) const {
    const Element* found = findElement(item);
    return found == nullptr || found->visible ? "Visible" : "Hidden";
}

void PresentationModel::move(const std::string& item, int x, int y) {
    auto& moved = element(item);
    moved.x = x;
    moved.y = y;
}

void PresentationModel::activatePanel(int code) {
    active_ = true;
    activationCode_ = code;
}

void PresentationModel::deactivatePanel(int code) {
    active_ = false;
    activationCode_ = code;
}

std::string PresentationModel::describe() const {
    std::string out = name_ + ":";
    bool first = true;
    for (const auto& [key, value] : values_) {
        out += (first ? " " : ", ") + key + "=" + displayUtf8Of(value);
        first = false;
    }
    out += '\n';
    for (const auto& [item, shown] : elements_) {
        out +=
            "  " + item + " " + (shown.visible ? "Visible" : "Hidden") + (shown.enabled ? "" : " disabled");
        if (shown.value.hasValue()) {
            out += " value=" + displayUtf8Of(shown.value);
        }
        for (const auto& [key, value] : shown.properties) {
            out += " " + key + "=" + displayUtf8Of(value);
        }
        out += '\n';
    }
    return out;
}

IPMAccessManager& IPMAccessManager::instance() {
    return *liveManager();
}

void IPMAccessManager::startFresh() {
    liveManager() = std::make_unique<IPMAccessManager>();
}

PresentationModel* IPMAccessManager::getPresentationModel(const std::string& name) {
    auto& model = models_[name];
    if (!model) {
        model = std::make_unique<PresentationModel>(name);
        model->declareFields(panelLayout(name));
        for (const std::string& item : panelItems(name)) {
            model->show(item, false);
        }
        for (const std::string& path : panelElements(name)) {
            model->show(path, true);
        }
    }
    return model.get();
}

const PresentationModel* IPMAccessManager::findPresentationModel(const std::string& name) const {
    const auto found = models_.find(name);
    return found == models_.end() ? nullptr : found->second.get();
}

std::vector<std::string> IPMAccessManager::names() const {
    std::vector<std::string> all;
    all.reserve(models_.size());
    for (const auto& entry : models_) {
        all.push_back(entry.first);
    }
    return all;
}

std::string IPMAccessManager::describe() const {
    std::string out;
    for (const auto& entry : models_) {
        out += entry.second->describe();
    }
    return out;
}

}  // namespace host
