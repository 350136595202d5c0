// The edit of a discrete-tie container: opening it loads its ties into the working copy and the
// panel's rows and marks its representations; a new discrete tie joins the copy under a default
// name; finishing commits the copy and loads it again; ending drops the edit and its marks; the
// panel closes on changes not yet applied only when the user lets them go.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/ties.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/utilities/entitycompare.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/ties/tieforms.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* LoadedEvent = "DTEditLoadData";
constexpr const char* NewTieEvent = "NewDiscreteTie";
constexpr const char* ApplyOnEvent = "EnabelDiscreteTiesApplyButton";
constexpr const char* ApplyOffEvent = "DisableDiscreteTiesApplyButton";
constexpr const char* NotSentMessage = "MSG_DISCRETE_TIE_EDIT_NOT_SENT";
// The question before the panel closes on changes not yet applied.
constexpr const char* DiscardMessage = "MSG_DISCARD_CHANGE";
constexpr const char* DiscardButton = "BUTTON_DISCARD";
constexpr const char* DiscardTitle = "10077";
constexpr const char* ClosePanelEvent = "ClosePanel";

using RepPointer = DiscreteTieBizLogicSS::RepPointer;

bool isGlyphType(const icu::UnicodeString& type) {
    for (const char16_t* glyph :
         {host::discretetie::RigidAttachmentPoints, host::entitytype::DiscreteTieRigidReferencePoint,
          host::discretetie::RigidSpiderLine, host::discretetie::CompliantAttachmentPoints,
          host::entitytype::DiscreteTieCompliantReferencePoint, host::discretetie::CompliantSpiderLine}) {
        if (type == glyph) {
            return true;
        }
    }
    return false;
}

Zyn::ZynSmartPointer<appfw::IDiscreteTieRepEntityManagerInterface> repManager() {
    const auto factory = host::ServiceHelper::getEntityFactory();
    return factory ? softCast<appfw::IDiscreteTieRepEntityManagerInterface>(
                         factory->getEntityManager(host::entitytype::DiscreteTieRep))
                   : Zyn::ZynSmartPointer<appfw::IDiscreteTieRepEntityManagerInterface>();
}

// The representations among the container's children, in order.
std::vector<RepPointer> repsOf(const DiscreteTieBizLogicSS::EntityPointer& container) {
    std::vector<RepPointer> reps;
    const auto children =
        container ? container->getChildren() : Zyn::ZynSmartPointer<appfw::IEntityListInterface>();
    if (!children) {
        return reps;
    }
    for (const auto& child : children->getEntities()) {
        if (auto rep = softCast<appfw::IDiscreteTieRepEntityInterface>(child)) {
            reps.push_back(rep);
        }
    }
    return reps;
}

// The names of the node ties of the model's other containers go to the registry: a repair finds
// its node tie by name alone, so a rename in the panel must give a name none of them holds, as a
// new node tie's name is.
void reserveOtherNodeTieNames(const DiscreteTieBizLogicSS::EntityPointer& container,
                              DiscreteTieUnits& units) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!factory || !container) {
        return;
    }
    const host::EntityReference edited = container->getEntityReference();
    for (const auto& entity : factory->getEntitiesOfType(host::entitytype::DiscreteTieRep)) {
        const auto parent = entity ? entity->getParent() : DiscreteTieBizLogicSS::EntityPointer();
        const auto tie = softCast<Zyn::EOM::IEOMDiscreteTieInterface>(entity);
        if (!tie || (parent && parent->getEntityReference() == edited)) {
            continue;
        }
        for (const auto& nodeTie : tie->getNodeTies()) {
            if (nodeTie) {
                units.reserveName(nodeTie->getName());
            }
        }
    }
}

ModelingServiceModule::DiscreteTieRow tieRowOf(const DiscreteUnit& unit) {
    ModelingServiceModule::DiscreteTieRow row;
    row.name = wideText(unit.name);
    row.distributionType = unit.distributionType ? 1 : 0;
    row.distributionProperty = unit.distributionProperty ? 1 : 0;
    row.visible = unit.hidden != 1;
    row.dof = flagsOf(unit.dof);
    for (const auto& [key, nodeUnit] : unit.nodeTies) {
        ModelingServiceModule::NodeTieRow nodeRow;
        fillNodeTieRow(nodeRow, *nodeUnit);
        row.nodeTies.push_back(nodeRow);
    }
    return row;
}

}  // namespace

