#include "plugins/modelingplugin/bizlogic/scenarios/exportscenariosettingsbizlogicss.h"

#include <string>

#include "framework/kernel/zynstringutility.h"
#include "host/api/keys/scenarios.h"
#include "host/api/logging/loghelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "plugins/modelingplugin/bizlogic/scenarios/directtextinput.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using ModelingServiceModule::DirectTextInputItem;
using Zyn::StringUtilityInstance_22_3;
using Zyn::EOM::IEOMDirectTextInputInterface;
using Zyn::EOM::IEOMScenarioInterface;

constexpr int ErrorLevel = static_cast<int>(host::LogLevel::Error);
constexpr const char* WrongItemCount = "Wrong Ferlisk DirectTextInput items Number.";

constexpr const char* SectionCountMessage = "MSG_DECK_SECTION_COUNT";
constexpr const char* ScenarioGoneMessage = "MSG_EDITED_OBJECT_GONE";

// The user sees the refusal; the log keeps it for whoever reads it later.
void refuseSectionCount(std::size_t count) {
    auto& log = host::LogHelper::instance();
    if (log.isAllowLog(ErrorLevel)) {
        log.logMessage(ErrorLevel, WrongItemCount);
    }
    host::MessageHandler::showMessage(
        host::LocalStr(SectionCountMessage)
            .format(icu::UnicodeString::fromUTF8(std::to_string(count)),
                    icu::UnicodeString::fromUTF8(std::to_string(host::DeckSectionCount))),
        host::Severity::Error);
}

host::DeckSection sectionAt(std::int32_t index) {
    return static_cast<host::DeckSection>(index);
}

std::wstring localText(const char* key) {
    return StringUtilityInstance_22_3::wstringFromUString(host::LocalStr(key, "").getUStr());
}

// The scenario whose settings the panel shows, or empty. A parent that is no entity of the
// plug-in raises the framework's cast exception.
Zyn::ZynSmartPointer<IEOMScenarioInterface> scenarioShown(
    ModelingServiceModule::IExportScenarioSettingsDataService& panel) {
    const auto settings = panel.getExportScenarioSettingsEntity();
    if (!settings) {
        return {};
    }
    const auto parent = strictCast<IBaseEntityInterface>(settings->getParent());
    return parent ? softCast<IEOMScenarioInterface>(parent) : Zyn::ZynSmartPointer<IEOMScenarioInterface>();
}

DirectTextInputItem itemOf(IEOMDirectTextInputInterface& input, host::DeckSection section) {
    const auto labels = directtextinput::labelsOf(section);
    DirectTextInputItem item;
    item.nameLabel = localText(labels.name);
    item.exportLabel = localText(labels.exportFlag);
    if (input.hasLines(section)) {
        item.sectionText = directtextinput::joinLines(input.getLines(section));
    }
    if (input.hasExportFlag(section)) {
        item.exportFlag = input.getExportFlag(section);
    }
    if (input.hasOption(section)) {
        item.optionValue = input.getOption(section);
    }
    return item;
}

void writeSection(IEOMDirectTextInputInterface& input, host::DeckSection section,
                  const DirectTextInputItem& item) {
    // A section shown and applied unchanged keeps its lines: the text is only compared with them,
    // and a long deck's lines are not made again to be found equal.
    if (!input.hasLines(section) || !directtextinput::splitsInto(item.sectionText, input.getLines(section))) {
        input.setLines(section, directtextinput::splitLines(item.sectionText));
    }
    input.setExportFlag(section, item.exportFlag);
    input.setOption(section, item.optionValue);
}

}  // namespace

ExportScenarioSettingsBizLogicSS::ExportScenarioSettingsBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : generated::ExportScenarioSettingsBizLogicSSBase(access) {}

ExportScenarioSettingsBizLogicSS::~ExportScenarioSettingsBizLogicSS() {
    settingsEntity_.release();
    detachDataService();
}

void ExportScenarioSettingsBizLogicSS::sessionChanged(std::int32_t /*change*/) {
    settingsEntity_.release();
}

void ExportScenarioSettingsBizLogicSS::initilize() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    Items* items = panel->getDirectTextInputItems();
    const auto scenario = scenarioShown(*panel);
    const auto input =
        scenario ? scenario->getDirectTextInput() : Zyn::ZynSmartPointer<IEOMDirectTextInputInterface>();
    if (items == nullptr || !input) {
        return;
    }
    shownScenarioName_ = softCast<appfw::IEntityInterface>(scenario)
                             ? softCast<appfw::IEntityInterface>(scenario)->getName()
                             : icu::UnicodeString();
    items->clear();
    items->reserve(host::DeckSectionCount);
    (void)guardOperation("drovek::vorla::plugin::modeling::ExportScenarioSettingsBizLogicSS::initilize",
                         false, [&] {
                             if (!scenario->hasDirectTextInput()) {
                                 return true;
                             }
                             for (std::int32_t index = 0; index < host::DeckSectionCount; ++index) {
                                 items->push_back(itemOf(*input, sectionAt(index)));
                             }
                             return true;
                         });
}

void ExportScenarioSettingsBizLogicSS::onPanelEvent(std::string event) {
    const auto panel = lockDataService();
    if (!panel || event != host::panelkey::scenariosettings::ApplyDirectTextInput) {
        return;
    }
    if (const Items* items = panel->getDirectTextInputItems()) {
        applyDirectTextInput(*items);
    }
}

void ExportScenarioSettingsBizLogicSS::applyDirectTextInput(const Items& items) {
    const auto panel = lockDataService();
    const auto scenario = panel ? scenarioShown(*panel) : Zyn::ZynSmartPointer<IEOMScenarioInterface>();
    const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(scenario);
    if (!scenario || (object && object->isDeleted())) {
        // The scenario left the model while the panel showed its deck (an undo of its making, a
        // deletion): nothing is written, and the user is told rather than shown an Apply that took.
        if (panel && panel->getExportScenarioSettingsEntity()) {
            host::MessageHandler::showMessage(host::LocalStr(ScenarioGoneMessage).format(shownScenarioName_),
                                              host::Severity::Error);
        }
        return;
    }
    (void)guardOperation(
        "drovek::vorla::plugin::modeling::ExportScenarioSettingsBizLogicSS::applyDirectTextInput", false,
        [&] {
            const auto input = scenario->getDirectTextInput();
            if (!input) {
                return false;
            }
            if (items.size() != static_cast<std::size_t>(host::DeckSectionCount)) {
                refuseSectionCount(items.size());
                return false;
            }
            for (std::int32_t index = 0; index < host::DeckSectionCount; ++index) {
                writeSection(*input, sectionAt(index), items[static_cast<std::size_t>(index)]);
            }
            return true;
        });
}

}  // namespace drovek::vorla::plugin::modeling
