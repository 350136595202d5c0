// The core-sample probe's life: its start (the pick filter of the host's mode, the observed types,
// the instruction at the pointer) and end, its stages, its gestures, and the events of its panel.

#include "plugins/modelingplugin/bizlogic/composites/coresamplebizlogicss.h"

#include <array>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/mesh.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/session/icmhelper.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/composites/compositerecords.h"
#include "plugins/modelingplugin/bizlogic/composites/compositestages.h"
#include "plugins/modelingplugin/bizlogic/gesture/gesevtfunsimp.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

using namespace coresample;

namespace {

constexpr const char* InitializeFilter = "CoreSample.Initialize";
constexpr const char* ModelModeFilter = "CoreSample.ModelMode.Select";
constexpr const char* PostModeFilter = "CoreSample.PostModel.Select";
constexpr const char* ProbeIcon = "Core_Sample_tool_icon.png";
constexpr const char* ProbeCursor = "CoreSample_cursor.cur";
constexpr int ProbeInstruction = 290000;
constexpr int CloseMode = 2;
// The source the panel's named events come from: never the probe's own writes.
constexpr const char* PanelEventSource = "CoreSamplePanel";

}  // namespace

// Ties gestures, stage changes and panel events to their methods. The probe record and the type
// observations come only with the Start gesture, in onInitialize.
CoreSampleBizLogicSS::CoreSampleBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : StagedToolFrame(access) {
    using Tool = CoreSampleBizLogicSS;
    bindHandler(GestureSlot::Start, this, &Tool::onInitialize);
    bindHandler(GestureSlot::Terminate, this, &Tool::onExit);
    bindHandler(GestureSlot::Key, this, &Tool::onKeyDown);
    bindHandler(GestureSlot::MouseMove, this, &Tool::onMouseMove, false, true);
    // Point and area picks share one handler, which looks at the first reference alone; an area
    // over five faces samples just the first of them.
    bindHandler(GestureSlot::Pick, this, &Tool::selectLayer, true, true);
    bindHandler(GestureSlot::AreaPick, this, &Tool::selectLayer, true, true);
    bindHandler(GestureSlot::PreSelection, this, &Tool::onPreselect, true, true);
    bindHandler(GestureSlot::PreSelectionList, this, &Tool::onPreselect, true, true);
    bindHandler(GestureSlot::SelectionChanged, this, &Tool::onEmptyPick);
    const auto any = StageStateSet::anyState();
    // Each mode stage installs its pick filter on entry, from whatever stage the tool was in.
    stageTable_.addTransition(any, stage::ModelMode, StageAction::of(this, &Tool::setModelModeFilter));
    stageTable_.addTransition(any, stage::PostMode, StageAction::of(this, &Tool::setPostModeFilter));
    namespace event = host::compositeevent;
    reactions_.on(event::PivotToPanels, runsWaiting(this, &Tool::pivotToPanels, true, true));
    reactions_.on(event::SelectedPly, runsWaiting(this, &Tool::onSelectedPly, true, true));
}

// The observations withdraw themselves; the display records take their entities along.
CoreSampleBizLogicSS::~CoreSampleBizLogicSS() = default;

// Stage changes go through the table instead of a plain assignment to stage_, because entering
// ModelMode or PostMode has to run the filter action bound to it.
void CoreSampleBizLogicSS::setStage(std::int32_t next) {
    stageTable_.moveTo(stage_, next);
}

CoreSampleBizLogicSS::Result CoreSampleBizLogicSS::onInitialize() {
    host::SelectFilter::instance().initStageFilterByID({}, false, InitializeFilter);
    // The probe record lives from here to onExit. It is made before the first stage change and
    // before observing starts, so handlers called from then on find it.
    probe_ = std::make_unique<CoreSampleProbeEntities>();
    setStage(stage::Starting);
    // One observation slot serves one type, index by index. The slots number four, as the types
    // do; a fifth type without a fifth slot would make at() throw here.
    for (std::size_t index = 0; index < composite::ObservedTypes.size(); ++index) {
        observations_.at(index).observe(this, composite::ObservedTypes.at(index));
    }
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.setIcon(ProbeIcon);
    instruction.setCursorIcon(ProbeCursor);
    instruction.show(ProbeInstruction);
    // The mode stage is only passed through: entering it installs the filter for the mode the host
    // is in at this moment. The move to Tracking that follows is what lets pointer moves and
    // preselection update the panel.
    setStage(host::ICMHelper::instance().isInPostMode() ? stage::PostMode : stage::ModelMode);
    setStage(stage::Tracking);
    return {};
}

