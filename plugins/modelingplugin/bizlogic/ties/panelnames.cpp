// Renames and degrees of freedom typed into the ties panel's rows: each goes into the working
// copy's record of the row the panel's edit record names, marked for the next commit; a name comes
// back to the row made unique. A name left blank is refused: the row gets its name back.

#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/ties/tieforms.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using ModelingServiceModule::DiscreteTieEditRecord;
using ModelingServiceModule::DiscreteTieRow;
using ModelingServiceModule::NodeTieRow;

constexpr const char* BlankNameMessage = "MSG_TIE_NAME_BLANK";

bool validIndex(std::int32_t index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

// The discrete-tie row the edit record's first entry names; null when it names none.
DiscreteTieRow* editedTieRow(const DiscreteTieEditRecord& record, std::vector<DiscreteTieRow>& rows) {
    if (record.discreteTieNames.empty() || record.discreteTieIndices.empty() ||
        !validIndex(record.discreteTieIndices[0], rows.size())) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(record.discreteTieIndices[0])];
}

NodeTieRow* editedNodeTieRow(const DiscreteTieEditRecord& record, std::vector<DiscreteTieRow>& rows) {
    DiscreteTieRow* tieRow = editedTieRow(record, rows);
    if (tieRow == nullptr || record.nodeTieNames.empty() || record.nodeTieIndices.empty() ||
        !validIndex(record.nodeTieIndices[0], tieRow->nodeTies.size())) {
        return nullptr;
    }
    return &tieRow->nodeTies[static_cast<std::size_t>(record.nodeTieIndices[0])];
}

// A blank name would leave the tie without one in the browser and its record without a key: the
// row takes the name it had back and the user is told.
bool refusedAsBlank(std::wstring& rowName, const std::wstring& kept) {
    if (!fromWide(rowName).trim().isEmpty()) {
        return false;
    }
    rowName = kept;
    host::MessageHandler::showMessage(host::LocalStr(BlankNameMessage).format(fromWide(kept)),
                                      host::Severity::Error);
    return true;
}

}  // namespace

void DiscreteTieBizLogicSS::onDiscreteTieName() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    const DiscreteTieEditRecord& record = panel->getEditRecord();
    DiscreteTieRow* row = editedTieRow(record, panel->getTieRows());
    if (row == nullptr || refusedAsBlank(row->name, record.discreteTieNames[0])) {
        return;
    }
    const icu::UnicodeString given =
        tieUnits_->renameUnit(fromWide(record.discreteTieNames[0]), fromWide(row->name));
    row->name = wideText(given);
    // A discrete tie added in the panel is made under the name it has when the edit is committed.
    for (auto& added : newTieRows_) {
        if (!given.isEmpty() && added.name == record.discreteTieNames[0]) {
            added.name = row->name;
            break;
        }
    }
    setApplyButtonEnabled(true);
}

void DiscreteTieBizLogicSS::onNodeTieName() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    const DiscreteTieEditRecord& record = panel->getEditRecord();
    NodeTieRow* row = editedNodeTieRow(record, panel->getTieRows());
    if (row == nullptr || refusedAsBlank(row->name, record.nodeTieNames[0])) {
        return;
    }
    const icu::UnicodeString oldName = fromWide(record.nodeTieNames[0]);
    const icu::UnicodeString requested = fromWide(row->name);
    const icu::UnicodeString given =
        tieUnits_->renameNodeTie(fromWide(record.discreteTieNames[0]), oldName, requested);
    row->name = wideText(given);
    // The preview follows the record, which later look-ups by glyph find it by.
    if (tiePreviews_ && !given.isEmpty()) {
        tiePreviews_->rename(oldName, given);
    }
    setApplyButtonEnabled(true);
}

void DiscreteTieBizLogicSS::onDiscreteTieReferDoF() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    const DiscreteTieEditRecord& record = panel->getEditRecord();
    const DiscreteTieRow* row = editedTieRow(record, panel->getTieRows());
    DiscreteUnit* unit = row == nullptr ? nullptr : tieUnits_->findUnit(fromWide(record.discreteTieNames[0]));
    if (unit == nullptr) {
        return;
    }
    const std::uint64_t dof = bitsOf(row->dof).toInt();
    unit->dof = dof;
    unit->editFlags |= tieedit::DofChanged;
    for (auto& [name, nodeUnit] : unit->nodeTies) {
        nodeUnit->dof = dof;
        nodeUnit->editFlags |= tieedit::DofChanged;
    }
    setApplyButtonEnabled(true);
}

void DiscreteTieBizLogicSS::onNodeTieReferDoF() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    const DiscreteTieEditRecord& record = panel->getEditRecord();
    const NodeTieRow* row = editedNodeTieRow(record, panel->getTieRows());
    NodeTieUnit* unit = row == nullptr ? nullptr
                                       : tieUnits_->findNodeUnit(fromWide(record.discreteTieNames[0]),
                                                                 fromWide(record.nodeTieNames[0]));
    if (unit == nullptr) {
        return;
    }
    unit->dof = bitsOf(row->dof).toInt();
    unit->editFlags |= tieedit::DofChanged;
    setApplyButtonEnabled(true);
}

}  // namespace drovek::vorla::plugin::modeling
