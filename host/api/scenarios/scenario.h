#pragma once
// The simulation scenarios of the model and the entities that show them in the browser.
//
// A scenario is a tree of three levels of scenario objects: the scenario (level 1), its steps
// (level 2, child scenarios of their own class: a linear-statics step, a buckling step, a modes
// step, a frequency-response step) and the events of each step (level 3, of their step's class),
// each made by name. An event switches load events (each with the load definition it uses) and
// boundary events on; a scenario's event list holds the events of all its steps. Steps carry
// simulation settings and a simulation status with its table of rows. What a scenario may use
// comes from the model's load and constraint events. Every object keeps its state journaled, so
// undo and redo put a scenario back whole.
//
// The entities mirror the tree: the scenario's entity with its containers (model
// representations, loads and constraints, settings, status, export settings), step and event
// entities, results and validation containers.

#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zynresult.h"
#include "host/api/import/importedresults.h"
#include "host/api/loads/gravityload.h"
#include "host/api/loads/loadevents.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/eomobject.h"
#include "host/api/parts/representations.h"

namespace host {

// The three levels of a scenario tree.
enum class ScenarioLevel : std::int32_t { None = 0, Scenario = 1, Step = 2, Event = 3 };

// How a scenario is run: by itself, or as a sequence of member scenarios (its steps) that run one
// after the other (a sequential scenario at scenario level).
enum class ScenarioKind : std::int32_t { Single = 0, Sequence = 1 };

// The settings of a sequential scenario, one part for each kind of step.
enum class SettingsPart : std::int32_t { LinearStatic = 0, Modes = 1, FrequencyResponse = 2 };

// The switches of a sequential scenario.
enum class SequenceOption : std::int32_t {
    // Steps run one after the other, each from the state the one before left.
    Chained = 0,
    // Dynamic loads are applied as transfer functions.
    LoadingApproach = 1,
    // Residual vectors are computed after the modes.
    ResidualVectors = 2,
    // A model without constraints is balanced by its inertia.
    InertiaRelief = 3
};

// The five sections of a solver deck, in the order the deck writes them.
enum class DeckSection : std::int32_t { Ferlisk = 0, Fms = 1, Exec = 2, Case = 3, Bulk = 4 };
inline constexpr std::int32_t DeckSectionCount = 5;

// A framework value of two flags: whether the setting applies, and its value.
struct TwoFlagRecord {
    bool first = false;
    bool second = false;
    friend bool operator==(const TwoFlagRecord&, const TwoFlagRecord&) = default;
};

}  // namespace host

namespace Zyn::EOM {

class IEOMScenarioInterface;
using IEOMScenarioSequence = ZynSequence<ZynSmartPointer<IEOMScenarioInterface>>;

// What results imported from a solver's file record besides the results: the unit system they
// were computed in.
class IEOMInteroptDataInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMInteroptData",
                                                   {0x5a83d1c07e2f4b69, 0x9d14e6b0c3a7f852}};
    virtual bool hasUnitSystem() = 0;
    virtual icu::UnicodeString getUnitSystemName() = 0;
    ~IEOMInteroptDataInterface() override = default;
};

// One event a scenario may use, with whether it is switched on in any event of the scenario.
struct ScenarioEventRecord {
    ZynSmartPointer<IEOMObjectInterface> event;
    bool inUse = false;
};
using ScenarioEventRecords = ZynSequence<ScenarioEventRecord>;

class IEOMSimulationSettingsInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMSimulationSettings",
                                                   {0x2e075b2403118819, 0xd5cc23016fbbb044}};
    // The two integer presets every kind of settings has.
    virtual void setFirstPreset(std::int32_t value) = 0;
    virtual std::int32_t getFirstPreset() = 0;
    virtual void setSecondPreset(std::int32_t value) = 0;
    virtual std::int32_t getSecondPreset() = 0;
    // Named values of the solver ("KQV_NumberOfIncrements"); an empty name is refused.
    virtual ZynResult_22_3 setNamedValue(const icu::UnicodeString& name, const ZynAny_22_3& value) = 0;
    virtual bool getNamedValue(const icu::UnicodeString& name, ZynAny_22_3& value) = 0;
    // The channel the solver reports on; 0 until a run sets it.
    virtual void setChannel(std::int64_t channel) = 0;
    virtual std::int64_t getChannel() = 0;
    // Whether the results of the step are written to the solver's output file.
    virtual void setWriteOutput(bool write) = 0;
    virtual bool getWriteOutput() = 0;
    // How a run asks the user before it starts: 1 asks, 2 answers no, anything else asks nobody.
    virtual void setQueryMode(std::int32_t mode) = 0;
    virtual std::int32_t getQueryMode() = 0;
    ~IEOMSimulationSettingsInterface() override = default;
};

