// How the discrete-tie tool makes a node tie: the tool's side, which checks the picks and the form
// and runs "CreateDiscreteTie", and `create`, which the command comes back to for the model's
// change: the discrete tie of the node tie's kind is found or made under the points' instance,
// the node tie is added to it, and one undo command is handed back.

#include <set>

#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/connections/tierecords.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/discreteties.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/ties/tieforms.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::tiekey;

constexpr const char* CreatedMessage = "MSG_DISCRETE_TIE_CREATED_SUCCESS";
constexpr const char* FailedMessage = "MSG_CREATING_NODETIE_FAILED";
constexpr const char* DuplicatePointsText = "MSG_NODETIE_DUPLICATE_POINTS";
constexpr const char* NoDofMessage = "MSG_DISCRETE_TIE_CREATED_FAILED_NODOF";
constexpr const char16_t* CreateLabel = u"Create Single Node Tie";
constexpr int NoCommonInstanceId = 284007;
constexpr int NoDofId = 284006;
constexpr std::uint32_t SpiderWhite = 0xFFFFFF;

void showCreationFailure() {
    host::MessageHandler::showMessage(
        host::LocalStr(FailedMessage).format(host::LocalStr(DuplicatePointsText).getUStr()),
        host::Severity::Error);
}

struct TiePoints {
    host::EntityReferenceSequence attachments;
    host::EntityReferenceSequence reference;
    bool hasTransformPoint = false;
};

// The points of the parameters; false unless both lists are there.
bool readPoints(const DataBunch& bundle, TiePoints& points) {
    EntityReferenceList attachmentList;
    EntityReferenceList referenceList;
    if (!bundle.getValue(key::AttachmentPoints, attachmentList) ||
        !bundle.getValue(key::ReferencePoint, referenceList) || !attachmentList || !referenceList) {
        return false;
    }
    points.attachments = host::EntConvert::toEntRefSeq(attachmentList);
    points.reference = host::EntConvert::toEntRefSeq(referenceList);
    points.hasTransformPoint = bundle.getValueOr(key::HasTransformPoint, false);
    return true;
}

// The entity of the instance that holds the points; empty, with the refusal shown, for points that
// make no tie. A typed point lies in no instance. Points of two instances are told so, as the
// tool's picks are, rather than as points that are missing or coincide.
Zyn::ZynSmartPointer<appfw::IEntityInterface> pointsInstance(const TiePoints& points) {
    if (!DiscreteTieBizLogicSS::validateTiePoints(points.attachments, points.hasTransformPoint,
                                                  points.reference)) {
        showCreationFailure();
        return {};
    }
    const auto instance = host::DiscreteTieHelper::getCommonEOMInstance(
        points.attachments, points.hasTransformPoint ? host::EntityReferenceSequence() : points.reference);
    if (!instance) {
        host::MessageHandler::showMessage(NoCommonInstanceId, host::Severity::Error);
        return {};
    }
    auto entity = host::ServiceHelper::getEntityFactory()->getEntityForObject(instance);
    if (!entity) {
        showCreationFailure();
    }
    return entity;
}

NodeTie nodeTieRecord(const DataBunch& bundle, const TiePoints& points) {
    NodeTie record;
    record.name = bundle.getValueOr(key::Name, icu::UnicodeString());
    record.description = bundle.getValueOr(key::Description, icu::UnicodeString());
    record.distributionProperty = bundle.getValueOr(key::DistributionProperty, false);
    record.distributionType = bundle.getValueOr(key::DistributionType, false);
    record.attachmentPoints = host::EntConvert::toEntRefList(points.attachments);
    record.referencePoint = host::EntConvert::toEntRefList(points.reference);
    record.hasTransformPoint = points.hasTransformPoint;
    record.transformPoint = bundle.getValueOr(key::TransformPoint, Zyn::ZynDouble3DPoint());
    record.refPointID = bundle.getValueOr(key::RefPointId, std::uint64_t{0});
    return record;
}

