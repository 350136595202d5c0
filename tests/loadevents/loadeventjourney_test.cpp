// The load-event builders driven through a probe tool in a workbench that has loaded the library:
// a force/moment load from representations, one through a remote point, refused bundles, the
// modification of a load's definition and regions, and a pressure load edited by its command.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/kernel/zynstringutility.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/loadevents.h"
#include "host/api/loads/nodetie.h"
#include "host/api/observers/entityobserver.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/properties/association.h"
#include "host/api/session/persistence.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/mesh/meshbodyobject.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadrepresentation.h"
#include "tests/loadevents/loadeventprobe.h"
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
using ApplyPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplyAppRegLoadInterface>;

// The factory hands back the entity that stands for an EOM object. The tests go through it where
// they need a property by key or an entity reference, which they read from the entity rather than
// from the EOM interface.
EntityPointer entityOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    return host::ServiceHelper::getEntityFactory()->getEntityForObject(object);
}

// Reads a property as a value with its isSet flag and unit. Both results are dropped, so a read
// that fails is not reported here; it can only show in the value the caller compares.
SettedFloatValueWraper wrapped(const EntityPointer& entity, const char* key) {
    Zyn::ZynAny_22_3 value;
    SettedFloatValueWraper out;
    (void)entity->getProperty(key, value);
    (void)(value >>= out);
    return out;
}

// The fallback is taken by value and doubles as the target of the extraction. Callers pass one
// that differs from what they expect, 0.0 where 2.5 is due or true where false is due, so that a
// property left unread fails the expectation instead of passing it.
template <class T>
T propertyOf(const EntityPointer& entity, const char* key, T fallback) {
    Zyn::ZynAny_22_3 value;
    (void)entity->getProperty(key, value);
    (void)(value >>= fallback);
    return fallback;
}

// The meshed plate, with the probe's commands filed.
struct MeshedPlate : testsupport::MeshedPlate {
    // The base is constructed first, so the bench already stands when the probe copies the host's
    // rows and starts the command processor with them.
    MeshedPlate() { loadeventprobe::fileProbeCommands(); }
    Zyn::ZynResult_22_3 run(const char* command, const DataBunch& bundle) {
        return testsupport::runCommand(bench, command, bundle, loadeventprobe::PluginId);
    }
};

// Null stands for none as well as for several, so an ASSERT_TRUE on the result fails on a
// duplicate set just as on a missing one.
SetPointer onlySet() {
    const auto sets = entitiesOf(host::entitytype::LoadDefinitionSet);
    return sets.size() == 1 ? as<Zyn::EOM::IEOMLoadDefinitionSetInterface>(sets[0]) : SetPointer();
}

// After a modification this also shows that the replaced application is no longer listed: with
// both the old and the new one in the list the size would be 2 and the result null.
ApplyPointer onlyApplication() {
    const auto applies = entitiesOf(host::entitytype::ApplyLoad);
    return applies.size() == 1 ? as<Zyn::EOM::IEOMApplyAppRegLoadInterface>(applies[0]) : ApplyPointer();
}

// The force/moment load "FM 1" on one picked region, made from a new representation with FX 100.
DataBunch forceMomentFromRepresentations(const host::EntityReference& region) {
    // A list opened on a null set has no definitions to start from, so the one record added below
    // is all that goes into the bundle.
    modeling::LoadRepresentationList list{SetPointer()};
    const auto record = list.addRepresentation(host::objectclass::ForceMoment);
    record->setFX(SettedFloatValueWraper(true, 100.0, host::UnitCode::Force));
    DataBunch bundle;
    bundle.setValue("name", icu::UnicodeString(u"FM 1"));
    // The probe keeps the list behind this any alive, so the bundle stays usable after this
    // function returns.
    bundle.setAny("regions", loadeventprobe::referenceList(loadeventprobe::one(region)));
    bundle.setValue("representationParams", list.getRepresentationParams());
    bundle.setValue("nameIndexParams", list.getNameIndexParams());
    return bundle;
}

// The same load on the plate's top face.
DataBunch forceMomentFromRepresentations(const host::BenchPart& plate) {
    return forceMomentFromRepresentations(plate.topFace());
}