class IEOMBucklingSimulationSettingsInterface : public IEOMSimulationSettingsInterface {
  public:
    using ZynParent = IEOMSimulationSettingsInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMBucklingSimulationSettings",
                                                   {0x1cd00a28c8909eaa, 0x169a17ff36beb52b}};
    virtual void setNumModes(std::int32_t count) = 0;
    virtual std::int32_t getNumModes() = 0;
    ~IEOMBucklingSimulationSettingsInterface() override = default;
};

class IEOMModesSimulationSettingsInterface : public IEOMSimulationSettingsInterface {
  public:
    using ZynParent = IEOMSimulationSettingsInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMModesSimulationSettings",
                                                   {0xb1e3a0c7ba5c9547, 0xf8c4897d2b5ee71e}};
    // How the eigenvalues are sought: 1 for the mode count alone.
    virtual void setExtractionMode(std::int32_t mode) = 0;
    virtual std::int32_t getExtractionMode() = 0;
    virtual void setNumModes(std::int32_t count) = 0;
    virtual std::int32_t getNumModes() = 0;
    // A value of the settings by name ("SimSettingsMaxDisplay"); an empty name is refused.
    virtual ZynResult_22_3 setProperty(const std::string& name, const ZynAny_22_3& value) = 0;
    virtual bool getProperty(const std::string& name, ZynAny_22_3& value) = 0;
    // The frequency range goes back to all frequencies.
    virtual void clearFrequencyRange() = 0;
    // The lower and upper bound of the range (Hz); both 0 for no range.
    virtual double getLowerFrequency() = 0;
    virtual double getUpperFrequency() = 0;
    virtual void setFrequencyRange(double lower, double upper) = 0;
    // The normalisation goes back to the mass.
    virtual void normalizeByMass() = 0;
    virtual bool isNormalizedByMass() = 0;
    ~IEOMModesSimulationSettingsInterface() override = default;
};

// What the simulation of a step reports: its value (0 idle, 1 running, 4 done, 5 done with
// findings) and a table of rows of four texts.
class IEOMSimulationStatusInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMSimulationStatus",
                                                   {0x7e8d6c4a5b0f4a21, 0x93b2e1f0c4d5a607}};
    static constexpr std::int32_t Running = 1;
    virtual void setStatus(std::int32_t status) = 0;
    virtual std::int32_t getStatus() = 0;
    virtual std::int64_t getRowCount() = 0;
    // The text of a cell, rows and columns from 1; empty outside the table.
    virtual icu::UnicodeString getCellText(std::int64_t row, std::int32_t column) = 0;
    // The text as the status panel shows it; std::out_of_range outside the table. While the
    // simulation runs its rows are still being written and have no display text: the framework's
    // user exception says so.
    virtual icu::UnicodeString getDisplayText(std::int64_t row, std::int32_t column) = 0;
    // Appends a row; the runners write one per finding or message.
    virtual void addRow(const icu::UnicodeString& first, const icu::UnicodeString& second,
                        const icu::UnicodeString& third, const icu::UnicodeString& fourth) = 0;
    virtual void clearRows() = 0;
    ~IEOMSimulationStatusInterface() override = default;
};

// Text a scenario hands the solver as it stands, per deck section: its lines, whether the section
// is exported, and the section's option. Each value is set or not; an unset value is not written.
class IEOMDirectTextInputInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMDirectTextInput",
                                                   {0x3c71e5a9d4b24f06, 0x8e1f27c6b5a0d493}};
    using Lines = ZynSequence<icu::UnicodeString>;
    virtual void setLines(host::DeckSection section, const Lines& lines) = 0;
    virtual Lines getLines(host::DeckSection section) = 0;
    virtual bool hasLines(host::DeckSection section) = 0;
    virtual void clearLines(host::DeckSection section) = 0;
    virtual void setExportFlag(host::DeckSection section, bool exported) = 0;
    virtual bool getExportFlag(host::DeckSection section) = 0;
    virtual bool hasExportFlag(host::DeckSection section) = 0;
    virtual void clearExportFlag(host::DeckSection section) = 0;
    virtual void setOption(host::DeckSection section, std::int32_t option) = 0;
    virtual std::int32_t getOption(host::DeckSection section) = 0;
    virtual bool hasOption(host::DeckSection section) = 0;
    virtual void clearOption(host::DeckSection section) = 0;
    ~IEOMDirectTextInputInterface() override = default;
};

class IEOMScenarioInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMScenario",
                                                   {0xbb1887aebe7e48e6, 0xa9786488ce630e5b}};
    using ScenarioPointer = ZynSmartPointer<IEOMScenarioInterface>;

    // `host::ScenarioLevel` as a number.
    virtual std::int32_t getLevel() = 0;
    virtual void setLevel(std::int32_t level) = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    // A new step of the scenario class `className` (`objectclass::LinearStaticsScenario`, ...),
    // named, after the others; empty for a class that is no scenario or a scenario that is an event.
    virtual ScenarioPointer addStep(const icu::UnicodeString& className, const icu::UnicodeString& name) = 0;
    virtual IEOMScenarioSequence getSteps() = 0;
    // A new event of the step, named, of the step's class; empty unless this is a step.
    virtual ScenarioPointer addEvent(const icu::UnicodeString& name) = 0;
    // A step's events, or a scenario's: the events of all its steps, step after step.
    virtual IEOMScenarioSequence getEvents() = 0;
    // The step of an event, the scenario of a step; empty for a scenario.
    virtual ScenarioPointer getOwningScenario() = 0;
    // The settings and status of a step (made with it); empty for a scenario or an event.
    virtual ZynSmartPointer<IEOMSimulationSettingsInterface> getSimulationSettings() = 0;
    virtual ZynSmartPointer<IEOMSimulationStatusInterface> getSimulationStatus() = 0;
    // The scenario object whose status stands for this one: a step for itself, a scenario for its
    // last step, an event for its step.
    virtual ScenarioPointer getStatusScenario() = 0;
    // The scenario object whose run results the browser shows for this one: a step's and an
    // event's are their own; a scenario keeps none (its steps do).
    virtual ScenarioPointer getResultsSourceScenario() = 0;
    // What the scenario may use: the model's constraint events and its load events (model load
    // events and applications of loads to the model), in creation order.
    virtual void getAvailableEvents(ScenarioEventRecords& constraintEvents,
                                    ScenarioEventRecords& loadEvents) = 0;
    // Switches a load event on in an event with the load (a definition of its set, or the applied
    // load) it uses; a load event switched on again takes the new load. Refused unless this is an
    // event, the load event is one of the model and the load is one of the event's.
    virtual ZynResult_22_3 activateLoadEvent(const ZynSmartPointer<IEOMLoadEventInterface>& loadEvent,
                                             const ZynSmartPointer<IEOMLoadInterface>& load) = 0;
    // The same with the load event's own choice: the active definition of its set when that one is
    // in use, else the first in use; the applied load of an application.
    virtual ZynResult_22_3 addLoadEvent(const ZynSmartPointer<IEOMLoadEventInterface>& loadEvent) = 0;
    virtual ZynResult_22_3 removeLoadEvent(const ZynSmartPointer<IEOMLoadEventInterface>& loadEvent) = 0;
    // The load events switched on and the load each uses, in the order they were switched on.
    virtual void getLoadActivations(IEOMObjectSequence& loadEvents, IEOMObjectSequence& loads) = 0;
    virtual ZynResult_22_3 addBoundaryEvent(const ZynSmartPointer<IEOMBoundaryEventInterface>& event) = 0;
    virtual ZynResult_22_3 removeBoundaryEvent(const ZynSmartPointer<IEOMBoundaryEventInterface>& event) = 0;
    // The boundary events of an event; of a step, those of its events, each once.
    virtual IEOMObjectSequence getBoundaryEvents() = 0;
    // Whether the scenario's deck takes its direct text input; a scenario (level 1) has one from
    // its making on, and takes it until told otherwise.
    virtual bool hasDirectTextInput() = 0;
    // The direct text input of a scenario; empty for a step or an event.
    virtual ZynSmartPointer<IEOMDirectTextInputInterface> getDirectTextInput() = 0;
    virtual void setDirectTextInputUsed(bool used) = 0;
    // `host::ScenarioKind` as a number.
    virtual std::int32_t getKind() = 0;
    // The member scenarios of a sequence, in the order they run: its steps. Empty for a single
    // scenario.
    virtual IEOMScenarioSequence getMemberScenarios() = 0;
    // The scenario object a run's results are kept with: a step, or a single scenario at scenario
    // level, holds its own; a sequence (its members hold them), an event and a clearance check,
    // whose results the solver does not write, have none.
    virtual ScenarioPointer getResultHolder() = 0;
    // Of a result holder: whether results imported from a file left their interoperability data
    // on it, and that data (empty when there is none).
    virtual bool hasInteroptData() = 0;
    virtual ZynSmartPointer<IEOMInteroptDataInterface> getInteroptData() = 0;
    // Of a result holder: keeps imported results as the results of its latest run. The holder
    // takes the file's step at its own place among its sequence's members (the first step for a
    // single scenario) and the file's unit system; a file without that step leaves the holder's
    // results as they were and records the unit system alone. Nothing happens on an object that
    // holds no results. The results of a step's values are kept by kind (`EigenvalueResults`,
    // `LoadFactorResults`, `ResponseFrequencyResults`); its displacements are kept as where they
    // lie in the file and read when asked for.
    virtual void attachImportedResults(const Zyn::Nalv::ImportedResults& results) = 0;
    ~IEOMScenarioInterface() override = default;
};

