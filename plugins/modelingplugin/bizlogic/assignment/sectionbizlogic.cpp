/*
 * Makes, copies, recycles and restores shell sections through the host's entity factory. Creating
 * and copying share one path: the manager makes the entity, it gets an attribute id, and only then
 * do the observers hear of it, so they meet a finished section. Recycling and restoring are a pair
 * joined by a key: the one returns it, the other takes it. Panel updates come last, after the
 * model has changed.
 */
#include "plugins/modelingplugin/bizlogic/assignment/sectionbizlogic.h"

#include <string_view>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/assignment.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/properties.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using SectionPointer = Zyn::ZynSmartPointer<IShellSectionPropertyEntityInterface>;

// Sends the section to the panel as the value of its update key. recycle() and restore() pass an
// empty pointer, as their change concerns no single new section.
void updateGroupPanel(const EntityPointer& section) {
    Zyn::ZynAny_22_3 value;
    value <<= section;
    host::InterfaceStub::getPMAccessManager()
        ->getPresentationModel(host::panelkey::assignment::SectionPanel)
        ->setValue(host::panelkey::assignment::UpdateGroupPanel, value, true);
}

// A new section of the model, named; empty when the manager makes none. A factory without the
// sections' manager is a fault of the host and raises the cast error.
EntityPointer newSectionEntity(const icu::UnicodeString& name) {
    const auto manager =
        strictCast<appfw::IEntityManagerInterface>(host::ServiceHelper::getEntityFactory()->getEntityManager(
            icu::UnicodeString(host::entitytype::ShellSectionProperty)));
    return manager->createEntity(name, {});
}

// Gives the section the next attribute id of the model; none when the id source answers 0. A
// refused id is logged and the section kept as it is.
void giveAttributeId(const EntityPointer& section, std::string_view operation) {
    // An entity without the section object interface simply goes without an id; the caller
    // continues either way.
    const auto object = softCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(section);
    if (object.isNull()) {
        return;
    }
    // The id source is asked with the object itself, so the entity has to exist before it can get
    // an id.
    const std::int64_t id =
        host::ModelingIDHelper::getNextGlobalAttributeID(strictCast<Zyn::EOM::IEOMObjectInterface>(object));
    if (id == 0) {
        return;
    }
    (void)guardOperation(operation, false, [&] {
        object->setGlobalAttributeId(static_cast<std::uint32_t>(id));
        return true;
    });
}

// The values a copy takes from its source: only those the source has set, in this order.
void copySetValues(const SectionPointer& source, const SectionPointer& copy) {
    // A value the source has not set is skipped, so the copy keeps whatever its creation gave it.
    // With only the thickness set, neither description nor offset is written, and the copy does
    // not turn a default into an explicit value.
    if (source->isDescriptionSet()) {
        copy->setDescription(source->getDescription());
    }
    if (source->isThicknessSet()) {
        (void)copy->setThickness(source->getThickness());
    }
    if (source->isOffsetSet()) {
        (void)copy->setOffset(source->getOffset());
    }
}

}  // namespace

Zyn::ZynSmartPointer<IBaseEntityInterface> SectionBizlogic::createShellSection(
    const icu::UnicodeString& name) {
    const EntityPointer section = newSectionEntity(name);
    // Without an entity there is nothing to number or announce, so the caller gets an empty
    // pointer and no observer or panel is touched.
    if (section.isNull()) {
        return {};
    }
    giveAttributeId(section, "drovek::vorla::plugin::modeling::SectionBizlogic::createShellSection");
    // Announced after the id is given, so an observer that reads the id finds it in place.
    host::EntityObserverManager::instance().entityAdded(section);
    updateGroupPanel(section);
    return strictCast<IBaseEntityInterface>(section);
}

// Copies by making a fresh section under the source's name and then carrying over its set values.
// The copy gets an attribute id of its own and never takes the source's.
Zyn::ZynSmartPointer<IBaseEntityInterface> SectionBizlogic::clone(const host::EntityReference& source) {
    const auto original = softCast<IShellSectionPropertyEntityInterface>(
        host::ServiceHelper::getRootManager()->getEntity(source));
    // Empty both when the reference leads to no entity and when it leads to one that is not a
    // shell section.
    if (original.isNull()) {
        return {};
    }
    const EntityPointer section = newSectionEntity(original->getName());
    const auto copy = softCast<IShellSectionPropertyEntityInterface>(section);
    if (copy.isNull()) {
        return {};
    }
    giveAttributeId(section, "drovek::vorla::plugin::modeling::SectionBizlogic::clone");
    // The values go in before entityAdded(), otherwise the observers would see the copy without
    // its thickness and offset.
    copySetValues(original, copy);
    host::EntityObserverManager::instance().entityAdded(section);
    return strictCast<IBaseEntityInterface>(copy);
}

// Returns the key under which the factory put the sections away; restore() needs that same key to
// bring them back.
icu::UnicodeString SectionBizlogic::recycle(const appfw::IEntities& sections) {
    icu::UnicodeString key;
    {
        // The browser helper spans the recycling and ends with this block, before the panel is
        // asked to refresh.
        const host::ModelBrowserHelper browser(host::MBTab::Model);
        key = host::ServiceHelper::getEntityFactory()->recycleEntities(sections);
    }
    updateGroupPanel({});
    return key;
}

// Brings back what recycle() stored under the key. Objects for which the factory has no entity are
// skipped, so the result can be shorter than the list of restored objects, and empty if none has
// one.
appfw::IEntities SectionBizlogic::restore(const icu::UnicodeString& key) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    appfw::IEntities restored;
    for (const auto& object : factory->restoreObjects(key)) {
        if (const auto entity = factory->getEntityForObject(object); !entity.isNull()) {
            restored.push_back(entity);
        }
    }
    updateGroupPanel({});
    return restored;
}

}  // namespace drovek::vorla::plugin::modeling
