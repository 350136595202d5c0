// The force/moment load made by the host's "CreateForceMomentCmd" from the bundle the tool's Apply
// builds: a static force on a vertex of a meshed plate with its undo and redo, a dynamic load through
// a remote point, and the bundles that make nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loadevents.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadrepresentation.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace {

using testsupport::as;
using testsupport::entitiesOf;
using testsupport::text;
using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::DataBunch;
using modeling::SettedFloatValueWraper;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using SetPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>;
using EventPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>;

constexpr const char* CreateCommand = "CreateForceMomentCmd";
constexpr const char* BundleKey = "fMomentParam";

SettedFloatValueWraper wrapped(const EntityPointer& entity, const char* key) {
    Zyn::ZynAny_22_3 value;
    SettedFloatValueWraper out;
    (void)entity->getProperty(key, value);
    (void)(value >>= out);
    return out;
}

Zyn::ZynAny_22_3 referenceList(const host::EntityReferenceSequence& references) {
    // An any names the list without holding it, as the tool's bundle names the tool's own lists;
    // the test keeps them for the whole run.
    static std::vector<Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>> kept;
    kept.emplace_back(host::EntConvert::toEntRefList(references));
    return Zyn::ZynAny_22_3(kept.back());
}

// The meshed plate, and the host's command that makes the load.
struct MeshedPlate : testsupport::MeshedPlate {
    // The tool's Apply hands the bundle to the host's command, wrapped as the tool wraps it.
    Zyn::ZynResult_22_3 apply(const DataBunch& bundle) {
        DataBunch outer;
        outer.setValue(BundleKey, bundle.toCmdParams());
        return run(outer);
    }
    Zyn::ZynResult_22_3 run(const DataBunch& outer) {
        return testsupport::runCommand(bench, CreateCommand, outer);
    }
};

// "Tip": FX 100 on the plate's first vertex, as the panel's one static definition holds it.
DataBunch tipBundle(const host::EntityReferenceSequence& regions) {
    modeling::LoadRepresentationList list{SetPointer()};
    const auto record = list.addRepresentation(host::objectclass::ForceMoment);
    record->setFX(SettedFloatValueWraper(true, 100.0, host::UnitCode::Force));
    DataBunch bundle;
    bundle.setValue("name", icu::UnicodeString(u"Tip"));
    bundle.setValue("description", icu::UnicodeString());
    bundle.setValue("creationApproach", false);
    bundle.setValue("distributionType", false);
    bundle.setAny("regions", referenceList(regions));
    bundle.setValue("representationParams", list.getRepresentationParams());
    bundle.setValue("nameIndexParams", list.getNameIndexParams());
    bundle.setValue("activeRepresentation", std::int32_t{0});
    return bundle;
}

TEST(ForceMomentCreation, AForceOnAVertexIsFiledUnderTheLoadGroupAndUndoneAndRedone) {
    MeshedPlate model;
    const std::string before = model.bench.fingerprint();
    const std::size_t shown = model.bench.messages().size();
    ASSERT_TRUE(model.apply(tipBundle({model.plate.vertex(1)})).isOk());

    const auto events = entitiesOf(host::entitytype::ModelLoadEventForceMoment);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(utf8(events[0]->getName()), "Tip");
    const EventPointer event = as<Zyn::EOM::IEOMModelLoadEventInterface>(events[0]);
    const auto set = event->getLoadDefinitionSet();
    ASSERT_TRUE(set);
    ASSERT_EQ(set->getDefinitions().size(), 1U);
    EXPECT_EQ(utf8(set->getDefinitions()[0]->getTypeName()), utf8(host::objectclass::ForceMoment));
    const EntityPointer definition =
        host::ServiceHelper::getEntityFactory()->getEntityForObject(set->getDefinitions()[0]);
    EXPECT_DOUBLE_EQ(wrapped(definition, host::definitionkey::FX).value.value, 100.0);
    const EntityPointer group = host::DisplayNodeManager::instance().getLoadGroup(false, false);
    EXPECT_EQ(events[0]->getParent().target(), group.target());
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), text("CMD_FORCE_MOMENT_CREATION"));
    // The command ran without the tool, as a recorded command would: no message.
    EXPECT_EQ(model.bench.messages().size(), shown);
    const std::string made = model.bench.fingerprint();

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventForceMoment).empty());
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), made);
    EXPECT_EQ(entitiesOf(host::entitytype::ModelLoadEventForceMoment).size(), 1U);
}

TEST(ForceMomentCreation, TwoAppliesMakeTwoLoadsInTwoSteps) {
    MeshedPlate model;
    const std::size_t steps = model.bench.undoStack().undoCount();
    ASSERT_TRUE(model.apply(tipBundle({model.plate.vertex(1)})).isOk());
    ASSERT_TRUE(model.apply(tipBundle({model.plate.topFace()})).isOk());
    EXPECT_EQ(entitiesOf(host::entitytype::ModelLoadEventForceMoment).size(), 2U);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 2U);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(entitiesOf(host::entitytype::ModelLoadEventForceMoment).size(), 1U);
}

TEST(ForceMomentCreation, ADynamicLoadThroughARemotePointKeepsItsDynamicDefinition) {
    MeshedPlate model;
    modeling::LoadRepresentationList list{SetPointer()};
    (void)list.addRepresentation(host::objectclass::DynamicForceMoment);
    DataBunch bundle;
    bundle.setValue("name", icu::UnicodeString(u"Far"));
    bundle.setValue("representationParams", list.getRepresentationParams());
    bundle.setValue("nameIndexParams", list.getNameIndexParams());
    bundle.setValue("creationApproach", true);
    bundle.setValue("distributionType", true);
    bundle.setValue("remotePoint", Zyn::ZynDouble3DPoint{10.0, 0.0, 5.0});
    bundle.setAny("regions", referenceList({model.plate.topFace()}));
    ASSERT_TRUE(model.apply(bundle).isOk());
    const auto events = entitiesOf(host::entitytype::ModelLoadEventForceMoment);
    ASSERT_EQ(events.size(), 1U);
    const auto set = as<Zyn::EOM::IEOMModelLoadEventInterface>(events[0])->getLoadDefinitionSet();
    ASSERT_TRUE(set);
    ASSERT_EQ(set->getDefinitions().size(), 1U);
    EXPECT_EQ(utf8(set->getDefinitions()[0]->getTypeName()), utf8(host::objectclass::DynamicForceMoment));
}

// Bundles that make nothing: the command fails, and model, browser and undo stack stay as they were.
TEST(ForceMomentCreation, BundlesWithoutRegionsOrWithoutTheToolsKeyMakeNothing) {
    MeshedPlate model;
    const std::string before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();

    DataBunch noRegions = tipBundle({});
    EXPECT_FALSE(model.apply(noRegions).isOk());
    DataBunch unwrapped = tipBundle({model.plate.vertex(1)});
    EXPECT_FALSE(model.run(unwrapped).isOk());

    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventForceMoment).empty());
}

}  // namespace
