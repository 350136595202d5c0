#pragma once
// The readiness view's model: the host's view of the findings of a refresh. A full report replaces
// what the view shows for the context; a selective report updates the objects it names. Both keep
// what they were given, readable, with whether the model lock was held while the view was called.

#include <cstdint>
#include <vector>

#include "framework/kernel/zynresult.h"
#include "host/api/readiness/readinesscheck.h"

namespace host {

class IARPivotViewModel {
  public:
    virtual Zyn::ZynResult_22_3 showFullReport(std::int64_t contextId, std::int32_t kind,
                                               const ReadinessRecords& records) = 0;
    virtual Zyn::ZynResult_22_3 showSelectiveReport(std::int64_t contextId, std::int32_t kind,
                                                    const ReadinessRecords& records) = 0;

  protected:
    ~IARPivotViewModel() = default;
};

// One report the view was given.
struct PivotReport {
    bool full = false;
    std::int64_t contextId = 0;
    std::int32_t kind = 0;
    ReadinessRecords records;
    bool lockHeld = false;
};

// The live host's view model.
class ARPivotViewModel final : public IARPivotViewModel {
  public:
    static ARPivotViewModel& instance();
    static void startFresh();

    Zyn::ZynResult_22_3 showFullReport(std::int64_t contextId, std::int32_t kind,
                                       const ReadinessRecords& records) override;
    Zyn::ZynResult_22_3 showSelectiveReport(std::int64_t contextId, std::int32_t kind,
                                            const ReadinessRecords& records) override;

    // Every report in the order given.
    const std::vector<PivotReport>& reports() const { return reports_; }

  private:
    std::vector<PivotReport> reports_;
};

}  // namespace host
