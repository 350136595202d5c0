/*
 * Wires the glue tool's gesture slots and its lightning bolt property to member handlers, clears
 * the state of a run, and filters picks by type. The constructor binds once per object, while
 * reset() can be repeated and leaves the bindings in place. Filtering goes from the host's filter
 * types to their numeric ids and then to a set lookup for each reference.
 */
#include "plugins/modelingplugin/bizlogic/glue/gluegesturehandler.h"

#include <array>

#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The highlight channel of what the tool selects, and its colour.
constexpr std::uint32_t SelectionChannel = 3;
constexpr std::uint8_t SelectionRed = 255;
constexpr std::uint8_t SelectionGreen = 96;
constexpr std::uint8_t SelectionBlue = 176;

}  // namespace

// The handlers are bound to this object, so it must outlive any event that can still reach them.
GlueGestureHandler::GlueGestureHandler() {
    bindHandler(GestureSlot::Start, this, &GlueGestureHandler::onToolStart);
    bindHandler(GestureSlot::Suspend, this, &GlueGestureHandler::onToolCancel);
    bindHandler(GestureSlot::Terminate, this, &GlueGestureHandler::onToolFinish);
    bindHandler(GestureSlot::CommandWithSelection, this, &GlueGestureHandler::onCommandPicks);
    bindHandler(GestureSlot::ConfirmStage, this, &GlueGestureHandler::onConfirmPicks);
    bindHandler(GestureSlot::Pick, this, &GlueGestureHandler::onPicksChanged);
    bindHandler(GestureSlot::Key, this, &GlueGestureHandler::onKeyEvent);
    bindHandler(GestureSlot::PickList, this, &GlueGestureHandler::onSelectionHint);
    propertyHandlers_[gluekey::LightingBolt] =
        bindGestureHandler(this, &GlueGestureHandler::onLightingBoltChanged);
    // Without a display manager the colour is left unset and construction still completes.
    if (const auto display =
            softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())) {
        display->setHighlightColor(SelectionChannel, SelectionRed, SelectionGreen, SelectionBlue);
    }
}

// Counters, message ids, the bolt mode and commandSelection_ keep their values here.
void GlueGestureHandler::reset() {
    glueReadyState_ = gluestate::NotReady;
    host::SelectFilter::instance()->cleanHightlights();
    glueCandidates_.clear();
    sectionHelper_.release();
    if (const auto display =
            softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())) {
        const std::uint32_t channel = host::ConnHighlight::inst()->GlueSelectionType();
        display->clearHighlights({static_cast<std::uint32_t>(gluehighlight::Scope), channel}, 0);
        // The candidates are lit in the glue channel, which the indices above do not reach: it is
        // lit again with nothing, so that nothing stays lit after a run.
        display->highlightEntities(gluehighlight::Scope, channel, gluehighlight::Mode, Entities());
    }
    highlightEntities_ = Entities();
    selectedEntities_.clear();
    pickedOnce_ = false;
    // confirmExistingGluePatches only ever sets this to true, so without the clearing an earlier
    // "update" answer would carry over into the next run.
    updateExistedGluePatch_ = false;
    pairRecords_.clear();
}

void GlueGestureHandler::applyPickFilter(const Entities& in, Entities& out) {
    // Every kind a type stands for: "any body" takes the part instances too.
    Zyn::ZynSequence<std::uint32_t> types;
    for (const host::SelectFilterType type : GlueFilterTypes) {
        for (const std::uint32_t id : host::SelectFilter::getTypeIDs(type)) {
            types.push_back(id);
        }
    }
    keepEntitiesOfTypes(types, in, out);
}

// Matches are appended in input order and out is not emptied first, so a caller wanting only this
// result passes an empty sequence. The two sequences must be distinct, because out grows while in
// is being iterated. With types {5, 5, 7} and references of types 7, 9, 5, out gains the first and
// third; empty types let nothing through.
void GlueGestureHandler::keepEntitiesOfTypes(const Zyn::ZynSequence<std::uint32_t>& types, const Entities& in,
                                             Entities& out) {
    // The set merges ids that several filter types share.
    const std::set<std::uint32_t> accepted(types.begin(), types.end());
    for (const auto& reference : in) {
        if (accepted.contains(host::filterTypeId(reference))) {
            out.push_back(reference);
        }
    }
}

// The outcome of the extraction is discarded, so a failed one is not reported to the caller.
// countExistingGluePatches returns 0 for a pair tolerance that is not above zero.
SettedFloatValue GlueGestureHandler::cachedTolerance(const std::string& key) const {
    SettedFloatValue tolerance;
    (void)(getCachedPropertyValue(key) >>= tolerance);
    return tolerance;
}

}  // namespace drovek::vorla::plugin::modeling
