// The property assignment tool's Apply: the layered-panel question, whether the property may be
// assigned, the "AssignProperty" command and what the user is told.

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/assignment.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/properties/attributeassigning.h"
#include "host/api/properties/properties.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/assignment/assignpropertybizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// The registry finds the composite service under this command name, so the string has to match the
// name the feature is registered with.
constexpr const char* CompositePanelCommand = "CreateCompositePanel";
constexpr int BlockedSectionMessage = 80013;
constexpr int LayeredPanelQuestionTitle = 10077;
constexpr const char* LayeredPanelQuestion = "COMPOSITE_WARNING_ASSIGN_MAT_SEC_REMOVE_LAYERED_PANEL";
constexpr const char* ProceedButton = "BUTTON_PROCEED";

}  // namespace

// Gets the composite feature's service in two steps, first the plugin's own registry and then the
// feature inside it. If either narrowing yields nothing the result is a null pointer, which the
// caller has to check for.
Zyn::ZynSmartPointer<ZynICompositeBizLogicInterface> compositeService() {
    Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry;
    registry.narrowFrom(host::ServiceHelper::getBizLogicService().target(), false);
    Zyn::ZynSmartPointer<ZynICompositeBizLogicInterface> composite;
    if (!registry.isNull()) {
        composite.narrowFrom(registry->getFeatureService(CompositePanelCommand).target(), false);
    }
    return composite;
}

// Returns true when the assignment may go on, which includes each case where there is nothing to
// ask: the property is neither a material nor a shell section, the composite service is absent, or
// no target lies in a layered panel. Only an answer other than OK to the warning gives false.
bool AssignPropertyBizlogic::confirmLayeredPanelRemoval(
    const Zyn::ZynSmartPointer<IBaseEntityInterface>& property, const PickedList& targets) {
    if (softCast<Zyn::EOM::IEOMMaterialInterface>(property).isNull() &&
        softCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(property).isNull()) {
        return true;
    }
    const auto composite = compositeService();
    if (composite.isNull() || !composite->isPickedEntityInPanel(targets)) {
        return true;
    }
    const auto answer = host::MessageHandler::showPopMessage(
        host::LocalStr(LayeredPanelQuestion).getUStr(), host::Severity::Warning,
        host::LocalStr(ProceedButton).getUStr(), host::LocalStr(LayeredPanelQuestionTitle).getUStr());
    return answer.isOk();
}

// A shell section is sent unless it reports itself blocked, and a line material is sent only in
// state 0. A material in state 2, for example, gives Nothing, as does a property of another kind,
// and reportOutcome then stays silent.
AssignPropertyBizlogic::Action AssignPropertyBizlogic::actionFor(const EntityPointer& property) {
    if (const auto section = softCast<IShellSectionPropertyEntityInterface>(property); !section.isNull()) {
        return section->isAssignBlocked() ? Action::Blocked : Action::Send;
    }
    if (const auto material = softCast<ILineIsoMaterialEntityInterface>(property); !material.isNull()) {
        return material->getState() == 0 ? Action::Send : Action::Nothing;
    }
    return Action::Nothing;
}

// Runs one Apply from question to cleared targets. A declined question returns before the cleanup,
// so highlights and targets stay as they were and the user can try again.
Zyn::ZynResult_22_3 AssignPropertyBizlogic::invokeAssignCommand() {
    // Starts as failure and changes only when the command's return value can be read into it.
    // Blocked and Nothing therefore also answer failure, although no command ran.
    Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
    const auto property = propertyEntity();
    const PickedList picked(targets);
    if (!confirmLayeredPanelRemoval(softCast<IBaseEntityInterface>(property), picked)) {
        return result;
    }
    const Action action = actionFor(property);
    if (action == Action::Send) {
        DataBunch bundle;
        bundle.setValue(host::parameterkey::AssignedProperty, propertyRef);
        bundle.setValue(host::parameterkey::AssignTargets, picked);
        host::CmdInvoker invoker(host::commandname::AssignProperty, host::plugins::ModelingPlugin);
        (void)invoker.invoke(bundle);
        (void)(invoker.getReturnValue() >>= result);
    }
    host::SelectFilter::instance().cleanHightlights();
    // Has to come before the reset below, because the success message is built from the targets
    // still held.
    reportOutcome(action, result, property);
    targets->reset();
    return result;
}

void AssignPropertyBizlogic::reportOutcome(Action action, const Zyn::ZynResult_22_3& result,
                                           const EntityPointer& property) {
    // Blocked comes only from a property that was successfully cast to a section, so its name can
    // be read here without a null check.
    if (action == Action::Blocked) {
        host::MessageHandler::showMessage(host::LocalStr(BlockedSectionMessage).format(property->getName()),
                                          host::Severity::Info);
        return;
    }
    if (action != Action::Send) {
        return;
    }
    if (!result.isOk()) {
        // The failing status doubles as the id of the message to show.
        host::MessageHandler::showMessage(static_cast<unsigned>(result.status()), host::Severity::Error);
        return;
    }
    // The property is looked up again because the command has run since the caller fetched it; if
    // it no longer resolves, the pick instruction is left out.
    if (const auto current = propertyEntity(); !current.isNull()) {
        showPickInstruction(current);
    }
    if (targets->count() != 0) {
        host::MessageHandler::showMessage(
            host::AssignPropertyMessageHelper::getSuccessMessage(propertyRef, PickedList(targets)),
            host::Severity::Info);
    }
}

}  // namespace drovek::vorla::plugin::modeling