// The attachment points' degrees of freedom the bundle gives: one record for all points, or one per
// sent row of the per-point table under the row's node id (rows keyed by their index, which may
// skip numbers). None when it gives neither.
AttachmentDofs attachmentDofsOf(const DataBunch& bundle) {
    AttachmentDofs records;
    TransformPointDofs sets;
    if (bundle.getValue(key::AllTransformPointDof, sets)) {
        records.push_back(attachmentDofOf(sets, 0));
        return records;
    }
    Zyn::CmdParameters rows;
    Zyn::ZynSequence<std::int64_t> nodeIds;
    if (!bundle.getValue(key::IndividualTransformPointDof, rows) ||
        !bundle.getValue(key::IndividualNodeIds, nodeIds)) {
        return records;
    }
    std::size_t sent = 0;
    for (const auto& row : rows) {
        if (sent < nodeIds.size() && (row.value >>= sets)) {
            records.push_back(attachmentDofOf(sets, static_cast<std::uint64_t>(nodeIds[sent])));
        }
        ++sent;
    }
    return records;
}

// The degrees of freedom the tie is filed by: "Dof", else the flags of "dependentDoF" as a mask.
std::uint64_t dofOf(const DataBunch& bundle) {
    std::uint64_t dof = host::BitDegreeFreedom::All;
    if (bundle.getValue(key::Dof, dof)) {
        return dof;
    }
    std::string text;
    if (bundle.getValue(key::DependentDof, text)) {
        return host::BitDegreeFreedom::fromDegreeFreedom(host::DegreeFreedom(dofCodeOf(text))).toInt();
    }
    return host::BitDegreeFreedom::All;
}

}  // namespace

bool DiscreteTieBizLogicSS::validateTiePoints(const host::EntityReferenceSequence& attachments,
                                              bool hasTransformPoint,
                                              const host::EntityReferenceSequence& reference) {
    if (attachments.empty()) {
        return false;
    }
    if (reference.empty()) {
        return hasTransformPoint;
    }
    const host::EntityReference& first = reference[0];
    if (host::SelectFilter::isFace(first) || host::SelectFilter::isEdge(first) ||
        host::SelectFilter::isAveragePoint(first)) {
        return true;
    }
    const std::set<host::EntityReference> distinct(attachments.begin(), attachments.end());
    if ((host::SelectFilter::isVertex(first) || host::SelectFilter::isNode(first)) && distinct.size() == 1) {
        return !host::GeometryHelp::isDuplicateVertexNode(first, attachments[0]);
    }
    return distinct.count(first) == 0;
}

void DiscreteTieBizLogicSS::create(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters,
                                   EntityPointer& group, Command& command) {
    group.release();
    command.release();
    bool answered = false;
    result = guardOperation("DiscreteTieBizLogicSS::create", Zyn::ZynResult_22_3::failure(), [&] {
        Zyn::ZynResult_22_3 made = createNodeTie(parameters, group, command);
        answered = true;
        return made;
    });
    if (!answered) {
        showCreationFailure();
    }
    if (!result.isOk()) {
        group.release();
        command.release();
    }
}

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::createNodeTie(const Zyn::CmdParameters& parameters,
                                                         EntityPointer& group, Command& command) {
    DataBunch bundle(parameters);
    TiePoints points;
    if (!readPoints(bundle, points)) {
        return Zyn::ZynResult_22_3::failure();
    }
    const EntityPointer instance = pointsInstance(points);
    if (!instance) {
        return Zyn::ZynResult_22_3::failure();
    }
    bool newGroup = false;
    RepPointer tie;
    if (!findTieGroup(instance, newGroup) || !(tie = findOrMakeTie(bundle, instance))) {
        showCreationFailure();
        return Zyn::ZynResult_22_3::failure();
    }
    const NodeTie record = nodeTieRecord(bundle, points);
    bundle.setValue(key::Tie, record);
    if (record.distributionType && record.distributionProperty) {
        bundle.setValue(host::tieeditkey::AttachmentDofs, attachmentDofsOf(bundle));
    }
    icu::UnicodeString tieName;
    if (!tie->addNodeTie(bundle.toCmdParams(), tieName).isOk()) {
        showCreationFailure();
        return Zyn::ZynResult_22_3::failure();
    }
    host::MessageHandler::showMessage(host::LocalStr(CreatedMessage).format(tieName), host::Severity::Info);
    command = Command(registerCreation(tie, newGroup));
    group = tieGroup_;
    // Whoever follows the discrete ties (an open edit of their container among them) hears of the
    // new node tie.
    (void)host::EntityObserverManager::instance().entityChanged(softCast<appfw::IEntityInterface>(tie),
                                                                host::ChangeKind::Updated, DataBunch());
    return {};
}

