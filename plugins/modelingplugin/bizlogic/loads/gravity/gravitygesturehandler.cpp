/*
 * Runs the gravity tool's gestures: the constructor binds them, starting the tool narrows picking
 * to gravity loads, and Apply turns the panel's values into a create command. The parameters
 * travel in a DataBunch under GravityParamKey and GravityAutoCreateKey, which onApply fills and
 * createEntity reads before it hands over to create. Both sides have to agree on the keys and the
 * value types.
 */
#include "plugins/modelingplugin/bizlogic/loads/gravity/gravitygesturehandler.h"

#include "host/api/base/entityreference.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/commands/createentityhelper.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/gravityload.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The host's text for an Apply with no model to put the load in.
constexpr int NoModelText = 10675;

}  // namespace

GravityGestureHandler::GravityGestureHandler() {
    // Without a model the tool tells the user so and answers success, having made nothing.
    setNoModelAnswer({host::LocalStr(NoModelText), host::Severity::Error, true});
    bindHandler(GestureSlot::Start, this, &GravityGestureHandler::onToolStart);
    bindHandler(GestureSlot::Suspend, this, &GravityGestureHandler::onSuspend);
    bindHandler(GestureSlot::Terminate, this, &GravityGestureHandler::onToolEnd);
    bindHandler(GestureSlot::CommandWithSelection, this, &GravityGestureHandler::onApply);
    bindHandler(GestureSlot::ConfirmStage, this, &GravityGestureHandler::onAdvance);
}

Zyn::ZynResult_22_3 GravityGestureHandler::onToolStart() {
    // Only gravity loads can be picked while the tool runs, one at a time, each replacing the
    // selection.
    const Zyn::ZynSequence<std::uint32_t> types{static_cast<std::uint32_t>(
        host::EntityTypeID(icu::UnicodeString(host::entitytype::GravityLoad)).typeID())};
    auto& filter = host::SelectFilter::instance();
    filter.setFilterByTypeID(types, true);
    filter.setPickMode(false, host::SelectionChangeMode::Replace, false);
    // Turned on here and off again in onToolEnd, for the same category.
    setODMVisibility(true, LoadsAndConstraintsCategory);
    return {};
}

Zyn::ZynResult_22_3 GravityGestureHandler::onSuspend() {
    // This handler leaves the pick filter and the visibility as onToolStart set them.
    return {};
}

Zyn::ZynResult_22_3 GravityGestureHandler::onToolEnd() {
    setODMVisibility(false, LoadsAndConstraintsCategory);
    host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info);
    return {};
}

Zyn::ZynResult_22_3 GravityGestureHandler::onApply(const host::GestureEventParameter& /*event*/,
                                                   const EntityList& /*selection*/) {
    // Tested before the panel is read, so without a model no panel value is checked or refused.
    if (const auto answer = answerWithoutModel()) {
        return *answer;
    }
    const auto param = readPanelParam();
    if (!param) {
        return {};
    }
    DataBunch bunch;
    bunch.setValue(GravityParamKey, *param);
    // With false, create makes the load even when the model already has a gravity load; with true
    // it would make none.
    bunch.setValue(GravityAutoCreateKey, false);
    (void)host::CreateEntityHelper(host::commandname::CreateGravityLoad).create(bunch);
    return {};
}

Zyn::ZynResult_22_3 GravityGestureHandler::onAdvance(const host::GestureEventParameter& event,
                                                     const EntityList& selection) {
    (void)onApply(event, selection);
    // The result of onApply, the no-model answer included, is dropped for a default one.
    return {};
}

Zyn::ZynIService GravityGestureHandler::createEntity(const DataBunch& bundle, Command& command) {
    // Emptied first, so that no earlier command is left in it when the parameters are missing.
    command.release();
    GravityLoadParaData param;
    if (!bundle.getValue(GravityParamKey, param)) {
        return {};
    }
    // The flag may be missing and then counts as false; the parameters may not.
    const bool autoCreate = bundle.getValueOr(GravityAutoCreateKey, false);
    return create(param, autoCreate, command);
}

}  // namespace drovek::vorla::plugin::modeling
