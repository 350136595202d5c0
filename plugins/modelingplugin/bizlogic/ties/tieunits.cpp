// The working copy of the edited discrete ties: records loaded from the model, their lookups and
// renames, and the panel rows made from them.

#include "plugins/modelingplugin/bizlogic/ties/tieunits.h"

#include <algorithm>
#include <set>

#include "host/api/base/servicehelper.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/nodetie.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/eommodel.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/bizlogic/ties/tieforms.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* DefaultTieName = "DEFAULT_NAME_DISCRETE_TIE";
constexpr const char* DefaultNodeTieName = "DEFAULT_NAME_NODE_TIE";
constexpr const char16_t* NodeTieClass = u"Interactions::NodeTie2";
constexpr const char* NodesSuffix = " nodes";

using host::SelectFilter;

// The node ids a point stands for: a node's own, or the nodes a piece of geometry carries.
void addNodeIds(const host::EntityReference& point, std::set<std::uint64_t>& ids) {
    if (SelectFilter::isNode(point)) {
        ids.insert(static_cast<std::uint64_t>(point.subId()));
        return;
    }
    const auto nodes = host::GeomTopo(point).getNodes();
    ids.insert(nodes.begin(), nodes.end());
}

std::string attachmentTextOf(const host::EntityReferenceSequence& points) {
    std::set<std::uint64_t> ids;
    for (const auto& point : points) {
        addNodeIds(point, ids);
    }
    return nodeIdsText(ids);
}

// A typed point has the id of the node it was given; a picked node its own; a picked piece of
// geometry the id of that piece.
std::string referenceTextOf(Zyn::EOM::IEOMNodeTieInterface& tie, const host::EntityReferenceSequence& picks,
                            bool typed, const std::string& before) {
    if (typed) {
        const auto point = softCast<Zyn::EOM::IEOMPointInterface>(tie.getReferenceRegion());
        return point ? std::to_string(point->getNodeId()) : before;
    }
    if (picks.empty()) {
        return before;
    }
    const auto& pick = picks[0];
    return SelectFilter::isNode(pick) ? std::to_string(static_cast<std::uint64_t>(pick.subId()))
                                      : std::to_string(pick.subId());
}

bool liesIn(const host::EntityReference& point,
            const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance) {
    const auto holder = host::DiscreteTieHelper::getCommonEOMInstance({point}, {});
    return holder && holder->isSame(instance);
}

// The attachment point a per-point record names: the picked node of its id; a null reference when
// the tie holds no such node.
host::EntityReference pointOfRecord(const host::EntityReferenceSequence& points,
                                    const AttachmentDof& record) {
    const auto found =
        std::find_if(points.begin(), points.end(), [&record](const host::EntityReference& point) {
            return SelectFilter::isNode(point) && static_cast<std::uint64_t>(point.subId()) == record.nodeId;
        });
    return found == points.end() ? host::EntityReference() : *found;
}

// The checks of a node tie's points against the instance of its discrete tie.
std::uint8_t checksOf(const NodeTieUnit& unit, Zyn::EOM::IEOMNodeTieInterface& tie) {
    const auto owner = softCast<appfw::IEntityInterface>(tie.getDiscreteTie());
    const auto instance = owner ? host::DiscreteTieHelper::getEOMInstance(owner->getEntityReference())
                                : Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>();
    if (!instance) {
        return unit.hasTransformPoint ? tiecheck::AttachmentsOutside
                                      : tiecheck::AttachmentsOutside | tiecheck::ReferenceOutside;
    }
    bool referenceOk = unit.hasTransformPoint;
    if (!unit.hasTransformPoint && !unit.referencePoint.empty()) {
        const auto& reference = unit.referencePoint[0];
        referenceOk = SelectFilter::isAveragePoint(reference) || liesIn(reference, instance);
    }
    bool attachmentsOk = !unit.attachmentPoints.empty();
    for (const auto& point : unit.attachmentPoints) {
        if (!liesIn(point, instance)) {
            attachmentsOk = false;
            break;
        }
    }
    std::uint8_t flags = 0;
    flags |= attachmentsOk ? 0 : tiecheck::AttachmentsOutside;
    flags |= referenceOk ? 0 : tiecheck::ReferenceOutside;
    return flags;
}

