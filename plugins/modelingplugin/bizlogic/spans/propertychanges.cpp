// The span tool's reactions to its panel: a change of mode starts a new pass; the two end shapes and
// the two boundary distances follow each other while the span is not tapered; a stiffener's values
// set its offsets against the plate; every value shows in the previews; Apply applies.

#include "host/api/keys/spans.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/spans/spanstages.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using ModelingServiceModule::SpanPanelNumber;

// The orientations and offsets of both ends, which a stiffener's plate sets.
void setEndPlacements(SpanBizLogicSS::PanelData& data, const SpanPanelNumber& value) {
    for (SpanPanelNumber* number : {&data.OrientationA, &data.OffsetAX, &data.OffsetAY, &data.OrientationB,
                                    &data.OffsetBX, &data.OffsetBY}) {
        *number = value;
    }
}

}  // namespace

void SpanBizLogicSS::onAutoAppliedModeChanged(PanelData& /*data*/) {
    restartStages();
    updateAtMouseInstruction();
}

void SpanBizLogicSS::onIsStiffenerChanged(PanelData& data) {
    if (data.IsStiffener) {
        discardManipulator();
        updateStiffenerOffsets(false);
        if (stage_ == span::stage::Edges) {
            updateFaceHighlight(false);
        }
    } else {
        if (stage_ == span::stage::Faces) {
            moveToStage(span::stage::Edges);
        } else {
            updateFaceHighlight(true);
        }
        setEndPlacements(data, {});
        postPanelAction(host::panelkey::span::OffsetOrientation);
        if (data.IsAutoAppliedMode && !pickedEdges_.empty()) {
            postPanelAction(host::panelkey::span::ApplyCommand);
        }
    }
    refreshStageButtons();
    updatePreview();
    if (stage_ == span::stage::Edges) {
        setEdgePickFilter();
        updateAtMouseInstruction();
    }
    updateApplyEnable();
}

void SpanBizLogicSS::onIsTaperedChanged(PanelData& /*data*/) {
    refreshStageButtons();
    updatePreview();
    updateAtMouseInstruction();
    // Whether the two shapes make a span depends on the span being tapered.
    updateApplyEnable();
}

void SpanBizLogicSS::onBeamShapeItemAChanged(PanelData& data) {
    if (!data.IsTapered) {
        data.BeamShapeItemB = data.BeamShapeItemA;
    }
    onShapeChanged(data);
}

void SpanBizLogicSS::onBeamShapeItemBChanged(PanelData& data) {
    if (!data.IsTapered) {
        data.BeamShapeItemA = data.BeamShapeItemB;
    }
    onShapeChanged(data);
}

void SpanBizLogicSS::onShapeChanged(PanelData& data) {
    updateStiffenerOffsets(true);
    updatePreview();
    updateAtMouseInstruction();
    if (!data.IsAutoAppliedMode) {
        updateApplyEnable();
    }
    setEdgePickFilter();
}

void SpanBizLogicSS::onStiffenerAngleQuatersChanged(PanelData& data) {
    setEndPlacements(data, {true, 0.0});
    updateStiffenerOffsets(false);
    updatePreview();
}

void SpanBizLogicSS::onPlateSideChanged(PanelData& /*data*/) {
    updateStiffenerOffsets(false);
    updatePreview();
}

void SpanBizLogicSS::onOrientationOffsetChanged(PanelData& /*data*/) {
    updatePreview();
}

void SpanBizLogicSS::onDistanceAChanged(PanelData& data) {
    if (!data.IsTapered) {
        data.BoundaryDistanceB = data.BoundaryDistanceA;
    }
    onPlateSideChanged(data);
}

void SpanBizLogicSS::onDistanceBChanged(PanelData& data) {
    if (!data.IsTapered) {
        data.BoundaryDistanceA = data.BoundaryDistanceB;
    }
    onPlateSideChanged(data);
}

}  // namespace drovek::vorla::plugin::modeling
