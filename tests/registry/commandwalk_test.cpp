// The whole command-name registry, walked row by row through the built library: every name answers
// from the table it is filed in with the object or service its row makes, the names of one row share
// that object, and no name answers from a table it is not filed in.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/modelingplugin/api/beamsectiondataservicebase.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/stagebuttondataservicebase.h"
#include "plugins/modelingplugin/api/zynibeambizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniimportbdfbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynimodeanalysisbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynistagebuttonbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "tests/registry/classname.h"
#include "tests/registry/loadedcomponent.h"

namespace registry_test {
namespace {

using drovek::vorla::plugin::modeling::IBizlogic;
using drovek::vorla::plugin::modeling::IBizlogicFactory;
using drovek::vorla::plugin::modeling::ZynIBeamBizLogicInterface;
using drovek::vorla::plugin::modeling::ZynIBizLogicInterface;
using drovek::vorla::plugin::modeling::ZynIStageButtonBizLogicInterface;
using Names = std::vector<std::string>;

// One row of the registry: the class it makes and the names it files in the feature-object table
// (objects), the feature-service table (services) and the panel-data-service table (panels). A service
// made by its creator is named after the registry and its class; one made directly keeps its own name.
struct Row {
    // The class name without namespaces. For feature objects it is compared with the object's
    // run-time type; for services it becomes part of the expected service name.
    std::string_view made;
    // All names of one row must lead to one and the same object, so two names that should give
    // different objects belong in different rows.
    Names objects;
    Names services;
    // A name may stand in both services and panels. When one row files it in both, both tables
    // must give the same service; when two rows share it, each table gives its own row's service.
    Names panels;
    // Empty for a service made by its creator. The two rows that set it hold names that differ
    // from their class in letter case alone, such as scenarioBizlogic for ScenarioBizLogic, so the
    // one cannot stand in for the other.
    std::string_view ownName = {};
};

// The named lists must stay above RegistryRows: objects of one file are initialised in the order
// of their definition, and the rows copy these lists. This one is used by two rows,
// DisplacementConstraintBizLogicSS for services and DisplacementConstraintDataSS for panels.
const Names ConstraintNames{"InitDisplacementConstraintCmd", "DisplacementConstraintGestureCmd",
                            "CreateDisplacementConstraintCmd", "InitEditDisplacementConstraintCmd",
                            "EditDisplacementConstraintGestureCmd"};
const Names ConnectionNames{"InitConnectionCmd", "ConnectionGestureCmd", "CreateConnectionCmd",
                            "InitEditConnectionCmd", "EditConnGestureCmd"};
const Names EnforcedMotionNames{"InitEnforcedMotionCmd", "EnforcedMotionGestureCmd",
                                "CreateEnforcedMotionCmd", "InitEditEnforcedMotionCmd",
                                "EditEnforcedMotionGestureCmd"};
const Names InterfacePointNames{"InitInterfacePointCmd", "InterfacePointGestureCmd", "CreateInterfacePoint",
                                "InitEditInterfacePointCmd", "EditInterfacePointGestureCmd"};
// Unlike the lists shared by two rows, this one is filed twice by the single row
// CompositeBizLogicSS, so its six names must give one service from both tables.
const Names CompositeNames{"InitComposite",      "CompositeGesture",        "CreateCompositePanel",
                           "CreateCompositePly", "ResetCompositeZoneLayer", "FlipCompositePanelDirection"};
const Names PointMassNames{"InitPointMass2Cmd", "PointMassGestureCmd", "CreatePointMassAndInertia",
                           "InitEditPointMassCmd", "EditPointMassGestureCmd"};
const Names PointSensorNames{"InitPointSensorCmd", "PointSensorCommand", "CreatePointSensor",
                             "PointSensorEditGesture"};
const Names CrossSectionNames{"InitXSensorCmd", "XSensorCommand", "CreateXSensor", "XSensorEditGesture"};
const Names ForceMomentNames{"InitForceMomentCmd",      "ForceMomentGestureCmd",   "CreateForceMomentCmd",
                             "CreateLoadDefinitionCmd", "RemoveLoadDefinitionCmd", "CloneLoadDefinitionCmd"};
// Also filed in both service tables by one row, BucklingScenarioBizLogicSS, which therefore
// answers for the linear static name too.
const Names ScenarioKindNames{"CreateBucklingScenario", "CreateLinearStaticScenario"};
// Filed as feature objects only, all eleven on one AutoThicknessBizlogic. The strings are lookup
// keys and have to match the registry letter for letter.
const Names ThicknessNames{"CommonThicknessGesture",
                           "AssignThickness",
                           "EditThickness",
                           "AutoAssignThickness",
                           "SemiAutoAssignThickness",
                           "RecalculateThickness",
                           "RecalculateWholeThickness",
                           "AssignConstantThickness",
                           "RecalculateButtonExecute",
                           "AssinThicknessInRecalculate",
                           "CreateTaperSweptRefFaceAndPath"};

// The registry's rows, in the order they are filed.
const std::vector<Row> RegistryRows{
    {"StudyBizLogic", {"CreateStudy"}, {}, {}},
    {"ScenarioBizLogic",
     {},
     {"CreateModesScenario", "SetModelRep", "SetLoad", "SetConstraint"},
     {},
     "scenarioBizlogic"},
    {"DynamicSceanrioBizLogic", {"CreateSequentialScenarios", "RunSeqScenario"}, {}, {}},
    {"PressureGestureHandler", {"PressureLoadCommand"}, {}, {}},
    {"EditPressureGestureHandler", {"PressureLoadEditGesture"}, {}, {}},
    {"AssignPropertyBizlogic", {"AssignPropertyCmd", "AssignProperty"}, {}, {}},
    {"EditAssignPropertyBizlogic", {"EditProperty"}, {}, {}},
    {"AssignBeamBizlogic",
     {},
     {"AssignBeamCmd", "AssignBeam", "EditBeamAssignmentsCmd", "UnassignBeam"},
     {},
     "AssignBeamBizLogic"},
    {"AutoThicknessBizlogic", ThicknessNames, {}, {}},
    {"CreateMaterialBizlogic",
     {"CreateMaterialCmd", "CreateMaterial", "RemoveMaterial", "CloneMaterial"},
     {},
     {}},
    {"SectionBizlogic",
     {"CreateShellSectionCmd", "CreateShellSection", "RemoveShellSection", "CloneShellSection"},
     {},
     {}},
    {"AnalysisReadinessCheckBizlogic", {"AnalysisReadinessCheck"}, {}, {}},
    {"AsmRepBizLogic", {"AddAsmRep", "AddAsmRepWithTie"}, {}, {}},
    {"GravityGestureHandler", {"GravityLoadCommand"}, {}, {}},
    {"BeamBizlogic",
     {"CreateBeamShape", "CloneBeamShape", "RemoveBeamShape", "CreateBeamSpan", "CloneBeamSpan",
      "Show2DBeamSpan", "Show3DBeamSpan"},
     {},
     {}},
    {"TiesToolPropertyStageButtonBizLogic", {"TiesToolProperty"}, {}, {}},
    {"GlueGestureHandler", {"CreateGlueGestureCmd"}, {}, {}},
    {"ODMVisibilityControl", {"ODMVisibilityControlCmd"}, {}, {}},
    {"DisplacementConstraintBizLogicSS", {}, ConstraintNames, {}},
    {"ConnectionBizLogicSS", {}, ConnectionNames, {}},
    {"EnforcedMotionBizLogicSS", {}, EnforcedMotionNames, {}},
    {"SpanBizLogicSS", {}, {"InitSpan", "SpanGesture", "CreateSpan", "EditSpan"}, {}},
    {"CoordinateSystemBizLogicSS",
     {},
     {"InitCoordinateSystem", "CoordinateSystemGesture", "CreateCoordinateSystem", "EditCoordinateSystem"},
     {}},
    {"JointBizLogicSS",
     {},
     {"InitJointCmd", "JointGestureCmd", "CreateJointCmd", "InitEditJointCmd", "EditJointCmd"},
     {}},
    {"ExportScenarioSettingsBizLogicSS", {}, {"ShowExportScenarioSettings"}, {}},
    {"CoreSampleBizLogicSS", {}, {"InitCoreSample", "CoreSampleGesture"}, {}},
    {"ObjectOrientationBizLogic", {}, {"ObjectOrientationCmd"}, {}},
    {"HDFImportBizLogic", {}, {"ImportFerliskResultsCmd"}, {}},
    {"PointMassBizLogicSS", {}, PointMassNames, {}},
    {"InterfacePointBizLogicSS", {}, InterfacePointNames, {}},
    {"InterfacePointParamSS", {}, {}, InterfacePointNames},
    {"CompositeBizLogicSS", {}, CompositeNames, CompositeNames},
    {"DisplacementConstraintDataSS", {}, {}, ConstraintNames},
    {"ConnectionDataSS", {}, {}, ConnectionNames},
    {"PointMassDataSS", {}, {}, PointMassNames},
    {"PointSensorBizLogicSS", {}, PointSensorNames, {}},
    {"PointSensorDataSS", {}, {}, PointSensorNames},
    {"XSensorBizLogicSS", {}, CrossSectionNames, {}},
    {"XSensorDataSS", {}, {}, CrossSectionNames},
    {"ForceMomentBizLogicSS", {}, ForceMomentNames, {}},
    {"ForceMomentParamSS", {}, {}, ForceMomentNames},
    {"VariablePressureLoadBizLogicSS",
     {},
     {"InitVariablePressureLoadCmd", "VariablePressureLoadEditGesture"},
     {"VariablePressureLoadEditGesture"}},
    {"SysDampingDataSS", {}, {}, {"CreateDampingTable"}},
    {"SysDampingBizLogicSS", {}, {"CreateDampingTable"}, {}},
    {"LoadConstraintSequenceBizLogicSS", {}, {"AssociateLoadConstraintSequence"}, {}},
    {"EnforcedMotionDataSS", {}, {}, EnforcedMotionNames},
    {"SimulationSettingsDataSS", {}, {}, {"SimSettings_BizLogic"}},
    {"FreqRespSimSettingBizLogicSS", {}, {"EditFreqRespSimSetting"}, {}},
    {"BucklingScenarioBizLogicSS", {}, ScenarioKindNames, ScenarioKindNames},
    {"DiscreteTieBizLogicSS", {}, {"InitDiscreteTie", "DiscreteTieGesture", "CreateDiscreteTie"}, {}},
};

// The names of one table over every row.
std::set<std::string> filed(Names Row::*table) {
    // The pointer to member picks the column, so one function serves all three tables. The set
    // folds repeats: a name filed by two rows in the same table counts once, and the count test
    // would then fall short of the sum over the rows.
    std::set<std::string> names;
    for (const Row& row : RegistryRows) {
        names.insert((row.*table).begin(), (row.*table).end());
    }
    return names;
}

// Gives the name a row's service must report. For JointBizLogicSS that is the registry's service
// name followed by ":JointBizLogicSS"; for the scenario row it is plain "scenarioBizlogic".
std::string serviceNameOf(const Row& row) {
    if (!row.ownName.empty()) {
        return std::string(row.ownName);
    }
    return std::string(registryServiceName) + ':' + std::string(row.made);
}

// Adds to the base fixture the two ways into the registry that the tests compare: the registry
// interface, which answers services, and its factory, which answers feature objects.
class CommandWalk : public RegistryService {
  protected:
    void SetUp() override {
        RegistryService::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so without this
        // check the code below would go on with a service that was not set up.
        if (HasFatalFailure()) {
            return;
        }
        registry = Zyn::ZynSmartPointer<ZynIBizLogicInterface>(service);
        factory = registry->getBizlogicFactory();
        // A fatal failure in SetUp keeps the test body from running, so the tests use factory
        // without checking it again.
        ASSERT_NE(factory, nullptr);
    }
    void TearDown() override {
        // The fixture's members live on until after TearDown, so the registry pointer is let go
        // here, before the base class's teardown, and not left to the destructor.
        registry.release();
        RegistryService::TearDown();
    }

    Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry;
    // A plain pointer obtained from the registry; the fixture never deletes it.
    IBizlogicFactory* factory = nullptr;
};

// Checks the expectation table itself, with no lookup in the library, so that a row or name
// dropped by mistake shows up here instead of quietly shrinking the walks below.
TEST_F(CommandWalk, TheTablesHoldTheirCountsOfNames) {
    const auto objects = filed(&Row::objects);
    const auto services = filed(&Row::services);
    const auto panels = filed(&Row::panels);
    EXPECT_EQ(RegistryRows.size(), 50U);
    EXPECT_EQ(objects.size(), 41U);
    EXPECT_EQ(services.size(), 81U);
    EXPECT_EQ(panels.size(), 50U);
    // The union shows how the tables overlap. The 41 object names are in neither service table,
    // and 49 of the 50 panel names are service names too, which leaves SimSettings_BizLogic: 41 +
    // 81 + 1 = 123.
    std::set<std::string> all = objects;
    all.insert(services.begin(), services.end());
    all.insert(panels.begin(), panels.end());
    EXPECT_EQ(all.size(), 123U);
}

TEST_F(CommandWalk, EveryFeatureObjectNameAnswersItsRowsOneObject) {
    for (const Row& row : RegistryRows) {
        // Reset for each row, since sharing is required within a row only.
        const IBizlogic* first = nullptr;
        for (const std::string& name : row.objects) {
            const IBizlogic* object = factory->getBizlogic(name);
            // A missing object is recorded and the walk goes on, so one run reports every missing
            // name; the continue also keeps the null pointer from being dereferenced below.
            if (object == nullptr) {
                ADD_FAILURE() << name << " answers no feature object";
                continue;
            }
            // The run-time class is compared, not the interface, so a name wired to another class
            // fails even though both are IBizlogic.
            EXPECT_EQ(className(*object), row.made) << name;
            if (first == nullptr) {
                first = object;
            }
            EXPECT_EQ(object, first) << name << " does not share its row's object";
            // Feature-object names must stay out of both service tables. The reverse does not
            // hold: the next test expects service names to answer as feature objects as well.
            EXPECT_TRUE(registry->getFeatureService(name).isNull()) << name;
            EXPECT_TRUE(registry->getFeatureDataService(name).isNull()) << name;
        }
    }
}

TEST_F(CommandWalk, EveryServiceNameAnswersItsRowsOneServiceFromItsOwnTable) {
    const auto services = filed(&Row::services);
    const auto panels = filed(&Row::panels);
    for (const Row& row : RegistryRows) {
        // Zero stands for no service met yet in this row. The value is kept from the services loop
        // into the panels loop, which is what ties the two tables together.
        std::uint64_t instance = 0;
        for (const std::string& name : row.services) {
            const Zyn::ZynIService found = registry->getFeatureService(name);
            if (found.isNull()) {
                ADD_FAILURE() << name << " answers no feature service";
                continue;
            }
            // Services are told apart by the name they report, built from the row, where feature
            // objects are told apart by their class.
            EXPECT_EQ(found->getName(), serviceNameOf(row)) << name;
            if (instance == 0) {
                instance = found->getInstanceID();
            }
            EXPECT_EQ(found->getInstanceID(), instance) << name << " does not share its row's service";
            // Every feature service is also a feature object.
            EXPECT_NE(factory->getBizlogic(name), nullptr) << name;
        }
        // A row that files panel names as well hands the same service to the panels.
        for (const std::string& name : row.panels) {
            const Zyn::ZynIService found = registry->getFeatureDataService(name);
            if (found.isNull()) {
                ADD_FAILURE() << name << " answers no panel data service";
                continue;
            }
            EXPECT_EQ(found->getName(), serviceNameOf(row)) << name;
            if (instance == 0) {
                instance = found->getInstanceID();
            }
            EXPECT_EQ(found->getInstanceID(), instance) << name << " does not share its row's service";
        }
    }
    // A name of one service table only finds nothing in the other.
    for (const std::string& name : services) {
        if (!panels.contains(name)) {
            EXPECT_TRUE(registry->getFeatureDataService(name).isNull()) << name;
        }
    }
    // Here just SimSettings_BizLogic is left. It must also answer no feature object, so being a
    // panel data service alone does not make a name known to the factory.
    for (const std::string& name : panels) {
        if (!services.contains(name)) {
            EXPECT_TRUE(registry->getFeatureService(name).isNull()) << name;
            EXPECT_EQ(factory->getBizlogic(name), nullptr) << name;
        }
    }
}

// The registry's accessors answer the objects filed under the names they stand for, and the services
// it makes on first request stay the same.
TEST_F(CommandWalk, TheAccessorsAnswerTheObjectsOfTheirNames) {
    // Both interfaces are taken from the same service the registry pointer was made from, so the
    // accessors are tested on the very object whose tables the other tests walk.
    const Zyn::ZynSmartPointer<ZynIBeamBizLogicInterface> beams(service);
    const Zyn::ZynSmartPointer<ZynIStageButtonBizLogicInterface> stageButtons(service);
    const auto* section = beams->getBeamSectionDataService();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(className(*section), "BeamBizlogic");
    // The two pointers have different static types and may point at different base parts of one
    // object. A dynamic_cast to void pointer gives the start of the complete object, so equal
    // addresses mean the same object.
    EXPECT_EQ(dynamic_cast<const void*>(section),
              dynamic_cast<const void*>(factory->getBizlogic("CreateBeamShape")));
    const auto* ties = stageButtons->getStageButtonDataService("TiesToolProperty");
    ASSERT_NE(ties, nullptr);
    EXPECT_EQ(className(*ties), "TiesToolPropertyStageButtonBizLogic");
    // CreateStudy is a filed feature-object name but no stage button, so the accessor must answer
    // null and not hand out whatever the name finds elsewhere.
    EXPECT_EQ(stageButtons->getStageButtonDataService("CreateStudy"), nullptr);

    // The accessor has to give the service filed under ObjectOrientationCmd, not a second one of
    // the same class; the instance IDs decide that.
    const Zyn::ZynIService orientation = registry->getObjectOrientationBizLogic();
    ASSERT_FALSE(orientation.isNull());
    EXPECT_EQ(orientation->getInstanceID(),
              registry->getFeatureService("ObjectOrientationCmd")->getInstanceID());

    // This service and the import one below have no row in RegistryRows, so the walks do not reach
    // them and their names are checked here. The second call must give the same target as the
    // first, which is still held.
    const auto modes = registry->getModeAnalysisBizLogic();
    ASSERT_TRUE(modes);
    EXPECT_EQ(modes->getName(), std::string(registryServiceName) + ":ModeAnalysisBizLogic");
    EXPECT_EQ(registry->getModeAnalysisBizLogic().target(), modes.target());
    const auto import = registry->getImportBDFBizLogic();
    ASSERT_TRUE(import);
    EXPECT_EQ(import->getName(), std::string(registryServiceName) + ":ImportBDFBizLogic");
    EXPECT_EQ(registry->getImportBDFBizLogic().target(), import.target());

    // Each regrouping object is new and its caller's.
    const std::unique_ptr<IBizlogic> first(factory->createCoordiSysReparentingBizlogic());
    const std::unique_ptr<IBizlogic> second(factory->createCoordiSysReparentingBizlogic());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(className(*first), "CoordiSysReparentingBizlogic");
    // In contrast, this pointer is not taken into ownership: repeated calls must give the same
    // object, so deleting it here would break the later calls.
    ASSERT_NE(factory->getODMBizlogicForEntityUsage(), nullptr);
    EXPECT_EQ(factory->getODMBizlogicForEntityUsage(), factory->getODMBizlogicForEntityUsage());
}

}  // namespace
}  // namespace registry_test
