// Each file of an import through the host's bulk import, and the preview of one file.

#include "framework/appframe/pluginsupport/helpers/classes/idl/serviceproviderhelper.h"
#include "framework/bindings/variantmarshalling.h"
#include "host/api/assembly/part.h"
#include "host/api/base/servicehelper.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/import/importkeys.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/options/defaultoptions.h"
#include "host/api/options/iframeworkaccessinterface.h"
#include "host/api/options/zynioptionmanagerinterface.h"
#include "host/api/panels/pmaccessmanager.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynisysdampingbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace bulk = Zyn::Nalv::ImportBulk;
namespace key = host::importkey;

// The model lock an import holds while the host reads its files.
constexpr std::uint32_t ModelLock = 1;
// The messages that end an import: the user's cancel of the id question, and a refused card.
constexpr int ImportCancelled = 30061;
constexpr int CardRefused = 30098;
// The question an import that made many objects asks, its button and its title.
constexpr int ManyObjects = 30097;
constexpr const char* ManyObjectsButton = "10076";
constexpr const char* ManyObjectsTitle = "10077";

using ImportService = Zyn::ZynSmartPointer<bulk::ZynIImportBulkInterface>;

ImportService importService() {
    return softCast<bulk::ZynIImportBulkInterface>(host::ServiceHelper::getNalvImportBulk());
}

// An imported model without damping tables gets the preset one.
void makeSureOfDampingTables() {
    const auto registry = softCast<ZynIBizLogicInterface>(host::ServiceHelper::getBizLogicService());
    if (!registry) {
        return;
    }
    const auto damping = softCast<ZynISysDampingBizLogicInterface>(
        registry->getFeatureService(host::commandname::CreateDampingTable));
    if (damping) {
        // The list is dropped on return: the call is made for what getDampingTables does to the
        // model, not for its answer. A missing service skips the step and does not stop the
        // import.
        appfw::IEntities tables;
        damping->getDampingTables(tables);
    }
}

std::int32_t conflictChoice() {
    const auto* model = host::InterfaceStub::getPMAccessManager()->getPresentationModel(key::IdConflictModel);
    // Without a stored answer the choice is OffsetAll, so an import in which no id question was
    // answered goes on.
    std::int32_t choice = bulk::OffsetAll;
    if (model->hasValue(key::ConflictValue)) {
        (void)(model->getValue(key::ConflictValue) >>= choice);
    }
    return choice;
}

// The user's answer when an import made at least the threshold's number of objects: true to keep
// them. An option that cannot be read bounds nothing.
bool goOnWith(std::int64_t objects) {
    Zyn::ZynSmartPointer<appfw::IFrameworkAccessInterface> access;
    access.narrowFrom(host::ServiceHelper::getFrameworkAccess().target(), false);
    const auto options =
        access ? access->getOptionManager() : Zyn::ZynSmartPointer<Zyn::ZynIOptionManagerInterface>();
    std::int64_t threshold = 0;
    // The count is compared with the threshold itself: at a threshold of 1000, 999 objects pass
    // without a question and 1000 bring it up. The question names the threshold, not the number of
    // objects.
    if (!options || !options->getInt64Value(host::options::ImportThresholdNumber, threshold).isOk() ||
        objects < threshold) {
        return true;
    }
    const auto text =
        host::LocalStr(ManyObjects).format(icu::UnicodeString::fromUTF8(std::to_string(threshold)));
    return host::MessageHandler::showPopMessage(text.getUStr(), host::Severity::Warning,
                                                host::LocalStr(ManyObjectsButton).getUStr(),
                                                host::LocalStr(ManyObjectsTitle).getUStr())
        .isOk();
}

// Where the model keeps one instance of a part, the instance takes the part's name, unless the
// application works with several instances of a part.
void nameSoleInstances(const Zyn::EOM::IEOMObjectSequence& objects) {
    Zyn::ZynSmartPointer<appfw::IFrameworkAccessInterface> access;
    access.narrowFrom(host::ServiceHelper::getFrameworkAccess().target(), false);
    bool multiInstances = false;
    // Without framework access nothing is renamed. An option that cannot be read counts as
    // switched off, and the naming goes ahead.
    if (!access || (access->getBooleanOption(host::options::EnableMultiInstances, multiInstances).isOk() &&
                    multiInstances)) {
        return;
    }
    for (const auto& object : objects) {
        const auto part = softCast<Zyn::EOM::IEOMPartInterface>(object);
        const auto instances = part ? part->getInstances() : Zyn::EOM::IEOMObjectSequence();
        // An object that is no part has an empty list here and is passed over, as is a part with
        // two or more instances, which would otherwise all bear one name.
        if (instances.size() == 1) {
            (void)instances[0]->setName(part->getName());
        }
    }
}

}  // namespace

