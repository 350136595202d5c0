// How the tool starts and ends, follows the user's picks, keys and clicks through its stages, and
// hands the panel's typed values to its data.

#include <algorithm>
#include <vector>

#include "host/api/base/utmposition.h"
#include "host/api/display/colorargb.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/nodetie.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/constraints/componentcode.h"
#include "plugins/modelingplugin/bizlogic/constraints/constraintorientation.h"
#include "plugins/modelingplugin/bizlogic/constraints/constraintpanel.h"
#include "plugins/modelingplugin/bizlogic/constraints/displacementconstraintbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/constraints/picktypes.h"
#include "plugins/modelingplugin/bizlogic/generated/bizlogiccommon.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/orientationsession.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"
#include "plugins/modelingplugin/bizlogic/toolkit/transformslot.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Stage = ConstraintStage;
namespace panelkey = host::panelkey::constraint;

// The command name the panel data is filed under.
constexpr const char* GestureCommand = host::panelkey::constraint::Panel;
constexpr int GlyphHighlightSize = 8;
constexpr auto EnterKeyCode = static_cast<std::int32_t>(host::GestureKeyCode::Enter);
constexpr const char* ToAutoMessage = "MSG_DISPLACEMENT_CONSTRAINT_CHANGE_TO_AUTO";
constexpr const char* ToManualMessage = "MSG_DISPLACEMENT_CONSTRAINT_CHANGE_TO_MANUAL";
constexpr const char* StartFilterName = "DisplacementConstraint.Initialize";
constexpr const char* ToolText = "TEXT_DisplacementConstraint";
// The cursor of each kind; the general one for a general, cylindrical or unknown kind.
constexpr const char* GeneralCursor = "general.cur";
constexpr std::pair<const char*, const char*> KindCursors[] = {{constraintkind::Axial, "translational.cur"},
                                                               {constraintkind::Pinned, "spherical.cur"},
                                                               {constraintkind::Symmetry, "planar.cur"},
                                                               {constraintkind::Clamped, "fixed.cur"}};

bool isRemotePointPick(const host::EntityReference& pick) {
    using host::SelectFilter;
    return SelectFilter::isNode(pick) || SelectFilter::isVertex(pick) || SelectFilter::isEdge(pick) ||
           SelectFilter::isFace(pick);
}

}  // namespace

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onToolStart() {
    auto& highlights = host::HighlightManager::instance();
    highlightColours_.releaseAll();
    highlightIndices = {
        highlightColours_.keep(highlights.registerHighlightByColor(host::toolcolor::PinkText)),
        highlightColours_.keep(highlights.registerHighlightByColor(host::toolcolor::GreenText)),
        highlightColours_.keep(
            highlights.registerGlyphHiglighByColor(host::toolcolor::PinkText, GlyphHighlightSize))};
    Zyn::ZynResult_22_3 found;
    const auto registry = softCast<ZynIBizLogicInterface>(getService(RegistryServiceName, found));
    // A tool that starts again while it runs (a resumed tool) takes its panel data afresh: the
    // assignment lets go of the reference it held, which a cast into the held pointer would keep.
    dataService =
        registry
            ? softCast<IDisplacementConstraintDataInterface>(registry->getFeatureDataService(GestureCommand))
            : Zyn::ZynSmartPointer<IDisplacementConstraintDataInterface>();
    // A new start shows the values of a new constraint; a tool that resumes an edit keeps it.
    if (dataService && !editedConstraint) {
        dataService->setEditEntity(ToolChangeSource, Zyn::ZynIService());
    }
    panel_.attach(softCast<IW2PropertyChangeHolderInterface>(dataService));
    panelSubscription_.subscribe(panel_.holder(), this);
    // Nothing is picked until the stages set their filters.
    host::SelectFilter::instance().initStageFilterByID(Zyn::ZynSequence<std::uint32_t>(), false,
                                                       StartFilterName);
    host::TieAssistantTool::enterTool();
    preview.build();
    restartPicking();
    // The orientation panel shows the constraint's orientation and reaches the tool while it runs.
    orientation::recoverOrientationData(orientationclient::Constraint, static_cast<bool>(editedConstraint),
                                        editedConstraint);
    if (const auto service = objectOrientationService()) {
        service->startSession(Zyn::ZynIService(static_cast<ZynIOrientationClientInterface*>(this)));
    }
    setODMVisibility(true, LoadsAndConstraintsCategory);
    return {};
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onToolEnd() {
    setStage(Stage::NotRunning);
    finishEditing();
    preview.tearDown();
    // The view picks as it does with no tool: every entity a pick names, replacing the selection.
    host::SelectFilter::instance().setPickMode(false, host::SelectionChangeMode::Replace, false);
    highlightColours_.releaseAll();
    host::AtMouseInstruction::instance().close(host::AtMouseInstruction::CloseAll);
    panelSubscription_.stop();
    dataService.release();
    panel_.detach();
    // The palette's button of the tool pops up again.
    host::InterfaceStub::getPMAccessManager()
        ->getPresentationModel(host::panelkey::labc::Palette)
        ->setValue(host::panelkey::labc::DisplacementConstraint, Zyn::ZynAny_22_3(false), true);
    setODMVisibility(false, LoadsAndConstraintsCategory);
    host::TieAssistantTool::exitTool();
    if (const auto service = objectOrientationService()) {
        service->endSession(Zyn::ZynIService(static_cast<ZynIOrientationClientInterface*>(this)));
    }
    host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info);
    return {};
}

