// The display menu's switches of the spans' 2-D lines and 3-D bodies, through the loaded library:
// each switch shows the spans' unit types as both switches say, dims the bodies while the lines
// show too, tells that the display was switched with the 2-D state, and is one undo step; undo
// puts the switch back and has every span draw itself again, as the switches now say. A running
// tool's own switches are put back at its end and make no step.

#include <gtest/gtest.h>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/display.h"
#include "host/api/keys/thickness.h"
#include "host/api/keys/tools.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/display/displaystate.h"
#include "host/model/frameworkobject.h"
#include "host/properties/beamobjects.h"
#include "tests/spans/spanbench.h"

namespace {

namespace display = host::spandisplay;
using spantests::SpanModel;

constexpr float Dimmed = 0.4F;

std::uint64_t typeOf(const char16_t* key) {
    return host::EntityTypeID(icu::UnicodeString(key)).typeID();
}

bool shown(const char16_t* key) {
    return host::DisplayState::instance().isTypeVisible(typeOf(key));
}

bool switchOf(const char* key) {
    bool on = false;
    const auto* menu = host::IPMAccessManager::instance().findPresentationModel(host::panelkey::DisplayMenu);
    return menu != nullptr && (menu->getValue(key) >>= on) && on;
}

// The last switch event's payload; false with a failure when none was told.
bool lastSwitchEvent() {
    const auto& events = host::PluginEventManager::instance().published();
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (bool lines = false; event->id == display::SwitchedEvent && (event->payload >>= lines)) {
            return lines;
        }
    }
    ADD_FAILURE() << "no switch event";
    return false;
}

struct DisplayModel : SpanModel {
    Zyn::ZynResult_22_3 flip(const char* command, bool show) {
        Zyn::ZynResult_22_3 answer;
        bench.act([&] {
            drovek::vorla::plugin::modeling::DataBunch parameters;
            parameters.setValue(host::parameterkey::Show, show);
            host::CmdInvoker invoker(command, "Drovek.ModelingPlugin");
            answer = invoker.invoke(parameters);
        });
        return answer;
    }
};

TEST(SpanDisplay, EachSwitchShowsTheUnitTypesBothSwitchesAskAndDimsTheBodiesUnderLines) {
    DisplayModel model;
    (void)model.tool.terminate();
    struct Step {
        const char* command;
        bool show;
        bool stations;
        bool paths;
        bool bodies;
        float opacity;
    };
    const Step steps[] = {
        {host::commandname::Show2DBeamSpan, true, true, true, false, 1.0F},
        {host::commandname::Show3DBeamSpan, true, true, true, true, Dimmed},
        {host::commandname::Show2DBeamSpan, false, false, true, true, 1.0F},
        {host::commandname::Show3DBeamSpan, false, false, false, false, 1.0F},
    };
    // From both switches off, whatever the tool switched before.
    ASSERT_TRUE(model.flip(host::commandname::Show2DBeamSpan, false).isOk());
    ASSERT_TRUE(model.flip(host::commandname::Show3DBeamSpan, false).isOk());
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.command) + (step.show ? " on" : " off"));
        EXPECT_TRUE(model.flip(step.command, step.show).isOk());
        EXPECT_EQ(shown(display::Stations2D), step.stations);
        EXPECT_EQ(shown(display::Paths2D), step.paths);
        EXPECT_EQ(shown(display::Units3D), step.bodies);
        EXPECT_EQ(host::DisplayState::instance().typeOpacity(typeOf(display::Units3D)), step.opacity);
        EXPECT_EQ(lastSwitchEvent(), step.stations);
    }
}

TEST(SpanDisplay, UndoPutsTheSwitchBackAndRedrawsEverySpanAndRedoSwitchesAgain) {
    DisplayModel model;
    model.makeSpanOn(model.block.edge(1), L"Span-1");
    const auto span = spantests::onlySpan();
    ASSERT_FALSE(span.isNull());
    const auto* drawn = dynamic_cast<host::BeamSpanEntity*>(host::modelObjectOf(span));
    ASSERT_NE(drawn, nullptr);
    // The user's switches in the display menu, with no tool running: the bodies, then the lines.
    (void)model.tool.terminate();
    ASSERT_TRUE(model.flip(host::commandname::Show3DBeamSpan, true).isOk());
    const auto steps = model.bench.undoStack().undoCount();
    ASSERT_TRUE(model.flip(host::commandname::Show2DBeamSpan, true).isOk());
    EXPECT_TRUE(switchOf(display::Switch2D));
    EXPECT_TRUE(shown(display::Stations2D));
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    const auto events = host::PluginEventManager::instance().count(display::SwitchedEvent);
    const int redraws = drawn->redraws();

    // The span drawn again shows what the switches now say: the bodies alone, opaque again.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_FALSE(switchOf(display::Switch2D));
    EXPECT_EQ(drawn->redraws(), redraws + 1);
    EXPECT_FALSE(shown(display::Stations2D));
    EXPECT_TRUE(shown(display::Paths2D));
    EXPECT_TRUE(shown(display::Units3D));
    EXPECT_EQ(host::DisplayState::instance().typeOpacity(typeOf(display::Units3D)), 1.0F);
    EXPECT_EQ(host::PluginEventManager::instance().count(display::SwitchedEvent), events);

    ASSERT_TRUE(model.bench.redo());
    EXPECT_TRUE(switchOf(display::Switch2D));
    EXPECT_TRUE(shown(display::Stations2D));
    EXPECT_EQ(host::DisplayState::instance().typeOpacity(typeOf(display::Units3D)), Dimmed);
    EXPECT_EQ(host::PluginEventManager::instance().count(display::SwitchedEvent), events + 1);
    EXPECT_TRUE(lastSwitchEvent());
}

TEST(SpanDisplay, ASwitchOfARunningToolSwitchesTheDisplayWithoutAStep) {
    DisplayModel model;
    const auto steps = model.bench.undoStack().undoCount();
    ASSERT_TRUE(model.flip(host::commandname::Show3DBeamSpan, false).isOk());
    EXPECT_FALSE(shown(display::Units3D));
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

}  // namespace
