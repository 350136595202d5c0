#include "host/api/readiness/analysischecks.h"

#include <algorithm>

#include "host/api/damping/damping.h"
#include "host/api/keys/damping.h"
#include "host/api/keys/scenarios.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/scenarios/scenario.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/readiness/checkscope.h"
#include "host/scenarios/responsedamping.h"

namespace host {
namespace {

// Whether the object is the context or lies under it.
bool liesUnder(const ModelObject& object, const ModelObject* context) {
    if (context == nullptr) {
        return false;
    }
    const ModelStore* store = object.store();
    for (const ModelObject* at = &object; at != nullptr; at = store->find(at->parentId())) {
        if (at == context) {
            return true;
        }
    }
    return false;
}

// The settings of a class that the run looks at: the subject when it is one, else those of the
// context's scenario tree.
std::vector<ModelObject*> settingsOf(const CheckScope& scope, const icu::UnicodeString& className) {
    std::vector<ModelObject*> found;
    for (ModelObject* settings : scope.objectsOfClass(className)) {
        if (settings == scope.subject() || liesUnder(*settings, scope.context())) {
            found.push_back(settings);
        }
    }
    return found;
}

bool isStep(ModelObject& object, const char16_t* className) {
    const auto scenario = pointerTo<Zyn::EOM::IEOMScenarioInterface>(&object);
    return scenario && object.typeKey() == className &&
           scenario->getLevel() == static_cast<std::int32_t>(ScenarioLevel::Step);
}

}  // namespace

InvalidSystemDampingCheck::InvalidSystemDampingCheck()
    : ReadinessCheck("InvalidSystemDampingCheck", {offense::DampingInvalid}) {}

void InvalidSystemDampingCheck::examine(CheckScope& scope) {
    for (ModelObject* object : scope.objectsOfClass(objectclass::DampingTable)) {
        const auto table = pointerTo<Zyn::EOM::IEOMDampingTableInterface>(object);
        if (!table) {
            continue;
        }
        const auto frequencies = table->getFrequencies();
        const auto values = table->getDampingValues();
        const bool negative =
            std::any_of(values.begin(), values.end(), [](double value) { return value < 0.0; });
        if (frequencies.size() != values.size() || negative) {
            scope.report(offense::DampingInvalid, *object);
        }
    }
    for (ModelObject* object : scope.objectsOfClass(objectclass::GlobalStructuralDamping)) {
        const auto damping = pointerTo<Zyn::EOM::IEOMGlobalStructuralDampingInterface>(object);
        if (damping && damping->hasCoefficient() && damping->getCoefficient() < 0.0) {
            scope.report(offense::DampingInvalid, *object);
        }
    }
}

MissingPreStiffeningEffectCheck::MissingPreStiffeningEffectCheck()
    : ReadinessCheck("MissingPreStiffeningEffectCheck", {offense::PreStiffeningMissing}) {}

void MissingPreStiffeningEffectCheck::examine(CheckScope& scope) {
    ModelObject* context = scope.context();
    if (context == nullptr || pointerTo<Zyn::EOM::IEOMScenarioInterface>(context).isNull()) {
        return;
    }
    bool stiffened = false;
    for (ModelObject* step : scope.store().children(context->id())) {
        if (!step->live()) {
            continue;
        }
        if (isStep(*step, objectclass::LinearStaticsScenario)) {
            stiffened = true;
        } else if (isStep(*step, objectclass::BucklingScenario) && !stiffened) {
            scope.report(offense::PreStiffeningMissing, *step);
        }
    }
}

MissingSimParamRequirementCheck::MissingSimParamRequirementCheck()
    : ReadinessCheck("MissingSimParamRequirementCheck", {offense::SimParamMissing}) {}

void MissingSimParamRequirementCheck::examine(CheckScope& scope) {
    for (ModelObject* object : settingsOf(scope, objectclass::ModesSimulationSettings)) {
        const auto settings = pointerTo<Zyn::EOM::IEOMModesSimulationSettingsInterface>(object);
        const bool noRange =
            settings && settings->getLowerFrequency() == 0.0 && settings->getUpperFrequency() == 0.0;
        if (settings && settings->getNumModes() <= 0 && noRange) {
            scope.report(offense::SimParamMissing, *object);
        }
    }
    for (ModelObject* object : settingsOf(scope, objectclass::BucklingSimulationSettings)) {
        const auto settings = pointerTo<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>(object);
        if (settings && settings->getNumModes() <= 0) {
            scope.report(offense::SimParamMissing, *object);
        }
    }
}

MissingFreqSelectionSetCheck::MissingFreqSelectionSetCheck()
    : ReadinessCheck("MissingFreqSelectionSetCheck", {offense::FreqSelectionMissing}) {}

void MissingFreqSelectionSetCheck::examine(CheckScope& scope) {
    for (ModelObject* object : settingsOf(scope, objectclass::FrequencyResponseSimulationSettings)) {
        const auto settings = pointerTo<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(object);
        if (settings && !settings->hasFrequencySelectionMethods()) {
            scope.report(offense::FreqSelectionMissing, *object);
        }
    }
}

MissingSystemDampingCheck::MissingSystemDampingCheck()
    : ReadinessCheck("MissingSystemDampingCheck", {offense::DampingMissing}) {}

void MissingSystemDampingCheck::examine(CheckScope& scope) {
    for (ModelObject* object : settingsOf(scope, objectclass::FrequencyResponseSimulationSettings)) {
        const auto settings = pointerTo<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(object);
        if (settings && responseDampingOf(*settings).undamped()) {
            scope.report(offense::DampingMissing, *object);
        }
    }
}

}  // namespace host
