#pragma once
// The host's snapping service. While a tool snaps, the view finds the entities under the pointer
// and the service reports them to the tool's snap handler as an event with id 20130909 carrying a
// `SnapPickRecord`. The service keeps its own copy of the handler a tool hands it, until the tool
// hands it another (an empty one to stop) or the service is released. Each selection type comes
// with how the view marks an entity of that type that rests under the pointer, and the mark the
// view shows is state a test can read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/display/zynipickselectcontainerinterface.h"
#include "host/api/gesture/geseventinvoker.h"

namespace host {

// How the view marks a snapped entity of a selection type.
enum class SnapDisplay : std::int32_t {
    Lit = 2,          // the entity itself is lit, as a glyph's handle is
    PointMarker = 4,  // a marker stands at the snapped point, as on a vertex or a node
};

struct SnapSelectionType {
    std::uint32_t typeId = 0;
    SnapDisplay display = SnapDisplay::PointMarker;
    bool operator==(const SnapSelectionType&) const = default;
};

// What the view shows of the entity snapped under the pointer.
struct SnapMark {
    EntityReference entity;
    SnapDisplay display = SnapDisplay::PointMarker;
};

class SnapFinder {
  public:
    static constexpr std::int32_t SnapReportEventId = 20130909;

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
    // Entity types that snapping may find, as the pick filters name them, each with how the view
    // marks it; none means every type, marked by a point. A type added again keeps its first mark.
    void addSelectionType(std::uint32_t typeId, SnapDisplay display);
    void clearSelectionType();
    // Moves the snap box to the pointer; answers whether snapping is on.
    bool snapBox(float x, float y);

    bool isSnapping() const { return snapping_; }
    bool isInitialized() const { return initialized_; }
    std::int32_t mode() const { return mode_; }
    std::int32_t flags() const { return flags_; }
    const std::vector<SnapSelectionType>& selectionTypes() const { return selectionTypes_; }
    // The mark of the first entity the last report found; none once snapping stops or a report
    // finds nothing.
    const std::optional<SnapMark>& snapMark() const { return mark_; }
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
    std::vector<SnapSelectionType> selectionTypes_;
    std::optional<SnapMark> mark_;
    float boxX_ = 0.0F;
    float boxY_ = 0.0F;
    std::int32_t reportsSent_ = 0;
};

}  // namespace host