// A node tie is shown while the container or group that holds its discrete tie is.
bool isShownWithItsGroup(Zyn::EOM::IEOMNodeTieInterface& tie) {
    const auto owner = softCast<appfw::IEntityInterface>(tie.getDiscreteTie());
    const auto group = owner ? owner->getParent() : Zyn::ZynSmartPointer<appfw::IEntityInterface>();
    return !group || host::DiscreteTieHelper::isDiscreteTiesShown(group->getEntityReference());
}

// The model's next free number for default names of the class made with the pattern.
std::uint32_t nextNumberOf(const icu::UnicodeString& className, const icu::UnicodeString& pattern) {
    constexpr std::uint32_t FirstNumber = 1;
    const auto model = softCast<Zyn::EOM::IEOMModelInterface>(host::ServiceHelper::getCurrentModel());
    if (!model) {
        return FirstNumber;
    }
    icu::UnicodeString typeKey = className;
    typeKey.findAndReplace(u"::", u".");
    return model->getNextNameCounter(typeKey, pattern);
}

DefaultNameEntry defaultNamesOf(const char16_t* className, const char* textKey) {
    const icu::UnicodeString text = host::LocalStr(textKey).getUStr();
    return {className, 0, {{text, nextNumberOf(className, text + u" %d")}}};
}

}  // namespace

const char16_t* previewTypeOf(const NodeTieUnit& unit) {
    return unit.compliant ? host::entitytype::DiscreteTieCompliant : host::entitytype::DiscreteTieRigid;
}

std::string nodeIdsText(const std::set<std::uint64_t>& ids) {
    return ids.size() == 1 ? std::to_string(*ids.begin()) : std::to_string(ids.size()) + NodesSuffix;
}

void NodeTieUnit::load(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface>& tie) {
    nodeTie = tie;
    visible = true;
    otherInstance.release();
    checkFlags = 0;
    editFlags = 0;
    if (!tie) {
        return;
    }
    const auto definition = tie->getDefinition();
    compliant = definition.compliant;
    isCustom = definition.custom;
    individualDof = definition.individualDof;
    attachmentPoints = host::DiscreteTieHelper::getAttachmentPointsByEOMRegions(tie->getAttachmentRegions());
    host::DiscreteTieHelper::getReferencePointByEOMRegions({tie->getReferenceRegion()}, referencePoint,
                                                           hasTransformPoint, transformPoint);
    name = tie->getName();
    description = tie->getDescription();
    refPointId = referenceTextOf(*tie, referencePoint, hasTransformPoint, refPointId);
    attachmentText = attachmentTextOf(attachmentPoints);
    dof = isCustom ? definition.dof : host::BitDegreeFreedom::All;
    if (compliant && isCustom) {
        loadAttachmentDofs(*tie);
    }
    checkFlags = checksOf(*this, *tie);
    visible = isShownWithItsGroup(*tie);
}

// One record for all points, or one per point with the point it names.
void NodeTieUnit::loadAttachmentDofs(Zyn::EOM::IEOMNodeTieInterface& tie) {
    const auto records = tie.getAttachmentDofs();
    if (records.empty()) {
        return;
    }
    attachDof.clear();
    nodeParents.clear();
    if (!individualDof) {
        attachDof.push_back(records[0]);
        return;
    }
    for (const auto& record : records) {
        attachDof.push_back(record);
        nodeParents.push_back(pointOfRecord(attachmentPoints, record));
    }
}

void DiscreteUnit::load(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface>& tie) {
    discreteTie = tie;
    if (!tie) {
        return;
    }
    editFlags = 0;
    name = tie->getName();
    distributionType = tie->getDistributionType();
    distributionProperty = tie->getDistributionProperty();
    for (const auto& nodeTie : tie->getNodeTies()) {
        if (!nodeTie) {
            continue;
        }
        auto unit = std::make_shared<NodeTieUnit>();
        unit->load(nodeTie);
        nodeTies.emplace(unit->name, unit);
    }
    dof = distributionProperty ? tie->getCustomDof() : NoCustomDof;
    refreshVisibility();
}

