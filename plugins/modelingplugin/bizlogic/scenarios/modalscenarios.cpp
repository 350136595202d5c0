// The scenario of a mode analysis: its name after the target, the one an earlier analysis left,
// what it covers of an assembly, its result request, and its publication.

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/eommodel.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/parts/representations.h"
#include "host/api/results/resultaccess.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/bizlogic/scenarios/modeanalysisbizlogic.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace cae = Zyn::PersistenceFW::CAEData;
using PersistentPointer = Zyn::ZynSmartPointer<Zyn::EOM::IDynamicPersistentObjectInterface>;

// The modes scenario of the name an earlier analysis left; the lookup's result.
Zyn::ZynResult_22_3 findAnalysisScenario(const icu::UnicodeString& name, PersistentPointer& found) {
    // Without a current model the search ends before a query is built, and found stays as the
    // caller passed it. Both callers pass an empty pointer, so for them an empty pointer
    // afterwards means nothing was found.
    const auto model = host::ServiceHelper::getCurrentModel();
    if (!model) {
        return scenariotree::failed();
    }
    cae::ObjectQuery query;
    query.name = name;
    // The type key belongs to the query as much as the name does: it asks for a modes scenario,
    // not for just any object that carries the target's name.
    query.typeKey = host::objectclass::ModesScenario;
    return model->findObject(query, found);
}

// The extended interface is asked first, so an object that offers both answers through that one.
// An object that offers neither gives an empty pointer.
Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> coreObjectOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    if (const auto extended = softCast<Zyn::EOM::IEOMExtendedCoreObjectInterface>(object)) {
        return extended->getCoreObject();
    }
    if (const auto core = softCast<Zyn::EOM::IEOMCoreObjectInterface>(object)) {
        return core->getCoreObject();
    }
    return {};
}

}  // namespace

// The name is the only link between a target and its scenario: the analyses create under it, and
// disposal and publication search by it. It has to come out the same each time, so a change to
// these replacements also cuts off scenarios already stored under the old form.
icu::UnicodeString ModeAnalysisBizLogic::modalScenarioName(const host::EntityReference& target) {
    const auto entity = host::ServiceHelper::getRootManager()->getEntity(target);
    if (!entity) {
        return {};
    }
    using Zyn::StringUtilityInstance_22_3;
    icu::UnicodeString name = StringUtilityInstance_22_3::ustringFromString(
        StringUtilityInstance_22_3::stringFromUString(entity->getName(), true));
    // "Gear 2::Left/Top" becomes "Gear2::Left/Top" here, then "Gear2_Left/Top", and at last
    // "Gear2_Left_Top".
    name = StringUtilityInstance_22_3::replace(name, u" ", u"", -1);
    name = StringUtilityInstance_22_3::replace(name, u"::", u"_", -1);
    return StringUtilityInstance_22_3::replace(name, u"/", u"_", -1);
}

Zyn::ZynResult_22_3 ModeAnalysisBizLogic::disposeEarlierScenario(const icu::UnicodeString& name) {
    PersistentPointer found;
    Zyn::ZynResult_22_3 lookup = findAnalysisScenario(name, found);
    // An object can only have been found through a current model, since the lookup gives up
    // earlier without one; that is why the model is used here with no test of its own. The result
    // of the disposal is dropped, and the caller gets that of the lookup.
    if (found) {
        (void)host::ServiceHelper::getCurrentModel()->disposeObject(found);
    }
    return lookup;
}

ModeAnalysisBizLogic::ModesPointer ModeAnalysisBizLogic::newModesScenario(const icu::UnicodeString& name) {
    const auto object =
        strictCast<Zyn::EOM::IEOMObjectFactoryInterface>(host::ServiceHelper::getEOMObjectFactory())
            ->createObject(host::objectclass::ModesScenario, name, host::ServiceHelper::getCurrentModel());
    return strictCast<Zyn::EOM::IEOMModesScenarioInterface>(object);
}

