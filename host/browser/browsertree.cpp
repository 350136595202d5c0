/*
 * Builds and reads the browser's tree without keeping links of its own: nodes are found by the
 * entity they stand for, by the tab root's name, or as children in the store. Structural changes
 * go to the store, while the tab and attributes are edited in the node's journaled state. Calls
 * about an entity without a node change nothing or give an empty answer, except adding, which
 * makes the node.
 */
#include "host/browser/browsertree.h"
#include "host/api/model/propertykeys.h"
#include "host/api/model/typekeys.h"

namespace host {

namespace {

// tabRoot() searches by this name, so a root must be stored under exactly this text,
// "Host.Browser.Tab.1" for tab 1.
icu::UnicodeString tabRootName(int tab) {
    return icu::UnicodeString(u"Host.Browser.Tab.") + icu::UnicodeString::fromUTF8(std::to_string(tab));
}

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

BrowserNode* asNode(ModelObject* object) {
    // The key's place is found once: every lookup of a node passes here, once per stand-in, and
    // tells a node by its type's place without comparing texts.
    static const std::uint32_t NodeSlot =
        ModelObject::typeSlotOf(icu::UnicodeString(host::hostkind::BrowserNode));
    // This test is what permits the static_cast below; null and objects of other types both come
    // back as null.
    if (object == nullptr || object->typeSlot() != NodeSlot) {
        return nullptr;
    }
    return static_cast<BrowserNode*>(object);
}

}  // namespace

BrowserNode* BrowserTree::nodeOf(ObjectId entity) const {
    // Tab roots stand for no entity, so NoObject must not be taken for one that has a node.
    if (entity == NoObject) {
        return nullptr;
    }
    return asNode(
        store_->findStandIn(entity, [](ModelObject& standIn) { return asNode(&standIn) != nullptr; }));
}

BrowserNode* BrowserTree::tabRoot(int tab) const {
    for (ModelObject* object : store_->named(tabRootName(tab))) {
        // The name alone proves nothing, as another object may bear it; type, missing entity and
        // tab must agree too.
        if (auto* node = asNode(object); node != nullptr && node->isTabRoot() && node->state().tab == tab) {
            return node;
        }
    }
    return nullptr;
}

BrowserNode* BrowserTree::ensureTabRoot(int tab) {
    if (BrowserNode* root = tabRoot(tab)) {
        return root;
    }
    auto* root = new BrowserNode(tab);
    // No entity is set on the new node, and that is what marks it as a tab root.
    store_->add(*root, tabRootName(tab));
    return root;
}

BrowserNode* BrowserTree::addNode(ObjectId entity, const icu::UnicodeString& name, ObjectId parentEntity,
                                  int tab) {
    if (entity == NoObject) {
        return nullptr;
    }
    BrowserNode* parent = nullptr;
    // An entity given as its own parent is treated as having no parent, or its node would end up
    // under itself.
    if (parentEntity != NoObject && parentEntity != entity) {
        parent = nodeOf(parentEntity);
        if (parent == nullptr) {
            // The recursion goes one level deep only, because the parent is added with NoObject as
            // its own parent.
            parent = addNode(parentEntity, {}, NoObject, tab);
        }
    }
    if (parent == nullptr) {
        parent = ensureTabRoot(tab);
    }
    BrowserNode* node = nodeOf(entity);
    if (node == nullptr) {
        const ModelObject* shown = store_->find(entity);
        // Without a name and without an object in the store, the node's text stays empty.
        const icu::UnicodeString text = name.isEmpty() && shown != nullptr ? shown->name() : name;
        // The parent's tab counts, not the argument: under a parent in tab 1 the node gets tab 1
        // even if 0 was passed.
        node = new BrowserNode(parent->state().tab);
        // Linked before it enters the store, so that the store files it once, with its link. The
        // node stands for its entity and refers to nothing: nothing asks who refers to an entity
        // for its node, and a reference would file every node once more.
        node->setRepresented(entity);
        store_->add(*node, text, parent->id());
        return node;
    }
    // An empty name leaves the text of a node that is already shown as it is.
    if (!name.isEmpty()) {
        node->rename(name);
    }
    if (node->parentId() != parent->id()) {
        store_->setParent(*node, parent->id());
        // The state is opened for editing only when the tab really differs.
        if (node->state().tab != parent->state().tab) {
            node->edit().tab = parent->state().tab;
        }
    }
    return node;
}

void BrowserTree::removeNode(ObjectId entity) {
    if (BrowserNode* node = nodeOf(entity)) {
        store_->remove(*node);
    }
}

void BrowserTree::renameNode(ObjectId entity, const icu::UnicodeString& name) {
    if (BrowserNode* node = nodeOf(entity)) {
        node->rename(name);
    }
}

void BrowserTree::setAttribute(ObjectId entity, const std::string& key, const std::string& value) {
    BrowserNode* node = nodeOf(entity);
    if (node == nullptr) {
        return;
    }
    // The name lives on the node and not among the attributes, so attribute() has the same branch
    // and describe() does not list it in the brackets.
    if (key == host::propertykey::Name) {
        node->rename(icu::UnicodeString::fromUTF8(value));
        return;
    }
    const auto& shown = node->state().shownAttributes();
    const auto found = shown.find(key);
    // Setting the same value again returns before edit(), so the journaled state is not touched.
    if (found != shown.end() && found->second == value) {
        return;
    }
    node->edit().attributes.edit().byKey[key] = value;
}

std::optional<std::string> BrowserTree::attribute(ObjectId entity, const std::string& key) const {
    const BrowserNode* node = nodeOf(entity);
    if (node == nullptr) {
        return std::nullopt;
    }
    if (key == host::propertykey::Name) {
        return utf8(node->name());
    }
    const auto& shown = node->state().shownAttributes();
    const auto found = shown.find(key);
    // An attribute never set gives no value, which differs from one set to an empty string.
    if (found == shown.end()) {
        return std::nullopt;
    }
    return found->second;
}

ObjectId BrowserTree::parentEntityOf(ObjectId entity) const {
    const BrowserNode* node = nodeOf(entity);
    if (node == nullptr) {
        return NoObject;
    }
    const BrowserNode* parent = asNode(store_->find(node->parentId()));
    // For an entity at the top the parent is the tab root, whose entity is NoObject, so that case
    // needs no test of its own.
    return parent == nullptr ? NoObject : parent->entity();
}

std::vector<ObjectId> BrowserTree::entitiesUnder(const BrowserNode& node) const {
    std::vector<ObjectId> entities;
    for (ModelObject* child : store_->children(node.id())) {
        // Children that are not browser nodes are passed over.
        if (const BrowserNode* childNode = asNode(child)) {
            entities.push_back(childNode->entity());
        }
    }
    return entities;
}

std::vector<ObjectId> BrowserTree::childEntitiesOf(ObjectId entity) const {
    const BrowserNode* node = nodeOf(entity);
    return node == nullptr ? std::vector<ObjectId>{} : entitiesUnder(*node);
}

std::vector<ObjectId> BrowserTree::topEntities(int tab) const {
    const BrowserNode* root = tabRoot(tab);
    return root == nullptr ? std::vector<ObjectId>{} : entitiesUnder(*root);
}

std::size_t BrowserTree::nodeCount() const {
    std::size_t roots = 0;
    // The tabs are fixed as 0 and 1 here and in describe(); a further tab has to be added in both.
    for (const int tab : {0, 1}) {
        roots += tabRoot(tab) != nullptr ? 1 : 0;
    }
    // Roots have the same type as other nodes: one root with three nodes under it counts 4 - 1 =
    // 3.
    return store_->countOfType(host::hostkind::BrowserNode) - roots;
}

void BrowserTree::describeUnder(const BrowserNode& node, int depth, std::string& out) const {
    for (ModelObject* child : store_->children(node.id())) {
        const BrowserNode* childNode = asNode(child);
        if (childNode == nullptr) {
            continue;
        }
        out.append(static_cast<std::size_t>(depth) * 2, ' ');
        out += utf8(childNode->name());
        if (const auto& shown = childNode->state().shownAttributes(); !shown.empty()) {
            out += " [";
            bool first = true;
            // The map is sorted by key, so equal attributes give equal text whatever order they
            // were set in, such as "[EntityStatus=0, active=1]".
            for (const auto& [key, value] : shown) {
                out.append(first ? "" : ", ").append(key).append("=").append(value);
                first = false;
            }
            out += "]";
        }
        out += '\n';
        // Each node's children follow directly after its own line, one level deeper.
        describeUnder(*childNode, depth + 1, out);
    }
}

std::string BrowserTree::describe() const {
    std::string out;
    for (const int tab : {0, 1}) {
        if (const BrowserNode* root = tabRoot(tab)) {
            out += "tab " + std::to_string(tab) + "\n";
            describeUnder(*root, 1, out);
        }
    }
    return out;
}

}  // namespace host