void DiscreteUnit::refreshVisibility() {
    const auto rep = softCast<appfw::IDiscreteTieRepEntityInterface>(discreteTie);
    if (!rep) {
        return;
    }
    const bool shown = host::DiscreteTieHelper::isDiscreteTieShown(rep->getEntityReference());
    hidden = shown ? 0 : 1;
    for (auto& [key, unit] : nodeTies) {
        unit->visible = shown;
    }
}

DiscreteUnit* DiscreteTieUnits::findUnit(const icu::UnicodeString& tie) const {
    const auto found = units_.find(tie);
    return found == units_.end() ? nullptr : found->second.get();
}

NodeTieUnit* DiscreteTieUnits::findNodeUnit(const icu::UnicodeString& tie,
                                            const icu::UnicodeString& nodeTie) const {
    const DiscreteUnit* unit = findUnit(tie);
    if (unit == nullptr) {
        return nullptr;
    }
    const auto found = unit->nodeTies.find(nodeTie);
    return found == unit->nodeTies.end() ? nullptr : found->second.get();
}

NodeTieUnit* DiscreteTieUnits::findNodeUnitAnywhere(const icu::UnicodeString& nodeTie) const {
    NodeTieUnit* last = nullptr;
    for (const auto& [key, unit] : units_) {
        if (const auto found = unit->nodeTies.find(nodeTie); found != unit->nodeTies.end()) {
            last = found->second.get();
        }
    }
    return last;
}

bool DiscreteTieUnits::locateNodeTie(const icu::UnicodeString& name, bool byModelName,
                                     icu::UnicodeString& nodeTieKey, icu::UnicodeString& tieKey) const {
    bool stale = !indexed_;
    const NodeTieKeys* keys = indexed_ ? indexedKeys(name, byModelName, stale) : nullptr;
    if (stale) {
        buildIndex();
        keys = indexedKeys(name, byModelName, stale);
    }
    if (keys == nullptr) {
        return false;
    }
    nodeTieKey = keys->nodeTie;
    tieKey = keys->tie;
    return true;
}

void DiscreteTieUnits::buildIndex() const {
    byRecordName_.clear();
    byModelName_.clear();
    for (const auto& [unitKey, unit] : units_) {
        for (const auto& [key, nodeUnit] : unit->nodeTies) {
            (void)byRecordName_.emplace(key, NodeTieKeys{key, unitKey});
            if (nodeUnit->nodeTie) {
                (void)byModelName_.emplace(nodeUnit->nodeTie->getName(), NodeTieKeys{key, unitKey});
            }
        }
    }
    indexed_ = true;
}

const DiscreteTieUnits::NodeTieKeys* DiscreteTieUnits::indexedKeys(const icu::UnicodeString& name,
                                                                   bool byModelName, bool& stale) const {
    const NodeTieIndex& index = byModelName ? byModelName_ : byRecordName_;
    const auto found = index.find(name);
    if (found == index.end()) {
        return nullptr;
    }
    const NodeTieUnit* unit = findNodeUnit(found->second.tie, found->second.nodeTie);
    const bool holds =
        unit != nullptr && (!byModelName || (unit->nodeTie && unit->nodeTie->getName() == name));
    stale = !holds;
    return holds ? &found->second : nullptr;
}

void DiscreteTieUnits::addUnit(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface>& tie) {
    indexed_ = false;
    if (!tie) {
        return;
    }
    if (nameGenerator_) {
        (void)nameGenerator_->makeUnique(tie->getName(), false);
    }
    auto unit = std::make_shared<DiscreteUnit>();
    unit->load(tie);
    const auto [filed, added] = units_.emplace(unit->name, unit);
    if (!nameGenerator_) {
        return;
    }
    for (const auto& [key, nodeUnit] : filed->second->nodeTies) {
        (void)nameGenerator_->makeUnique(key, false);
    }
}

void DiscreteTieUnits::reserveName(const icu::UnicodeString& name) {
    if (nameGenerator_) {
        (void)nameGenerator_->makeUnique(name, false);
    }
}

