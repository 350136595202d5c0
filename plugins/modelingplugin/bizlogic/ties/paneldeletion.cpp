// Ties deleted in the ties panel, or named by the host's notifications: their rows, previews and
// records leave the working copy, and what the model holds of them goes through the base plug-in's
// entity deletion when the user asked for it.

#include <map>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/ties.h"
#include "host/api/keys/tools.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/ties/tiepanelevents.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* DeleteTieKey = "DeleteDiscreteTie";
constexpr const char* PreviewIdsKey = "NodeTiePreviewIds";
constexpr const char* DeleteNodeTieKey = "DeleteNodeTie";
// The type of the glyph groups of the node ties' previews.
constexpr std::int32_t NoRow = -1;

using ModelingServiceModule::DiscreteTieRow;

template <class Rows>
void eraseFirstNamed(Rows& rows, const std::wstring& name) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.name == name; });
    if (found != rows.end()) {
        rows.erase(found);
    }
}

std::int32_t rowIndexOf(const std::vector<DiscreteTieRow>& rows, const std::wstring& name) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name == name) {
            return static_cast<std::int32_t>(i);
        }
    }
    return NoRow;
}

}  // namespace

void DiscreteTieBizLogicSS::deleteEntities(const host::EntityReferenceSequence& entities) {
    if (entities.empty()) {
        return;
    }
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list(
        host::EntConvert::toEntRefList(entities));
    DataBunch bundle;
    bundle.setAny(host::parameterkey::Entities, Zyn::ZynAny_22_3(list));
    host::CmdInvoker invoker(host::commandname::DeleteEntities, host::plugins::BasePlugin);
    (void)invoker.invoke(bundle);
}

void DiscreteTieBizLogicSS::handleDiscreteTieDeletion(bool deleteModelEntities) {
    const auto panel = lockDataService();
    if (!panel || panel->getEditRecord().discreteTieNames.empty()) {
        return;
    }
    const auto names = panel->getEditRecord().discreteTieNames;
    host::EntityReferenceSequence gone;
    for (const std::wstring& name : names) {
        eraseFirstNamed(panel->getTieRows(), name);
        eraseFirstNamed(newTieRows_, name);
        const icu::UnicodeString key = fromWide(name);
        if (const DiscreteUnit* unit = tieUnits_->findUnit(key)) {
            if (const auto rep = softCast<appfw::IDiscreteTieRepEntityInterface>(unit->discreteTie)) {
                gone.push_back(rep->getEntityReference());
            }
            for (const auto& [nodeName, nodeUnit] : unit->nodeTies) {
                if (tiePreviews_) {
                    tiePreviews_->remove(nodeName);
                }
            }
            tieUnits_->removeUnit(key);
        }
        setApplyButtonEnabled(hasPendingChanges());
    }
    sendPanelEvent(tiepanel::TieDeletedEvent);
    if (deleteModelEntities) {
        deleteEntities(gone);
    }
}

void DiscreteTieBizLogicSS::handleNodeTieDeletion(bool deleteModelEntities) {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    const auto record = panel->getEditRecord();
    if (record.discreteTieNames.empty() || record.nodeTieNames.size() != record.discreteTieNames.size()) {
        return;
    }
    host::EntityReferenceSequence gone;
    auto& rows = panel->getTieRows();
    for (std::size_t i = 0; i < record.discreteTieNames.size(); ++i) {
        const std::wstring& tie = record.discreteTieNames[i];
        const std::wstring& nodeTie = record.nodeTieNames[i];
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const DiscreteTieRow& r) { return r.name == tie; });
        if (row != rows.end()) {
            eraseFirstNamed(row->nodeTies, nodeTie);
        }
        const icu::UnicodeString tieKey = fromWide(tie);
        const icu::UnicodeString nodeKey = fromWide(nodeTie);
        if (const NodeTieUnit* unit = tieUnits_->findNodeUnit(tieKey, nodeKey)) {
            if (const auto entity = softCast<appfw::IEntityInterface>(unit->nodeTie)) {
                gone.push_back(entity->getEntityReference());
            }
        }
        if (tiePreviews_) {
            tiePreviews_->remove(nodeKey);
        }
        tieUnits_->removeNodeUnit(tieKey, nodeKey);
    }
    sendPanelEvent(tiepanel::NodeTieDeletedEvent);
    setApplyButtonEnabled(hasPendingChanges());
    if (deleteModelEntities) {
        deleteEntities(gone);
    }
}

