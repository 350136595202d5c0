/*
 * Keeps a tool's preview entities and its glyph parts in step. build makes a layer with a group
 * under it, addPart hangs a part's entity under that group, and refresh marks a part changed and
 * updates its browser node. The entities refer to the parts without owning them, so a part has to
 * be detached before it is freed. Display entities made by the factory are handled by separate
 * helpers that keep both directions of the parent link.
 */
#include "plugins/modelingplugin/bizlogic/previews/previewmanager.h"

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/display/commonservice.h"
#include "host/api/entity/entityfactory.h"
#include "plugins/modelingplugin/bizlogic/previews/previewkinds.h"

namespace drovek::vorla::plugin::modeling {

namespace {

const char16_t* const LayerType = u"Modeling.Connection.Preview.Layer";
const char16_t* const GroupType = u"Modeling.Connection.Preview.Group";
const char16_t* const PartType = u"Modeling.Preview.Rep";
// The layer and the group are the first piece of their kind.
constexpr std::uint32_t FirstPiece = 1;

// An entity that does not offer manipulator support is left unmarked.
void markAs(const Zyn::ZynIService& entity, const char16_t* type) {
    Zyn::ZynSmartPointer<host::IManipulatorSupport> support;
    support.narrowFrom(entity.target(), false);
    if (support) {
        support->setEntityTypeId(typeIdOf(type));
        support->setPartId(FirstPiece);
    }
}

EntityPointer asEntity(const Zyn::ZynIService& service) {
    EntityPointer entity;
    entity.narrowFrom(service.target(), false);
    return entity;
}

}  // namespace

// After this the entity holds no pointer to the part. PartSlot calls it before it frees or
// replaces a part.
void detachProvider(const EntityPointer& entity) {
    Zyn::ZynSmartPointer<host::IManipulatorSupport> support;
    support.narrowFrom(entity.target(), false);
    if (support) {
        support->setTessellationProvider(nullptr);
    }
}

void setSpiderColor(RepProperty& spider, std::uint32_t rgb) {
    spider.setColor(rgb);
    // The mode follows the colour on every call: 0xffffff selects Highlighted, and a later
    // 0xff0000 goes back to Normal.
    spider.setDrawMode(rgb == White ? drawmode::Highlighted : drawmode::Normal);
}

void SpiderAndMarkers::setColor(std::uint32_t rgb) {
    if (spider) {
        setSpiderColor(*spider, rgb);
    }
    if (maker) {
        maker->setColor(rgb);
    }
}

void SpiderAndMarkers::updateSpider(const Zyn::ZynDouble3DPointSequence& centres,
                                    const Zyn::ZynDouble3DPointSequence& legs, bool setVisible,
                                    bool visible) {
    if (!spider) {
        return;
    }
    // Centres and legs are both stored before the refresh, so the view is not sent to a part with
    // only one of them renewed.
    spider->setCentres(centres);
    spider->setLegs(legs);
    refresh(*spider, spider.entity, setVisible, visible);
}

void SpiderAndMarkers::updateMaker(const Zyn::ZynDouble3DPointSequence& points, bool setVisible,
                                   bool visible) {
    if (!maker) {
        return;
    }
    maker->setPoints(points);
    refresh(*maker, maker.entity, setVisible, visible);
}

void SpiderAndMarkers::release() {
    spider.release();
    maker.release();
}

// Does not call tearDown; the layer leaves the browser only when tearDown is called.
PreviewManager::~PreviewManager() = default;

void PreviewManager::addSpiderAndMarkers(SpiderAndMarkers& parts, std::uint32_t spiderId,
                                         std::uint32_t makerId) {
    parts.spider.replace();
    addPart(spiderId, u"Spider", parts.spider);
    parts.maker.replace();
    addPart(makerId, u"Maker", parts.maker);
}

void PreviewManager::build() {
    layer_ = createPreviewEntity(PreviewEntityKind::Layer, u"Layer");
    markAs(layer_, LayerType);
    group_ = createPreviewEntity(PreviewEntityKind::Group, u"Group");
    markAs(group_, GroupType);
    const auto layer = asEntity(layer_);
    const auto group = asEntity(group_);
    // Linking needs both entities. If either is missing they stay unlinked, and derived managers
    // can test layerEntity() before adding parts.
    if (!layer || !group) {
        return;
    }
    (void)group->setParent(layer);
    (void)layer->addChild(group);
}

void PreviewManager::tearDown() {
    auto group = asEntity(group_);
    const auto layer = asEntity(layer_);
    if (!group || !layer) {
        return;
    }
    host::ModelBrowserHelper browser(host::MBTab::Model);
    // The nodes go from the inside out: the group's node first, then the links in both directions,
    // then the layer's node.
    browser.removeNode(group);
    (void)group->setParent(EntityPointer());
    (void)layer->removeChild(group);
    group = EntityPointer();
    browser.removeNode(layer);
    // With the layer forgotten, layerEntity() is empty and a second tearDown returns at the check
    // above.
    layer_ = Zyn::ZynIService();
}

void PreviewManager::addPart(std::uint32_t id, const icu::UnicodeString& name, RepProperty* part,
                             EntityPointer& entity) {
    const auto group = asEntity(group_);
    if (!group || part == nullptr) {
        return;
    }
    // The slot's former entity is dropped first, so a failed creation leaves the slot empty
    // instead of pointing at an older entity.
    entity = EntityPointer();
    // Part and entity must carry the same number, since the part builds its piece reference from
    // its own id.
    part->setPartId(id);
    entity = asEntity(createPreviewEntity(PreviewEntityKind::RepresentationPart, name));
    if (!entity) {
        return;
    }
    Zyn::ZynSmartPointer<host::IManipulatorSupport> support;
    support.narrowFrom(entity.target(), false);
    if (support) {
        support->setEntityTypeId(typeIdOf(PartType));
        support->setPartId(id);
        // The entity gets a plain pointer while the slot keeps ownership, so the slot must outlive
        // this link or detach it.
        support->setTessellationProvider(part);
        part->setVisible(false);
    }
    (void)entity->setParent(group);
    (void)group->addChild(entity);
}

EntityPointer makeDisplayEntity(const char16_t* name, const char16_t* type) {
    return host::ServiceHelper::getEntityFactory()->createDisplayEntity(name, type, 0, {});
}

// Both pointers must be set, as they are used without a test.
void placeUnder(const EntityPointer& group, const EntityPointer& entity) {
    (void)group->addChild(entity);
    (void)entity->setParent(group);
}

void removeDisplayEntity(EntityPointer& entity) {
    if (!entity) {
        return;
    }
    // Unlinked from its parent before the factory deletes it, so the parent keeps no child that is
    // gone. An entity without a parent skips this step.
    if (const auto parent = entity->getParent()) {
        (void)parent->removeChild(entity);
    }
    (void)entity->setParent(EntityPointer());
    (void)host::ServiceHelper::getEntityFactory()->deleteDisplayEntity(entity);
    entity = EntityPointer();
}

EntityPointer PreviewManager::layerEntity() const {
    return asEntity(layer_);
}

void PreviewManager::showLayer() const {
    host::ModelBrowserHelper(host::MBTab::Model).addNode(layerEntity());
}

// With setVisible false, visible is ignored and the part stays shown or hidden as it was. The node
// is updated last, when the part already holds its new state.
void refresh(RepProperty& part, const EntityPointer& entity, bool setVisible, bool visible) {
    if (setVisible) {
        part.setVisible(visible);
    }
    part.markChanged();
    updateNode(entity);
}

void updateNode(const EntityPointer& entity) {
    host::ModelBrowserHelper(host::MBTab::Model).updateNode(entity);
}

}  // namespace drovek::vorla::plugin::modeling
