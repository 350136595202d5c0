// The import of one or more files as one undo step: every way it fails puts the model back.

#include <utility>

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/import/importkeys.h"
#include "host/api/keys/coordinates.h"
#include "host/api/logging/loghelper.h"
#include "host/api/panels/pmaccessmanager.h"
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

constexpr int kImportCancelled = 30061;
constexpr const char16_t* kImportLabel = u"Import bulk data";

// Keeps the coordinate-system service from reacting to each system the import makes, and lets it
// react again however the import ends.
class CoordinateNotificationsOff {
  public:
    CoordinateNotificationsOff() {
        IBizlogicFactory* factory = host::InterfaceStub::getIBizlogicFactory();
        service_ = factory == nullptr ? nullptr
                                      : dynamic_cast<ZynICoordinateSystemBizLogicInterface*>(
                                            factory->getBizlogic(host::commandname::CreateCoordinateSystem));
        if (service_ != nullptr) {
            service_->setChangeNotification(false);
        }
    }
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

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

void ImportBDFBizLogic::importBDFModelWithUR(Result& result, const icu::UnicodeString& filePaths,
                                             std::uint32_t importOption, bool pushUndo,
                                             bool& messagesReported, Entities& entities,
                                             std::int32_t unitSystem) {
    const CoordinateNotificationsOff coordinates;
    host::UndoRedoService::ChangeScope change;
    fileRecords_.clear();
    importOption_ = importOption;
    host::InterfaceStub::getPMAccessManager()
        ->getPresentationModel(key::IdConflictModel)
        ->setValue(key::ConflictValue, Zyn::ZynAny_22_3(static_cast<std::int32_t>(bulk::OffsetAll)));

    ImportedFiles imported;
    bool hasMessages = false;
    importBulkDataFiles(result, filePaths, importOption, imported, unitSystem, hasMessages);
    if (result.status() == kImportCancelled) {
        messagesReported = false;
        return;
    }
    if (!result.isOk()) {
        messagesReported = hasMessages;
        host::LogHelper::instance().logMessage(static_cast<int>(host::LogLevel::Error),
                                               "parse Ferlisk input file paths fail: %s", utf8(filePaths));
        return;
    }
    if (imported.paths.empty() || imported.paths.size() != imported.objects.size()) {
        result = Result::failure();
        return;
    }
    buildImportedPartEntities(imported, entities);
    displayImportedAttributes(imported, entities);
    change.commit();
    if (pushUndo) {
        Zyn::ZynSequence<host::EntityReference> created;
        for (const auto& entity : entities) {
            created.push_back(entity->getEntityReference());
        }
        const Zyn::ZynSmartPointer<BdfImportUndoRedo> command(
            new BdfImportUndoRedo(filePaths, importOption, std::move(created)));
        (void)host::UndoRedoService::instance().push(host::UndoRedoService::Command(command),
                                                     icu::UnicodeString(kImportLabel));
    }
    result = {};
}

BdfImportUndoRedo::BdfImportUndoRedo(icu::UnicodeString filePaths, std::uint32_t importOption,
                                     Zyn::ZynSequence<host::EntityReference> created)
    : URBase(icu::UnicodeString(kImportLabel)),
      filePaths_(std::move(filePaths)),
      importOption_(importOption),
      created_(std::move(created)) {}

}  // namespace drovek::vorla::plugin::modeling
