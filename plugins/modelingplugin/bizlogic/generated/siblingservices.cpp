#include "plugins/modelingplugin/bizlogic/generated/siblingservices.h"

#include <array>

#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/composites/coresamplebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/connections/connectionbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/connections/connectiondatass.h"
#include "plugins/modelingplugin/bizlogic/constraints/displacementconstraintbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/constraints/displacementconstraintdatass.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordinatesystembizlogicss.h"
#include "plugins/modelingplugin/bizlogic/coordinates/objectorientationbizlogic.h"
#include "plugins/modelingplugin/bizlogic/dynamics/freqrespsimsettingbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/dynamics/sysdampingbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/dynamics/sysdampingdatass.h"
#include "plugins/modelingplugin/bizlogic/import/hdfimportbizlogic.h"
#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointparamss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/enforcedmotionbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/enforcedmotiondatass.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentparamss.h"
#include "plugins/modelingplugin/bizlogic/loads/variablepressure/variablepressureloadbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/loadsequences/loadconstraintsequencebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassdatass.h"
#include "plugins/modelingplugin/bizlogic/scenarios/bucklingscenariobizlogicss.h"
#include "plugins/modelingplugin/bizlogic/scenarios/exportscenariosettingsbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/scenarios/modeanalysisbizlogic.h"
#include "plugins/modelingplugin/bizlogic/scenarios/simulationsettingsdatass.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensordatass.h"
#include "plugins/modelingplugin/bizlogic/sensors/xsensordatass.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"

namespace drovek::vorla::plugin::modeling::generated {
namespace {

struct SiblingRow {
    SiblingService service;
    SiblingConstructor construct;
};

constexpr std::array<SiblingRow, SiblingServiceCount> SiblingTable{{
    {SiblingService::ModeAnalysisBizLogic, &construct<ModeAnalysisBizLogic>},
    {SiblingService::ImportBDFBizLogic, &construct<ImportBDFBizLogic>},
    {SiblingService::DisplacementConstraintBizLogicSS, &construct<DisplacementConstraintBizLogicSS>},
    {SiblingService::DisplacementConstraintDataSS, &construct<DisplacementConstraintDataSS>},
    {SiblingService::PointSensorBizLogicSS, &construct<PointSensorBizLogicSS>},
    {SiblingService::PointSensorDataSS, &construct<PointSensorDataSS>},
    {SiblingService::XSensorBizLogicSS, &construct<XSensorBizLogicSS>},
    {SiblingService::XSensorDataSS, &construct<XSensorDataSS>},
    {SiblingService::ForceMomentBizLogicSS, &construct<ForceMomentBizLogicSS>},
    {SiblingService::ForceMomentParamSS, &construct<ForceMomentParamSS>},
    {SiblingService::SysDampingDataSS, &construct<SysDampingDataSS>},
    {SiblingService::SysDampingBizLogicSS, &construct<SysDampingBizLogicSS>},
    {SiblingService::LoadConstraintSequenceBizLogicSS, &construct<LoadConstraintSequenceBizLogicSS>},
    {SiblingService::ConnectionBizLogicSS, &construct<ConnectionBizLogicSS>},
    {SiblingService::ConnectionDataSS, &construct<ConnectionDataSS>},
    {SiblingService::EnforcedMotionDataSS, &construct<EnforcedMotionDataSS>},
    {SiblingService::EnforcedMotionBizLogicSS, &construct<EnforcedMotionBizLogicSS>},
    {SiblingService::FreqRespSimSettingBizLogicSS, &construct<FreqRespSimSettingBizLogicSS>},
    {SiblingService::VariablePressureLoadBizLogicSS, &construct<VariablePressureLoadBizLogicSS>},
    {SiblingService::SimulationSettingsDataSS, &construct<SimulationSettingsDataSS>},
    {SiblingService::PointMassBizLogicSS, &construct<PointMassBizLogicSS>},
    {SiblingService::BucklingScenarioBizLogicSS, &construct<BucklingScenarioBizLogicSS>},
    {SiblingService::PointMassDataSS, &construct<PointMassDataSS>},
    {SiblingService::InterfacePointBizLogicSS, &construct<InterfacePointBizLogicSS>},
    {SiblingService::CoreSampleBizLogicSS, &construct<CoreSampleBizLogicSS>},
    {SiblingService::InterfacePointParamSS, &construct<InterfacePointParamSS>},
    {SiblingService::SpanBizLogicSS, &construct<SpanBizLogicSS>},
    {SiblingService::JointBizLogicSS, &construct<JointBizLogicSS>},
    {SiblingService::CompositeBizLogicSS, &construct<CompositeBizLogicSS>},
    {SiblingService::CoordinateSystemBizLogicSS, &construct<CoordinateSystemBizLogicSS>},
    {SiblingService::ObjectOrientationBizLogic, &construct<ObjectOrientationBizLogic>},
    {SiblingService::DiscreteTieBizLogicSS, &construct<DiscreteTieBizLogicSS>},
    {SiblingService::ExportScenarioSettingsBizLogicSS, &construct<ExportScenarioSettingsBizLogicSS>},
    {SiblingService::HDFImportBizLogic, &construct<HDFImportBizLogic>},
}};

constexpr bool rowsInCreatorOrder() {
    for (std::size_t index = 0; index < SiblingTable.size(); ++index) {
        if (static_cast<std::size_t>(SiblingTable[index].service) != index) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInCreatorOrder(), "one row per sibling service, in the order of the creators");

}  // namespace

SiblingConstructor siblingConstructor(SiblingService service) noexcept {
    const auto index = static_cast<std::size_t>(service);
    return index < SiblingTable.size() ? SiblingTable[index].construct : nullptr;
}

}  // namespace drovek::vorla::plugin::modeling::generated
