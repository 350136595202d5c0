// Picks in the panel and ply stages: facet bodies never become panels, and a picked zone becomes
// the panel's choice.

#include "host/api/base/servicehelper.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/composites.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/facetselection.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

using namespace composite;

namespace {

std::uint32_t zoneType() {
    return host::filterTypeId(icu::UnicodeString(host::entitytype::CompositeZone));
}

}  // namespace

CompositeBizLogicSS::Result CompositeBizLogicSS::onPick(const Event& /*event*/, const Picks& picks) {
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
    const host::EntityReference& first = references[0];
    if (stage_ == stage::Plies && host::filterTypeId(first) == zoneType()) {
        const auto service = lockDataService();
        const auto zone = softCast<ICompositeZoneEntityInterface>(objectOf(first));
        if (service && zone) {
            service->getData().selectedZone = zone->getZoneName();
            notifyPanelState(host::compositeevent::SelectedZone);
        }
    }
    return {};
}

void CompositeBizLogicSS::dropPanelBodyFromSelection() {
    const auto selection =
        softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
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