void DiscreteTieUnits::reparentNodeTie(const icu::UnicodeString& nodeTie, const icu::UnicodeString& tie,
                                       const Zyn::ZynSmartPointer<appfw::IEntityInterface>& instance) {
    indexed_ = false;
    DiscreteUnit* source = findUnit(tie);
    if (source == nullptr) {
        return;
    }
    const auto found = source->nodeTies.find(nodeTie);
    if (found == source->nodeTies.end()) {
        return;
    }
    const auto moved = found->second;
    source->nodeTies.erase(found);
    moved->otherInstance = instance;
    auto& holder = units_[icu::UnicodeString(ReparentUnitName)];
    if (!holder) {
        holder = std::make_shared<DiscreteUnit>();
        holder->name = ReparentUnitName;
    }
    holder->nodeTies.emplace(moved->name, moved);
}

DiscreteUnit* DiscreteTieUnits::newUnit() {
    indexed_ = false;
    icu::UnicodeString name;
    if (nameGenerator_) {
        name = nameGenerator_->generateName(host::objectclass::DiscreteTie, icu::UnicodeString());
    }
    name.trim();
    if (name.isEmpty()) {
        return nullptr;
    }
    auto unit = std::make_shared<DiscreteUnit>();
    unit->name = name;
    units_[name] = unit;
    return unit.get();
}

void DiscreteTieUnits::buildDefaultNameGenerator() {
    nameGenerator_ = std::make_shared<UniqueNameRegistry>(
        std::vector<DefaultNameEntry>{defaultNamesOf(host::objectclass::DiscreteTie, DefaultTieName),
                                      defaultNamesOf(NodeTieClass, DefaultNodeTieName)});
}

icu::UnicodeString DiscreteTieUnits::giveName(const icu::UnicodeString& oldName,
                                              const icu::UnicodeString& newName) {
    return nameGenerator_ ? nameGenerator_->rename(oldName, newName) : newName;
}

icu::UnicodeString DiscreteTieUnits::renameUnit(const icu::UnicodeString& oldName,
                                                const icu::UnicodeString& newName) {
    const auto found = units_.find(oldName);
    if (found == units_.end()) {
        return {};
    }
    const auto unit = found->second;
    units_.erase(found);
    indexed_ = false;
    unit->name = giveName(oldName, newName);
    unit->editFlags |= tieedit::NameChanged;
    units_[unit->name] = unit;
    return unit->name;
}

icu::UnicodeString DiscreteTieUnits::renameNodeTie(const icu::UnicodeString& tie,
                                                   const icu::UnicodeString& oldName,
                                                   const icu::UnicodeString& newName) {
    DiscreteUnit* unit = findUnit(tie);
    if (unit == nullptr) {
        return {};
    }
    const auto found = unit->nodeTies.find(oldName);
    if (found == unit->nodeTies.end()) {
        return {};
    }
    const auto nodeUnit = found->second;
    unit->nodeTies.erase(found);
    indexed_ = false;
    nodeUnit->name = giveName(oldName, newName);
    nodeUnit->editFlags |= tieedit::NameChanged;
    unit->nodeTies[nodeUnit->name] = nodeUnit;
    return nodeUnit->name;
}

bool DiscreteTieUnits::hasEdits() const {
    for (const auto& [key, unit] : units_) {
        if (unit->editFlags != 0) {
            return true;
        }
        for (const auto& [nodeKey, nodeUnit] : unit->nodeTies) {
            if (nodeUnit->editFlags != 0) {
                return true;
            }
        }
    }
    return false;
}

void fillNodeTieRow(ModelingServiceModule::NodeTieRow& row, const NodeTieUnit& unit) {
    row.name = wideText(unit.name);
    row.referenceText = wideText(icu::UnicodeString::fromUTF8(unit.refPointId));
    row.attachmentText = wideText(icu::UnicodeString::fromUTF8(unit.attachmentText));
    row.compliant = unit.compliant;
    row.custom = unit.isCustom;
    row.visible = unit.visible;
    row.referenceInvalid = (unit.checkFlags & tiecheck::ReferenceOutside) != 0;
    row.attachmentsInvalid = (unit.checkFlags & tiecheck::AttachmentsOutside) != 0;
    row.dof = flagsOf(unit.dof);
}

}  // namespace drovek::vorla::plugin::modeling
