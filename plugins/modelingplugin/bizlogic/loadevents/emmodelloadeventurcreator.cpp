/*
 * Builds a new model load event from a bundle in one pass through the constructor. The remote
 * region and the definition set come first, because the applications link to both, and the event
 * is created last from the set and the applications. Optional steps leave their pointer null, and
 * later steps read that null as "not part of this load". What has been made is listed in
 * `createdObjects` along the way, and the final judgement turns the step results into the success
 * flag and the message.
 */
#include "plugins/modelingplugin/bizlogic/loadevents/emmodelloadeventurcreator.h"

#include <string>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/loads.h"
#include "host/api/messages/localstr.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loaddefinitionurbuilder.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventcasts.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadrepresentationur.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace loadevents;  // NOLINT(google-build-using-namespace): the bundle's keys
using EventPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>;

constexpr const char* SuccessText = "MSG_MODEL_LOAD_CREATED_SUCCESS";
constexpr const char* FailedEventText = "MSG_MODEL_LOAD_FAILED_CREATE_EVENT";
constexpr const char* StaticApproach = "static";
constexpr std::int32_t NewEventCode = 0;
// An event gets an element id only when its kind code equals this value.
constexpr std::int32_t RemoteKindCode = 1;
constexpr std::int32_t FirstElementSeed = 0;

}  // namespace

// The order of the calls matters: the applications need the remote region and the definition set,
// and the event needs the applications. When no event comes back, the judgement is skipped and
// `success` keeps its initial false.
EMModelLoadEventURCreator::EMModelLoadEventURCreator(const DataBunch& bundle) {
    buildRemoteRegions(bundle);
    buildDefinitionStep(bundle);
    activateDefinition(bundle);
    buildApplications(bundle);
    const auto entity = createEvent(bundle);
    if (!entity) {
        // No event to set up: the failure is reported and what was made stays listed for the undo.
        message = textOf(FailedEventText);
        return;
    }
    const EventPointer event = strictCast<Zyn::EOM::IEOMModelLoadEventInterface>(entity);
    createdObjects.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(event));
    setProperties(event, bundle);
    // An event sits either on a node tie or on regions, so a load without a tie has its tie
    // regions cleared explicitly.
    if (nodeTie_.isNull()) {
        event->clearNodeTieRegions();
    } else {
        placeOnNodeTie(event, nodeTie_);
    }
    orient(event, bundle);
    // `getModelLoadEvent` returns the first entry of this list, so the event has to be the first
    // entity added.
    createdEntities.push_back(entity);
    judge(bundle, event);
}

EventPointer EMModelLoadEventURCreator::getModelLoadEvent() const {
    return createdEntities.empty() ? EventPointer()
                                   : strictCast<Zyn::EOM::IEOMModelLoadEventInterface>(createdEntities[0]);
}

// Needs both the creation approach flag and a point; if either is missing, `remoteRegions` stays
// null and the load acts on its regions directly.
void EMModelLoadEventURCreator::buildRemoteRegions(const DataBunch& bundle) {
    Zyn::ZynDouble3DPoint point;
    if (!flagOf(bundle, CreationApproachKey) || !bundle.getValue(RemotePointKey, point)) {
        return;
    }
    remoteRegions = std::make_unique<RemoteRegionObjectsRecord>(buildRemoteRegionObjects(
        point.x, point.y, point.z, referencesOf(bundle, RemoteRegionsKey), referencesOf(bundle, RegionsKey)));
    if (const auto region = remoteRegions->getRegion()) {
        createdObjects.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(region));
    }
}

// Tries three sources in turn: definitions with their parameters, then representations with name
// indices, then the tool's name alone. One of them is always taken, so `definitionStep` is not
// null afterwards, and the later steps use it without a check.
void EMModelLoadEventURCreator::buildDefinitionStep(const DataBunch& bundle) {
    Zyn::CmdParametersSequence definitionParams;
    if (bundle.hasData(DefinitionsKey) && parameterListsOf(bundle, DefinitionParamsKey, definitionParams)) {
        const auto definitions = definitionEntities(bundle);
        // Parameters whose definitions yield no entities are not enough to build from, so control
        // falls through to the other sources.
        if (!definitions.empty()) {
            definitionStep =
                std::make_unique<LoadDefinitionURBuilder>(definitions, bundlesOf(definitionParams));
            return;
        }
    }
    Zyn::CmdParametersSequence representations;
    Zyn::CmdParametersSequence nameIndices;
    if (!definitionStep && parameterListsOf(bundle, RepresentationParamsKey, representations) &&
        parameterListsOf(bundle, NameIndexParamsKey, nameIndices)) {
        definitionStep =
            std::make_unique<LoadRepresentationUR>(SetPointer(), representations, nameIndices, false);
        return;
    }
    definitionStep =
        std::make_unique<LoadDefinitionURBuilder>(bundle.getValueOr(ToolKey, std::string()), StaticApproach);
}

