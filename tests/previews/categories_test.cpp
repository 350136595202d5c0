// The display categories that follow the tools: the host hands the library its categories and the
// states of their entities; a tool's start shows a category and its end puts back what was shown,
// while the display menu's button follows. Driven through the loaded library.

#include <gtest/gtest.h>

#include <vector>

#include "framework/bindings/namedvalue.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/display.h"
#include "host/api/model/baseentity.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/display/displaycategories.h"
#include "host/display/displaystate.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/iodmvisibilitycontrol.h"

namespace previews_test {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constexpr std::uint32_t CoordinateSystems = 6;
constexpr std::uint32_t NeverRegistered = 9;
constexpr std::uint32_t NoSuchEntity = 999999;
constexpr std::uint32_t ShowAtStart = 0;
constexpr std::uint32_t ReturnToSaved = 3;

struct Shown {
    std::string name;
    double fraction = -1.0;
};

// The last button state the display menu was told.
Shown lastButtonStatus() {
    const auto* menu = host::IPMAccessManager::instance().findPresentationModel(host::panelkey::DisplayMenu);
    if (menu == nullptr || menu->notifications().empty()) {
        return {};
    }
    const auto& last = menu->notifications().back();
    Zyn::ZynNamedValue named;
    Shown shown;
    if (last.key == "syncODMBtnStatus" && (last.value >>= named)) {
        shown.name = named.name;
        (void)(named.value >>= shown.fraction);
    }
    return shown;
}

std::size_t buttonNotices() {
    const auto* menu = host::IPMAccessManager::instance().findPresentationModel(host::panelkey::DisplayMenu);
    return menu == nullptr ? 0 : menu->notifications().size();
}

// A workbench whose model has three coordinate systems A, B and C, B hidden by the user, filed by
// the host in the coordinate-system category.
struct ThreeSystems {
    ThreeSystems() {
        bench.act([this] {
            for (const char16_t* name : {u"A", u"B", u"C"}) {
                auto entity = host::ServiceHelper::getEntityFactory()->createEntity(
                    host::entitytype::CoordinateSystem, name, {}, false);
                Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> base;
                base.narrowFrom(entity.target(), false);
                ids.push_back(base->getId());
            }
        });
        bench.act([this] {
            (void)categories().userSwitchesEntity(ids[1], false);
            categories().registerCategory(CoordinateSystems, ShowAtStart, ReturnToSaved, ids);
        });
    }

    static host::DisplayCategories& categories() { return host::DisplayCategories::instance(); }
    static modeling::IODMBizlogicForEntityUsage* usage() {
        return host::InterfaceStub::getIBizlogicFactory()->getODMBizlogicForEntityUsage();
    }
    static modeling::IODMVisibilityControl* control() {
        return dynamic_cast<modeling::IODMVisibilityControl*>(
            host::InterfaceStub::getIBizlogicFactory()->getBizlogic("ODMVisibilityControlCmd"));
    }
    std::vector<bool> shown() const {
        std::vector<bool> states;
        states.reserve(ids.size());
        for (const std::uint32_t id : ids) {
            states.push_back(categories().isEntityShown(id));
        }
        return states;
    }

