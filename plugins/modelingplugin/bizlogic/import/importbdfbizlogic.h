#pragma once
// The service behind the import panel: it imports the bulk-data files the user names into the model
// as one undoable step, previews a file, and keeps the choice for ids that collide with the model's.
// It reads no file itself: the host's bulk import reads each deck and calls back into this service
// with the deck's scan (`reportPreview`) and, when ids collide, with its question (`query`, which
// shows the sync dialog). A failing, cancelled or refused import puts the model back as it was. The
// registry makes the one instance on the first request and keeps it.

#include <unicode/unistr.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynany.h"
#include "host/api/loads/loadevents.h"
#include "host/api/mesh/continuousmesh.h"
#include "host/api/mesh/femservice.h"
#include "host/api/model/entity.h"
#include "host/api/model/eommodel.h"
#include "host/api/model/eomobject.h"
#include "host/api/solver/importsummary.h"
#include "host/api/solver/zyniimportbulkinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/importbdfbizlogicbase.h"

namespace drovek::vorla::plugin::modeling {

// What the import of one file came to.
using FileImportRecord = Zyn::Nalv::ImportBulk::FileImportRecord;

class ImportBDFBizLogic final : public generated::ImportBDFBizLogicBase {
  public:
    using Entities = appfw::IEntities;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    using CardCounts = Zyn::Nalv::ImportBulk::CardCountRecords;
    using Assemblies = std::vector<Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssemblyInterface>>;

    // What one import run hands on to its post-processing, one entry per imported file.
    struct ImportedFiles {
        std::vector<Zyn::EOM::IEOMObjectSequence> objects;
        Entities events;  // the load and constraint events of every file, in order
        std::vector<Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>> scenarios;
        Assemblies assemblies;
        Zyn::ZynSequence<icu::UnicodeString> paths;
    };

    enum class Mode : std::uint32_t { Import = 0, Preview = 1, ImportWithPreviewData = 2 };

    explicit ImportBDFBizLogic(Zyn::Framework::ZynIFactoryAccess* access);

    Result importBDFModel(const icu::UnicodeString& filePaths, std::uint32_t importOption,
                          std::uint32_t unitSystem, bool& messagesReported) override;
    Result importBDFModelWithPreviewData(const icu::UnicodeString& filePaths, const CardSelection& selection,
                                         std::uint32_t importOption, std::uint32_t unitSystem,
                                         bool& messagesReported) override;
    Result previewBDFModel(const icu::UnicodeString& filePath, Zyn::ZynAny_22_3& previewData) override;
    std::uint32_t setIDConflictOption(std::uint32_t value) override;
    std::uint32_t getIDConflictOption() override { return idConflictOption_; }

    // The host's question about colliding ids: shows the sync dialog (or, without a user
    // interface, answers with the option held) and answers the user's choice.
    void query(const std::string& question, const Zyn::ZynAny_22_3& parameters,
               Zyn::ZynAny_22_3& answer) override;
    void reportPreview(Zyn::ZynResult_22_3& result, CardCounts& cardCounts,
                       const Zyn::Nalv::ImportBulk::LongDetailRecords& cardErrors,
                       const Zyn::ZynSequence<icu::UnicodeString>& otherErrors,
                       const Zyn::Nalv::ImportBulk::SplitInfo& split,
                       const Zyn::Nalv::ImportBulk::Extents& extents,
                       const Zyn::Nalv::ImportBulk::PropertyRanges& properties,
                       const Zyn::Nalv::ImportBulk::LoadResultants& loads, const void* reserved,
                       bool& stop) override;

    // The import with or without its undo step; the entities it made are appended to `entities`.
    void importBDFModelWithUR(Result& result, const icu::UnicodeString& filePaths, std::uint32_t importOption,
                              bool pushUndo, bool& messagesReported, Entities& entities,
                              std::int32_t unitSystem);