void ImportBDFBizLogic::importBulkDataFiles(Result& result, const icu::UnicodeString& filePaths,
                                            std::uint32_t importOption, ImportedFiles& imported,
                                            std::int32_t unitSystem, bool& hasMessages) {
    // The lock lasts until this method returns, so it covers all the files and also the question
    // about many objects at the end.
    const auto lock = appfw::ServiceProviderHelper::getModelScopedLock(ModelLock);
    Zyn::ZynSequence<icu::UnicodeString> paths;
    result = parseFilePaths(filePaths, paths);
    if (!result.isOk()) {
        return;
    }
    host::UnitSystemData fileUnits;
    result = host::SystemUnit().getUnitSystemDataByLocalID(unitSystem, fileUnits);
    if (!result.isOk()) {
        return;
    }
    for (const auto& path : paths) {
        // The first file that fails ends the import with its result, and later paths are not read.
        // What earlier files brought stays in imported, so the caller has to go by result.
        if (!importOneFile(result, path, importOption, fileUnits, imported, hasMessages)) {
            return;
        }
    }
    // The threshold applies to the import as a whole: two files with 600 objects each count as
    // 1200. The question comes after the last file, when the objects already exist, and a refusal
    // turns the result into a failure.
    std::int64_t objects = 0;
    for (const auto& file : imported.objects) {
        objects += static_cast<std::int64_t>(file.size());
    }
    result = goOnWith(objects) ? Result() : Result::failure();
}

bool ImportBDFBizLogic::importOneFile(Result& result, const icu::UnicodeString& path,
                                      std::uint32_t importOption, const host::UnitSystemData& fileUnits,
                                      ImportedFiles& imported, bool& hasMessages) {
    host::UnitSystemData baseUnits;
    (void)host::SystemUnit().getBaseUnitSystem(baseUnits);
    // The path is set before the service runs, because the service is given this object as its
    // preview and user query interface and can call back while it reads.
    currentFilePath_ = path;
    makeSureOfDampingTables();
    bulk::ImportOutputs outputs;
    Result fileResult;
    const auto service = importService();
    if (service) {
        service->importFile(fileResult, path, importOption, nullptr, fileUnits, baseUnits, {},
                            Zyn::ZynSmartPointer<bulk::ZynIImportBulkPreviewInterface>(this), true,
                            Zyn::ZynSmartPointer<Zyn::Nalv::ZynINalvUserQueryInterface>(this), outputs);
    } else {
        fileResult = Result::failure();
    }
    // The choice is read after the import call, as the id question can come up during it. A cancel
    // returns before a record is made, so the cancelled file has no entry in fileRecords_.
    const auto choice = conflictChoice();
    if (choice == bulk::CancelImport) {
        result = host::MessageHandler::createZynResult(ImportCancelled);
        return false;
    }
    setIDConflictOption(static_cast<std::uint32_t>(choice));
    auto& record = fileRecords_[path];
    // Messages are taken over before the outcome is tested, so a refused file keeps them as well.
    // hasMessages is only ever raised here, so one file with messages is enough for the whole
    // import.
    if (!outputs.messages.empty()) {
        record.messages = joinImportMessages(outputs.messages);
        hasMessages = true;
    }
    // The summary names each file it lists with its outcome, a refused file too: an entry without
    // them would show the refused file as one imported without a fault.
    record.filePath = path;
    record.outcome = fileResult;
    if (!fileResult.isOk()) {
        // Flagged cards take precedence over the file's own result, so the user reads of a refused
        // card and not of a general failure. Nothing of a failed file enters imported.
        result = flaggedCardCount() ? host::MessageHandler::createZynResult(CardRefused) : fileResult;
        return false;
    }
    nameSoleInstances(outputs.objects);
    // Objects and paths each get one entry per imported file, so equal positions belong to the
    // same file. Scenarios and assemblies are added only where the file has one, and events are
    // joined into one list, so their positions do not tell the file.
    imported.objects.push_back(outputs.objects);
    for (const auto& event : outputs.events) {
        imported.events.push_back(event);
    }
    if (outputs.scenario) {
        imported.scenarios.push_back(outputs.scenario);
    }
    if (outputs.assembly) {
        imported.assemblies.push_back(outputs.assembly);
    }
    imported.paths.push_back(path);
    record.longDetails = outputs.longDetails;
    record.shortDetails = outputs.shortDetails;
    return true;
}

ImportBDFBizLogic::Result ImportBDFBizLogic::previewBDFModel(const icu::UnicodeString& filePath,
                                                             Zyn::ZynAny_22_3& previewData) {
    // The mode is set before the host reads the file, since the same object serves the host's
    // callbacks in a preview and in an import.
    mode_ = Mode::Preview;
    currentFilePath_ = filePath;
    host::UnitSystemData baseUnits;
    (void)host::SystemUnit().getBaseUnitSystem(baseUnits);
    if (const auto service = importService()) {
        bulk::ImportOutputs outputs;
        Result ignored;
        // The base units stand in for the file's units too, so no unit system has to be chosen for
        // a preview. Neither the result nor the outputs are used: the preview comes from
        // previewData_, and the method returns a default result however the read went.
        service->previewFile(ignored, filePath, 0, nullptr, baseUnits, baseUnits, {},
                             Zyn::ZynSmartPointer<bulk::ZynIImportBulkPreviewInterface>(this), true,
                             Zyn::ZynSmartPointer<Zyn::Nalv::ZynINalvUserQueryInterface>(this), outputs);
    }
    previewData = previewData_;
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
