// The force/moment service's new load definitions, reached in the loaded library as the host's
// load-definition commands reach it, and its Fourier transforms passed through to the host.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/loads/loadevents.h"
#include "host/api/messages/localstr.h"
#include "host/api/units/unitcodes.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"
#include "tests/support/cosinesample.h"
#include "tests/support/texts.h"

namespace {

using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
using Service = Zyn::ZynSmartPointer<modeling::ZynIForceMomentBizLogicInterface>;
using BaseEntityPointer = Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>;

std::size_t countOf(const char16_t* type) {
    return testsupport::entitiesOf(type).size();
}

// Each test builds its own of these, so it starts from a model holding one plate and no load
// definitions. The service is reached through the registry entry of the create command and
// narrowed to its interface, which is how all calls below go.
struct ForceMomentService {
    ForceMomentService() {
        plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
        service.narrowFrom(host::RegistryAccess::featureService("CreateLoadDefinitionCmd").target(), false);
        EXPECT_TRUE(service);
    }
    // The plate's part entity: an object that is neither a set nor a definition.
    static Zyn::ZynIService part() {
        // Reads the global entity factory, so it needs no instance, but a fixture with its plate
        // must already exist. With no part in the model it records a failure and hands back an
        // empty service instead of indexing an empty sequence; ASSERT is no option here, since it
        // cannot be used in a function that returns a value.
        const auto parts = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
            icu::UnicodeString(host::entitytype::Part));
        EXPECT_FALSE(parts.empty());
        return parts.empty() ? Zyn::ZynIService() : Zyn::ZynIService(parts[0]);
    }
    // One of the service's definition operations as a user action; it hands back no command.
    template <class Operation>
    BaseEntityPointer run(const Operation& operation) {
        // Declared outside the action so that the result outlives it, while the command lives only
        // inside. The operation must leave that command null, which means the work is already done
        // when the call returns and nothing is left to run.
        BaseEntityPointer made;
        bench.act([&] {
            modeling::ZynIForceMomentBizLogicInterface::Command command;
            made = operation(command);
            EXPECT_TRUE(command.isNull());
        });
        return made;
    }
    // Type 0 makes a static definition and type 1 a dynamic one; 2 is used below as an unknown
    // type. An empty set asks the service to make a new set, while a given set receives the
    // definition.
    BaseEntityPointer newDefinition(std::int32_t type, const Zyn::ZynIService& set) {
        return run([&](auto& command) { return service->newLoadDefinition(type, set, command); });
    }
    // The source has to be the model object, as objectOf gives it. Anything that is no
    // force/moment definition, the empty service included, yields an empty pointer.
    BaseEntityPointer clone(const Zyn::ZynIService& source, const char16_t* name) {
        return run([&](auto& command) { return service->cloneLoadDefinition(source, name, command); });
    }
    // Each write is a user action of its own. The undo test counts on this: one undo after a write
    // and a clone takes back the clone and leaves the written table.
    void write(const BaseEntityPointer& definition, const char* key, const Zyn::ZynAny_22_3& value) {
        bench.act([&] {
            modeling::ZynIForceMomentBizLogicInterface::Command command;
            EXPECT_TRUE(definition->setProperty(key, value, command).isOk()) << key;
        });
    }
    // Members are built in this order and destroyed in reverse, so the bench exists before the
    // plate is added and the service looked up, and the service pointer is released before the
    // bench goes.
    host::Workbench bench;
    host::BenchPart plate;
    Service service;
};

// The definition's model object, through which the service is asked.
Zyn::ZynIService objectOf(const BaseEntityPointer& definition) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> object;
    object.narrowFrom(definition.target(), false);
    return Zyn::ZynIService(object);
}

// An empty result is an answer here, not an error: the tests read it as "this definition does not
// have that face". Callers must check it before use.
template <class Face>
Zyn::ZynSmartPointer<Face> faceOf(const BaseEntityPointer& definition) {
    Zyn::ZynSmartPointer<Face> face;
    face.narrowFrom(definition.target(), false);
    return face;
}

