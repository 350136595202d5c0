// How force/moment loads change once they exist: the tool takes one up for editing (its regions,
// node tie and remote point read back into the picks), `modify`, which the host runs for an edited
// load's `forceMomentEditKey`, the removal command and recycling.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urlbcdeletion.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/loadevents/emmodelloadeventurmodifier.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/urforcemomentmodification.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* ModifyFailedMessage = "MSG_MODIFY_MODEL_LOAD_FAILED";
constexpr const char* RemovalLabel = "Remove Force Moments";

// Static and dynamic definitions have separate interfaces, so both casts are tried; an empty
// object fails both.
bool isForceMomentDefinition(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    return softCast<Zyn::EOM::IEOMForceMomentLoadInterface>(object) ||
           softCast<Zyn::EOM::IEOMDynamicForceMomentLoadInterface>(object);
}

// The bundle's definitions, when it names them with their values, must be force/moment
// definitions, one for each set of values.
bool definitionsFit(const DataBunch& bundle) {
    // Without value lists or without definitions there is nothing to compare, and the bundle
    // passes.
    Zyn::CmdParametersSequence values;
    if (!loadevents::parameterListsOf(bundle, loadevents::DefinitionParamsKey, values) ||
        !bundle.hasData(loadevents::DefinitionsKey)) {
        return true;
    }
    const auto root = host::ServiceHelper::getRootManager();
    std::size_t loads = 0;
    for (const auto& reference : loadevents::referencesOf(bundle, loadevents::DefinitionsKey)) {
        if (isForceMomentDefinition(host::PluginHelper::pfwObject2EOMObject(root->getEntity(reference)))) {
            ++loads;
        }
    }
    // Two force/moment definitions with two sets of values fit, two with three do not. No
    // definitions with no values fail as well, although the counts are equal.
    return loads != 0 && loads == values.size();
}

}  // namespace

// Checks the entity and the bundle, lets the modification change the load, and on success returns
// its command extended by the regrouping of coordinate systems. The early failures return without
// a message; an attempted modification reports its outcome either way.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::modify(const EntityPointer& entity,
                                                            const Zyn::CmdParameters& parameters,
                                                            Command& command) {
    command.release();
    if (!entity) {
        return Result::failure();
    }
    const DataBunch bundle(parameters);
    // Both checks come before the modification is made, so a bundle without regions or with
    // unsuitable definitions leaves the load untouched.
    if (loadevents::referencesOf(bundle, loadevents::RegionsKey).empty() || !definitionsFit(bundle)) {
        return Result::failure();
    }
    const auto event = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(entity);
    if (!event) {
        return Result::failure();
    }
    const appfw::IEntities edited{entity};
    // Has to be collected before the modification runs: afterwards the load may refer to other
    // systems, and the regrouping needs the earlier ones.
    const Zyn::EOM::IEOMObjectSequence systemsBefore =
        host::CoordinateHelper::collectRelatedCoordinateSystemObjects(edited);
    const Zyn::ZynSmartPointer<URForceMomentModification> modification(new URForceMomentModification(entity));
    // Result, message and severity start out as the failure case, and only a successful
    // modification replaces them.
    Result result = Result::failure();
    icu::UnicodeString message = host::LocalStr(ModifyFailedMessage).format(icu::UnicodeString()).getUStr();
    host::Severity severity = host::Severity::Error;
    if (modification->modify(event, bundle)) {
        const EMModelLoadEventURModifier& record = *modification->record();
        command = withEditRegrouping(modification->producedCommand(), systemsBefore, edited);
        message = record.message;
        // A region warning does not fail the edit; it only raises the message from information to
        // warning.
        severity = record.regionWarning ? host::Severity::Warning : host::Severity::Info;
        result = {};
    }
    // The message is shown from a work item, so the text and severity are captured by value and do
    // not depend on this call's locals. A tool that is not running shows none.
    if (stage_ != NotRunning) {
        host::WorkItemManager::instance().push(
            [message, severity] { host::MessageHandler::showMessage(message, severity, false); }, true);
    }
    return result;
}

// Builds a deletion restricted to model load events, gives it the loads and hands it to the caller
// as the command. The answer of setEntities is not passed on, so the result is success either way.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::remove(const appfw::IEntities& loads, Command& command) {
    const Zyn::ZynSmartPointer<URLBCDeletion> deletion(
        new URLBCDeletion(host::LocalStr(RemovalLabel, RemovalLabel).getUStr(),
                          icu::UnicodeString(host::objectclass::ModelLoadEvent)));
    (void)deletion->setEntities(loads);
    command = deletion;
    return {};
}

