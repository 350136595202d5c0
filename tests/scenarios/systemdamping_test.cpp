// The system-damping services through the loaded library: the damping panel's listing with its
// preset table, damping tables and global structural dampings made, copied, renamed, valued,
// chosen and removed through the modeling plug-in's damping commands with undo and redo, the panel
// events their undo commands raise, and the scenarios a removed table's users are generated again.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "host/api/damping/damping.h"
#include "host/api/damping/dampingentities.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/keys/damping.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/session/sessionmanager.h"
#include "host/journal/journal.h"
#include "host/model/frameworkobject.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"
#include "plugins/modelingplugin/api/isysdampingdatainterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zynisysdampingbizlogicinterface.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using scenariotest::as;
using scenariotest::Refused;
using scenariotest::utf8;
using Service = Zyn::ZynSmartPointer<modeling::ZynISysDampingBizLogicInterface>;
using PanelData = Zyn::ZynSmartPointer<modeling::ISysDampingDataInterface>;
using Values = std::vector<double>;

constexpr std::uint32_t NoEntity = 999999;
constexpr double PresetDamping = 0.06;
constexpr double PresetTop = 1e20;

Values valuesOf(const Zyn::ZynSequence<double>& values) {
    return {values.begin(), values.end()};
}
Zyn::ZynSequence<double> sequenceOf(const Values& values) {
    Zyn::ZynSequence<double> out;
    for (const double value : values) {
        out.push_back(value);
    }
    return out;
}

// Hears every change of the entities of one type, with its bundle.
class ChangeRecorder final : public host::EntityObserver {
  public:
    bool entityChanged(std::int32_t kind, const modeling::EntityPointer& entity,
                       const modeling::DataBunch& data) override {
        icu::UnicodeString reason;
        if (kind == host::ChangeKind::Updated && data.getValue(host::dampingkey::DeletedTable, reason)) {
            heard.push_back(utf8(entity->getName()) + ":" + utf8(reason));
        }
        return true;
    }
    std::vector<std::string> heard;
};

// A bench with the damping service and its panel data, a recording handler on the panel data.
struct DampingModel {
    host::Workbench bench;
    Service service = as<modeling::ZynISysDampingBizLogicInterface>(
        host::RegistryAccess::featureService("CreateDampingTable"));
    PanelData panel = as<modeling::ISysDampingDataInterface>(
        host::RegistryAccess::featureDataService("CreateDampingTable"));
    Zyn::ZynSmartPointer<scenariotest::RecordingHandler> handler =
        Zyn::ZynSmartPointer<scenariotest::RecordingHandler>(
            Zyn::Framework::makeObject<scenariotest::RecordingHandler>());

    DampingModel() {
        EXPECT_TRUE(
            as<modeling::IW2PropertyChangeHolderInterface>(panel)
                ->addPropertyChangeHandler(modeling::IW2PropertyChangeHolderInterface::Handler(handler))
                .isOk());
    }

    std::vector<Zyn::ZynSmartPointer<modeling::IDampingTableEntityInterface>> tables() {
        drovek::vorla::appfw::IEntities listed;
        // As the panel lists: a query that may make the preset table, recorded in no step.
        host::Journal::Unrecorded unrecorded(*host::Journal::live());
        service->getDampingTables(listed);
        std::vector<Zyn::ZynSmartPointer<modeling::IDampingTableEntityInterface>> out;
        for (const auto& entity : listed) {
            out.push_back(as<modeling::IDampingTableEntityInterface>(entity));
        }
        return out;
    }
    std::vector<Zyn::ZynSmartPointer<modeling::IGlobalStructuralDampingEntityInterface>> globals() {
        drovek::vorla::appfw::IEntities listed;
        service->getGlobalStructuralDampings(listed);
        std::vector<Zyn::ZynSmartPointer<modeling::IGlobalStructuralDampingEntityInterface>> out;
        for (const auto& entity : listed) {
            out.push_back(as<modeling::IGlobalStructuralDampingEntityInterface>(entity));
        }
        return out;
    }
    Zyn::ZynResult_22_3 act(const std::function<Zyn::ZynResult_22_3()>& action) {
        Zyn::ZynResult_22_3 result;
        bench.act([&] { result = action(); });
        return result;
    }
    // The last events the panel's handler heard, which are taken away.
    std::vector<std::string> heard() {
        std::vector<std::string> out = handler->heard;
        handler->heard.clear();
        return out;
    }
};

