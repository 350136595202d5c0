#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"

#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/composites.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/eommodel.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/composites/meshowners.h"
#include "plugins/modelingplugin/bizlogic/gesture/gesevtfunsimp.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

using namespace composite;

namespace {

// The source the panel's named events come from: never the tool's own writes.
constexpr const char* PanelEventSource = "CompositePanel";

}  // namespace

CompositeBizLogicSS::CompositeBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : StagedToolFrame(access) {
    bindGestures();
    editEntityCallback_ = [this](const host::EntityReference& reference) { onEditEntity(reference); };
    buildStageTable();
    buildPanelReactions();
}

// The observations withdraw themselves; the panel record belongs to the panel.
CompositeBizLogicSS::~CompositeBizLogicSS() = default;

void CompositeBizLogicSS::bindGestures() {
    using Tool = CompositeBizLogicSS;
    bindHandler(GestureSlot::Start, this, &Tool::onToolStart, true, true);
    bindHandler(GestureSlot::Terminate, this, &Tool::onToolEnd, true, true);
    bindHandler(GestureSlot::Pick, this, &Tool::onPick, true, true);
    bindHandler(GestureSlot::AreaPick, this, &Tool::onPick, true, true);
    bindHandler(GestureSlot::PickList, this, &Tool::onPick, true, true);
    bindHandler(GestureSlot::ConfirmStage, this, &Tool::onSelect, true, true);
    bindHandler(GestureSlot::Key, this, &Tool::onKeyEvent);
    bindHandler(GestureSlot::Drag, this, &Tool::onManipulatorEvent);
    bindHandler(GestureSlot::PreSelection, this, &Tool::onHover);
    bindHandler(GestureSlot::PreSelectionList, this, &Tool::onHover);
    bindHandler(GestureSlot::Unpick, this, &Tool::onPick, true, true);
    for (const GestureSlot slot :
         {GestureSlot::ManipulatorStep, GestureSlot::ManipulatorDragEnd, GestureSlot::PrimaryClick,
          GestureSlot::HandlePick, GestureSlot::TransformHandlePress, GestureSlot::TransformHandleDrag,
          GestureSlot::TransformHandleRelease}) {
        bindHandler(slot, this, &Tool::forwardToTransformManipulator);
    }
}