class IEOMLinearStaticsScenarioInterface : public IEOMScenarioInterface {
  public:
    using ZynParent = IEOMScenarioInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMLinearStaticsScenario",
                                                   {0x5d41c8e2a7b34f90, 0x8e26f1a0b3c9d475}};
    ~IEOMLinearStaticsScenarioInterface() override = default;
};

class IEOMBucklingScenarioInterface : public IEOMScenarioInterface {
  public:
    using ZynParent = IEOMScenarioInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMBucklingScenario",
                                                   {0x1d596419667e4ab2, 0x848d81f207d1857c}};
    ~IEOMBucklingScenarioInterface() override = default;
};

class IEOMModesScenarioInterface : public IEOMScenarioInterface {
  public:
    using ZynParent = IEOMScenarioInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMModesScenario",
                                                   {0xa3f90c5e71d24b68, 0x9c07e4b2d5a1f386}};
    // The finite-element representation the modes are sought for.
    virtual void setFERepresentation(const ZynSmartPointer<IEOMObjectInterface>& representation) = 0;
    virtual ZynSmartPointer<IEOMObjectInterface> getFERepresentation() = 0;
    // What an analysis of an assembly covers; representations out of the model are not kept.
    virtual void setSimulationPartReps(const IEOMSimulationPartRepSequence& representations) = 0;
    virtual IEOMSimulationPartRepSequence getSimulationPartReps() = 0;
    ~IEOMModesScenarioInterface() override = default;
};

class IEOMFrequencyResponseScenarioInterface : public IEOMScenarioInterface {
  public:
    using ZynParent = IEOMScenarioInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMFrequencyResponseScenario",
                                                   {0x6b2e94d0c8f14a57, 0xb1d3a7e05f926c48}};
    ~IEOMFrequencyResponseScenarioInterface() override = default;
};

// A sequential scenario: its steps run in order.
class IEOMDynamicScenarioInterface : public IEOMScenarioInterface {
  public:
    using ZynParent = IEOMScenarioInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMDynamicScenario",
                                                   {0x4c8a1f6e20d94b73, 0xa5e2d9b07c1f3648}};
    virtual void setOption(host::SequenceOption option, bool on) = 0;
    virtual bool getOption(host::SequenceOption option) = 0;
    ~IEOMDynamicScenarioInterface() override = default;
};

// A clearance scenario: a transient check run in one go.
class IEOMClearanceScenarioInterface : public IEOMScenarioInterface {
  public:
    using ZynParent = IEOMScenarioInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMClearanceScenario",
                                                   {0xe07b35c9a2d64f18, 0x8f4c1b6d03a7e592}};
    ~IEOMClearanceScenarioInterface() override = default;
};

// A scenario whose results the solver writes: every scenario but the clearance one.
class IEOMSimulationScenarioInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMSimulationScenario",
                                                   {0x92d6f3a14b7e4c05, 0xa8e1c5f27d3b9064}};
    // The solver's run number of the latest results; 0 before any.
    virtual std::int64_t getResultRun() = 0;
    ~IEOMSimulationScenarioInterface() override = default;
};

class IEOMCrossSectionSensorInterface;

// What the results of a scenario are looked at with: the cross-section sensors the user placed on
// them in post mode, each listed once, in the order placed. Journaled with the scenario.
class IEOMUsageScenarioInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMUsageScenario",
                                                   {0x3c71e9a4d20b4f68, 0x95b2d07e1a6c4e3f}};
    // A sensor that is not a live object of the model, or is listed already, changes nothing.
    virtual void addCrossSectionSensor(const ZynSmartPointer<IEOMCrossSectionSensorInterface>& sensor) = 0;
    virtual IEOMObjectSequence getCrossSectionSensors() = 0;
    ~IEOMUsageScenarioInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

