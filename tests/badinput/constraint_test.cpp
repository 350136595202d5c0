// The displacement constraint's bad input: a kind that is none of the six, typed as any text or
// none, and angles that are not finite handed to its data by a path other than the panel.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/keys/constraints.h"
#include "host/api/messages/anytext.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/idisplacementconstraintdatainterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/badinput/refusal.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::constraint;
using testsupport::as;

// Fetches the tool's data from the bench's registry under the panel's key. Both tests call it
// after startTool.
Zyn::ZynSmartPointer<modeling::IDisplacementConstraintDataInterface> constraintData(host::Workbench& bench) {
    const auto registry = as<modeling::ZynIBizLogicInterface>(bench.registry());
    return as<modeling::IDisplacementConstraintDataInterface>(registry->getFeatureDataService(key::Panel));
}

TEST(ConstraintBadInput, AKindThatIsNoneOfTheSixIsRefusedAndThePanelKeepsItsKind) {
    // Covers empty text, an unknown word, wrong case and a trailing space. The last two show that
    // a kind must match exactly, with no trimming or case folding.
    for (const char* kind : {"", "welded", "Pinned", "pinned "}) {
        host::Workbench bench;
        (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
        auto tool = bench.startTool(key::Panel);
        // Gives the tool a valid kind first, so there is something to keep when the bad one is
        // refused.
        ASSERT_TRUE(tool.set(key::Kind, "pinned").isOk());
        const badinput::RefusalWatch watch(bench);
        (void)tool.set(key::Kind, kind);
        // The error shows the text in quotes, so the empty kind appears as "" and the trailing
        // space stays visible.
        watch.expectRefused("constraint kind", std::string("\"") + kind + "\"", kind);
        EXPECT_EQ(constraintData(bench)->getConstraintType(), "pinned") << kind;
        // The kind is held in two places, the tool's data and the panel's model, and both must
        // still read pinned.
        const auto* panel = host::IPMAccessManager::instance().findPresentationModel(key::Panel);
        EXPECT_EQ(testsupport::utf8(host::displayTextOf(panel->getValue(key::Kind))), "pinned") << kind;
    }
}

TEST(ConstraintBadInput, AnAngleThatIsNotFiniteIsRefusedByTheData) {
    for (const badinput::BadReal& bad : badinput::badReals()) {
        host::Workbench bench;
        (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
        auto tool = bench.startTool(key::Panel);
        const auto data = constraintData(bench);
        const badinput::RefusalWatch watch(bench);
        // Calls the setter on the data directly, so the orientation panel's own check is not
        // involved.
        bench.act(
            [&] { (void)data->setAlpha("bizlogic", modeling::SettedFloatValueWraper(true, bad.value, 0)); });
        watch.expectRefused(key::Alpha, bad.shown, "alpha");
        // No angle was set beforehand, so a refusal must leave alpha unset even though the refused
        // value came marked as set.
        EXPECT_FALSE(data->getAlpha().isSet) << bad.shown;
    }
}

}  // namespace
