// Gravity values that would make a wrong load, typed into the panel as a user could: numbers that
// are not finite, which the panel refuses as they are typed, and a direction index or a unit mode
// the tool does not know, which its Apply refuses. Each is refused with an error naming the value,
// and nothing is made.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/gravityload.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/options/iframeworkaccessinterface.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/loads/gravity/igravityloadbizlogic.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace keys = host::panelkey::gravity;
using modeling::SettedFloatValue;

// NaN is unequal to everything, itself included, and any ordering comparison with it is false, so
// it can only be recognised with std::isnan.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
// The panel's refusal of a number that is not finite, before the tool hears it.
constexpr const char* NotFiniteInPanel = "MSG_PANEL_VALUE_NOT_FINITE";

// Asks the host's entity factory and not the tool, so a load counts however it was made.
std::size_t gravityLoads() {
    return host::ServiceHelper::getEntityFactory()
        ->getEntitiesOfType(icu::UnicodeString(host::entitytype::GravityLoad))
        .size();
}

// Packs three numbers as a sequence of doubles, the form in which the panel takes the free vector.
Zyn::ZynAny_22_3 vector(double x, double y, double z) {
    Zyn::ZynAny_22_3 any;
    any <<= Zyn::ZynSequence<double>{x, y, z};
    return any;
}

// One bad entry. The action types it into a tool that already has a name, the key is the message
// expected last, and the key also decides whether the test calls Apply at all.
struct Case {
    std::string what;
    std::function<void(host::ToolDriver&)> type;
    const char* key;
    // The value as the message shows it.
    std::string shown;
};

// Gives 18 cases: three numbers that are not finite, each as magnitude, as constant and in each of
// three vector components (3 x 5 = 15), then two direction indices and one unit mode.
std::vector<Case> badValues() {
    std::vector<Case> cases;
    for (const double bad : {Nan, Inf, -Inf}) {
        // NaN has to be asked for first: NaN > 0 is false, so the sign test alone would call it
        // "-inf".
        std::string shown = std::isnan(bad) ? "nan" : (bad > 0 ? "inf" : "-inf");
        cases.push_back({"magnitude " + shown,
                         [=](host::ToolDriver& tool) { tool.set(keys::Magnitude, bad); }, NotFiniteInPanel,
                         shown});
        cases.push_back({"constant " + shown,
                         [=](host::ToolDriver& tool) {
                             // The constant travels as a number with its unit code, unlike the
                             // magnitude, which is a bare double.
                             tool.set(keys::Constant,
                                      Zyn::ZynAny_22_3(SettedFloatValue(bad, host::UnitCode::Acceleration)));
                         },
                         NotFiniteInPanel, shown});
        for (int component = 0; component < 3; ++component) {
            cases.push_back({"vector component " + std::to_string(component) + " " + shown,
                             [=](host::ToolDriver& tool) {
                                 // Index 6 is the free direction, the one for which the tool reads
                                 // the vector.
                                 tool.set(keys::Direction, 6);
                                 // Only one component is bad. Component 1 with inf gives (0, inf,
                                 // -1), and component 2 with inf gives (0, 0, inf), so the usable
                                 // -1 stays unless it is the one replaced.
                                 tool.set(keys::Vector,
                                          vector(component == 0 ? bad : 0.0, component == 1 ? bad : 0.0,
                                                 component == 2 ? bad : -1.0));
                             },
                             NotFiniteInPanel, shown});
        }
    }
    // The nearest values on either side of the known indices 0 to 6.
    for (const int index : {-1, 7}) {
        cases.push_back({"direction index " + std::to_string(index),
                         [=](host::ToolDriver& tool) { tool.set(keys::Direction, index); },
                         "MSG_GRAVITY_DIRECTION_INVALID", std::to_string(index)});
    }
    cases.push_back({"unit mode 2", [](host::ToolDriver& tool) { tool.set(keys::UnitMode, 2); },
                     "MSG_GRAVITY_UNIT_MODE_INVALID", "2"});
    return cases;
}

