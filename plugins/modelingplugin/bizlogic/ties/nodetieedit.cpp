// A node tie of the working copy reopened in the node-tie form: from the row the panel selected,
// from a node tie opened with its container, or named by the host for repair. The tool then takes
// up its picking where the reopening asked, with the form showing the node tie's record; the
// picks confirmed there are written into the record instead of making a node tie, and the tool's
// end brings the node tie's row and preview up to date (or, after a repair, ends the edit).

#include <charconv>

#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/colorargb.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/eommodel.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/ties/tieforms.h"
#include "plugins/modelingplugin/bizlogic/ties/tiepanelevents.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* UnselectRowsEvent = "UnselectAllDataGridRows";
constexpr const char* RefreshRowEvent = "RefreshNodeTieRow";
constexpr const char* EditNodeTieNotice = "EditNodeTie";
constexpr const char* RemedyKey = "remedyTieName";
constexpr const char* UpdatedMessage = "MSG_NODETIE_UPDATED_SUCCESS";
constexpr const char* RecordGoneMessage = "MSG_NODETIE_UPDATE_GONE";
constexpr const char* NotUpdatedMessage = "MSG_NODETIE_UPDATE_REFUSED";
// The colour of a reopened node tie's preview once its new picks were written into its record.
constexpr const char* AppliedColour = "#8000FF";

using RepInterface = appfw::IDiscreteTieRepEntityInterface;

AttachmentDof dofOfSets(const std::vector<ModelingServiceModule::DofFlags>& sets,
                        const std::vector<ModelingServiceModule::DofValueEntry>& values) {
    AttachmentDof dof;
    for (const auto& set : sets) {
        dof.masks.push_back(bitsOf(set).toInt());
    }
    for (const auto& value : values) {
        dof.values.push_back(value.value);
    }
    return dof;
}

void setsOfDof(const AttachmentDof& dof, std::vector<ModelingServiceModule::DofFlags>& sets,
               std::vector<ModelingServiceModule::DofValueEntry>& values) {
    sets.clear();
    values.clear();
    for (const std::uint64_t mask : dof.masks) {
        sets.push_back(flagsOf(mask));
    }
    for (const double value : dof.values) {
        values.push_back({true, value});
    }
}

// The first row named `name`; null when there is none.
template <class Row>
Row* rowNamed(std::vector<Row>& rows, const std::wstring& name) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.name == name; });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::getSelectedNodeTieRow(icu::UnicodeString& tieName,
                                                                 icu::UnicodeString& nodeTieName) {
    const auto panel = lockDataService();
    if (!panel) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto& record = panel->getEditRecord();
    if (record.discreteTieNames.empty() || record.discreteTieNames.size() != record.nodeTieNames.size()) {
        return Zyn::ZynResult_22_3::failure();
    }
    tieName = fromWide(record.discreteTieNames[0]);
    nodeTieName = fromWide(record.nodeTieNames[0]);
    return {};
}

void DiscreteTieBizLogicSS::reopenSelectedNodeTie(ResumeStage stage) {
    icu::UnicodeString tieName;
    icu::UnicodeString nodeTieName;
    if (getSelectedNodeTieRow(tieName, nodeTieName).isOk()) {
        beginNodeTieEdit(tieName, nodeTieName, stage);
    }
}

void DiscreteTieBizLogicSS::beginNodeTieEdit(const icu::UnicodeString& tieName,
                                             const icu::UnicodeString& nodeTieName, ResumeStage resumeStage) {
    resume_.reset();
    resume_.active = true;
    resume_.tieName = tieName;
    resume_.nodeTieName = nodeTieName;
    resume_.stage = resumeStage;
    if (const DiscreteUnit* unit = tieUnits_->findUnit(tieName)) {
        if (const auto rep = softCast<RepInterface>(unit->discreteTie)) {
            rep->setNodeTieEditMark(nodeTieName, true);
        }
    }
    sendPanelEvent(UnselectRowsEvent);
    notifyGui(EditNodeTieNotice, Zyn::ZynAny_22_3());
}

