/*
 * Shows entities in the browser by two routes: a model entity gets a node in the live store's
 * BrowserTree, while a preview entity carries a shown flag of its own. Adding, removing, updating
 * and testing a node branch on previewOf to pick the route. Nodes are added from the top down,
 * missing ancestors first, then the entity, then its children in the model. The tree route needs a
 * live ModelStore and does nothing without one. The free functions at the end read both places
 * back, as text or as entities.
 */
#include "host/api/browser/modelbrowserhelper.h"

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/messages/anytext.h"
#include "host/api/model/baseentity.h"
#include "host/browser/browserroots.h"
#include "host/browser/browsertree.h"
#include "host/display/previewentity.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"

namespace host {

namespace {

using drovek::vorla::appfw::IEntityInterface;
using drovek::vorla::plugin::modeling::IBaseEntityInterface;
using EntityPointer = ModelBrowserHelper::EntityPointer;

// No live store and no node for the entity give the same answer, NoBrowserNode, so a caller cannot
// tell the two apart.
std::uint32_t browserIndex(ObjectId entity) {
    ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return drovek::vorla::plugin::modeling::NoBrowserNode;
    }
    const BrowserNode* node = BrowserTree(*store).nodeOf(entity);
    return node == nullptr ? drovek::vorla::plugin::modeling::NoBrowserNode
                           : static_cast<std::uint32_t>(node->id());
}

// The variable exists for its initializer: the comma expression registers browserIndex during
// static initialization and then yields true. Nothing else in this file installs the lookup.
[[maybe_unused]] const bool IndexInstalled = (entityops::setBrowserIndexSource(&browserIndex), true);

// An entity with no model object behind it maps to NoObject, the same id the adding methods pass
// as parent for a node without one.
ObjectId idOf(const EntityPointer& entity) {
    const ModelObject* object = modelObjectOf(entity);
    return object == nullptr ? NoObject : object->id();
}

// What the node of an entity shows: its display name, or its name.
icu::UnicodeString shownName(const EntityPointer& entity) {
    Zyn::ZynSmartPointer<IBaseEntityInterface> base;
    base.narrowFrom(entity.target(), false);
    return base ? base->getDisplayName() : entity->getName();
}

const char16_t* rootType(MBTab tab) {
    return tab == MBTab::Simulation ? host::entitytype::BrowserRootSimulation
                                    : host::entitytype::BrowserRootModel;
}

// Preview entities are the view's: their nodes are a flag of theirs, outside the model's tree.
PreviewEntity* previewOf(const EntityPointer& entity) {
    return PreviewEntity::of(entity.target());
}

// A preview's node shows the previews under it as well, as a node of the model shows its children.
void showPreviewSubtree(PreviewEntity& preview, bool shown) {
    // The flag is set on the preview itself before its children. A child that is no preview is
    // passed over together with whatever lies under it.
    preview.showInBrowser(shown);
    const auto children = preview.getChildren();
    for (const auto& child : children->getEntities()) {
        if (PreviewEntity* below = previewOf(child)) {
            showPreviewSubtree(*below, shown);
        }
    }
}

void addUnder(ModelStore& store, const EntityPointer& entity, ObjectId parent, MBTab tab) {
    // A preview is handled before the tree is touched, so the parent and tab arguments have no
    // effect on it.
    if (PreviewEntity* preview = previewOf(entity)) {
        showPreviewSubtree(*preview, true);
        return;
    }
    BrowserTree(store).addNode(idOf(entity), shownName(entity), parent, static_cast<int>(tab));
}

void describePreviews(const PreviewEntity& entity, int depth, std::string& out) {
    // Two spaces for each level: depth 1 indents by 2, depth 2 by 4.
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    entity.entityName().toUTF8String(out);
    out += '\n';
    // getChildren is not callable on a const entity, hence the cast; the children are only read
    // here.
    const auto children = const_cast<PreviewEntity&>(entity).getChildren();
    for (const auto& child : children->getEntities()) {
        // A hidden preview ends the descent. A shown one beneath it is not lost, as
        // describeBrowser starts a separate entry for it.
        if (const PreviewEntity* preview = previewOf(child);
            preview != nullptr && preview->shownInBrowser()) {
            describePreviews(*preview, depth + 1, out);
        }
    }
}

// Whether the entity is a child of the parent in the tree, rather than one the parent only holds
// (as a load event holds its applications, which have no node).
bool inTreeUnder(const EntityPointer& child, ObjectId parent) {
    const ModelObject* object = modelObjectOf(child);
    return object != nullptr && object->parentId() == parent;
}

// The entities under a node come into the browser with it, as the tree shows an entity's children;
// those that have a node already keep it where it is.
void addUnshownChildren(ModelStore& store, const EntityPointer& entity, MBTab tab) {
    // Most entities shown hold none: their count is read without a list made of them.
    if (entity->getChildCount() == 0) {
        return;
    }
    const auto children = entity->getChildren();
    if (!children) {
        return;
    }
    for (const auto& child : children->getEntities()) {
        // The null test comes first because the later tests use the child. A child that already
        // has a node is skipped with its whole subtree, so this pass neither moves nor repeats it.
        if (child && previewOf(child) == nullptr && !hasBrowserNode(child) &&
            inTreeUnder(child, idOf(entity))) {
            // The child's node is made before the recursion, which hands the child's id on as the
            // parent of the next level.
            addUnder(store, child, idOf(entity), tab);
            addUnshownChildren(store, child, tab);
        }
    }
}

// Unlike addUnshownChildren, this takes in each non-null child without asking whether it has a
// node already or whether its model parent is this entity.
void addSubtree(ModelStore& store, const EntityPointer& entity, ObjectId parent, MBTab tab) {
    addUnder(store, entity, parent, tab);
    const auto children = entity->getChildren();
    if (!children) {
        return;
    }
    for (const auto& child : children->getEntities()) {
        if (child) {
            addSubtree(store, child, idOf(entity), tab);
        }
    }
}

}  // namespace

