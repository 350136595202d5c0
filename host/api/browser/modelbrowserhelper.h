#pragma once
// The model browser as the tools change it: nodes for entities, under the node of a parent or at the
// top of a tab, their attributes ("name", "EntityIcon", "EntityStatus", "Desc", "active"), and the
// root entity of each tab. A helper is a value made for one operation; the tree it changes is the
// host's and part of the model: journaled, in the fingerprint, put back by undo.

#include <unicode/unistr.h>

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "host/api/browser/mbtab.h"
#include "host/api/model/entity.h"

namespace host {

class ModelBrowserHelper {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
    using Entities = drovek::vorla::appfw::IEntities;

    // On the model tab.
    ModelBrowserHelper() = default;
    explicit ModelBrowserHelper(MBTab tab) : tab_(tab) {}
    explicit ModelBrowserHelper(int tab) : tab_(static_cast<MBTab>(tab)) {}

    MBTab tab() const { return tab_; }
    static MBTab getMBTab(const icu::UnicodeString& typeKey) { return tabForType(typeKey); }

    // Shows the entity under the node of its parent entity, or at the top of this helper's tab
    // when it has none, and with it the entities under it that have no node yet. A parent without a
    // node is shown first. Shown already: moves the node under the parent given and takes the
    // entity's present name.
    void addNode(const EntityPointer& entity);
    void addNode(const EntityPointer& entity, const EntityPointer& parent);
    // Adds the nodes in list order: n nodes cost n additions.
    void addNodes(const Entities& entities);
    // Shows the entity at the top of the tab, whatever its parent.
    void addNodeToRoot(const EntityPointer& entity);
    // Shows parts at the top of the tab with everything under them.
    void addParts(const Entities& parts);
    // The root entity of the tab (made with the tab's first use of it); nodes added under it hang
    // at the top of the tab.
    EntityPointer getRootEntity();

    // Takes the node of the entity and the nodes under it away; nothing without a node.
    void removeNode(const EntityPointer& entity);
    void removeNodes(const Entities& entities);
    // Shows the entity's present name; nothing without a node.
    void updateNode(const EntityPointer& entity);
    void updateNodes(const Entities& entities);
    // One attribute of the entity's node shows the value; "name" is the node's text. `refresh` is
    // unused: it would ask the view to redraw the node, and the headless browser has no drawing to
    // hold back, since every change is in its tree at once.
    void updateAttribute(const EntityPointer& entity, const std::string& key, const Zyn::ZynAny_22_3& value,
                         bool refresh = true);

  private:
    MBTab tab_ = MBTab::Model;
};

// The browser of the live host, as text: one node a line, indented by level, with its attributes.
std::string describeBrowser();
// The value of an attribute of the entity's node, as shown; empty without node or attribute.
std::string browserAttribute(const ModelBrowserHelper::EntityPointer& entity, const std::string& key);
// The entity whose node holds the entity's node; empty at the top of a tab or without a node.
ModelBrowserHelper::EntityPointer browserParentOf(const ModelBrowserHelper::EntityPointer& entity);
// The entities shown under the entity's node, in order.
ModelBrowserHelper::Entities browserChildrenOf(const ModelBrowserHelper::EntityPointer& entity);
bool hasBrowserNode(const ModelBrowserHelper::EntityPointer& entity);

}  // namespace host