    host::Workbench bench;
    std::vector<std::uint32_t> ids;
};

TEST(Categories, AToolShowsItsCategoryAndItsEndReturnsToWhatWasShown) {
    ThreeSystems model;
    ASSERT_NE(model.usage(), nullptr);
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();

    model.bench.act([&] { model.usage()->setODMVisibility(true, CoordinateSystems); });
    EXPECT_EQ(model.shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(lastButtonStatus().name, "ShowCoordinateSystem");
    EXPECT_EQ(lastButtonStatus().fraction, 1.0);

    model.bench.act([&] { model.usage()->setODMVisibility(false, CoordinateSystems); });
    EXPECT_EQ(model.shown(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(lastButtonStatus().name, "ShowCoordinateSystem");
    EXPECT_DOUBLE_EQ(lastButtonStatus().fraction, 2.0 / 3.0);

    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(Categories, AnUnknownCategoryFailsAndChangesNothing) {
    ThreeSystems model;
    auto* control = model.control();
    ASSERT_NE(control, nullptr);
    const std::size_t notices = buttonNotices();
    EXPECT_EQ(control->setCategoryState(NeverRegistered, true).status(),
              Zyn::ZynResult_22_3::failure().status());
    EXPECT_EQ(control->setCategoryEntities(NeverRegistered, {{1, true}}).status(),
              Zyn::ZynResult_22_3::failure().status());
    model.bench.act([&] {
        model.usage()->setODMVisibility(true, NeverRegistered);
        model.usage()->setODMVisibility(false, NeverRegistered);
    });
    EXPECT_EQ(buttonNotices(), notices);
    EXPECT_EQ(model.shown(), (std::vector<bool>{true, false, true}));
}

TEST(Categories, AnEntityTheHostDoesNotKnowKeepsItsStateWhenTheRestoreIsRefused) {
    ThreeSystems model;
    auto ids = model.ids;
    ids.push_back(NoSuchEntity);
    model.bench.act([&] {
        model.categories().registerCategory(CoordinateSystems, ShowAtStart, ReturnToSaved, ids);
        // The unknown entity counts as hidden; the tool shows the category and all four.
        model.usage()->setODMVisibility(true, CoordinateSystems);
        model.usage()->setODMVisibility(false, CoordinateSystems);
    });
    // B and the unknown one go in one list that the host refuses: B stays shown, and the button
    // says the whole category still is.
    EXPECT_EQ(model.shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(lastButtonStatus().fraction, 1.0);
}

TEST(Categories, WhatTheUserHidesWhileNoToolRunsIsTheUsersChoice) {
    ThreeSystems model;
    model.bench.act([&] { (void)model.categories().userSwitchesEntity(model.ids[2], false); });
    // Ended with the user's states, the category shows A only.
    model.bench.act([&] {
        model.categories().registerCategory(CoordinateSystems, ShowAtStart, 4, model.ids);
        model.usage()->setODMVisibility(true, CoordinateSystems);
        model.usage()->setODMVisibility(false, CoordinateSystems);
    });
    EXPECT_EQ(model.shown(), (std::vector<bool>{true, false, false}));
}

TEST(Categories, TheSensorAndInteractionCommandsTakeTheirOwnSwitch) {
    host::Workbench bench;
    for (const std::uint32_t category : {0U, 5U, 7U}) {
        host::DisplayState::instance().setCategoryVisible(category, false);
        bench.act([&] {
            host::DisplayCategories::instance().registerCategory(category, ShowAtStart, ReturnToSaved, {});
            host::InterfaceStub::getIBizlogicFactory()->getODMBizlogicForEntityUsage()->setODMVisibility(
                true, category);
        });
        EXPECT_TRUE(host::DisplayState::instance().isCategoryVisible(category)) << category;
        bench.act([&] {
            host::InterfaceStub::getIBizlogicFactory()->getODMBizlogicForEntityUsage()->setODMVisibility(
                false, category);
        });
        EXPECT_FALSE(host::DisplayState::instance().isCategoryVisible(category)) << category;
    }
}

TEST(Categories, ANewModelHandsTheLibraryItsOwnCategories) {
    ThreeSystems model;
    model.bench.closeModel();
    model.bench.openModel();
    // The user hides the category of the new model; a tool's start and end show it and hide it again.
    model.bench.act(
        [] { host::DisplayCategories::instance().userSwitchesCategory(CoordinateSystems, false); });
    model.bench.act([&] { model.usage()->setODMVisibility(true, CoordinateSystems); });
    EXPECT_TRUE(host::DisplayState::instance().isCategoryVisible(CoordinateSystems));
    model.bench.act([&] { model.usage()->setODMVisibility(false, CoordinateSystems); });
    EXPECT_FALSE(host::DisplayState::instance().isCategoryVisible(CoordinateSystems));
}

}  // namespace
}  // namespace previews_test
