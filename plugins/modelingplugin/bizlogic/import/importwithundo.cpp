// The import of one or more files as one undo step: every way it fails puts the model back.

#include <chrono>
#include <utility>

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/import/importkeys.h"
#include "host/api/keys/coordinates.h"
#include "host/api/logging/loghelper.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/solver/importsummary.h"
#include "host/api/undo/undoredoservice.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynicoordinatesystembizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/import/bdfimportundoredo.h"
#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace bulk = Zyn::Nalv::ImportBulk;
namespace key = host::importkey;

// Status that importBDFModelWithUR tells apart from other failures, so that a cancelled import
// ends without an error in the log.
constexpr int ImportCancelled = 30061;
constexpr const char16_t* ImportLabel = u"Import bulk data";

// Keeps the coordinate-system service from reacting to each system the import makes, and lets it
// react again however the import ends.
class CoordinateNotificationsOff {
  public:
    CoordinateNotificationsOff() {
        IBizlogicFactory* factory = host::InterfaceStub::getIBizlogicFactory();
        // The service stays null when there is no factory or the cast does not fit, and both
        // constructor and destructor then do nothing. The pointer is borrowed and never deleted
        // here.
        service_ = factory == nullptr ? nullptr
                                      : dynamic_cast<ZynICoordinateSystemBizLogicInterface*>(
                                            factory->getBizlogic(host::commandname::CreateCoordinateSystem));
        if (service_ != nullptr) {
            service_->setChangeNotification(false);
        }
    }
    // A copy would switch the notifications back on when it is destroyed, while the import is
    // still running.
    CoordinateNotificationsOff(const CoordinateNotificationsOff&) = delete;
    CoordinateNotificationsOff& operator=(const CoordinateNotificationsOff&) = delete;
    ~CoordinateNotificationsOff() {
        if (service_ != nullptr) {
            service_->setChangeNotification(true);
        }
    }

  private:
    ZynICoordinateSystemBizLogicInterface* service_ = nullptr;
};

// Ends the import record when the import ends, however it ends, after the model was put back.
class ImportRecordClosing {
  public:
    // The flag is held by reference because the import changes it after this object is built; the
    // destructor must see the last value.
    ImportRecordClosing(ImportBDFBizLogic& service, bool& messagesReported)
        : service_(service), messagesReported_(messagesReported) {}
    ImportRecordClosing(const ImportRecordClosing&) = delete;
    ImportRecordClosing& operator=(const ImportRecordClosing&) = delete;
    ~ImportRecordClosing() { service_.finishImportRecord(messagesReported_); }

  private:
    ImportBDFBizLogic& service_;
    bool& messagesReported_;
};

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Hands the import's undo step, with the references of what it made, to the undo service.
void pushImportStep(const icu::UnicodeString& filePaths, std::uint32_t importOption,
                    const ImportBDFBizLogic::Entities& entities) {
    // The undo step keeps references, not the entity pointers themselves.
    Zyn::ZynSequence<host::EntityReference> created;
    for (const auto& entity : entities) {
        created.push_back(entity->getEntityReference());
    }
    const Zyn::ZynSmartPointer<BdfImportUndoRedo> command(
        new BdfImportUndoRedo(filePaths, importOption, std::move(created)));
    // The command's own undo and redo do nothing: the journal puts the whole import back alone.
    (void)host::UndoRedoService::instance().push(host::UndoRedoService::Command(command),
                                                 icu::UnicodeString(ImportLabel),
                                                 host::UndoRedoService::CommandTurn::AfterRestore);
}

}  // namespace

