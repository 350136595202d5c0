// Panel removal: every layered panel that a pick names or lies under (a sheet body, a face, a 2-D
// mesh or one of its elements) leaves the model in one undoable step; and facet bodies are kept out
// of the selection while a panel is chosen.

#include <set>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/composites.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/composites/meshowners.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr const char16_t* RemovePanelLabel = u"Remove Composite Layered Panel";
constexpr const char16_t* SequenceLabel = u"UR Delete Panel";

using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using PanelSet = std::set<PanelPointer, host::EOMCompare>;

// Objects without an entity interface are left out, so the result can be shorter than the input
// and its positions need not match those of the objects.
appfw::IEntities entitiesOf(const Zyn::EOM::IEOMObjectSequence& objects) {
    appfw::IEntities entities;
    for (const auto& object : objects) {
        if (const auto entity = softCast<appfw::IEntityInterface>(object)) {
            entities.push_back(entity);
        }
    }
    return entities;
}

void createEntitiesForObjects(const Zyn::EOM::IEOMObjectSequence& objects, const char16_t* typeKey) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& object : objects) {
        (void)factory->createEntityForObject(object, typeKey);
    }
}

// The entities are reached through the objects themselves, so an object that yields no entity is
// passed over and the rest are still deleted.
void deleteEntitiesOf(const Zyn::EOM::IEOMObjectSequence& objects) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& entity : entitiesOf(objects)) {
        (void)factory->deleteEntity(entity);
    }
}

// The browser entities of the panels and their plies follow undo and redo; the journal and the
// trash bin put the panels themselves back.
class URRemovePanel final : public URBase {
  public:
    URRemovePanel() : URBase(RemovePanelLabel) {}

    // Has to run while the panels can still be asked for their plies, which is why removePanels
    // calls it before it deletes anything. Plies are kept in a list of their own because undo
    // gives them another entity type than the panels. The set yields each panel once, so two
    // panels of three plies each give two entries in panels_ and six in plies_.
    void recordPanels(const PanelSet& panels) {
        for (const auto& panel : panels) {
            panels_.push_back(ObjectPointer(panel));
            for (const auto& ply : panel->getPlies()) {
                plies_.push_back(ObjectPointer(ply));
            }
        }
    }
    const Zyn::EOM::IEOMObjectSequence& panels() const { return panels_; }

    Zyn::ZynResult_22_3 execute() override {
        // The nodes go first, since removeNodes is given the entities that the next two lines
        // delete.
        host::ModelBrowserHelper().removeNodes(entitiesOf(panels_));
        deleteEntitiesOf(panels_);
        deleteEntitiesOf(plies_);
        return {};
    }
    Zyn::ZynResult_22_3 undo() override {
        createEntitiesForObjects(panels_, host::entitytype::CompositePanel);
        createEntitiesForObjects(plies_, host::entitytype::CompositePly);
        // The reverse order of execute: the entities are created again before they are collected
        // here, and only then can their nodes be added.
        host::ModelBrowserHelper().addNodes(entitiesOf(panels_));
        return {};
    }
    // Lets go of the recorded objects, so the step holds no pointers to panels or plies once it is
    // dropped. Neither execute nor undo has anything to work on after this.
    void onRemove() override {
        panels_ = {};
        plies_ = {};
    }

  private:
    Zyn::EOM::IEOMObjectSequence panels_;
    Zyn::EOM::IEOMObjectSequence plies_;
};

// The body a pick lies on, when it names one: a sheet body, a face's body, or the body a mesh or
// element was made of.
ObjectPointer bodyOfPick(const host::EntityReference& pick, MeshOwnerCache& owners) {
    // Mesh and element picks are resolved through the cache that the caller shares among the picks
    // of one call. A pick of a kind not tested here gives a null pointer, which the caller skips.
    if (host::SelectFilter::is2DElement(pick) || host::SelectFilter::is2dMesh(pick)) {
        return owners.findOwner(pick);
    }
    if (host::SelectFilter::isSheetBody(pick)) {
        return strictCast<Zyn::EOM::IEOMObjectInterface>(
            host::ServiceHelper::getRootManager()->findObject(pick.objectId()));
    }
    if (host::SelectFilter::isFace(pick)) {
        return ObjectPointer(host::GeomTopo(pick).getIGeomBody());
    }
    return {};
}

// Works in two passes: picks that name a panel go straight into the result, the others are first
// reduced to their bodies, and then each body is asked for the panels that refer to it. Both sets
// compare with EOMCompare, so four faces of one body cost one query, and a panel picked together
// with its own body is still listed once.
PanelSet panelsOfPicks(const host::EntityReferenceSequence& picks) {
    const std::uint32_t panelType = host::filterTypeId(icu::UnicodeString(host::entitytype::CompositePanel));
    MeshOwnerCache owners;
    PanelSet panels;
    std::set<ObjectPointer, host::EOMCompare> bodies;
    for (const auto& pick : picks) {
        // A pick of the panel type is never tried as a body, even when its object does not cast to
        // a layered panel; such a pick adds nothing.
        if (host::filterTypeId(pick) == panelType) {
            if (const auto panel = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(objectOf(pick))) {
                panels.insert(panel);
            }
        } else if (const ObjectPointer body = bodyOfPick(pick, owners)) {
            bodies.insert(body);
        }
    }
    for (const auto& body : bodies) {
        // A body can be referred to by several panels, and all of them are taken, not just the
        // first.
        for (const auto& object : body->getReferencingObjects(host::objectclass::LayeredPanel)) {
            if (const auto panel = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(object)) {
                panels.insert(panel);
            }
        }
    }
    return panels;
}

}  // namespace

CompositeBizLogicSS::Result CompositeBizLogicSS::removePanels(const EntityList& picks, Command& command) {
    // Released before any check, so each early return leaves the caller without a command.
    command.release();
    const auto factory = host::ServiceHelper::getEntityFactory();
    // A model with no panels counts as success with nothing to undo, whereas picks that lead to no
    // panel in a model that has some are a failure.
    if (!factory ||
        factory->getEntitiesOfType(icu::UnicodeString(host::entitytype::CompositePanel)).empty()) {
        return {};
    }
    const PanelSet panels = panelsOfPicks(host::EntConvert::toEntRefSeq(picks));
    if (panels.empty()) {
        return Result::failure();
    }
    Zyn::ZynSmartPointer<URRemovePanel> removal(new URRemovePanel());
    removal->recordPanels(panels);
    // Taken once, before anything is removed; the coordinate system search, the browser and the
    // deletion below all work from this same list.
    const appfw::IEntities panelEntities = entitiesOf(removal->panels());
    // Collected ahead of the deletions, while the panels are still in place, and needed only at
    // the end, when the removal command is wrapped together with these systems.
    const auto systems = host::CoordinateHelper::collectRelatedCoordinateSystemObjects(panelEntities);
    host::ModelBrowserHelper().removeNodes(panelEntities);
    for (const auto& entity : panelEntities) {
        (void)factory->deleteEntity(entity);
    }
    (void)host::EOMTrashbin::instance().softDelete(removal->panels());
    command = withRegrouping(Command(removal), systems, SequenceLabel);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
