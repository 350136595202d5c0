/*
 * Holds the small steps from which scenario trees are built: making a container or an entity,
 * naming it, linking it to its parent and announcing it. The functions keep no state of their own
 * and reach the model through the host's entity factory. Missing input mostly ends in an empty
 * pointer or in no action, so callers test what they get back. Validation containers have two
 * paths: one links the container in the tree while it is built, the other names, marks and shows
 * it after a run.
 */
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/plugineventmanager.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling::scenariotree {
namespace {

// The text that follows the scenario's name in its steps' validation containers.
constexpr int ValidationSuffixText = 10502;

}  // namespace

Zyn::ZynResult_22_3 failed() {
    return Zyn::ZynResult_22_3::failure();
}

icu::UnicodeString text(const std::string& key) {
    return host::LocalStr(key, "").getUStr();
}

icu::UnicodeString text(int id) {
    return host::LocalStr(id, "").getUStr();
}

EntityPointer currentStudy() {
    const auto studies = strictCast<IStudyEntityManagerInterface>(
        host::ServiceHelper::getEntityFactory()->getEntityManager(host::entitytype::Study));
    // No study manager gives an empty pointer, which callers take as having no study to work in.
    return studies ? studies->getStudy(studies->getCurrentStudyId()) : EntityPointer();
}

icu::UnicodeString nameFor(const icu::UnicodeString& prefix, const EntityPointer& representation) {
    return prefix + u" " + representation->getName();
}

void rename(const EntityPointer& entity, const icu::UnicodeString& name) {
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> command;
    Zyn::ZynAny_22_3 value;
    value <<= name;
    (void)entity->setProperty(host::propertykey::Name, value, command);
}

// Both directions are set here so that they agree. If either side is empty nothing is linked,
// which lets attachValidationContainer pass the result of a cast without testing it.
void linkUnder(const EntityPointer& parent, const EntityPointer& child) {
    if (!parent || !child) {
        return;
    }
    (void)parent->addChild(child);
    (void)child->setParent(parent);
}

EntityPointer newContainer(const icu::UnicodeString& typeKey) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    return softCast<appfw::IEntityInterface>(factory->createEntity(icu::UnicodeString(), typeKey, 0, {}));
}

EntityPointer entityOfObject(const Zyn::ZynIService& object) {
    const auto eom = softCast<Zyn::EOM::IEOMObjectInterface>(object);
    return eom ? host::ServiceHelper::getEntityFactory()->createEntityForObject(eom, {}) : EntityPointer();
}

// Looks at direct children and returns the first match, so with two children of the type the later
// one is not seen.
EntityPointer childOfType(const EntityPointer& parent, const icu::UnicodeString& typeKey) {
    const auto children =
        parent ? parent->getChildren() : Zyn::ZynSmartPointer<appfw::IEntityListInterface>();
    if (!children) {
        return {};
    }
    for (const auto& child : children->getEntities()) {
        if (child && child->getTypeName() == typeKey) {
            return child;
        }
    }
    return {};
}

void announceAdded(const EntityPointer& entity) {
    Zyn::ZynAny_22_3 payload;
    payload <<= entity;
    (void)host::PluginEventManager::instance().publishEvent(host::PluginEvent::ScenarioAdded, payload);
}

EntityPointer addLoadsAndConstraints(const EntityPointer& event) {
    auto container = newContainer(host::entitytype::SeqScenarioLoadsConstraints);
    if (container) {
        rename(container, text("SEQSCENARIO_LOADS_CONSTRAINTS_NAME"));
        linkUnder(event, container);
    }
    return container;
}

void attachValidationContainer(const EntityPointer& step) {
    const auto access = softCast<IValidationContainerAccessInterface>(step);
    if (!access) {
        return;
    }
    // Preparation comes before the container is fetched, and the link needs both: a container
    // whose preparation failed stays unlinked.
    const bool prepared = access->prepareValidationContainer().isOk();
    const auto container = access->getValidationContainer();
    if (prepared && container) {
        linkUnder(step, softCast<appfw::IEntityInterface>(container));
    }
}

void showValidationContainer(const EntityPointer& step, const icu::UnicodeString& scenarioName) {
    const auto access = softCast<IValidationContainerAccessInterface>(step);
    if (!access) {
        return;
    }
    (void)access->prepareValidationContainer();
    // Unlike attachValidationContainer, the outcome of the preparation is not asked here; a
    // container that exists is shown either way.
    const auto container = access->getValidationContainer();
    if (!container) {
        return;
    }
    const auto entity = softCast<appfw::IEntityInterface>(container);
    // The suffix follows the name directly: no space is added here, so any separator has to be
    // part of the localised text.
    rename(entity, scenarioName + text(ValidationSuffixText));
    container->setMarked(true);
    host::ModelBrowserHelper(host::MBTab::Simulation).addNode(entity, step);
}

}  // namespace drovek::vorla::plugin::modeling::scenariotree