bool DiscreteTieBizLogicSS::findTieGroup(const EntityPointer& instance, bool& newGroup) {
    auto& groups = host::DisplayNodeManager::instance();
    tieGroup_ = groups.queryDiscreteTieGroup(instance);
    newGroup = !tieGroup_;
    if (newGroup) {
        tieGroup_ = groups.getDiscreteTieGroup(instance, false, false);
    }
    return !tieGroup_.isNull();
}

// The discrete tie of the bundle's kind on the instance: the one there is, else a new one.
DiscreteTieBizLogicSS::RepPointer DiscreteTieBizLogicSS::findOrMakeTie(const DataBunch& bundle,
                                                                       const EntityPointer& instance) {
    const auto manager = softCast<appfw::IDiscreteTieRepEntityManagerInterface>(
        host::ServiceHelper::getEntityFactory()->getEntityManager(host::entitytype::DiscreteTieRep));
    if (!manager) {
        return {};
    }
    const bool compliant = bundle.getValueOr(key::DistributionType, false);
    const bool custom = bundle.getValueOr(key::DistributionProperty, false);
    const std::uint64_t dof = dofOf(bundle);
    newRepCreated_ = false;
    RepPointer tie = manager->findOrCreate(compliant, custom, dof, instance, false);
    if (!tie) {
        tie = manager->findOrCreate(compliant, custom, dof, instance, true);
        newRepCreated_ = true;
    }
    return tie;
}

// The undo record of a creation, with a new tie placed in its group and shown, and the group too
// when it is new.
URFactory::Record DiscreteTieBizLogicSS::registerCreation(const RepPointer& tie, bool newGroup) {
    auto undo = URFactory::getURForVirtualFolder(CreateLabel,
                                                 icu::UnicodeString(host::entitytype::DiscreteTieContainer));
    const auto tieEntity = softCast<appfw::IEntityInterface>(tie);
    undo->addObjectsNeedToBulkGenerate({softCast<Zyn::EOM::IEOMObjectInterface>(tie)});
    if (!newRepCreated_) {
        undo->addEntitiesNeedToUpdate({tieEntity});
        // The new node tie, the tie's last child, shows under its tie's node.
        const auto children = tieEntity->getChildren();
        const auto nodeTies = children ? children->getEntities() : appfw::IEntities();
        if (!nodeTies.empty()) {
            host::ModelBrowserHelper().addNode(nodeTies[nodeTies.size() - 1], tieEntity);
        }
        return undo;
    }
    tieGroup_->addChild(tieEntity);
    tie->setGroup(tieGroup_);
    undo->addEntitiesAddTomMgr({tieEntity});
    if (newGroup) {
        host::PluginHelper::setShellVisibleCell({tieGroup_->getEntityReference()}, true);
    }
    host::PluginHelper::setShellVisibleCell({tieEntity->getEntityReference()}, true);
    host::ModelBrowserHelper().addNode(newGroup ? tieGroup_ : tieEntity);
    undo->addEntitiesAddTOMB({tieEntity});
    return undo;
}

}  // namespace drovek::vorla::plugin::modeling

