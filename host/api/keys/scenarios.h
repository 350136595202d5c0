#pragma once
// The keys of studies and scenarios: their entity types and classes, the values of their
// settings and frequency methods, the settings panel's values and the commands.

namespace host::entitytype {
inline constexpr const char16_t* BucklingScenarios = u"Simulation.Modeling.BucklingScenarios";
inline constexpr const char16_t* DynamicScenario = u"Simulation.Modeling.DynamicScenario";
inline constexpr const char16_t* ExportScenarioSettings = u"Simulation.Modeling.ExportScenarioSettings";
inline constexpr const char16_t* ModesScenario = u"Simulation.Modeling.ModesScenario";
inline constexpr const char16_t* RefEntity = u"Simulation.Modeling.RefEntity";
inline constexpr const char16_t* Results = u"Simulation.Modeling.Results";
inline constexpr const char16_t* ScenarioConstraints = u"Simulation.Modeling.ScenarioConstraints";
inline constexpr const char16_t* ScenarioLoads = u"Simulation.Modeling.ScenarioLoads";
inline constexpr const char16_t* ScenarioModelReps = u"Simulation.Modeling.ScenarioModelReps";
inline constexpr const char16_t* ScenarioResults = u"Simulation.Modeling.ScenarioResults";
inline constexpr const char16_t* SeqDynamicScenario = u"Simulation.Modeling.SeqDynamicScenario";
inline constexpr const char16_t* SeqScenarioLoadsConstraints =
    u"Simulation.Modeling.SeqScenarioLoadsConstraints";
inline constexpr const char16_t* SeqScenarioSimSettings = u"Simulation.Modeling.SeqScenarioSimSettings";
inline constexpr const char16_t* SeqScenarioSimStatus = u"Simulation.Modeling.SeqScenarioSimStatus";
inline constexpr const char16_t* SeqScenarioSysAttributes = u"Simulation.Modeling.SeqScenarioSysAttributes";
inline constexpr const char16_t* SimSettings = u"Simulation.Modeling.SimSettings";
inline constexpr const char16_t* SimulationStatus = u"Simulation.Modeling.SimulationStatus";
inline constexpr const char16_t* StaticScenario = u"Simulation.Modeling.StaticScenario";
inline constexpr const char16_t* Study = u"Simulation.Modeling.Study";
inline constexpr const char16_t* TransientDynamicScenario =
    u"Simulation.Motion.TransientDynamicScenarioEntity";
inline constexpr const char16_t* ValidationContainer = u"Simulation.Modeling.ValidationContainer";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* BucklingScenario = u"StudyManager::BucklingScenario";
inline constexpr const char16_t* BucklingSimulationSettings = u"StudyManager::BucklingSimulationSettings";
inline constexpr const char16_t* ClearanceScenario = u"StudyManager::ClearanceScenario";
inline constexpr const char16_t* DirectTextInput = u"StudyManager::DirectTextInput";
inline constexpr const char16_t* DynamicScenario = u"StudyManager::DynamicScenario";
inline constexpr const char16_t* FrequencyResponseScenario = u"StudyManager::FrequencyResponseScenario";
inline constexpr const char16_t* FrequencyResponseSimulationSettings =
    u"StudyManager::FrequencyResponseSimulationSettings";
inline constexpr const char16_t* LinearStaticsScenario = u"StudyManager::LinearStaticsScenario";
inline constexpr const char16_t* ModesScenario = u"StudyManager::ModesScenario";
inline constexpr const char16_t* ModesSimulationSettings = u"StudyManager::ModesSimulationSettings";
inline constexpr const char16_t* SimulationSettings = u"StudyManager::SimulationSettings";
inline constexpr const char16_t* SimulationStatus = u"StudyManager::SimulationStatus";
inline constexpr const char16_t* SolutionFrequencies = u"StudyManager::SolutionFrequencies";
inline constexpr const char16_t* Study = u"StudyManager::Study";
inline constexpr const char16_t* ValidationStudy = u"StudyManager::ValidationStudy";
}  // namespace host::objectclass

namespace host::commandname {
// Studies and scenarios, their loads and constraints, sequential scenarios and their settings.
inline constexpr const char* CreateStudy = "CreateStudy";
inline constexpr const char* CreateBucklingScenario = "CreateBucklingScenario";
inline constexpr const char* CreateLinearStaticScenario = "CreateLinearStaticScenario";
inline constexpr const char* CreateModesScenario = "CreateModesScenario";
inline constexpr const char* SetModelRep = "SetModelRep";
inline constexpr const char* SetLoad = "SetLoad";
inline constexpr const char* SetModelLoadToScenario = "SetModelLoadToScenario";
inline constexpr const char* CopyEventForScenario = "CopyEventForScenario";
inline constexpr const char* CreateSequentialScenarios = "CreateSequentialScenarios";
inline constexpr const char* RunSeqScenario = "RunSeqScenario";
inline constexpr const char* SetSeqScenarioModelLoad = "SetSeqScenarioModelLoad";
inline constexpr const char* SimSettingsBizLogic = "SimSettings_BizLogic";
inline constexpr const char* EditFreqRespSimSetting = "EditFreqRespSimSetting";

// The host's commands that make, change, remove and switch the frequency methods of a
// frequency-response step's settings, as the settings panel's service runs them.
inline constexpr const char* CreateDiscreteMethod = "CreateDiscreteMethod";
inline constexpr const char* CreateIncrementMethod = "CreateIncrementMethod";
inline constexpr const char* CreateModalIncrementMethod = "CreateModalIncrementMethod";
inline constexpr const char* CreateModalSpreadMethod = "CreateModalSpreadMethod";
inline constexpr const char* CreateModalFractionMethod = "CreateModalFractionMethod";
inline constexpr const char* CreateLoadPeakMethod = "CreateLoadPeakMethod";
inline constexpr const char* EditDiscreteMethod = "EditDiscreteMethod";
inline constexpr const char* EditIncrementMethod = "EditIncrementMethod";
inline constexpr const char* EditModalIncrementMethod = "EditModalIncrementMethod";
inline constexpr const char* EditModalSpreadMethod = "EditModalSpreadMethod";
inline constexpr const char* EditModalFractionMethod = "EditModalFractionMethod";
inline constexpr const char* EditLoadPeakMethod = "EditLoadPeakMethod";
inline constexpr const char* DeleteFrequencyMethod = "DeleteFrequencyMethod";
inline constexpr const char* SetFrequencyMethodActive = "SetFrequencyMethodActive";
}  // namespace host::commandname

