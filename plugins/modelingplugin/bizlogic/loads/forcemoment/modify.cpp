// How force/moment loads change once they exist: `modify`, which the host runs for an edited load's
// `forceMomentEditKey`, the removal command and recycling.

#include "host/api/loads/loaddefinitions.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/typekeys.h"
#include "host/api/session/pluginhelper.h"
#include "host/api/session/servicehelper.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urlbcdeletion.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/loadevents/emmodelloadeventurmodifier.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/urforcemomentmodification.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* ModifyFailedMessage = "MSG_MODIFY_MODEL_LOAD_FAILED";
constexpr const char* RemovalLabel = "Remove Force Moments";

// Static and dynamic loads have separate interfaces, and either one is enough.
bool isForceMomentDefinition(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    return softCast<Zyn::EOM::IEOMForceMomentLoadInterface>(object) ||
           softCast<Zyn::EOM::IEOMDynamicForceMomentLoadInterface>(object);
}

// The bundle's definitions, when it names them with their values, must be force/moment
// definitions, one for each set of values.
bool definitionsFit(const DataBunch& bundle) {
    Zyn::CmdParametersSequence values;
    if (!loadevents::parameterListsOf(bundle, loadevents::DefinitionParamsKey, values) ||
        !bundle.hasData(loadevents::DefinitionsKey)) {
        // With no value lists, or no definitions named, there is nothing to match, and the bundle
        // passes.
        return true;
    }
    const auto root = host::ServiceHelper::getRootManager();
    // References of other types are left out of the count. With three references, one of another
    // type, and three sets of values, the count is 2 and the bundle is refused.
    std::size_t loads = 0;
    for (const auto& reference : loadevents::referencesOf(bundle, loadevents::DefinitionsKey)) {
        if (isForceMomentDefinition(host::PluginHelper::pfwObject2EOMObject(root->getEntity(reference)))) {
            ++loads;
        }
    }
    // The test for zero is needed because an empty list of values would otherwise match a count of
    // 0.
    return loads != 0 && loads == values.size();
}

}  // namespace

// Checks the bundle and the entity first, then lets a URForceMomentModification do the change and
// passes the command it produced to the caller. The early returns report failure without any
// message; only a modification that was tried leads to one.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::modify(const EntityPointer& entity,
                                                            const Zyn::CmdParameters& parameters,
                                                            Command& command) {
    // Emptied before any check, so that a failed call leaves the caller with no command from
    // earlier.
    command.release();
    if (!entity) {
        return Result::failure();
    }
    const DataBunch bundle(parameters);
    // An edit that leaves the load without regions is refused, as is one whose definitions do not
    // fit their values.
    if (loadevents::referencesOf(bundle, loadevents::RegionsKey).empty() || !definitionsFit(bundle)) {
        return Result::failure();
    }
    const auto event = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(entity);
    if (!event) {
        return Result::failure();
    }
    const Zyn::ZynSmartPointer<URForceMomentModification> modification(new URForceMomentModification(entity));
    // Result, text and severity all start as failure and are replaced together on success, so the
    // code after the branch needs no second test.
    Result result = Result::failure();
    icu::UnicodeString message = host::LocalStr(ModifyFailedMessage).format(icu::UnicodeString()).getUStr();
    host::Severity severity = host::Severity::Error;
    if (modification->modify(event, bundle)) {
        const EMModelLoadEventURModifier& record = *modification->record();
        command = modification->producedCommand();
        message = record.message;
        // A region warning changes only how the message is shown; the modification still counts as
        // a success and its command is still returned.
        severity = record.regionWarning ? host::Severity::Warning : host::Severity::Info;
        result = {};
    }
    // A load can also be modified while this tool is not running, and then no message is posted.
    if (stage_ != NotRunning) {
        host::WorkItemManager::instance().push(
            [message, severity] { host::MessageHandler::showMessage(message, severity, false); }, true);
    }
    return result;
}

// Builds the deletion for the caller and does not run it here. The entities are set before the
// command is handed over, so the caller receives it complete.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::remove(const appfw::IEntities& loads, Command& command) {
    const Zyn::ZynSmartPointer<URLBCDeletion> deletion(
        new URLBCDeletion(host::LocalStr(RemovalLabel, RemovalLabel).getUStr(),
                          icu::UnicodeString(host::objectclass::ModelLoadEvent)));
    (void)deletion->setEntities(loads);
    command = deletion;
    return {};
}

ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::recycle(const EntityList& references,
                                                             Zyn::CmdParameters& outParameters) {
    // Whatever the caller passed in is discarded, so the output holds no parameters after the
    // call.
    outParameters = Zyn::CmdParameters();
    const appfw::IEntities entities = host::EntConvert::toEntities(references);
    (void)host::ServiceHelper::getEntityFactory()->recycleEntities(entities);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