void DiscreteTieBizLogicSS::fillFormFromRecord(Form& form, const NodeTieUnit& unit) {
    form.isAutoAppliedMode = false;
    form.nodeTieName = wideText(unit.name);
    form.description = wideText(unit.description);
    form.isCompliant = unit.compliant;
    form.isCustomDof = unit.isCustom;
    form.isUniformDof = !unit.individualDof;
    attachments_ = host::PluginHelper::toInstanceEntRefs(unit.attachmentPoints);
    centrePointOnPicks();
    coordinateSet_ = unit.hasTransformPoint;
    if (coordinateSet_) {
        coordinatePoint_ = unit.transformPoint;
    } else if (!unit.referencePoint.empty()) {
        reference_ = host::PluginHelper::toInstanceEntRefs(unit.referencePoint)[0];
    }
    if (unit.isCustom) {
        fillCompliantForm(form, unit);
    }
    if (!resume_.applied && coordinateSet_) {
        std::int64_t id = 0;
        const std::string& text = unit.refPointId;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        referenceNodeId_ = error == std::errc() ? id : 0;
    }
}

// The degrees of freedom of a tie in chosen ones: the rigid flags, or the compliant reference's
// with the attachment points' sets, one for all or one row per point.
void DiscreteTieBizLogicSS::fillCompliantForm(Form& form, const NodeTieUnit& unit) {
    if (!unit.compliant) {
        form.rigidDof = flagsOf(unit.dof);
        return;
    }
    compliantDofDone_ = true;
    form.compliantReferenceDof = ModelingServiceModule::CompliantReferenceDof();
    form.compliantReferenceDof.flags = flagsOf(unit.dof);
    if (unit.attachDof.empty()) {
        return;
    }
    if (form.isUniformDof) {
        setsOfDof(unit.attachDof[0], form.uniformDofSets, form.uniformValues);
        return;
    }
    form.nodeRows.clear();
    compliantDofPoints_.clear();
    for (std::size_t i = 0; i < unit.attachDof.size(); ++i) {
        ModelingServiceModule::CompliantNodeRow row;
        row.nodeId = std::to_wstring(unit.attachDof[i].nodeId);
        if (i < unit.nodeParents.size()) {
            row.parentPath = wideText(host::DiscreteTieHelper::getNamePathByEnt(unit.nodeParents[i]));
            compliantDofPoints_.push_back(unit.nodeParents[i]);
        }
        setsOfDof(unit.attachDof[i], row.dofSets, row.values);
        form.nodeRows.push_back(row);
    }
}

void DiscreteTieBizLogicSS::handleValuesChanged(const Zyn::CmdParameters& values) {
    icu::UnicodeString name;
    if (!DataBunch(values).getValue(RemedyKey, name)) {
        return;
    }
    (void)guardOperation("DiscreteTieBizLogicSS::handleValuesChanged", false, [&] {
        openForRepair(name);
        return true;
    });
}

// The host names a node tie to repair: its container becomes the edited one, and the node tie
// opens at its attachment points; its end ends the edit.
void DiscreteTieBizLogicSS::openForRepair(const icu::UnicodeString& nodeTieName) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectFactoryInterface> factory;
    factory.narrowFrom(host::ServiceHelper::getEOMObjectFactory().target(), true);
    const auto nodeTie = softCast<Zyn::EOM::IEOMNodeTieInterface>(factory->getObjectByName(nodeTieName));
    const auto tie =
        nodeTie ? nodeTie->getDiscreteTie() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface>();
    const auto rep = softCast<RepInterface>(tie);
    if (!rep) {
        return;
    }
    editedTie_ = rep->getParent();
    reloadUnits();
    resume_.reset();
    resume_.active = true;
    resume_.remedy = true;
    resume_.tieName = tie->getName();
    resume_.nodeTieName = nodeTie->getName();
    rep->setNodeTieEditMark(nodeTie->getName(), true);
}

// The picks confirmed for a reopened node tie go into its record; the model changes only when the
// edit is committed (at once, for a repair).
void DiscreteTieBizLogicSS::updateFromPicks(
    const Form& form, const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance) {
    const icu::UnicodeString requested = fromWide(form.nodeTieName);
    NodeTieUnit* unit = tieUnits_->findNodeUnit(resume_.tieName, resume_.nodeTieName);
    if (unit == nullptr) {
        // Nothing was written: saying the node tie changed would be untrue.
        host::MessageHandler::showMessage(host::LocalStr(RecordGoneMessage).format(requested),
                                          host::Severity::Warning);
        return;
    }
    if (!writePicksInto(*unit, form, requested)) {
        return;
    }
    if (const DiscreteUnit* tie = tieUnits_->findUnit(resume_.tieName);
        editedTie_ && tie != nullptr && tie->discreteTie &&
        !tie->discreteTie->getInstance()->isSame(instance)) {
        tieUnits_->reparentNodeTie(resume_.nodeTieName, resume_.tieName,
                                   host::ServiceHelper::getEntityFactory()->getEntityForObject(instance));
    }
    if (resume_.remedy) {
        (void)applyEditChanges();
    }
    refreshNodeTieData(false);
    setStage(TieStage::AttachmentPoints);
    host::MessageHandler::showMessage(host::LocalStr(UpdatedMessage).format(resume_.nodeTieName),
                                      host::Severity::Info);
}