    // Splits "a.bdf;b.bdf" into its paths; fails when there is none.
    static Result parseFilePaths(const icu::UnicodeString& filePaths,
                                 Zyn::ZynSequence<icu::UnicodeString>& paths);
    // A file's messages as one text, each two separated by a line feed and a carriage return.
    static Zyn::ZynSequence<icu::UnicodeString> joinImportMessages(
        const Zyn::ZynSequence<icu::UnicodeString>& messages);

    const std::map<icu::UnicodeString, FileImportRecord>& fileRecords() const { return fileRecords_; }

    // Starts the import record of a new import: its files' records and direct text input emptied,
    // its start taken, its option kept.
    void resetImportRecord(std::uint32_t importOption);
    // Ends it: takes the time the import took and, when `messagesReported` is set, hands the import
    // summary to the host's summary panel and clears the flag.
    void finishImportRecord(bool& messagesReported);

  private:
    void importBulkDataFiles(Result& result, const icu::UnicodeString& filePaths, std::uint32_t importOption,
                             ImportedFiles& imported, std::int32_t unitSystem, bool& hasMessages);
    // One file through the host's import; false when the import must stop with `result`.
    bool importOneFile(Result& result, const icu::UnicodeString& path, std::uint32_t importOption,
                       const host::UnitSystemData& fileUnits, ImportedFiles& imported, bool& hasMessages);
    // Marks the mesh bodies of each imported part as imported, gives each that holds no continuous
    // mesh yet one of its FE meshes, numbered on from the model's meshes, prepares each body as
    // `prepareMeshBody` does, and gives the part's bodies one colour: the next of the continuous
    // meshes' palette when parts are coloured by body, else the colour of the part's first instance.
    static void prepareImportedMeshes(Result& result, const ImportedFiles& imported);
    // A body of free nodes and no elements gets an FE mesh of those nodes inside a continuous
    // mesh, both flagged as the body's node mesh; an FE mesh it holds without number and elements
    // is taken for it, and the first continuous mesh it holds gathers it. Other bodies are left.
    static void prepareMeshBody(const host::MeshBodyPointer& body);
    // The body's meshes, in order: those that answer that they are continuous into `continuous`, the
    // others (a failed answer too) into `feMeshes`. Both lists are emptied first.
    static void splitMeshBodyMeshes(const host::MeshBodyPointer& body,
                                    Zyn::ZynSequence<host::ContinuousMeshPointer>& continuous,
                                    host::FEMeshSequence& feMeshes);
    // Whether the user's options colour each new body apart; false when the option cannot be read.
    static bool isAutoColorByBody();
    // Walks the assemblies and the sub-assemblies they place, each once, and gathers them in `met`:
    // each entity of an instance of a part or sub-assembly among the children of the entity of an
    // assembly's first instance is linked under it. `result` ends with the entities of the first
    // instances of `assemblies` (those of sub-assemblies hang under them), which the top-level call
    // also shows in the browser.
    static void collectAssemblyEntities(const Assemblies& assemblies, Assemblies& met, Entities& result,
                                        bool topLevel);
    // The connectors the decks defined on the assemblies met, and then on the parts of each file,
    // made with their entities and appended to `entities`.
    static void readAssemblyConnectors(const Assemblies& met, Entities& entities);
    static void readFileConnectors(const ImportedFiles& imported, Entities& entities);
    // The entities of each file's parts, appended to `entities`: a file split into a part per
    // property that made more than one part has them under one group named after the file, any
    // other file its parts by themselves. With `addToBrowser` they are shown at the top of the
    // model tab. It always succeeds.
    static void buildImportedPartEntities(Result& result, const ImportedFiles& imported,
                                          std::uint32_t importOption, Entities& entities, bool addToBrowser);
    // Shows what the import made in the browser while the panels that list it hold their refresh
    // and the model is locked: the materials and sections, and the load and constraint events.
    // Then the markers of variable pressures take the model's range, and the attributes of each
    // imported part and the model's objects that have no entity yet follow.
    static void displayImportedAttributes(const ImportedFiles& imported, Entities& entities);
    // The materials and shell sections the import made, under their groups, each material in the
    // next colour of the materials' palette: by themselves, or gathered as their group's members
    // when the user checked the aggregate display pattern; then, in the plain pattern, the beam
    // shapes and spans.
    static void displayMaterialsAndSections(Entities& entities);
    // The properties each imported part's associations assign, their marks and nodes brought up
    // to date, appended to `entities`.
    static void wrapPartAttributes(const ImportedFiles& imported, Entities& entities);
    // Marks each member of the list the first entity holds (a group of the aggregate display) as
    // assigned; members that take no assignment are skipped, and an empty list does nothing.
    static void markListMembersAssignable(const Entities& entities);
    // Gives the model's coordinate systems that have no entity theirs, as they stand, shows them in
    // the browser under their groups, and answers them in `entities`; an empty model handle loads
    // nothing.
    static void loadModelObjectsToBrowser(Entities& entities, const Zyn::ZynIService& model);
    // Places the entity of each beam shape that a beam-shape container of the model holds under
    // the model's beam-shape group.
    static void wrapBeamShapes(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelInterface>& model);
    // Gives each beam span of the model `container` stands for that has no entity its entity, through
    // the beam-span manager, and appends those entities to `entities`.
    static void wrapBeamSpans(
        const Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IContainerInterface>& container,
        Entities& entities);
    // Gives each entity the next colour of its type's palette, as its colour and its original one.
    static void assignAutomaticColors(const Entities& entities);
    // Shows the imported load and constraint events under the model's load and constraint groups,
    // each group's node made first where it has none; the groups shown so join `entities`.
    static void displayImportedEvents(const ImportedFiles& imported, Entities& entities);
    // The point-mass container of each imported part's first instance, linked under the instance
    // and appended to `entities` (its point masses are reached through it), with its point masses
    // shown in the view; the containers join the browser when `addToBrowser` is set.
    static void attachImportedPointMasses(const ImportedFiles& imported, Entities& entities,
                                          bool addToBrowser);
    // The last imported scenario's direct text input into the import record, and every imported
    // scenario's entity under the study; a framework exception on the way is logged and ends the
    // step, keeping the entities made before it.
    void wrapImportedScenarios(const ImportedFiles& imported, Entities& entities);
    // Gives each enforced motion of the model that was imported with frequency dependences and no
    // history over time a history of each dependence, its inverse Fourier transform. A motion that
    // names more excited components than it has dependences is left as it is.
    static void importTimeHistories();
    // Appends the five sections of the scenario's direct text input to the import record, each
    // section's lines joined by "\r\n", empty where the scenario has none.
    void readDirectTextInput(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario);
    // Each scenario made to depend on the load and constraint events its steps apply, and its
    // entity, linked under the current study (under nothing without one), in `entities`, in the
    // order of `scenarios`; a scenario of a kind without an entity is left out.
    static void wrapScenairoEntities(
        const std::vector<Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>>& scenarios,
        Entities& entities);
    // The cross-section sensors the import made, for its undo step: their container when the
    // container is new and not yet in the browser, else the new sensors in it. Sensors that were
    // there before the import (`sensorsBefore`) are never listed.
    static void listImportedSensors(const std::vector<host::EntityReference>& sensorsBefore,
                                    Entities& entities);
    // The references of the model's cross-section sensors and their container, as they stand now.
    static std::vector<host::EntityReference> sensorReferences();
    // Frames the whole model in the view once every imported entity exists.
    static void refreshViewAfterImport();
    bool flaggedCardCount() const;

    std::uint32_t importOption_ = 0;
    std::int64_t startTime_ = 0;
    std::chrono::steady_clock::time_point startClock_;
    double elapsedSeconds_ = 0.0;
    Zyn::ZynSequence<icu::UnicodeString> directTextInput_;
    std::map<icu::UnicodeString, FileImportRecord> fileRecords_;
    icu::UnicodeString currentFilePath_;
    Mode mode_ = Mode::Import;
    CardCounts cardSelection_;
    Zyn::ZynAny_22_3 previewData_;
    std::uint32_t idConflictOption_ = Zyn::Nalv::ImportBulk::OffsetAll;
};

}  // namespace drovek::vorla::plugin::modeling
