// "DeleteEntities" handed a bundle whose entity list is, by the bytes of its stream, another object
// of the host: the publisher the library was started with. The command fails and leaves the model
// as it was; the same bundle naming a real list deletes as it always did.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/variantmarshalling.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/keys/loads.h"
#include "host/api/tools/entconvert.h"
#include "host/workbench/workbench.h"

namespace journeys_test {
namespace {

using drovek::vorla::plugin::modeling::DataBunch;
using ListPointer = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

const icu::UnicodeString LoadGroup(host::entitytype::LoadGroup);

// The bundle as its bytes make it: an "entities" entry tagged as an entity list whose stream holds
// one object reference, to `object`.
DataBunch bundleNaming(Zyn::ZynIServiceInterface* object) {
    Zyn::ZynAny_22_3 entry;
    Zyn::ZynMarshaller_22_3* stream = entry.initializeStream();
    stream->writeObjectReference(object);
    entry.setData(Zyn::typeCodeOf<ListPointer>(), stream);
    DataBunch bunch;
    bunch.setAny("entities", entry);
    return bunch;
}

class ForgedBundle : public ::testing::Test {
  protected:
    void SetUp() override {
        bench.act([&] {
            group = host::ServiceHelper::getEntityFactory()->createEntity(LoadGroup, u"Loads", {}, true);
        });
    }

    Zyn::ZynResult_22_3 deleteWith(const DataBunch& bunch) {
        Zyn::ZynResult_22_3 result;
        bench.act([&] {
            result = host::CmdInvoker("DeleteEntities", true, true, host::plugins::BasePlugin).invoke(bunch);
        });
        return result;
    }
    static std::size_t groups() {
        return host::ServiceHelper::getEntityFactory()->getEntitiesOfType(LoadGroup).size();
    }

    host::Workbench bench;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> group;
};

TEST_F(ForgedBundle, AListThatIsThePublisherFailsAndChangesNothing) {
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    const Zyn::ZynResult_22_3 result = deleteWith(bundleNaming(bench.publisher().target()));

    EXPECT_EQ(result.status(), Zyn::ZynResult_22_3::failure().status());
    EXPECT_EQ(groups(), 1U);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    EXPECT_EQ(bench.fingerprint(), before);
}

TEST_F(ForgedBundle, TheSameBundleNamingARealListDeletes) {
    host::EntityReferenceSequence references;
    references.push_back(group->getEntityReference());
    const ListPointer list(host::EntConvert::toEntRefList(references));
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    ASSERT_TRUE(deleteWith(bundleNaming(list.target())).isOk());
    EXPECT_EQ(groups(), 0U);
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
}

}  // namespace
}  // namespace journeys_test
