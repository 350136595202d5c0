#pragma once
// The auto-thickness tool: measures how thick the solids around meshed mid-surfaces are along the
// mid-surfaces' normals, and gives the mid-surfaces shell sections of that thickness and offset,
// one constant section per group of equal values or one section whose values vary per element.
// The registry keeps one object under all the tool's command names, on which the host's commands
// run its operations; each operation keeps what it changed for `takeUndoCommand`.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/geometry/thicknessqueries.h"
#include "plugins/modelingplugin/api/iautothicknessbizlogic.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessgroups.h"
#include "plugins/modelingplugin/bizlogic/thickness/urautothickness.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"

namespace drovek::vorla::plugin::modeling {

class AutoThicknessBizlogic : public GestureEventHandlerImpl,
                              public IBizlogic,
                              public IAutoThicknessBizlogic {
  public:
    // The status of an assignment whose sheets meet no solid face on one side.
    static constexpr std::int32_t kNoOppositeFace = host::TevkIThicknessQueryInterface::kNoOppositeFace;
    // The message an assignment reports when it found no face pair to measure.
    static constexpr std::int32_t kNoFacePair = 10725;

    AutoThicknessBizlogic() = default;
    ~AutoThicknessBizlogic() override;
    AutoThicknessBizlogic(const AutoThicknessBizlogic&) = delete;
    AutoThicknessBizlogic& operator=(const AutoThicknessBizlogic&) = delete;

    Zyn::ZynResult_22_3 autoAssign(const AutoAssignData& request) override;
    Zyn::ZynResult_22_3 semiAutoAssign(const SemiAutoAssignData& request) override;
    Zyn::ZynResult_22_3 editFaceSection(const host::EntityReference& face,
                                        const host::EntityReference& section,
                                        const DataBunch& attributes) override;
    Zyn::ZynResult_22_3 assignSectionToFaces(const EntityListPointer& faces,
                                             const SettedFloatValue& thickness) override;
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> takeUndoCommand() override;

    // What the last assignment did: sheets attempted, failed and clamped to the largest thickness,
    // its outcome, and the sheets it measured.
    std::int32_t pairTotal() const { return pairTotal_; }
    std::int32_t pairFailed() const { return pairFailed_; }
    std::int32_t pairWarnings() const { return pairWarnings_; }
    const Zyn::ZynResult_22_3& lastResult() const { return lastResult_; }
    const std::vector<AutoThickData>& measuredData() const { return measuredData_; }
    bool sameSelection() const { return sameSelection_; }

  private:
    // Empties the pending change record and the counters, as every operation that changes
    // sections starts.
    void beginOperation();
    Zyn::ZynResult_22_3 prepareFacePairs(const AutoAssignData& request);
    void measurePendingSheets(const AutoAssignData& request);
    bool measureSheet(AutoThickData& record, const AutoAssignData& request);
    bool measureFacePair(AutoThickData& record, const SemiAutoAssignData& request);
    void orderByPendingSheets();
    bool isSameSelection() const;
    Zyn::ZynResult_22_3 splitFaceSection(const host::EntityReference& face,
                                         const Zyn::ZynSmartPointer<IBaseEntityInterface>& section,
                                         const DataBunch& attributes, bool variable);
    void createSections(const AutoAssignData& request, const std::vector<ThicknessGroup>& groups);

    // The pending change record.
    SectionEntities createdSections_;
    SectionEntities editedSections_;
    std::shared_ptr<ThicknessPacking> thicknessPacking_;
    URCommands assignCommands_;

    host::EntityReference midFaceRef_;
    std::vector<host::EntityReference> topFaceRefs_;
    std::vector<host::EntityReference> bottomFaceRefs_;

    std::int32_t pairTotal_ = 0;
    std::int32_t pairFailed_ = 0;
    std::int32_t pairWarnings_ = 0;
    Zyn::ZynResult_22_3 lastResult_;

    host::TevkLongList pendingSheetIds_;
    host::TevkLongList pendingBodyIds_;
    host::TevkLongList lastSheetIds_;
    host::TevkLongList lastBodyIds_;
    bool sameSelection_ = true;
    Zyn::ZynSequence<host::PendingFacePair> pendingFacePairs_;
    std::vector<AutoThickData> measuredData_;
};

}  // namespace drovek::vorla::plugin::modeling
