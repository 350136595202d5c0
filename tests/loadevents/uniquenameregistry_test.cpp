// Unique default names: taken names get the first free " (N)", default names count up per type,
// renames and type changes keep names unique, and unknown types or hints change nothing.

#include <gtest/gtest.h>

#include <string>

#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "plugins/modelingplugin/bizlogic/toolkit/uniquenameregistry.h"
#include "tests/support/texts.h"

namespace {

using testsupport::utf8;

using drovek::vorla::plugin::modeling::DefaultNameEntry;
using drovek::vorla::plugin::modeling::UniqueNameRegistry;

UniqueNameRegistry forceMomentNames() {
    return UniqueNameRegistry({
        DefaultNameEntry{
            host::objectclass::ForceMoment, 0, {{u"Static Force/Moment", 3}, {u"Static Definition", 1}}},
        DefaultNameEntry{host::objectclass::DynamicForceMoment,
                         0,
                         {{u"Dynamic Force/Moment", 1}, {u"Dynamic Definition", 1}}},
    });
}

TEST(UniqueNameRegistry, TakenNamesGetTheFirstFreeSuffix) {
    UniqueNameRegistry names({});
    EXPECT_EQ(utf8(names.makeUnique(u"Load", true)), "Load");
    EXPECT_EQ(utf8(names.makeUnique(u"Load (1)", true)), "Load (1)");
    EXPECT_EQ(utf8(names.makeUnique(u"Load", true)), "Load (2)");
    // Without unique-making the name comes back as it is and stays taken once.
    EXPECT_EQ(utf8(names.makeUnique(u"Load", false)), "Load");
    EXPECT_EQ(names.releaseName(u"Load"), 1U);
    EXPECT_EQ(names.releaseName(u"Load"), 0U);
    EXPECT_EQ(utf8(names.rename(u"Load (1)", u"Load (1)")), "Load (1)");
}

TEST(UniqueNameRegistry, DefaultNamesCountUpAndUnknownTypesOrHintsGiveNone) {
    auto names = forceMomentNames();
    EXPECT_EQ(utf8(names.generateName(host::objectclass::ForceMoment, u"")), "Static Force/Moment 3");
    EXPECT_EQ(utf8(names.generateName(host::objectclass::ForceMoment, u"")), "Static Force/Moment 4");
    EXPECT_EQ(utf8(names.generateName(host::objectclass::ForceMoment, u"Static Definition")),
              "Static Definition 1");
    EXPECT_EQ(utf8(names.generateName(host::objectclass::ForceMoment, u"Other")), "");
    EXPECT_EQ(utf8(names.generateName(host::objectclass::Gravity, u"")), "");
    EXPECT_EQ(names.entries()[0].counters[0].nextIndex, 5U);
    EXPECT_EQ(names.entries()[0].counters[1].nextIndex, 2U);
}

TEST(UniqueNameRegistry, ATypeChangeReplacesTheFirstDefaultTextFound) {
    auto names = forceMomentNames();
    (void)names.makeUnique(u"Static Definition 2", true);
    EXPECT_EQ(utf8(names.replaceTypeToken(u"Static Definition 2", host::objectclass::ForceMoment,
                                          host::objectclass::DynamicForceMoment)),
              "Dynamic Force/Moment 2");
    EXPECT_FALSE(names.isTaken(u"Static Definition 2"));
    EXPECT_TRUE(names.isTaken(u"Dynamic Force/Moment 2"));
    // A type without an entry leaves the name alone and takes nothing.
    EXPECT_EQ(
        utf8(names.replaceTypeToken(u"Mine", host::objectclass::ForceMoment, host::objectclass::Gravity)),
        "Mine");
    EXPECT_FALSE(names.isTaken(u"Mine"));
}

}  // namespace
