// What the import does with the objects the host made: the parts' entities, shown in the browser
// (under a group named after their file where a file was split into a part per property);
// the materials and shell sections under their groups, by themselves or gathered as the groups'
// members in the aggregate display pattern, the materials in colours of their own; the beam shapes
// of the model's beam-shape containers, placed under theirs, and the model's beam spans and
// coordinate systems that have no entity yet, given one; the properties each part is given, marked
// as assigned; and the load and constraint events, placed under the model's load and constraint
// groups as the load and constraint tools place theirs.

#include <array>
#include <optional>

#include "framework/appframe/pluginsupport/helpers/classes/idl/serviceproviderhelper.h"
#include "host/api/base/pathutils.h"
#include "host/api/base/pluginenv.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/connections/pointmasses.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/display/viewportmanager.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/thickness.h"
#include "host/api/loads/gravityload.h"
#include "host/api/loads/loadevents.h"
#include "host/api/loads/variablepressuremarkers.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/eommodel.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/properties/beamspanmanager.h"
#include "host/api/properties/properties.h"
#include "host/api/session/persistence.h"
#include "host/api/tools/basehelper.h"
#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/suspendedrefresh.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Holds the browser's attribute nodes back while many are announced, and places them all at once
// however the announcing ends.
class AttributeNodesHeld {
  public:
    AttributeNodesHeld() { host::DisplayNodeManager::instance().suspendAddRemoveAttributeNodeOnMB(); }
    AttributeNodesHeld(const AttributeNodesHeld&) = delete;
    AttributeNodesHeld& operator=(const AttributeNodesHeld&) = delete;
    ~AttributeNodesHeld() { host::DisplayNodeManager::instance().resumeAddRemoveAttributeNodeOnMB(); }
};

}  // namespace

namespace {

using PartSequence = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPartInterface>>;

// What the file at `index` is called; a file past the paths is named as an empty path is.
icu::UnicodeString fileNameAt(const Zyn::ZynSmartPointer<host::ZynIPathUtilsInterface>& paths,
                              const ImportBDFBizLogic::ImportedFiles& imported, std::size_t index) {
    if (!paths) {
        return {};
    }
    return paths->fileName(index < imported.paths.size() ? imported.paths[index] : icu::UnicodeString());
}

}  // namespace

void ImportBDFBizLogic::buildImportedPartEntities(Result& result, const ImportedFiles& imported,
                                                  std::uint32_t importOption, Entities& entities,
                                                  bool addToBrowser) {
    const auto paths = softCast<host::ZynIPathUtilsInterface>(host::ServiceHelper::getPathUtils());
    for (std::size_t i = 0; i < imported.objects.size(); ++i) {
        const auto& objects = imported.objects[i];
        const bool grouped = importOption == Zyn::Nalv::ImportBulk::PartPerProperty && objects.size() > 1;
        PartSequence parts;
        for (const auto& object : objects) {
            parts.push_back(softCast<Zyn::PersistenceFW::CAEData::IPartInterface>(object));
        }
        for (const auto& entity :
             host::BaseHelper::buildPartsEntities(parts, {}, grouped, fileNameAt(paths, imported, i))) {
            entities.push_back(entity);
        }
    }
    if (addToBrowser && !entities.empty()) {
        host::ModelBrowserHelper().addParts(entities);
    }
    result = {};
}

namespace {

void append(ImportBDFBizLogic::Entities& to, const ImportBDFBizLogic::Entities& from) {
    for (const auto& entity : from) {
        to.push_back(entity);
    }
}

// The panels that list what the import shows: while it shows it they hold their refresh, and each
// refreshes once, in this order, when all of it is shown.
constexpr std::array HeldPanels{host::panelkey::thickness::ShellSectionRefresh,
                                host::refreshpanel::Material,
                                host::refreshpanel::ShellBehavior,
                                host::beampanel::RefreshShapes,
                                host::beampanel::RefreshSpans,
                                host::refreshpanel::ModelConstraint,
                                host::refreshpanel::ModelLoad};

class PanelRefreshesHeld {
  public:
    PanelRefreshesHeld() {
        for (std::size_t i = 0; i < HeldPanels.size(); ++i) {
            held_[i].emplace(HeldPanels[i]);
        }
    }
    PanelRefreshesHeld(const PanelRefreshesHeld&) = delete;
    PanelRefreshesHeld& operator=(const PanelRefreshesHeld&) = delete;
    ~PanelRefreshesHeld() {
        for (auto& panel : held_) {
            panel.reset();
        }
    }

  private:
    std::array<std::optional<SuspendedRefresh>, HeldPanels.size()> held_;
};

// The model lock the import holds while it shows what it made.
constexpr std::uint32_t ModelLock = 1;

}  // namespace

void ImportBDFBizLogic::displayImportedAttributes(const ImportedFiles& imported, Entities& entities) {
    {
        const PanelRefreshesHeld panels;
        const auto lock = appfw::ServiceProviderHelper::getModelScopedLock(ModelLock);
        displayMaterialsAndSections(entities);
        displayImportedEvents(imported, entities);
    }
    host::VariablePressureMarkerController::instance().calculateLoadRange();
    wrapPartAttributes(imported, entities);
    // What it loads goes to the browser by itself; its list is not the import's.
    Entities loaded;
    loadModelObjectsToBrowser(loaded, host::ServiceHelper::getCurrentModel());
}