// Clears the output parameters and recycles the referenced entities. Success is reported whatever
// the factory answers.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::recycle(const EntityList& references,
                                                             Zyn::CmdParameters& outParameters) {
    outParameters = Zyn::CmdParameters();
    const appfw::IEntities entities = host::EntConvert::toEntities(references);
    (void)host::ServiceHelper::getEntityFactory()->recycleEntities(entities);
    return {};
}

// Takes a load up for editing, or reads the held one again: the panel is initialised from the
// load, its regions, node tie and remote point go into the picks, and the stage follows from what
// was found.
void ForceMomentBizLogicSS::editLoad(const host::EntityReference& reference) {
    // The held load is read again; another load waits until the edit ends.
    if (stage_ < RegionPick || (editedLoad_ && !(reference == editedReference_))) {
        return;
    }
    // Decided before editedLoad_ is assigned, since afterwards a first reading could not be told
    // from a repeated one.
    const bool rereading = static_cast<bool>(editedLoad_);
    if (!rereading) {
        const auto entity = host::ServiceHelper::getRootManager()->getEntity(reference);
        editedLoad_ = softCast<IModelLoadEventEntityInterface>(entity);
        editedReference_ = reference;
    }
    const auto event = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(editedLoad_);
    if (!event) {
        return;
    }
    // The mark is set once, when the load is taken up; endEditing removes it. Reading again must
    // not touch it.
    if (!rereading) {
        editedLoad_->setBeingEdited(true);
    }
    // Has to come before the picks are read: entering Started from a later stage clears the
    // regions and resets the remote point, which would wipe out what the steps below read.
    setStage(Started);
    if (paramService_) {
        // The panel is initialised before the stage is chosen, because chooseEditStage asks the
        // parameter service for the approach.
        paramService_->initialize(ToolChangeSource, event);
        if (paramService_->getSelectedConstraintReferenceName() !=
            host::LocalStr(host::panelkey::forcemoment::NoReferenceConstraint).getUStr()) {
            syncReferenceConstraintOrientation();
        }
    }
    // The regions come first and the node tie second, since a tie replaces the regions just read
    // with itself.
    readEditedRegions(event);
    if (!readEditedNodeTie(event)) {
        return;
    }
    // Runs after both readings, so a tie put in as the one region is converted as well.
    picks_.regions = host::PluginHelper::toInstanceEntRefs(picks_.regions);
    readEditedRemotePoint(event);
    chooseEditStage();
}

// A load on a node tie acts on the tie's reference point, and the tie is its one region. When the
// point belongs to no node tie any more, the load is left to the user in the first stage.
bool ForceMomentBizLogicSS::readEditedNodeTie(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event) {
    // Reset before the first return, so that a load without a tie does not keep the flag of the
    // load read before it.
    remoteIsTiePoint_ = false;
    const Zyn::EOM::IEOMRegionSequence points = event->getNodeTieRegions();
    if (points.empty()) {
        return true;
    }
    const host::EntityReference tie = host::TieAssistantTool::getNodeTieByReferencePoint(points[0]);
    if (tie.isNull()) {
        return false;
    }
    const auto point = softCast<Zyn::EOM::IEOMPointInterface>(points[0]);
    // Holds only for a point that has no region of its own. entityChanged uses the flag to decide
    // whether a moved tie point concerns the held load.
    remoteIsTiePoint_ = point && !point->getRegion();
    picks_.regions = {tie};
    return true;
}

void ForceMomentBizLogicSS::readEditedRegions(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event) {
    // The list is emptied first because the same load can be read repeatedly; otherwise its
    // regions would pile up.
    picks_.regions.clear();
    for (const auto& application : event->getApplications()) {
        const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegLoadInterface>(application);
        // Applications of other kinds carry no attachment regions for this tool and are passed
        // over.
        if (!applied) {
            continue;
        }
        for (const auto& pick :
             host::PluginHelper::getReferencedObjectFromAttachmentRegion(applied->getRegions())) {
            picks_.regions.push_back(pick);
        }
    }
}

void ForceMomentBizLogicSS::readEditedRemotePoint(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event) {
    loadRemotePick(event->getRemoteRegion(), picks_.remoteRegions, picks_.hasRemotePoint, picks_.remotePoint);
}

// Without regions the user has to pick them first. With regions, the remote approach stops at
// RegionsPicked, and otherwise the tool goes straight on to the glyph or one of the arrows.
void ForceMomentBizLogicSS::chooseEditStage() {
    if (picks_.regions.empty()) {
        setStage(RegionPick);
        return;
    }
    if (isRemoteApproach()) {
        setStage(RegionsPicked);
        return;
    }
    moveToArrowOrGlyph(RegionGlyph, RegionForceArrow, RegionMomentArrow, true);
}

}  // namespace drovek::vorla::plugin::modeling