// The list is checked on its own first, before there is a plate, and then the same load goes
// through the create command. Fingerprints taken before and after the command frame the undo and
// redo: undo must give back the first, redo the second.
TEST(LoadEventJourney, RepresentationsBecomeALoadThatUndoAndRedoSwap) {
    modeling::LoadRepresentationList list{SetPointer()};
    const auto record = list.addRepresentation(host::objectclass::ForceMoment);
    EXPECT_EQ(utf8(record->getName()), text("DEFAULT_NAME_STATIC_FORCE_MOMENT_REPRESENTATION") + " 1");
    record->setFX(SettedFloatValueWraper(true, 100.0, host::UnitCode::Force));
    // Only FX was set, yet the magnitude and the three angles become set with it. With FX 100 and
    // no other component the magnitude is the square root of 100 squared, which is 100.
    EXPECT_TRUE(record->getFMagnitude().isSet);
    EXPECT_DOUBLE_EQ(record->getFMagnitude().value.value, 100.0);
    EXPECT_TRUE(record->getFAlpha().isSet && record->getFBeta().isSet && record->getFGamma().isSet);
    const auto params = list.getRepresentationParams();
    ASSERT_EQ(params.size(), 1U);
    const DataBunch entry(params[0]);
    // Just the component that was set reaches the parameters: FY and FZ are left out, not written
    // as 0.
    EXPECT_TRUE(entry.hasData(host::definitionkey::FX));
    EXPECT_FALSE(entry.hasData(host::definitionkey::FY));
    EXPECT_FALSE(entry.hasData(host::definitionkey::FZ));
    const DataBunch names(list.getNameIndexParams()[0]);
    EXPECT_EQ(utf8(names.getValueOr(host::propertykey::TypeName, icu::UnicodeString())),
              utf8(host::objectclass::ForceMoment));
    // The fallback 9 is not the expected 0, so a missing key cannot pass for the right index.
    EXPECT_EQ(names.getValueOr("defaultIndex", std::uint64_t{9}), 0U);
    const auto indices = names.getValueOr("indices", Zyn::ZynSequence<std::uint32_t>());
    EXPECT_EQ(std::vector<std::uint32_t>(indices.begin(), indices.end()), (std::vector<std::uint32_t>{2, 1}));

    MeshedPlate model;
    // Taken with the plate already meshed and the load not yet made, so the undo is measured
    // against the load alone.
    const std::string before = model.bench.fingerprint();
    ASSERT_TRUE(model.run(loadeventprobe::CreateCommand, forceMomentFromRepresentations(model.plate)).isOk());
    EXPECT_EQ(utf8(loadeventprobe::lastRun().message),
              utf8(host::LocalStr("MSG_MODEL_LOAD_CREATED_SUCCESS").format(u"FM 1").getUStr()));

    const SetPointer set = onlySet();
    ASSERT_TRUE(set);
    EXPECT_EQ(utf8(set->getName()), text("DEFAULT_NAME_LOAD_DEFINITION_SET"));
    const auto definitions = set->getDefinitions();
    ASSERT_EQ(definitions.size(), 1U);
    EXPECT_EQ(utf8(definitions[0]->getTypeName()), utf8(host::objectclass::ForceMoment));
    EXPECT_EQ(utf8(definitions[0]->getName()),
              text("DEFAULT_NAME_STATIC_FORCE_MOMENT_REPRESENTATION") + " 1");
    // The 100 set on the representation has travelled through the parameter entry into the
    // definition's property.
    EXPECT_DOUBLE_EQ(wrapped(entityOf(definitions[0]), host::definitionkey::FX).value.value, 100.0);

    const ApplyPointer application = onlyApplication();
    ASSERT_TRUE(application);
    EXPECT_EQ(application->getInstance()->getPersistentObject()->getPersistentId().second,
              static_cast<std::uint64_t>(model.plate.instanceId));
    ASSERT_EQ(application->getRegions().size(), 1U);
    const auto region = as<Zyn::EOM::IEOMApplicationRegionInterface>(application->getRegions()[0]);
    ASSERT_EQ(region->getEntities().size(), 1U);
    EXPECT_EQ(region->getEntities()[0], model.plate.topFace());

    const auto events = entitiesOf(host::entitytype::ModelLoadEventForceMoment);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(utf8(events[0]->getName()), "FM 1");

    const std::string after = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
}

