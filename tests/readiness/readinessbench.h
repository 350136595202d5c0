/*
 * Builds one small meshed model with a scenario on top of it and gives tests short routes to its
 * objects, to the readiness logic and to what a refresh leaves behind. A test usually has
 * readiness() collect an order, a map from objects to check codes, and reads it with codesFor().
 * It then hands the order to refreshReadiness() with a context id, and looks at reports() and
 * check() for the outcome. Reports and checks are reached through static calls, not through
 * members of the bench, so they are read after the refresh they belong to.
 */
#pragma once
// The model the readiness tests share: a linear-static scenario, the readiness context, set up for
// a model representation (its target) that holds the meshed parts "Bracket" and "Plate"; and the
// library's readiness checks as the host reaches them.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/parts/entitymanagers.h"
#include "host/api/properties/association.h"
#include "host/api/readiness/analysisreadiness.h"
#include "host/api/readiness/offensereport.h"
#include "host/api/readiness/pivotviewmodel.h"
#include "host/api/readiness/readinesscache.h"
#include "host/api/readiness/readinesscheck.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/readiness/livechecks.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace readinesstest {

namespace modeling = drovek::vorla::plugin::modeling;
using Object = modeling::ReadinessObjectPointer;
using Codes = std::set<std::int32_t>;
using scenariotest::as;
using scenariotest::EntityPointer;

inline Object objectOf(host::ModelObject* object) {
    return host::pointerTo<Zyn::EOM::IEOMObjectInterface>(object);
}
inline Object objectOf(host::ObjectId id) {
    return objectOf(host::ModelStore::requireLive().find(id));
}

// The base comes first because the initialisers of the two blocks already use its bench; they run
// in the order declared, before the constructor's body.
struct ReadinessBench : scenariotest::ScenarioBench {
    host::BenchPart bracket = bench.addBlock("Bracket", {40.0, 20.0, 10.0});
    host::BenchPart plate = bench.addBlock("Plate", {100.0, 50.0, 2.0});
    host::MeshBodyObject* bracketMesh = nullptr;
    EntityPointer representation;
    Zyn::ZynSmartPointer<modeling::ILinearStaticScenarioEntityInterface> scenario;

    // Each step needs the one before: the parts are meshed, then gathered in the representation,
    // and the scenario is pointed at that last. Only the bracket's mesh body is kept for the
    // tests.
    ReadinessBench() {
        bracketMesh = bench.meshHexes(bracket, 2, 2, 2);
        (void)bench.meshHexes(plate, 4, 2, 1);
        representation = bench.addAssemblyRep(u"Model", {bracket, plate});
        scenario = staticScenario();
        bench.act([&] { (void)scenario->setModelRep(representation); });
    }

    // The logic is looked up by name and cast to its interface. The cast gives null if the object
    // found is of another type. The pointer is borrowed, so callers must not delete it.
    modeling::IAnalysisReadinessCheckBizLogic* readiness() {
        Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
        registry.narrowFrom(bench.registry().target(), false);
        return dynamic_cast<modeling::IAnalysisReadinessCheckBizLogic*>(
            registry->getBizlogicFactory()->getBizlogic("AnalysisReadinessCheck"));
    }
    // The scenario's model object, and its id as the host passes it.
    Object context() const { return as<Zyn::EOM::IEOMObjectInterface>(scenario); }
    std::int64_t contextId() const { return host::modelObjectOf(context())->id(); }
    Object target() const { return host::getTargetObjectFromContext(context()); }
    Object bracketPart() const { return objectOf(bracket.partId); }
    // A part has two ids here: partEntityId leads to its entity, which commands refer to, and
    // partId to the part object that orders use as a key.
    EntityPointer bracketEntity() const {
        return host::pointerTo<drovek::vorla::appfw::IEntityInterface>(
            host::ModelStore::requireLive().find(bracket.partEntityId));
    }
    Object platePart() const { return objectOf(plate.partId); }

    // A new property of the type, named `name`, assigned to the bracket as a user assigns it.
    EntityPointer assignToBracket(const char16_t* propertyType, const char16_t* name) {
        EntityPointer property;
        bench.act([&] {
            property = host::ServiceHelper::getEntityFactory()->createEntity(icu::UnicodeString(propertyType),
                                                                             name, {}, true);
        });
        // The property is made in an earlier act, so it exists by the time its reference goes into
        // the bundle. A command that fails is recorded as a test failure, but the property is
        // still returned.
        modeling::DataBunch bundle;
        bundle.setValue(host::parameterkey::AssignedProperty, property->getEntityReference());
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> part(
            host::EntConvert::toEntRefList({bracketEntity()->getEntityReference()}));
        bundle.setValue(host::parameterkey::AssignTargets, part);
        bench.act([&] {
            EXPECT_TRUE(host::CmdInvoker(host::commandname::AssignProperty, host::plugins::ModelingPlugin)
                            .invoke(bundle)
                            .isOk());
        });
        return property;
    }

    // An unknown name throws with that name in the message, so a misspelt check does not end in a
    // null dereference.
    static host::ReadinessCheck& check(const char* name) {
        host::ReadinessCheck* found = host::LiveChecks::find(name);
        if (found == nullptr) {
            throw std::invalid_argument(std::string("no live check ") + name);
        }
        return *found;
    }
    static const std::vector<host::PivotReport>& reports() {
        return host::ARPivotViewModel::instance().reports();
    }
    // The codes the findings of a report give for an object.
    static Codes foundCodes(const host::PivotReport& report, const Object& object) {
        // A set, so several findings with one code on the object count once; an object without
        // findings gives an empty set.
        Codes codes;
        for (const auto& finding : report.records) {
            if (host::EOMCompare::equals(finding.object, object)) {
                codes.insert(finding.code);
            }
        }
        return codes;
    }
};

// The codes an order holds for an object; none when it has no entry.
inline Codes codesFor(const modeling::AffectedCodeMap& order, const Object& object) {
    // Uses find() and not operator[], so asking about an object adds no entry and later assertions
    // on the order's size still hold. The result is a copy.
    const auto found = order.find(object);
    return found == order.end() ? Codes() : found->second;
}

}  // namespace readinesstest
