// The span tool's side of its previews: the panel's record, the picks and the two end shapes handed
// to the previews on every change, and a stiffener's offsets taken into the panel.

#include "host/api/keys/spans.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"

namespace drovek::vorla::plugin::modeling {

void SpanBizLogicSS::updatePreview() {
    if (const auto service = lockDataService()) {
        preview_.update(service->getPanelData(), picks_.edges(), picks_.faces(), shapeAEntity(),
                        shapeBEntity());
    }
}

void SpanBizLogicSS::updateStiffenerOffsets(bool adjustable) {
    const auto service = lockDataService();
    if (!service || !service->getPanelData().IsStiffener) {
        return;
    }
    preview_.updateStiffenerOffsets(service->getPanelData(), picks_.edges(), picks_.faces(), shapeAEntity(),
                                    shapeBEntity(), adjustable);
    postPanelAction(host::panelkey::span::OffsetOrientation);
}

}  // namespace drovek::vorla::plugin::modeling