// The bundle carries no representation parameters, so the creator supplies a default definition,
// and it builds the remote point itself from the coordinates given. All of that has to be gone
// again after the undo.
TEST(LoadEventJourney, ARemotePointCarriesTheDefaultLoadAndUndoTakesItsNodeIdBack) {
    MeshedPlate model;
    // Read before the command runs, since this is the id the new point is expected to take from
    // the mesh.
    const auto nextNode = model.mesh->mesh()->nextFreeNodeId();
    DataBunch bundle;
    bundle.setValue("tool", std::string("force.moment"));
    bundle.setValue("creationApproach", true);
    bundle.setValue("distributionType", true);
    bundle.setValue("remotePoint", Zyn::ZynDouble3DPoint{50.0, 25.0, 20.0});
    bundle.setAny("regions", loadeventprobe::referenceList(loadeventprobe::one(model.plate.topFace())));
    // Only beta is given. The event then reports the angles 0.0, 0.3, 0.0: alpha and gamma,
    // missing from the bundle, count as zero, while the orientation as a whole counts as set.
    bundle.setValue("orientationBeta", SettedFloatValueWraper(true, 0.3, host::UnitCode::Angle));
    const std::string before = model.bench.fingerprint();
    ASSERT_TRUE(model.run(loadeventprobe::CreateCommand, bundle).isOk());

    const auto& run = loadeventprobe::lastRun();
    // The order is fixed: point, application region, event. The definition set and the application
    // exist in the model as well, as the checks below show, but are not in this list.
    ASSERT_EQ(run.createdObjects.size(), 3U);
    EXPECT_EQ(utf8(run.createdObjects[0]->getTypeName()), utf8(host::objectclass::Point));
    EXPECT_EQ(utf8(run.createdObjects[1]->getTypeName()), utf8(host::objectclass::ApplicationRegion));
    EXPECT_EQ(utf8(run.createdObjects[2]->getTypeName()), utf8(host::objectclass::ModelLoadEvent));
    const auto point = as<Zyn::EOM::IEOMPointInterface>(run.createdObjects[0]);
    EXPECT_EQ(point->getLocation(), (Zyn::ZynDouble3DPoint{50.0, 25.0, 20.0}));
    EXPECT_EQ(point->getNodeId(), nextNode);

    const SetPointer set = onlySet();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->getLoadKind(), static_cast<std::int32_t>(host::LoadKind::ForceMoment));
    ASSERT_EQ(set->getDefinitions().size(), 1U);
    const auto definition = entityOf(set->getDefinitions()[0]);
    EXPECT_EQ(utf8(definition->getName()), text("DEFAULT_NAME_STATIC_LOADDEFINITION"));
    // The default load has 1 for FX and MX and 0 for the other four components. The key is
    // streamed into each expectation, so a failure names the component.
    const std::vector<std::pair<const char*, double>> components = {
        {host::definitionkey::FX, 1.0}, {host::definitionkey::FY, 0.0}, {host::definitionkey::FZ, 0.0},
        {host::definitionkey::MX, 1.0}, {host::definitionkey::MY, 0.0}, {host::definitionkey::MZ, 0.0}};
    for (const auto& [key, value] : components) {
        EXPECT_DOUBLE_EQ(wrapped(definition, key).value.value, value) << key;
    }
    const ApplyPointer application = onlyApplication();
    ASSERT_TRUE(application);
    EXPECT_TRUE(application->getDistributionType());
    EXPECT_TRUE(application->getRemoteRegion()->isSame(run.createdObjects[0]));
    EXPECT_TRUE(run.event->getRemoteRegion()->isSame(run.createdObjects[0]));
    EXPECT_TRUE(run.event->isOrientationSet());
    EXPECT_EQ(run.event->getOrientationValue().angles, (Zyn::ZynDouble3DPoint{0.0, 0.3, 0.0}));
    EXPECT_NE(run.event->getElementId(), 0);

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// One refused bundle: name labels the trace, withRegions decides whether the top face is put in,
// and texts lists the message keys in the order in which the creator joins their texts.
struct RefusedCase {
    const char* name;
    bool withRegions;
    std::vector<const char*> texts;
};