void ImportBDFBizLogic::displayMaterialsAndSections(Entities& entities) {
    const AttributeNodesHeld held;
    const auto model = host::ServiceHelper::getCurrentModel();
    const auto container = strictCast<Zyn::PersistenceFW::CAEData::IContainerInterface>(model);
    auto& nodes = host::DisplayNodeManager::instance();
    const icu::UnicodeString materials(host::objectclass::LineIsoMaterial);
    const icu::UnicodeString sections(host::objectclass::ShellSection);
    const icu::UnicodeString materialGroup(host::entitytype::MaterialGroup);
    const icu::UnicodeString sectionGroup(host::entitytype::ShellSectionGroup);
    // The groups' nodes go at the top of the model's tab.
    const EntityPointer top;
    if (host::PluginEnv::CheckedDDMAggregatePattern()) {
        Entities groups;
        Entities members;
        nodes.displayAGroupEntities(materials, materialGroup, top, container, groups, members);
        assignAutomaticColors(members);
        markListMembersAssignable(groups);
        append(entities, groups);
        groups = {};
        nodes.displayAGroupEntities(sections, sectionGroup, top, container, groups, members);
        markListMembersAssignable(groups);
        append(entities, groups);
    } else {
        Entities shown;
        nodes.displayAttributes(materials, materialGroup, top, container, entities, shown);
        assignAutomaticColors(shown);
        shown = {};
        nodes.displayAttributes(sections, sectionGroup, top, container, entities, shown);
        wrapBeamShapes(softCast<Zyn::EOM::IEOMModelInterface>(model));
        wrapBeamSpans(container, entities);
    }
}

void ImportBDFBizLogic::wrapPartAttributes(const ImportedFiles& imported, Entities& entities) {
    for (const auto& objects : imported.objects) {
        for (const auto& object : objects) {
            const auto part = softCast<Zyn::PersistenceFW::CAEData::IPartInterface>(object);
            if (!part) {
                continue;
            }
            for (const auto& attribute : host::BaseHelper::wrapAttributes(part)) {
                host::DisplayNodeManager::instance().addRemoveAttributeNodeOnMB(
                    softCast<IBaseEntityInterface>(attribute));
                entities.push_back(attribute);
            }
        }
    }
}

void ImportBDFBizLogic::markListMembersAssignable(const Entities& entities) {
    if (entities.empty() || !entities[0]) {
        return;
    }
    const auto members = entities[0]->getChildren();
    if (!members) {
        return;
    }
    for (const auto& member : members->getEntities()) {
        if (const auto assignable = softCast<IAssignableInterface>(member)) {
            assignable->setAssigned(true);
        }
    }
}

void ImportBDFBizLogic::loadModelObjectsToBrowser(Entities& entities, const Zyn::ZynIService& model) {
    entities = {};
    if (!model) {
        return;
    }
    // The host's model is its own object-model object.
    const auto eomModel = strictCast<Zyn::EOM::IEOMModelInterface>(model);
    Entities referenced;
    Entities unreferenced;
    Entities groups;
    Entities integrated;
    entities = host::CoordinateHelper::loadObjectsWithoutTransformBulk(eomModel, false, referenced,
                                                                       unreferenced, groups, integrated);
    host::ModelBrowserHelper browser(host::MBTab::Model);
    for (const auto* list : {&referenced, &unreferenced, &groups}) {
        if (!list->empty()) {
            browser.addNodes(*list);
        }
    }
    // Each node shown takes its system's name and the icon of its kind.
    for (const auto& system : entities) {
        (void)host::CoordinateHelper::updateBaseCoordNode(system, true);
    }
}

void ImportBDFBizLogic::wrapBeamShapes(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelInterface>& model) {
    if (!model) {
        return;
    }
    Zyn::EOM::IEOMObjectSequence shapes;
    for (const auto& object :
         model->getObjectsOfKind(icu::UnicodeString(host::objectclass::BeamShapeContainer))) {
        if (const auto container = softCast<Zyn::EOM::IEOMBeamShapeContainerInterface>(object)) {
            for (const auto& shape : container->getBeamShapes()) {
                shapes.push_back(shape);
            }
        }
    }
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& shape : shapes) {
        if (const auto entity = softCast<IBaseEntityInterface>(factory->getEntityForObject(shape))) {
            host::DisplayNodeManager::instance().addRemoveAttributeNodeOnMB(entity);
        }
    }
}

void ImportBDFBizLogic::wrapBeamSpans(
    const Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IContainerInterface>& container,
    Entities& entities) {
    strictCast<IBeamSpanEntityManagerInterface>(host::ServiceHelper::getEntityFactory()->getEntityManager(
                                                    icu::UnicodeString(host::entitytype::BeamSpan)))
        ->wrapBeamSpans(container, entities);
}

