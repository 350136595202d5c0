// How pressure loads change after they exist: the editing tool's picks and its Apply, `modify`,
// which the host runs for the "pressureparam" property, removal and recycling.

#include <algorithm>
#include <map>
#include <set>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/mesh.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urlbcdeletion.h"
#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loadevents/urpressuremodification.h"
#include "plugins/modelingplugin/bizlogic/loads/pressure/pressuregesturehandler.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

// The edit panel and its values.
namespace pressurekey = host::panelkey::pressure;
constexpr double DefaultMagnitude = 1.0;
// Messages of recycling.
constexpr unsigned RecycledMessage = 10559;
constexpr unsigned NothingRecycledMessage = 10561;
constexpr const char* RemovalLabel = "Remove Pressure Loads";
constexpr const char16_t* DeletionContainer = host::objectclass::ModelLoadEvent;
constexpr const char* NothingToEditMessage = "MSG_NOTHING_TO_EDIT";

// What the editing tool lets a user pick once a load is chosen: the new regions.
const char16_t* const RegionPickTypes[] = {host::entitytype::FEM2DElement, host::GeometryTypeKeys::Face,
                                           host::entitytype::FEM2DContinuousMesh,
                                           host::entitytype::FEMElementFace};

// Exact comparison of numeric type ids: the key string is resolved to its id, and a reference of a
// related but different type does not match.
bool isOfType(const host::EntityReference& reference, const char16_t* key) {
    return reference.typeId() == host::EntityTypeID(icu::UnicodeString(key)).typeID();
}

// The panel is looked up anew on each call, so no pointer to it is held between edits. Without a
// panel the result is an empty value; callers fill their variable with a fallback before
// extracting from it.
Zyn::ZynAny_22_3 editPanelValue(const char* key) {
    const auto* panel = host::IPMAccessManager::instance().findPresentationModel(pressurekey::EditPanel);
    return panel == nullptr ? Zyn::ZynAny_22_3() : panel->getValue(key);
}

// The loads of the event's definition set, as entities.
host::EntityReferenceSequence definitionsOf(
    const Zyn::ZynSmartPointer<IModelLoadEventEntityInterface>& event) {
    // The result is empty when the event is null, is not a model load event or has no definition
    // set. Definitions for which the factory has no entity are skipped, so positions here need not
    // match positions in the set.
    host::EntityReferenceSequence definitions;
    const auto loadEvent = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(event);
    if (!loadEvent) {
        return definitions;
    }
    const auto set = loadEvent->getLoadDefinitionSet();
    if (!set) {
        return definitions;
    }
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& definition : set->getDefinitions()) {
        if (const EntityPointer entity = factory->getEntityForObject(definition)) {
            definitions.push_back(entity->getEntityReference());
        }
    }
    return definitions;
}

// What an edit starts from: the load's name, description and the magnitude of its first definition;
// a load without a definition has the magnitude a new load takes without one.
struct LoadValues {
    icu::UnicodeString name;
    icu::UnicodeString description;
    SettedFloatValue magnitude{DefaultMagnitude, 0};
};

// Reads the load as it stands, so that applyEdit has a value for every field before it asks the
// panel. A null or foreign event gives empty texts and the default magnitude of 1.0.
LoadValues currentValuesOf(const Zyn::ZynSmartPointer<IModelLoadEventEntityInterface>& event) {
    LoadValues values;
    const auto loadEvent = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(event);
    if (!loadEvent) {
        return values;
    }
    values.name = event->getName();
    values.description = loadEvent->getDescription();
    const host::EntityReferenceSequence definitions = definitionsOf(event);
    // Only the first definition is asked. If its entity is gone or the property read fails, the
    // default set in LoadValues stays in place.
    if (!definitions.empty()) {
        Zyn::ZynAny_22_3 magnitude;
        const EntityPointer definition = host::ServiceHelper::getRootManager()->getEntity(definitions[0]);
        if (definition && definition->getProperty(host::definitionkey::Magnitude, magnitude).isOk()) {
            (void)(magnitude >>= values.magnitude);
        }
    }
    return values;
}

}  // namespace