TEST(LoadEventJourney, ARefusedBundleTellsWhyAndLeavesTheModelAsItWas) {
    // Both cases ask for creationApproach without giving a remotePoint, which costs them the
    // region. With no regions either, the application fails too, so the first case expects two
    // texts and the second just one.
    const std::vector<RefusedCase> cases = {
        {"no remote point, no regions",
         false,
         {"MSG_MODEL_LOAD_FAILED_CREATE_REGION", "MSG_MODEL_LOAD_FAILED_CREATE_APPLY"}},
        {"no remote point", true, {"MSG_MODEL_LOAD_FAILED_CREATE_REGION"}},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        // Each case gets a plate of its own, so what one refused run did cannot colour the next.
        MeshedPlate model;
        DataBunch bundle;
        bundle.setValue("tool", std::string("force.moment"));
        bundle.setValue("creationApproach", true);
        if (refused.withRegions) {
            bundle.setAny("regions",
                          loadeventprobe::referenceList(loadeventprobe::one(model.plate.topFace())));
        }
        const std::string before = model.bench.fingerprint();
        // The undo count is held next to the fingerprint because a refused command could leave a
        // step on the stack without changing the model.
        const std::size_t steps = model.bench.undoStack().undoCount();
        EXPECT_FALSE(model.run(loadeventprobe::CreateCommand, bundle).isOk());

        std::vector<icu::UnicodeString> texts;
        texts.reserve(refused.texts.size());
        for (const char* key : refused.texts) {
            texts.push_back(host::LocalStr(key).getUStr());
        }
        // The message is the localized texts joined by a comma and a space, so two reasons A and B
        // read "A, B".
        const auto joined = Zyn::StringUtilityInstance_22_3::join(texts, u", ");
        EXPECT_FALSE(loadeventprobe::lastRun().success);
        EXPECT_EQ(utf8(loadeventprobe::lastRun().message), utf8(joined));
        // The probe shows a failure as a keyed message whose single argument is the joined text.
        // The bundle has no definitions entry, so the key is the one for force and moment, not the
        // one for pressure.
        const auto& shown = model.bench.messages().back();
        EXPECT_EQ(shown.key, "MSG_CREATING_FORCEMOMENT_FAILED");
        EXPECT_EQ(shown.severity, host::Severity::Error);
        ASSERT_EQ(shown.arguments.size(), 1U);
        EXPECT_EQ(utf8(shown.arguments[0]), utf8(joined));
        EXPECT_EQ(model.bench.fingerprint(), before);
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    }
}

// The same load is tried on a point body in two states: without a node it must be refused, and
// once the point is meshed it must be accepted.
TEST(LoadEventJourney, ALoadOnAPointBodyNeedsTheBodysNode) {
    MeshedPlate model;
    const auto point = model.bench.addPoint("Point", {0.0, 0.0, 10.0});
    const std::string bare = model.bench.fingerprint();
    const auto noNode = utf8(host::LocalStr("MSG_MODEL_LOAD_FAILED_NO_NODE_ACORN_VERTEX").getUStr());
    const auto noRegion = utf8(host::LocalStr("MSG_MODEL_LOAD_FAILED_CREATE_REGION").getUStr());
    // Picked whole or by its vertex, a point body without a node carries nothing.
    for (const auto& pick : {point.bodyRef(), point.vertex(1)}) {
        EXPECT_FALSE(model.run(loadeventprobe::CreateCommand, forceMomentFromRepresentations(pick)).isOk());
        const std::string message = utf8(loadeventprobe::lastRun().message);
        // The text is searched rather than compared as a whole, as other reasons may be joined to
        // it. The region text must be absent: a missing node is reported as such, not as a region
        // that failed.
        EXPECT_NE(message.find(noNode), std::string::npos) << message;
        EXPECT_EQ(message.find(noRegion), std::string::npos) << message;
        EXPECT_EQ(model.bench.fingerprint(), bare);
        EXPECT_TRUE(entitiesOf(host::entitytype::ApplyLoad).empty());
    }

    model.bench.meshPoint(point);
    // A new starting mark, since the undo below must take back the load but not the meshing of the
    // point.
    const std::string meshed = model.bench.fingerprint();
    ASSERT_TRUE(
        model.run(loadeventprobe::CreateCommand, forceMomentFromRepresentations(point.vertex(1))).isOk());
    const ApplyPointer application = onlyApplication();
    ASSERT_TRUE(application);
    EXPECT_EQ(application->getInstance()->getPersistentObject()->getPersistentId().second,
              static_cast<std::uint64_t>(point.instanceId));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), meshed);
}

