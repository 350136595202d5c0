#include "host/browser/browsertree.h"

#include <gtest/gtest.h>

#include <string>

#include "host/api/browser/mbtab.h"
#include "host/api/keys/damping.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/propertykeys.h"
#include "host/journal/journal.h"

namespace host {
namespace {

// An entity stand-in: a plain model object with a type key and a name.
class Thing final : public ModelObject {
  public:
    explicit Thing(const icu::UnicodeString& type) : ModelObject(type) {}
    void retainObject() override { ++references_; }
    void releaseObject() override {
        if (--references_ == 0) {
            delete this;
        }
    }

  private:
    // Starts at zero, so the object lives until the release that balances the last retain; it has
    // to be created with new.
    int references_ = 0;
};

class BrowserTest : public ::testing::Test {
  protected:
    ObjectId thing(const char* name, const icu::UnicodeString& type = host::entitytype::GravityLoad) {
        auto* object = new Thing(type);
        return store.add(*object, icu::UnicodeString::fromUTF8(name));
    }
    std::string print() const {
        Fingerprint f;
        store.fingerprint(f);
        return f.text();
    }
    // The phases run in this order over one step; redo differs in the flag alone, true for back
    // and false for forward.
    void undo(const JournalStep& step) {
        step.restore(true, RestorePhase::BringBack);
        step.restore(true, RestorePhase::Complete);
    }
    void redo(const JournalStep& step) {
        step.restore(false, RestorePhase::BringBack);
        step.restore(false, RestorePhase::Complete);
    }

    Journal journal;
    ModelStore store;
    // Declared after the store it is built on: members are destroyed in reverse order, so the tree
    // goes first.
    BrowserTree tree{store};
};

TEST_F(BrowserTest, NodesHangUnderTheirParentsNodeAndAParentWithoutOneIsShownFirst) {
    const ObjectId group = thing("Gravity Loads", host::entitytype::GravityLoadGroup);
    const ObjectId load = thing("g");
    const ObjectId other = thing("h");
    // The group has no node yet, so this add makes two, the group's and the load's; the next add
    // makes the third.
    tree.addNode(load, u"g", group, 0);
    tree.addNode(other, u"h", group, 0);
    tree.setAttribute(group, host::propertykey::EntityStatus, "0");

    EXPECT_EQ(tree.parentEntityOf(load), group);
    EXPECT_EQ(tree.childEntitiesOf(group), (std::vector<ObjectId>{load, other}));
    EXPECT_EQ(tree.topEntities(0), (std::vector<ObjectId>{group}));
    EXPECT_EQ(tree.nodeCount(), 3u);
    EXPECT_EQ(tree.describe(), "tab 0\n  Gravity Loads [EntityStatus=0]\n    g\n    h\n");
    tree.setAttribute(group, host::propertykey::Name, "Gravity");
    EXPECT_EQ(tree.attribute(group, host::propertykey::Name), "Gravity");
}

TEST_F(BrowserTest, RepeatsAreHarmlessAndARepeatedAddMovesTheNode) {
    const ObjectId a = thing("A");
    const ObjectId b = thing("B");
    const ObjectId child = thing("child");
    tree.addNode(a, u"A", NoObject, 0);
    tree.addNode(b, u"B", NoObject, 0);
    tree.addNode(child, u"child", a, 0);
    tree.addNode(child, u"child", a, 0);
    EXPECT_EQ(tree.nodeCount(), 3u);
    // The empty name leaves the shown one in place while the parent changes from A to B.
    tree.addNode(child, {}, b, 0);
    EXPECT_EQ(tree.childEntitiesOf(a), std::vector<ObjectId>{});
    EXPECT_EQ(tree.parentEntityOf(child), b);
    EXPECT_EQ(tree.attribute(child, host::propertykey::Name), "child");

    tree.removeNode(b);  // takes the node of the child along
    tree.removeNode(b);
    tree.removeNode(thing("never shown"));
    EXPECT_FALSE(tree.hasNode(child));
    // Of A, B and child, A alone remains.
    EXPECT_EQ(tree.nodeCount(), 1u);
    tree.setAttribute(child, host::propertykey::EntityIcon, "load.png");  // no node: nothing
    EXPECT_EQ(tree.attribute(child, host::propertykey::EntityIcon), std::nullopt);
}

TEST_F(BrowserTest, UndoAndRedoPutTheTreeBackExactly) {
    const ObjectId group = thing("Loads", host::entitytype::LoadGroup);
    const ObjectId load = thing("g");
    tree.addNode(group, u"Loads", NoObject, 0);
    // Closes the step that holds the group's node, so the step taken later covers just the load's
    // node and its icon.
    journal.takeStep();
    const std::string before = print();
    const std::string shownBefore = tree.describe();

    tree.addNode(load, u"g", group, 0);
    tree.setAttribute(load, host::propertykey::EntityIcon, "gravity.png");
    const std::string after = print();
    const std::string shownAfter = tree.describe();
    const auto step = journal.takeStep();
    ASSERT_NE(step, nullptr);

    undo(*step);
    EXPECT_EQ(print(), before);
    EXPECT_EQ(tree.describe(), shownBefore);
    EXPECT_FALSE(tree.hasNode(load));
    redo(*step);
    EXPECT_EQ(print(), after);
    EXPECT_EQ(tree.describe(), shownAfter);
    EXPECT_EQ(tree.attribute(load, host::propertykey::EntityIcon), "gravity.png");
}

TEST(BrowserTabs, ScenariosAndDampingShowOnTheSimulationTab) {
    EXPECT_EQ(tabForType(host::entitytype::StaticScenario), MBTab::Simulation);
    EXPECT_EQ(tabForType(host::entitytype::DampingTable), MBTab::Simulation);
    EXPECT_EQ(tabForType(host::entitytype::GravityLoad), MBTab::Model);
}

}  // namespace
}  // namespace host