template <class Entity>
Zyn::ZynSmartPointer<Zyn::EOM::IEOMDampingTableInterface> tableOf(const Entity& entity) {
    return as<Zyn::EOM::IEOMDampingTableInterface>(entity);
}

TEST(SystemDamping, TheListingMakesThePresetTableOnceAndOutsideTheUndoList) {
    DampingModel model;
    ASSERT_TRUE(model.service);
    ASSERT_TRUE(model.panel);
    const std::size_t steps = model.bench.undoStack().undoCount();
    const auto first = model.tables();
    ASSERT_EQ(first.size(), 1U);
    const auto& preset = first[0];
    EXPECT_EQ(utf8(preset->getName()), "Preset Damping");
    EXPECT_EQ(tableOf(preset)->getTableType(), 1U);
    EXPECT_EQ(valuesOf(tableOf(preset)->getFrequencies()), (Values{0.0, PresetTop}));
    EXPECT_EQ(valuesOf(tableOf(preset)->getDampingValues()), (Values{PresetDamping, PresetDamping}));
    EXPECT_TRUE(model.service->isDampingTableActive(preset->getId()));
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);

    const auto second = model.tables();
    ASSERT_EQ(second.size(), 1U);
    EXPECT_EQ(second[0]->getId(), preset->getId());
    EXPECT_TRUE(model.globals().empty());
}

TEST(SystemDamping, ANewTableIsOneStepWhoseUndoAndRedoTellThePanel) {
    DampingModel model;
    const auto preset = model.tables()[0];
    const std::string before = model.bench.fingerprint();
    ASSERT_TRUE(model.act([&] { return model.service->createDampingTable(); }).isOk());
    const std::string made = model.bench.fingerprint();
    const auto tables = model.tables();
    ASSERT_EQ(tables.size(), 2U);
    const auto& table = tables[1];
    EXPECT_EQ(utf8(table->getName()), "Damping Table");
    EXPECT_FALSE(table->isActive());
    EXPECT_TRUE(preset->isActive());
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), "Create Damping Table");
    EXPECT_TRUE(model.heard().empty());

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.heard(), (std::vector<std::string>{"bizLogic:System.Damping.DampingTable.Deleted"}));
    EXPECT_EQ(model.panel->getCurrentEntity().target(),
              as<drovek::vorla::appfw::IEntityInterface>(table).target());
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), made);
    EXPECT_EQ(model.heard(), (std::vector<std::string>{"bizLogic:System.Damping.DampingTable.Restored"}));
    EXPECT_EQ(model.tables().size(), 2U);
}

TEST(SystemDamping, ATableTakesValuesTheModelsChoiceAndACopy) {
    DampingModel model;
    const auto preset = model.tables()[0];
    ASSERT_TRUE(model.act([&] { return model.service->createDampingTable(); }).isOk());
    const auto table = model.tables()[1];
    const std::uint32_t id = table->getId();

    ASSERT_TRUE(model
                    .act([&] {
                        return model.service->setDampingTableValues(id, sequenceOf({0, 100}),
                                                                    sequenceOf({0.02, 0.05}));
                    })
                    .isOk());
    EXPECT_EQ(valuesOf(tableOf(table)->getFrequencies()), (Values{0, 100}));
    EXPECT_EQ(valuesOf(tableOf(table)->getDampingValues()), (Values{0.02, 0.05}));
    // A table of another count of pairs takes both lists at once.
    ASSERT_TRUE(model
                    .act([&] {
                        return model.service->setDampingTableValues(id, sequenceOf({0, 50, 100}),
                                                                    sequenceOf({0.01, 0.02, 0.05}));
                    })
                    .isOk());
    EXPECT_EQ(valuesOf(tableOf(table)->getDampingValues()), (Values{0.01, 0.02, 0.05}));
    ASSERT_TRUE(model.act([&] { return model.service->setDampingTableType(id, 3); }).isOk());
    EXPECT_EQ(tableOf(table)->getTableType(), 3U);

    model.bench.act([&] { model.service->setActiveDampingTable(id); });
    EXPECT_TRUE(model.service->isDampingTableActive(id));
    EXPECT_FALSE(model.service->isDampingTableActive(preset->getId()));
    Zyn::ZynAny_22_3 presetActive;
    bool presetFlag = true;
    ASSERT_TRUE(preset->getProperty(host::propertykey::Active, presetActive).isOk());
    ASSERT_TRUE(presetActive >>= presetFlag);
    EXPECT_FALSE(presetFlag);

    ASSERT_TRUE(model.act([&] { return model.service->cloneDampingTable(id); }).isOk());
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), "Clone Damping Table");
    const auto copy = model.tables()[2];
    EXPECT_EQ(copy->getName(), table->getName());
    EXPECT_EQ(tableOf(copy)->getTableType(), 3U);
    EXPECT_EQ(valuesOf(tableOf(copy)->getDampingValues()), (Values{0.01, 0.02, 0.05}));
    EXPECT_FALSE(copy->isActive());

    model.bench.act([&] { model.service->clearActiveDampingTable(); });
    EXPECT_FALSE(model.service->isDampingTableActive(id));
}

