// How the pressure tool makes a pressure load: what a pick selects or names as regions, the bundle
// of the host's creator, and `create`, which builds the load definition set and its uniform load,
// hands them with the regions to the load-event creator and records everything in one command.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/createentityhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/mesh.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/units/zyniunitsinterface.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"
#include "plugins/modelingplugin/bizlogic/loadevents/emmodelloadeventurcreator.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loads/loadcreation.h"
#include "plugins/modelingplugin/bizlogic/loads/pressure/pressuregesturehandler.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using BaseEntityPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;

// The panel of the creation tool and its values.
constexpr const char* CreationPanel = host::panelkey::pressure::Panel;
// The default name of a load, and what an application's name begins with.
constexpr int DefaultLoadName = 50025;
constexpr int ApplicationNamePrefix = 50019;
constexpr const char* SetName = "DEFAULT_NAME_LOAD_DEFINITION_SET";
constexpr const char* DefinitionPostfix = "PRESSURE_DEFINTION_POSTFIX";
constexpr const char* CommandLabel = "CMD_PRESSURE_LOAD_CREATE";
constexpr const char* FailureMessage = "MSG_CREATING_PRESSURE_FAILED";
// Why an Apply with nothing to load makes nothing.
constexpr const char* NoRegionMessage = "MSG_PRESSURE_FAIL_REGION";
// The magnitude a pick takes when the panel gives none.
constexpr double DefaultMagnitude = 1.0;
// The two-dimensional meshes whose elements a pick of the whole mesh loads.
constexpr std::int32_t SurfaceMeshDimension = 2;
// The entity factory's flag with which it makes a set without announcing it.
constexpr std::int32_t QuietCreation = 0;
// Attribute ids are 32 bits wide in the model.
constexpr std::int64_t AttributeIdMask = 0xFFFFFFFF;
// How the view numbers the glyphs of a load's applications: three per application, from 1.
constexpr std::int64_t GlyphsPerApplication = 3;

std::uint64_t typeIdOf(const char16_t* key) {
    return host::EntityTypeID(icu::UnicodeString(key)).typeID();
}

// A panel value of the creation tool: the one the framework cached with the event, else the one the
// panel shows.
Zyn::ZynAny_22_3 panelValue(const GestureEventHandlerImpl& tool, const char* key) {
    Zyn::ZynAny_22_3 value = tool.getCachedPropertyValue(key);
    if (value.isEmpty()) {
        if (const auto* panel = host::IPMAccessManager::instance().findPresentationModel(CreationPanel)) {
            value = panel->getValue(key);
        }
    }
    return value;
}

icu::UnicodeString textOf(const Zyn::ZynAny_22_3& value) {
    icu::UnicodeString text;
    (void)(value >>= text);
    return text.trim();
}

PressureLoadParaData panelParameters(const GestureEventHandlerImpl& tool) {
    PressureLoadParaData param;
    param.magnitude = SettedFloatValue(DefaultMagnitude, 0);
    (void)(panelValue(tool, host::panelkey::pressure::Magnitude) >>= param.magnitude);
    param.magnitude = host::makeUnitFloatValue(param.magnitude);
    param.name = textOf(panelValue(tool, host::panelkey::pressure::Name));
    if (param.name.isEmpty()) {
        param.name = host::LocalStr(DefaultLoadName).getUStr();
    }
    param.description = textOf(panelValue(tool, host::panelkey::pressure::Description));
    return param;
}

// The existing load a first pick names: its glyph, its application or its uniform pressure.
BaseEntityPointer existingLoadOf(const host::EntityReference& pick) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto root = host::ServiceHelper::getRootManager();
    const std::uint64_t type = pick.typeId();
    if (type == typeIdOf(host::entitytype::PressureGlyph)) {
        EntityPointer application = softCast<appfw::IEntityInterface>(pick.service());
        if (!application) {
            const auto id = static_cast<std::uint32_t>((pick.objectId() - 1) / GlyphsPerApplication);
            application = factory->getEntity(icu::UnicodeString(host::entitytype::ApplyPressure), id);
        }
        return application ? strictCast<IBaseEntityInterface>(application) : BaseEntityPointer();
    }
    if (type == typeIdOf(host::entitytype::ApplyPressure)) {
        return softCast<IBaseEntityInterface>(root->getEntity(pick));
    }
    if (type == typeIdOf(host::entitytype::UniformPressureLoad)) {
        const EntityPointer load = root->getEntity(pick);
        for (const auto& related : load ? factory->getRefEntities(load) : appfw::IEntities()) {
            if (related && related->getTypeName() == host::entitytype::ApplyPressure) {
                return softCast<IBaseEntityInterface>(related);
            }
        }
    }
    return {};
}