void DiscreteTieBizLogicSS::loadEditedTies(const host::EntityReference& edited) {
    icu::UnicodeString tieName;
    icu::UnicodeString nodeTieName;
    newTieRows_.clear();
    const EntityPointer container = containerOf(edited, tieName, nodeTieName);
    if (!container || container->getTypeName() != host::entitytype::DiscreteTieContainer) {
        return;
    }
    if (!host::EntityCompare::equals(container, editedTie_) || reloadEdit_) {
        loadContainer(container, tieName, nodeTieName);
    }
    if (!tieName.isEmpty() && !nodeTieName.isEmpty()) {
        beginNodeTieEdit(tieName, nodeTieName, ResumeStage::AttachmentPoints);
    }
    host::EntityObserverManager::instance().addObserver(this,
                                                        icu::UnicodeString(host::entitytype::DiscreteTieRep));
}

// While an undo or a redo puts the model back, the representations it takes away are still there:
// the container is read again once it has done.
bool DiscreteTieBizLogicSS::entityChanged(std::int32_t /*kind*/, const EntityPointer& /*entity*/,
                                          const DataBunch& /*data*/) {
    if (!host::PluginHelper::isUndoRedoCommand()) {
        reloadEditedTies();
    } else if (!reloadQueued_) {
        reloadQueued_ = true;
        host::WorkItemManager::instance().push([this] {
            reloadQueued_ = false;
            reloadEditedTies();
        });
    }
    return false;
}

// A container an undo took out of the model ends its edit: the panel shows none of its rows, which
// would name ties that are gone.
void DiscreteTieBizLogicSS::reloadEditedTies() {
    if (!editedTie_) {
        return;
    }
    const auto root = host::ServiceHelper::getRootManager();
    if (!root || !root->getEntity(editedTie_->getEntityReference())) {
        endEdit();
        if (const auto panel = lockDataService()) {
            panel->getTieRows().clear();
            sendPanelEvent(LoadedEvent);
        }
        return;
    }
    reloadEdit_ = true;
    loadEditedTies(editedTie_->getEntityReference());
    reloadEdit_ = false;
}

// The container of the edited entity: a glyph's or a node tie's representation's parent, a
// representation's parent, or the entity itself. A node tie names itself and its discrete tie.
DiscreteTieBizLogicSS::EntityPointer DiscreteTieBizLogicSS::containerOf(
    const host::EntityReference& edited, icu::UnicodeString& tieName, icu::UnicodeString& nodeTieName) const {
    const auto root = host::ServiceHelper::getRootManager();
    EntityPointer entity = root ? root->getEntity(edited) : EntityPointer();
    if (!entity) {
        return {};
    }
    const icu::UnicodeString type = entity->getTypeName();
    if (type == host::entitytype::DiscreteTieRep) {
        return entity->getParent();
    }
    if (!isGlyphType(type) && type != host::entitytype::NodeTie) {
        return entity;
    }
    const auto manager = repManager();
    const RepPointer rep = manager ? manager->getRepEntity(edited) : RepPointer();
    if (!rep) {
        return {};
    }
    if (type == host::entitytype::NodeTie) {
        nodeTieName = entity->getName();
        tieName = rep->getName();
    }
    return rep->getParent();
}

void DiscreteTieBizLogicSS::loadContainer(const EntityPointer& container, const icu::UnicodeString& tieName,
                                          const icu::UnicodeString& nodeTieName) {
    reloadEdit_ = false;
    unmarkReps(false);
    tieUnits_->clear();
    applyEnabled_ = false;
    tiePreviews_.reset();
    editedTie_ = container;
    if (container->getChildren()) {
        tieUnits_->buildDefaultNameGenerator();
        for (const RepPointer& rep : repsOf(container)) {
            if (const auto tie = softCast<Zyn::EOM::IEOMDiscreteTieInterface>(rep)) {
                tieUnits_->addUnit(tie);
                rep->setEditMark(true);
            }
        }
        reserveOtherNodeTieNames(container, *tieUnits_);
        if (!lockDataService()) {
            return;
        }
        fillTieRows(nodeTieName.isEmpty() ? icu::UnicodeString() : tieName);
        sendPanelEvent(LoadedEvent);
    }
    tiePreviews_ = std::make_shared<DiscreteTiesPreviewMgr>();
    setApplyButtonEnabled(false);
    tiePreviews_->setParent(editedTie_);
    attachEventHandlers(true);
}

