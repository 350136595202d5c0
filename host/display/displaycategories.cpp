/*
 * Keeps the display menu's categories in step with the modeling library's visibility control.
 * DisplayState holds what is actually shown; a category holds only display ids, the references
 * resolved from them and the two tool actions. Changes are written to DisplayState first and then
 * reported to the library, and they still take effect in the view when the library's control is
 * absent.
 */
#include "host/display/displaycategories.h"

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/display.h"
#include "host/api/model/entity.h"
#include "host/display/displayids.h"
#include "host/display/displaystate.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iodmvisibilitycontrol.h"

namespace host {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

modeling::IODMVisibilityControl* control() {
    return RegistryAccess::feature<modeling::IODMVisibilityControl>(commandname::ODMVisibilityControlCmd);
}

}  // namespace

// Resolves a display id through the root manager on each call. The result is empty when there is
// no root manager or when the object found is not an entity.
std::optional<EntityReference> displayReference(std::uint32_t displayId) {
    const auto root = ServiceHelper::getRootManager();
    if (!root) {
        return std::nullopt;
    }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> entity;
    entity.narrowFrom(root->findObject(static_cast<std::int64_t>(displayId)).target(), false);
    if (!entity) {
        return std::nullopt;
    }
    return entity->getEntityReference();
}

// The categories are part of what the view keeps, with the rest of its data.
DisplayCategories& DisplayCategories::instance() {
    return DisplayState::instance().displayCategories();
}

void DisplayCategories::registerWithLibrary() {
    auto* library = control();
    if (library == nullptr) {
        return;
    }
    // The library's list is emptied first, so what it holds afterwards comes from this loop alone.
    // Indexing categories_ creates an id not yet registered with the default actions and no
    // entities.
    library->clearCategories();
    for (std::uint32_t id = 0; id < DisplayCategoryCount; ++id) {
        handOver(id, categories_[id]);
    }
}

void DisplayCategories::registerCategory(std::uint32_t id, std::uint32_t startAction, std::uint32_t endAction,
                                         std::vector<std::uint32_t> entities) {
    auto& category = categories_[id];
    category.startAction = startAction;
    category.endAction = endAction;
    category.entities = std::move(entities);
    category.references.clear();
    category.references.reserve(category.entities.size());
    for (const std::uint32_t entity : category.entities) {
        // An id that names no entity still gets an empty reference, because showCategory() reads
        // both lists by the same index.
        category.references.push_back(displayReference(entity).value_or(EntityReference()));
    }
    handOver(id, category);
}

void DisplayCategories::handOver(std::uint32_t id, const Category& category) const {
    auto* library = control();
    if (library == nullptr) {
        return;
    }
    library->registerCategory(static_cast<std::int32_t>(id), category.startAction, category.endAction);
    modeling::CategoryStates states;
    for (const std::uint32_t entity : category.entities) {
        // The state comes from the view as it is now, with the id resolved afresh; an id without
        // an entity is handed over as hidden.
        states[entity] = isEntityShown(entity);
    }
    // A category without entities of its own is one entry that stands for the whole of it.
    if (states.empty()) {
        states[modeling::WholeCategory] = DisplayState::instance().isCategoryVisible(id);
    }
    (void)library->setCategoryEntities(id, states);
}

const DisplayCategories::Category* DisplayCategories::find(std::uint32_t id) const {
    const auto found = categories_.find(id);
    return found == categories_.end() ? nullptr : &found->second;
}

void DisplayCategories::showCategory(std::uint32_t id, bool shown) {
    // The category's own state is set even if no such category is registered, since one without
    // entities is handed over by that state alone.
    DisplayState::instance().setCategoryVisible(id, shown);
    const Category* category = find(id);
    if (category == nullptr) {
        return;
    }
    auto* library = control();
    auto& display = DisplayState::instance();
    for (std::size_t i = 0; i < category->entities.size(); ++i) {
        const EntityReference& reference = category->references[i];
        // The library hears of the entities whose display changed.
        if (reference.isNull() || display.isEntityVisible(reference) == shown) {
            continue;
        }
        display.setEntityVisible(reference, shown);
        if (library != nullptr) {
            (void)library->entityVisibilityChanged(category->entities[i], shown);
        }
    }
}

void DisplayCategories::userSwitchesCategory(std::uint32_t id, bool shown) {
    // Entity changes reach the library first, and the state of the whole category follows.
    showCategory(id, shown);
    if (auto* library = control()) {
        (void)library->setCategoryState(id, shown);
    }
}

bool DisplayCategories::userSwitchesEntity(std::uint32_t displayId, bool shown) {
    // The id need not belong to a category. Unlike showCategory(), this reports to the library
    // even when the entity already had the wanted state.
    const auto reference = displayReference(displayId);
    if (!reference) {
        return false;
    }
    DisplayState::instance().setEntityVisible(*reference, shown);
    if (auto* library = control()) {
        (void)library->entityVisibilityChanged(displayId, shown);
    }
    return true;
}

bool DisplayCategories::isEntityShown(std::uint32_t displayId) const {
    const auto reference = displayReference(displayId);
    return reference && DisplayState::instance().isEntityVisible(*reference);
}

}  // namespace host
