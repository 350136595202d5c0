// Every field of every kind the host makes reaches the model's fingerprint: the walk gives each field
// of each journaled cell of each object in turn another value and checks that the object's
// fingerprint moves. A field that a kind leaves out of its fingerprint is an undo nobody checks.

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <set>
#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/model/typekeys.h"
#include "host/entity/entitykinds.h"
#include "host/entity/trashstore.h"
#include "host/live/livehost.h"
#include "host/mesh/meshbodyobject.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace host::testing {
namespace {

using testsupport::utf8;

Fingerprint printOf(const ModelObject& object) {
    Fingerprint print;
    object.fingerprint(print);
    return print;
}

// A model with one object of every kind: a meshed plate with its browser nodes, every registered
// entity and model-object class, a trash entry and the model's reserved ids.
void makeEveryKind(Workbench& bench) {
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    bench.meshHexes(plate, 2, 2, 1);
    bench.act([] {
        const auto factory = ServiceHelper::getEntityFactory();
        for (const auto& key : EntityKinds::entityKeys()) {
            factory->createEntity(key, key, {}, true);
        }
        ModelStore& store = LiveHost::store();
        for (const auto& className : EntityKinds::objectClasses()) {
            store.add(*EntityKinds::makeObject(className), className);
        }
        auto* doomed = EntityKinds::makeObject(host::objectclass::Part);
        store.add(*doomed, u"Trashed");
        TrashStore::put(store, TrashStore::newKey(), {doomed});
        reserveNodeId(store);
        reserveElementId(store);
    });
}

// "type key, cell c, field f" of each field whose new value leaves the fingerprint as it was.
std::vector<std::string> fieldsOutOfThePrint(const ModelStore& store, std::set<std::string>& kinds) {
    // Taken first: a field such as presence takes the object out of the store's lists while it differs.
    std::vector<ModelObject*> objects;
    store.forEach([&](ModelObject& object) { objects.push_back(&object); });
    std::vector<std::string> missed;
    for (ModelObject* each : objects) {
        const ModelObject& object = *each;
        kinds.insert(utf8(object.typeKey()));
        const auto& cells = object.journalCells();
        for (std::size_t c = 0; c < cells.size(); ++c) {
            for (std::size_t f = 0; f < cells[c]->fieldCount(); ++f) {
                const Fingerprint before = printOf(object);
                Journal::Scope scope(LiveHost::journal());
                cells[c]->writeDifferentField(f);
                if (printOf(object) == before) {
                    missed.push_back(utf8(object.typeKey()) + ", cell " + std::to_string(c) + ", field " +
                                     std::to_string(f));
                }
                scope.rollback();
            }
        }
    }
    return missed;
}

TEST(FieldWalk, EveryFieldOfEveryKindTheHostMakesReachesTheFingerprint) {
    Workbench bench;
    makeEveryKind(bench);
    const std::string model = bench.fingerprint();

    std::set<std::string> kinds;
    const auto missed = fieldsOutOfThePrint(bench.model(), kinds);
    for (const auto& field : missed) {
        ADD_FAILURE() << field << " does not reach the fingerprint";
    }
    // Each change was rolled back: the walk leaves the model as it found it.
    EXPECT_EQ(bench.fingerprint(), model);

    std::vector<icu::UnicodeString> expected = EntityKinds::entityKeys();
    const auto classes = EntityKinds::objectClasses();
    expected.insert(expected.end(), classes.begin(), classes.end());
    for (const char16_t* own :
         {host::hostkind::BrowserNode, host::hostkind::TrashEntry, host::hostkind::IdReservations,
          host::objectclass::GeomBody, host::objectclass::MeshBody, host::objectclass::Gravity}) {
        expected.emplace_back(own);
    }
    for (const auto& key : expected) {
        EXPECT_TRUE(kinds.contains(utf8(key))) << utf8(key) << " was not walked";
    }
}

}  // namespace
}  // namespace host::testing
