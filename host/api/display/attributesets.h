#pragma once
// Display attribute sets: named bundles of display settings (colours, style, width, mode, size,
// opacity) with which the view paints chosen entities over their own look, such as the highlight
// of the coordinate system an orientation panel uses. Only the sets on the active list paint. Set 1
// is the view's own emphasis, which is always there. View state: none of it is journaled.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "host/api/base/entityreference.h"

namespace host {

struct DisplayAttributes {
    std::array<std::uint8_t, 3> color{};
    std::array<std::uint8_t, 3> secondColor{};
    std::uint32_t style = 0;
    float lineWidth = 1.0F;
    std::int32_t mode = 0;
    float pointSize = 1.0F;
    bool scaled = false;
    float opacity = 1.0F;
    // Drawn over the model, never hidden behind what lies in front of it.
    bool drawnOver = false;
};

// The view's own attribute set, which emphasises what the pointer rests on; it is always there.
inline constexpr std::uint32_t EmphasisAttributeSet = 1;

class AttributeSets {
  public:
    AttributeSets();

    // A new set with default settings; its id is never given again in this model.
    std::uint32_t create();
    // False for an unknown id or the emphasis, which stays.
    bool remove(std::uint32_t id);
    // Paints the entities with the set in the mode; `replace` first takes the set off what it
    // painted before. False, changing nothing, for an unknown id.
    bool apply(std::uint32_t id, bool replace, std::int32_t mode, const EntityReferenceSequence& entities);
    // The sets that paint, in order; unknown ids are left out.
    void setActive(const std::vector<std::uint32_t>& ids);
    const std::vector<std::uint32_t>& active() const { return active_; }

    bool exists(std::uint32_t id) const { return sets_.contains(id); }
    std::size_t count() const { return sets_.size(); }
    DisplayAttributes* attributes(std::uint32_t id);
    // What the set paints, with the mode of each.
    std::map<EntityReference, std::int32_t> paintedBy(std::uint32_t id) const;
    // The active set that paints the entity last, which the view shows; none when no active set does.
    std::optional<std::uint32_t> paintingOf(const EntityReference& entity) const;

  private:
    struct Set {
        DisplayAttributes attributes;
        std::map<EntityReference, std::int32_t> painted;
    };
    std::map<std::uint32_t, Set> sets_;
    std::vector<std::uint32_t> active_;
    std::uint32_t next_ = EmphasisAttributeSet + 1;
};

}  // namespace host
