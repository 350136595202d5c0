// The mesh items of the edited variable pressure load as the panel's rows name them: lit in one of
// two highlight lists the tool keeps while it runs, shown or hidden in the view.

#include <array>

#include "host/api/base/servicehelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/loads.h"
#include "plugins/modelingplugin/bizlogic/loads/variablepressure/variablepressureloadbizlogicss.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using DisplayManager = Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface>;
using Numbers = ZynIVariablePressureLoadBizLogicInterface::Numbers;

constexpr std::uint32_t PrimaryIndex = host::HighlightManager::PrimaryIndex;
constexpr std::uint32_t SecondaryIndex = host::HighlightManager::SecondaryIndex;
constexpr std::uint32_t PreselectionIndex = host::HighlightManager::PreselectionIndex;
// A refresh lights the lists' items for them alone; a switch puts the kept list in place.
constexpr auto RefreshMode = static_cast<std::int32_t>(host::HighlightMode::Exclusive);
constexpr auto SwitchMode = static_cast<std::int32_t>(host::HighlightMode::Replace);
// The pressure arrows grow while primary items are lit.
constexpr const char16_t* ArrowMarker = host::entitytype::PressureLineArrow;
constexpr double RestingArrowSize = 60.0;
constexpr double LitArrowSize = 70.0;
// Sizes the key buffer in itemsOf, which is written without a bounds check. The widest kind,
// SideNode, passes five columns; a kind with more numbers needs this raised first.
constexpr std::size_t MostColumns = 5;

// The result can be empty, so the methods that use it test it before they touch a highlight list
// or the view.
DisplayManager displayManager() {
    DisplayManager manager;
    manager.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
    return manager;
}

// The preselection goes too, so that no mark from hovering remains beside the lists lit
// afterwards.
void clearAllLists(const DisplayManager& manager) {
    manager->clearHighlights({PrimaryIndex, SecondaryIndex, PreselectionIndex}, 0);
}

// Covers both a list that does not exist and one that exists but holds nothing; neither is sent to
// the display.
bool isFilled(const VariablePressureLoadBizLogicSS::ReferenceList& list) {
    return list && list->count() != 0;
}