// A container of a scenario tree: the folder mark of the model representations folder and the
// mark of a child a restore made.
class IScenarioContainerEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IScenarioContainerEntity", {0x0d8f4e2a6c1b4f37, 0x95a3e7c1d0b26f48}};
    virtual void setFolder(bool folder) = 0;
    virtual bool isFolder() = 0;
    virtual void setNewChild(bool fresh) = 0;
    virtual bool isNewChild() = 0;
    ~IScenarioContainerEntityInterface() override = default;
};

class IGroupEntityInterface : public IScenarioContainerEntityInterface {
  public:
    using ZynParent = IScenarioContainerEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IGroupEntity",
                                                        {0x3a6e0f9b27c84d51, 0xb48d2c61e7f0a953}};
    ~IGroupEntityInterface() override = default;
};
class ISeqScenarioLoadsConstraintsEntityInterface : public IScenarioContainerEntityInterface {
  public:
    using ZynParent = IScenarioContainerEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ISeqScenarioLoadsConstraintsEntity",
        {0x81c5d3e0a94f4b26, 0x9e07b2f4c6d1a358}};
    ~ISeqScenarioLoadsConstraintsEntityInterface() override = default;
};
class ISeqScenarioSimStatusEntityInterface : public IScenarioContainerEntityInterface {
  public:
    using ZynParent = IScenarioContainerEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ISeqScenarioSimStatusEntity", {0xc6e2a8f10d374b95, 0x8a4f1d63b0e27c59}};
    ~ISeqScenarioSimStatusEntityInterface() override = default;
};
class ISeqScenarioSimSettingsEntityInterface : public IScenarioContainerEntityInterface {
  public:
    using ZynParent = IScenarioContainerEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ISeqScenarioSimSettingsEntity",
        {0x27b94d0e6fa14c38, 0xa1e6c05d93f8b247}};
    ~ISeqScenarioSimSettingsEntityInterface() override = default;
};
class ISeqScenarioSysAttrEntityInterface : public IScenarioContainerEntityInterface {
  public:
    using ZynParent = IScenarioContainerEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ISeqScenarioSysAttrEntity", {0xf40c6a92d7e14b83, 0x8d25e1b7a3c06f94}};
    ~ISeqScenarioSysAttrEntityInterface() override = default;
};
class IExportScenarioSettingsEntityInterface : public IScenarioContainerEntityInterface {
  public:
    using ZynParent = IScenarioContainerEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IExportScenarioSettingsEntity",
        {0x5e8b1d47c2a04f69, 0x93c7f0e2b5d1a486}};
    ~IExportScenarioSettingsEntityInterface() override = default;
};
class IScenarioResultsEntityInterface : public IScenarioContainerEntityInterface {
  public:
    using ZynParent = IScenarioContainerEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IScenarioResultsEntity",
                                                        {0x9b3f6e20a8d54c17, 0xb7e4a1c95f02d368}};
    ~IScenarioResultsEntityInterface() override = default;
};

// What a run found wrong with a step, one text per finding; marked once its run has ended.
class IValidationContainerEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IValidationContainerEntity", {0x6f1a3c8e05d24b97, 0x8c52e9d0b7a34f16}};
    virtual void setMarked(bool marked) = 0;
    virtual bool isMarked() = 0;
    virtual Zyn::ZynSequence<icu::UnicodeString> getFindings() = 0;
    virtual void addFinding(const icu::UnicodeString& finding) = 0;
    virtual void clearFindings() = 0;
    ~IValidationContainerEntityInterface() override = default;
};

// A step or scenario entity that keeps a validation container.
class IValidationContainerAccessInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IValidationContainerAccess", {0xa29e4f60c1d84b35, 0x96b8d2e07f1c5a43}};
    // Makes the container when there is none and takes its mark away ahead of a run.
    virtual Zyn::ZynResult_22_3 prepareValidationContainer() = 0;
    virtual Zyn::ZynSmartPointer<IValidationContainerEntityInterface> getValidationContainer() = 0;
    ~IValidationContainerAccessInterface() override = default;
};

// The entity of a step's simulation status: its status value is the status object's.
class ISimulationStatusEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ISimulationStatusEntity", {0x48d0e3b7a6f14c29, 0xb5e1c7a2039d6f84}};
    virtual void setSimulationStatus(std::int32_t status) = 0;
    virtual std::int32_t getSimulationStatus() = 0;
    // Whether the status shows in the sequence's status table.
    virtual void setShown(bool shown) = 0;
    virtual bool isShown() = 0;
    ~ISimulationStatusEntityInterface() override = default;
};

