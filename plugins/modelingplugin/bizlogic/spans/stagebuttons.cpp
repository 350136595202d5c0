// The span tool's stage buttons, shown for stiffeners only: the edges and the plate faces.

#include "host/api/keys/spans.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/spans/spanstages.h"

namespace drovek::vorla::plugin::modeling {

using namespace span;

std::int32_t SpanBizLogicSS::getCurrentStage() {
    return stage_ == stage::Faces ? button::Faces : button::Edges;
}

void SpanBizLogicSS::stageButtonPressed(std::int32_t button) {
    if (isAutoAppliedMode()) {
        return;
    }
    if (button == button::Edges && stage_ == stage::Faces) {
        moveToStage(stage::Edges);
    } else if (button == button::Faces && stage_ == stage::Edges) {
        moveToStage(stage::Faces);
    }
}

void SpanBizLogicSS::getStageMessages(Zyn::ZynSequence<std::string>& names) {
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
        return !pickedEdges_.empty();
    }
    return button == button::Faces && !pickedFaces_.empty();
}

std::string SpanBizLogicSS::getStageTipColor(std::int32_t button) {
    if ((button != button::Edges && button != button::Faces) || button == getCurrentStage() ||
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
        pickedFaces_ = {};
        if (stage_ == stage::Faces) {
            restoreSelection(pickedFaces_);
        } else {
            updateFaceHighlight(false);
        }
    } else if (button == button::Edges) {
        pickedEdges_ = {};
        if (stage_ == stage::Edges) {
            restoreSelection(pickedEdges_);
        } else {
            updateEdgeHighlight(false);
        }
    } else {
        return;
    }
    postPanelAction(host::panelkey::span::IsPopulated);
    postPanelAction(host::panelkey::span::TipColor);
}

}  // namespace drovek::vorla::plugin::modeling