// An index in the bundle wins over a representation name; the name is looked up only when there is
// no index, and with neither the first definition becomes active.
void EMModelLoadEventURCreator::activateDefinition(const DataBunch& bundle) {
    const SetPointer set = definitionStep->getLoadDefinitionSet();
    if (!set) {
        return;
    }
    std::uint64_t index = 0;
    icu::UnicodeString active;
    if (!bundle.getValue(ActiveDefinitionIndexKey, index) &&
        bundle.getValue(ActiveRepresentationKey, active)) {
        index = indexOfDefinition(set, active);
    }
    // Keeps the index inside the set: with two definitions, 1 stays 1, while 2 or more becomes 0.
    if (index >= set->getDefinitions().size()) {
        index = 0;
    }
    set->setActiveIndex(index);
}

void EMModelLoadEventURCreator::buildApplications(const DataBunch& bundle) {
    if (!bundle.hasData(RegionsKey)) {
        return;
    }
    const auto regions = referencesOf(bundle, RegionsKey);
    // A pick on a node tie makes no applications. The tie is kept for the constructor, which
    // places the event on it once the event exists.
    if (isNodeTiePick(regions)) {
        nodeTie_ = regions[0];
        return;
    }
    const auto remote = remoteRegions ? remoteRegions->getRegion() : ApplyObjectsRecord::RegionPointer();
    // The record is made outside modify mode, so its toggle does nothing; undoing a creation goes
    // through `createdObjects` instead.
    applications = std::make_unique<ApplyObjectsRecord>(regions, definitionStep->getLoadDefinitionSet(),
                                                        flagOf(bundle, DistributionTypeKey), remote, false);
    for (const auto& region : applications->getApplyRegions()) {
        createdObjects.push_back(region);
    }
}

// Set and applications may both be missing: the manager then receives an empty set pointer and an
// empty list, and an absent name is passed as an empty string.
Zyn::ZynSmartPointer<IBaseEntityInterface> EMModelLoadEventURCreator::createEvent(const DataBunch& bundle) {
    const auto manager = strictCast<IModelLoadEventEntityManagerInterface>(
        host::ServiceHelper::getEntityFactory()->getEntityManager(host::entitytype::ModelLoadEvent));
    const auto set = definitionStep->getLoadDefinitionSet();
    const auto loadEvents =
        applications ? applications->getApplyLoadEvents() : Zyn::EOM::IEOMLoadEventSequence();
    return manager->createModelLoadEvent(NewEventCode, bundle.getValueOr(NameKey, icu::UnicodeString()),
                                         set ? strictCast<Zyn::EOM::IEOMObjectInterface>(set)
                                             : Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(),
                                         loadEvents, Zyn::ZynSmartPointer<appfw::IEntityInterface>());
}

void EMModelLoadEventURCreator::setProperties(const EventPointer& event, const DataBunch& bundle) {
    icu::UnicodeString description;
    if (bundle.getValue(DescriptionKey, description)) {
        event->setDescription(description);
    }
    // The distribution type concerns a load through a remote point, so it is left alone when there
    // is no remote record.
    if (remoteRegions) {
        event->setDistributionType(flagOf(bundle, DistributionTypeKey));
    }
    event->setLoadDefinitionSet(definitionStep->getLoadDefinitionSet());
    if (const auto constraint = referenceConstraintOf(bundle)) {
        event->setReferenceConstraint(constraint);
    }
    if (applications) {
        event->setApplications(applications->getApplyLoadEvents());
    }
    if (remoteRegions) {
        event->setRemoteRegion(remoteRegions->getRegion());
    }
}

// The standard coordinate system takes precedence, and angles in the bundle are then ignored.
// Otherwise one set angle is enough to apply them; with none set, the new event keeps the
// orientation it was created with.
void EMModelLoadEventURCreator::orient(const EventPointer& event, const DataBunch& bundle) {
    if (flagOf(bundle, UseStandardCoordSysKey)) {
        applyCoordinateSystem(event, bundle);
        return;
    }
    const auto angles = anglesOf(bundle);
    if (angles[0].isSet || angles[1].isSet || angles[2].isSet) {
        applyAngles(event, angles);
    }
}

void EMModelLoadEventURCreator::judge(const DataBunch& bundle, const EventPointer& event) {
    // Steps that did not run are passed as null, and the node tie flag tells the judgement that
    // missing applications are intended.
    const StepJudgement judgement = judgeSteps(flagOf(bundle, CreationApproachKey), remoteRegions.get(),
                                               definitionStep.get(), applications.get(), !nodeTie_.isNull());
    success = judgement.success;
    regionWarning = judgement.regionWarning;
    giveElementId(event);
    // A successful creation can still carry texts, for example a warning; these then replace the
    // plain success message.
    message = success && judgement.texts.empty()
                  ? host::LocalStr(SuccessText).format(event->getName()).getUStr()
                  : joinTexts(judgement.texts);
}

void EMModelLoadEventURCreator::giveElementId(const EventPointer& event) {
    if (!event->hasApplications() || event->getKindCode() != RemoteKindCode) {
        return;
    }
    event->setKindCode(event->getKindCode());
    const std::int64_t id = host::ModelingIDHelper::getNextGlobalAvailabelElementID(FirstElementSeed);
    // Zero is treated as "no id available", and the event then stays without an element id.
    if (id == 0) {
        return;
    }
    (void)guardOperation(
        "drovek::vorla::plugin::modeling::EMModelLoadEventURCreator::EMModelLoadEventURCreator", false, [&] {
            event->setElementId(id);
            return true;
        });
}

}  // namespace drovek::vorla::plugin::modeling