// Properties of entities (`getProperty`, `setProperty`, `applyParameters`) and the browser
// attributes they fill.
namespace host::propertykey {
// A sequential scenario's inertia relief and residual vectors, each a `TwoFlagRecord`.
inline constexpr const char* InertiaRelief = "IRelief";
inline constexpr const char* ResidualVectors = "CRVectors";

// The number of modes of a step's simulation settings.
inline constexpr const char* NumModes = "numModes";
}  // namespace host::propertykey

// The arguments of the scenario commands of the modeling plug-in.
namespace host::scenariokey {
inline constexpr const char* Scenario = "scenarioEntRef";
inline constexpr const char* SequentialScenario = "seqScenarioEntRef";
inline constexpr const char* Event = "eventEntRef";
inline constexpr const char* Load = "loadEntRef";
inline constexpr const char* Definition = "definitionEntRef";
inline constexpr const char* Constraint = "constraintEntRef";
inline constexpr const char* Activate = "activate";
inline constexpr const char* StepType = "stepTypeName";
}  // namespace host::scenariokey

// The parameters of the commands that make, change, remove and switch the frequency methods of a
// frequency-response step's settings, and what the first two answer.
namespace host::frequencymethodkey {
inline constexpr const char* Settings = "simSettingEntRef";
inline constexpr const char* Data = "data";
inline constexpr const char* Name = "name";
inline constexpr const char* Active = "active";
inline constexpr const char* FullNameOut = "objFullName";
inline constexpr const char* NameOut = "objName";
}  // namespace host::frequencymethodkey

// The values of the settings parts of a sequential scenario, as its frequency-response panel reads
// and writes them on the parts' entities.
namespace host::settingskey {
inline constexpr const char* PartReduction = "PartReductionValue";
inline constexpr const char* MassCheck = "MCheck_Value";
inline constexpr const char* LowerUseDefault = "FreqLowerUseDefault";
inline constexpr const char* Lower = "FreqLowerValue";
inline constexpr const char* UpperUseDefault = "FreqUpperUseDefault";
inline constexpr const char* Upper = "FreqUpperValue";
inline constexpr const char* StopCalculation = "StopCalculateValue";
inline constexpr const char* MaxModeNumber = "MaxModeNumValue";
inline constexpr const char* ResponseLower = "FRLower";
inline constexpr const char* ResponseUpper = "FRUpper";
inline constexpr const char* LowestModeCount = "NLModes";
inline constexpr const char* LowestMode = "LModes";
inline constexpr const char* HighestMode = "HModes";
inline constexpr const char* ModalInclusion = "ModalInclusion";
inline constexpr const char* MassFractionCriterion = "ModalEffMassFracCriterion";
inline constexpr const char* UseAllTranslations = "ModalEffMassFracUseTransAll";
inline constexpr const char* UseAllRotations = "ModalEffMassFracUseRotAll";
inline constexpr const char* MassFractionTX = "MEMFTX";
inline constexpr const char* MassFractionTY = "MEMFTY";
inline constexpr const char* MassFractionTZ = "MEMFTZ";
inline constexpr const char* MassFractionRX = "MEMFRX";
inline constexpr const char* MassFractionRY = "MEMFRY";
inline constexpr const char* MassFractionRZ = "MEMFRZ";
inline constexpr const char* UseMassFractionTX = "MEMFUseTX";
inline constexpr const char* UseMassFractionTY = "MEMFUseTY";
inline constexpr const char* UseMassFractionTZ = "MEMFUseTZ";
inline constexpr const char* UseMassFractionRX = "MEMFUseRX";
inline constexpr const char* UseMassFractionRY = "MEMFUseRY";
inline constexpr const char* UseMassFractionRZ = "MEMFUseRZ";
}  // namespace host::settingskey

// The simulation-settings panel ("SimSettings_BizLogic") and a scenario's export-settings panel
// ("ShowExportScenarioSettings").
namespace host::panelkey::scenariosettings {
inline constexpr const char* Modes = "Modes";
inline constexpr const char* ApplyDirectTextInput = "ApplyDirectTextInput";
}  // namespace host::panelkey::scenariosettings