// A table with a single point. Its first coordinate is what the tests use to tell one table from
// another, for example 1.0 in a source and 2.0 in its copy.
modeling::DynamicComponentTable tableAt(double time) {
    modeling::DynamicComponentTable table;
    table.flag = true;
    table.points.push_back({time, 1.0, 0.0});
    return table;
}

// Fetches the property anew on each call, so a read after a write shows the current state. If the
// property is missing or of another type, a failure is recorded and the table comes back as
// default constructed.
modeling::DynamicComponentTable tableOf(const BaseEntityPointer& definition, const char* key) {
    Zyn::ZynAny_22_3 value;
    modeling::DynamicComponentTable table;
    EXPECT_TRUE(definition->getProperty(key, value).isOk()) << key;
    EXPECT_TRUE(value >>= table);
    return table;
}

TEST(ForceMomentDefinitions, ANewStaticOrDynamicDefinitionGetsItsDefaultNameInANewOrGivenSet) {
    ForceMomentService model;
    const BaseEntityPointer first = model.newDefinition(0, {});
    ASSERT_TRUE(first);
    EXPECT_EQ(countOf(host::entitytype::LoadDefinitionSet), 1U);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> object;
    object.narrowFrom(first.target(), false);
    ASSERT_TRUE(object);
    EXPECT_EQ(utf8(object->getTypeName()), utf8(host::objectclass::ForceMoment));
    // Searching backwards from position 0 can only match at the start, so this is a prefix test. A
    // default name followed by a number would give 0 and pass, while the same text further along
    // would give npos and fail.
    EXPECT_EQ(utf8(object->getName())
                  .rfind(utf8(host::LocalStr("DEFAULT_NAME_STATIC_LOADDEFINITION").getUStr()), 0),
              0U);

    const auto set = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(host::entitytype::LoadDefinitionSet))[0];
    const BaseEntityPointer second = model.newDefinition(1, Zyn::ZynIService(set));
    ASSERT_TRUE(second);
    EXPECT_EQ(countOf(host::entitytype::LoadDefinitionSet), 1U);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface> definitions;
    definitions.narrowFrom(set.target(), false);
    // The count must be checked before index 1 is read. The second definition is expected after
    // the first, so the new one was appended to the given set.
    ASSERT_EQ(definitions->getDefinitions().size(), 2U);
    EXPECT_EQ(utf8(definitions->getDefinitions()[1]->getTypeName()),
              utf8(host::objectclass::DynamicForceMoment));
}

// An unknown type, or an object that is not a definition set, makes no definition; only a call
// without a set still makes the new set.
TEST(ForceMomentDefinitions, AnUnknownTypeOrAnObjectThatIsNoSetMakesNoDefinition) {
    ForceMomentService model;
    // The wrong-object case has to come first, because it is compared with this untouched state.
    // The unknown type afterwards does change the model: its new set stays, leaving one set and no
    // definitions.
    const std::string before = model.bench.fingerprint();
    EXPECT_FALSE(model.newDefinition(0, ForceMomentService::part()));
    EXPECT_EQ(model.bench.fingerprint(), before);

    EXPECT_FALSE(model.newDefinition(2, {}));
    EXPECT_EQ(countOf(host::entitytype::LoadDefinitionSet), 1U);
    EXPECT_EQ(countOf(host::entitytype::LoadDefinition), 0U);
}

TEST(ForceMomentDefinitions, AStaticCopyTakesTheDescriptionAndOnlyTheComponentsTheSourceGives) {
    ForceMomentService model;
    const BaseEntityPointer source = model.newDefinition(0, {});
    ASSERT_TRUE(source);
    // Kept from before the copy, to show that naming the copy leaves the source's name alone.
    const icu::UnicodeString sourceName = source->getName();
    model.write(source, host::definitionkey::MZ,
                Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, 7.0, host::UnitCode::Moment)));
    model.write(source, host::definitionkey::Description, Zyn::ZynAny_22_3(icu::UnicodeString(u"left")));

    const BaseEntityPointer copy = model.clone(objectOf(source), u"Copy");
    ASSERT_TRUE(copy);
    EXPECT_EQ(utf8(copy->getName()), "Copy");
    EXPECT_EQ(source->getName(), sourceName);
    EXPECT_EQ(countOf(host::entitytype::LoadDefinitionSet), 1U);
    EXPECT_EQ(countOf(host::entitytype::LoadDefinition), 2U);
    Zyn::ZynAny_22_3 value;
    modeling::SettedFloatValueWraper moment;
    ASSERT_TRUE(copy->getProperty(host::definitionkey::MZ, value).isOk());
    ASSERT_TRUE(value >>= moment);
    EXPECT_EQ(moment, modeling::SettedFloatValueWraper(true, 7.0, host::UnitCode::Moment));
    icu::UnicodeString description;
    ASSERT_TRUE(copy->getProperty(host::definitionkey::Description, value).isOk());
    ASSERT_TRUE(value >>= description);
    EXPECT_EQ(utf8(description), "left");
    // FX was never written to the source, so reading it from the copy must fail rather than give a
    // zero.
    EXPECT_FALSE(copy->getProperty(host::definitionkey::FX, value).isOk());
}

