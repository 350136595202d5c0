// Discrete ties and node ties shown and hidden from the ties panel's rows: the row the edit record
// names gives the state, which reaches the working copy, the previews of the node ties and the
// view's display of the discrete tie's representation.

#include "host/api/base/pluginhelper.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

bool validIndex(std::int32_t index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

void appendRepOf(const DiscreteUnit& unit, host::EntityReferenceSequence& entities) {
    if (const auto rep = softCast<appfw::IDiscreteTieRepEntityInterface>(unit.discreteTie)) {
        entities.push_back(rep->getEntityReference());
    }
}

}  // namespace

// The records read the display once it has changed: no later notice of the view brings them up
// to date.
void DiscreteTieBizLogicSS::setEntitiesShown(const host::EntityReferenceSequence& entities, bool shown,
                                             DiscreteUnit& unit) {
    host::PluginHelper::setShellVisibleCell(host::PluginHelper::toInstanceEntRefs(entities), shown);
    unit.refreshVisibility();
}

void DiscreteTieBizLogicSS::onChangeDiscreteTieVisibility() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    const auto& record = panel->getEditRecord();
    const auto& rows = panel->getTieRows();
    if (record.discreteTieIndices.empty() || record.discreteTieNames.empty() ||
        !validIndex(record.discreteTieIndices[0], rows.size())) {
        return;
    }
    const bool shown = rows[static_cast<std::size_t>(record.discreteTieIndices[0])].visible;
    DiscreteUnit* unit = tieUnits_->findUnit(fromWide(record.discreteTieNames[0]));
    if (unit == nullptr) {
        return;
    }
    host::EntityReferenceSequence entities;
    for (auto& [name, nodeUnit] : unit->nodeTies) {
        nodeUnit->visible = shown;
        if (tiePreviews_) {
            const auto previews = tiePreviews_->collectNames(name);
            entities.insert(entities.end(), previews.begin(), previews.end());
            tiePreviews_->update(name, shown);
        }
    }
    appendRepOf(*unit, entities);
    setEntitiesShown(entities, shown, *unit);
}

void DiscreteTieBizLogicSS::onChangeNodeTieVisibility() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    const auto& record = panel->getEditRecord();
    const auto& rows = panel->getTieRows();
    if (record.discreteTieIndices.empty() || record.nodeTieIndices.empty() ||
        record.discreteTieNames.empty() || record.nodeTieNames.empty() ||
        !validIndex(record.discreteTieIndices[0], rows.size())) {
        return;
    }
    const auto& tieRow = rows[static_cast<std::size_t>(record.discreteTieIndices[0])];
    if (!validIndex(record.nodeTieIndices[0], tieRow.nodeTies.size())) {
        return;
    }
    const bool shown = tieRow.nodeTies[static_cast<std::size_t>(record.nodeTieIndices[0])].visible;
    const icu::UnicodeString tieName = fromWide(record.discreteTieNames[0]);
    const icu::UnicodeString nodeTieName = fromWide(record.nodeTieNames[0]);
    NodeTieUnit* nodeUnit = tieUnits_->findNodeUnit(tieName, nodeTieName);
    if (nodeUnit == nullptr) {
        return;
    }
    nodeUnit->visible = shown;
    DiscreteUnit* unit = tieUnits_->findUnit(tieName);
    host::EntityReferenceSequence entities;
    appendRepOf(*unit, entities);
    if (tiePreviews_) {
        tiePreviews_->update(nodeTieName, shown);
        const auto previews = tiePreviews_->collectNames(nodeTieName);
        entities.insert(entities.end(), previews.begin(), previews.end());
    }
    setEntitiesShown(entities, shown, *unit);
}

}  // namespace drovek::vorla::plugin::modeling
