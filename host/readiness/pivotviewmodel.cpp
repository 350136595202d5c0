/*
 * A single ARPivotViewModel, made on first use, keeps the reports it is shown in order of arrival,
 * full and selective ones in the same list. InterfaceStub hands out that same object through its
 * interface.
 */
#include "host/api/readiness/pivotviewmodel.h"

#include <memory>

#include "host/api/panels/pmaccessmanager.h"
#include "host/session/persistencesession.h"

namespace host {
namespace {

std::unique_ptr<ARPivotViewModel>& liveModel() {
    static std::unique_ptr<ARPivotViewModel> model;
    return model;
}

// Reads the lock nesting at the moment the report arrives, since it can differ by the time the
// report is looked at.
PivotReport reportOf(bool full, std::int64_t contextId, std::int32_t kind, const ReadinessRecords& records) {
    return PivotReport{full, contextId, kind, records, PersistenceHandle::lockNesting() > 0};
}

}  // namespace

ARPivotViewModel& ARPivotViewModel::instance() {
    if (!liveModel()) {
        liveModel() = std::make_unique<ARPivotViewModel>();
    }
    return *liveModel();
}

// Destroys the model with its reports: references and pointers handed out earlier dangle, and the
// next instance() starts with an empty list.
void ARPivotViewModel::startFresh() {
    liveModel().reset();
}

Zyn::ZynResult_22_3 ARPivotViewModel::showFullReport(std::int64_t contextId, std::int32_t kind,
                                                     const ReadinessRecords& records) {
    reports_.push_back(reportOf(true, contextId, kind, records));
    return {};
}

Zyn::ZynResult_22_3 ARPivotViewModel::showSelectiveReport(std::int64_t contextId, std::int32_t kind,
                                                          const ReadinessRecords& records) {
    reports_.push_back(reportOf(false, contextId, kind, records));
    return {};
}

IARPivotViewModel* InterfaceStub::getARPivotViewModel() {
    return &ARPivotViewModel::instance();
}

}  // namespace host