// Follows one FX value through its states: 100 as made, 250 as modified, 100 again after undo and
// 250 after redo. The definition is changed in place, while the application is replaced.
TEST(LoadEventJourney, AModifiedDefinitionAndNewRegionsAreUndoneToTheLoadAsMade) {
    MeshedPlate model;
    ASSERT_TRUE(model.run(loadeventprobe::CreateCommand, forceMomentFromRepresentations(model.plate)).isOk());
    const EventPointer event = loadeventprobe::lastRun().event;
    const std::string made = model.bench.fingerprint();
    // Held across the modification, so the test can ask the replaced object itself whether it is
    // deleted and see undo bring that same object back.
    const ApplyPointer oldApplication = onlyApplication();

    // Opened on an existing set, the list starts with one representation for the set's one
    // definition.
    modeling::LoadRepresentationList list{event->getLoadDefinitionSet()};
    ASSERT_EQ(list.count(), 1U);
    list.at(0)->setFX(SettedFloatValueWraper(true, 250.0, host::UnitCode::Force));
    const auto params = list.getRepresentationParams();
    ASSERT_EQ(params.size(), 1U);
    const DataBunch entry(params[0]);
    const auto definition = entityOf(event->getLoadDefinitionSet()->getDefinitions()[0]);
    // The entry names the definition it came from, and the checks further down find 250 on that
    // same entity rather than on a new one.
    EXPECT_EQ(entry.getValueOr(host::definitionkey::EditEntity, host::EntityReference()),
              definition->getEntityReference());
    EXPECT_DOUBLE_EQ(entry.getValueOr(host::definitionkey::FX, SettedFloatValueWraper()).value.value, 250.0);

    DataBunch bundle;
    const auto eventReference = as<drovek::vorla::appfw::IEntityInterface>(event)->getEntityReference();
    bundle.setValue(loadeventprobe::EventKey, eventReference);
    bundle.setValue("representationParams", params);
    bundle.setValue("nameIndexParams", list.getNameIndexParams());
    // The same face as at creation, and still the application is replaced by a new one, as the
    // checks below show.
    bundle.setAny("regions", loadeventprobe::referenceList(loadeventprobe::one(model.plate.topFace())));
    ASSERT_TRUE(model.run(loadeventprobe::ModifyCommand, bundle).isOk());
    EXPECT_EQ(utf8(loadeventprobe::lastRun().message),
              utf8(host::LocalStr("MSG_MODEL_LOAD_MODIFIED_SUCCESS").format(u"FM 1").getUStr()));
    // The modifier brings a command of its own. The probe hands that command back to the host, and
    // the undo and redo below work through it.
    EXPECT_TRUE(loadeventprobe::lastRun().modifier->command);
    EXPECT_DOUBLE_EQ(wrapped(definition, host::definitionkey::FX).value.value, 250.0);
    const ApplyPointer newApplication = onlyApplication();
    ASSERT_TRUE(newApplication);
    EXPECT_FALSE(newApplication->isSame(oldApplication));
    EXPECT_TRUE(oldApplication->isDeleted());
    const std::string modified = model.bench.fingerprint();

    ASSERT_TRUE(model.bench.undo());
    EXPECT_DOUBLE_EQ(wrapped(definition, host::definitionkey::FX).value.value, 100.0);
    EXPECT_FALSE(oldApplication->isDeleted());
    EXPECT_EQ(model.bench.fingerprint(), made);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_DOUBLE_EQ(wrapped(definition, host::definitionkey::FX).value.value, 250.0);
    EXPECT_EQ(model.bench.fingerprint(), modified);
}