void CompositeBizLogicSS::buildStageTable() {
    using Tool = CompositeBizLogicSS;
    const auto any = StageStateSet::anyState();
    const StageStateSet panelSide{stage::Idle,        stage::Starting,          stage::ChoosingPanel,
                                  stage::PanelGlyphs, stage::MaterialDirection, stage::PanelOffset};
    const StageStateSet plySide{stage::Plies, stage::AssigningPly, stage::PlyAngle};
    auto& table = stageTable_;
    table.addTransition(any, stage::ChoosingPanel, StageAction::of(this, &Tool::enterPanelSelectionStage));
    table.addTransition(any, stage::ChoosingPanel, StageAction([this] { tintCandidateBodies(true); }));
    table.addTransition(stage::ChoosingPanel, any, StageAction::of(this, &Tool::applyStoredColors));
    table.addTransition(any, stage::PanelGlyphs, StageAction::of(this, &Tool::enterPanelGlyphStage));
    table.addTransition(any, {stage::Plies, stage::PlyAngle}, StageAction::of(this, &Tool::enterPlyStage));
    table.addTransition(any, stage::AssigningPly, StageAction::of(this, &Tool::enterAssigningStage));
    table.addTransition(stage::AssigningPly, any,
                        StageAction::of(this, &Tool::onAddingPlyStage, order::Clear));
    table.addTransition(stage::ChoosingPanel, any,
                        StageAction::of(this, &Tool::leavePanelSelectionStage, order::LeavePanelChoice));
    table.addTransition(!StageStateSet(stage::Starting), stage::ChoosingPanel,
                        StageAction::of(this, &Tool::releaseCurrentPanel, order::LeavePanelChoice));
    table.addTransition(any, any, StageAction::of(this, &Tool::showStageInstruction));
    // A drag stage's manipulator goes before the next one comes, so that the new stage keeps its own.
    table.addTransition(any, stage::MaterialDirection,
                        StageAction::of(this, &Tool::createMaterialManipulator, order::Manipulator));
    table.addTransition(stage::MaterialDirection, any,
                        StageAction::of(this, &Tool::removeMaterialManipulator, order::ReleaseManipulator));
    table.addTransition(any, stage::PlyAngle,
                        StageAction::of(this, &Tool::createPlyManipulator, order::Manipulator));
    table.addTransition(stage::PlyAngle, any,
                        StageAction::of(this, &Tool::removeManipulator, order::ReleaseManipulator));
    table.addTransition(any, stage::PanelOffset,
                        StageAction::of(this, &Tool::createOffsetManipulator, order::Manipulator));
    table.addTransition(stage::PanelOffset, any,
                        StageAction::of(this, &Tool::removeManipulator, order::ReleaseManipulator));
    table.addTransition(panelSide, plySide, StageAction([this] { pushActiveTab(tab::Ply); }));
    table.addTransition(plySide, panelSide, StageAction([this] { pushActiveTab(tab::Panel); }));
    table.addTransition(stage::Plies, stage::AssigningPly,
                        StageAction::of(this, &Tool::dropZonesFromSelection));
    const StageStateSet panelTab{stage::PanelGlyphs, stage::MaterialDirection, stage::PanelOffset};
    table.addTransition(plySide, {stage::PanelGlyphs, stage::MaterialDirection},
                        StageAction([this] { switchTabGlyphs(tab::Panel); }));
    table.addTransition(panelTab, plySide, StageAction([this] { switchTabGlyphs(tab::Ply); }));
    table.addTransition(any, stage::PanelOffset, StageAction([this] {
                            if (displayEntities_) {
                                displayEntities_->hideOffsetMarker();
                            }
                        }));
    table.addTransition(stage::PanelOffset,
                        {stage::ChoosingPanel, stage::PanelGlyphs, stage::MaterialDirection},
                        StageAction([this] {
                            if (displayEntities_) {
                                displayEntities_->showOffsetMarker();
                            }
                        }));
}

void CompositeBizLogicSS::buildPanelReactions() {
    namespace event = host::compositeevent;
    reactions_.on(event::ActiveTabIndex,
                  runsWaiting(this, &CompositeBizLogicSS::onActiveTabIndex, true, true));
    reactions_.on(event::AddingPly, runsWaiting(this, &CompositeBizLogicSS::onAddingPly, true, false));
    reactions_.on(event::FlipCommand, runsWaiting(this, &CompositeBizLogicSS::onFlipCommand, true, true));
    reactions_.on(event::ZoomOutCommand,
                  runsWaiting(this, &CompositeBizLogicSS::onZoomOutCommand, true, true));
    reactions_.on(event::ZoomInCommand, runsWaiting(this, &CompositeBizLogicSS::onZoomInCommand, true, true));
    reactions_.on(event::AddPlyCommand, runsWaiting(this, &CompositeBizLogicSS::onAddPlyCommand, true, true));
    reactions_.on(event::LayerUpCommand,
                  runsWaiting(this, &CompositeBizLogicSS::onLayerUpCommand, true, true));
    reactions_.on(event::LayerDownCommand,
                  runsWaiting(this, &CompositeBizLogicSS::onLayerDownCommand, true, true));
    reactions_.on(event::DeletePlyCommand,
                  runsWaiting(this, &CompositeBizLogicSS::onDeletePlyCommand, true, true));
    reactions_.on(event::SwitchSurfaceCommand,
                  runsWaiting(this, &CompositeBizLogicSS::onSwitchSurfaceCommand, true, true));
    reactions_.on(event::DirectionVisibility,
                  runsWaiting(this, &CompositeBizLogicSS::onDirectionVisibility, true, true));
    reactions_.on(event::SelectedPly, runsWaiting(this, &CompositeBizLogicSS::onSelectedPly, true, true));
    reactions_.on(event::SelectedZone, runsWaiting(this, &CompositeBizLogicSS::onSelectedZone, true, true));
    reactions_.on(event::BeginPlyAngleEditing,
                  runsWaiting(this, &CompositeBizLogicSS::onBeginPlyAngleEditing, true, true));
    reactions_.on(event::PanelName, runsWaiting(this, &CompositeBizLogicSS::onPanelName, true, true));
    reactions_.on(event::PanelDescription,
                  runsWaiting(this, &CompositeBizLogicSS::onPanelDescription, true, true));
    reactions_.on(event::Orientation,
                  runsWaiting(this, &CompositeBizLogicSS::updatePanelOrientation, true, true));
    reactions_.on(event::PanelOffset, runsWaiting(this, &CompositeBizLogicSS::onPanelOffset, true, true));
    reactions_.on(event::AllowableStress,
                  runsWaiting(this, &CompositeBizLogicSS::onAllowableStress, true, true));
    reactions_.on(event::StructuralDamping,
                  runsWaiting(this, &CompositeBizLogicSS::onStructuralDampingCoefficient, true, true));
    reactions_.on(event::PlyAngle, runsWaiting(this, &CompositeBizLogicSS::onPlyAngle, true, true));
    reactions_.on(event::PlyThickness, runsWaiting(this, &CompositeBizLogicSS::onPlyThickness, true, true));
    reactions_.on(event::PlySelectedColor, runsWaiting(this, &CompositeBizLogicSS::onPlyColor, true, true));
    reactions_.on(event::PlySelectedMaterial,
                  runsWaiting(this, &CompositeBizLogicSS::onPlyMaterial, true, true));
}