// Gives the load definition the next attribute id; a framework exception on the way costs the
// load its id and nothing else.
void assignAttributeId(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadInterface>& load) {
    (void)guardOperation("PressureGestureHandler::create", false, [&] {
        const std::int64_t id =
            host::ModelingIDHelper::getNextGlobalAttributeID(softCast<Zyn::EOM::IEOMObjectInterface>(load));
        if (id != 0) {
            load->setAttributeId(static_cast<std::uint32_t>(id & AttributeIdMask));
        }
        return true;
    });
}

// Takes what a failed creation made out of the model again: the set and its load, which no
// command records, and whatever the creator built before it failed.
void discard(const appfw::IEntities& made) {
    appfw::IEntities live;
    for (const auto& entity : made) {
        if (entity) {
            live.push_back(entity);
        }
    }
    if (!live.empty()) {
        (void)host::ServiceHelper::getEntityFactory()->deleteEntities(live);
    }
}

// The load definition set of a new pressure load and its one uniform load, named after the load.
struct PressureDefinition {
    EntityPointer setEntity;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface> set;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadInterface> load;
    // Empty when the set or its load could not be made.
    EntityPointer loadEntity;
};

PressureDefinition makeDefinition(const PressureLoadParaData& param) {
    PressureDefinition made;
    const auto factory = host::ServiceHelper::getEntityFactory();
    made.setEntity = factory->createEntity(host::LocalStr(SetName).getUStr(),
                                           icu::UnicodeString(host::entitytype::LoadDefinitionSet),
                                           QuietCreation, EntityPointer());
    made.set = softCast<Zyn::EOM::IEOMLoadDefinitionSetInterface>(made.setEntity);
    if (!made.set) {
        return made;
    }
    made.load = softCast<Zyn::EOM::IEOMLoadInterface>(
        made.set->createDefinition(icu::UnicodeString(host::objectclass::UniformDistributedLoad),
                                   param.name + host::LocalStr(DefinitionPostfix).getUStr()));
    if (made.load) {
        made.loadEntity =
            factory->createEntityForObject(softCast<Zyn::EOM::IEOMObjectInterface>(made.load),
                                           icu::UnicodeString(host::entitytype::LoadDefinition));
    }
    if (made.loadEntity) {
        assignAttributeId(made.load);
    }
    return made;
}

// What the load-event creator reads: the load's name and description, its one definition with the
// magnitude, and the regions.
DataBunch creatorBundle(const PressureLoadParaData& param,
                        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& definitions,
                        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& regions) {
    DataBunch magnitude;
    magnitude.setValue(host::definitionkey::Magnitude, param.magnitude);
    Zyn::CmdParametersSequence definitionParams;
    definitionParams.push_back(magnitude.toCmdParams());
    DataBunch bundle;
    bundle.setValue(loadevents::NameKey, param.name);
    bundle.setValue(loadevents::DescriptionKey, param.description);
    bundle.setValue(loadevents::CreationApproachKey, false);
    bundle.setValue(loadevents::DistributionTypeKey, false);
    bundle.setAny(loadevents::DefinitionsKey, Zyn::ZynAny_22_3(definitions));
    bundle.setValue(loadevents::DefinitionParamsKey, definitionParams);
    bundle.setValue(loadevents::ActiveDefinitionIndexKey, std::int32_t{0});
    bundle.setAny(loadevents::RegionsKey, Zyn::ZynAny_22_3(regions));
    return bundle;
}

void discardFailed(const EMModelLoadEventURCreator& creator, const PressureDefinition& definition) {
    appfw::IEntities made;
    for (const auto& entity : creator.createdEntities) {
        made.push_back(entity);
    }
    made.push_back(definition.loadEntity);
    made.push_back(definition.setEntity);
    discard(made);
}

}  // namespace

host::EntityReferenceSequence PressureGestureHandler::collectRegions(
    const host::EntityReferenceSequence& picks) {
    const std::uint64_t elementFace = typeIdOf(host::entitytype::FEMElementFace);
    const std::uint64_t surfaceMesh = typeIdOf(host::entitytype::FEM2DContinuousMesh);
    host::EntityReferenceSequence regions;
    for (const host::EntityReference& pick : picks) {
        if (host::SelectFilter::is2DElement(pick) || host::SelectFilter::isFace(pick) ||
            pick.typeId() == elementFace) {
            regions.push_back(pick);
        } else if (pick.typeId() == surfaceMesh) {
            const auto body = host::PluginHelper::getMeshBody(pick);
            if (body && body->getMeshDimension() == SurfaceMeshDimension) {
                // A whole mesh picked alone shares its elements' list instead of copying it.
                const host::EntityReferenceSequence elements = host::PluginHelper::getElementReferences(pick);
                if (regions.empty()) {
                    regions = elements;
                } else {
                    (void)regions.insert(regions.end(), elements.begin(), elements.end());
                }
            }
        }
    }
    return regions;
}

