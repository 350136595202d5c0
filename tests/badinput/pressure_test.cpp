// Pressure magnitudes that are not finite, by every way one reaches the tools: typed into the
// creation panel, into the dimension box of the new load and into the editing tool's panel, and
// handed over in the creator's bundle and in an edit record. None makes or changes a load.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/commands/createentityhelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/keys/loads.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loads/pressure/pressuregesturehandler.h"
#include "tests/badinput/refusal.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace pressurekey = host::panelkey::pressure;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using modeling::SettedFloatValue;
using testsupport::entitiesOf;
using testsupport::MeshedPlate;

// Differs from the 0.0 that magnitudeOfTheLoad returns when there is no single load, so a missing
// load cannot pass for an unchanged one.
constexpr double LidMagnitude = 2.5;

// Adds the pressure unit and checks nothing, so a value that is not finite reaches the tool as it
// is.
Zyn::ZynAny_22_3 pressure(double value) {
    return Zyn::ZynAny_22_3(SettedFloatValue(value, host::UnitCode::Pressure));
}

// Reads the magnitude from the load definition in the model and not from a panel, so the tests see
// what was stored. With no definition, or with two or more, it returns 0.0, which fails any
// comparison with 2.5.
double magnitudeOfTheLoad() {
    const auto definitions = entitiesOf(host::entitytype::LoadDefinition);
    if (definitions.size() != 1) {
        return 0.0;
    }
    Zyn::ZynAny_22_3 value;
    SettedFloatValue magnitude;
    (void)definitions[0]->getProperty(host::definitionkey::Magnitude, value);
    (void)(value >>= magnitude);
    return magnitude.value;
}

TEST(PressureBadInput, TheCreationPanelAndTheDimensionBoxKeepTheMagnitudeTheyHad) {
    for (const badinput::BadReal& bad : badinput::badReals()) {
        MeshedPlate model;
        auto tool = model.bench.startTool(pressurekey::Panel);
        ASSERT_TRUE(tool.set(pressurekey::Magnitude, pressure(LidMagnitude)).isOk());
        {
            const badinput::RefusalWatch watch(model.bench);
            EXPECT_FALSE(tool.set(pressurekey::Magnitude, pressure(bad.value)).isOk());
            watch.expectRefused(pressurekey::Magnitude, bad.shown, "the panel's magnitude");
        }
        // The pick makes the load with the magnitude the panel kept.
        ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
        ASSERT_EQ(entitiesOf(host::entitytype::ModelLoadEventPressure).size(), 1U) << bad.shown;
        EXPECT_DOUBLE_EQ(magnitudeOfTheLoad(), LidMagnitude) << bad.shown;

        // The first watch ended with its block, before the pick, so the dimension box is checked
        // by a watch of its own. The load exists by now, so a value taken here would change it in
        // the model.
        const badinput::RefusalWatch watch(model.bench);
        EXPECT_FALSE(tool.set(pressurekey::DimensionValue, pressure(bad.value)).isOk());
        watch.expectRefused(pressurekey::DimensionValue, bad.shown, "the dimension box");
        EXPECT_DOUBLE_EQ(magnitudeOfTheLoad(), LidMagnitude) << bad.shown;
    }
}

// The creation tool makes the load and is terminated before the editing tool starts. No load is
// picked in the editing tool, so the refusal has to come from the panel's field alone.
TEST(PressureBadInput, TheEditingPanelKeepsTheMagnitudeItHad) {
    for (const badinput::BadReal& bad : badinput::badReals()) {
        MeshedPlate model;
        auto creation = model.bench.startTool(pressurekey::Panel);
        ASSERT_TRUE(creation.set(pressurekey::Magnitude, pressure(LidMagnitude)).isOk());
        ASSERT_TRUE(creation.pick(model.plate.topFace()).isOk());
        ASSERT_TRUE(creation.terminate().isOk());
        auto tool = model.bench.startTool(host::commandname::PressureLoadEditGesture);
        const badinput::RefusalWatch watch(model.bench);
        // Starts as true so that the check below fails if typeValue never runs. The result leaves
        // the lambda through the captured reference.
        bool taken = true;
        model.bench.act([&] {
            taken = host::IPMAccessManager::instance()
                        .getPresentationModel(pressurekey::EditPanel)
                        ->typeValue(pressurekey::EditMagnitude, pressure(bad.value));
        });
        EXPECT_FALSE(taken) << bad.shown;
        watch.expectRefused(pressurekey::EditMagnitude, bad.shown, "the editing panel");
    }
}