// The entity of a step's simulation settings.
class ISimSettingsEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ISimSettingsEntity",
                                                        {0xd16b9e04f7a24c58, 0x83f2a6c1e0b95d47}};
    // Whether the step's results go to the solver's output file.
    virtual void setResultOutput(bool write) = 0;
    // The number of modes of settings that seek modes; other settings ignore it.
    virtual void setModeCount(std::int32_t count) = 0;
    // Settings that seek modes go back to all frequencies and to normalisation by mass.
    virtual void resetFrequencyRange() = 0;
    virtual void resetNormalization() = 0;
    ~ISimSettingsEntityInterface() override = default;
};

class IScenarioEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IScenarioEntity",
                                                        {0x1f7c4a9e3b6d4e82, 0xa05d8c2e71f4b396}};
    // The entities of the step's (or, for a scenario, its last step's) settings and status.
    virtual Zyn::ZynIService getSimulationStatusEntity() = 0;
    virtual Zyn::ZynIService getSimulationSettingsEntity() = 0;
    // The model representation the scenario is set up for (empty when none); setting it answers
    // the one it had.
    virtual EntityPointer getModelRep() = 0;
    virtual EntityPointer setModelRep(const EntityPointer& representation) = 0;
    // Fills the model representations folder with a reference to the representation.
    virtual void refreshModelRep() = 0;
    // The entities the browser shows under the scenario for its representation.
    virtual appfw::IEntities getModelRepEntities() = 0;
    // The results entity a run left on the event or step, or empty.
    virtual Zyn::ZynIService getResultsEntity() = 0;
    // Makes the scenario's status entity show the status value of its status object again.
    virtual void update() = 0;
    // The load events and constraint events of the model that the scenario may use, with, for a
    // load event, its id and whether it is in use; for a constraint event, whether it is in use.
    virtual void getLoadEvents(appfw::IEntities& events, Zyn::ZynSequence<std::int64_t>& ids,
                               Zyn::ZynSequence<bool>& inUse) = 0;
    virtual void getConstraintEvents(appfw::IEntities& events, Zyn::ZynSequence<bool>& inUse) = 0;
    // Hands `visit` each constraint event that `getConstraintEvents` lists, in its order and with
    // whether it is in use, as the scenario's walk meets it, so that what the caller reads of an
    // event is read while the event is at hand rather than in a second walk over them all;
    // `expect` hears first how many it may hand at most.
    virtual void visitConstraintEvents(
        const std::function<void(std::size_t count)>& expect,
        const std::function<void(const EntityPointer& event, bool inUse)>& visit) = 0;
    // The definition (or applied load) the scenario uses for a load event, or empty.
    virtual EntityPointer getLoadDefinition(const EntityPointer& loadEvent) = 0;
    // Hands the scenario entities to take: constraint events and load events of the model are
    // switched on in each of its events (in the scenario itself when it has none); a load event
    // takes the definition whose entity id is `definition`, or its own choice for 0 or an id that
    // names none of its loads. What is not taken is answered in `refused`.
    virtual Zyn::ZynResult_22_3 assignEntities(const appfw::IEntities& entities) = 0;
    virtual Zyn::ZynResult_22_3 assignEntitiesWithResultList(const appfw::IEntities& entities,
                                                             appfw::IEntities& refused) = 0;
    virtual Zyn::ZynResult_22_3 assignEntitiesWithResultListAndValue(const appfw::IEntities& entities,
                                                                     appfw::IEntities& refused,
                                                                     std::int64_t definition) = 0;
    ~IScenarioEntityInterface() override = default;
};