// Checks the whole bundle first and hands it to modifyAndTell only when every check has passed, so
// a refusal leaves the load as it was. The bundle is the one applyEdit builds: definitions, one
// set of values for each, and optional regions, name and description.
Zyn::ZynResult_22_3 PressureGestureHandler::modify(const EntityPointer& load,
                                                   const Zyn::CmdParameters& params, Command& outCommand) {
    // Emptied before the first check, so that no failing return leaves the caller holding a
    // command from an earlier call.
    outCommand.release();
    const auto root = host::ServiceHelper::getRootManager();
    if (!load) {
        return Zyn::ZynResult_22_3::failure();
    }
    const DataBunch bundle(params);
    Zyn::CmdParametersSequence definitionParams;
    (void)bundle.getValue(loadevents::DefinitionParamsKey, definitionParams);
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> definitions;
    (void)bundle.getValue(loadevents::DefinitionsKey, definitions);
    // Counts only the definitions that are uniform distributed loads; others in the list are
    // passed over and must have no values of their own in the bundle.
    std::size_t loads = 0;
    for (const auto& reference : host::EntConvert::toEntRefSeq(definitions)) {
        const auto object = host::PluginHelper::pfwObject2EOMObject(root->getEntity(reference));
        if (softCast<Zyn::EOM::IEOMUniformDistributedLoadInterface>(object)) {
            ++loads;
        }
    }
    const auto event = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(load);
    // Values belong to definitions by number, so the counts must agree: two uniform definitions
    // with one set of values are refused, one with one goes on. The test for zero is needed as
    // well, since an empty list of definitions and an empty list of values would otherwise count
    // as equal.
    if (loads == 0 || loads != definitionParams.size() || !event) {
        return Zyn::ZynResult_22_3::failure();
    }
    for (const auto& values : definitionParams) {
        SettedFloatValue magnitude;
        // A set of values without a magnitude passes, because an edit may leave it out; one that
        // is present has to satisfy the check. The loop covers all sets before anything is
        // changed, so a bad second value cannot leave the first one applied.
        if (DataBunch(values).getValue(host::definitionkey::Magnitude, magnitude) &&
            !realcheck::isTaken(MagnitudeField, magnitude)) {
            return Zyn::ZynResult_22_3::failure();
        }
    }
    return modifyAndTell(icu::UnicodeString(u"modify"), load, event, bundle, outCommand)
               ? Zyn::ZynResult_22_3()
               : Zyn::ZynResult_22_3::failure();
}

// Only builds the deletion command and hands it out through outCommand; the loads are still in the
// model when this returns, and running the command is up to the caller.
Zyn::ZynResult_22_3 PressureGestureHandler::remove(const appfw::IEntities& loads, Command& outCommand) {
    const Zyn::ZynSmartPointer<URLBCDeletion> command(new URLBCDeletion(
        host::LocalStr(RemovalLabel, RemovalLabel).getUStr(), icu::UnicodeString(DeletionContainer)));
    (void)command->setEntities(loads);
    outCommand = command;
    return {};
}

// Each entity goes into the bin under a key of its own, so that a restore can bring back one of
// them alone.
bool PressureGestureHandler::recycleOne(const EntityPointer& entity) {
    // The parent is read before the entity goes into the bin and is stored with it, since restore
    // later needs to know which parent to bring back too.
    const EntityPointer parent = entity->getParent();
    const icu::UnicodeString key = host::ServiceHelper::getEntityFactory()->recycleEntities({entity});
    // An empty key means that nothing was recycled. No record is kept then, so recycled_ holds
    // only entries that have a key to restore by.
    if (key.isEmpty()) {
        return false;
    }
    recycled_.push_back({key, entity, parent});
    return true;
}

