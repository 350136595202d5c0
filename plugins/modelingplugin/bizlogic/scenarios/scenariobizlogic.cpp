/*
 * Announces modes scenarios that come and go as plugin events, and answers the solver's question
 * whether to go on. The observation started in the constructor leads to entityChanged, which wraps
 * the entity in a payload and publishes it; publishEntityEvent sends an event of the caller's
 * choice by the same path. query depends on currentScenario_, which runScenario sets before it
 * starts the runner, and reads the query mode from that scenario's settings at the moment of the
 * question.
 */
#include "plugins/modelingplugin/bizlogic/scenarios/scenariobizlogic.h"

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/scenarios.h"
#include "host/api/messages/localstr.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/observers/plugineventmanager.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// The change kinds announced as a modes scenario added or removed.
constexpr std::int32_t AddedKind = host::ChangeKind::Added;
constexpr std::int32_t RemovedKind = host::ChangeKind::Removed;

// How a run asks before it solves: 1 asks the user, 2 answers no.
constexpr std::int32_t AskTheUser = 1;
constexpr std::int32_t AnswerNo = 2;
// The title, message and the two answers of the question.
constexpr int QuestionTitle = 10530;
constexpr int QuestionMessage = 10531;
constexpr int QuestionYes = 10532;
constexpr int QuestionNo = 10533;

Zyn::ZynResult_22_3 publish(int eventId, const EntityPointer& entity) {
    Zyn::ZynAny_22_3 payload;
    payload <<= entity;
    return host::PluginEventManager::instance().publishEvent(eventId, payload);
}

bool askTheUser() {
    const auto executive = strictCast<host::ZynIGuiExecutiveInterface>(host::ServiceHelper::getGuiExeutive());
    // Without a GUI executive nobody can be asked, and that counts as a no.
    if (!executive) {
        return false;
    }
    return executive
        ->question(scenariotree::text(QuestionTitle), scenariotree::text(QuestionMessage),
                   scenariotree::text(QuestionYes), scenariotree::text(QuestionNo), icu::UnicodeString(),
                   true)
        .isOk();
}

}  // namespace

ScenarioBizLogic::ScenarioBizLogic() {
    observation_.observe(this, host::entitytype::ModesScenario);
}

ScenarioBizLogic::~ScenarioBizLogic() = default;

void ScenarioBizLogic::setCmdCommand(const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) {
    // The objects pointed to are compared, so handing over the command already held changes
    // nothing.
    if (command.target() != command_.target()) {
        command_ = command;
    }
}

// The answer is false in every case, also after an event went out; a missing entity or another
// kind of change publishes nothing.
bool ScenarioBizLogic::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity) {
        return false;
    }
    if (kind == AddedKind) {
        (void)publish(host::PluginEvent::ScenarioAdded, entity);
    } else if (kind == RemovedKind) {
        (void)publish(host::PluginEvent::ScenarioRemoved, entity);
    }
    return false;
}

Zyn::ZynResult_22_3 ScenarioBizLogic::publishEntityEvent(const host::EntityReference& entity, int eventId) {
    const auto found = host::ServiceHelper::getRootManager()->getEntity(entity);
    // A reference that finds no entity gives the failure status and no event.
    return found ? publish(eventId, found) : scenariotree::failed();
}

void ScenarioBizLogic::query(const std::string& /*question*/, const Zyn::ZynAny_22_3& /*parameters*/,
                             Zyn::ZynAny_22_3& answer) {
    const auto scenario = softCast<Zyn::EOM::IEOMScenarioInterface>(currentScenario_);
    const auto settings =
        scenario ? softCast<Zyn::EOM::IEOMSimulationSettingsInterface>(scenario->getSimulationSettings())
                 : Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationSettingsInterface>();
    if (!settings) {
        return;
    }
    // Mode 1 with a declined question ends in false, just as mode 2 does without asking. With
    // another mode, or without settings, the answer stays as the caller passed it.
    const std::int32_t mode = settings->getQueryMode();
    if (mode == AskTheUser) {
        answer = Zyn::ZynAny_22_3(askTheUser());
    } else if (mode == AnswerNo) {
        answer = Zyn::ZynAny_22_3(false);
    }
}

}  // namespace drovek::vorla::plugin::modeling
