#pragma once
// What the headless view shows: the display categories that the display menu switches (loads and
// constraints, connections, sensors, ...), which entities are shown or hidden, and entity colours.
// View state: outside the journal and the fingerprint, readable by tests and the workbench.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "host/api/entity/entityreference.h"

namespace host {

// The display categories, in the order of the display menu's Show commands.
enum class DisplayCategory : std::uint32_t {
    Interactions = 0,
    BeamSpans2D = 1,
    BeamSpans3D = 2,
    Connections = 3,
    LoadsAndConstraints = 4,
    Sensors = 5,
    CoordinateSystems = 6,
    Joints = 7,
};
inline constexpr std::uint32_t kDisplayCategoryCount = 8;

class DisplayState {
  public:
    static DisplayState& instance();
    static void startFresh();

    // Every category is shown until something hides it; an unknown category changes nothing.
    void setCategoryVisible(std::uint32_t category, bool shown);
    bool isCategoryVisible(std::uint32_t category) const;
    void setCategoryVisible(DisplayCategory category, bool shown) {
        setCategoryVisible(static_cast<std::uint32_t>(category), shown);
    }
    bool isCategoryVisible(DisplayCategory category) const {
        return isCategoryVisible(static_cast<std::uint32_t>(category));
    }
    // How often a category was switched, for tests of tools that show and restore it.
    int categorySwitches(std::uint32_t category) const;

    // Entities are shown until hidden.
    void setEntitiesVisible(const EntityReferenceSequence& entities, bool shown);
    void setEntityVisible(const EntityReference& entity, bool shown);
    bool isEntityVisible(const EntityReference& entity) const;
    std::size_t hiddenCount() const { return hidden_.size(); }

    // Colours as 0xAARRGGBB; 0 for an entity without a colour of its own.
    void setEntityColor(const EntityReference& entity, std::uint32_t argb);
    std::uint32_t entityColor(const EntityReference& entity) const;

    // "categories: 0 on, 1 on, ... | hidden: <n> | coloured: <m>"
    std::string describe() const;

  private:
    std::set<std::uint32_t> hiddenCategories_;
    std::map<std::uint32_t, int> switches_;
    std::set<EntityReference> hidden_;
    std::map<EntityReference, std::uint32_t> colors_;
};

}  // namespace host