TEST(SystemDamping, BlankNamesAndUnknownIdsAreRefusedWithoutAStep) {
    DampingModel model;
    const auto preset = model.tables()[0];
    ASSERT_TRUE(
        model.act([&] { return model.service->setDampingTableName(preset->getId(), u"  Soft  "); }).isOk());
    EXPECT_EQ(utf8(preset->getName()), "  Soft  ");
    const std::size_t steps = model.bench.undoStack().undoCount();
    EXPECT_EQ(model.act([&] { return model.service->setDampingTableName(preset->getId(), u"   "); }).status(),
              Refused);
    EXPECT_EQ(utf8(preset->getName()), "  Soft  ");
    for (const auto& refused : std::vector<std::function<Zyn::ZynResult_22_3()>>{
             [&] { return model.service->cloneDampingTable(NoEntity); },
             [&] { return model.service->deleteDampingTable(NoEntity); },
             [&] { return model.service->setDampingTableName(NoEntity, u"A"); },
             [&] { return model.service->setDampingTableValues(NoEntity, {}, {}); },
             [&] { return model.service->cloneGlobalStructuralDamping(NoEntity); },
             [&] {
                 return model.service->setGlobalStructuralDampingCoefficient(NoEntity, {true, 1.0});
             },
         }) {
        EXPECT_EQ(model.act(refused).status(), Refused);
    }
    model.bench.act([&] { model.service->setActiveDampingTable(NoEntity); });
    EXPECT_FALSE(model.service->isDampingTableActive(NoEntity));
    EXPECT_TRUE(preset->isActive());
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

// Values the model cannot hold are refused as a whole: the table keeps both lists, the global
// damping its coefficient, and no step is made.
TEST(SystemDamping, ValuesTheModelCannotHoldAreRefusedAndChangeNothing) {
    DampingModel model;
    const auto table = model.tables()[0];
    ASSERT_TRUE(model.act([&] { return model.service->createGlobalStructuralDamping(); }).isOk());
    const auto damping = model.globals()[0];
    ASSERT_TRUE(
        model
            .act([&] {
                return model.service->setGlobalStructuralDampingCoefficient(damping->getId(), {true, 0.03});
            })
            .isOk());
    const std::string before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr const char* NotRising = "Error_DampingTableFrequenciesNotRising";
    constexpr const char* NotFinite = "Error_DampingTableNotFinite";
    // The user reads why, once, as an error.
    const auto toldOnce = [&](std::size_t shown, const char* key) {
        const auto& messages = model.bench.messages();
        ASSERT_EQ(messages.size(), shown + 1);
        EXPECT_EQ(messages.back().key, key);
        EXPECT_EQ(messages.back().severity, host::Severity::Error);
    };
    const struct {
        const char* what;
        Values frequencies;
        Values dampingValues;
        const char* key;
    } unfit[] = {
        {"falling frequencies", {100, 0}, {0.1, 0.2}, NotRising},
        {"a frequency twice", {0, 0}, {0.1, 0.2}, NotRising},
        {"fewer values than frequencies", {0, 50, 100}, {0.1, 0.2}, "Error_DampingTableCountsDiffer"},
        {"a value that is no number", {0, 100}, {0.1, nan}, NotFinite},
        {"an endless frequency", {0, std::numeric_limits<double>::infinity()}, {0.1, 0.2}, NotFinite},
    };
    for (const auto& row : unfit) {
        SCOPED_TRACE(row.what);
        const std::size_t shown = model.bench.messages().size();
        EXPECT_EQ(model
                      .act([&] {
                          return model.service->setDampingTableValues(
                              table->getId(), sequenceOf(row.frequencies), sequenceOf(row.dampingValues));
                      })
                      .status(),
                  Refused);
        EXPECT_EQ(valuesOf(tableOf(table)->getFrequencies()), (Values{0.0, PresetTop}));
        EXPECT_EQ(valuesOf(tableOf(table)->getDampingValues()), (Values{PresetDamping, PresetDamping}));
        toldOnce(shown, row.key);
    }
    const std::size_t shown = model.bench.messages().size();
    EXPECT_EQ(
        model
            .act([&] {
                return model.service->setGlobalStructuralDampingCoefficient(damping->getId(), {true, nan});
            })
            .status(),
        Refused);
    toldOnce(shown, "Error_DampingCoefficientNotFinite");
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

TEST(SystemDamping, DeletingATableGeneratesTheScenariosThatUseItOnce) {
    DampingModel model;
    auto* logic =
        host::RegistryAccess::feature<modeling::ISequentialScenariosBizLogic>("CreateSequentialScenarios");
    modeling::DataBunch bundle;
    bundle.setValue(host::propertykey::Name, icu::UnicodeString(u"Study 1"));
    bundle.setValue(host::propertykey::Description, icu::UnicodeString(u""));
    model.bench.act(
        [&] { (void)host::CmdInvoker("CreateStudy", host::plugins::ModelingPlugin).invoke(bundle); });
    const auto study = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::Study)[0];
    modeling::ISequentialScenariosBizLogic::SequenceEntity scenario;
    Zyn::ZynResult_22_3 made;
    model.bench.act([&] {
        logic->createSequentialScenario(made, study->getEntityReference(), {u"Seq A", u"", true, true, true},
                                        scenario);
    });
    ASSERT_TRUE(made.isOk());
    const auto steps = scenario->getSteps();
    const auto step = as<Zyn::EOM::IEOMScenarioInterface>(steps[steps.size() - 1]);
    const auto settings =
        as<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(step->getSimulationSettings());
    (void)model.tables();
    ASSERT_TRUE(model.act([&] { return model.service->createDampingTable(); }).isOk());
    const auto table = model.tables()[1];
    model.bench.act([&] { settings->setDampingTable(tableOf(table)); });

    ChangeRecorder recorder;
    host::EntityObserverManager::instance().addObserver(&recorder, host::entitytype::DynamicScenario);
    host::EntityObserverManager::instance().addObserver(&recorder, host::entitytype::SeqDynamicScenario);
    const std::string before = model.bench.fingerprint();
    ASSERT_TRUE(model.act([&] { return model.service->deleteDampingTable(table->getId()); }).isOk());
    const std::string deleted = model.bench.fingerprint();
    host::EntityObserverManager::instance().removeObserver(&recorder, host::entitytype::DynamicScenario);
    host::EntityObserverManager::instance().removeObserver(&recorder, host::entitytype::SeqDynamicScenario);
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), "Delete Damping Table");
    EXPECT_EQ(model.tables().size(), 1U);
    EXPECT_EQ(recorder.heard.size(), 2U);
    for (const auto& heard : recorder.heard) {
        EXPECT_NE(heard.find(":DeleteDamplingTable"), std::string::npos) << heard;
    }
    EXPECT_TRUE(model.heard().empty());

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.heard(), (std::vector<std::string>{"bizLogic:System.Damping.DampingTable.Restored"}));
    EXPECT_EQ(model.tables().size(), 2U);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), deleted);
    EXPECT_EQ(model.heard(), (std::vector<std::string>{"bizLogic:System.Damping.DampingTable.Deleted"}));
}

