// The span tool's reactions to its panel: a change of mode starts a new pass; the two end shapes and
// the two boundary distances follow each other while the span is not tapered; Apply applies.

#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"

namespace drovek::vorla::plugin::modeling {

void SpanBizLogicSS::onAutoAppliedModeChanged(PanelData& /*data*/) {
    restartStages();
    updateAtMouseInstruction();
}

void SpanBizLogicSS::onShapeAChanged(PanelData& data) {
    if (!data.IsTapered) {
        data.BeamShapeItemB = data.BeamShapeItemA;
    }
    onPanelValueChanged(data);
}

void SpanBizLogicSS::onShapeBChanged(PanelData& data) {
    if (!data.IsTapered) {
        data.BeamShapeItemA = data.BeamShapeItemB;
    }
    onPanelValueChanged(data);
}

void SpanBizLogicSS::onDistanceAChanged(PanelData& data) {
    if (!data.IsTapered) {
        data.BoundaryDistanceB = data.BoundaryDistanceA;
    }
}

void SpanBizLogicSS::onDistanceBChanged(PanelData& data) {
    if (!data.IsTapered) {
        data.BoundaryDistanceA = data.BoundaryDistanceB;
    }
}

void SpanBizLogicSS::onPanelValueChanged(PanelData& /*data*/) {
    updateApplyEnable();
    updateAtMouseInstruction();
}

}  // namespace drovek::vorla::plugin::modeling
