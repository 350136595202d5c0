// The span tool's side of its manipulator stage: the manipulator set up on the picked handle as the
// stage begins and dropped as it ends, and what a drag moves taken into the panel.

#include "host/api/keys/spans.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"

namespace drovek::vorla::plugin::modeling {

void SpanBizLogicSS::setUpManipulator() {
    manipulator_.setUp();
}

void SpanBizLogicSS::discardManipulator() {
    manipulator_.discard();
}

void SpanBizLogicSS::onManipulatorTransform(host::UTMPosition& position) {
    const auto service = lockDataService();
    if (manipulator_.takeMovedValues(position, service ? &service->getPanelData() : nullptr) && service) {
        postPanelAction(host::panelkey::span::OffsetOrientation);
    }
}

void SpanBizLogicSS::onManipulatorPreview(const Zyn::ZynSequence<double>& matrix) {
    manipulator_.showDragged(matrix);
}

void SpanBizLogicSS::onManipulatorTransformMatrix(Zyn::ZynSequence<double>& matrix) {
    manipulator_.dragTo(matrix);
}

Zyn::ZynResult_22_3 SpanBizLogicSS::forwardToManipulator(const Event& event, const References& picks) {
    return manipulator_.forward(event, picks);
}

Zyn::ZynResult_22_3 SpanBizLogicSS::onManipulatorEvent(const Event& event, const References& picks) {
    return forwardToManipulator(event, picks);
}

}  // namespace drovek::vorla::plugin::modeling
