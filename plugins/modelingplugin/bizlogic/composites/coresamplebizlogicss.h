#pragma once
// The core-sample probe of composites: while it runs, the user moves the pointer over a layered
// panel and picks a point of it (on the panel's sheet body or one of its zones). The
// probe finds the zone under the pick and lists that zone's plies, in the zone's order, in its
// panel; it stands a probe with the panel's material axes at the picked point, and paints the zones
// of the ply the panel chooses in that ply's colour. Asked by its panel, it also marks each zone of
// a list at the mesh node nearest the middle of the zone's nodes. The registry keeps one instance
// and files it under the probe's two command names.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/api/base/utmposition.h"
#include "host/api/composites/compositedataservice.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/observers/entityobserver.h"
#include "host/api/panels/dataservicewrapper.h"
#include "plugins/modelingplugin/bizlogic/composites/coresampleentities.h"
#include "plugins/modelingplugin/bizlogic/generated/coresamplebizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagedtool.h"

namespace drovek::vorla::plugin::modeling {

namespace coresample::stage {
inline constexpr std::int32_t Idle = 0;
inline constexpr std::int32_t Starting = 1;
// The pointer shows the zone under it in the panel.
inline constexpr std::int32_t Tracking = 2;
// A pick was taken: the probe or the zone's markers show it.
inline constexpr std::int32_t Sampled = 3;
// Entering either installs the pick filter of the host's mode.
inline constexpr std::int32_t ModelMode = 4;
inline constexpr std::int32_t PostMode = 5;
}  // namespace coresample::stage

class CoreSampleBizLogicSS final
    : public StagedToolFrame<generated::CoreSampleBizLogicSSBase>,
      public host::DataServiceWrapper<ModelingServiceModule::ICoreSampleDataService> {
  public:
    using Event = host::GestureEventParameter;
    using References = host::EntityReferenceSequence;
    using Result = Zyn::ZynResult_22_3;
    using Record = ModelingServiceModule::CompositePanelRecord;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

    explicit CoreSampleBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~CoreSampleBizLogicSS() override;

    // The feature interface.
    void onPanelEvent(std::string name) override;
    void showZoneSamples(const Zyn::EOM::IEOMCompositeZoneSequence& zones) override;
    void clearZoneSamples() override;

    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
    using host::EntityObserver::entityChanged;

    // Readable state.
    std::int32_t stage() const { return stage_; }
    const ZonePointer& currentZone() const { return currentZone_; }
    const CoreSampleProbeEntities* probe() const { return probe_.get(); }
    const CoreSampleMarkerSet* markerSet() const { return markerSet_.get(); }

  private:
    // Start, end and the stages.
    Result onInitialize();
    Result onExit();
    void setStage(std::int32_t next);
    void setModelModeFilter();
    void setPostModeFilter();

    // Gestures.
    Result onKeyDown(const Event& event, const References& picks);
    Result onMouseMove(const Event& event, const References& picks);
    Result onPreselect(const Event& event, const References& picks);
    Result selectLayer(const Event& event, const References& picks);
    Result onEmptyPick(const Event& event, const References& picks);

    // The panel's events.
    void pivotToPanels();
    void onSelectedPly();
    void notifyPanelState(const std::string& name);

    // Sampling.
    bool isCompositePick(const host::EntityReference& reference) const;
    ZonePointer findZoneAtPick(const host::EntityReference& reference, host::UTMPosition& frame,
                               bool skipElementFrame) const;
    void fillPlyRows(const ZonePointer& zone);
    void updatePreselection();
    void onZoneOwnerChanged(std::int32_t kind);
    void onMaterialChanged(std::int32_t kind,
                           const Zyn::ZynSmartPointer<Zyn::EOM::IEOMMaterialInterface>& material);
    void resetSample();

    // The display.
    void clearSample();
    void showSampleDisplay(const ZonePointer& zone, const host::UTMPosition& frame);
    void hideSampleDisplay();
    void showPlyColors(bool on);
    bool isProbeMode() const;

    std::int32_t stage_ = coresample::stage::Idle;
    std::unique_ptr<CoreSampleProbeEntities> probe_;
    std::unique_ptr<CoreSampleMarkerSet> markerSet_;
    ZonePointer currentZone_;
    std::int32_t cursorX_ = 0;
    std::int32_t cursorY_ = 0;
    References preselected_;
    // The four types the probe observes while it runs.
    std::array<TypeObservation, 4> observations_;
};

}  // namespace drovek::vorla::plugin::modeling