// The degrees of freedom of a compliant tie's attachment points as the form gives them; false, with
// the refusal shown, when a per-point row names no node.
bool DiscreteTieBizLogicSS::attachDofOfForm(const Form& form, const icu::UnicodeString& name,
                                            Zyn::ZynSequence<AttachmentDof>& out) const {
    if (form.isUniformDof) {
        out.push_back(dofOfSets(form.uniformDofSets, form.uniformValues));
        return true;
    }
    for (std::size_t i = 0; i < form.nodeRows.size(); ++i) {
        AttachmentDof dof = dofOfSets(form.nodeRows[i].dofSets, form.nodeRows[i].values);
        if (i >= compliantDofPoints_.size() || !nodeIdOf(form.nodeRows[i].nodeId, dof.nodeId)) {
            host::MessageHandler::showMessage(
                host::LocalStr(NotUpdatedMessage).format(name, fromWide(form.nodeRows[i].nodeId)),
                host::Severity::Error);
            return false;
        }
        out.push_back(dof);
    }
    return true;
}

// The reopened node tie takes the form's name, made unique in its discrete tie, in its record, its
// row, its preview and the resume record alike.
void DiscreteTieBizLogicSS::renameReopened(const icu::UnicodeString& name) {
    icu::UnicodeString given = tieUnits_->renameNodeTie(resume_.tieName, resume_.nodeTieName, name);
    if (given.isEmpty()) {
        given = name;
    }
    if (const auto panel = lockDataService()) {
        auto* row = rowNamed(panel->getTieRows(), wideText(resume_.tieName));
        auto* nodeRow = row == nullptr ? nullptr : rowNamed(row->nodeTies, wideText(resume_.nodeTieName));
        if (nodeRow != nullptr) {
            nodeRow->name = wideText(given);
        }
    }
    if (tiePreviews_) {
        tiePreviews_->rename(resume_.nodeTieName, given);
    }
    resume_.nodeTieName = given;
}

// False, with the record as it was, when a per-point row names no node.
bool DiscreteTieBizLogicSS::writePicksInto(NodeTieUnit& unit, const Form& form,
                                           const icu::UnicodeString& name) {
    const bool compliantCustom = form.isCustomDof && form.isCompliant;
    Zyn::ZynSequence<AttachmentDof> attachDof;
    if (compliantCustom && !attachDofOfForm(form, name, attachDof)) {
        return false;
    }
    unit.editFlags = tieedit::Redefined;
    resume_.applied = true;
    renameReopened(name);
    resume_.stage = ResumeStage::AttachmentPoints;
    unit.description = fromWide(form.description);
    unit.compliant = form.isCompliant;
    unit.isCustom = form.isCustomDof;
    unit.individualDof = !form.isUniformDof;
    unit.attachmentPoints = attachments_;
    unit.referencePoint =
        hasReferenceEntity() ? host::EntityReferenceSequence{reference_} : host::EntityReferenceSequence();
    unit.checkFlags = 0;
    unit.hasTransformPoint = coordinateSet_;
    if (coordinateSet_) {
        unit.transformPoint = coordinatePoint_;
    }
    const auto referenceIds = collectPickNodeIds(unit.referencePoint, true);
    unit.refPointId = referenceIds.empty() ? std::string() : std::to_string(*referenceIds.begin());
    unit.attachmentText = nodeIdsText(collectPickNodeIds(unit.attachmentPoints, false));
    if (form.isCustomDof) {
        unit.dof = bitsOf(form.isCompliant ? form.compliantReferenceDof.flags : form.rigidDof).toInt();
    }
    if (compliantCustom) {
        const auto perPoint = static_cast<std::ptrdiff_t>(form.isUniformDof ? 0 : attachDof.size());
        unit.attachDof = attachDof;
        unit.nodeParents.assign(compliantDofPoints_.begin(), compliantDofPoints_.begin() + perPoint);
    }
    return true;
}

