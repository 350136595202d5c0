/*
 * Checks how a property change travels from panel data to its listeners. A Listener writes what it
 * hears into a log owned by the test, so one expected vector fixes both who was told and in what
 * order. The first tests drive a bare PropertyChangeHandlers list. The later ones go through a
 * Holder, where a PropertyChangeSubscription puts a forwarder between data and listener, and
 * PanelNotices announces from the tool's side. The log is declared first in each test because the
 * listeners keep a pointer to it.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/panelnotices.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Writes down what it hears as "<source>:<key>", into the log the test gives it.
class Listener final : public Zyn::Framework::ZynObjectImpl<IW2PropertyChangeHandlerInterface> {
  public:
    // The log is kept by pointer, not copied, so it must outlive the listener. The test and its
    // listeners then see the same vector, even after a clear().
    Listener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(&log) {}
    Zyn::ZynResult_22_3 propertyChanged(const std::string& source, const std::string& key) override {
        log_->push_back(name_ + " " + source + ":" + key);
        // The entry is written before the callback runs, so a callback that changes the handler
        // list cannot lose it. The check is needed because calling an empty std::function throws
        // std::bad_function_call.
        if (onHeard) {
            onHeard();
        }
        return {};
    }
    std::function<void()> onHeard;

  private:
    std::string name_;
    std::vector<std::string>* log_;
};

using Handler = PropertyChangeHandlers::Handler;

TEST(PropertyChangeHandlers, HandlersHearKeysInTheOrderTheyCameAndGoByIdentity) {
    std::vector<std::string> log;
    const Handler first(new Listener("first", log));
    const Handler second(new Listener("second", log));
    PropertyChangeHandlers handlers;
    // An empty handler is refused at the door, so the order check below sees just the three real
    // registrations.
    EXPECT_FALSE(handlers.add(Handler()).isOk());
    ASSERT_TRUE(handlers.add(first).isOk());
    ASSERT_TRUE(handlers.add(second).isOk());
    // Adding a handler again is accepted and makes a second registration at the end of the list,
    // not a replacement of the first.
    ASSERT_TRUE(handlers.add(first).isOk());
    (void)handlers.notify("panel", "Name");
    EXPECT_EQ(log, (std::vector<std::string>{"first panel:Name", "second panel:Name", "first panel:Name"}));
    // An empty source tells nobody.
    log.clear();
    (void)handlers.notify("", "Name");
    EXPECT_TRUE(log.empty());
    // Removing a handler registered twice takes its first registration only.
    ASSERT_TRUE(handlers.remove(first).isOk());
    (void)handlers.notify(modeling::ToolChangeSource, "FX");
    // The list was first, second, first. With the leading entry gone, second is told before the
    // remaining first.
    EXPECT_EQ(log, (std::vector<std::string>{"second bizlogic:FX", "first bizlogic:FX"}));
    EXPECT_FALSE(handlers.remove(Handler()).isOk());
    ASSERT_TRUE(handlers.remove(first).isOk());
    // The second removal used up the last registration of first, so a third finds nothing and
    // reports failure.
    EXPECT_FALSE(handlers.remove(first).isOk());
    // Three accepted adds less two successful removals leave one entry, the one for second.
    EXPECT_EQ(handlers.size(), 1U);
}

TEST(PropertyChangeHandlers, AHandlerThatRemovesAnotherWhileToldChangesOnlyTheNextRound) {
    std::vector<std::string> log;
    // The raw pointer is kept beside the Handler because onHeard belongs to Listener and cannot be
    // reached through the interface. The Handler holds the object and must stay in scope while the
    // pointer is used.
    auto* firstListener = new Listener("first", log);
    const Handler first(firstListener);
    const Handler second(new Listener("second", log));
    PropertyChangeHandlers handlers;
    (void)handlers.add(first);
    (void)handlers.add(second);
    // This runs inside notify, while the list is being told. It runs again in the second round,
    // where second is already gone, so the result of remove is ignored.
    firstListener->onHeard = [&] { (void)handlers.remove(second); };
    (void)handlers.notify("panel", "Stage");
    // Here second is still told although first removed it a moment earlier: a round under way
    // keeps to the handlers it began with.
    EXPECT_EQ(log, (std::vector<std::string>{"first panel:Stage", "second panel:Stage"}));
    log.clear();
    (void)handlers.notify("panel", "Stage");
    EXPECT_EQ(log, (std::vector<std::string>{"first panel:Stage"}));
}

// A panel data reduced to its listener list.
class Holder final
    : public PropertyChangeHolderOf<Zyn::Framework::ZynObjectImpl<IW2PropertyChangeHolderInterface>> {
  public:
    // Reads the protected list inherited from PropertyChangeHolderOf, so the tests can count
    // registrations without notifying anyone.
    std::size_t handlerCount() const { return propertyHandlers_.size(); }
};

TEST(PropertyChangeSubscription, TheDataHoldsOnlyAForwarderThatGoesWithTheSubscription) {
    std::vector<std::string> log;
    const auto holder = Zyn::Framework::makeObject<Holder>();
    const auto listener = Zyn::Framework::makeObject<Listener>("tool", log);
    {
        PropertyChangeSubscription subscription;
        subscription.subscribe(Zyn::ZynSmartPointer<IW2PropertyChangeHolderInterface>(holder.get()),
                               listener.get());
        EXPECT_TRUE(subscription.isSubscribed());
        (void)holder->notifyPropertyChanged("panel", "Name");
        EXPECT_EQ(log, (std::vector<std::string>{"tool panel:Name"}));
        // The listener is not kept alive by the data it listens to.
        EXPECT_EQ(listener->referenceCount(), 1);
        EXPECT_EQ(holder->handlerCount(), 1U);
    }
    // Leaving the block destroyed the subscription, which took its forwarder out of the data. No
    // explicit stop() was needed.
    EXPECT_EQ(holder->handlerCount(), 0U);
    (void)holder->notifyPropertyChanged("panel", "Kind");
    // The log still has its one entry from inside the block, so the "Kind" change went nowhere
    // although the listener itself is alive.
    EXPECT_EQ(log.size(), 1U);
}

TEST(PropertyChangeSubscription, AListenerStoppedWhileTheDataAnnouncesHearsNothingMore) {
    std::vector<std::string> log;
    const auto holder = Zyn::Framework::makeObject<Holder>();
    const Zyn::ZynSmartPointer<IW2PropertyChangeHolderInterface> data(holder.get());
    const auto first = Zyn::Framework::makeObject<Listener>("first", log);
    const auto second = Zyn::Framework::makeObject<Listener>("second", log);
    PropertyChangeSubscription firstSubscription;
    PropertyChangeSubscription secondSubscription;
    // The order of these two calls matters. The first listener has to be told first, so that its
    // callback stops the second subscription before the round gets to the second forwarder.
    firstSubscription.subscribe(data, first.get());
    secondSubscription.subscribe(data, second.get());
    // The list still tells the forwarder it dropped this once; the forwarder no longer passes it on.
    first->onHeard = [&] { secondSubscription.stop(); };
    (void)holder->notifyPropertyChanged("panel", "Stage");
    EXPECT_EQ(log, (std::vector<std::string>{"first panel:Stage"}));
    EXPECT_FALSE(secondSubscription.isSubscribed());
    // Of the two forwarders, the one of the first subscription is left.
    EXPECT_EQ(holder->handlerCount(), 1U);
}

// A tool's notices reach its panel data's listeners as the tool's own changes, and none goes out
// before the tool attaches its panel or after it lets it go.
TEST(PanelNotices, TellTheAttachedPanelAsTheToolsOwnChanges) {
    std::vector<std::string> log;
    const auto holder = Zyn::Framework::makeObject<Holder>();
    const auto listener = Zyn::Framework::makeObject<Listener>("panel", log);
    PropertyChangeSubscription subscription;
    subscription.subscribe(Zyn::ZynSmartPointer<IW2PropertyChangeHolderInterface>(holder.get()),
                           listener.get());
    PanelNotices notices;
    // The listener is already subscribed to the data here, so the empty log comes from the notices
    // having no panel yet.
    notices.notify("Name");
    EXPECT_TRUE(log.empty());

    notices.attach(Zyn::ZynSmartPointer<IW2PropertyChangeHolderInterface>(holder.get()));
    notices.notifyStageButtons();
    notices.notifyApplyEnable();
    // The two calls together announce six keys, and the comparison fixes their order as well as
    // their number. The source reads "bizlogic" although the tool never passes one.
    const std::vector<std::string> expected{"panel bizlogic:Stage",    "panel bizlogic:IsPopulated",
                                            "panel bizlogic:IsActive", "panel bizlogic:IsEnabled",
                                            "panel bizlogic:TipColor", "panel bizlogic:IsApplyEnable"};
    EXPECT_EQ(log, expected);

    notices.detach();
    notices.notify("Name");
    // The count stays at six, so the notice after detach() was dropped. The listener is still
    // subscribed at this point.
    EXPECT_EQ(log.size(), expected.size());
}

}  // namespace
}  // namespace drovek::vorla::plugin::modeling