void DiscreteTieBizLogicSS::onDeleteDiscreteTie() {
    handleDiscreteTieDeletion(true);
}

void DiscreteTieBizLogicSS::onDeleteNodeTie() {
    handleNodeTieDeletion(true);
}

void DiscreteTieBizLogicSS::handleTieNotification(const std::string& key, const Zyn::ZynAny_22_3& value) {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    if (key == DeleteTieKey) {
        icu::UnicodeString name;
        if (value >>= name) {
            panel->getEditRecord().clear();
            panel->getEditRecord().discreteTieNames.push_back(wideText(name));
            handleDiscreteTieDeletion(false);
        }
        return;
    }
    const bool fromPreviews = key == PreviewIdsKey;
    std::map<icu::UnicodeString, std::vector<icu::UnicodeString>> named;
    if (fromPreviews && !collectPreviewNodeTies(value, named)) {
        return;
    }
    if (key == DeleteNodeTieKey) {
        icu::UnicodeString name;
        icu::UnicodeString nodeKey;
        icu::UnicodeString tieKey;
        if ((value >>= name) && tieUnits_->locateNodeTie(name, true, nodeKey, tieKey)) {
            named[tieKey].push_back(nodeKey);
        }
    }
    auto& record = panel->getEditRecord();
    const auto& rows = panel->getTieRows();
    record.clear();
    for (const auto& [tie, nodeTies] : named) {
        const std::wstring tieName = wideText(tie);
        const std::int32_t index = rowIndexOf(rows, tieName);
        for (const auto& nodeTie : nodeTies) {
            record.discreteTieNames.push_back(tieName);
            record.discreteTieIndices.push_back(index);
            record.nodeTieNames.push_back(wideText(nodeTie));
        }
    }
    handleNodeTieDeletion(fromPreviews);
}

// The node ties of the previews the glyph references name, by discrete tie; false when one of
// them is already in the model under another instance, which is then deleted at once instead.
bool DiscreteTieBizLogicSS::collectPreviewNodeTies(
    const Zyn::ZynAny_22_3& value, std::map<icu::UnicodeString, std::vector<icu::UnicodeString>>& named) {
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list;
    if (!(value >>= list) || !list || !tiePreviews_) {
        return true;
    }
    const std::uint64_t groupType =
        host::EntityTypeID(icu::UnicodeString(host::entitytype::NodeTiePreviewGroup)).typeID();
    for (const host::EntityReference& reference : host::EntConvert::toEntRefSeq(list)) {
        if (reference.typeId() != groupType) {
            continue;
        }
        const icu::UnicodeString name =
            tiePreviews_->findNameByIndex(static_cast<std::uint32_t>(reference.objectId()));
        NodeTieUnit* unit = tieUnits_->findNodeUnitAnywhere(name);
        if (unit != nullptr && unit->otherInstance) {
            deleteMovedNodeTie(name, *unit);
            return false;
        }
        icu::UnicodeString nodeKey;
        icu::UnicodeString tieKey;
        if (tieUnits_->locateNodeTie(name, false, nodeKey, tieKey)) {
            named[tieKey].push_back(nodeKey);
        }
    }
    return true;
}

// A node tie bound for another instance has no row to lose: its model entity goes at once.
void DiscreteTieBizLogicSS::deleteMovedNodeTie(const icu::UnicodeString& name, const NodeTieUnit& unit) {
    host::EntityReferenceSequence gone;
    if (const auto entity = softCast<appfw::IEntityInterface>(unit.nodeTie)) {
        gone.push_back(entity->getEntityReference());
    }
    if (tiePreviews_) {
        tiePreviews_->remove(name);
    }
    icu::UnicodeString nodeKey;
    icu::UnicodeString tieKey;
    if (tieUnits_->locateNodeTie(name, false, nodeKey, tieKey)) {
        tieUnits_->removeNodeUnit(tieKey, nodeKey);
    }
    setApplyButtonEnabled(hasPendingChanges());
    deleteEntities(gone);
}

}  // namespace drovek::vorla::plugin::modeling