void PressureGestureHandler::applyPick(const host::EntityReferenceSequence& picks) {
    if (picks.empty()) {
        return;
    }
    if (const BaseEntityPointer existing = existingLoadOf(picks[0])) {
        selectForEdit(existing, true);
    }
    const host::EntityReferenceSequence regions = collectRegions(picks);
    if (regions.empty()) {
        return;
    }
    const PressureLoadParaData param = panelParameters(*this);
    LoadApplicationData application;
    application.name = host::LocalStr(ApplicationNamePrefix).getUStr() + param.name;
    // The bundle names the list without holding it; the list lives as long as the creation runs.
    const Zyn::ZynSmartPointer<host::IEntityReferenceListInterface> regionList =
        host::EntConvert::toEntRefList(regions);
    DataBunch bundle;
    bundle.setValue(PressureParamKey, param);
    bundle.setAny(PressureRegionKey, Zyn::ZynAny_22_3(regionList));
    bundle.setValue(PressureApplicationKey, application);
    const Zyn::ZynIService made =
        host::CreateEntityHelper(host::commandname::CreatePressureLoad).create(bundle);
    selectForEdit(softCast<IBaseEntityInterface>(made), true);
}

Zyn::ZynResult_22_3 PressureGestureHandler::onApply(const host::GestureEventParameter& /*event*/,
                                                    const EntityList& picks) {
    const host::EntityReferenceSequence references = entRefListToSeq(picks);
    if (collectRegions(references).empty()) {
        const icu::UnicodeString reason = host::LocalStr(NoRegionMessage).getUStr();
        host::MessageHandler::showMessage(host::LocalStr(FailureMessage).format(reason).getUStr(),
                                          host::Severity::Error, false);
        return Zyn::ZynResult_22_3::failure();
    }
    applyPick(references);
    return {};
}

Zyn::ZynIService PressureGestureHandler::createEntity(const DataBunch& bundle, Command& command) {
    command.release();
    PressureLoadParaData param;
    Zyn::ZynSmartPointer<host::IEntityReferenceListInterface> regions;
    if (!bundle.getValue(PressureParamKey, param) || !bundle.getValue(PressureRegionKey, regions) ||
        !realcheck::isTaken(MagnitudeField, param.magnitude)) {
        return {};
    }
    return create(param, RegionList(regions), {}, command);
}

IPressureBizlogic::BaseEntityPointer PressureGestureHandler::create(const PressureLoadParaData& param,
                                                                    const RegionList& regions,
                                                                    const Zyn::ZynIService& /*unused*/,
                                                                    Command& outCommand) {
    host::SelectFilter::instance().cleanHightlights();
    outCommand.release();
    if (host::EntConvert::toEntRefSeq(regions).empty()) {
        return {};
    }
    const PressureDefinition definition = makeDefinition(param);
    if (!definition.loadEntity) {
        discard({definition.setEntity});
        return {};
    }
    // The bundle names the definitions' list without holding it; the list lives as long as the
    // creator runs.
    host::EntityReferenceSequence definitions;
    definitions.push_back(definition.loadEntity->getEntityReference());
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> definitionList(
        host::EntConvert::toEntRefList(definitions));

    const Zyn::ZynSmartPointer<URLoadCreation> command(new URLoadCreation());
    command->creator =
        std::make_unique<EMModelLoadEventURCreator>(creatorBundle(param, definitionList, regions));
    const EMModelLoadEventURCreator& creator = *command->creator;
    if (creator.success) {
        registerLoadNode(*command);
    }
    // The set and its load are the creation's too: its undo takes them away with the rest.
    Zyn::EOM::IEOMObjectSequence objects = creator.createdObjects;
    objects.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(definition.load));
    objects.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(definition.set));
    command->addEntities(command->entities);
    command->addObjects(objects);

    BaseEntityPointer result;
    icu::UnicodeString message = creator.message;
    host::Severity severity = creator.regionWarning ? host::Severity::Warning : host::Severity::Info;
    if (creator.success) {
        const auto record = URFactory::getCommonCreationUR(host::LocalStr(CommandLabel).getUStr());
        record->addEntitiesAddTOMB(command->entities);
        record->addEntitiesAddTomMgr(command->entities);
        record->addObjectsNeedToBulkGenerate(objects);
        outCommand = record;
        result =
            softCast<IBaseEntityInterface>(strictCast<appfw::IEntityInterface>(creator.getModelLoadEvent()));
    } else {
        message = host::LocalStr(FailureMessage).format(creator.message).getUStr();
        severity = host::Severity::Error;
        (void)command->undo();
        discardFailed(creator, definition);
    }
    if (active_ == 1) {
        host::WorkItemManager::instance().push(
            [message, severity] { host::MessageHandler::showMessage(message, severity, false); }, true);
    }
    return result;
}

}  // namespace drovek::vorla::plugin::modeling