class IScenarioExEntityInterface : public IScenarioEntityInterface {
  public:
    using ZynParent = IScenarioEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IScenarioExEntity",
                                                        {0x7b2d9f1e46c04a85, 0x9e3a6c07d1f25b48}};
    virtual std::int32_t getLevel() = 0;
    // The entities of the steps, and of the events (of a step, or of all steps of a scenario).
    virtual appfw::IEntities getSteps() = 0;
    virtual appfw::IEntities getEvents() = 0;
    // A new event of a step, named, with its entity; failure unless this is a step.
    virtual Zyn::ZynResult_22_3 addEvent(const icu::UnicodeString& name, EntityPointer& event) = 0;
    // Takes an event out of its step, a step out of its scenario, with their model objects.
    virtual Zyn::ZynResult_22_3 removeEvent(const EntityPointer& event) = 0;
    virtual Zyn::ZynResult_22_3 removeStep(const EntityPointer& step) = 0;
    // The load events switched on in an event and the load each uses (parallel lists).
    virtual void getLoadActivations(appfw::IEntities& loadEvents, appfw::IEntities& loads) = 0;
    // The constraint events switched on in an event.
    virtual appfw::IEntities getConstraints() = 0;
    virtual Zyn::ZynResult_22_3 addConstraint(const EntityPointer& constraintEvent) = 0;
    // Switches a load event on with the load it uses (a definition entity or the applied load's).
    virtual Zyn::ZynResult_22_3 activateLoad(const EntityPointer& loadEvent, const EntityPointer& load) = 0;
    virtual Zyn::ZynResult_22_3 deactivateLoad(const EntityPointer& loadEvent) = 0;
    virtual Zyn::ZynResult_22_3 activateConstraint(const EntityPointer& constraintEvent) = 0;
    virtual Zyn::ZynResult_22_3 deactivateConstraint(const EntityPointer& constraintEvent) = 0;
    // Brings the scenario's list of available events up to date with the model, before a panel
    // lists them; it changes nothing in the model.
    virtual void prepare() = 0;
    // What results an event keeps: 0 none, 1 displacements, 2 displacements and stresses.
    virtual std::int32_t getResultKind() = 0;
    ~IScenarioExEntityInterface() override = default;
};

class IBucklingScenarioEntityInterface : public IScenarioExEntityInterface {
  public:
    using ZynParent = IScenarioExEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IBucklingScenarioEntity", {0x9e686606f09045b1, 0x897332972fcbcf4b}};
    ~IBucklingScenarioEntityInterface() override = default;
};
class IModesScenarioEntityInterface : public IScenarioExEntityInterface {
  public:
    using ZynParent = IScenarioExEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IModesScenarioEntity",
                                                        {0x2c5e8a1d07f34b96, 0xa4d1e3b06f927c58}};
    // What a modes analysis of the model takes: its constraint events; and its load events, which
    // it does not take.
    virtual void getItems(appfw::IEntities& constraintEvents, appfw::IEntities& loadEvents) = 0;
    ~IModesScenarioEntityInterface() override = default;
};
class IDynamicScenarioEntityInterface : public IScenarioExEntityInterface {
  public:
    using ZynParent = IScenarioExEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IDynamicScenarioEntity",
                                                        {0xe9b04c72a5d14f38, 0x8b26d5f1c03e7a94}};
    ~IDynamicScenarioEntityInterface() override = default;
};

// A scenario's entity as a simulation: whether a run left results on it.
class ISimulationObjectInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ISimulationObject",
                                                        {0x7a4d92c1e58f4b06, 0xb13e6f08d2a947c5}};
    virtual bool hasResults() = 0;
    ~ISimulationObjectInterface() override = default;
};

class ILinearStaticScenarioEntityInterface : public IScenarioExEntityInterface {
  public:
    using ZynParent = IScenarioExEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ILinearStaticScenarioEntity", {0xdc27143f7b8148ae, 0xbc62d0a90aa44f86}};
    // The status entities of the step and of its events.
    virtual appfw::IEntities getSimulationStatusEntities() = 0;
    ~ILinearStaticScenarioEntityInterface() override = default;
};

// The entity of a sequential scenario: its steps are scenarios of their own, and it keeps the
// load definition each step uses for a load event.
class ISeqDynamicScenarioEntityInterface : public IScenarioExEntityInterface {
  public:
    using ZynParent = IScenarioExEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ISeqDynamicScenarioEntity", {0x38f1c6a0e2d74b59, 0x9a4e7d13b5c08f26}};
    virtual Zyn::ZynSmartPointer<ILinearStaticScenarioEntityInterface> getLinearStaticStep() = 0;
    // The status entities of every step, in step order.
    virtual appfw::IEntities getSimulationStatusEntities() = 0;
    // The load events the scenario may use (model load events and applications), those in use,
    // and the dynamic ones; the constraint events, and those in use.
    virtual Zyn::ZynResult_22_3 getLoadItems(appfw::IEntities& loadEvents, appfw::IEntities& inUse,
                                             appfw::IEntities& dynamic) = 0;
    virtual Zyn::ZynResult_22_3 getConstraintItems(appfw::IEntities& constraintEvents,
                                                   appfw::IEntities& inUse) = 0;
    virtual host::TwoFlagRecord getInertiaRelief() = 0;
    virtual host::TwoFlagRecord getResidualVectors() = 0;
    // The definition the step of the type key uses for a load event, or empty; setting an empty
    // definition switches the load event off in that step.
    virtual EntityPointer getStepLoadDefinition(const icu::UnicodeString& stepTypeKey,
                                                const EntityPointer& loadEvent) = 0;
    virtual Zyn::ZynResult_22_3 setStepLoadDefinition(const icu::UnicodeString& stepTypeKey,
                                                      const EntityPointer& loadEvent,
                                                      const EntityPointer& definition) = 0;
    // Switches a constraint event on or off in every step.
    virtual Zyn::ZynResult_22_3 setConstraintActive(const EntityPointer& constraintEvent, bool active) = 0;
    // The settings entity of one step (`host::SettingsPart`), or empty when the scenario has no
    // such step or the step's settings have no entity yet.
    virtual EntityPointer getSimSettingsPart(std::int32_t part) = 0;
    // The settings entity of the frequency-response step.
    virtual EntityPointer getDynamicSimSettings() = 0;
    ~ISeqDynamicScenarioEntityInterface() override = default;
};