// Works in a fixed order: browser nodes, note of the parents, the entities, then the parents left
// empty. Parents therefore always land in recycled_ behind the children that emptied them, and
// restore relies on that order.
Zyn::ZynResult_22_3 PressureGestureHandler::recycle(const appfw::IEntities& entities) {
    host::ModelBrowserHelper browser(0);
    browser.removeNodes(entities);
    // Each parent once, in the order of the store.
    std::map<std::int64_t, EntityPointer> parents;
    // Parents are collected while the entities are still in the model. Keying by object id merges
    // siblings: three loads under one parent give one entry, so the parent is examined, and
    // recycled, once.
    for (const auto& entity : entities) {
        if (const EntityPointer parent = entity ? entity->getParent() : EntityPointer()) {
            parents.emplace(parent->getEntityReference().objectId(), parent);
        }
    }
    bool recycledAny = false;
    for (const auto& entity : entities) {
        // recycleOne stands on the left of the "or" on purpose: with recycledAny first,
        // short-circuiting would skip every entity after the first success. Null entities are
        // passed over.
        recycledAny = (entity && recycleOne(entity)) || recycledAny;
    }
    for (const auto& [id, parent] : parents) {
        // The child count is taken after the entities went, so it tells whether this call left the
        // parent empty. A parent with one of two children recycled still counts 1 and stays.
        if (parent->getChildCount() == 0) {
            browser.removeNode(parent);
            (void)recycleOne(parent);
        }
    }
    if (entities.empty()) {
        host::MessageHandler::showMessage(NothingRecycledMessage, host::Severity::Error);
    } else {
        host::MessageHandler::showMessage(RecycledMessage, {entities[0]->getName()}, host::Severity::Info);
    }
    // Success means that at least one of the requested entities went into the bin; the parents do
    // not count towards it.
    return recycledAny ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

// Works in two passes over recycled_: the first, forwards, marks the records to bring back, the
// second, backwards, restores and drops them. If no record matches, the initial failure is
// returned.
Zyn::ZynResult_22_3 PressureGestureHandler::restore(const appfw::IEntities& entities) {
    const auto isOneOf = [](const EntityPointer& entity, const appfw::IEntities& among) {
        return std::any_of(among.begin(), among.end(), [&entity](const EntityPointer& other) {
            // Entities are matched by the object they point to, not by name or id.
            return entity.target() == other.target();
        });
    };
    // What is asked for, and the parents of what comes back that went into the bin after it.
    std::vector<bool> back(recycled_.size(), false);
    appfw::IEntities wanted = entities;
    // One forward pass is enough because a parent's record lies behind its child's. With load A at
    // 0 and its parent P at 1, asking for A marks 0 and adds P to the wanted list, so index 1
    // matches when the loop gets there; the second pass then restores P and after it A.
    for (std::size_t index = 0; index < recycled_.size(); ++index) {
        if (isOneOf(recycled_[index].entity, wanted)) {
            back[index] = true;
            if (recycled_[index].parent) {
                wanted.push_back(recycled_[index].parent);
            }
        }
    }
    Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
    const auto factory = host::ServiceHelper::getEntityFactory();
    // The last recycled first, so that parents come back before their children.
    for (std::size_t index = recycled_.size(); index-- > 0;) {
        if (back[index]) {
            result = factory->restoreEntities(recycled_[index].key);
            // Erasing from the back shifts only records already dealt with, so the lower indices
            // still agree with the marks in back.
            recycled_.erase(recycled_.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    return result;
}

// The base constructor has already bound its thirteen slots. Nine are emptied here, Pick gets
// editPick, and Terminate, PickList and SelectionChanged stay. The first two of these are bound to
// virtual methods, so they reach the overrides of this class; an empty selection still resets
// through the base.
EditPressureGestureHandler::EditPressureGestureHandler() {
    for (const GestureSlot slot :
         {GestureSlot::Start, GestureSlot::Suspend, GestureSlot::ManipulatorLeave,
          GestureSlot::ManipulatorShown, GestureSlot::PrimaryClick, GestureSlot::ConfirmStage,
          GestureSlot::Hover, GestureSlot::PreSelection, GestureSlot::CommandWithSelection}) {
        handler(slot) = host::GesEventInvoker();
    }
    bindHandler(GestureSlot::Pick, this, &EditPressureGestureHandler::editPick);
}

// The base version is not called: the preview glyph, event registration and visibility it undoes
// are set up by onToolStart, whose slot is empty in this tool. The regions are cleared so that the
// next edit does not start with old ones.
Zyn::ZynResult_22_3 EditPressureGestureHandler::onToolEnd() {
    resetSelection();
    editRegions_.clear();
    return {};
}

Zyn::ZynResult_22_3 EditPressureGestureHandler::onPickList(const host::GestureEventParameter& /*event*/,
                                                           const EntityList& picks) {
    const host::EntityReferenceSequence references = entRefListToSeq(picks);
    // A new list replaces the previous regions as a whole. An empty one is ignored, so regions
    // already chosen survive it.
    if (!references.empty()) {
        editRegions_ = references;
    }
    return {};
}

Zyn::ZynResult_22_3 EditPressureGestureHandler::editPick(const host::GestureEventParameter& /*event*/,
                                                         const EntityList& picks) {
    const host::EntityReferenceSequence references = entRefListToSeq(picks);
    if (references.empty()) {
        return {};
    }
    // The first reference alone decides how the whole pick is taken: as a pressure definition, as
    // a load or its application, or else as new regions.
    const host::EntityReference& first = references[0];
    const auto root = host::ServiceHelper::getRootManager();
    if (isOfType(first, host::entitytype::UniformPressureLoad)) {
        const EntityPointer load = root->getEntity(first);
        // A definition is not selected itself; the first pressure application among the entities
        // related to it is selected in its place. If the load is null or has no such relation, the
        // selection stays as it was.
        for (const auto& related :
             load ? host::ServiceHelper::getEntityFactory()->getRefEntities(load) : appfw::IEntities()) {
            if (related && related->getTypeName() == host::entitytype::ApplyPressure) {
                selectForEdit(strictCast<IBaseEntityInterface>(related), false);
                break;
            }
        }
        return {};
    }
    if (isOfType(first, host::entitytype::ApplyPressure) ||
        isOfType(first, host::entitytype::ModelLoadEventPressure)) {
        Zyn::ZynSequence<std::uint32_t> types;
        for (const char16_t* key : RegionPickTypes) {
            types.push_back(static_cast<std::uint32_t>(host::EntityTypeID(icu::UnicodeString(key)).typeID()));
        }
        auto& filter = host::SelectFilter::instance();
        // From here on the filter admits the region types, so that the following picks fall
        // through to the last branch and become the new regions of this load.
        filter.setFilterByTypeID(types, true);
        filter.setPickMode(false, host::SelectionChangeMode::Replace, false);
        selectForEdit(strictCast<IBaseEntityInterface>(root->getEntity(first)), false);
        return {};
    }
    editRegions_ = references;
    return {};
}

void EditPressureGestureHandler::edit() {
    // The tool lets a load go when it leaves the model (an undo that takes it away, a deletion).
    if (!selectedLoadEvent_) {
        host::MessageHandler::showMessage(host::LocalStr(NothingToEditMessage), host::Severity::Error);
        return;
    }
    // With no regions picked this still applies the panel's values.
    applyEdit(editRegions_);
}

void EditPressureGestureHandler::applyEdit(const host::EntityReferenceSequence& picks) {
    const host::EntityReferenceSequence regions = collectRegions(picks);
    // A field the user left alone shows what the load has: the edit keeps it.
    const LoadValues current = currentValuesOf(selectedLoadEvent_);
    SettedFloatValue magnitude = current.magnitude;
    (void)(editPanelValue(pressurekey::EditMagnitude) >>= magnitude);
    icu::UnicodeString name = current.name;
    (void)(editPanelValue(pressurekey::EditName) >>= name);
    icu::UnicodeString description = current.description;
    (void)(editPanelValue(pressurekey::EditDescription) >>= description);

    DataBunch values;
    values.setValue(host::definitionkey::Magnitude, magnitude);
    Zyn::CmdParametersSequence definitionParams;
    // One set of values is sent, whatever the number of definitions named below. Since modify
    // compares the two counts, the edit fits a load with one uniform definition.
    definitionParams.push_back(values.toCmdParams());
    DataBunch bundle;
    bundle.setValue(loadevents::NameKey, name);
    bundle.setValue(loadevents::DescriptionKey, description);
    // The bundle names the lists without holding them; they live as long as the edit runs.
    using List = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    const List regionList(host::EntConvert::toEntRefList(regions));
    const List definitionList(host::EntConvert::toEntRefList(definitionsOf(selectedLoadEvent_)));
    // The entry is left out when nothing was picked, so the bundle does not carry an empty list as
    // the new regions.
    if (!regions.empty()) {
        bundle.setAny(loadevents::RegionsKey, Zyn::ZynAny_22_3(regionList));
    }
    bundle.setAny(loadevents::DefinitionsKey, Zyn::ZynAny_22_3(definitionList));
    bundle.setValue(loadevents::DefinitionParamsKey, definitionParams);
    DataBunch property;
    // The whole bundle travels as the value of a single property, which is how name, description,
    // regions and magnitude reach modify in one call.
    property.setValue(PressureEditKey, bundle.toCmdParams());
    (void)host::EditEntityHelper(strictCast<appfw::IEntityInterface>(selectedLoadEvent_))
        .setProperties(property);
}

}  // namespace drovek::vorla::plugin::modeling
