// What the checks find, each run through the refresh on a sound and on a faulty object made as a
// user makes it: an unmeshed part, a part whose mesh is badly stretched, a part without material,
// a damping table with a negative value, frequency responses damped or not, and load and constraint
// events applied to nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/api/damping/damping.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/eommodel.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/session/persistence.h"
#include "tests/readiness/readinessbench.h"

namespace {

using namespace readinesstest;

// One check's case: the object it runs on, made in the model, the code asked for, and whether the
// run finds that code (on the object or on what lies in it, such as a part's body or mesh).
struct CheckCase {
    const char* name;
    std::function<Object(ReadinessBench&)> subject;
    std::int32_t code;
    bool found;
};

Object unmeshedPart(ReadinessBench& model) {
    return objectOf(model.bench.addBlock("Bare", {10.0, 10.0, 10.0}).partId);
}

Object stretchedPart(ReadinessBench& model) {
    const auto needle = model.bench.addBlock("Needle", {1000.0, 1.0, 1.0});
    (void)model.bench.meshHexes(needle, 1, 1, 1);
    return objectOf(needle.partId);
}

Object dampingTable(ReadinessBench& model, const Zyn::ZynSequence<double>& values) {
    Object table;
    model.bench.act([&] {
        const auto attributes =
            as<Zyn::EOM::IEOMModelInterface>(host::ServiceHelper::getCurrentModel())->getSystemAttributes();
        const auto made = attributes->createDampingTable(u"Table 1");
        const Zyn::ZynSequence<double> frequencies{1.0, 2.0};
        EXPECT_TRUE(made->setValues(frequencies, values).isOk());
        table = as<Zyn::EOM::IEOMObjectInterface>(made);
    });
    return table;
}

// Where the damping of a frequency-response step's response comes from, if anywhere.
enum class ResponseDamping { None, ActiveTable, ActiveGlobal, OwnGlobal };

// The settings of a frequency-response step in a sequence of the study, with the damping given as
// the user gives it: made active for the model's frequency responses, or named by the settings.
Object responseSettings(ReadinessBench& model, ResponseDamping damping) {
    Object settings;
    model.bench.act([&] {
        const auto sequence = host::ServiceHelper::getEntityFactory()->createEntity(
            host::entitytype::SeqDynamicScenario, u"Seq", model.study, false);
        const auto tree = as<Zyn::EOM::IEOMScenarioInterface>(sequence);
        tree->setLevel(static_cast<std::int32_t>(host::ScenarioLevel::Scenario));
        const auto step = tree->addStep(host::objectclass::FrequencyResponseScenario, u"Response");
        const auto response =
            as<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(step->getSimulationSettings());
        const auto attributes =
            as<Zyn::EOM::IEOMModelInterface>(host::ServiceHelper::getCurrentModel())->getSystemAttributes();
        if (damping == ResponseDamping::ActiveTable) {
            const auto table = attributes->createDampingTable(u"Table 1");
            EXPECT_TRUE(table->setValues({1.0, 2.0}, {0.02, 0.05}).isOk());
            EXPECT_TRUE(attributes->setDampingTable(table).isOk());
        } else if (damping != ResponseDamping::None) {
            constexpr double Coefficient = 0.04;
            const auto global = attributes->createGlobalStructuralDamping(u"Global 1");
            EXPECT_TRUE(global->setCoefficient(Coefficient).isOk());
            if (damping == ResponseDamping::ActiveGlobal) {
                EXPECT_TRUE(attributes->setGlobalStructuralDamping(global).isOk());
            } else {
                response->setGlobalStructuralDamping(global);
            }
        }
        settings = as<Zyn::EOM::IEOMObjectInterface>(response);
    });
    return settings;
}

Object forceEvent(ReadinessBench& model) {
    return as<Zyn::EOM::IEOMObjectInterface>(model.force);
}

Object fixedEvent(ReadinessBench& model) {
    return as<Zyn::EOM::IEOMObjectInterface>(model.fixed);
}

const std::vector<CheckCase>& cases() {
    static const std::vector<CheckCase> Table{
        {"a meshed part has a mesh", &ReadinessBench::bracketPart, 0, false},
        {"an unmeshed part has none", &unmeshedPart, 0, true},
        {"a meshed body is meshed", &ReadinessBench::bracketPart, 1, false},
        {"an unmeshed body is not", &unmeshedPart, 1, true},
        {"an unmeshed part holds its body", &unmeshedPart, 2, false},
        {"even hexahedra are not distorted", &ReadinessBench::bracketPart, 4, false},
        {"a stretched hexahedron is", &stretchedPart, 4, true},
        {"a stretched hexahedron is not folded", &stretchedPart, 3, false},
        {"a meshed part without material misses one", &ReadinessBench::bracketPart, 5, true},
        {"an unmeshed part asks for no material", &unmeshedPart, 5, false},
        {"a solid part asks for no shell section", &ReadinessBench::bracketPart, 8, false},
        {"a table of positive damping is sound",
         [](ReadinessBench& model) {
             return dampingTable(model, {0.1, 0.2});
         },
         17, false},
        {"a table with a negative damping is not",
         [](ReadinessBench& model) {
             return dampingTable(model, {0.1, -0.2});
         },
         17, true},
        {"a frequency response without damping",
         [](ReadinessBench& model) { return responseSettings(model, ResponseDamping::None); }, 48, true},
        {"a frequency response damped by the model's active table",
         [](ReadinessBench& model) { return responseSettings(model, ResponseDamping::ActiveTable); }, 48,
         false},
        {"a frequency response damped by the model's active global damping",
         [](ReadinessBench& model) { return responseSettings(model, ResponseDamping::ActiveGlobal); }, 48,
         false},
        {"a frequency response with a global damping of its own",
         [](ReadinessBench& model) { return responseSettings(model, ResponseDamping::OwnGlobal); }, 48,
         false},
        {"a load event applied to nothing", &forceEvent, 30, true},
        {"a constraint event applied to nothing", &fixedEvent, 31, true},
        {"a clamped constraint fixes components", &fixedEvent, 35, false},
        {"a load event whose definitions are in use", &forceEvent, 34, false},
    };
    return Table;
}

TEST(ReadinessChecks, EachCheckFindsItsFaultAndOnlyThere) {
    for (const CheckCase& probe : cases()) {
        SCOPED_TRACE(probe.name);
        ReadinessBench model;
        const Object subject = probe.subject(model);
        ASSERT_FALSE(subject.isNull());
        // The context is the model's part for these: the model's events and tables count.
        const auto context = host::modelObjectOf(subject)->id();
        model.readiness()->refreshReadiness(context, 0, {{subject, {probe.code}}});
        ASSERT_EQ(ReadinessBench::reports().size(), 1U);
        const auto& findings = ReadinessBench::reports().front().records;
        const bool found =
            std::any_of(findings.begin(), findings.end(),
                        [&](const host::ReadinessRecord& finding) { return finding.code == probe.code; });
        EXPECT_EQ(found, probe.found);
    }
}

}  // namespace
