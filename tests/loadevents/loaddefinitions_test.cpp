// The definition builder and the region records inside a live host, as the creator and modifier
// use them: what each constructor makes or leaves, what a modification takes out, and how the
// records' toggles take their objects out of the model and bring them back.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loadevents.h"
#include "host/api/messages/localstr.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loaddefinitionurbuilder.h"
#include "plugins/modelingplugin/bizlogic/loadevents/regionrecords.h"
#include "tests/support/texts.h"

namespace {

using testsupport::as;
using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::DataBunch;
using modeling::IBaseEntitySequence;
using modeling::SettedFloatValueWraper;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using BasePointer = Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>;
using SetPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>;

// A set with `count` force/moment definitions, each committed unless listed in `fresh`.
struct DefinitionSet {
    // `fresh` is a zero-based index, so 2 marks the third definition, D3; the default -1 matches
    // none.
    DefinitionSet(host::Workbench& bench, int count, int fresh = -1) {
        bench.act([&] {
            const auto factory = host::ServiceHelper::getEntityFactory();
            set = as<Zyn::EOM::IEOMLoadDefinitionSetInterface>(modeling::newDefinitionSet());
            for (int i = 0; i < count; ++i) {
                // The name takes a single digit, '1' + i, so D1 to D9 are the names this can form
                // and count should not exceed 9.
                const auto object = set->createDefinition(host::objectclass::ForceMoment,
                                                          u"D" + icu::UnicodeString(char16_t(u'1' + i)));
                const auto entity = as<modeling::IBaseEntityInterface>(
                    factory->createEntityForObject(object, host::entitytype::LoadDefinition));
                DataBunch values;
                // Gives each definition a force of its own, 10 for D1, 20 for D2 and 30 for D3, so
                // a test can see whose value it reads.
                values.setValue(host::definitionkey::FX,
                                SettedFloatValueWraper(true, 10.0 * (i + 1), host::UnitCode::Force));
                // This flag separates a definition still being made from a committed one, and a
                // modification treats the two differently when they are omitted from its list.
                values.setValue(host::definitionkey::NewDefinition, i == fresh);
                modeling::writeDefinitionValues(entity, values);
                definitions.push_back(entity);
            }
        });
    }
    SetPointer set;
    // In creation order, so definitions[i] is the one named D(i+1).
    IBaseEntitySequence definitions;
};

// Reads the force back through the property interface. Errors are ignored, and a failed read
// yields the value of a default wrapper, so expectations should use numbers that differ from it.
double fxOf(const BasePointer& definition) {
    Zyn::ZynAny_22_3 value;
    SettedFloatValueWraper fx;
    (void)definition->getProperty(host::definitionkey::FX, value);
    (void)(value >>= fx);
    return fx.value.value;
}

// Builds a bundle that sets the force and nothing else, so other values of the definition are not
// named in it.
DataBunch fx(double value) {
    DataBunch values;
    values.setValue(host::definitionkey::FX, SettedFloatValueWraper(true, value, host::UnitCode::Force));
    return values;
}

TEST(LoadDefinitionURBuilder, AnUnknownToolGetsASetWithoutKindOrDefinition) {
    host::Workbench bench;
    bench.act([&] {
        modeling::LoadDefinitionURBuilder builder("gravity", "static");
        const auto set = builder.getLoadDefinitionSet();
        ASSERT_TRUE(set);
        // The tool name matches no load kind, so the kind stays 0 and no first definition is made;
        // the set is still created and is the one added object.
        EXPECT_EQ(set->getLoadKind(), 0);
        EXPECT_TRUE(set->getDefinitions().empty());
        EXPECT_EQ(builder.addedObjects().size(), 1U);
    });
}

TEST(LoadDefinitionURBuilder, GivenDefinitionsWithTooFewBundlesAreLeftAsTheyAre) {
    host::Workbench bench;
    const DefinitionSet made(bench, 3);
    bench.act([&] {
        // Two bundles for three definitions: the builder writes none of them, not even the first
        // two that have a partner, so D1 keeps 10 instead of taking 1.
        modeling::LoadDefinitionURBuilder builder(made.definitions, {fx(1.0), fx(2.0)});
        EXPECT_TRUE(builder.getLoadDefinitionSet()->isSame(made.set));
        // The fixture never set a kind, so the builder must have worked it out from the
        // definitions it was given.
        EXPECT_EQ(made.set->getLoadKind(), static_cast<std::int32_t>(host::LoadKind::ForceMoment));
        EXPECT_DOUBLE_EQ(fxOf(made.definitions[0]), 10.0);
        // The three definitions plus the set that owns them.
        EXPECT_EQ(builder.addedObjects().size(), 4U);
    });
}

TEST(LoadDefinitionURBuilder, AModificationKeepsOldValuesRemovesOmittedCommittedOnesAndToggles) {
    host::Workbench bench;
    // D1 and D2 are committed, D3 was made by the panel for this edit and is not yet.
    const DefinitionSet made(bench, 3, 2);
    bench.act([&] {
        IBaseEntitySequence listed;
        // Only D1 is listed. D2 and D3 are both omitted, which lets the test compare what happens
        // to a committed definition and to a fresh one.
        listed.push_back(made.definitions[0]);
        // The constructor does the whole modification: it saves D1's old values, writes the new
        // ones and takes the omitted committed definitions out. The checks below need no further
        // call.
        modeling::LoadDefinitionURBuilder builder(made.set, listed, {fx(99.0)});
        EXPECT_DOUBLE_EQ(fxOf(made.definitions[0]), 99.0);
        ASSERT_EQ(builder.changedDefinitions().size(), 1U);
        // Saved before the write, so it holds the fixture's 10 and not the 99 just read back. The
        // entry at index 0 belongs to the only changed definition.
        EXPECT_DOUBLE_EQ(builder.savedValues()[0]
                             .getValueOr(host::definitionkey::FX, SettedFloatValueWraper())
                             .value.value,
                         10.0);
        ASSERT_EQ(builder.removedObjects().size(), 1U);
        EXPECT_EQ(utf8(builder.removedObjects()[0]->getName()), "D2");
        // The removal made by the constructor is filed under the common marker; later toggles use
        // other keys.
        EXPECT_EQ(utf8(builder.removedKey()), utf8(modeling::DefinitionsDeletedMarker));
        EXPECT_TRUE(as<Zyn::EOM::IEOMObjectInterface>(made.definitions[1])->isDeleted());
        // D3 still has its new-definition flag, so leaving it out of the list does not delete it.
        EXPECT_FALSE(as<Zyn::EOM::IEOMObjectInterface>(made.definitions[2])->isDeleted());

        // The first toggle hands the marker to the restore, which the journal's undo completes;
        // the second takes the removed definition out under a key of its own.
        builder.undoRedo();
        EXPECT_TRUE(builder.removedKey().isEmpty());
        builder.undoRedo();
        EXPECT_FALSE(builder.removedKey().isEmpty());
    });
}

// Only an enforced motion takes its definitions' old values back through the builder itself.
TEST(LoadDefinitionURBuilder, AnEnforcedMotionsToggleSwapsTheSavedValues) {
    // Both kinds run through identical steps, so the kind alone accounts for the different
    // outcome.
    for (const auto kind : {host::LoadKind::EnforcedMotion, host::LoadKind::ForceMoment}) {
        // A new host for each pass, so the event and definition of the first cannot affect the
        // second.
        host::Workbench bench;
        const DefinitionSet made(bench, 1);
        bench.act([&] {
            // Set by hand because the definition is a force/moment in both passes; the kind on the
            // set is what the toggle goes by.
            made.set->setLoadKind(static_cast<std::int32_t>(kind));
            const auto manager = as<modeling::IModelLoadEventEntityManagerInterface>(
                host::ServiceHelper::getEntityFactory()->getEntityManager(host::entitytype::ModelLoadEvent));
            (void)manager->createModelLoadEvent(0, u"E", as<Zyn::EOM::IEOMObjectInterface>(made.set), {}, {});
            modeling::LoadDefinitionURBuilder builder(made.set, made.definitions, {fx(99.0)});
            builder.undoRedo();
            // The constructor changes 10 to 99. The toggle then brings 10 back for the enforced
            // motion and leaves 99 for the force/moment.
            EXPECT_DOUBLE_EQ(fxOf(made.definitions[0]), kind == host::LoadKind::EnforcedMotion ? 10.0 : 99.0);
        });
    }
}

// A definition takes the values its declaration lists, each of its type; a bundle names the
// definition's class and reference again without changing them, and one that names another, or
// holds a value the declaration refuses, writes nothing.
TEST(LoadDefinitionProperties, ADefinitionTakesOnlyDeclaredValuesAndNamesItselfAgain) {
    host::Workbench bench;
    DefinitionSet made(bench, 2);
    const BasePointer& first = made.definitions[0];
    const BasePointer& second = made.definitions[1];
    // Taken after the fixture has built its objects, so a later difference can come only from a
    // bundle that was applied.
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    struct Case {
        const char* what;
        const char* key;
        Zyn::ZynAny_22_3 value;
    };
    Zyn::ZynAny_22_3 otherClass;
    otherClass <<= icu::UnicodeString(host::objectclass::EnforcedDisplacement);
    Zyn::ZynAny_22_3 otherDefinition;
    otherDefinition <<= second->getEntityReference();
    Zyn::ZynAny_22_3 textForce;
    textForce <<= icu::UnicodeString(u"ten");
    // Each row spoils an otherwise good bundle in one way: a value of the wrong type, an identity
    // that belongs to something else, or an undeclared key.
    const Case refused[] = {
        {"a text for a force", host::definitionkey::FX, textForce},
        {"a number for a flag", host::definitionkey::NewDefinition, Zyn::ZynAny_22_3(2.0)},
        {"another class", host::propertykey::TypeName, otherClass},
        {"another definition", host::definitionkey::EditEntity, otherDefinition},
        {"a key no definition has", "FW", Zyn::ZynAny_22_3(1.0)},
    };
    for (const Case& c : refused) {
        // The valid force of 99 goes in ahead of the bad entry. Were values written one by one
        // until the first refusal, the force would have changed already, so this order proves the
        // bundle is checked as a whole.
        Zyn::CmdParameters bundle = fx(99.0).toCmdParams();
        bundle.push_back({c.key, c.value});
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
        bench.act([&] { EXPECT_FALSE(first->applyParameters(bundle, command).isOk()) << c.what; });
        // A refused bundle must not hand back a command, since there is nothing to undo.
        EXPECT_TRUE(command.isNull()) << c.what;
        EXPECT_DOUBLE_EQ(fxOf(first), 10.0) << c.what;
        // The force could look right while something else moved, so the model's fingerprint and
        // the number of undo steps are compared too.
        EXPECT_EQ(bench.fingerprint(), before) << c.what;
        EXPECT_EQ(bench.undoStack().undoCount(), steps) << c.what;
    }

    // The same two identity keys as in the refused rows, now with the definition's own class and
    // reference. They are accepted beside the new force.
    Zyn::ZynAny_22_3 ownClass;
    ownClass <<= icu::UnicodeString(host::objectclass::ForceMoment);
    Zyn::ZynAny_22_3 ownReference;
    ownReference <<= first->getEntityReference();
    Zyn::CmdParameters bundle = fx(99.0).toCmdParams();
    bundle.push_back({host::propertykey::TypeName, ownClass});
    bundle.push_back({host::definitionkey::EditEntity, ownReference});
    bench.act([&] {
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
        EXPECT_TRUE(first->applyParameters(bundle, command).isOk());
    });
    EXPECT_DOUBLE_EQ(fxOf(first), 99.0);
    Zyn::ZynAny_22_3 read;
    icu::UnicodeString className;
    // The value is extracted only if the read succeeded. The class must be readable and the same
    // as before the bundle named it.
    EXPECT_TRUE(first->getProperty(host::propertykey::TypeName, read).isOk() && (read >>= className));
    EXPECT_EQ(utf8(className), utf8(host::objectclass::ForceMoment));
}

TEST(RegionRecords, EmptyPicksAndPointsInSpaceReportOrBuildWhatTheyCan) {
    host::Workbench bench;
    bench.act([&] {
        // An empty pick list gives no objects and a message. The expected text is looked up by its
        // key, so the check holds in whichever language the host runs.
        const auto none = modeling::buildRegionObjects({});
        EXPECT_TRUE(none.objects.empty());
        EXPECT_EQ(utf8(none.message), utf8(host::LocalStr("MSG_MODEL_LOAD_FAILED_CREATE_REGION").getUStr()));

        // Without picks there is no region to attach, but the coordinates suffice for the point
        // itself. This counts as success, so the message stays empty.
        auto remote = modeling::buildRemoteRegionObjects(1.0, 2.0, 3.0, {}, {});
        ASSERT_TRUE(remote.point);
        EXPECT_FALSE(remote.applicationRegion);
        EXPECT_FALSE(remote.point->getRegion());
        EXPECT_TRUE(remote.message.isEmpty());
        // The point must have a node of its own, as a node id of 0 would mean that none was
        // assigned.
        EXPECT_NE(remote.point->getNodeId(), 0);

        // The first toggle takes the record's objects out of the model; the second restores them
        // and empties the trash key, so an empty key goes with live objects here.
        modeling::toggleRegionObjects(remote);
        EXPECT_TRUE(remote.objects[0]->isDeleted());
        modeling::toggleRegionObjects(remote);
        EXPECT_TRUE(remote.trashKey.isEmpty());
        EXPECT_FALSE(remote.objects[0]->isDeleted());

        // Marking is not a call to repeat freely: after the first the key is the common marker,
        // after the second on the same record it is empty.
        modeling::markRegionObjectsDeleted(remote);
        EXPECT_EQ(utf8(remote.trashKey), utf8(modeling::RegionsDeletedMarker));
        modeling::markRegionObjectsDeleted(remote);
        EXPECT_TRUE(remote.trashKey.isEmpty());
    });
}

}  // namespace