// A representation whose type changed replaces its definition by one of the new type, renamed; one
// added and removed before Apply leaves no trace.
TEST(LoadEventJourney, ARetypedRepresentationReplacesItsDefinitionUntilUndone) {
    MeshedPlate model;
    ASSERT_TRUE(model.run(loadeventprobe::CreateCommand, forceMomentFromRepresentations(model.plate)).isOk());
    const EventPointer event = loadeventprobe::lastRun().event;
    const auto set = event->getLoadDefinitionSet();
    const auto old = set->getDefinitions()[0];
    const std::string made = model.bench.fingerprint();

    modeling::LoadRepresentationList list{set};
    list.at(0)->setTypeName(host::objectclass::DynamicForceMoment);
    // Read after the type change, because changing the type also renames the representation; the
    // new definition must carry this name.
    const icu::UnicodeString renamed = list.at(0)->getName();
    EXPECT_NE(utf8(renamed).find(text("DEFAULT_NAME_DYNAMIC_FORCE_MOMENT_REPRESENTATION")),
              std::string::npos);
    (void)list.addRepresentation(host::objectclass::ForceMoment);
    // Index 1 is the record just added, as the list opened with the set's single definition at 0.
    // After the removal one entry is left, the retyped one, so the dropped record asks for no
    // definition.
    list.removeRepresentation(1);
    ASSERT_EQ(list.getRepresentationParams().size(), 1U);

    DataBunch bundle;
    const auto eventReference = as<drovek::vorla::appfw::IEntityInterface>(event)->getEntityReference();
    bundle.setValue(loadeventprobe::EventKey, eventReference);
    bundle.setValue("representationParams", list.getRepresentationParams());
    bundle.setValue("nameIndexParams", list.getNameIndexParams());
    bundle.setAny("regions", loadeventprobe::referenceList(loadeventprobe::one(model.plate.topFace())));
    ASSERT_TRUE(model.run(loadeventprobe::ModifyCommand, bundle).isOk());
    const auto definitions = set->getDefinitions();
    ASSERT_EQ(definitions.size(), 1U);
    EXPECT_EQ(utf8(definitions[0]->getTypeName()), utf8(host::objectclass::DynamicForceMoment));
    EXPECT_EQ(utf8(definitions[0]->getName()), utf8(renamed));
    EXPECT_TRUE(old->isDeleted());

    ASSERT_TRUE(model.bench.undo());
    EXPECT_FALSE(old->isDeleted());
    EXPECT_EQ(utf8(set->getDefinitions()[0]->getTypeName()), utf8(host::objectclass::ForceMoment));
    EXPECT_EQ(model.bench.fingerprint(), made);
}

// The modifier's own steps, which the journal would hide: the first undo brings the orientation the
// event had back, and a modification that left the remote point alone leaves it to the event.
TEST(LoadEventJourney, TheModifierStepsRestoreTheOrientationAndKeepAnUntouchedRemotePoint) {
    MeshedPlate model;
    DataBunch bundle;
    bundle.setValue("tool", std::string("force.moment"));
    bundle.setValue("creationApproach", true);
    bundle.setValue("remotePoint", Zyn::ZynDouble3DPoint{50.0, 25.0, 20.0});
    bundle.setAny("regions", loadeventprobe::referenceList(loadeventprobe::one(model.plate.topFace())));
    bundle.setValue("orientationBeta", SettedFloatValueWraper(true, 0.3, host::UnitCode::Angle));
    ASSERT_TRUE(model.run(loadeventprobe::CreateCommand, bundle).isOk());
    const EventPointer event = loadeventprobe::lastRun().event;
    const auto point = event->getRemoteRegion();

    modeling::LoadRepresentationList list{event->getLoadDefinitionSet()};
    // The edit has no remotePoint entry, and that absence is what leaves the point to the event.
    // The checks after undo and redo compare it with the pointer taken before the edit.
    DataBunch edit;
    const auto eventReference = as<drovek::vorla::appfw::IEntityInterface>(event)->getEntityReference();
    edit.setValue(loadeventprobe::EventKey, eventReference);
    edit.setValue("name", icu::UnicodeString(u"FM 2"));
    edit.setValue("representationParams", list.getRepresentationParams());
    edit.setValue("nameIndexParams", list.getNameIndexParams());
    edit.setAny("regions", loadeventprobe::referenceList(loadeventprobe::one(model.plate.topFace())));
    edit.setValue("orientationAlpha", SettedFloatValueWraper(true, 0.5, host::UnitCode::Angle));
    // Beta and gamma are passed with their flag unset. Together with the alpha above that gives
    // 0.5, 0.0, 0.0, so the 0.3 from creation is not carried over.
    edit.setValue("orientationBeta", SettedFloatValueWraper(false, 0.0, host::UnitCode::Angle));
    edit.setValue("orientationGamma", SettedFloatValueWraper(false, 0.0, host::UnitCode::Angle));
    ASSERT_TRUE(model.run(loadeventprobe::ModifyCommand, edit).isOk());
    // A borrowed pointer: the probe keeps the modifier, so it outlives the command run and can be
    // stepped by hand here.
    auto* modifier = loadeventprobe::lastRun().modifier;
    EXPECT_EQ(event->getOrientationValue().angles, (Zyn::ZynDouble3DPoint{0.5, 0.0, 0.0}));

    model.bench.act([&] { modifier->undo(); });
    EXPECT_TRUE(event->isOrientationSet());
    EXPECT_EQ(event->getOrientationValue().angles, (Zyn::ZynDouble3DPoint{0.0, 0.3, 0.0}));
    ASSERT_TRUE(event->getRemoteRegion());
    EXPECT_TRUE(event->getRemoteRegion()->isSame(point));
    model.bench.act([&] { modifier->redo(); });
    EXPECT_EQ(event->getOrientationValue().angles, (Zyn::ZynDouble3DPoint{0.5, 0.0, 0.0}));
    EXPECT_TRUE(event->getRemoteRegion()->isSame(point));
}

