// The compliant degrees of freedom of a node tie: the panel's per-node table filled from the
// attachment points as the tool enters their stage, a node id kept for a reference on a typed point,
// and the panel's confirmation and cancelling of the editing.

#include <algorithm>

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/loads/nodetie.h"
#include "host/api/mesh/meshpart.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* NotificationPrefix = "Drovek.ModelingPlugin";
constexpr const char* BeginEditNotice = "BeginEditCompliantDoF";

using host::SelectFilter;
using Row = ModelingServiceModule::CompliantNodeRow;

std::wstring decimal(std::int64_t value) {
    return std::to_wstring(value);
}

bool isGeometry(const host::EntityReference& point) {
    return SelectFilter::isVertex(point) || SelectFilter::isEdge(point) || SelectFilter::isFace(point) ||
           SelectFilter::isBody(point);
}

}  // namespace

void DiscreteTieBizLogicSS::notifyGui(const std::string& name, const Zyn::ZynAny_22_3& value) {
    (void)host::GuiExecutive::instance().notify(std::string(NotificationPrefix) + "." + name, value);
}

void DiscreteTieBizLogicSS::fillCompliantDofRows() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    const bool onAcornBody =
        SelectFilter::isVertex(reference_) && host::GeomTopo(reference_).getParentBody().isAcornBody();
    // A reference that needs a node of its own needs the attachment points' instance. The node id
    // is not reserved here: the host's reservation is a change of the model, which entering a stage
    // must not make.
    if ((coordinateSet_ || onAcornBody) && !host::DiscreteTieHelper::getCommonEOMInstance(attachments_, {})) {
        return;
    }
    Form& form = panel->getPanelData();
    setCompliantDofButtonEnabled(true);
    const auto referenceIds = collectPickNodeIds({reference_}, true);
    const std::wstring referenceText = referenceIds.empty() ? std::wstring() : decimal(*referenceIds.begin());
    if (referenceText != form.compliantReferenceDof.text) {
        form.compliantReferenceDof.text = referenceText;
    }
    if (!(compliantDofDone_ && !form.isUniformDof) && !rebuildCompliantRows(form)) {
        return;
    }
    onBeginEditCompliantDoF();
}

// A row per attachment point, a point's earlier row kept; false, with the table as it was, when a
// node's mesh cannot be found.
bool DiscreteTieBizLogicSS::rebuildCompliantRows(Form& form) {
    host::EntityReferenceSequence points;
    std::vector<Row> rows;
    bool geometry = false;
    for (const host::EntityReference& point : attachments_) {
        const auto earlier = std::find(compliantDofPoints_.begin(), compliantDofPoints_.end(), point);
        if (earlier != compliantDofPoints_.end()) {
            points.push_back(point);
            rows.push_back(form.nodeRows[static_cast<std::size_t>(earlier - compliantDofPoints_.begin())]);
            continue;
        }
        Row row;
        if (SelectFilter::isNode(point)) {
            if (!host::PluginHelper::getMeshPartByNode(point)) {
                return false;
            }
            row.nodeId = decimal(point.subId());
        } else if (isGeometry(point)) {
            row.nodeId = decimal(point.objectId());
            geometry = true;
        } else {
            continue;
        }
        row.parentPath = Zyn::StringUtilityInstance_22_3::wstringFromUString(
            host::DiscreteTieHelper::getNamePathByEnt(point));
        points.push_back(point);
        rows.push_back(row);
    }
    if (geometry) {
        form.isUniformDof = true;
    }
    compliantDofPoints_ = points;
    form.nodeRows = rows;
    return true;
}

void DiscreteTieBizLogicSS::onBeginEditCompliantDoF() {
    notifyGui(BeginEditNotice, Zyn::ZynAny_22_3());
}

void DiscreteTieBizLogicSS::onCompliantDofDone() {
    if (!lockDataService()) {
        return;
    }
    compliantDofDone_ = true;
    if (stage_ != TieStage::CompliantDof) {
        return;
    }
    if (autoApplied_) {
        createFromPicks();
    } else {
        setApplyEnabled(true);
    }
}

void DiscreteTieBizLogicSS::onCompliantDofCancel() {
    if (stage_ != TieStage::CompliantDof) {
        return;
    }
    if (!compliantDofDone_) {
        if (autoApplied_) {
            coordinateSet_ = false;
            reference_ = host::EntityReference();
            setStage(TieStage::ReferencePick);
        } else {
            setStage(TieStage::ReferenceGiven);
        }
    }
    if (!autoApplied_) {
        updateApplyEnabled();
    }
    refreshReferencePreview();
}

}  // namespace drovek::vorla::plugin::modeling
