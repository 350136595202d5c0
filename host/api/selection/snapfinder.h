#pragma once
// Snapping: while a tool snaps, the host reports what lies under the pointer (event 20130909 with a
// snap record) to the tool's snap handler, which the host keeps. The tool starts and stops snapping,
// names the entity types it snaps to and moves the snap box with the pointer.

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "framework/kernel/zynevent.h"
#include "framework/kernel/zynresult.h"

namespace host {

inline constexpr std::int32_t kSnapReportEvent = 20130909;

class SnapFinder {
  public:
    using SnapHandler = std::function<Zyn::ZynResult_22_3(const Zyn::ZynEvent&)>;

    static SnapFinder& instance();
    // Callers write both `instance().x` and `instance()->x`.
    SnapFinder* operator->() { return this; }
    static void startFresh();

    // Keeps a copy of the handler; an empty one withdraws the handler kept so far.
    void setSnapHandler(const SnapHandler& handler) { handler_ = handler; }
    void startSnapping(std::int32_t mode, std::int32_t flags);
    void stopSnapping() { snapping_ = false; }
    Zyn::ZynResult_22_3 initialize();
    // Ends snapping and forgets the handler and the snap types.
    void release();
    void addSelectionType(std::uint32_t typeId) { types_.insert(typeId); }
    void clearSelectionType() { types_.clear(); }
    // Moves the snap box to the pointer; answers whether snapping is on.
    bool snapBox(float x, float y);

    // Host side: hands a snap report to the handler while snapping is on; false when nobody got it.
    bool report(const Zyn::ZynEvent& event);

    bool isSnapping() const { return snapping_; }
    bool hasHandler() const { return static_cast<bool>(handler_); }
    bool isInitialized() const { return initialized_; }
    std::int32_t mode() const { return mode_; }
    std::int32_t flags() const { return flags_; }
    const std::set<std::uint32_t>& selectionTypes() const { return types_; }
    float boxX() const { return boxX_; }
    float boxY() const { return boxY_; }
    std::string describe() const;

  private:
    SnapHandler handler_;
    bool snapping_ = false;
    bool initialized_ = false;
    std::int32_t mode_ = 0;
    std::int32_t flags_ = 0;
    std::set<std::uint32_t> types_;
    float boxX_ = 0.0F;
    float boxY_ = 0.0F;
};

}  // namespace host
