// What an imported scenario depends on: the load and constraint events its case control selects,
// linked upstream of it in the model's dependency graph.

#include "host/api/model/eomobjectadapter.h"
#include "tests/import/importfixture.h"

namespace importtest {

namespace {

std::vector<std::string> upstreamOf(const EntityPointer& scenario) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> object;
    object.narrowFrom(scenario.target(), false);
    std::vector<std::string> names;
    for (const auto& node : host::EOMObjectAdapter(object).getUpstreamNodes()) {
        names.push_back(utf8(node->getName()));
    }
    return names;
}

}  // namespace

// A load set the case control does not select is not among them; undo takes the links away with
// the scenario, and redo brings them back.
TEST_F(Import, AnImportedScenarioDependsOnTheEventsItApplies) {
    (void)makeStudy();
    auto deck = Plate;
    deck.insert(deck.find("ENDDATA"), "FORCE,2,5,,1.,1.,0.,0.\n");
    const auto before = bench_.fingerprint();

    ASSERT_EQ(import(write("plate.bdf", deck)).status(), 0);
    const auto scenarios = scenariosOf(host::entitytype::StaticScenario);
    ASSERT_EQ(scenarios.size(), 1U);
    const std::vector<std::string> applied{"plate load 1", "plate constraint 1"};
    EXPECT_EQ(upstreamOf(scenarios[0]), applied);
    const auto after = bench_.fingerprint();

    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(bench_.fingerprint(), after);
    const auto again = scenariosOf(host::entitytype::StaticScenario);
    ASSERT_EQ(again.size(), 1U);
    EXPECT_EQ(upstreamOf(again[0]), applied);
}

}  // namespace importtest
