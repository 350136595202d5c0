#pragma once
// The display menu's categories as the host keeps them: which display entities each category holds
// and what a tool does with it when it starts and ends. The host hands them to the modeling library
// ("ODMVisibilityControlCmd") and tells it what the user and the category's Show command change, so
// that a tool's end puts back what the user had chosen. View state: outside journal and fingerprint.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/api/base/entityreference.h"

namespace host {

class DisplayCategories {
  public:
    // What a tool does to a category it uses, unless the category says otherwise: show it at the
    // start, and return to the states saved then at the end.
    static constexpr std::uint32_t ShowAtStart = 0;
    static constexpr std::uint32_t ReturnToSavedAtEnd = 3;

    struct Category {
        std::uint32_t startAction = ShowAtStart;
        std::uint32_t endAction = ReturnToSavedAtEnd;
        // Display ids (`IBaseEntityInterface::getId`) in the order they were given, and the
        // references they name (empty for an id no entity has).
        std::vector<std::uint32_t> entities;
        std::vector<EntityReference> references;
    };

    // The live view's categories, kept in `DisplayState`.
    static DisplayCategories& instance();

    // Forgets the library's categories and hands it the eight of the display menu as they stand.
    void registerWithLibrary();
    // Gives a category its actions and entities and hands it to the library.
    void registerCategory(std::uint32_t id, std::uint32_t startAction, std::uint32_t endAction,
                          std::vector<std::uint32_t> entities);
    const Category* find(std::uint32_t id) const;

    // What the category's Show command does: shows or hides the category and every entity of it,
    // telling the library of each entity.
    void showCategory(std::uint32_t id, bool shown);
    // The user switches the category's button in the display menu.
    void userSwitchesCategory(std::uint32_t id, bool shown);
    // The user shows or hides one entity; false for an id no entity of the model has.
    bool userSwitchesEntity(std::uint32_t displayId, bool shown);
    // Whether the entity of a display id is shown; false for an unknown id.
    bool isEntityShown(std::uint32_t displayId) const;

  private:
    void handOver(std::uint32_t id, const Category& category) const;

    std::map<std::uint32_t, Category> categories_;
};

}  // namespace host