TEST(ForceMomentDefinitions, ADynamicCopyHasTablesOfItsOwn) {
    ForceMomentService model;
    const BaseEntityPointer source = model.newDefinition(1, {});
    ASSERT_TRUE(source);
    model.write(source, host::definitionkey::DFX, Zyn::ZynAny_22_3(tableAt(1.0)));
    const BaseEntityPointer copy = model.clone(objectOf(source), u"Shaken");
    ASSERT_TRUE(copy);
    EXPECT_EQ(tableOf(copy, host::definitionkey::DFX).points.size(), 1U);
    model.write(copy, host::definitionkey::DFX, Zyn::ZynAny_22_3(tableAt(2.0)));
    ASSERT_EQ(tableOf(source, host::definitionkey::DFX).points.size(), 1U);
    // Both tables began with 1.0 and only the copy was then given 2.0. A table shared between the
    // two would read 2.0 here.
    EXPECT_DOUBLE_EQ(tableOf(source, host::definitionkey::DFX).points[0].x, 1.0);
    EXPECT_DOUBLE_EQ(tableOf(copy, host::definitionkey::DFX).points[0].x, 2.0);

    // Each table is a frequency dependence of its own definition; the copy has only the one the
    // source had.
    using Dynamic = Zyn::EOM::IEOMDynamicForceMomentLoadInterface;
    const auto from = faceOf<Dynamic>(source);
    const auto to = faceOf<Dynamic>(copy);
    ASSERT_TRUE(from && to);
    const auto theirs = from->getFrequencyDependence(host::LoadComponent::ForceX);
    const auto ours = to->getFrequencyDependence(host::LoadComponent::ForceX);
    ASSERT_TRUE(theirs && ours);
    EXPECT_FALSE(ours->isSame(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(theirs)));
    EXPECT_TRUE(ours->getParent()->isSame(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(to)));
    // Only DFX was written to the source, so no other dependence may appear in the copy.
    EXPECT_FALSE(to->hasFrequencyDependence(host::LoadComponent::MomentZ));
}

