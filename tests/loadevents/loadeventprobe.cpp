/*
 * Gives the tests three commands that run the load-event creator, the modifier and the pressure
 * modification on the bundle of the call. fileProbeCommands must have filed them before one can
 * run. Each run writes its outcome to the one record behind lastRun, whether it succeeded or not,
 * so a test has to read it before the next run overwrites it. On success a command is handed back
 * to the host for undo; a refused creation first undoes what it had made.
 */
#include "tests/loadevents/loadeventprobe.h"

#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urmodelingcommon.h"
#include "host/commands/commandprocessor.h"
#include "host/commands/commandtable.h"
#include "plugins/modelingplugin/bizlogic/loadevents/urpressuremodification.h"

namespace loadeventprobe {

namespace {

using Command = host::CommandCall::Command;

// The creation command of the probe: it owns the creator for as long as it lives.
class ProbeCreation final : public modeling::URModelingCommon {
  public:
    ProbeCreation() : URModelingCommon(icu::UnicodeString(u"creation"), true) {}
    std::unique_ptr<modeling::EMModelLoadEventURCreator> creator;

  private:
    // Private, so the command cannot be put on the stack or deleted from outside; it is made with
    // new and lives through its smart pointers.
    ~ProbeCreation() override = default;
};

// Modifiers live as long as the test that made them.
std::vector<std::unique_ptr<modeling::EMModelLoadEventURModifier>>& modifiers() {
    // Nothing here empties the list, which is what keeps the raw pointer in lastRun valid after
    // the command has returned.
    static std::vector<std::unique_ptr<modeling::EMModelLoadEventURModifier>> kept;
    return kept;
}

const char* failureKeyOf(const modeling::DataBunch& bundle) {
    return bundle.hasData("definitions") ? "MSG_CREATING_PRESSURE_FAILED" : "MSG_CREATING_FORCEMOMENT_FAILED";
}

Zyn::ZynResult_22_3 createLoadEvent(host::CommandCall& call) {
    const auto& bundle = call.parameters();
    const Zyn::ZynSmartPointer<ProbeCreation> command(new ProbeCreation());
    command->creator = std::make_unique<modeling::EMModelLoadEventURCreator>(bundle);
    const auto& creator = *command->creator;
    // Recorded before success is looked at, so a test can read the message of a refused run as
    // well.
    lastRun() = {creator.success, creator.message, creator.createdObjects, creator.getModelLoadEvent(),
                 nullptr};
    drovek::vorla::appfw::IEntities entities;
    for (const auto& entity : creator.createdEntities) {
        entities.push_back(Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>(entity));
    }
    // Entities and objects are registered before the success check, because the undo of a failed
    // run has to know what was made until then.
    command->addEntities(entities);
    command->addObjects(creator.createdObjects);
    // A failed command undoes itself and is not handed back, so it leaves no step on the undo
    // stack.
    if (!creator.success) {
        host::MessageHandler::showMessage(host::LocalStr(failureKeyOf(bundle)).format(creator.message),
                                          host::Severity::Error);
        (void)command->undo();
        return Zyn::ZynResult_22_3::failure();
    }
    host::ModelBrowserHelper().addNodes(entities);
    host::MessageHandler::showMessage(creator.message, host::Severity::Info);
    call.handBack(command);
    return {};
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface> eventOf(const modeling::DataBunch& bundle) {
    host::EntityReference reference;
    (void)bundle.getValue(EventKey, reference);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface> event;
    event.narrowFrom(host::ServiceHelper::getRootManager()->getEntity(reference).target(), false);
    return event;
}

Zyn::ZynResult_22_3 modifyLoadEvent(host::CommandCall& call) {
    auto modifier =
        std::make_unique<modeling::EMModelLoadEventURModifier>(eventOf(call.parameters()), call.parameters());
    // The raw pointer stays good after the move below, as moving a unique_ptr leaves the object
    // where it is.
    lastRun() = {modifier->success, modifier->message, {}, modifier->getModelLoadEvent(), modifier.get()};
    // Copied first: once moved from, modifier is null, which is also why the check below goes
    // through lastRun.
    const Command command = modifier->command;
    modifiers().push_back(std::move(modifier));
    if (!lastRun().success) {
        return Zyn::ZynResult_22_3::failure();
    }
    call.handBack(command);
    return {};
}

Zyn::ZynResult_22_3 modifyPressure(host::CommandCall& call) {
    const Zyn::ZynSmartPointer<modeling::URPressureModification> command(
        new modeling::URPressureModification(icu::UnicodeString(u"modify")));
    command->modify(eventOf(call.parameters()), call.parameters());
    const auto* modifier = command->modifier();
    // No modifier is recorded: this one is reached through its command, and the test undoes it
    // through the bench.
    lastRun() = {modifier->success, modifier->message, {}, modifier->getModelLoadEvent(), nullptr};
    if (!modifier->success) {
        return Zyn::ZynResult_22_3::failure();
    }
    call.handBack(command);
    return {};
}

}  // namespace

void fileProbeCommands() {
    // The rows are put together once, the host's first and the probe's three after them; later
    // calls start the processor with the same list.
    static const std::vector<host::CommandRow> Rows = [] {
        std::vector<host::CommandRow> all(host::commandRows().begin(), host::commandRows().end());
        all.push_back({PluginId, CreateCommand, createLoadEvent});
        all.push_back({PluginId, ModifyCommand, modifyLoadEvent});
        all.push_back({PluginId, ModifyPressureCommand, modifyPressure});
        return all;
    }();
    host::CommandProcessor::startWith(Rows);
}

LastRun& lastRun() {
    static LastRun run;
    return run;
}

Zyn::ZynAny_22_3 referenceList(const host::EntityReferenceSequence& references) {
    // An any names the list without holding it, as a tool's bundle names the tool's own lists; the
    // probe keeps them for the whole run.
    static std::vector<Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>> kept;
    kept.emplace_back(host::EntConvert::toEntRefList(references));
    return Zyn::ZynAny_22_3(kept.back());
}

host::EntityReferenceSequence one(const host::EntityReference& reference) {
    host::EntityReferenceSequence references;
    references.push_back(reference);
    return references;
}

}  // namespace loadeventprobe