TEST(SystemDamping, AGlobalStructuralDampingIsMadeValuedChosenCopiedAndRemoved) {
    DampingModel model;
    ASSERT_TRUE(model.act([&] { return model.service->createGlobalStructuralDamping(); }).isOk());
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), "Create Global Structural Damping");
    const auto damping = model.globals()[0];
    EXPECT_EQ(utf8(damping->getName()), "Global Structural Damping");
    const std::uint32_t id = damping->getId();
    ASSERT_TRUE(
        model.act([&] {
                 return model.service->setGlobalStructuralDampingCoefficient(id, {true, 0.03});
             })
            .isOk());
    Zyn::ZynAny_22_3 value;
    ASSERT_TRUE(damping->getProperty(host::propertykey::Coefficient, value).isOk());
    host::FlagDoubleValue coefficient;
    ASSERT_TRUE(value >>= coefficient);
    EXPECT_EQ(coefficient, (host::FlagDoubleValue{true, 0.03}));
    model.bench.act([&] { model.service->setActiveGlobalStructuralDamping(id); });
    EXPECT_TRUE(model.service->isGlobalStructuralDampingActive(id));

    ASSERT_TRUE(model.act([&] { return model.service->cloneGlobalStructuralDamping(id); }).isOk());
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), "Clone Global Structural Damping");
    const auto copy = model.globals()[1];
    EXPECT_EQ(copy->getName(), damping->getName());
    EXPECT_DOUBLE_EQ(as<Zyn::EOM::IEOMGlobalStructuralDampingInterface>(copy)->getCoefficient(), 0.03);
    EXPECT_FALSE(copy->isActive());

    const std::string before = model.bench.fingerprint();
    ASSERT_TRUE(model.act([&] { return model.service->deleteGlobalStructuralDamping(id); }).isOk());
    const std::string deleted = model.bench.fingerprint();
    EXPECT_EQ(model.globals().size(), 1U);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.heard(),
              (std::vector<std::string>{"bizLogic:System.Damping.GlobalStructuralDamping.Restored"}));
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), deleted);
    EXPECT_EQ(model.heard(),
              (std::vector<std::string>{"bizLogic:System.Damping.GlobalStructuralDamping.Deleted"}));
    model.bench.act([&] { model.service->clearActiveGlobalStructuralDamping(); });
}

