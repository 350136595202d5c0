#include "host/api/panels/pmaccessmanager.h"

#include "host/api/messages/anytext.h"

namespace host {

namespace {

std::unique_ptr<IPMAccessManager>& liveManager() {
    static std::unique_ptr<IPMAccessManager> manager = std::make_unique<IPMAccessManager>();
    return manager;
}

}  // namespace

Zyn::ZynAny_22_3 PresentationModel::getValue(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? Zyn::ZynAny_22_3() : found->second;
}

void PresentationModel::setValue(const std::string& key, const Zyn::ZynAny_22_3& value, bool notify) {
    values_[key] = value;
    if (notify && listener_) {
        listener_(key, value);
    }
}

void PresentationModel::typeValue(const std::string& key, const Zyn::ZynAny_22_3& value) {
    setValue(key, value, true);
}

void PresentationModel::notify(const std::string& key, const Zyn::ZynAny_22_3& value, bool flag) {
    notifications_.push_back({key, value, flag});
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