TEST(GravityBadInput, EachValueIsRefusedByNameAndNothingIsMade) {
    for (const Case& c : badValues()) {
        host::Workbench bench;
        (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
        auto tool = bench.startTool(host::panelkey::gravity::Panel);
        tool.set(keys::Name, "g");
        // The baseline comes after the tool has started and the name is typed, so only the bad
        // value and the Apply can make a difference.
        const std::string before = bench.fingerprint();
        const std::size_t steps = bench.undoStack().undoCount();
        c.type(tool);

        // A number the panel refused never reached the tool. An Apply would go on with the values
        // the panel still holds and make a load, so it is called only for the cases the tool
        // itself has to refuse.
        if (std::string(c.key) != NotFiniteInPanel) {
            EXPECT_NO_THROW(tool.apply()) << c.what;
        }
        EXPECT_EQ(gravityLoads(), 0U) << c.what;
        EXPECT_EQ(bench.fingerprint(), before) << c.what;
        EXPECT_EQ(bench.undoStack().undoCount(), steps) << c.what;
        // Fatal, because back() on an empty list is undefined. It ends the whole test, not just
        // this case.
        ASSERT_FALSE(bench.messages().empty()) << c.what;
        const host::ShownMessage& shown = bench.messages().back();
        EXPECT_EQ(shown.key, c.key) << c.what;
        EXPECT_EQ(shown.severity, host::Severity::Error) << c.what;
        std::string text;
        shown.text.toUTF8String(text);
        EXPECT_NE(text.find(c.shown), std::string::npos) << c.what << ": " << text;
    }
}

// The host's gravity options are outside bytes too: bad ones make no default load.
TEST(GravityBadInput, BadDefaultOptionsMakeNoDefaultLoad) {
    // Each entry spoils one option and leaves the others as they are, so there is one cause for
    // each refusal: a number that is not finite, a direction beyond 6, and a unit mode other than
    // 0 and 1.
    const std::vector<std::function<void(Zyn::ZynIOptionManagerInterface&)>> badOptions = {
        [](auto& options) { options.setRealValue("ModelingPlugin.GravitySettings.Magnitude", Nan); },
        [](auto& options) { options.setIntValue("ModelingPlugin.GravitySettings.Direction", 9); },
        [](auto& options) { options.setIntValue("ModelingPlugin.GravitySettings.Unit", 5); },
    };
    for (std::size_t i = 0; i < badOptions.size(); ++i) {
        // A new workbench for each entry keeps the messages and the model of one round out of the
        // next.
        host::Workbench bench;
        (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IFrameworkAccessInterface> access;
        access.narrowFrom(host::ServiceHelper::getFrameworkAccess().target(), false);
        badOptions[i](*access->getOptionManager());
        Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
        registry.narrowFrom(bench.registry().target(), false);
        // The default load is not asked for through the panel, so the tool object is fetched from
        // the factory by its panel key. The cast gives null if the object filed there is not a
        // gravity tool.
        auto* tool = dynamic_cast<modeling::IGravityLoadBizlogic*>(
            registry->getBizlogicFactory()->getBizlogic(host::panelkey::gravity::Panel));
        ASSERT_NE(tool, nullptr);
        const std::string before = bench.fingerprint();

        modeling::IGravityLoadBizlogic::BaseEntityPointer made;
        // The call runs inside a user action, and its result leaves the lambda through the
        // captured pointer.
        bench.act([&] { made = tool->autoCreateGravityLoad(); });
        EXPECT_FALSE(made) << i;
        EXPECT_EQ(bench.fingerprint(), before) << i;
        ASSERT_FALSE(bench.messages().empty()) << i;
        EXPECT_EQ(bench.messages().back().severity, host::Severity::Error) << i;
    }
}

}  // namespace