namespace drovek::vorla::plugin::modeling {

namespace {

bool noneSet(const ModelingServiceModule::DofFlags& flags) {
    return std::none_of(flags.begin(), flags.end(), [](bool flag) { return flag; });
}

}  // namespace

void DiscreteTieBizLogicSS::createFromPicks() {
    Form form;
    if (!hasReference() || attachments_.empty() || !readForm(form)) {
        return;
    }
    const host::EntityReferenceSequence instanceReferences =
        coordinateSet_ ? host::EntityReferenceSequence() : host::EntityReferenceSequence{reference_};
    const auto instance = host::DiscreteTieHelper::getCommonEOMInstance(attachments_, instanceReferences);
    if (!instance) {
        host::AtMouseInstruction::instance().showError(NoCommonInstanceId);
        host::MessageHandler::showMessage(NoCommonInstanceId, host::Severity::Error);
        return;
    }
    if (refuseWithoutDof(form)) {
        return;
    }
    if (resume_.active) {
        updateFromPicks(form, instance);
        return;
    }
    // A bundle refers to the point lists without holding them: they live until the command ends.
    const EntityReferenceList attachments = host::EntConvert::toEntRefList(attachments_);
    const EntityReferenceList reference = host::EntConvert::toEntRefList({reference_});
    DataBunch envelope;
    envelope.setValue(key::CommandParameters, creationParameters(form, attachments, reference));
    host::CmdInvoker invoker(host::discretetie::CreateCommand, host::plugins::ModelingPlugin);
    (void)invoker.invoke(envelope);
    referencePreview_.updateMaker(true, false);
    referencePreview_.updateSpider(true, false);
    setStage(TieStage::Reset);
    setStage(TieStage::AttachmentPoints);
}

// A rigid tie in chosen degrees of freedom needs one of them; in auto-applied mode the reference
// is given up as well, and the spider follows the mouse again.
bool DiscreteTieBizLogicSS::refuseWithoutDof(const Form& form) {
    if (!form.isCustomDof || form.isCompliant || !noneSet(form.rigidDof)) {
        return false;
    }
    if (autoApplied_) {
        reference_ = host::EntityReference();
        coordinateSet_ = false;
        referencePreview_.setSecondaryPoints(host::RegionHelper::getRegionPoints(attachments_));
        referencePreview_.setPrimaryPoints({mousePoint_});
        referencePreview_.setColor(SpiderWhite);
        referencePreview_.updateMaker(true, true);
        referencePreview_.updateSpider(true, true);
        clearSelection();
        refreshStageButtons();
    }
    host::AtMouseInstruction::instance().showError(NoDofId);
    host::MessageHandler::showMessage(host::LocalStr(NoDofMessage).format(fromWide(form.nodeTieName)),
                                      host::Severity::Error);
    return true;
}

Zyn::CmdParameters DiscreteTieBizLogicSS::creationParameters(const Form& form,
                                                             const EntityReferenceList& attachments,
                                                             const EntityReferenceList& reference) const {
    DataBunch bundle;
    bundle.setValue(key::AttachmentPoints, attachments);
    bundle.setValue(key::ReferencePoint, reference);
    bundle.setValue(key::Name, fromWide(form.nodeTieName));
    bundle.setValue(key::Description, fromWide(form.description));
    bundle.setValue(key::DistributionType, form.isCompliant);
    bundle.setValue(key::DistributionProperty, form.isCustomDof);
    bundle.setValue(key::HasTransformPoint, coordinateSet_);
    bundle.setValue(key::TransformPoint, coordinatePoint_);
    bundle.setValue(key::DofDefinition, !form.isUniformDof);
    if (form.isCustomDof) {
        const auto& flags = form.isCompliant ? form.compliantReferenceDof.flags : form.rigidDof;
        bundle.setValue(key::RefDegreeFreedom, degreeFreedomOf(flags));
        bundle.setValue(key::Dof, bitsOf(flags).toInt());
    }
    if (form.isCustomDof && form.isCompliant && form.isUniformDof) {
        bundle.setValue(key::AllTransformPointDof,
                        transformPointDofs(form.uniformDofSets, form.uniformValues));
    } else if (form.isCustomDof && form.isCompliant) {
        addPerPointDofs(form, bundle);
    }
    return bundle.toCmdParams();
}

// Each row of the per-point table that names a node goes under its index, with its node id and the
// name path of its point; nothing is added when no row does.
void DiscreteTieBizLogicSS::addPerPointDofs(const Form& form, DataBunch& bundle) const {
    DataBunch rows;
    Zyn::ZynSequence<std::int64_t> nodeIds;
    Zyn::ZynSequence<icu::UnicodeString> parents;
    for (std::size_t i = 0; i < form.nodeRows.size(); ++i) {
        const auto& row = form.nodeRows[i];
        std::uint64_t nodeId = 0;
        if (!nodeIdOf(row.nodeId, nodeId)) {
            continue;
        }
        rows.setValue(std::to_string(i), transformPointDofs(row.dofSets, row.values));
        nodeIds.push_back(static_cast<std::int64_t>(nodeId));
        if (i < compliantDofPoints_.size()) {
            parents.push_back(host::DiscreteTieHelper::getNamePathByEnt(compliantDofPoints_[i]));
        }
    }
    if (nodeIds.empty()) {
        return;
    }
    bundle.setValue(key::IndividualTransformPointDof, rows.toCmdParams());
    bundle.setValue(key::IndividualNodeIds, nodeIds);
    bundle.setValue(key::IndividualNodeParents, parents);
}

}  // namespace drovek::vorla::plugin::modeling
