// The span tool's stage buttons, shown for stiffeners only: the edges and the plate faces.

#include "host/api/keys/spans.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/spans/spanstages.h"

namespace drovek::vorla::plugin::modeling {

using namespace span;

// Every stage other than Faces, the resting and manipulator stages included, counts as the edges
// button.
std::int32_t SpanBizLogicSS::currentStageButton() const {
    return stage_ == stage::Faces ? button::Faces : button::Edges;
}

// Only the two picking stages can be swapped this way. A press on the button of the current stage
// does nothing, nor does any press while the tool is at rest or in the manipulator stage.
void SpanBizLogicSS::onStageButtonPressed(std::int32_t button) {
    if (isAutoAppliedMode()) {
        return;
    }
    if (button == button::Edges && stage_ == stage::Faces) {
        moveToStage(stage::Edges);
    } else if (button == button::Faces && stage_ == stage::Edges) {
        moveToStage(stage::Faces);
    }
}

// The list is emptied first, so a plain span ends up with no stage names.
void SpanBizLogicSS::getStageNames(Zyn::ZynSequence<std::string>& names) const {
    names = {};
    if (isStiffener()) {
        names.push_back(host::span::StageEdges);
        names.push_back(host::span::StageFaces);
    }
}

void SpanBizLogicSS::getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) {
    tooltips = {};
    tooltips.push_back(host::span::TooltipEdges);
    tooltips.push_back(host::span::TooltipFaces);
}

bool SpanBizLogicSS::isStagePopulated(std::int32_t button) {
    if (button == button::Edges) {
        return !picks_.edges().empty();
    }
    return button == button::Faces && !picks_.faces().empty();
}

// Only the button of the stage the user is not in gets a colour, and only if that stage has picks.
// In the Faces stage with edges picked, button 0 returns the edge colour and button 1 an empty
// string.
std::string SpanBizLogicSS::getTipColor(std::int32_t button) {
    if ((button != button::Edges && button != button::Faces) || button == currentStageButton() ||
        !isStagePopulated(button)) {
        return {};
    }
    return button == button::Edges ? host::span::EdgeColour : host::span::FaceColour;
}

void SpanBizLogicSS::clearStage(std::int32_t button) {
    if (isAutoAppliedMode()) {
        return;
    }
    if (button == button::Faces) {
        // The picks are emptied first, because the selection or the highlight is then rebuilt from
        // them.
        picks_.setFaces({});
        if (stage_ == stage::Faces) {
            restoreSelection(picks_.faces());
        } else {
            updateFaceHighlight(false);
        }
    } else if (button == button::Edges) {
        picks_.setEdges({});
        if (stage_ == stage::Edges) {
            restoreSelection(picks_.edges());
        } else {
            updateEdgeHighlight(false);
        }
    } else {
        return;
    }
    // The previews show what is still picked.
    updatePreview();
    // An unknown button has already returned, so the panel is told only after picks were cleared.
    postPanelAction(host::panelkey::span::IsPopulated);
    postPanelAction(host::panelkey::span::TipColor);
}

}  // namespace drovek::vorla::plugin::modeling
