// The glue patch observer as the host's notices reach it through the loaded library, on the patch
// of two glued blocks: the patch's state decides whether patch and glue count in their parents,
// a status change counts both, a removal leaves the browser, and a new patch without an owner
// stays where it is.

#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/glue.h"
#include "host/api/model/baseentity.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "tests/glue/gluebench.h"

namespace {

using namespace gluetest;
using drovek::vorla::plugin::modeling::IBaseEntityInterface;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// Kinds of notice given to entityChanged as plain numbers. The observer tells notices apart by
// these numbers alone, so they have to agree with the ones it listens for.
constexpr std::int32_t Removed = 3;
constexpr std::int32_t StatusChanged = 5;
constexpr std::int32_t StateChanged = 6;
constexpr std::int32_t Created = 7;

// Picks the two blocks one after the other, which leaves one glue patch, and keeps that patch with
// the two levels above it. A constructor cannot hold fatal gtest assertions, so when no patch was
// made the pointers stay empty, and each test has to check the ones it uses before going on.
struct GluedBlocks : GlueBench {
    GluedBlocks() {
        auto tool = start();
        EXPECT_TRUE(tool.pick(instanceRef(a)).isOk());
        EXPECT_TRUE(tool.pick(instanceRef(b)).isOk());
        const auto patches = testsupport::entitiesOf(host::entitytype::GlueContact);
        EXPECT_EQ(patches.size(), 1U);
        if (!patches.empty()) {
            patch = patches[0];
            glue = patch->getParent();
            group = glue->getParent();
        }
    }

    // Sets the state on the patch's model object before sending the notice, both in one user
    // action, so that the observer finds the new state when it is called.
    void tell(std::int32_t kind, std::int32_t state) {
        bench.act([&] {
            dynamic_cast<host::EntityLink*>(host::modelObjectOf(patch))->setStatus(state);
            host::EntityObserverManager::instance().entityChanged(patch, kind);
        });
    }
    // Each exclusion flag is kept by the parent for its child. This and leftOut are not opposites:
    // if only one of the two flags changes, both answer false, so an update that stops halfway
    // fails either check.
    bool counted() const {
        return !testsupport::as<IBaseEntityInterface>(glue)->isChildExcluded(patch) &&
               !testsupport::as<IBaseEntityInterface>(group)->isChildExcluded(glue);
    }
    bool leftOut() const {
        return testsupport::as<IBaseEntityInterface>(glue)->isChildExcluded(patch) &&
               testsupport::as<IBaseEntityInterface>(group)->isChildExcluded(glue);
    }

    EntityPointer patch;
    EntityPointer glue;
    EntityPointer group;
};

TEST(GluePatchObserver, TheStateOfAPatchDecidesWhetherItAndItsGlueCount) {
    GluedBlocks model;
    ASSERT_TRUE(model.patch && model.glue && model.group);
    EXPECT_TRUE(model.counted());
    model.tell(StateChanged, 0);
    EXPECT_TRUE(model.leftOut());
    model.tell(StateChanged, 1);
    EXPECT_TRUE(model.counted());
    // Leaves both out again, so that the status notice after it has something to change.
    model.tell(StateChanged, 0);
    // A status change counts both whatever the state.
    model.tell(StatusChanged, 0);
    EXPECT_TRUE(model.counted());
}

TEST(GluePatchObserver, ARemovalTakesThePatchOutOfTheBrowser) {
    GluedBlocks model;
    ASSERT_TRUE(model.patch);
    // Without a browser parent to begin with, the last check would pass even if the notice did
    // nothing.
    ASSERT_TRUE(host::browserParentOf(model.patch));
    model.bench.act([&] { host::EntityObserverManager::instance().entityChanged(model.patch, Removed); });
    EXPECT_FALSE(host::browserParentOf(model.patch));
}

TEST(GluePatchObserver, ANewPatchWhoseObjectHasNoOwnerStaysWhereItIs) {
    GluedBlocks model;
    EntityPointer loose;
    model.bench.act([&] {
        loose = host::ServiceHelper::getEntityFactory()->createEntity(
            icu::UnicodeString(host::entitytype::GlueContact), u"Loose", EntityPointer(), false);
    });
    ASSERT_TRUE(loose);
    // Taken after the patch is made, so that only the notice can cause a difference.
    const auto before = model.bench.fingerprint();
    model.bench.act([&] { host::EntityObserverManager::instance().entityChanged(loose, Created); });
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_FALSE(loose->getParent());
}

}  // namespace
