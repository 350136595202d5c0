#include "plugins/modelingplugin/bizlogic/toolkit/facetselection.h"

#include <cstdint>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::uint32_t SelectionHighlight = 0;

}  // namespace

void clearFacetSelection() {
    const auto selection =
        softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
    if (!selection) {
        return;
    }
    const host::EntityReferenceSequence former = host::EntConvert::toEntRefSeq(selection->getSelection());
    host::EntityReferenceSequence kept;
    for (const auto& reference : former) {
        if (!host::GeometryHelp::isFacetBody(reference)) {
            kept.push_back(reference);
        }
    }
    if (kept.size() == former.size()) {
        return;
    }
    selection->selectEntities(static_cast<std::int32_t>(host::SelectionMode::Replace),
                              host::EntConvert::toEntRefList(kept));
    const auto display =
        softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    if (display) {
        display->highlightEntitySequence(SelectionHighlight,
                                         static_cast<std::int32_t>(host::HighlightMode::Add),
                                         host::PluginHelper::getHighlightEntitySeq(former));
        display->highlightEntitySequence(SelectionHighlight,
                                         static_cast<std::int32_t>(host::HighlightMode::Replace),
                                         host::PluginHelper::getHighlightEntitySeq(kept));
    }
}

}  // namespace drovek::vorla::plugin::modeling