void ModeAnalysisBizLogic::attachSimulationPartRep(const EntityPointer& representation,
                                                   const ModesPointer& scenario) {
    // A representation that is no model object leaves the scenario without a part representation;
    // the caller is not told and goes on to the run.
    const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(representation);
    if (!object) {
        return;
    }
    const auto part = strictCast<Zyn::EOM::IEOMSimulationPartRepInterface>(
        host::ServiceHelper::getEOMObjectFactory()->createObject(
            host::objectclass::SimulationPartRep, object->getName(), host::ServiceHelper::getCurrentModel()));
    if (!part) {
        return;
    }
    const auto instance = host::PluginHelper::getInstanceByRep(object);
    // Tests for the same two interfaces that coreObjectOf reads, so that call reaches one of its
    // branches. An object with neither still gets its part representation attached below, but
    // without a represented object or an instance.
    const bool offersCore = softCast<Zyn::EOM::IEOMExtendedCoreObjectInterface>(object) ||
                            softCast<Zyn::EOM::IEOMCoreObjectInterface>(object);
    if (offersCore) {
        part->setRepresentedObject(coreObjectOf(object));
        part->setInstance(instance);
    }
    // The scenario takes a sequence, so the single part representation that stands for the whole
    // assembly goes in as a list of one.
    Zyn::EOM::IEOMSimulationPartRepSequence parts;
    parts.push_back(part);
    scenario->setSimulationPartReps(parts);
}

// Both analyses call this before the run and drop its result, so a missing results service does
// not keep the scenario from running.
Zyn::ZynResult_22_3 ModeAnalysisBizLogic::requestModalResults(const ModesPointer& scenario) {
    if (!scenario) {
        return scenariotree::failed();
    }
    const auto access =
        strictCast<Zyn::Nalv::ZynIResultAccessInterface>(host::ServiceHelper::getNalvResultsAccess());
    // A missing service gives an empty pointer here too, which lets the one test below cover both
    // cases.
    const auto requests =
        access ? access->getResultRequests() : Zyn::ZynSmartPointer<Zyn::Nalv::ZynIResultRequestsInterface>();
    if (!requests) {
        return scenariotree::failed();
    }
    Zyn::Nalv::ModalResultRequest request;
    request.kind = Zyn::Nalv::EigenvalueResults;
    request.scope = Zyn::Nalv::WholeModelScope;
    request.active = true;
    Zyn::Nalv::ResultRequestSequence list;
    list.push_back(request);
    return requests->setRequests(strictCast<Zyn::EOM::IEOMScenarioInterface>(scenario), list);
}

// Runs nothing: it works the name out again from the target's present name and hands on the
// scenario stored under it. A target renamed since its analysis is therefore searched for under
// the new name.
Zyn::ZynResult_22_3 ModeAnalysisBizLogic::publishModalAnalysisScenario(const host::EntityReference& target) {
    if (!host::ServiceHelper::getRootManager()->getEntity(target)) {
        return scenariotree::failed();
    }
    PersistentPointer found;
    (void)findAnalysisScenario(modalScenarioName(target), found);
    // The lookup's result is not read; the pointer alone decides. Nothing found and an object of
    // another kind both end as an empty simulation, so one test answers for both.
    const auto scenario = found ? softCast<Zyn::EOM::IEOMScenarioInterface>(
                                      host::ServiceHelper::getEOMObjectFactory()->getEOMObject(found))
                                : Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>();
    const auto simulation = softCast<Zyn::EOM::IEOMSimulationScenarioInterface>(scenario);
    if (!simulation) {
        return scenariotree::failed();
    }
    Zyn::ZynAny_22_3 payload;
    payload <<= simulation;
    return host::PluginEventManager::instance().publishEvent(host::PluginEvent::ModalAnalysis, payload);
}

}  // namespace drovek::vorla::plugin::modeling
