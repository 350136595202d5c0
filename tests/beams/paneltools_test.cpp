// The beam panel's hand-offs: the span tool started, the beam assignment tool started with a span
// as its pre-selection or handed a span as its pick, and the profile sketch entered or opened on a
// profile by its name.

#include <gtest/gtest.h>

#include "host/api/keys/spans.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/properties/profiles.h"
#include "host/gesture/runningtools.h"
#include "tests/beams/beampanelbench.h"
#include "tests/beams/beamspans.h"
#include "tests/support/profileshapes.h"

namespace {

using namespace beamtests;

std::int32_t displayStateOf(const SpanEntity& span) {
    return testsupport::as<modeling::IBeamSpanEntityInterface>(span)->getDisplayState();
}

TEST(BeamPanelTools, TheSpanToolStartsFromThePanel) {
    BeamPanelBench model;
    model.bench.act([&] { model.service().startSpanTool(); });
    EXPECT_EQ(host::RunningTools::instance().activeCommand(), host::commandname::span::Init);
    EXPECT_TRUE(host::RunningTools::instance().endActive());
}

TEST(BeamPanelTools, TheAssignmentToolStartsOnTheSpanOrTakesItAsItsPick) {
    BeamPanelBench model;
    model.submit(standardRecord(tubeForm, L"TUBE", {5, 4}));
    const SpanEntity span = spanOf(model.bench, u"Span-1", onlyStandardEntity());
    const auto spanId =
        static_cast<std::uint32_t>(testsupport::as<modeling::IBaseEntityInterface>(span)->getId());

    model.bench.act([&] { model.service().assignSpan(spanId, true); });
    EXPECT_EQ(host::RunningTools::instance().activeCommand(), host::commandname::AssignBeamCmd);
    EXPECT_EQ(displayStateOf(span), static_cast<std::int32_t>(modeling::SpanDisplayState::Selected))
        << "the span is the tool's pre-selection";
    ASSERT_TRUE(host::RunningTools::instance().endActive());

    // Without starting, the span goes to the tool as a pick: no tool starts.
    model.bench.act([&] { model.service().assignSpan(spanId, false); });
    EXPECT_TRUE(host::RunningTools::instance().activeCommand().empty());
}

TEST(BeamPanelTools, TheProfileSketchIsEnteredAndOpenedOnAProfileByItsName) {
    BeamPanelBench model;
    model.bench.act([] { (void)testsupport::drawSquareTube(u"Tube", 4, 2); });
    model.bench.act([&] { model.service().enterProfileSketch(); });
    EXPECT_TRUE(host::ProfileSketch::isActive());
    EXPECT_TRUE(host::ProfileSketch::openProfile().isEmpty());
    model.bench.act([&] { model.service().openProfile(L"Tube"); });
    EXPECT_EQ(host::ProfileSketch::openProfile(), icu::UnicodeString(u"Tube"));
    // An empty name is still sent, and names no profile.
    model.bench.act([&] { model.service().openProfile(L""); });
    EXPECT_EQ(host::ProfileSketch::openProfile(), icu::UnicodeString(u"Tube"));
    host::ProfileSketch::leave();
}

}  // namespace
