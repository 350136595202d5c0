// The span tool's reactions to its panel: the reaction table, each property with its handler, run
// on the panel's record with the view waiting. A change of mode starts a new pass; the two end
// shapes and the two boundary distances follow each other while the span is not tapered; a
// stiffener's values set its offsets against the plate; every value shows in the previews; Apply
// applies.

#include "host/api/keys/spans.h"
#include "host/api/panels/atmouseinstruction.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/spans/spanstages.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using ModelingServiceModule::SpanPanelNumber;

// The source the panel's announcements are run under: the panel announces the tool's own requests
// ("ApplyCommand" among them) too, and the tool acts on them as on the user's.
constexpr const char* PanelSource = "SpanPanel";

// The orientations and offsets of both ends, which a stiffener's plate sets.
void setEndPlacements(SpanBizLogicSS::PanelData& data, const SpanPanelNumber& value) {
    for (SpanPanelNumber* number : {&data.OrientationA, &data.OffsetAX, &data.OffsetAY, &data.OrientationB,
                                    &data.OffsetBX, &data.OffsetBY}) {
        *number = value;
    }
}

}  // namespace

void SpanBizLogicSS::addReactions() {
    namespace key = host::panelkey::span;
    using Tool = SpanBizLogicSS;
    reactions_.on(key::AutoAppliedMode, onRecord(&Tool::onAutoAppliedModeChanged));
    reactions_.on(key::Stiffener, onRecord(&Tool::onIsStiffenerChanged));
    reactions_.on(key::Tapered, onRecord(&Tool::onIsTaperedChanged));
    reactions_.on(key::ShapeA, onRecord(&Tool::onBeamShapeItemAChanged));
    reactions_.on(key::ShapeB, onRecord(&Tool::onBeamShapeItemBChanged));
    reactions_.on(key::StiffenerAngleQuarters, onRecord(&Tool::onStiffenerAngleQuatersChanged));
    reactions_.on(key::StiffenerPlateSide, onRecord(&Tool::onPlateSideChanged));
    reactions_.on(key::OrientationOffset, onRecord(&Tool::onOrientationOffsetChanged));
    reactions_.on(key::DistanceA, onRecord(&Tool::onDistanceAChanged));
    reactions_.on(key::DistanceB, onRecord(&Tool::onDistanceBChanged));
    reactions_.on(key::ApplyCommand, onRecord(&Tool::applySpan));
    reactions_.on(key::Reverse, onRecord(&Tool::onReverseBeamSpan));
}

PanelReactionTable::Reaction SpanBizLogicSS::onRecord(PropertyHandler handler) {
    return [this, handler](const std::string& /*key*/) {
        const auto service = lockDataService();
        if (!service) {
            return;
        }
        const host::ScopeWait wait(true, true);
        (this->*handler)(service->getPanelData());
    };
}

void SpanBizLogicSS::onPanelPropertyChanged(std::string name) {
    if (stage_ != span::stage::Idle && lockDataService()) {
        (void)reactions_.react(PanelSource, name);
    }
}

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
        if (data.IsAutoAppliedMode && !picks_.edges().empty()) {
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
