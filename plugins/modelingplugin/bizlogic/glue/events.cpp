// The tool's start, cancel and end, its key and pick events in the two pick modes, the panel's
// lightning bolt, and the selection brought in step with the host's.

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/glue.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/eommodel.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/session/persistence.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/glue/gluegesturehandler.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Type = host::SelectFilterType;

// The display category the tool shows while it runs.
constexpr std::uint32_t GlueDisplayCategory = 0;
constexpr std::int32_t ToggleSelection = 2;
// Serves as the threshold twice in setupPickFilter: for the parts in the model and for the bodies
// shown.
constexpr std::uint32_t LeastGluedObjects = 2;

// Parts that have a mesh body with elements, or else a geometry body.
std::uint32_t partsToGlue() {
    const auto model = softCast<Zyn::EOM::IEOMModelInterface>(host::ServiceHelper::getCurrentModel());
    if (!model) {
        return 0;
    }
    const auto parts = model->getParts();
    // A model with one part gives 0 even if that part could be glued. That is enough here, because
    // the result is only compared with LeastGluedObjects, and the parts need not be examined.
    if (parts.size() < LeastGluedObjects) {
        return 0;
    }
    std::uint32_t count = 0;
    for (const auto& object : parts) {
        const auto part = softCast<Zyn::EOM::IEOMPartInterface>(object);
        // A part with both meshes and geometry counts once; the geometry is asked for only when
        // there is no valid mesh body.
        if (part && (host::PluginHelper::getValidMeshBodyNumber(part) >= 1 ||
                     host::PluginHelper::getValidGeomBodyNumber(part) > 0)) {
            ++count;
        }
    }
    return count;
}

}  // namespace

unsigned GlueGestureHandler::modeInstruction() const {
    return lightingBoltMode_ ? gluemsg::InstructionImmediate : gluemsg::InstructionConfirmed;
}

void GlueGestureHandler::showModeInstruction() const {
    host::AtMouseInstruction::instance().show(static_cast<int>(modeInstruction()));
    host::MessageHandler::showMessage(modeInstruction(), host::Severity::Info);
}

// The bolt mode is read from the panel first, because the workflow step and the instruction shown
// further down depend on it. What is attached and shown here is taken down by onToolFinish.
Zyn::ZynResult_22_3 GlueGestureHandler::onToolStart() {
    glueReadyState_ = gluestate::NotReady;
    // Without a panel the mode keeps the value it had.
    if (const auto* panel = host::InterfaceStub::getPMAccessManager()->getPresentationModel(
            host::commandname::CreateGlueGestureCmd)) {
        lightingBoltMode_ = panel->isAutoApply();
    }
    lastKeyCode_ = -1;
    setupPickFilter();
    host::SelectFilter::instance().setPickMode(true, ToggleSelection, false);
    guiEvents_.attach(this);
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.setInstructionIcon(glueicon::Instruction);
    instruction.setErrorIcon(glueicon::Warning);
    instruction.showWorkflow(
        static_cast<int>(gluemsg::Workflow),
        static_cast<int>(lightingBoltMode_ ? gluemsg::StepImmediate : gluemsg::StepConfirmed));
    showModeInstruction();
    setODMVisibility(true, GlueDisplayCategory);
    return {};
}

// Cancelling only resets the picks' state: the GUI events stay attached and the glue display stays
// on, so the tool can go on. onToolFinish is what ends them.
Zyn::ZynResult_22_3 GlueGestureHandler::onToolCancel() {
    reset();
    return {};
}

Zyn::ZynResult_22_3 GlueGestureHandler::onToolFinish() {
    reset();
    guiEvents_.detach();
    host::AtMouseInstruction::instance().terminate();
    setODMVisibility(false, GlueDisplayCategory);
    return {};
}

Zyn::ZynResult_22_3 GlueGestureHandler::onKeyEvent(const Event& event, const EntityList& /*picks*/) {
    // Escape starts the picking over without leaving the tool, so the instruction for the current
    // mode is shown again. The key is not remembered in lastKeyCode_.
    if (event.isEscape()) {
        reset();
        showModeInstruction();
    } else if (event.keyCode != lastKeyCode_) {
        lastKeyCode_ = event.keyCode;
    }
    return {};
}

Zyn::ZynResult_22_3 GlueGestureHandler::onLightingBoltChanged(const std::string& /*key*/,
                                                              const Zyn::ZynAny_22_3& value) {
    bool on = false;
    // A value that is not a bool changes nothing, and the picks made so far are kept.
    if (!(value >>= on)) {
        return {};
    }
    lightingBoltMode_ = on;
    // The reset follows the switch of mode, so it already runs under the new one.
    reset();
    // showModeInstruction is not used here: it would send the instruction to the message line
    // right after the on or off text. Only the instruction at the mouse is renewed.
    host::MessageHandler::showMessage(on ? gluemsg::BoltOn : gluemsg::BoltOff, host::Severity::Info);
    host::AtMouseInstruction::instance().showWorkflow(
        static_cast<int>(gluemsg::Workflow),
        static_cast<int>(on ? gluemsg::StepImmediate : gluemsg::StepConfirmed));
    host::AtMouseInstruction::instance().show(static_cast<int>(modeInstruction()));
    return {};
}

