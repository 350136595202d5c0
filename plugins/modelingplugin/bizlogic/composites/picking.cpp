// Picks in the panel and ply stages: a picked glyph starts its drag, a pick while a frame is
// dragged goes to the manipulator, picks on the ply tab choose the ply's axes, faces and zones (the
// selection kept to one kind of them), and a picked zone becomes the panel's choice. Facet bodies
// never become panels.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/composites.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/facetselection.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/transformslot.h"

namespace drovek::vorla::plugin::modeling {

using namespace composite;

namespace {

using SelectionPointer = Zyn::ZynSmartPointer<host::ISelectionManagerInterface>;

// The display's light of the kept selection, and of the zones a pick on the ply tab names.
constexpr std::uint32_t SelectionLight = 0;
constexpr std::int32_t ReplaceLight = 0;
constexpr std::int32_t OnlyLight = 4;

std::uint32_t typeOf(const char16_t* key) {
    return host::filterTypeId(icu::UnicodeString(key));
}

bool isOfType(const host::EntityReference& reference, const char16_t* key) {
    return host::filterTypeId(reference) == typeOf(key);
}

bool isPlyTarget(const host::EntityReference& reference) {
    return isOfType(reference, u"FACE") || isOfType(reference, u"SHEETBODY") ||
           isOfType(reference, host::entitytype::CompositeZone);
}

SelectionPointer selectionManager() {
    return softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
}

// The display lights the entities as the mode says, once the pick that named them is done.
void passSequenceToDisplayManager(host::EntityReferenceSequence entities, std::int32_t mode) {
    host::WorkItemManager::instance().push(
        [entities = std::move(entities), mode] {
            if (const auto display = softCast<host::ZynIDisplay3DDataManagerInterface>(
                    host::ServiceHelper::getDisplayDataManager())) {
                display->highlightEntitySequence(SelectionLight, mode, entities);
            }
        },
        true);
}

}  // namespace

CompositeBizLogicSS::Result CompositeBizLogicSS::onPick(const Event& event, const Picks& picks) {
    auto references = host::EntConvert::toEntRefSeq(picks);
    if (stage_ == stage::ChoosingPanel) {
        if (!references.empty() && host::GeometryHelp::removeFacetBody(references)) {
            clearFacetSelection();
            host::MessageHandler::showMessage(
                host::LocalStr(host::compositetext::ClearFacetBodySelection).getUStr(), host::Severity::Info,
                false);
        }
        return {};
    }
    if (references.empty()) {
        return {};
    }
    const host::EntityReference first = references[0];
    if (stage_ == stage::PanelGlyphs) {
        (void)dragPickedGlyph(first);
    } else if (stage_ == stage::MaterialDirection || stage_ == stage::PanelOffset ||
               stage_ == stage::PlyAngle) {
        if (transformManipulator_ && (transformManipulator_->isActive() || !dragPickedGlyph(first))) {
            (void)forwardToTransformManipulator(event, picks);
        }
    } else if (stage_ == stage::Plies || stage_ == stage::AssigningPly) {
        pickOnPlyTab(references);
    }
    if ((stage_ == stage::Plies || stage_ == stage::PlyAngle) &&
        isOfType(first, host::entitytype::CompositeZone)) {
        choosePickedZone(first);
    }
    return {};
}

bool CompositeBizLogicSS::dragPickedGlyph(const host::EntityReference& picked) {
    if (isOfType(picked, host::entitytype::CompositeMaterialAxes) &&
        !orientation::isIntegCoordSysOff(orientationclient::Composite)) {
        setStage(stage::MaterialDirection);
        return true;
    }
    if (isOfType(picked, host::entitytype::CompositeOffset)) {
        setStage(stage::PanelOffset);
        return true;
    }
    return false;
}

void CompositeBizLogicSS::pickOnPlyTab(const host::EntityReferenceSequence& picks) {
    const host::EntityReference& first = picks[0];
    if (isOfType(first, host::entitytype::CompositePlyAxesRing)) {
        setStage(stage::PlyAngle);
        return;
    }
    if (isPlyTarget(first)) {
        normalizeSelection();
    }
    if (addingPly_ || stage_ != stage::AssigningPly || !displayEntities_ || !displayEntities_->ply) {
        return;
    }
    if (const auto service = lockDataService()) {
        service->getData().selectedPly.clear();
        notifyPanelState(host::compositeevent::SelectedPly);
        onSelectedPly();
    }
    host::EntityReferenceSequence zones;
    for (const auto& picked : picks) {
        if (isOfType(picked, host::entitytype::CompositeZone)) {
            zones.push_back(picked);
        }
    }
    passSequenceToDisplayManager(std::move(zones), ReplaceLight);
}

void CompositeBizLogicSS::choosePickedZone(const host::EntityReference& picked) {
    const auto service = lockDataService();
    const auto zone = softCast<ICompositeZoneEntityInterface>(objectOf(picked));
    if (!service || !zone) {
        return;
    }
    service->getData().selectedZone = zone->getZoneName();
    onSelectedZone();
    notifyPanelState(host::compositeevent::SelectedZone);
}

// The selection holds one kind of ply target at a time: faces before sheet bodies before zones.
// Picks are restricted to the kind the user started with, until the selection is empty again.
void CompositeBizLogicSS::normalizeSelection() {
    const auto selection = selectionManager();
    if (!selection) {
        return;
    }
    const auto selected = host::EntConvert::toEntRefSeq(selection->getSelection());
    const auto picked = host::EntConvert::toEntRefSeq(selection->getPickList());
    auto& filter = host::SelectFilter::instance();
    if (selected.empty()) {
        filter.setUserHierarchies({});
        return;
    }
    if (picked.size() != selected.size()) {
        return;
    }
    if (selected.size() == 1) {
        filter.setUserHierarchies({host::filterTypeId(picked[0])});
        return;
    }
    keepOneKindSelected(selected);
}

void CompositeBizLogicSS::keepOneKindSelected(const host::EntityReferenceSequence& selected) {
    bool face = false;
    bool sheet = false;
    bool zone = false;
    for (const auto& reference : selected) {
        face = face || isOfType(reference, u"FACE");
        sheet = sheet || isOfType(reference, u"SHEETBODY");
        zone = zone || isOfType(reference, host::entitytype::CompositeZone);
        if (face && sheet && zone) {
            break;
        }
    }
    const char16_t* kept = face ? u"FACE" : sheet ? u"SHEETBODY" : host::entitytype::CompositeZone;
    Zyn::ZynSequence<std::uint32_t> dropped;
    if (face && sheet) {
        dropped.push_back(typeOf(u"SHEETBODY"));
    }
    if ((face || sheet) && zone) {
        dropped.push_back(typeOf(host::entitytype::CompositeZone));
    }
    host::SelectFilter::instance().setUserHierarchies({typeOf(kept)});
    if (dropped.empty()) {
        return;
    }
    host::EntityReferenceSequence keptEntities;
    for (const auto& reference : selected) {
        if (isOfType(reference, kept)) {
            keptEntities.push_back(reference);
        }
    }
    selectionManager()->deselectTypes(dropped);
    if (const auto display =
            softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())) {
        display->highlightEntitySequence(SelectionLight, OnlyLight, keptEntities);
    }
    host::MessageHandler::showMessage(host::LocalStr(instruction::MixedSelection), host::Severity::Warning,
                                      false);
}

CompositeBizLogicSS::Result CompositeBizLogicSS::forwardToTransformManipulator(const Event& event,
                                                                               const Picks& picks) {
    if (!transformManipulator_) {
        return Result::failure();
    }
    (void)continueOnOwnHandles(*transformManipulator_, host::EntConvert::toEntRefSeq(picks), event);
    return {};
}

void CompositeBizLogicSS::dropPanelBodyFromSelection() {
    const auto selection = selectionManager();
    if (!currentPanel_ || !selection) {
        return;
    }
    const ObjectPointer body = currentPanel_->getGeomBody();
    host::EntityReferenceSequence chosen;
    for (const auto& reference : host::EntConvert::toEntRefSeq(selection->getSelection())) {
        const auto picked = softCast<Zyn::EOM::IEOMObjectInterface>(objectOf(reference));
        if (host::SelectFilter::isSheetBody(reference) && picked && body && picked->isSame(body)) {
            chosen.push_back(reference);
        }
    }
    if (!chosen.empty()) {
        selection->removeEntities(0, host::EntConvert::toEntRefList(chosen));
    }
}

}  // namespace drovek::vorla::plugin::modeling
