#include "host/api/display/displaystate.h"

#include <memory>

namespace host {

namespace {

std::unique_ptr<DisplayState>& liveDisplay() {
    static std::unique_ptr<DisplayState> display = std::make_unique<DisplayState>();
    return display;
}

}  // namespace

DisplayState& DisplayState::instance() {
    return *liveDisplay();
}

void DisplayState::startFresh() {
    liveDisplay() = std::make_unique<DisplayState>();
}

void DisplayState::setCategoryVisible(std::uint32_t category, bool shown) {
    if (category >= kDisplayCategoryCount) {
        return;
    }
    ++switches_[category];
    if (shown) {
        hiddenCategories_.erase(category);
    } else {
        hiddenCategories_.insert(category);
    }
}

bool DisplayState::isCategoryVisible(std::uint32_t category) const {
    return category < kDisplayCategoryCount && hiddenCategories_.count(category) == 0;
}

int DisplayState::categorySwitches(std::uint32_t category) const {
    const auto found = switches_.find(category);
    return found == switches_.end() ? 0 : found->second;
}

void DisplayState::setEntitiesVisible(const EntityReferenceSequence& entities, bool shown) {
    for (const auto& entity : entities) {
        setEntityVisible(entity, shown);
    }
}

void DisplayState::setEntityVisible(const EntityReference& entity, bool shown) {
    if (entity.isNull()) {
        return;
    }
    if (shown) {
        hidden_.erase(entity);
    } else {
        hidden_.insert(entity);
    }
}

bool DisplayState::isEntityVisible(const EntityReference& entity) const {
    return hidden_.count(entity) == 0;
}

void DisplayState::setEntityColor(const EntityReference& entity, std::uint32_t argb) {
    if (!entity.isNull()) {
        colors_[entity] = argb;
    }
}

std::uint32_t DisplayState::entityColor(const EntityReference& entity) const {
    const auto found = colors_.find(entity);
    return found == colors_.end() ? 0 : found->second;
}

std::string DisplayState::describe() const {
    std::string out = "categories:";
    for (std::uint32_t category = 0; category < kDisplayCategoryCount; ++category) {
        out += (category == 0 ? " " : ", ") + std::to_string(category) +
               (isCategoryVisible(category) ? " on" : " off");
    }
    out += " | hidden: " + std::to_string(hidden_.size()) + " | coloured: " + std::to_string(colors_.size());
    return out;
}

}  // namespace host
