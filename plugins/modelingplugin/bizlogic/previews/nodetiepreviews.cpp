/*
 * Keeps one preview per named node tie, each a group entity with a spider part and a marker part.
 * DiscreteTiesPreviewMgr owns the previews by name, numbers them and passes its parent entity to
 * their build(). NodeTiePreview turns that number into part ids, registers both parts under its
 * group and pushes centres and legs into them on update(). A group is known to the browser and to
 * the group manager, so it has to be taken out of both before its preview is dropped.
 */
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/display/commonservice.h"
#include "host/api/keys/ties.h"
#include "plugins/modelingplugin/bizlogic/previews/discretetiepreview.h"
#include "plugins/modelingplugin/bizlogic/previews/previewkinds.h"

namespace drovek::vorla::plugin::modeling {

namespace {

const char16_t* const GroupType = host::entitytype::NodeTiePreviewGroup;
const char16_t* const PartType = u"Modeling.NodeTie.Preview.Rep";
const char* const RigidMarker = "DisplayMarkerNodeTieRigid_Edited";
const char* const CompliantMarker = "DisplayMarkerNodeTieCompliant_Edited";
const char16_t* const RigidGlyph = u"Modeling.NodeTie.Rigid.Preview.Glyph";
const char16_t* const CompliantGlyph = u"Modeling.NodeTie.Compliant.Preview.Glyph";
constexpr float RigidSize = 11.0F;
constexpr float CompliantSize = 9.0F;
// Each node tie numbers its parts in a block of three.
constexpr std::uint32_t PartsPerTie = 3;

// Gives an empty pointer when the entity does not offer the interface, so callers test the result
// before using it.
Zyn::ZynSmartPointer<host::IManipulatorSupport> supportOf(const EntityPointer& entity) {
    Zyn::ZynSmartPointer<host::IManipulatorSupport> support;
    support.narrowFrom(entity.target(), false);
    return support;
}

}  // namespace

NodeTiePreview::NodeTiePreview(std::uint32_t index, icu::UnicodeString tieType)
    : index_(index), tieType_(std::move(tieType)) {
    // Looked up once for the life of the preview. Without a factory groupManager_ stays empty, and
    // build() then does not attach the group to its parent.
    if (const auto factory = host::ServiceHelper::getEntityFactory()) {
        groupManager_.narrowFrom(factory->getEntityManager(GroupType).target(), false);
    }
}

NodeTiePreview::~NodeTiePreview() {
    spider_.release();
    marker_.release();
}

void NodeTiePreview::build(const EntityPointer& parent) {
    parent_ = parent;
    // Without a parent no group and no parts are made; later updates find the slots empty and do
    // nothing.
    if (!parent_) {
        return;
    }
    nodeTie_ = EntityPointer();
    nodeTie_.narrowFrom(createPreviewEntity(PreviewEntityKind::Group, u"NodeTie").target(), false);
    if (const auto support = supportOf(nodeTie_); support && groupManager_) {
        support->setEntityTypeId(typeIdOf(GroupType));
        support->setPartId(index_);
        (void)groupManager_->addEntity(nodeTie_);
        (void)parent_->addChild(nodeTie_);
        (void)nodeTie_->setParent(parent_);
    }
    spider_.replace();
    spider_->setOverlay(true);
    spider_->clearOutline();
    // Index 1 gives the spider id 4 and the marker id 5, index 2 gives 7 and 8, so the ids of
    // different ties never meet.
    registerPart(PartsPerTie * index_ + 1, u"Spider", spider_);
    marker_.replace();
    registerPart(PartsPerTie * index_ + 2, u"Maker", marker_);
    marker_->setOverlay(true);
    marker_->clearOutline();
    // Needs the marker slot filled: with an empty one applyTieType() would store the type and
    // return, leaving the marker without name and glyph type.
    applyTieType(tieType_);
    marker_->setMarkerSize(tieType_ == host::entitytype::DiscreteTieRigid ? RigidSize : CompliantSize);
    // Added last, so the browser receives the group with its parts already registered.
    host::ModelBrowserHelper(host::MBTab::Model).addNode(nodeTie_);
}

template <class Part>
void NodeTiePreview::registerPart(std::uint32_t id, const icu::UnicodeString& name, PartSlot<Part>& slot) {
    // The group entity must exist before its parts, as they are hung below it.
    if (!slot || !nodeTie_) {
        return;
    }
    slot.entity = EntityPointer();
    slot->setPartId(id);
    slot.entity.narrowFrom(createPreviewEntity(PreviewEntityKind::RepresentationPart, name).target(), false);
    if (!slot.entity) {
        return;
    }
    if (const auto support = supportOf(slot.entity)) {
        support->setEntityTypeId(typeIdOf(PartType));
        support->setPartId(id);
        // From here on the host entity gets its drawing data from this part, so the entity must
        // leave the view before the part is freed.
        support->setTessellationProvider(slot.get());
        // A new part stays hidden until update() or reparent() shows it.
        slot->setVisible(false);
    }
    (void)nodeTie_->addChild(slot.entity);
    (void)slot.entity->setParent(nodeTie_);
    partEntities_.push_back(slot.entity);
}

void NodeTiePreview::applyTieType(const icu::UnicodeString& tieType) {
    tieType_ = tieType;
    if (!marker_) {
        return;
    }
    const bool rigid = tieType_ == host::entitytype::DiscreteTieRigid;
    marker_->setMarkerName(rigid ? RigidMarker : CompliantMarker);
    marker_->setEntityTypeId(typeIdOf(rigid ? RigidGlyph : CompliantGlyph));
}

// Changes the stored colours and puts the spider back to the normal draw mode. It does not
// refresh; update() does that.
void NodeTiePreview::setColor(std::uint32_t rgb) {
    if (spider_) {
        spider_->setColor(rgb);
        spider_->setDrawMode(drawmode::Normal);
    }
    if (marker_) {
        marker_->setColor(rgb);
    }
}

// The marker sits on the centres alone, while the spider needs centres and legs. Both are replaced
// in full on each call.
void NodeTiePreview::update(bool visible) {
    if (marker_) {
        marker_->setPoints(centres_);
        refresh(*marker_, marker_.entity, true, visible);
    }
    if (spider_) {
        spider_->setCentres(centres_);
        spider_->setLegs(legs_);
        refresh(*spider_, spider_.entity, true, visible);
    }
}

// Moves the group in a fixed order: out of the browser, off the former parent, then back in under
// the new one. The parts are marked as reattached and shown, whatever their visibility was before.
// Without a group only the new parent is remembered.
void NodeTiePreview::reparent(const EntityPointer& parent) {
    parent_ = parent;
    if (!nodeTie_) {
        return;
    }
    host::ModelBrowserHelper browser(host::MBTab::Model);
    browser.removeNode(nodeTie_);
    // The former parent has to come from the entity, since parent_ already holds the new one.
    if (const auto former = nodeTie_->getParent()) {
        (void)former->removeChild(nodeTie_);
    }
    if (marker_) {
        marker_->setVisible(true);
        marker_->setPoints(centres_);
        marker_->setChangeState(changestate::Reattached);
    }
    if (spider_) {
        spider_->setVisible(true);
        spider_->setCentres(centres_);
        spider_->setLegs(legs_);
        spider_->setChangeState(changestate::Reattached);
    }
    browser.addNode(nodeTie_, parent_);
}

void NodeTiePreview::setText(const icu::UnicodeString& text) {
    if (const auto support = supportOf(nodeTie_)) {
        support->setText(text);
    }
}

void NodeTiePreview::removeFromBrowser() {
    host::ModelBrowserHelper(host::MBTab::Model).removeNode(nodeTie_);
    if (groupManager_ && nodeTie_) {
        (void)groupManager_->removeEntity(nodeTie_);
    }
}

void DiscreteTiesPreviewMgr::setParent(const EntityPointer& parent) {
    // Numbering starts over with the new parent: the next preview gets index 1.
    counter_ = 0;
    parent_ = parent;
}

// Returns the preview of that name, making it on first use. The map owns it, so the pointer is
// good only until the preview is removed or cleared. created may be null when the caller does not
// need to know.
NodeTiePreview* DiscreteTiesPreviewMgr::getOrCreate(const icu::UnicodeString& name, bool* created,
                                                    const icu::UnicodeString& tieType) {
    const auto found = previews_.find(name);
    if (found != previews_.end()) {
        if (created != nullptr) {
            *created = false;
        }
        // A known preview only takes the new tie type; it is neither rebuilt nor refreshed here.
        found->second->applyTieType(tieType);
        return found->second.get();
    }
    // Counted up before use, so the first preview has index 1 and 0 is never given out.
    auto preview = std::make_shared<NodeTiePreview>(++counter_, tieType);
    if (created != nullptr) {
        *created = true;
    }
    preview->build(parent_);
    return previews_.emplace(name, std::move(preview)).first->second.get();
}

void DiscreteTiesPreviewMgr::update(const icu::UnicodeString& name, bool visible) {
    if (const auto found = previews_.find(name); found != previews_.end()) {
        found->second->update(visible);
    }
}

host::EntityReferenceSequence DiscreteTiesPreviewMgr::collectNames(const icu::UnicodeString& name) {
    host::EntityReferenceSequence references;
    const auto found = previews_.find(name);
    // Yields one reference or none: a preview built without a parent has no group to name.
    if (found != previews_.end() && found->second->nodeTieEntity() && found->second->parentEntity()) {
        references.push_back(found->second->nodeTieEntity()->getEntityReference());
    }
    return references;
}

void DiscreteTiesPreviewMgr::rename(const icu::UnicodeString& oldName, const icu::UnicodeString& newName) {
    const auto found = previews_.find(oldName);
    if (found == previews_.end()) {
        return;
    }
    // Taken out of the map before the new entry is made, so renaming to the same name simply puts
    // the preview back. Pointers from getOrCreate() survive a successful rename, since the object
    // itself does not move.
    auto moved = std::move(found->second);
    previews_.erase(found);
    // Passes a copy of the shared pointer, so moved still holds the preview if the name is taken
    // and its entities can be removed.
    const auto [entry, inserted] = previews_.try_emplace(newName, moved);
    if (!inserted) {
        // The name is taken: the moved preview goes, and its entities with it, so that nothing is
        // left in the browser or the group manager drawing with parts that are gone.
        moved->removeFromBrowser();
    }
}

void DiscreteTiesPreviewMgr::remove(const icu::UnicodeString& name) {
    const auto found = previews_.find(name);
    if (found == previews_.end()) {
        return;
    }
    // Must come before the erase, which may destroy the preview and with it the parts its entities
    // draw from.
    found->second->removeFromBrowser();
    previews_.erase(found);
}

void DiscreteTiesPreviewMgr::clear() {
    // All groups leave the browser and the group manager first; only then are the previews dropped
    // and the numbering restarted.
    for (const auto& [name, preview] : previews_) {
        preview->removeFromBrowser();
    }
    previews_.clear();
    counter_ = 0;
}

// Searches all entries, as the map is keyed by name. An unknown index, 0 included, gives an empty
// string.
icu::UnicodeString DiscreteTiesPreviewMgr::findNameByIndex(std::uint32_t index) const {
    for (const auto& [name, preview] : previews_) {
        if (preview->index() == index) {
            return name;
        }
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
