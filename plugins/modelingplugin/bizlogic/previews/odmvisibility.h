#pragma once
// The display categories a tool needs to see while it runs (loads and constraints, connections,
// sensors, ...). For each category the host registered, the plug-in keeps what to do when a tool
// starts and when it ends, and three sets of states of the category's entities: those saved when a
// tool started, the current ones, and those the user chose. It drives the host's display buttons by
// running the category's Show command and telling the display menu the button's state.
//
// All of it is process-wide and lives on the user-interface thread.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "plugins/modelingplugin/api/iodmvisibilitycontrol.h"

namespace host {
class ZynIDisplay3DDataManagerInterface;
}  // namespace host

namespace drovek::vorla::plugin::modeling {

// The categories, as the display menu numbers them.
namespace odmcategory {
inline constexpr std::uint32_t Interaction = 0;
inline constexpr std::uint32_t BeamSpan2D = 1;
inline constexpr std::uint32_t BeamSpan3D = 2;
inline constexpr std::uint32_t Connection = 3;
inline constexpr std::uint32_t LoadsAndConstraints = 4;
inline constexpr std::uint32_t Sensors = 5;
inline constexpr std::uint32_t CoordinateSystem = 6;
inline constexpr std::uint32_t Joint = 7;
}  // namespace odmcategory

// The category the load and constraint tools show.
inline constexpr std::uint32_t LoadsAndConstraintsCategory = odmcategory::LoadsAndConstraints;

// Shown or hidden by display entity id, ordered by id and kept in one block, so that a category of
// a hundred thousand entities is walked as fast as the block can be read.
class EntityStates {
  public:
    using Entry = std::pair<std::uint32_t, bool>;
    using Entries = std::vector<Entry>;

    EntityStates() = default;
    explicit EntityStates(const CategoryStates& states) : entries_(states.begin(), states.end()) {}

    Entries::iterator begin() { return entries_.begin(); }
    Entries::iterator end() { return entries_.end(); }
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }
    Entries::const_reverse_iterator rbegin() const { return entries_.rbegin(); }
    Entries::const_reverse_iterator rend() const { return entries_.rend(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(std::uint32_t entity) const;
    // The entity's state, added with `absent` when it has none; answers whether it was added.
    std::pair<Entry*, bool> findOrAdd(std::uint32_t entity, bool absent);

  private:
    Entries entries_;
};

struct ODMCategoryRecord {
    std::uint32_t startAction = 0;
    std::uint32_t endAction = 0;
    EntityStates saved;
    EntityStates current;
    // The user's choice; its entities are those of the category.
    EntityStates user;
    // A tool has shown the category and not yet put it back. The host starts a tool again when it
    // resumes it: that second show keeps the states saved at the first, which the end returns to.
    bool shownByTool = false;
};

class ODMVisibilities {
  public:
    // The one set of categories of the process.
    static ODMVisibilities& instance();

    virtual ~ODMVisibilities() = default;

    // A tool starts: the current states are saved, unless a tool shows the category already, and the
    // start action runs (or `value`, forced).
    Zyn::ZynResult_22_3 show(std::uint32_t id, bool value, bool force);
    // A tool ends: the end action runs (or `value`, forced), and no tool shows the category any more.
    Zyn::ZynResult_22_3 restore(std::uint32_t id, bool value, bool force);
    // Runs the category's Show command, tells the display menu and takes the whole category as shown
    // or hidden.
    Zyn::ZynResult_22_3 syncButton(std::uint32_t id, bool shown);
    // Shows and hides the entities whose wanted state differs from their current one.
    Zyn::ZynResult_22_3 applyEntityStates(std::uint32_t id, const EntityStates& wanted);
    // The current state of an entity in the first category whose user states hold it.
    Zyn::ZynResult_22_3 setEntityState(std::uint32_t entity, bool shown);
    // The host showed or hid an entity; outside a show or restore it is the user's choice too.
    Zyn::ZynResult_22_3 entityVisibilityChanged(std::uint32_t entity, bool shown);

    void clearCategories() { records_.clear(); }
    void registerCategory(std::int32_t id, std::uint32_t startAction, std::uint32_t endAction);
    Zyn::ZynResult_22_3 setCategoryEntities(std::uint32_t id, const CategoryStates& states);
    Zyn::ZynResult_22_3 setCategoryState(std::uint32_t id, bool shown);

    // The category's command name; an id without one gets an empty name.
    const std::string& categoryName(std::int32_t id) { return names_[id]; }
    const ODMCategoryRecord* record(std::uint32_t id) const;
    bool isIdle() const { return idle_; }

  private:
    ODMVisibilities();

    ODMCategoryRecord* find(std::uint32_t id);
    // Runs the action of a show or a restore with the idle flag down.
    template <class Action>
    Zyn::ZynResult_22_3 outsideIdle(std::uint32_t id, Action&& action);
    Zyn::ZynResult_22_3 returnTo(std::uint32_t id, const EntityStates& states);
    void switchEntities(host::ZynIDisplay3DDataManagerInterface& manager,
                        const Zyn::ZynSequence<std::uint32_t>& entities, bool shown);
    void sendButtonStatus(std::uint32_t id, double shownFraction);

    std::map<std::int32_t, std::string> names_;
    std::map<std::int32_t, ODMCategoryRecord> records_;
    bool idle_ = true;
};

// The host's door to the categories, filed under "ODMVisibilityControlCmd".
class ODMVisibilityControl : public IBizlogic, public IODMVisibilityControl {
  public:
    void clearCategories() override;
    void registerCategory(std::int32_t id, std::uint32_t startAction, std::uint32_t endAction) override;
    Zyn::ZynResult_22_3 setCategoryEntities(std::uint32_t id, const CategoryStates& states) override;
    Zyn::ZynResult_22_3 setCategoryState(std::uint32_t id, bool shown) override;
    Zyn::ZynResult_22_3 entityVisibilityChanged(std::uint32_t entity, bool shown) override;
    void applyVisibility(bool show, std::uint32_t id, bool value, bool force) override;
};

// `show` true: the category is shown as its start action says; false: put back as its end action says.
void setODMVisibility(bool show, std::uint32_t category);
// The same for each category in order.
void setODMVisibilities(bool show, Zyn::ZynSequence<std::uint32_t> categories);

// The process-wide entity-usage door, made on first use and kept for the life of the process.
IODMBizlogicForEntityUsage* odmBizlogicForEntityUsage();

}  // namespace drovek::vorla::plugin::modeling
