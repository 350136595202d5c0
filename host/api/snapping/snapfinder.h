#pragma once
// The host's snapping service. While a tool snaps, the view finds the entities under the pointer
// and the service reports them to the tool's snap handler as an event with id 20130909 carrying a
// `SnapPickRecord`. The service keeps its own copy of the handler a tool hands it, until the tool
// hands it another (an empty one to stop) or the service is released.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/entity/entityreference.h"
#include "host/api/gesture/geseventinvoker.h"
#include "host/api/snapping/zynipickselectcontainerinterface.h"

namespace host {

class SnapFinder {
  public:
    static constexpr std::int32_t snapReportEventId = 20130909;

    // The service of the live host; the same object for the life of the process.
    static SnapFinder* instance();
    // Forgets everything, as a newly started host.
    static void startFresh();

    void setSnapHandler(const GesEventInvoker& handler);
    const GesEventInvoker& snapHandler() const { return handler_; }

    void startSnapping(std::int32_t mode, std::int32_t flags);
    void stopSnapping();
    // Prepares the view's hit testing; answers success.
    Zyn::ZynResult_22_3 initialize();
    // Ends snapping and lets go of the handler and of every selection type.
    void release();
    // Entity types that snapping may find, as the pick filters name them; none means every type.
    void addSelectionType(std::uint32_t typeId);
    void clearSelectionType();
    // Moves the snap box to the pointer; answers whether snapping is on.
    bool snapBox(float x, float y);

    bool isSnapping() const { return snapping_; }
    bool isInitialized() const { return initialized_; }
    std::int32_t mode() const { return mode_; }
    std::int32_t flags() const { return flags_; }
    const std::vector<std::uint32_t>& selectionTypes() const { return selectionTypes_; }
    float boxX() const { return boxX_; }
    float boxY() const { return boxY_; }
    // "snapping mode <m> flags <f> | <n> types | handler", or "snapping off | ...".
    std::string describe() const;

    // What the view does when the pointer rests over `snapped`: while snapping, report those of the
    // selection types to the handler in a fresh pick container, with the point of the first under
    // the pointer, its pixel and depth, and answer the container; else report nothing and answer an
    // empty pointer.
    Zyn::ZynSmartPointer<ZynIPickSelectContainerInterface> reportSnap(const EntityReferenceSequence& snapped);
    std::int32_t reportsSent() const { return reportsSent_; }

  private:
    GesEventInvoker handler_;
    bool snapping_ = false;
    bool initialized_ = false;
    std::int32_t mode_ = 0;
    std::int32_t flags_ = 0;
    std::vector<std::uint32_t> selectionTypes_;
    float boxX_ = 0.0F;
    float boxY_ = 0.0F;
    std::int32_t reportsSent_ = 0;
};

}  // namespace host
