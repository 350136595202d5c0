// The gravity load's named properties through the loaded library: each is read and written as
// the kind's declaration says, a refused value or key changes nothing, a bundle with one refused
// parameter writes none of them, and the browser shows what the declaration reads.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/cmdparameters.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/gravityload.h"
#include "host/api/model/propertykeys.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace {

using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using Command = Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>;
using Gravity = Zyn::ZynSmartPointer<modeling::IGravityEntityInterface>;

// The status change the observers follow by refreshing the browser's status attribute.
constexpr std::int32_t StatusChanged = 5;

// Packs the literal as an icu::UnicodeString, the same type the tests later extract from a
// property with >>=.
Zyn::ZynAny_22_3 text(const char16_t* value) {
    Zyn::ZynAny_22_3 any;
    any <<= icu::UnicodeString(value);
    return any;
}

// A gravity load named "g" with the description "falling", shown in the browser.
struct ShownGravity {
    // Creation, description and browser node go into one act, so a test that reads the undo count
    // afterwards starts from a finished set-up. The bench is already built here, because members
    // are initialised before the constructor body runs.
    ShownGravity() {
        bench.act([&] {
            load.narrowFrom(
                host::ServiceHelper::getEntityFactory()
                    ->createEntity(icu::UnicodeString(host::entitytype::GravityLoad), u"g", {}, false)
                    .target(),
                false);
            load->setDescription(u"falling");
            host::ModelBrowserHelper().addNode(EntityPointer(load));
        });
    }
    std::string description() { return utf8(load->getDescription()); }

    // Declared before the load on purpose: members are destroyed in reverse order, so the entity
    // pointer is let go while the bench still exists.
    host::Workbench bench;
    Gravity load;
};

TEST(GravityProperties, AWrongTypeAnUnknownKeyOrAReadOnlyPropertyIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        const char* key;
        Zyn::ZynAny_22_3 value;
    };
    // Each row is refused for a reason of its own. The status row carries an int, the type that
    // property is read as, so its refusal comes from being read-only and not from a type mismatch.
    const Case refused[] = {
        {"a number for the description", host::propertykey::Description, Zyn::ZynAny_22_3(3)},
        {"a number for the name", host::propertykey::Name, Zyn::ZynAny_22_3(2.5)},
        {"an empty value", host::propertykey::Description, Zyn::ZynAny_22_3()},
        {"a key no kind declares", "noSuchProperty", text(u"x")},
        {"the read-only status", host::propertykey::EntityStatus, Zyn::ZynAny_22_3(1)},
    };
    ShownGravity model;
    const std::string before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();
    for (const Case& c : refused) {
        // A fresh command for each case, so a non-null one could only come from the refused call
        // itself.
        Command command;
        model.bench.act(
            [&] { EXPECT_FALSE(model.load->setProperty(c.key, c.value, command).isOk()) << c.what; });
        EXPECT_TRUE(command.isNull()) << c.what;
        EXPECT_EQ(model.bench.fingerprint(), before) << c.what;
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps) << c.what;
    }
    // The value starts as 7 so that a failed read which cleared or overwrote it would show.
    Zyn::ZynAny_22_3 untouched(7);
    EXPECT_FALSE(model.load->getProperty("noSuchProperty", untouched).isOk());
    int seven = 0;
    EXPECT_TRUE((untouched >>= seven) && seven == 7);

    // The same call with a valid value succeeds and hands out a command, so the refusals above are
    // not simply how every write ends.
    Command command;
    model.bench.act([&] {
        EXPECT_TRUE(
            model.load->setProperty(host::propertykey::Description, text(u"dropping"), command).isOk());
    });
    EXPECT_FALSE(command.isNull());
    EXPECT_EQ(model.description(), "dropping");
    Zyn::ZynAny_22_3 read;
    icu::UnicodeString readText;
    EXPECT_TRUE(model.load->getProperty(host::propertykey::Description, read).isOk() && (read >>= readText));
    EXPECT_EQ(utf8(readText), "dropping");

    // The value the property has already is no change: no command.
    Command again;
    EXPECT_TRUE(model.load->setProperty(host::propertykey::Description, text(u"dropping"), again).isOk());
    EXPECT_TRUE(again.isNull());
}

TEST(GravityProperties, OneRefusedParameterWritesNoneAndMakesNoStep) {
    ShownGravity model;
    const std::string before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();
    // The valid name comes first. Code that wrote parameters as it met them would already have
    // renamed the load to "h" before reaching the bad description.
    const auto bundle = [](const Zyn::ZynAny_22_3& last) {
        Zyn::CmdParameters parameters;
        parameters.push_back({host::propertykey::Name, text(u"h")});
        parameters.push_back({host::propertykey::Description, last});
        return parameters;
    };

    // One value of the wrong type and one empty value: the bundle must fail alike for both.
    for (const Zyn::ZynAny_22_3& bad : {Zyn::ZynAny_22_3(4), Zyn::ZynAny_22_3()}) {
        Command command;
        model.bench.act([&] { EXPECT_FALSE(model.load->applyParameters(bundle(bad), command).isOk()); });
        EXPECT_TRUE(command.isNull());
        EXPECT_EQ(utf8(model.load->getName()), "g");
        EXPECT_EQ(model.description(), "falling");
        EXPECT_EQ(model.bench.fingerprint(), before);
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    }

    // Two properties change but the undo count rises by one, so the single undo below brings back
    // both "g" and "falling".
    model.bench.act([&] {
        Command command;
        EXPECT_TRUE(model.load->applyParameters(bundle(text(u"dropping")), command).isOk());
        EXPECT_FALSE(command.isNull());
    });
    EXPECT_EQ(utf8(model.load->getName()), "h");
    EXPECT_EQ(model.description(), "dropping");
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(utf8(model.load->getName()), "g");
    EXPECT_EQ(model.description(), "falling");
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// The library's observer refreshes the browser's status attribute by reading the property, which
// the declaration every entity shares answers.
TEST(GravityProperties, TheBrowserShowsWhatTheDeclarationReads) {
    ShownGravity model;
    const EntityPointer entity(model.load);
    EXPECT_EQ(host::browserAttribute(entity, host::propertykey::EntityStatus), "");
    model.bench.act([&] {
        // The property refuses writes, so the 3 goes in through the EntityLink behind the entity.
        // The notification comes after it, since an observer that reads the property on being
        // called must find the new value.
        dynamic_cast<host::EntityLink*>(host::modelObjectOf(entity))->setStatus(3);
        entity->notifyChanged(StatusChanged);
    });
    EXPECT_EQ(host::browserAttribute(entity, host::propertykey::EntityStatus), "3");
    // The property holds the number 3, while the browser attribute compared above is the text "3".
    Zyn::ZynAny_22_3 status;
    int read = 0;
    EXPECT_TRUE(entity->getProperty(host::propertykey::EntityStatus, status).isOk() && (status >>= read));
    EXPECT_EQ(read, 3);
}

}  // namespace