// The tool's end for a reopened node tie: its preview and its row show the record as it now is.
Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::finishNodeTieEdit() {
    const NodeTieUnit* unit = tieUnits_->findNodeUnitAnywhere(resume_.nodeTieName);
    if (unit == nullptr) {
        resume_.reset();
        attachEventHandlers(true);
        return {};
    }
    const bool reparented = !unit->otherInstance.isNull();
    showReopenedPreview(*unit, reparented);
    if (!refreshReopenedRows(*unit, reparented)) {
        return Zyn::ZynResult_22_3::failure();
    }
    resume_.reset();
    attachEventHandlers(true);
    return {};
}

void DiscreteTieBizLogicSS::showReopenedPreview(const NodeTieUnit& unit, bool reparented) {
    if (!tiePreviews_) {
        return;
    }
    bool created = false;
    NodeTiePreview* preview = tiePreviews_->getOrCreate(unit.name, &created, previewTypeOf(unit));
    if (!resume_.applied) {
        const DiscreteUnit* tie = tieUnits_->findUnit(resume_.tieName);
        const auto rep =
            tie == nullptr ? Zyn::ZynSmartPointer<RepInterface>() : softCast<RepInterface>(tie->discreteTie);
        if (unit.nodeTie && rep) {
            rep->setNodeTieEditMark(unit.nodeTie->getName(), false);
        }
        preview->update(false);
        return;
    }
    preview->setColor(host::ColorARGB(AppliedColour).rgb());
    preview->setLegPoints(host::RegionHelper::getRegionPoints(unit.attachmentPoints));
    Zyn::ZynDouble3DPointSequence centre;
    if (unit.hasTransformPoint) {
        centre.push_back(unit.transformPoint);
    } else if (!unit.referencePoint.empty()) {
        centre.push_back(getPickLocation(unit.referencePoint[0]));
    }
    preview->setCentrePoints(centre);
    preview->update(reparented || unit.visible);
    if (unit.hasTransformPoint && referenceNodeId_ == nextNodeId_) {
        ++nextNodeId_;
    }
    setApplyButtonEnabled(true);
}

// False when the panel is gone. A node tie bound for another instance leaves its discrete tie's
// row, and the discrete tie with it when it was the last.
bool DiscreteTieBizLogicSS::refreshReopenedRows(const NodeTieUnit& unit, bool reparented) {
    const auto panel = lockDataService();
    if (!panel) {
        return false;
    }
    auto& rows = panel->getTieRows();
    const std::wstring tieName = wideText(resume_.tieName);
    const std::wstring nodeTieName = wideText(resume_.nodeTieName);
    const auto tieRow = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
        return row.name == tieName && (!reparented || !row.nodeTies.empty());
    });
    if (tieRow == rows.end()) {
        return true;
    }
    auto& nodeRows = tieRow->nodeTies;
    const auto nodeRow = std::find_if(nodeRows.begin(), nodeRows.end(),
                                      [&](const auto& row) { return row.name == nodeTieName; });
    if (!reparented) {
        auto& record = panel->getEditRecord();
        record.clear();
        if (nodeRow != nodeRows.end()) {
            record.discreteTieNames = {tieName};
            record.nodeTieNames = {nodeTieName};
            record.discreteTieIndices = {static_cast<std::int32_t>(tieRow - rows.begin())};
            record.nodeTieIndices = {static_cast<std::int32_t>(nodeRow - nodeRows.begin())};
            fillNodeTieRow(*nodeRow, unit);
            sendPanelEvent(RefreshRowEvent);
        }
        return true;
    }
    // The moved node tie's own row goes, whichever place it holds among its siblings.
    nodeRows.erase(nodeRow == nodeRows.end() ? nodeRows.begin() : nodeRow);
    if (!nodeRows.empty()) {
        sendPanelEvent(tiepanel::NodeTieDeletedEvent);
        return true;
    }
    tieUnits_->removeUnit(resume_.tieName);
    rows.erase(tieRow);
    sendPanelEvent(tiepanel::TieDeletedEvent);
    return true;
}

}  // namespace drovek::vorla::plugin::modeling
