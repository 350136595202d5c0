// The readiness panel as the user meets it: open on the scenario, it collects what each user
// action changed, undo and redo included, asks for a refresh of the context and keeps nothing
// once the action is over; a change it cannot collect is logged and refreshes nothing.

#include <gtest/gtest.h>

#include "host/api/keys/pointmass.h"
#include "host/api/logging/loghelper.h"
#include "host/api/units/unitcodes.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/shapebuilder.h"
#include "host/live/livehost.h"
#include "host/readiness/readinesspanel.h"
#include "tests/readiness/readinessbench.h"

namespace {

using namespace readinesstest;

constexpr int ErrorLevel = 3;

struct OpenPanel : ReadinessBench {
    host::ReadinessPanel& panel = host::ReadinessPanel::instance();
    OpenPanel() { panel.open(context(), 0); }
};

TEST(ReadinessPanel, EachActionIsCollectedRefreshedAndForgotten) {
    OpenPanel model;
    const auto rib = model.bench.addPlateTo(model.bracket, "Rib", {10.0, 10.0, 1.0});
    EXPECT_EQ(model.panel.refreshes(), 1U);
    EXPECT_EQ(codesFor(model.panel.lastOrder(), model.bracketPart()), Codes{57});
    EXPECT_EQ(codesFor(model.panel.lastOrder(), model.target()), Codes{1});
    EXPECT_EQ(model.panel.pendingObjects(), 0U);
    ASSERT_FALSE(ReadinessBench::reports().empty());
    EXPECT_FALSE(ReadinessBench::reports().back().full);
    EXPECT_TRUE(ReadinessBench::foundCodes(ReadinessBench::reports().back(), objectOf(rib.bodyId)).count(1));

    // Undo takes the rib back out of the model; redo brings it, and its part's checks, back.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.panel.refreshes(), 2U);
    EXPECT_EQ(model.panel.pendingObjects(), 0U);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.panel.refreshes(), 3U);
    EXPECT_EQ(codesFor(model.panel.lastOrder(), model.bracketPart()), Codes{57});
}

TEST(ReadinessPanel, AClosedPanelCollectsNothing) {
    OpenPanel model;
    model.panel.close();
    (void)model.bench.addPlateTo(model.bracket, "Rib", {10.0, 10.0, 1.0});
    EXPECT_EQ(model.panel.refreshes(), 0U);
    EXPECT_TRUE(ReadinessBench::reports().empty());
}

TEST(ReadinessPanel, ABodyOwnedByAnAssemblyIsLoggedAndRefreshesNothing) {
    OpenPanel model;
    const auto assembly = model.bench.topAssembly();
    host::LogHelper::instance().clear();
    model.bench.act([&] {
        (void)host::GeomBodyObject::add(host::LiveHost::store(), host::ShapeBuilder::plate({5.0, 5.0, 1.0}),
                                        u"Stray", assembly.assemblyId);
    });
    EXPECT_EQ(model.panel.refreshes(), 0U);
    EXPECT_EQ(model.panel.pendingObjects(), 0U);
    const auto errors = host::LogHelper::instance().entriesAt(ErrorLevel);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors.front().text.find("2010000001"), std::string::npos) << errors.front().text;
}

TEST(ReadinessPanel, APointMassMadeWithItsToolAsksForThePointMassChecksOfItsPart) {
    OpenPanel model;
    auto tool = model.bench.startTool(host::commandname::pointmass::Init);
    ASSERT_TRUE(tool.set(host::panelkey::pointmass::Mass,
                         Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, 2.5, host::UnitCode::Mass)))
                    .isOk());
    const std::size_t before = model.panel.refreshes();
    ASSERT_TRUE(tool.pick(model.bracket.vertex(0)).isOk());
    EXPECT_GT(model.panel.refreshes(), before);
    const Codes codes = codesFor(model.panel.lastOrder(), model.bracketPart());
    EXPECT_EQ(codes.count(18) + codes.count(19) + codes.count(20), 3U);
    // The point mass is sound: its part has no point-mass finding.
    const Codes found = ReadinessBench::foundCodes(ReadinessBench::reports().back(), model.bracketPart());
    EXPECT_EQ(found.count(18) + found.count(19) + found.count(20), 0U);
}

}  // namespace