// What the creator and the edit record carry reaches the tool past every panel: the tool checks it.
TEST(PressureBadInput, TheCreatorsBundleAndAnEditRecordAreRefused) {
    for (const badinput::BadReal& bad : badinput::badReals()) {
        MeshedPlate model;
        {
            const badinput::RefusalWatch watch(model.bench);
            model.bench.act([&] {
                // The name and the face are ordinary values, which leaves the magnitude as the
                // only reason to refuse the bundle.
                modeling::PressureLoadParaData param;
                param.name = u"Lid";
                param.magnitude = SettedFloatValue(bad.value, host::UnitCode::Pressure);
                host::EntityReferenceSequence faces{model.plate.topFace()};
                const Zyn::ZynSmartPointer<host::IEntityReferenceListInterface> regions =
                    host::EntConvert::toEntRefList(faces);
                modeling::DataBunch bundle;
                bundle.setValue(modeling::PressureParamKey, param);
                bundle.setAny(modeling::PressureRegionKey, Zyn::ZynAny_22_3(regions));
                EXPECT_FALSE(host::CreateEntityHelper(host::commandname::CreatePressureLoad).create(bundle));
            });
            watch.expectRefused("pressure magnitude", bad.shown, "the creator's bundle");
            // Besides showing that nothing was made, this ensures that the single load counted
            // further down is the one made by the pick.
            EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventPressure).empty());
        }

        // The second half needs a good load to edit, so it makes one of 2.5 in the same model.
        auto tool = model.bench.startTool(pressurekey::Panel);
        ASSERT_TRUE(tool.set(pressurekey::Magnitude, pressure(LidMagnitude)).isOk());
        ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
        const auto events = entitiesOf(host::entitytype::ModelLoadEventPressure);
        ASSERT_EQ(events.size(), 1U);
        const badinput::RefusalWatch watch(model.bench);
        model.bench.act([&] {
            // The edit is built from the inside out: the new magnitude becomes one parameter set,
            // the record holds the definitions list and the parameter sets under separate keys,
            // and the whole record goes under the pressure edit key. Both lists have one entry, so
            // the one parameter set goes with the one definition.
            modeling::DataBunch values;
            values.setValue(host::definitionkey::Magnitude,
                            SettedFloatValue(bad.value, host::UnitCode::Pressure));
            Zyn::CmdParametersSequence definitionParams;
            definitionParams.push_back(values.toCmdParams());
            host::EntityReferenceSequence definitions;
            definitions.push_back(entitiesOf(host::entitytype::LoadDefinition)[0]->getEntityReference());
            const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> definitionList(
                host::EntConvert::toEntRefList(definitions));
            modeling::DataBunch record;
            record.setAny(modeling::loadevents::DefinitionsKey, Zyn::ZynAny_22_3(definitionList));
            record.setValue(modeling::loadevents::DefinitionParamsKey, definitionParams);
            modeling::DataBunch property;
            property.setValue(modeling::PressureEditKey, record.toCmdParams());
            // The edit is addressed to the load event, while the magnitude it carries belongs to
            // the definition named in the record.
            EXPECT_FALSE(host::EditEntityHelper(events[0]).setProperties(property).isOk());
        });
        watch.expectRefused("pressure magnitude", bad.shown, "an edit record");
        // Still 2.5 in the model, and still exactly one definition, since any other count would
        // read as 0.0.
        EXPECT_DOUBLE_EQ(magnitudeOfTheLoad(), LidMagnitude) << bad.shown;
    }
}

}  // namespace
