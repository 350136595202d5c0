// The one check at the panels' boundary: every real field of every tool panel the host knows takes
// no number that is not finite, whether alone, with its unit, set or in a list. The refusal names
// the field and the value, the field keeps what it showed, and the tool hears nothing, so nothing
// changes.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/thickness.h"
#include "host/api/messages/anytext.h"
#include "host/api/panels/gluekeys.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/panels/xsensorkeys.h"
#include "host/panels/panellayouts.h"
#include "host/workbench/workbench.h"
#include "tests/badinput/refusal.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using host::PanelValueKind;

// A real of the field's kind; none for a field that takes no real. A list holds it in its middle.
std::optional<Zyn::ZynAny_22_3> realOfKind(PanelValueKind kind, double real) {
    constexpr double Neighbour = 1.0;
    switch (kind) {
        case PanelValueKind::Number:
            return Zyn::ZynAny_22_3(real);
        case PanelValueKind::Numbers: {
            Zyn::ZynAny_22_3 list;
            list <<= Zyn::ZynSequence<double>{Neighbour, real, Neighbour};
            return list;
        }
        case PanelValueKind::UnitValue:
            return Zyn::ZynAny_22_3(modeling::SettedFloatValue(real, 0));
        case PanelValueKind::MaybeSet:
            return Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, real, 0));
        case PanelValueKind::Text:
        case PanelValueKind::Choice:
        case PanelValueKind::Flag:
            break;
    }
    return std::nullopt;
}

// Every tool panel with real fields, with the command that starts the tool that shows it.
const std::vector<std::pair<const char*, const char*>>& panelsAndCommands() {
    namespace key = host::panelkey;
    static const std::vector<std::pair<const char*, const char*>> All{
        {key::gravity::Panel, key::gravity::Panel},
        {key::pressure::Panel, key::pressure::Panel},
        {key::pressure::EditPanel, host::commandname::PressureLoadEditGesture},
        {key::coordinatesystem::Panel, key::coordinatesystem::Panel},
        {key::constraint::Panel, key::constraint::Panel},
        {key::forcemoment::Panel, key::forcemoment::Panel},
        {key::enforcedmotion::Panel, key::enforcedmotion::Panel},
        {key::connection::Panel, key::connection::Panel},
        {key::pointsensor::Panel, key::pointsensor::Panel},
        {key::xsensor::PanelNames[0], key::xsensor::PanelNames[0]},
        {host::commandname::pointmass::Init, host::commandname::pointmass::Init},
        {host::commandname::interfacepoint::Init, host::commandname::interfacepoint::Init},
        {key::glue::Panel, key::glue::Panel},
        {host::commandname::thickness::Gesture, host::commandname::thickness::Gesture},
    };
    return All;
}

TEST(PanelBoundary, EveryRealFieldRefusesANumberThatIsNotFiniteAndKeepsWhatItShowed) {
    std::size_t checked = 0;
    for (const auto& [panelName, command] : panelsAndCommands()) {
        host::Workbench bench;
        (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
        auto tool = bench.startTool(command);
        host::PresentationModel* panel = host::IPMAccessManager::instance().getPresentationModel(panelName);
        ASSERT_TRUE(panel->hasLayout()) << panelName;
        for (const host::PanelField& field : host::panelLayout(panelName)) {
            const std::string where = std::string(panelName) + "." + field.key;
            const auto good = realOfKind(field.kind, 1.0);
            if (!good) {
                continue;
            }
            bool goodTaken = false;
            bench.act([&] { goodTaken = panel->typeValue(field.key, *good); });
            const Zyn::ZynAny_22_3 shown = panel->getValue(field.key);
            for (const badinput::BadReal& bad : badinput::badReals()) {
                const badinput::RefusalWatch watch(bench);
                bool taken = true;
                bench.act([&] { taken = panel->typeValue(field.key, *realOfKind(field.kind, bad.value)); });
                EXPECT_FALSE(taken) << where << " took " << bad.shown;
                watch.expectRefused(field.key, bad.shown, where);
                if (goodTaken) {
                    EXPECT_EQ(host::displayUtf8Of(panel->getValue(field.key)), host::displayUtf8Of(shown))
                        << where;
                }
            }
            ++checked;
        }
        (void)tool.terminate();
    }
    // Each panel above has real fields; the loop must have reached them.
    EXPECT_GT(checked, panelsAndCommands().size());
}

// An unset number holds no real, so whatever its bytes say it is taken as unset.
TEST(PanelBoundary, AnUnsetNumberIsTakenWhateverItsValue) {
    host::Workbench bench;
    (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(host::panelkey::constraint::Panel);
    EXPECT_TRUE(tool.set(host::panelkey::constraint::Alpha,
                         Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(false, badinput::nan, 0)))
                    .isOk());
}

}  // namespace
