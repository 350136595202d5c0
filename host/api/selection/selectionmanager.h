#pragma once
// The user's selection. Clients register under a namespace and get a context id; the selection holds
// references in the order they were selected, and the pick list the references the user picked in
// the view, in the order picked, for as long as the selection holds them (a pick that does not
// select keeps its references there until the selection next loses them).
// Tools read both, set, extend or trim the selection, and drop every selected entity of some types.
// View state, readable.

#include <unicode/unistr.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/base/entityreference.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/selection/pointedplace.h"

namespace host {

// How `selectEntities` changes the selection.
enum class SelectionMode : std::int32_t {
    Add = 0,
    AddToo = 1,
    Toggle = 2,
    Remove = 3,
    Replace = 4,
};

class ISelectionManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    using ConstList = Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.ISelectionManager",
                                                        {0x1e9a0c6b35d24f71, 0xa4c8e07f92b31d56}};

    // The context id of a client namespace ("drovek.vorla.plugin.modeling"): the same for the same name.
    virtual std::int32_t getContextId(const icu::UnicodeString& clientNamespace) = 0;
    // The selection, in the order it was selected.
    virtual ConstList getSelection() = 0;
    // The references the user picked in the view that the selection still holds, in pick order;
    // what a tool or the browser selected is not among them.
    virtual ConstList getPickList() = 0;
    // Changes the selection by a `SelectionMode`.
    virtual void selectEntities(std::int32_t mode, const ConstList& entities) = 0;
    // The same for a source (a context id, or the host's own 8888). `notify` is unused: it would
    // tell the selection's listeners, and the embedded host has none, since what a user sees of the
    // selection is read from `SelectionState` whenever it is wanted.
    virtual void setSelection(std::int32_t source, std::int32_t mode, const ConstList& entities,
                              bool notify) = 0;
    // Takes every selected entity of these type ids out of the selection.
    virtual void deselectTypes(const Zyn::ZynSequence<std::uint32_t>& typeIds) = 0;
    // Takes the listed entities out of the selection. `flag` is unused: no tool gives it a meaning,
    // and the entities leave the selection the same way whatever its value.
    virtual void removeEntities(std::int32_t flag, const ConstList& entities) = 0;
};

// The readable side of the selection.
class SelectionState {
  public:
    static SelectionState& instance();
    static void startFresh();
    static Zyn::ZynSmartPointer<ISelectionManagerInterface> service();

    std::int32_t contextId(const std::string& clientNamespace);
    const std::vector<EntityReference>& selection() const { return selection_; }
    const std::vector<EntityReference>& pickList() const { return pickList_; }
    bool isSelected(const EntityReference& entity) const;
    // The source that set the selection last.
    std::int32_t lastSource() const { return lastSource_; }

    // Each change of the selection is told to the selection domain's handlers (`EventHandler`).
    void select(SelectionMode mode, const EntityReferenceSequence& entities, std::int32_t source);
    void deselectTypes(const Zyn::ZynSequence<std::uint32_t>& typeIds);
    // The pointer comes to rest over entities in the view (none: it rests over nothing). They are
    // kept as the pre-selection and told to the selection domain's handlers.
    void preSelect(const EntityReferenceSequence& entities);
    const std::vector<EntityReference>& preSelection() const { return preSelection_; }
    // The user's pick in the view: the references join the pick list (those in it keep their place),
    // and the place pointed at (none for a pick with no place in the view) is kept with it.
    void recordPick(const EntityReferenceSequence& entities, const std::optional<PointedPlace>& place = {});
    // A pick of the entities inside a drawn area, in place of the earlier picks.
    void recordAreaPick(const EntityReferenceSequence& entities);
    const std::optional<PointedPlace>& pickPlace() const { return pickPlace_; }
    void clear();

    // "selection: <n> [object:sub ...] | picks: <m>"
    std::string describe() const;

  private:
    using ReferenceSet = std::unordered_set<EntityReference, EntityReferenceHash>;
    // Takes the entities that left the selection out of its order; one that left and came back in
    // the same change keeps its new place, at the end.
    void dropLeft(const ReferenceSet& left);
    // Takes the picks that left the selection out of the pick list.
    void dropLeftPicks(const ReferenceSet& left);
    void notifyChanged() const;

    // The selection in the order it was made, and the same entities as an index.
    std::vector<EntityReference> selection_;
    ReferenceSet selected_;
    std::vector<EntityReference> pickList_;
    std::vector<EntityReference> preSelection_;
    std::optional<PointedPlace> pickPlace_;
    std::map<std::string, std::int32_t> contexts_;
    std::int32_t lastSource_ = 0;
};

}  // namespace host
