#pragma once
// The display categories of the modeling objects (interactions, beam spans, connections, loads and
// constraints, sensors, coordinate systems, joints) as host and plug-in share them. The host tells
// the plug-in which categories it has, which display entities each holds and what the user showed
// or hid; the tools then show a category while they run and put it back when they end.

#include <cstdint>
#include <map>

#include "framework/kernel/zynresult.h"
#include "plugins/modelingplugin/api/ibizlogic.h"

namespace drovek::vorla::plugin::modeling {

// The display entity that stands for a whole category without entities of its own.
inline constexpr std::uint32_t WholeCategory = 0xFFFFFFFF;

// What showing a category does when a tool starts.
enum class CategoryStartAction : std::uint32_t { ShowAll = 0, HideAll = 1 };
// What restoring it does when the tool ends.
enum class CategoryEndAction : std::uint32_t { ShowAll = 0, HideAll = 1, SavedStates = 3, UserStates = 4 };

// Shown or hidden, by display entity id.
using CategoryStates = std::map<std::uint32_t, bool>;

// The host's side of the categories, filed under "ODMVisibilityControlCmd".
class IODMVisibilityControl {
  public:
    virtual void clearCategories() = 0;
    // A fresh record of the category, with no entities yet.
    virtual void registerCategory(std::int32_t id, std::uint32_t startAction, std::uint32_t endAction) = 0;
    // The category's entities and whether each is shown; fails for a category never registered.
    virtual Zyn::ZynResult_22_3 setCategoryEntities(std::uint32_t id, const CategoryStates& states) = 0;
    // The user showed or hid the whole category; fails for a category never registered.
    virtual Zyn::ZynResult_22_3 setCategoryState(std::uint32_t id, bool shown) = 0;
    // An entity was shown or hidden; fails when no category holds it with another state.
    virtual Zyn::ZynResult_22_3 entityVisibilityChanged(std::uint32_t entity, bool shown) = 0;
    // Shows (`show`) or restores the category; `force` sets it to `value` whatever its actions say.
    virtual void applyVisibility(bool show, std::uint32_t id, bool value, bool force) = 0;

  protected:
    ~IODMVisibilityControl() = default;
};

// A category switched on while something uses its entities, and back when it is done.
class IODMControlBizlogic {
  public:
    virtual ~IODMControlBizlogic() = default;
    // `show` true: the category is shown as its start action says; false: restored.
    virtual void setODMVisibility(bool show, std::uint32_t id) = 0;
};

// The process-wide entity-usage door to the categories (`IBizlogicFactory::getODMBizlogicForEntityUsage`).
class IODMBizlogicForEntityUsage : public IODMControlBizlogic, public IBizlogic {};

}  // namespace drovek::vorla::plugin::modeling