TEST(SystemDamping, ThePanelDataHoldsItsEntityAndTellsEachHandlerAsOftenAsItIsListed) {
    DampingModel model;
    EXPECT_TRUE(model.panel->getCurrentEntity().isNull());
    const auto holder = as<modeling::IW2PropertyChangeHolderInterface>(model.panel);
    const modeling::IW2PropertyChangeHolderInterface::Handler handler(model.handler);
    EXPECT_EQ(holder->addPropertyChangeHandler({}).status(), Refused);
    ASSERT_TRUE(holder->addPropertyChangeHandler(handler).isOk());
    model.panel->dampingTableChanged();
    model.panel->globalStructuralDampingChanged();
    EXPECT_EQ(model.heard(),
              (std::vector<std::string>{"bizLogic:System.Damping.DampingTable.Changed",
                                        "bizLogic:System.Damping.DampingTable.Changed",
                                        "bizLogic:System.Damping.GlobalStructuralDamping.Changed",
                                        "bizLogic:System.Damping.GlobalStructuralDamping.Changed"}));
    ASSERT_TRUE(holder->removePropertyChangeHandler(handler).isOk());
    model.panel->dampingTableDeleted();
    EXPECT_EQ(model.heard(), (std::vector<std::string>{"bizLogic:System.Damping.DampingTable.Deleted"}));
    ASSERT_TRUE(holder->removePropertyChangeHandler(handler).isOk());
    EXPECT_EQ(holder->removePropertyChangeHandler(handler).status(), Refused);
}

TEST(SystemDamping, TheServicesLeaveTheSessionManagerWithTheRegistry) {
    DampingModel model;
    const auto* service = dynamic_cast<const host::ISessionObserver*>(model.service.target());
    const auto* panel = dynamic_cast<const host::ISessionObserver*>(model.panel.target());
    ASSERT_NE(service, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(host::SessionManager::instance().isAttached(service));
    EXPECT_TRUE(host::SessionManager::instance().isAttached(panel));
    model.service.release();
    model.panel.release();
    model.bench.releaseComponent();
    // A session change after the services are gone reaches none of them.
    EXPECT_FALSE(host::SessionManager::instance().isAttached(service));
    EXPECT_FALSE(host::SessionManager::instance().isAttached(panel));
    host::SessionManager::instance().notify(0);
}

}  // namespace