// A study: the scenarios of one investigation under one node of the browser.
class IStudyEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IStudyEntity",
                                                        {0x4b91e6d02c7a4f85, 0x9a3e1c7d05b2f468}};
    virtual void setStudyName(const icu::UnicodeString& name) = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    virtual icu::UnicodeString getDescription() = 0;
    ~IStudyEntityInterface() override = default;
};

// The manager of the studies: which one is current (new scenarios go there).
class IStudyEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IStudyEntityManager",
                                                        {0xd5a20f7e94c14b38, 0x86c1e3b97a0d2f54}};
    // The entity id of the current study; 0 when the model has none.
    virtual std::int32_t getCurrentStudyId() = 0;
    // Makes the study of the id current; an id that names no study changes nothing.
    virtual void setCurrentStudy(std::int32_t id) = 0;
    // The live study of the id, or empty.
    virtual EntityPointer getStudy(std::int32_t id) = 0;
    ~IStudyEntityManagerInterface() override = default;
};

// An entity that stands for another in a scenario's tree (its model representation).
class IRefEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IRefEntity",
                                                        {0x1e7c94a3b05d4f62, 0xa8d2f16e3c709b45}};
    virtual EntityPointer getReferencedEntity() = 0;
    ~IRefEntityInterface() override = default;
};

class IRefEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IRefEntityManager",
                                                        {0x6c3f0a95d2e74b18, 0xb49e7d21a5c03f86}};
    // A new reference to the entity, not yet under a parent; `code` is reserved (0). Empty for an
    // empty entity.
    virtual Zyn::ZynSmartPointer<IRefEntityInterface> makeReference(std::int32_t code,
                                                                    const EntityPointer& entity) = 0;
    ~IRefEntityManagerInterface() override = default;
};

// Questions about scenarios that several services ask.
class ScenarioHelper {
  public:
    // The entity of the model representation the scenario is set up for, or empty; `entities`
    // receives that entity and the references that stand for it in the scenario's tree.
    static EntityPointer getSimRepEntity(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario, appfw::IEntities& entities);
    // Whether a run left results on the scenario (a results entity on it or one of its events).
    static bool hasResultData(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario);
    // Where what is placed on the scenario's results in post mode goes: the scenario's usage, empty
    // for no scenario and for one without results.
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMUsageScenarioInterface> getUsageScenario(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario);
    // The first event of a step, or empty.
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> getEventScenario(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& step);
    // Bring every scenario's load events (with their loads), respectively its constraint events, up
    // to date with the model before a panel lists them. They change nothing: every reader passes
    // over an event that has left the model, and its switches come back with it.
    static void refreshLoadRegions();
    static void refreshConstraintRegions();
};

// What a scenario may use, read once when the cache is made: the constraint events and the load
// events with whether the scenario uses each. A cache of no scenario holds nothing.
class AvailableEventsCache {
  public:
    explicit AvailableEventsCache(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario);

    const Zyn::EOM::ScenarioEventRecords& constraintEvents() const { return constraintEvents_; }
    const Zyn::EOM::ScenarioEventRecords& loadEvents() const { return loadEvents_; }

  private:
    Zyn::EOM::ScenarioEventRecords constraintEvents_;
    Zyn::EOM::ScenarioEventRecords loadEvents_;
};

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

// The two flags in order.
template <>
struct ZynValueMarshalling<host::TwoFlagRecord> {
    using Value = host::TwoFlagRecord;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