void ImportBDFBizLogic::assignAutomaticColors(const Entities& entities) {
    for (const auto& entity : entities) {
        if (!entity) {
            continue;
        }
        const Zyn::ZynAny_22_3 color(host::BaseHelper::getNextColor(entity->getTypeName()));
        Zyn::ZynSmartPointer<appfw::IURCommandInterface> dropped;
        (void)entity->setProperty(host::propertykey::Color, color, dropped);
        (void)entity->setProperty(host::propertykey::OriginalColor, color, dropped);
    }
}

namespace {

// The browser group an imported event is listed under: load events, gravity loads and constraint
// events each have their own.
ImportBDFBizLogic::EntityPointer groupOf(const ImportBDFBizLogic::EntityPointer& event) {
    auto& groups = host::DisplayNodeManager::instance();
    if (softCast<Zyn::EOM::IEOMModelLoadEventInterface>(event)) {
        return groups.getLoadGroup(false, false);
    }
    if (const auto gravity = softCast<IGravityEntityInterface>(event)) {
        auto group = groups.getGravityLoadGroup(false, false, {});
        gravity->setGroup(group);
        return group;
    }
    return groups.getConstraintGroup(false, false);
}

}  // namespace

void ImportBDFBizLogic::displayImportedEvents(const ImportedFiles& imported, Entities& entities) {
    host::ModelBrowserHelper browser(host::MBTab::Model);
    host::EntityReferenceSequence shown;
    for (const auto& event : imported.events) {
        const auto group = softCast<IBaseEntityInterface>(groupOf(event));
        if (!group) {
            continue;
        }
        (void)group->addChild(event);
        (void)event->setParent(group);
        if (group->getBrowserIndex() == NoBrowserNode) {
            browser.addNode(group);
            shown.push_back(group->getEntityReference());
            entities.push_back(group);
        }
        browser.addNode(event);
        shown.push_back(event->getEntityReference());
        entities.push_back(event);
    }
    if (!shown.empty()) {
        host::PluginHelper::setShellVisibleCell(shown, true);
    }
}

namespace {

// The point-mass container of a part's first instance, and that instance's entity; empty when the
// part has no instance or its instance no container.
std::pair<ImportBDFBizLogic::EntityPointer, ImportBDFBizLogic::EntityPointer> pointMassContainerOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    const auto part = softCast<Zyn::EOM::IEOMPartInterface>(object);
    const auto instances = part ? part->getInstances() : Zyn::EOM::IEOMObjectSequence();
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto instance =
        instances.empty() ? ImportBDFBizLogic::EntityPointer() : factory->getEntityForObject(instances[0]);
    const auto manager = softCast<IPointMassContainerEntityManagerInterface>(
        factory->getEntityManager(host::entitytype::PointMassContainer));
    if (!instance || !manager) {
        return {};
    }
    return {manager->getContainer(instance), instance};
}

// Imported point masses are drawn shaded and half see-through, so the model stays visible behind
// them.
constexpr std::int32_t PointMassRenderMode = 5;
constexpr double PointMassTransparency = 0.5;

// Point masses show in the view as the point-mass tool leaves them, and drawn as above.
void showPointMasses(const host::EntityReferenceSequence& pointMasses) {
    const auto shell = softCast<host::IGetManagersInterface>(host::ServiceHelper::getShellEntities());
    const auto viewports =
        shell ? shell->getViewportManager() : Zyn::ZynSmartPointer<host::IViewportManagerInterface>();
    const auto viewport = viewports ? viewports->getViewport(host::viewport::Test)
                                    : Zyn::ZynSmartPointer<host::IViewportInterface>();
    if (!viewport) {
        return;
    }
    for (const auto& reference : pointMasses) {
        (void)viewport->setAttribute(host::viewport::Visibility, reference, Zyn::ZynAny_22_3(true), false);
        (void)viewport->setAttribute(host::viewport::RenderMode, reference,
                                     Zyn::ZynAny_22_3(PointMassRenderMode), false);
        (void)viewport->setAttribute(host::viewport::Transparency, reference,
                                     Zyn::ZynAny_22_3(PointMassTransparency), false);
    }
}

}  // namespace

void ImportBDFBizLogic::attachImportedPointMasses(const ImportedFiles& imported, Entities& entities,
                                                  bool addToBrowser) {
    Entities containers;
    host::EntityReferenceSequence pointMasses;
    for (const auto& objects : imported.objects) {
        for (const auto& object : objects) {
            const auto [container, instance] = pointMassContainerOf(object);
            if (!container) {
                continue;
            }
            (void)container->setParent(instance);
            (void)instance->addChild(container);
            containers.push_back(container);
            for (const auto& child : container->getChildren()->getEntities()) {
                if (softCast<IPointMassEntityInterface>(child)) {
                    pointMasses.push_back(child->getEntityReference());
                }
            }
        }
    }
    showPointMasses(pointMasses);
    if (addToBrowser && !containers.empty()) {
        host::ModelBrowserHelper(host::MBTab::Model).addNodes(containers);
    }
    for (const auto& container : containers) {
        entities.push_back(container);
    }
}

}  // namespace drovek::vorla::plugin::modeling