bool DisplacementConstraintBizLogicSS::isAutoApplied() const {
    return dataService && dataService->isAutoAppliedMode();
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onSelection(const host::GestureEventParameter& event,
                                                                  const EntityList& picks) {
    const host::EntityReferenceSequence picked =
        withOneTieReferencePoint(host::EntConvert::toEntRefSeq(picks), ToolText);
    switch (currentStage()) {
        case Stage::PickRegions:
            takeRegions(picked);
            return {};
        case Stage::RegionsPicked:
            if (!picksEditedRegionsAgain(picked)) {
                takeRegions(picked);
            }
            return {};
        case Stage::PickRemote:
            if (!locateRemotePoint(event, picked)) {
                return {};
            }
            if (isAutoApplied()) {
                return queueApply();
            }
            setStage(Stage::PlaceRemote);
            return {};
        case Stage::OrientRegions:
            (void)onManipulatorDrag(event, picks);
            return {};
        case Stage::PlaceRemote:
            repickRemotePoint(event, picks, picked);
            return {};
        default:
            return {};
    }
}

// With the remote point placed, a pick of a node, vertex, edge or face puts the point and the
// manipulator there; any other pick, and every pick while a drag goes on, is the manipulator's.
void DisplacementConstraintBizLogicSS::repickRemotePoint(const host::GestureEventParameter& event,
                                                         const EntityList& picks,
                                                         const host::EntityReferenceSequence& picked) {
    if (transform_.get() && transform_.get()->isDragging()) {
        (void)onManipulatorDrag(event, picks);
        return;
    }
    if (picked.empty()) {
        return;
    }
    if (std::none_of(picked.begin(), picked.end(), isRemotePointPick)) {
        (void)onManipulatorDrag(event, picks);
        return;
    }
    if (!locateRemotePoint(event, picked) || !transform_.get()) {
        return;
    }
    host::UTMPosition position = transform_.get()->getPosition();
    position.setLocation(picks_.remotePoint);
    transform_.get()->setPosition(position);
    if (!transform_.get()->isVisible() && !orientation::isCurrentIntegCoordSysOff()) {
        transform_.get()->show();
    }
    updateGlyph();
}

// While a constraint is edited, picking its one region again changes nothing: the picks followed by
// the regions, each run of equal neighbours counted once, are no more than the picks.
bool DisplacementConstraintBizLogicSS::picksEditedRegionsAgain(
    const host::EntityReferenceSequence& picks) const {
    if (!editedConstraint || picks.size() != picks_.regions.size()) {
        return false;
    }
    std::vector<host::EntityReference> both(picks.begin(), picks.end());
    both.insert(both.end(), picks_.regions.begin(), picks_.regions.end());
    both.erase(std::unique(both.begin(), both.end()), both.end());
    return both.size() <= picks.size();
}

// The picks of the kinds a region can be become the regions; without any the tool waits for them.
void DisplacementConstraintBizLogicSS::takeRegions(const host::EntityReferenceSequence& picks) {
    const bool remote = dataService && dataService->isRemoteApproach();
    picks_.regions = constraintpicks::keepPickable(
        picks, remote ? constraintpicks::RemoteRegionPickMask : constraintpicks::DirectRegionPickMask);
    if (picks_.regions.empty()) {
        setStage(Stage::PickRegions);
        syncSelection(picks_.regions);
        return;
    }
    snapOrientationToRegions();
    if (currentStage() == Stage::RegionsPicked) {
        // The stage stays, so the selection and the glyph take the new regions here.
        selectRegions();
        updateGlyph();
        return;
    }
    setStage(Stage::RegionsPicked);
    // A tool that applies by itself goes on at once: to the remote point, or to the constraint.
    if (!isAutoApplied()) {
        return;
    }
    if (remote) {
        setStage(Stage::PickRemote);
    } else {
        (void)queueApply();
    }
}

// A remote pick on a node or a vertex makes it the remote point; one on an edge or a face puts the
// point where the mouse ray meets it, standing by its location alone.
bool DisplacementConstraintBizLogicSS::locateRemotePoint(const host::GestureEventParameter& event,
                                                         const host::EntityReferenceSequence& picked) {
    host::EntityReferenceSequence usable;
    for (const host::EntityReference& pick : picked) {
        if (isRemotePointPick(pick)) {
            usable.push_back(pick);
        }
    }
    Zyn::ZynDouble3DPoint location;
    if (usable.empty() ||
        !firstPickLocation(static_cast<float>(event.x), static_cast<float>(event.y), usable, location)) {
        return false;
    }
    picks_.remotePoint = location;
    picks_.remoteRegions.clear();
    for (const host::EntityReference& pick : usable) {
        if (host::SelectFilter::isNode(pick) || host::SelectFilter::isVertex(pick)) {
            picks_.remoteRegions.push_back(pick);
        }
    }
    picks_.hasRemotePoint = picks_.remoteRegions.empty();
    return true;
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onAdvance(const host::GestureEventParameter& /*event*/,
                                                                const EntityList& /*picks*/) {
    switch (currentStage()) {
        case Stage::RegionsPicked:
            if (dataService && dataService->isRemoteApproach()) {
                setStage(hasRemotePick() ? Stage::PlaceRemote : Stage::PickRemote);
            } else {
                setStage(Stage::OrientRegions);
            }
            return {};
        case Stage::OrientRegions:
        case Stage::PlaceRemote:
            return queueApply();
        default:
            return {};
    }
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onBack(const host::GestureEventParameter& /*event*/,
                                                             const EntityList& /*picks*/) {
    const Stage now = currentStage();
    if (!isAutoApplied() &&
        (now == Stage::PickRemote || now == Stage::OrientRegions || now == Stage::PlaceRemote)) {
        setStage(Stage::RegionsPicked);
    }
    return {};
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onKey(const host::GestureEventParameter& event,
                                                            const EntityList& /*picks*/) {
    if (event.keyCode == EnterKeyCode) {
        // Enter takes the point typed into the coordinate-input panel as the remote point.
        if (isCoordInputPanelVisible()) {
            hideCoordInputPanel();
            useCoordInputPoint();
        }
        return {};
    }
    if (!event.isEscape()) {
        return {};
    }
    if (currentStage() == Stage::PlaceRemote && transform_.get() && transform_.get()->isVisible()) {
        transform_.get()->hide();
        return {};
    }
    restartPicking();
    // An edit starts again from the constraint as it is.
    if (editedConstraint) {
        onEditEntity(editedConstraint->getEntityReference());
    }
    return {};
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onManipulatorDrag(
    const host::GestureEventParameter& event, const EntityList& picks) {
    if (!transform_.get()) {
        return Zyn::ZynResult_22_3::failure();
    }
    return continueOnOwnHandles(*transform_.get(), host::EntConvert::toEntRefSeq(picks), event)
               ? Zyn::ZynResult_22_3()
               : Zyn::ZynResult_22_3::failure();
}

bool DisplacementConstraintBizLogicSS::showsManipulator() const {
    const Stage now = currentStage();
    return now == Stage::OrientRegions || now == Stage::PlaceRemote;
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::forwardToManipulator(
    const host::GestureEventParameter& event, const EntityList& picks) {
    if (showsManipulator()) {
        (void)onManipulatorDrag(event, picks);
    }
    return {};
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onDragEnd(const host::GestureEventParameter& event,
                                                                const EntityList& picks) {
    return showsManipulator() ? onManipulatorDrag(event, picks) : Zyn::ZynResult_22_3::failure();
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onApplyRequest(
    const host::GestureEventParameter& /*event*/, const EntityList& /*picks*/) {
    return queueApply();
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onPanelValue(const std::string& key,
                                                                   const Zyn::ZynAny_22_3& value) {
    if (dataService) {
        (void)constraintpanel::typeIntoData(*dataService, key, value);
    }
    return {};
}

// The panel's keys and what each changes; every change another source announces may change
// whether Apply can run.
void DisplacementConstraintBizLogicSS::addReactions() {
    using Tool = DisplacementConstraintBizLogicSS;
    reactions_.on(panelkey::AutoApplied, runs(this, &Tool::onAutoAppliedChanged));
    reactions_.on(panelkey::Approach, runs(this, &Tool::restartPicking));
    reactions_.on(panelkey::Kind, runs(this, &Tool::onKindChanged));
    reactions_.on({panelkey::Alpha, panelkey::Beta, panelkey::Gamma},
                  runs(this, &Tool::onPanelAnglesChanged));
    reactions_.onEach(panelkey::Dofs, runs(this, &Tool::onDofsChanged));
    reactions_.on(panelkey::CoordValue, runs(this, &Tool::useCoordInputPoint));
    reactions_.afterEvery(runs(this, &Tool::notifyApplyEnable));
}

void DisplacementConstraintBizLogicSS::onAutoAppliedChanged() {
    const bool automatic = dataService && dataService->isAutoAppliedMode();
    host::MessageHandler::showMessage(host::LocalStr(automatic ? ToAutoMessage : ToManualMessage),
                                      host::Severity::Info);
    restartPicking();
}

void DisplacementConstraintBizLogicSS::onKindChanged() {
    setKindCursor();
    onDofsChanged();
}

void DisplacementConstraintBizLogicSS::onPanelAnglesChanged() {
    followPanelAngles();
    axesFrom(panelFrame());
    updateGlyph();
}

void DisplacementConstraintBizLogicSS::onDofsChanged() {
    showKindGlyph();
    preview.updateParts(false, true);
}

void DisplacementConstraintBizLogicSS::setKindCursor() {
    const std::string kind = dataService ? dataService->getConstraintType() : std::string();
    const char* cursor = GeneralCursor;
    for (const auto& [name, file] : KindCursors) {
        if (kind == name) {
            cursor = file;
        }
    }
    host::AtMouseInstruction::instance().setCursorIcon(cursor);
}

// An axial, symmetry or pinned constraint takes its angles from the frame its first region snaps
// it to, turned by the angles the panel had.
void DisplacementConstraintBizLogicSS::snapOrientationToRegions() {
    if (!dataService || picks_.regions.empty()) {
        return;
    }
    host::EntityReferenceSequence first;
    first.push_back(picks_.regions[0]);
    if (const auto frame = panelSnapFrame(first)) {
        writePanelAngles(frame->getEulerAngle());
    }
}

std::optional<host::UTMPosition> DisplacementConstraintBizLogicSS::panelSnapFrame(
    const host::EntityReferenceSequence& regionsToSnap) const {
    if (!dataService || !nearestRegionPoint(regionsToSnap)) {
        return std::nullopt;
    }
    const std::string kind = dataService->getConstraintType();
    if (kind != constraintkind::Axial && kind != constraintkind::Symmetry && kind != constraintkind::Pinned) {
        return std::nullopt;
    }
    const host::EulerAngles panel = panelFrame().getEulerAngle();
    const std::int32_t kindCode = static_cast<std::int32_t>(
        kind == constraintkind::Symmetry ? host::ConstraintKind::Symmetry : host::ConstraintKind::Pinned);
    return snapFrame(kindCode, regionsToSnap, panel.alpha, panel.beta, panel.gamma);
}

void DisplacementConstraintBizLogicSS::writePanelAngles(const host::EulerAngles& angles) {
    if (!dataService) {
        return;
    }
    const auto set = [](SettedFloatValueWraper angle, double value) {
        angle.isSet = true;
        angle.value.value = value;
        return angle;
    };
    (void)dataService->setAlpha(ToolChangeSource, set(dataService->getAlpha(), angles.alpha));
    (void)dataService->setBeta(ToolChangeSource, set(dataService->getBeta(), angles.beta));
    (void)dataService->setGamma(ToolChangeSource, set(dataService->getGamma(), angles.gamma));
}

// The manipulator turns with the angles typed into the panel.
void DisplacementConstraintBizLogicSS::followPanelAngles() {
    if (!transform_.get() || !dataService) {
        return;
    }
    host::UTMPosition position = transform_.get()->getPosition();
    position.setEulerAngle(dataService->getAlpha().value.value, dataService->getBeta().value.value,
                           dataService->getGamma().value.value);
    transform_.get()->setPosition(position);
}

// The point typed into the coordinate-input panel is the remote point.
void DisplacementConstraintBizLogicSS::useCoordInputPoint() {
    Zyn::ZynSmartPointer<IW2CoordInputPanelDSInterface> input;
    input.narrowFrom(dataService.target(), false);
    if (!input) {
        return;
    }
    picks_.remotePoint = input->getCoordValue();
    picks_.remoteRegions = {};
    picks_.hasRemotePoint = true;
    if (isAutoApplied()) {
        (void)queueApply();
        return;
    }
    setStage(Stage::PlaceRemote);
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onUndoRedo() {
    // What the undo or redo did to the edited constraint its observer has heard: a change reads it
    // again, a removal ends the edit.
    if (!editedConstraint && stage != 0) {
        restartPicking();
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