// In bolt mode each change of the picks is processed by onPicksChanged, so a confirmation has
// nothing left to do and does not set pickedOnce_.
Zyn::ZynResult_22_3 GlueGestureHandler::onConfirmPicks(const Event& /*event*/, const EntityList& picks) {
    if (lightingBoltMode_) {
        return {};
    }
    pickedOnce_ = true;
    return processPicks(host::EntConvert::toEntRefSeq(picks));
}

// The counterpart of onConfirmPicks: for a given mode exactly one of the two processes the picks.
Zyn::ZynResult_22_3 GlueGestureHandler::onPicksChanged(const Event& /*event*/, const EntityList& picks) {
    return lightingBoltMode_ ? processPicks(host::EntConvert::toEntRefSeq(picks)) : Zyn::ZynResult_22_3();
}

Zyn::ZynResult_22_3 GlueGestureHandler::onPicksInBoltMode(const Event& event, const EntityList& picks) {
    return onPicksChanged(event, picks);
}

Zyn::ZynResult_22_3 GlueGestureHandler::onSelectionHint(const Event& event, const EntityList& picks) {
    if (!lightingBoltMode_) {
        // A null list counts as no picks. None asks for the first pick, one gives
        // OneObjectConfirmed, and two or more give SeveralPicked.
        const std::size_t count = picks ? picks->count() : 0;
        const unsigned hint = count == 0
                                  ? gluemsg::InstructionConfirmed
                                  : (count == 1 ? gluemsg::OneObjectConfirmed : gluemsg::SeveralPicked);
        host::MessageHandler::showMessage(hint, host::Severity::Info);
        host::AtMouseInstruction::instance().show(static_cast<int>(hint));
    }
    // Called in both modes, but onPicksChanged checks the mode again, so outside bolt mode this
    // shows the hint and processes nothing.
    return onPicksInBoltMode(event, picks);
}

// Picks from a command are processed in either mode, with no confirmation awaited.
Zyn::ZynResult_22_3 GlueGestureHandler::onCommandPicks(const Event& /*event*/, const EntityList& picks) {
    return processPicks(host::EntConvert::toEntRefSeq(picks));
}

// With two parts to glue shown, the filter picks what the user points at by default; otherwise
// it picks the 2-D and 3-D bodies.
void GlueGestureHandler::setupPickFilter() const {
    // Stays 0 when there is no display manager, which leads to the filter with the default 2-D and
    // 3-D bodies.
    std::size_t shown = 0;
    if (const auto display =
            softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())) {
        shown = display->getEntitiesOfType(host::SelectFilter::getTypeID(Type::AnyBody)).size();
    }
    // The filter takes plain numbers, so the enum values are converted into an array whose size
    // follows GlueFilterTypes.
    std::array<std::uint32_t, GlueFilterTypes.size()> types{};
    std::transform(GlueFilterTypes.begin(), GlueFilterTypes.end(), types.begin(),
                   [](Type type) { return static_cast<std::uint32_t>(type); });
    auto& filter = host::SelectFilter::instance();
    // Both counts must reach two: three parts that can be glued with only one body shown still get
    // the default bodies.
    if (partsToGlue() >= LeastGluedObjects && shown >= LeastGluedObjects) {
        filter.setFilter(types.data(), static_cast<int>(types.size()), true,
                         static_cast<std::uint32_t>(Type::AnyBody));
    } else {
        filter.setFilterWithDefault2D3DBodies(Zyn::ZynSequence<std::uint32_t>(types.begin(), types.end()),
                                              true);
    }
}

// Splits the host's selection into entities the tool already held and new ones; only the new ones
// must pass the type filter. With A and B held and B and C selected in the host, B stays, A goes,
// and C is added if its type fits.
void GlueGestureHandler::refreshSelection() {
    const auto selection =
        softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
    if (!selection) {
        return;
    }
    Entities known;
    Entities fresh;
    for (const auto& entity : host::EntConvert::toEntRefSeq(selection->getSelection())) {
        (selectedEntities_.contains(entity) ? known : fresh).push_back(entity);
    }
    Entities kept;
    keepEntitiesOfTypes(pickTargetTypes_, fresh, kept);
    // Cleared only after the split, which looks each entity up in the old set.
    selectedEntities_.clear();
    selectedEntities_.insert(kept.begin(), kept.end());
    selectedEntities_.insert(known.begin(), known.end());
    // Stored last: the new entities above were filtered by the types held before this refresh, and
    // the filter's current types are kept for later use.
    pickTargetTypes_ = host::SelectFilter::instance().getPickTargetTypes();
}

}  // namespace drovek::vorla::plugin::modeling