// The panel's rows from the working copy, in name order; the row of `selectedTie` is the one the
// panel opens.
void DiscreteTieBizLogicSS::fillTieRows(const icu::UnicodeString& selectedTie) {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    auto& rows = panel->getTieRows();
    rows.clear();
    for (const auto& [name, unit] : tieUnits_->units()) {
        rows.push_back(tieRowOf(*unit));
    }
    const std::wstring selected = wideText(selectedTie);
    for (auto& row : rows) {
        if (!selectedTie.isEmpty() && row.name == selected) {
            row.selected = true;
            break;
        }
    }
}

void DiscreteTieBizLogicSS::reloadUnits() {
    if (!editedTie_ || !editedTie_->getChildren()) {
        return;
    }
    tieUnits_->clear();
    for (const RepPointer& rep : repsOf(editedTie_)) {
        if (const auto tie = softCast<Zyn::EOM::IEOMDiscreteTieInterface>(rep)) {
            tieUnits_->addUnit(tie);
        }
    }
}

void DiscreteTieBizLogicSS::unmarkReps(bool endOfEdit) {
    for (const RepPointer& rep : repsOf(editedTie_)) {
        rep->setGlyphEmphasis(0, 0);
        if (endOfEdit) {
            rep->setEditMark(false);
        } else {
            rep->setNodeTieEditMark(icu::UnicodeString(), false);
        }
    }
    if (tiePreviews_) {
        tiePreviews_->clear();
    }
}

void DiscreteTieBizLogicSS::onNewDiscreteTie() {
    const auto panel = lockDataService();
    const DiscreteUnit* unit = panel ? tieUnits_->newUnit() : nullptr;
    if (unit == nullptr) {
        return;
    }
    ModelingServiceModule::DiscreteTieRow row;
    row.name = wideText(unit->name);
    row.dof = {};
    panel->getTieRows().push_back(row);
    newTieRows_.push_back(row);
    sendPanelEvent(NewTieEvent);
    setApplyButtonEnabled(true);
}

void DiscreteTieBizLogicSS::onTryClosePanel() {
    if (applyEnabled_ && !host::MessageHandler::showPopMessage(host::LocalStr(DiscardMessage, "").getUStr(),
                                                               host::Severity::Warning,
                                                               host::LocalStr(DiscardButton, "").getUStr(),
                                                               host::LocalStr(DiscardTitle, "").getUStr())
                              .isOk()) {
        return;
    }
    sendPanelEvent(ClosePanelEvent);
}

void DiscreteTieBizLogicSS::setApplyButtonEnabled(bool enabled) {
    applyEnabled_ = enabled;
    sendPanelEvent(enabled ? ApplyOnEvent : ApplyOffEvent);
}

void DiscreteTieBizLogicSS::finishEdit() {
    const bool sent = applyEditChanges();
    if (!editedTie_) {
        return;
    }
    // Reloading now would drop the changes the host never heard of.
    if (!sent) {
        host::MessageHandler::showMessage(host::LocalStr(NotSentMessage), host::Severity::Error);
        return;
    }
    unmarkReps(false);
    reloadUnits();
    setApplyButtonEnabled(false);
}

void DiscreteTieBizLogicSS::endEdit() {
    unmarkReps(true);
    tieUnits_->clear();
    editedTie_.release();
    applyEnabled_ = false;
    tiePreviews_.reset();
    reloadEdit_ = false;
    attachEventHandlers(false);
    host::EntityObserverManager::instance().removeObserver(
        this, icu::UnicodeString(host::entitytype::DiscreteTieRep));
}

}  // namespace drovek::vorla::plugin::modeling