// The marker set outlives the probe's run: it goes with `clearZoneSamples`.
CoreSampleBizLogicSS::Result CoreSampleBizLogicSS::onExit() {
    // Observing stops first, so model changes reported during the rest of the clean-up are not
    // followed.
    for (auto& observation : observations_) {
        observation.stop();
    }
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.close(CloseMode);
    instruction.resetCursor();
    // The sample is withdrawn while the probe record still exists; the record is dropped only
    // afterwards.
    clearSample();
    probe_.reset();
    setStage(stage::Idle);
    return {};
}

void CoreSampleBizLogicSS::setModelModeFilter() {
    composite::installStageFilter(
        {u"SHEETBODY", host::entitytype::FEM2DElement, host::entitytype::CompositeZone}, ModelModeFilter,
        false, false, composite::pickmode::Replace);
}

// Narrower than in model mode: only two-dimensional elements can be picked, neither sheet bodies
// nor zones.
void CoreSampleBizLogicSS::setPostModeFilter() {
    composite::installStageFilter({host::entitytype::FEM2DElement}, PostModeFilter, false, false,
                                  composite::pickmode::Replace);
}

CoreSampleBizLogicSS::Result CoreSampleBizLogicSS::onKeyDown(const Event& event,
                                                             const References& /*picks*/) {
    // Escape gives up a sample and resumes tracking; in the other stages it does nothing here.
    if (stage_ == stage::Sampled && event.isEscape()) {
        clearSample();
        setStage(stage::Tracking);
    }
    return {};
}

CoreSampleBizLogicSS::Result CoreSampleBizLogicSS::onMouseMove(const Event& event,
                                                               const References& /*picks*/) {
    // The position is kept in every stage, but only Tracking refreshes the panel from it, so a
    // taken sample stays listed while the pointer moves on.
    cursorX_ = event.x;
    cursorY_ = event.y;
    if (stage_ == stage::Tracking) {
        updatePreselection();
    }
    return {};
}

CoreSampleBizLogicSS::Result CoreSampleBizLogicSS::onPreselect(const Event& /*event*/,
                                                               const References& picks) {
    // Stored before the refresh, since updatePreselection takes no arguments. An empty list is
    // stored too, which drops what was under the pointer before.
    preselected_ = picks;
    if (stage_ == stage::Tracking) {
        updatePreselection();
    }
    return {};
}

CoreSampleBizLogicSS::Result CoreSampleBizLogicSS::selectLayer(const Event& /*event*/,
                                                               const References& picks) {
    // Picks count only while tracking or over an earlier sample. An empty pick is left to
    // onEmptyPick.
    if ((stage_ != stage::Tracking && stage_ != stage::Sampled) || picks.empty()) {
        return {};
    }
    const host::EntityReference& picked = picks[0];
    host::UTMPosition frame;
    // findZoneAtPick runs only for a composite pick and hands back the sample's frame through its
    // second argument; the frame is used below only when a zone was found.
    const auto zone = isCompositePick(picked) ? findZoneAtPick(picked, frame, false) : ZonePointer();
    if (!zone) {
        // Off the panel, or where no zone lies: the sample before goes with its probe and colours.
        clearSample();
    } else {
        currentZone_ = zone;
        fillPlyRows(currentZone_);
        showSampleDisplay(currentZone_, frame);
        // Sent last, once the rows and the display already belong to the new zone.
        notifyPanelState(host::compositeevent::SelectLayer);
    }
    // Reached even when no zone was found: a pick beside the panel clears the old sample and still
    // ends tracking, until Escape or an empty pick resumes it.
    setStage(stage::Sampled);
    return {};
}