// A load picked on a node tie acts on the tie's reference point and needs no applications.
TEST(LoadEventJourney, ALoadOnANodeTieActsOnItsReferencePoint) {
    MeshedPlate model;
    host::EntityReference tieReference;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface> point;
    // The tie is put together by hand: a point region becomes its reference region and the plate's
    // instance its instance. The point and the tie's reference are declared outside, since both
    // are needed after this step.
    model.bench.act([&] {
        const auto tie = host::ServiceHelper::getEntityFactory()->createEntity(host::entitytype::NodeTie,
                                                                               u"NT", EntityPointer(), false);
        point = host::RegionHelper::buildPointRegion(10.0, 10.0, 5.0, false,
                                                     host::ServiceHelper::getCurrentModel());
        const auto nodeTie = as<Zyn::EOM::IEOMNodeTieInterface>(tie);
        nodeTie->setReferenceRegion(as<Zyn::EOM::IEOMRegionInterface>(point));
        nodeTie->setInstance(as<Zyn::EOM::IEOMInstanceInterface>(
            host::ServiceHelper::getRootManager()->findObject(model.plate.instanceId)));
        tieReference = tie->getEntityReference();
    });
    DataBunch bundle;
    bundle.setValue("tool", std::string("force.moment"));
    // The picked region is the tie itself. The creator then puts no application in the model and
    // lists the tie's reference point among the event's node tie regions.
    bundle.setAny("regions", loadeventprobe::referenceList(loadeventprobe::one(tieReference)));
    ASSERT_TRUE(model.run(loadeventprobe::CreateCommand, bundle).isOk());
    const EventPointer event = loadeventprobe::lastRun().event;
    EXPECT_FALSE(event->hasApplications());
    EXPECT_TRUE(entitiesOf(host::entitytype::ApplyLoad).empty());
    ASSERT_EQ(event->getNodeTieRegions().size(), 1U);
    EXPECT_TRUE(event->getNodeTieRegions()[0]->isSame(as<Zyn::EOM::IEOMObjectInterface>(point)));
}

// Counts the changes its entity type's observers hear, by kind.
class KindCounter final : public host::EntityObserver {
  public:
    // The entity is ignored; which entities are heard is settled by the type name given at
    // registration.
    bool entityChanged(std::int32_t kind, const EntityPointer& /*entity*/) override {
        kinds.push_back(kind);
        return false;
    }
    std::vector<std::int32_t> kinds;
};