void ModelBrowserHelper::addNode(const EntityPointer& entity) {
    if (entity) {
        addNode(entity, entity->getParent());
    }
}

void ModelBrowserHelper::addNode(const EntityPointer& entity, const EntityPointer& parent) {
    ModelStore* store = ModelStore::live();
    if (store == nullptr || !entity) {
        return;
    }
    // Calls itself up the parent chain until it meets a shown ancestor or the top. With root, A
    // and B all unshown, adding B makes the nodes of root, A and B in that order. Showing the
    // parent also brings in its unshown children, so the entity itself may have a node before the
    // call below.
    if (parent && !hasBrowserNode(parent)) {
        addNode(parent);
    }
    addUnder(*store, entity, parent ? idOf(parent) : NoObject, tab_);
    addUnshownChildren(*store, entity, tab_);
}

void ModelBrowserHelper::addNodes(const Entities& entities) {
    ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return;
    }
    // Entities added together mostly share their parent, whose node is made or found once.
    Zyn::ZynIServiceInterface* shownParent = nullptr;
    for (const auto& entity : entities) {
        if (!entity) {
            continue;
        }
        const EntityPointer parent = entity->getParent();
        // Only the parent of the previous entity is remembered. For parents P, P, Q, P the node is
        // checked for the first, third and fourth entities, so a list grouped by parent costs
        // least.
        if (parent && parent.target() != shownParent && !hasBrowserNode(parent)) {
            addNode(parent);
        }
        // Kept for comparing identity only; it is never dereferenced and holds no reference.
        shownParent = parent.target();
        addUnder(*store, entity, parent ? idOf(parent) : NoObject, tab_);
        addUnshownChildren(*store, entity, tab_);
    }
}

// For a model entity only its own node is added; its children are not brought along as in addNode.
void ModelBrowserHelper::addNodeToRoot(const EntityPointer& entity) {
    if (ModelStore* store = ModelStore::live(); store != nullptr && entity) {
        addUnder(*store, entity, NoObject, tab_);
    }
}

void ModelBrowserHelper::addParts(const Entities& parts) {
    ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return;
    }
    for (const auto& part : parts) {
        if (part) {
            // Each part goes in without a parent, whatever its parent in the model, and takes its
            // descendants with it.
            addSubtree(*store, part, NoObject, tab_);
        }
    }
}

EntityPointer ModelBrowserHelper::getRootEntity() {
    auto factory = ServiceHelper::getEntityFactory();
    if (!factory) {
        return {};
    }
    const icu::UnicodeString type(rootType(tab_));
    const auto existing = factory->getEntitiesOfType(type);
    // An existing root is returned as it is, without a check for its node; if there are several,
    // the first wins.
    if (!existing.empty()) {
        return existing[0];
    }
    auto root = factory->createEntity(type, tab_ == MBTab::Simulation ? u"Simulation" : u"Model", {}, false);
    // Only a newly made root is given its node here, so repeated calls do not add it again.
    addNodeToRoot(root);
    return root;
}