CoreSampleBizLogicSS::Result CoreSampleBizLogicSS::onEmptyPick(const Event& /*event*/,
                                                               const References& picks) {
    if (picks.empty() && stage_ == stage::Sampled) {
        clearSample();
        setStage(stage::Tracking);
    }
    return {};
}

void CoreSampleBizLogicSS::onPanelEvent(std::string name) {
    // Without a data service the event is dropped, and the reactions are not run.
    if (lockDataService()) {
        (void)reactions_.react(PanelEventSource, name);
    }
}

// The composite tool takes over each listed ply of the probed zone, through the host's gesture.
void CoreSampleBizLogicSS::pivotToPanels() {
    if (!currentZone_ || !isProbeMode()) {
        return;
    }
    const auto panel = softCast<ICompositePanelEntityInterface>(currentZone_->getParent());
    const auto service = lockDataService();
    const auto executive = softCast<host::ZynIGuiExecutiveInterface>(host::ServiceHelper::getGuiExeutive());
    if (!panel || !service || !executive) {
        return;
    }
    const std::string notification =
        std::string(host::plugins::ModelingPlugin) + "." + host::commandname::CompositeGesture;
    // Plies are looked up again by entity name, so a row whose ply the panel no longer finds is
    // skipped. With three rows and one such ply, the gesture is notified twice.
    for (const auto& row : service->getData().plyRows) {
        if (const auto ply = panel->getPlyByName(row.entityName)) {
            (void)executive->notify(notification, Zyn::ZynAny_22_3(ply->getEntityReference()));
        }
    }
}

void CoreSampleBizLogicSS::onSelectedPly() {
    const auto panel = currentZone_ ? softCast<ICompositePanelEntityInterface>(currentZone_->getParent())
                                    : Zyn::ZynSmartPointer<ICompositePanelEntityInterface>();
    const auto service = lockDataService();
    if (!panel || !service) {
        return;
    }
    // A name that matches no ply gives an empty pointer: the old colours below are still taken
    // away, and no new ones are painted.
    const auto ply =
        softCast<Zyn::EOM::IEOMPlyInterface>(panel->getPlyByName(service->getData().selectedPly));
    // showPlyColors is told only on or off, not which ply, so the old colours must go before the
    // chosen ply is exchanged.
    showPlyColors(false);
    if (isProbeMode()) {
        if (probe_) {
            probe_->ply = ply;
        }
    } else if (markerSet_) {
        // The same order holds for the markers: emphasis is cleared while the set still holds the
        // former ply, and set again after the new one is in place.
        markerSet_->clearPlyZonesEmphasis();
        markerSet_->ply = ply;
        if (ply) {
            markerSet_->setPlyZonesEmphasis();
        }
    }
    if (ply) {
        showPlyColors(true);
    }
}

void CoreSampleBizLogicSS::clearSample() {
    // The display is undone only when a zone was sampled. The rows are emptied either way, so a
    // repeated call just empties them again. The zone is released last, after the steps that take
    // its display away.
    if (currentZone_) {
        showPlyColors(false);
        hideSampleDisplay();
    }
    fillPlyRows({});
    currentZone_.release();
}

// Does nothing when the data service or its notifier is absent, so callers may report without
// checking for a panel.
void CoreSampleBizLogicSS::notifyPanelState(const std::string& name) {
    if (const auto service = lockDataService()) {
        if (auto* notifier = service->getChangeNotifier()) {
            notifier->notifyChanged(name.c_str());
        }
    }
}

// A zone sampled by its markers is shown by them: it goes with them, and gives back its colour and
// its plain drawing first, which only the set knows how to do.
void CoreSampleBizLogicSS::clearZoneSamples() {
    // A sample shown by the probe itself is left alone here; only the marker set goes then.
    if (markerSet_ && currentZone_ && !isProbeMode()) {
        clearSample();
        // Without its sample the tool would otherwise stay in Sampled, where pointer moves do not
        // refresh the panel.
        if (stage_ == stage::Sampled) {
            setStage(stage::Tracking);
        }
    }
    markerSet_.reset();
}

}  // namespace drovek::vorla::plugin::modeling