// The definition exists before the load, unlike in the force and moment tests, and is handed in by
// reference with its values beside it. Creation sets the magnitude to 2.5 and the edit to 4.0;
// undo must return the model to the first state and redo to the second.
TEST(LoadEventJourney, APressureEditIsUndoneByItsCommandAndTellsObserversAndBrowser) {
    MeshedPlate model;
    EntityPointer definition;
    model.bench.act([&] {
        const auto factory = host::ServiceHelper::getEntityFactory();
        const auto set = as<Zyn::EOM::IEOMLoadDefinitionSetInterface>(factory->createEntity(
            u"Pressure Definitions", host::entitytype::LoadDefinitionSet, 0, EntityPointer()));
        definition = factory->createEntityForObject(
            set->createDefinition(host::objectclass::UniformDistributedLoad, u"Pressure 1"),
            host::entitytype::LoadDefinition);
        // Marks the definition as new; creation clears the flag, which is checked below. The
        // command setProperty hands back is let go, as nothing here steps through it.
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> dropped;
        (void)definition->setProperty(host::definitionkey::NewDefinition, Zyn::ZynAny_22_3(true), dropped);
    });
    // Builds one parameter list for one definition. The bundle's definitions and definitionParams
    // go side by side, so each has a single entry here.
    const auto definitionsOf = [&](double magnitude) {
        Zyn::CmdParametersSequence lists;
        DataBunch values;
        values.setValue(host::definitionkey::Magnitude, magnitude);
        lists.push_back(values.toCmdParams());
        return lists;
    };
    DataBunch bundle;
    bundle.setValue("name", icu::UnicodeString(u"P 1"));
    bundle.setAny("definitions",
                  loadeventprobe::referenceList(loadeventprobe::one(definition->getEntityReference())));
    bundle.setValue("definitionParams", definitionsOf(2.5));
    bundle.setAny("regions", loadeventprobe::referenceList(loadeventprobe::one(model.plate.topFace())));
    ASSERT_TRUE(model.run(loadeventprobe::CreateCommand, bundle).isOk());
    const EventPointer event = loadeventprobe::lastRun().event;
    const EntityPointer eventEntity = as<drovek::vorla::appfw::IEntityInterface>(event);
    EXPECT_EQ(utf8(eventEntity->getTypeName()), utf8(host::entitytype::ModelLoadEventPressure));
    EXPECT_EQ(event->getLoadDefinitionSet()->getLoadKind(),
              static_cast<std::int32_t>(host::LoadKind::Pressure));
    EXPECT_DOUBLE_EQ(propertyOf(definition, host::definitionkey::Magnitude, 0.0), 2.5);
    EXPECT_FALSE(propertyOf(definition, host::definitionkey::NewDefinition, true));
    const auto region = as<Zyn::EOM::IEOMApplicationRegionInterface>(onlyApplication()->getRegions()[0]);
    EXPECT_TRUE(region->getBooleanSetting());
    const std::string made = model.bench.fingerprint();

    DataBunch edit;
    edit.setValue(loadeventprobe::EventKey, eventEntity->getEntityReference());
    edit.setValue("name", icu::UnicodeString(u"P 2"));
    edit.setAny("definitions",
                loadeventprobe::referenceList(loadeventprobe::one(definition->getEntityReference())));
    edit.setValue("definitionParams", definitionsOf(4.0));
    edit.setValue("activeDefinitionIndex", std::uint64_t{5});
    edit.setAny("regions", loadeventprobe::referenceList(loadeventprobe::one(model.plate.bottomFace())));
    ASSERT_TRUE(model.run(loadeventprobe::ModifyPressureCommand, edit).isOk());
    EXPECT_EQ(utf8(eventEntity->getName()), "P 2");
    EXPECT_EQ(host::browserAttribute(eventEntity, "name"), "P 2");
    EXPECT_DOUBLE_EQ(propertyOf(definition, host::definitionkey::Magnitude, 0.0), 4.0);
    // An index past the set's members activates the first, as the creator does.
    EXPECT_EQ(event->getLoadDefinitionSet()->getActiveIndex(), 0U);
    const auto moved = as<Zyn::EOM::IEOMApplicationRegionInterface>(onlyApplication()->getRegions()[0]);
    EXPECT_EQ(moved->getEntities()[0], model.plate.bottomFace());
    const std::string modified = model.bench.fingerprint();

    KindCounter observer;
    // Registered after the edit, so its kinds come from the undo onwards and not from the creation
    // or the edit.
    host::EntityObserverManager::instance().addObserver(&observer, eventEntity->getTypeName());
    const auto notices = as<Zyn::EOM::IEOMChangeListInterface>(event);
    // The count before the undo. The check after it asks for growth, which shows that the last
    // entry read below was added by the undo.
    const std::size_t noticed = notices->changes().size();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), made);
    ASSERT_GT(notices->changes().size(), noticed);
    EXPECT_EQ(notices->changes().back().number, 3U);
    EXPECT_TRUE(notices->changes().back().data.hasData("fmparam"));
    // Looked for anywhere in the list, since the undo may tell of other kinds too.
    EXPECT_NE(std::find(observer.kinds.begin(), observer.kinds.end(), 2), observer.kinds.end());
    // The browser is checked apart from the fingerprint: the undo must also bring its name from P
    // 2 back to P 1.
    EXPECT_EQ(host::browserAttribute(eventEntity, "name"), "P 1");
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), modified);
    host::EntityObserverManager::instance().removeObserver(&observer, eventEntity->getTypeName());
}

}  // namespace