// The columns are parallel lists, one per number of the item key, so itemsOf may index them all by
// the length of the first only if this holds. Lengths 3, 3 and 2 are refused, while all columns
// empty passes and yields no items. The array must hold at least as many pointers as
// meshItemNumberCount gives for the kind.
bool sameLengths(MeshPressureItemKind kind, const Numbers* const* columns) {
    const auto count = static_cast<std::size_t>(meshItemNumberCount(kind));
    for (std::size_t i = 1; i < count; ++i) {
        if (columns[i]->size() != columns[0]->size()) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Reads the columns across: for a three-number kind, {1, 2}, {5, 5} and {7, 8} give the keys (1,
// 5, 7) and (2, 5, 8). Callers must already have checked that a load is being edited and that the
// columns are equally long, as neither is tested here.
host::EntityReferenceSequence VariablePressureLoadBizLogicSS::itemsOf(MeshPressureItemKind kind,
                                                                      const Numbers* const* columns) const {
    host::EntityReferenceSequence items;
    // Most keys of a row name an item: the items are filed in one block, never copied as it grows.
    items.reserve(columns[0]->size());
    const auto count = static_cast<std::size_t>(meshItemNumberCount(kind));
    // One buffer serves all items. Each pass overwrites the first count numbers, the ones the
    // kind's key uses.
    std::array<std::int64_t, MostColumns> numbers{};
    for (std::size_t item = 0; item < columns[0]->size(); ++item) {
        for (std::size_t column = 0; column < count; ++column) {
            numbers[column] = (*columns[column])[item];
        }
        host::EntityReference reference;
        // A key the load cannot resolve is skipped without an error, so the result can be shorter
        // than the columns and its positions need not match the rows.
        if (editedLoad_->getItem(meshItemKey(kind, numbers.data()), reference).isOk()) {
            items.push_back(reference);
        }
    }
    return items;
}

// Despite its name, firstUpdate chooses the direction: true adds the items to the list, false
// takes them out. useSecondary chooses which of the two lists is changed.
Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::highlightItems(MeshPressureItemKind kind,
                                                                   const Numbers* const* columns,
                                                                   bool useSecondary, bool firstUpdate) {
    if (!editedLoad_ || !sameLengths(kind, columns)) {
        return Zyn::ZynResult_22_3::failure();
    }
    const host::EntityReferenceSequence items = itemsOf(kind, columns);
    const ReferenceList& list = useSecondary ? secondaryHighlightList_ : primaryHighlightList_;
    // With no list to change there is nothing to light, and the call counts as a success.
    if (!list) {
        return {};
    }
    const host::EntityReferenceSequence changed =
        firstUpdate ? list->addReferences(items) : list->removeReferences(items);
    // The display is repainted only if the list really changed. Adding items that are all in the
    // list already should come back empty and spare the clearing and relighting of everything.
    return changed.empty() ? Zyn::ZynResult_22_3() : refreshHighlights();
}

// Rebuilds the highlighting from the two lists instead of patching it, so items just taken out of
// a list lose their light through the clearing, and those still listed are lit again.
Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::refreshHighlights() {
    const DisplayManager manager = displayManager();
    if (!manager) {
        return Zyn::ZynResult_22_3::failure();
    }
    clearAllLists(manager);
    auto& highlights = host::HighlightManager::instance();
    // The size goes back to resting first and is raised only for a filled primary list, so
    // removing the last primary item shrinks the arrows again. Secondary items alone do not
    // enlarge them.
    highlights.setHighlightNodeSize(icu::UnicodeString(ArrowMarker), RestingArrowSize);
    if (isFilled(primaryHighlightList_)) {
        highlights.setHighlightNodeSize(icu::UnicodeString(ArrowMarker), LitArrowSize);
        manager->highlightEntitySequence(PrimaryIndex, RefreshMode, primaryHighlightList_->references());
    }
    if (isFilled(secondaryHighlightList_)) {
        manager->highlightEntitySequence(SecondaryIndex, RefreshMode, secondaryHighlightList_->references());
    }
    return {};
}

// Keeps one list and empties the other, then lights what was kept. The manager is fetched before
// either list is touched, so a failure leaves both lists as they were.
Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::switchHighlightList(bool keepPrimary) {
    const DisplayManager manager = displayManager();
    if (!manager) {
        return Zyn::ZynResult_22_3::failure();
    }
    clearAllLists(manager);
    // These are references to the tool's own members, not copies of the pointers. The reset below
    // empties the shared list object and keeps it in place, so later highlightItems calls can fill
    // it again.
    const ReferenceList& kept = keepPrimary ? primaryHighlightList_ : secondaryHighlightList_;
    const ReferenceList& emptied = keepPrimary ? secondaryHighlightList_ : primaryHighlightList_;
    if (emptied) {
        emptied->reset();
    }
    // If the kept list is empty or absent, the view simply stays cleared and the switch still
    // succeeds.
    if (isFilled(kept)) {
        manager->highlightEntitySequence(keepPrimary ? PrimaryIndex : SecondaryIndex, SwitchMode,
                                         kept->references());
    }
    return {};
}

// Shows or hides the items without touching the two highlight lists: the references are gathered
// in a fresh list made for this one call.
Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::showItems(MeshPressureItemKind kind,
                                                              const Numbers* const* columns, bool show) {
    const DisplayManager manager = displayManager();
    // This test must come before itemsOf, which uses editedLoad_ and indexes the columns without
    // checks of its own.
    if (!editedLoad_ || !manager || !sameLengths(kind, columns)) {
        return Zyn::ZynResult_22_3::failure();
    }
    const ReferenceList list = newReferenceList();
    if (!list) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Rows whose key names no item have already dropped out in itemsOf, so the rest are still
    // shown or hidden.
    for (const host::EntityReference& item : itemsOf(kind, columns)) {
        list->append(item);
    }
    return manager->displayEntityList(Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(list),
                                      show);
}

// The counterpart of showItems for the whole load: the load itself fills the list, so no columns
// have to be matched.
Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::showAllItems(bool show) {
    const DisplayManager manager = displayManager();
    if (!editedLoad_ || !manager) {
        return Zyn::ZynResult_22_3::failure();
    }
    const ReferenceList list = newReferenceList();
    if (!list) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 filled = editedLoad_->fillAllItems(*list);
    // The load's own failure is passed on unchanged, and the view is not touched with a partly
    // filled list.
    if (!filled.isOk()) {
        return filled;
    }
    return manager->displayEntityList(Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(list),
                                      show);
}

// The kind methods differ only in how many columns they take. The order in the array is the order
// of the numbers in the item key, so swapping two columns would name other items or none. The
// array points at the caller's lists without copying them, which holds because it is used only
// during the call.
Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::highlightKind1Items(const Numbers& a, const Numbers& b,
                                                                        const Numbers& c, bool useSecondary,
                                                                        bool firstUpdate) {
    const Numbers* columns[] = {&a, &b, &c};
    return highlightItems(MeshPressureItemKind::Node, columns, useSecondary, firstUpdate);
}

Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::highlightKind2Items(const Numbers& a, const Numbers& b,
                                                                        const Numbers& c, const Numbers& d,
                                                                        bool useSecondary, bool firstUpdate) {
    const Numbers* columns[] = {&a, &b, &c, &d};
    return highlightItems(MeshPressureItemKind::Element, columns, useSecondary, firstUpdate);
}

Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::highlightKind3Items(const Numbers& a, const Numbers& b,
                                                                        const Numbers& c, const Numbers& d,
                                                                        bool useSecondary, bool firstUpdate) {
    // Takes four columns like kind 2, so only the kind passed on tells meshItemKey how to read the
    // numbers.
    const Numbers* columns[] = {&a, &b, &c, &d};
    return highlightItems(MeshPressureItemKind::ElementSide, columns, useSecondary, firstUpdate);
}

Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::highlightKind4Items(const Numbers& a, const Numbers& b,
                                                                        const Numbers& c, const Numbers& d,
                                                                        const Numbers& e, bool useSecondary,
                                                                        bool firstUpdate) {
    // Five columns fill the key buffer in itemsOf completely.
    const Numbers* columns[] = {&a, &b, &c, &d, &e};
    return highlightItems(MeshPressureItemKind::SideNode, columns, useSecondary, firstUpdate);
}

Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::showKind1Items(const Numbers& a, const Numbers& b,
                                                                   const Numbers& c, bool show) {
    // Shares the column layout of highlightKind1Items, so the same row numbers can be used to
    // light an item and to show or hide it.
    const Numbers* columns[] = {&a, &b, &c};
    return showItems(MeshPressureItemKind::Node, columns, show);
}

Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::showKind2Items(const Numbers& a, const Numbers& b,
                                                                   const Numbers& c, const Numbers& d,
                                                                   bool show) {
    const Numbers* columns[] = {&a, &b, &c, &d};
    return showItems(MeshPressureItemKind::Element, columns, show);
}

Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::showKind3Items(const Numbers& a, const Numbers& b,
                                                                   const Numbers& c, const Numbers& d,
                                                                   bool show) {
    const Numbers* columns[] = {&a, &b, &c, &d};
    return showItems(MeshPressureItemKind::ElementSide, columns, show);
}

Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::showKind4Items(const Numbers& a, const Numbers& b,
                                                                   const Numbers& c, const Numbers& d,
                                                                   const Numbers& e, bool show) {
    // The column order must stay the same as in highlightKind4Items, or a row would light one item
    // and hide another.
    const Numbers* columns[] = {&a, &b, &c, &d, &e};
    return showItems(MeshPressureItemKind::SideNode, columns, show);
}

}  // namespace drovek::vorla::plugin::modeling