void CompositeBizLogicSS::onPanelEvent(std::string eventName) {
    if (lockDataService()) {
        (void)reactions_.react(PanelEventSource, eventName);
    }
}

bool CompositeBizLogicSS::isPickedEntityInPanel(const EntityList& picks) {
    if (picks.isNull() || host::EntConvert::toEntRefSeq(picks).empty()) {
        return false;
    }
    MeshOwnerCache owners;
    for (const auto& pick : host::EntConvert::toEntRefSeq(picks)) {
        ObjectPointer body;
        if (host::SelectFilter::is2DElement(pick)) {
            if (owners.isLayeredPanelMesh(pick)) {
                return true;
            }
            continue;
        }
        if (host::SelectFilter::is2dMesh(pick)) {
            body = owners.findOwner(pick);
            if (!softCast<Zyn::EOM::IEOMGeomBodyInterface>(body)) {
                continue;
            }
        } else if (host::SelectFilter::isSheetBody(pick)) {
            body = objectOf(pick);
        } else if (host::SelectFilter::isFace(pick)) {
            body = ObjectPointer(host::GeomTopo(pick).getIGeomBody());
        }
        if (body && !body->getReferencingObjects(host::objectclass::LayeredPanel).empty()) {
            return true;
        }
    }
    return false;
}

void CompositeBizLogicSS::resetZoneLayer(const PanelPointer& panel, ZoneSequence& createdZones,
                                         ZoneSequence& removedZones) {
    if (!panel) {
        return;
    }
    const PanelTopology topology(panel);
    if (!topology.body || !host::GeomTopo(topology.body).is2DBody()) {
        return;
    }
    ZoneSequence created;
    ZoneSequence removed;
    Zyn::EOM::IEOMPlySequence changedPlies;
    buildPlyRegion(topology, changedPlies);
    rebuildPanelZones(topology, created, removed);
    createdZones = created;
    removedZones = removed;
}

void CompositeBizLogicSS::reportWarpWeftFailures(std::int32_t failures) {
    if (messageText1_.isEmpty()) {
        clearMessageTexts();
        return;
    }
    if (failures != 0 && stage_ != stage::Idle) {
        setMessageDetail(host::LocalStr("MSG_DRAW_WARPWEFTLINES_FAILED")
                             .format(icu::UnicodeString(std::to_string(failures).c_str()))
                             .getUStr());
    } else {
        messageText2_.remove();
    }
    infoMessage_ = messageText1_ + messageText2_;
}

void CompositeBizLogicSS::clearMessageTexts() {
    messageText1_.remove();
    messageText2_.remove();
    infoMessage_.remove();
}

}  // namespace drovek::vorla::plugin::modeling
