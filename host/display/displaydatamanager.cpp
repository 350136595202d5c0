#include <algorithm>
#include <memory>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/display/displaystate.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/selection/highlightmanager.h"
#include "host/api/session/servicehelper.h"
#include "host/display/colordatamap.h"
#include "host/display/displayids.h"
#include "host/display/previewadapters.h"

namespace host {

namespace {

std::unique_ptr<DisplayDataState>& liveState() {
    static std::unique_ptr<DisplayDataState> state = std::make_unique<DisplayDataState>();
    return state;
}

class DisplayDataManagerService final
    : public Zyn::Framework::ZynObjectImpl<ZynIDisplay3DDataManagerInterface> {
  public:
    void setPickContainer(const Zyn::ZynSmartPointer<ZynIPickSelectContainerInterface>& container) override {
        DisplayDataState::instance().setPickContainer(container);
    }
    void highlightEntitySequence(std::uint32_t index, std::int32_t mode,
                                 const EntityReferenceSequence& entities) override {
        HighlightManager::instance().highlight(index, static_cast<HighlightMode>(mode), entities);
    }
    void clearHighlights(const Zyn::ZynSequence<std::uint32_t>& indices, std::int32_t /*flag*/) override {
        for (const std::uint32_t index : indices) {
            HighlightManager::instance().clear(index);
        }
    }
    void setEntitiesVisible(const EntityReferenceSequence& entities, bool shown) override {
        DisplayState::instance().setEntitiesVisible(entities, shown);
    }
    Zyn::ZynResult_22_3 setEntitiesVisible(const Zyn::ZynSequence<std::uint32_t>& displayIds,
                                           bool shown) override {
        EntityReferenceSequence entities;
        for (const std::uint32_t id : displayIds) {
            const auto reference = displayReference(id);
            if (!reference) {
                return Zyn::ZynResult_22_3::failure();
            }
            entities.push_back(*reference);
        }
        DisplayState::instance().setEntitiesVisible(entities, shown);
        return {};
    }
    void setEntitiesColor(const EntityReferenceSequence& entities, std::uint32_t argb) override {
        for (const auto& entity : entities) {
            DisplayState::instance().setEntityColor(entity, argb);
        }
    }
    std::uint32_t getEntityColor(const EntityReference& entity) override {
        return DisplayState::instance().entityColor(entity);
    }
    void setMarkerDirections(const EntityReferenceSequence& entities,
                             const Zyn::ZynFloat3DPointSequence& directions) override {
        const std::size_t count = std::min(entities.size(), directions.size());
        for (std::size_t i = 0; i < count; ++i) {
            DisplayDataState::instance().setMarkerDirection(entities[i], directions[i]);
        }
    }
    Zyn::ZynResult_22_3 createAttributesAdapter(D3DPreviewTessData& part) override {
        return host::createAttributesAdapter(part);
    }
    Zyn::ZynResult_22_3 createColorDataMap(
        const Zyn::ZynSequence<ColorBand>& bands, const Zyn::ZynFloat3DPoint& below,
        const Zyn::ZynFloat3DPoint& above, const Zyn::ZynFloat3DPoint& undefined, std::int32_t blend,
        Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>& map) override {
        return host::createColorDataMap(bands, below, above, undefined, blend, map);
    }
    Zyn::ZynResult_22_3 create3DPreview(
        const PreviewDisplayRecord& record,
        Zyn::ZynSmartPointer<IDisplay3DPreviewAdapterInterface>& preview) override {
        return host::create3DPreview(record, preview);
    }
    void setMarkerDirections(const EntityReference& entity, std::uint32_t first,
                             const Zyn::ZynFloat3DPointSequence& directions) override {
        DisplayDataState::instance().setMarkerDirections(entity, first, directions);
    }
};

}  // namespace

Zyn::ZynIService ServiceHelper::getDisplayDataManager() {
    return DisplayDataState::service();
}

DisplayDataState& DisplayDataState::instance() {
    return *liveState();
}

void DisplayDataState::startFresh() {
    liveState() = std::make_unique<DisplayDataState>();
}

Zyn::ZynSmartPointer<ZynIDisplay3DDataManagerInterface> DisplayDataState::service() {
    return Zyn::ZynSmartPointer<ZynIDisplay3DDataManagerInterface>(new DisplayDataManagerService());
}

bool DisplayDataState::markerDirection(const EntityReference& entity, Zyn::ZynFloat3DPoint& direction) const {
    const auto found = markers_.find(entity);
    if (found == markers_.end() || found->second.empty()) {
        return false;
    }
    direction = found->second.front();
    return true;
}

void DisplayDataState::setMarkerDirection(const EntityReference& entity,
                                          const Zyn::ZynFloat3DPoint& direction) {
    setMarkerDirections(entity, 0, Zyn::ZynFloat3DPointSequence{direction});
}

void DisplayDataState::setMarkerDirections(const EntityReference& entity, std::size_t first,
                                           const Zyn::ZynFloat3DPointSequence& directions) {
    auto& shown = markers_[entity];
    if (shown.size() < first + directions.size()) {
        shown.resize(first + directions.size());
    }
    std::copy(directions.begin(), directions.end(), shown.begin() + static_cast<std::ptrdiff_t>(first));
}

std::vector<Zyn::ZynFloat3DPoint> DisplayDataState::markerDirections(const EntityReference& entity) const {
    const auto found = markers_.find(entity);
    return found == markers_.end() ? std::vector<Zyn::ZynFloat3DPoint>{} : found->second;
}

}  // namespace host
