/*
 * Keeps the view state in one replaceable object, mostly as maps and sets keyed by entity, type or
 * category. Most of them hold only departures from a default, so a missing entry reads as shown,
 * opaque or uncoloured, and setting the default back often erases the entry. Setters for entities
 * mostly ignore a null reference. Coordinate system pieces are the exception to plain lookup: they
 * are checked against the live model whenever they are read.
 */
#include "host/display/displaystate.h"

#include "host/model/modelstore.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace host {

namespace {

// The display value of an entity drawn as it is.
constexpr float FullDisplayValue = 1.0F;

std::unique_ptr<DisplayState>& liveDisplay() {
    static std::unique_ptr<DisplayState> display = std::make_unique<DisplayState>();
    return display;
}

std::u16string keyOf(const icu::UnicodeString& text) {
    // The length is passed because the buffer of a UnicodeString need not end in a terminator.
    return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

}  // namespace

DisplayState& DisplayState::instance() {
    return *liveDisplay();
}

// The highlight manager is the tools' way to the highlights the view keeps.
HighlightManager& HighlightManager::instance() {
    return DisplayState::instance().highlights();
}

// Destroys the old state with its highlights, contour and other parts. A reference or pointer
// obtained from instance() before this call dangles afterwards, so callers must fetch it again.
void DisplayState::startFresh() {
    liveDisplay() = std::make_unique<DisplayState>();
}

void DisplayState::setCategoryVisible(std::uint32_t category, bool shown) {
    if (category >= DisplayCategoryCount) {
        return;
    }
    // Counts calls, not changes: showing a category twice and then hiding it adds 3.
    ++switches_[category];
    if (shown) {
        hiddenCategories_.erase(category);
    } else {
        hiddenCategories_.insert(category);
    }
}

bool DisplayState::isCategoryVisible(std::uint32_t category) const {
    // A number of 8 or more is answered as not visible, although it can never be in the hidden
    // set.
    return category < DisplayCategoryCount && hiddenCategories_.count(category) == 0;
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
    // A null reference is skipped, so it never adds to hiddenCount().
    if (entity.isNull()) {
        return;
    }
    if (shown) {
        hidden_.erase(entity);
    } else {
        hidden_.insert(entity);
    }
}

void DisplayState::setTypeVisible(std::uint64_t typeId, bool shown) {
    if (shown) {
        hiddenTypes_.erase(typeId);
    } else {
        hiddenTypes_.insert(typeId);
    }
}

void DisplayState::setTypeOpacity(std::uint64_t typeId, float factor) {
    const float held = std::clamp(factor, 0.0F, 1.0F);
    // The exact comparison is reliable because clamping returns the bound itself. A factor of 0.4
    // is stored; a later 1.7 is held to 1.0 and drops the entry, and -0.2 is stored as 0.
    if (held == 1.0F) {
        typeOpacities_.erase(typeId);
    } else {
        typeOpacities_[typeId] = held;
    }
}

float DisplayState::typeOpacity(std::uint64_t typeId) const {
    const auto found = typeOpacities_.find(typeId);
    return found == typeOpacities_.end() ? 1.0F : found->second;
}

bool DisplayState::isEntityVisible(const EntityReference& entity) const {
    // Looks only at the entity's own switch; a hidden type is answered separately by
    // isTypeVisible().
    return hidden_.count(entity) == 0;
}

void DisplayState::setEntityColor(const EntityReference& entity, std::uint32_t argb) {
    if (!entity.isNull()) {
        colors_[entity] = argb;
    }
}

std::uint32_t DisplayState::entityColor(const EntityReference& entity) const {
    const auto found = colors_.find(entity);
    // An entity painted with the value 0 reads the same as one without a colour, yet it still
    // counts as coloured in describe().
    return found == colors_.end() ? 0 : found->second;
}

void DisplayState::setEntityEmphasis(const EntityReference& entity, bool on) {
    if (entity.isNull()) {
        return;
    }
    if (on) {
        emphasized_.insert(entity);
    } else {
        emphasized_.erase(entity);
    }
}

void DisplayState::setDisplayFlags(const EntityReference& entity, const DisplayFlags& flags) {
    if (!entity.isNull()) {
        displayFlags_[entity] = flags;
    }
}

DisplayFlags DisplayState::displayFlags(const EntityReference& entity) const {
    const auto found = displayFlags_.find(entity);
    return found == displayFlags_.end() ? DisplayFlags{} : found->second;
}

void DisplayState::setDisplayValue(const EntityReference& entity, float value) {
    if (entity.isNull()) {
        return;
    }
    // Unlike a type's opacity, the value is stored as given, without a clamp to 0 to 1.
    if (value == FullDisplayValue) {
        displayValues_.erase(entity);
    } else {
        displayValues_[entity] = value;
    }
}

float DisplayState::displayValue(const EntityReference& entity) const {
    const auto found = displayValues_.find(entity);
    return found == displayValues_.end() ? FullDisplayValue : found->second;
}

std::int64_t DisplayState::colorsTaken(const icu::UnicodeString& typeKey) const {
    const auto found = colorsTaken_.find(keyOf(typeKey));
    return found == colorsTaken_.end() ? 0 : found->second;
}

void DisplayState::takeColors(const icu::UnicodeString& typeKey, std::int64_t count) {
    // A type seen for the first time starts from 0, so taking 3 and then 2 leaves 5.
    colorsTaken_[keyOf(typeKey)] += count;
}

bool DisplayState::markerDirection(const EntityReference& entity, Zyn::ZynFloat3DPoint& direction) const {
    const auto found = markers_.find(entity);
    // An entry can exist with no directions, because setting an empty sequence from anchor 0 still
    // creates it; front() on it would be undefined.
    if (found == markers_.end() || found->second.empty()) {
        return false;
    }
    direction = found->second.front();
    return true;
}

void DisplayState::setMarkerDirection(const EntityReference& entity, const Zyn::ZynFloat3DPoint& direction) {
    setMarkerDirections(entity, 0, Zyn::ZynFloat3DPointSequence{direction});
}

void DisplayState::setMarkerDirections(const EntityReference& entity, std::size_t first,
                                       const Zyn::ZynFloat3DPointSequence& directions) {
    auto& shown = markers_[entity];
    // The list grows but never shrinks. With 2 directions held, setting 2 more from anchor 3 makes
    // the size 5: anchors 0 and 1 keep theirs, anchor 2 gets a default point, and 3 and 4 are
    // written. Setting one from anchor 0 afterwards leaves the size at 5.
    if (shown.size() < first + directions.size()) {
        shown.resize(first + directions.size());
    }
    std::copy(directions.begin(), directions.end(), shown.begin() + static_cast<std::ptrdiff_t>(first));
}

std::vector<Zyn::ZynFloat3DPoint> DisplayState::markerDirections(const EntityReference& entity) const {
    const auto found = markers_.find(entity);
    return found == markers_.end() ? std::vector<Zyn::ZynFloat3DPoint>{} : found->second;
}

std::vector<ShownPreview> DisplayState::previews() const {
    std::vector<ShownPreview> shown;
    shown.reserve(previews_.size());
    for (const auto& entry : previews_) {
        shown.push_back(entry.second);
    }
    return shown;
}

std::uint64_t DisplayState::addPreview(ShownPreview preview) {
    // Replaces whatever id the caller filled in. Ids rise from 1 and are not reused after a
    // removal, which keeps the map in the order of making; a fresh state counts from 1 again.
    preview.id = nextPreview_++;
    const std::uint64_t id = preview.id;
    previews_.emplace(id, std::move(preview));
    return id;
}

bool DisplayState::removePreview(std::uint64_t id) {
    return previews_.erase(id) != 0;
}

ShownPreview* DisplayState::findPreview(std::uint64_t id) {
    const auto found = previews_.find(id);
    // The pointer leads into the map's own node, so adding or removing other previews leaves it
    // valid. It ends with the removal of this preview or with startFresh().
    return found == previews_.end() ? nullptr : &found->second;
}

void DisplayState::setCoordinateSystemPieces(const EntityReference& system, EntityReferenceSequence pieces) {
    if (pieces.empty()) {
        coordinatePieces_.erase(system);
        return;
    }
    coordinatePieces_[system] = std::move(pieces);
}

namespace {

// A system that has left the model (removed, or its creation undone) is not drawn, whichever way it
// left; its pieces come back with it when an undo brings it back.
bool inModel(const EntityReference& system) {
    const ModelStore* store = ModelStore::live();
    // With no live store no system counts as being in the model, so none is drawn.
    return store != nullptr && store->find(static_cast<ObjectId>(system.objectId())) != nullptr;
}

}  // namespace

EntityReferenceSequence DisplayState::coordinateSystemPieces(const EntityReference& system) const {
    const auto found = coordinatePieces_.find(system);
    // The stored pieces are only withheld while the system is out of the model, not erased, so
    // nothing has to set them again after an undo.
    return found == coordinatePieces_.end() || !inModel(system) ? EntityReferenceSequence() : found->second;
}

std::size_t DisplayState::coordinateSystemsDrawn() const {
    // Counts entries whose system is in the model now, not the size of the map: with 3 systems
    // stored and one of them removed, the answer is 2.
    return static_cast<std::size_t>(std::count_if(coordinatePieces_.begin(), coordinatePieces_.end(),
                                                  [](const auto& entry) { return inModel(entry.first); }));
}

std::string DisplayState::describe() const {
    std::string out = "categories:";
    for (std::uint32_t category = 0; category < DisplayCategoryCount; ++category) {
        out += (category == 0 ? " " : ", ") + std::to_string(category) +
               (isCategoryVisible(category) ? " on" : " off");
    }
    // The hidden figure covers entities switched off one by one, not hidden types or categories.
    // The labelled figure is 0 while axis names are off, however many systems are drawn.
    out += " | hidden: " + std::to_string(hidden_.size()) + " | coloured: " + std::to_string(colors_.size());
    out += " | labelled systems: " + std::to_string(coordinateSystemsLabelled());
    return out;
}

}  // namespace host