void ImportBDFBizLogic::importBDFModelWithUR(Result& result, const icu::UnicodeString& filePaths,
                                             std::uint32_t importOption, bool pushUndo,
                                             bool& messagesReported, Entities& entities,
                                             std::int32_t unitSystem) {
    // The order of these locals matters, as they are destroyed in reverse: first the change scope,
    // which puts back an uncommitted model, then the record closing, and last this one, so
    // coordinate-system notifications stay off during the rollback too.
    const CoordinateNotificationsOff coordinates;
    // Must come before the closing object exists, because finishImportRecord measures from the
    // start clock set here.
    resetImportRecord(importOption);
    const ImportRecordClosing closing(*this, messagesReported);
    host::UndoRedoService::ChangeScope change;
    host::InterfaceStub::getPMAccessManager()
        ->getPresentationModel(key::IdConflictModel)
        ->setValue(key::ConflictValue, Zyn::ZynAny_22_3(static_cast<std::int32_t>(bulk::OffsetAll)));

    // Has to be taken before the files are read; afterwards old and new sensors could not be told
    // apart.
    const auto sensorsBefore = sensorReferences();
    ImportedFiles imported;
    bool hasMessages = false;
    importBulkDataFiles(result, filePaths, importOption, imported, unitSystem, hasMessages);
    // Tested before the general failure check, which would log an error. Clearing the flag also
    // keeps finishImportRecord from publishing a summary.
    if (result.status() == ImportCancelled) {
        messagesReported = false;
        return;
    }
    if (!result.isOk()) {
        // Passes on whether reading produced messages; when it did, the closing object publishes
        // the summary as this function returns.
        messagesReported = hasMessages;
        host::LogHelper::instance().logMessage(static_cast<int>(host::LogLevel::Error),
                                               "parse Ferlisk input file paths fail: %s", utf8(filePaths));
        return;
    }
    // Paths and objects are parallel lists matched by index, so two paths with one object list are
    // refused, as is an import without paths.
    if (imported.paths.empty() || imported.paths.size() != imported.objects.size()) {
        result = Result::failure();
        return;
    }
    // Mesh preparation reports into its own result, so a failure there does not stop the import.
    Result meshes;
    prepareImportedMeshes(meshes, imported);
    // The same list goes through collectAssemblyEntities and then to readAssemblyConnectors, so
    // keep these two calls in this order.
    Assemblies met;
    Entities assemblies;
    collectAssemblyEntities(imported.assemblies, met, assemblies, true);
    for (const auto& assembly : assemblies) {
        entities.push_back(assembly);
    }
    readAssemblyConnectors(met, entities);
    importTimeHistories();
    // The parts need a list of their own: buildImportedPartEntities hands its whole list to the
    // browser as parts, and the assemblies already in entities would go along with them.
    Entities parts;
    buildImportedPartEntities(result, imported, importOption, parts, true);
    if (!result.isOk()) {
        return;
    }
    for (const auto& part : parts) {
        entities.push_back(part);
    }
    displayImportedAttributes(imported, entities);
    listImportedSensors(sensorsBefore, entities);
    readFileConnectors(imported, entities);
    attachImportedPointMasses(imported, entities, true);
    wrapImportedScenarios(imported, entities);
    refreshViewAfterImport();
    // Up to here an early return undoes the import. The commit comes before the undo step is
    // pushed, and without pushUndo the changes stay but no step is added here.
    change.commit();
    if (pushUndo) {
        pushImportStep(filePaths, importOption, entities);
    }
    result = {};
}

void ImportBDFBizLogic::resetImportRecord(std::uint32_t importOption) {
    // Records left from an earlier import would otherwise show up in this one's summary.
    fileRecords_.clear();
    directTextInput_ = {};
    startTime_ =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The wall clock above gives the start time to report; this steady clock measures the
    // duration, which a change of the system time cannot distort.
    startClock_ = std::chrono::steady_clock::now();
    importOption_ = importOption;
}

// The elapsed time is stored for every import, the summary published only when the flag is set.
// Either way the flag is false afterwards, so the caller gets it back cleared.
void ImportBDFBizLogic::finishImportRecord(bool& messagesReported) {
    // Keeps fractions of a second: 2500 milliseconds become 2.5.
    elapsedSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - startClock_).count();
    if (!messagesReported) {
        return;
    }
    // The file list starts empty and is filled below with the records alone; the paths that key
    // them are not copied separately.
    bulk::ImportSummary summary{startTime_, elapsedSeconds_, importOption_, {}, directTextInput_};
    for (const auto& [path, record] : fileRecords_) {
        summary.files.push_back(record);
    }
    Zyn::ZynAny_22_3 value;
    value <<= summary;
    host::InterfaceStub::getPMAccessManager()
        ->getPresentationModel(key::SummaryModel)
        ->setValue(key::SummaryData, value);
    messagesReported = false;
}

BdfImportUndoRedo::BdfImportUndoRedo(icu::UnicodeString filePaths, std::uint32_t importOption,
                                     Zyn::ZynSequence<host::EntityReference> created)
    : URBase(icu::UnicodeString(ImportLabel)),
      filePaths_(std::move(filePaths)),
      importOption_(importOption),
      created_(std::move(created)) {}

}  // namespace drovek::vorla::plugin::modeling
