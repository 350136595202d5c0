// Variable pressure tables the definition cannot hold, handed to the editing tool as its panel
// hands them: a pressure that is not finite, a row whose lists differ in length and a row of a
// kind no table has. The Apply answers failure, names the row, and leaves no step.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/api/keys/loads.h"
#include "host/api/loads/loadevents.h"
#include "tests/badinput/refusal.h"
#include "tests/variablepressure/variablepressuremodel.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// A kind number beyond those of the four kinds of item.
constexpr std::int32_t UnknownKind = 9;

struct Case {
    std::string what;
    std::function<void(modeling::MeshPressureSequence&)> spoil;
    // What the refusal names beside the row.
    std::string shown;
};

TEST(VariablePressureBadInput, ATableTheDefinitionCannotHoldIsRefusedWithItsRow) {
    const std::vector<Case> cases{
        {"a NaN pressure", [](auto& table) { table[1].values = Zyn::ZynSequence<double>{badinput::nan}; },
         "nan"},
        {"an infinite pressure",
         [](auto& table) {
             table[0].values = Zyn::ZynSequence<double>{1.0, -badinput::inf};
         },
         "-inf"},
        {"lists of unequal length", [](auto& table) { table[1].intList2.push_back(1); }, "row 2"},
        {"an unknown kind", [](auto& table) { table[1].field2 = UnknownKind; }, "row 2"},
    };
    for (const Case& c : cases) {
        vptest::VariablePressureModel model;
        const vptest::Service service = model.service();
        auto tool = model.bench.startTool(host::commandname::VariablePressureLoadEditGesture);
        model.editRequest(tool, model.load);
        modeling::MeshPressureSequence spoiled = model.table;
        c.spoil(spoiled);
        service->setMeshPressures(spoiled);
        const badinput::RefusalWatch watch(model.bench);
        Zyn::ZynResult_22_3 answer;
        model.bench.act([&] { answer = service->queueApply(); });
        EXPECT_FALSE(answer.isOk()) << c.what;
        watch.expectRefused("row", c.shown, c.what);
        const auto pressure = testsupport::as<modeling::IVariablePressureEntityInterface>(
            testsupport::as<modeling::IModelLoadEventEntityInterface>(model.load)->getLoadDefinitionEntity());
        ASSERT_TRUE(pressure) << c.what;
        EXPECT_EQ(pressure->getMeshPressures().size(), model.table.size()) << c.what;
        (void)tool.terminate();
    }
}

}  // namespace
