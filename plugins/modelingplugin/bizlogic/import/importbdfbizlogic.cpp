#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

#include <algorithm>

#include "framework/bindings/variantmarshalling.h"
#include "host/api/base/databunch.h"
#include "host/api/base/pluginenv.h"
#include "host/api/base/servicehelper.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/import/importkeys.h"
#include "host/api/panels/pmaccessmanager.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace bulk = Zyn::Nalv::ImportBulk;
namespace key = host::importkey;

constexpr UChar PathSeparator = u';';
constexpr std::uint32_t LargestConflictOption = bulk::OffsetAll;

host::PresentationModel* conflictModel() {
    return host::InterfaceStub::getPMAccessManager()->getPresentationModel(key::IdConflictModel);
}

template <typename Value, std::size_t Size>
Zyn::ZynSequence<Value> sequenceOf(const std::array<Value, Size>& values) {
    Zyn::ZynSequence<Value> sequence;
    for (const auto value : values) {
        sequence.push_back(value);
    }
    return sequence;
}

}  // namespace

ImportBDFBizLogic::ImportBDFBizLogic(Zyn::Framework::ZynIFactoryAccess* access)
    : generated::ImportBDFBizLogicBase(access) {}

ImportBDFBizLogic::Result ImportBDFBizLogic::importBDFModel(const icu::UnicodeString& filePaths,
                                                            std::uint32_t importOption,
                                                            std::uint32_t unitSystem,
                                                            bool& messagesReported) {
    mode_ = Mode::Import;
    Result result;
    Entities entities;
    importBDFModelWithUR(result, filePaths, importOption, true, messagesReported, entities,
                         static_cast<std::int32_t>(unitSystem));
    return result;
}

ImportBDFBizLogic::Result ImportBDFBizLogic::importBDFModelWithPreviewData(
    const icu::UnicodeString& filePaths, const CardSelection& selection, std::uint32_t importOption,
    std::uint32_t unitSystem, bool& messagesReported) {
    mode_ = Mode::ImportWithPreviewData;
    cardSelection_ = selection;
    Result result;
    Entities entities;
    importBDFModelWithUR(result, filePaths, importOption, true, messagesReported, entities,
                         static_cast<std::int32_t>(unitSystem));
    return result;
}

std::uint32_t ImportBDFBizLogic::setIDConflictOption(std::uint32_t value) {
    if (value <= LargestConflictOption) {
        idConflictOption_ = value;
    }
    return idConflictOption_;
}

void ImportBDFBizLogic::query(const std::string& /*question*/, const Zyn::ZynAny_22_3& /*parameters*/,
                              Zyn::ZynAny_22_3& answer) {
    const auto executive = softCast<host::ZynIGuiExecutiveInterface>(host::ServiceHelper::getGuiExeutive());
    if (!executive || host::PluginEnv::isHeadlessOrHandlessMode()) {
        answer = Zyn::ZynAny_22_3(static_cast<std::int32_t>(idConflictOption_));
        return;
    }
    DataBunch bundle;
    bundle.setValue(key::PluginId, icu::UnicodeString(u"Drovek.ModelingPlugin"));
    bundle.setValue(key::ModelType, key::SyncDialogModelType);
    bundle.setValue(key::ModelName, icu::UnicodeString::fromUTF8(key::IdConflictModel));
    executive->notify(key::SyncDialog, bundle.toZynAny());
    const auto* model = conflictModel();
    answer = model->hasValue(key::ConflictValue)
                 ? model->getValue(key::ConflictValue)
                 : Zyn::ZynAny_22_3(static_cast<std::int32_t>(idConflictOption_));
}

void ImportBDFBizLogic::reportPreview(Zyn::ZynResult_22_3& result, CardCounts& cardCounts,
                                      const bulk::LongDetailRecords& cardErrors,
                                      const Zyn::ZynSequence<icu::UnicodeString>& otherErrors,
                                      const bulk::SplitInfo& split, const bulk::Extents& extents,
                                      const bulk::PropertyRanges& properties,
                                      const bulk::LoadResultants& loads, const void* /*reserved*/,
                                      bool& stop) {
    DataBunch bundle;
    if (mode_ == Mode::Preview) {
        Zyn::ZynSequence<icu::UnicodeString> errors;
        for (const auto& error : cardErrors) {
            errors.push_back(error.message);
        }
        bundle.setValue(key::FilePath, currentFilePath_);
        bundle.setAny(key::CardCount, Zyn::ZynAny_22_3(cardCounts));
        bundle.setValue(key::CardError, errors);
        bundle.setValue(key::OtherError, otherErrors);
        bundle.setValue(key::SplitInfo, sequenceOf(split));
        bundle.setValue(key::Extents, sequenceOf(extents));
        bundle.setValue(key::Properties, sequenceOf(properties));
        bundle.setValue(key::Loads, sequenceOf(loads));
        stop = true;
    } else {
        if (mode_ == Mode::ImportWithPreviewData) {
            // The user's selection from the preview, with the counts the import made of this file.
            for (auto& count : cardCounts) {
                const auto chosen =
                    std::find_if(cardSelection_.begin(), cardSelection_.end(),
                                 [&](const bulk::CardCountRecord& c) { return c.name == count.name; });
                if (chosen != cardSelection_.end()) {
                    count.selected = chosen->selected;
                }
            }
        }
        bundle.setAny(key::CardCount, Zyn::ZynAny_22_3(cardCounts));
    }
    previewData_ = bundle.toZynAny();
    result = {};
}

bool ImportBDFBizLogic::flaggedCardCount() const {
    CardCounts counts;
    const DataBunch bundle(previewData_);
    const auto* any = bundle.find(key::CardCount);
    if (any == nullptr || !(*any >>= counts)) {
        return false;
    }
    return std::any_of(counts.begin(), counts.end(),
                       [](const bulk::CardCountRecord& c) { return c.faulty != 0; });
}

ImportBDFBizLogic::Result ImportBDFBizLogic::parseFilePaths(const icu::UnicodeString& filePaths,
                                                            Zyn::ZynSequence<icu::UnicodeString>& paths) {
    paths = {};
    std::int32_t begin = 0;
    while (begin <= filePaths.length()) {
        auto end = filePaths.indexOf(PathSeparator, begin);
        end = end < 0 ? filePaths.length() : end;
        const auto piece = icu::UnicodeString(filePaths, begin, end - begin);
        if (!piece.isEmpty()) {
            paths.push_back(piece);
        }
        begin = end + 1;
    }
    return paths.empty() ? Result::failure() : Result();
}

Zyn::ZynSequence<icu::UnicodeString> ImportBDFBizLogic::joinImportMessages(
    const Zyn::ZynSequence<icu::UnicodeString>& messages) {
    Zyn::ZynSequence<icu::UnicodeString> joined;
    if (messages.empty()) {
        return joined;
    }
    icu::UnicodeString text = messages[0];
    for (std::size_t i = 1; i < messages.size(); ++i) {
        text += u"\n\r";
        text += messages[i];
    }
    joined.push_back(text);
    return joined;
}

}  // namespace drovek::vorla::plugin::modeling