void ModelBrowserHelper::removeNode(const EntityPointer& entity) {
    // This branch comes before the store is asked for, so a preview can be hidden even with no
    // live store.
    if (PreviewEntity* preview = previewOf(entity)) {
        showPreviewSubtree(*preview, false);
        return;
    }
    if (ModelStore* store = ModelStore::live(); store != nullptr && entity) {
        BrowserTree(*store).removeNode(idOf(entity));
    }
}

void ModelBrowserHelper::removeNodes(const Entities& entities) {
    for (const auto& entity : entities) {
        removeNode(entity);
    }
}

void ModelBrowserHelper::updateNode(const EntityPointer& entity) {
    // A preview's node is updated so that the view draws its glyph again.
    if (PreviewEntity* preview = previewOf(entity)) {
        preview->notifyChanged(0);
        return;
    }
    if (ModelStore* store = ModelStore::live(); store != nullptr && entity) {
        // The name is read afresh from the entity, so the call has to follow the change of name.
        BrowserTree(*store).renameNode(idOf(entity), shownName(entity));
    }
}

void ModelBrowserHelper::updateNodes(const Entities& entities) {
    for (const auto& entity : entities) {
        updateNode(entity);
    }
}

void ModelBrowserHelper::updateAttribute(const EntityPointer& entity, const std::string& key,
                                         const Zyn::ZynAny_22_3& value, bool /*refresh*/) {
    if (ModelStore* store = ModelStore::live(); store != nullptr && entity) {
        // The tree keeps the value's display text, not the value itself, and that text is what
        // browserAttribute gives back.
        BrowserTree(*store).setAttribute(idOf(entity), key, displayUtf8Of(value));
    }
}

std::string describeBrowser() {
    ModelStore* store = ModelStore::live();
    std::string out = store == nullptr ? std::string() : BrowserTree(*store).describe();
    std::string previews;
    for (const PreviewEntity* preview : PreviewEntity::all()) {
        // The cast only serves to call getParent, which a const preview does not allow.
        const PreviewEntity* parent =
            PreviewEntity::of(const_cast<PreviewEntity*>(preview)->getParent().target());
        // A shown preview starts an entry when its parent is no preview or is hidden; otherwise
        // the recursion from its parent prints it, so it appears once. With P shown, its child C
        // hidden and C's child G shown, P and G both stand at depth 1.
        const bool top = parent == nullptr || !parent->shownInBrowser();
        if (preview->shownInBrowser() && top) {
            describePreviews(*preview, 1, previews);
        }
    }
    // The "view" heading appears only when at least one preview is shown.
    return previews.empty() ? out : out + "view\n" + previews;
}

std::string browserAttribute(const EntityPointer& entity, const std::string& key) {
    ModelStore* store = ModelStore::live();
    if (store == nullptr || !entity) {
        return {};
    }
    // A missing attribute reads as empty text, just like one set to empty.
    return BrowserTree(*store).attribute(idOf(entity), key).value_or(std::string());
}

EntityPointer browserParentOf(const EntityPointer& entity) {
    ModelStore* store = ModelStore::live();
    if (store == nullptr || !entity) {
        return {};
    }
    return pointerTo<IEntityInterface>(store->find(BrowserTree(*store).parentEntityOf(idOf(entity))));
}

ModelBrowserHelper::Entities browserChildrenOf(const EntityPointer& entity) {
    ModelBrowserHelper::Entities children;
    ModelStore* store = ModelStore::live();
    if (store == nullptr || !entity) {
        return children;
    }
    for (const ObjectId child : BrowserTree(*store).childEntitiesOf(idOf(entity))) {
        // An id that does not resolve to an entity is left out, so the list can be shorter than
        // the tree's own.
        if (auto pointer = pointerTo<IEntityInterface>(store->find(child))) {
            children.push_back(pointer);
        }
    }
    return children;
}

// A preview answers from its flag even without a live store; a model entity has no node while
// there is none.
bool hasBrowserNode(const EntityPointer& entity) {
    if (const PreviewEntity* preview = previewOf(entity)) {
        return preview->shownInBrowser();
    }
    ModelStore* store = ModelStore::live();
    return store != nullptr && entity && BrowserTree(*store).hasNode(idOf(entity));
}

}  // namespace host