// A definition answers the face of its class only, and its components through the face are its
// properties.
TEST(ForceMomentDefinitions, EachDefinitionAnswersTheFaceOfItsOwnClass) {
    ForceMomentService model;
    const BaseEntityPointer fixed = model.newDefinition(0, {});
    const BaseEntityPointer dynamic = model.newDefinition(1, {});
    ASSERT_TRUE(fixed && dynamic);
    using Static = Zyn::EOM::IEOMForceMomentLoadInterface;
    using Dynamic = Zyn::EOM::IEOMDynamicForceMomentLoadInterface;
    EXPECT_TRUE(faceOf<Static>(fixed));
    EXPECT_FALSE(faceOf<Dynamic>(fixed));
    EXPECT_TRUE(faceOf<Dynamic>(dynamic));
    EXPECT_FALSE(faceOf<Static>(dynamic));

    // A uniform load in the same set answers its own face and neither of the force/moment ones.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> lid;
    // The load is created straight through the set's interface, bypassing the service, so the
    // change needs its own action.
    model.bench.act([&] {
        lid = faceOf<Static>(fixed)->getDefinitionSet()->createDefinition(
            icu::UnicodeString(host::objectclass::UniformDistributedLoad), u"Lid");
    });
    ASSERT_TRUE(lid);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMUniformDistributedLoadInterface> uniform;
    uniform.narrowFrom(lid.target(), false);
    Zyn::ZynSmartPointer<Static> notStatic;
    notStatic.narrowFrom(lid.target(), false);
    ASSERT_TRUE(uniform);
    EXPECT_FALSE(notStatic);
    EXPECT_FALSE(uniform->hasMagnitude());
    model.bench.act([&] { uniform->setMagnitude(modeling::SettedFloatValue(2.5, 0)); });
    ASSERT_TRUE(uniform->hasMagnitude());
    EXPECT_DOUBLE_EQ(uniform->getMagnitude().value, 2.5);

    const auto face = faceOf<Static>(fixed);
    EXPECT_FALSE(face->hasComponent(host::LoadComponent::ForceY));
    // A bare number is accepted where a wrapped value was written for MZ. It reads back as set,
    // with unit code 0.
    model.write(fixed, host::definitionkey::FY, Zyn::ZynAny_22_3(2.5));
    ASSERT_TRUE(face->hasComponent(host::LoadComponent::ForceY));
    EXPECT_EQ(face->getComponent(host::LoadComponent::ForceY),
              modeling::SettedFloatValueWraper(true, 2.5, 0));
    // Through the face an absent component comes back as a value marked not set, whereas the
    // property read of an absent component fails.
    EXPECT_FALSE(face->getComponent(host::LoadComponent::ForceX).isSet);
}

// Undoing a copy takes the copy's frequency dependences away with it; redo brings them back.
TEST(ForceMomentDefinitions, UndoingADynamicCopyLeavesTheModelAsItWas) {
    ForceMomentService model;
    const BaseEntityPointer source = model.newDefinition(1, {});
    ASSERT_TRUE(source);
    model.write(source, host::definitionkey::DMY, Zyn::ZynAny_22_3(tableAt(3.0)));
    const std::string before = model.bench.fingerprint();
    const BaseEntityPointer copy = model.clone(objectOf(source), u"Again");
    ASSERT_TRUE(copy);
    const std::string after = model.bench.fingerprint();
    // Without a visible change, the undo and redo comparisons below would pass while proving
    // nothing.
    ASSERT_NE(after, before);
    model.bench.undo();
    EXPECT_EQ(model.bench.fingerprint(), before);
    model.bench.redo();
    EXPECT_EQ(model.bench.fingerprint(), after);
    // The pointer was obtained before the undo, and it must still reach the copy and its table
    // after the redo.
    EXPECT_DOUBLE_EQ(tableOf(copy, host::definitionkey::DMY).points[0].x, 3.0);
}

TEST(ForceMomentDefinitions, WhatIsNoForceMomentDefinitionIsNotCopied) {
    ForceMomentService model;
    const std::string before = model.bench.fingerprint();
    EXPECT_FALSE(model.clone(ForceMomentService::part(), u"Copy"));
    EXPECT_FALSE(model.clone({}, u"Copy"));
    // One comparison covers both refusals, so neither may leave even an empty set behind.
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(ForceMomentDefinitions, FourierTransformsAreTheHostsOwn) {
    ForceMomentService model;
    testsupport::CosineSample s;
    ASSERT_TRUE(model.service->forwardFFT1(s.times, s.values, s.f, s.re, s.im));
    ASSERT_EQ(s.f.size(), 3U);
    EXPECT_NEAR(s.re[1], 2.0, 1e-12);
    // Takes the frequencies and both parts exactly as the forward call left them, so that call
    // must succeed first. The round trip must give the samples back within 1e-12.
    ASSERT_TRUE(model.service->inverseFFT(s.f, s.re, s.im, s.backTimes, s.backValues));
    ASSERT_EQ(s.backValues.size(), s.x.size());
    for (std::size_t j = 0; j < s.x.size(); ++j) {
        EXPECT_NEAR(s.backValues[j], s.x[j], 1e-12);
    }
    // A single sample, passed as both times and values, is refused with false.
    const testsupport::CosineSample::Array one(s.t.data(), 1, nullptr, s.type);
    EXPECT_FALSE(model.service->forwardFFT1(one, one, s.f, s.re, s.im));
}

}  // namespace
