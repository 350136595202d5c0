// The tool's side of snapping: the snapping service reports the entities it snapped to, and the
// tool keeps them as its snapped picks until the next report or until snapping stops.

#include <utility>

#include "framework/bindings/ownercheckedlock.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/snapping/snappickrecord.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/gesture/gesturelock.h"

namespace drovek::vorla::plugin::modeling {

// The handler is installed before the service is started, so a report raised as soon as snapping
// begins already reaches onSnapReport.
void GestureEventHandlerImpl::startSnapping(std::int32_t mode, std::int32_t flags) {
    {
        const host::GesEventInvoker invoker =
            bindGestureHandler(this, &GestureEventHandlerImpl::onSnapReport);
        // Kept as a weak handle: withdrawSnapHandler locks it later to find out whether the
        // handler in the finder is still this one.
        snapBinder_ = invoker.handler();
        snapFinder_->setSnapHandler(invoker);
    }
    snapFinder_->startSnapping(mode, flags);
}

void GestureEventHandlerImpl::stopSnapping() {
    {
        host::EntityReferenceSequence none;
        // The lock is taken after `none` is declared, so it is released first: the old picks,
        // swapped into `none`, are destroyed outside the lock.
        const Zyn::OwnerCheckedLock::Scoped hold(gestureLock());
        std::swap(snappedPicks_, none);
        snappedPicksPresent_.store(false, std::memory_order_release);
    }
    // The inner scope has ended, so the service is called without the gesture lock held.
    snapFinder_->stopSnapping();
    snapFinder_->setSnapHandler(host::GesEventInvoker());
    snapBinder_.reset();
}

// Unlike stopSnapping, this touches the finder only while the handler installed there is the one
// startSnapping bound. If the binding has expired or another handler has taken its place, that
// snapping goes on undisturbed. The snapped picks stay as they are.
void GestureEventHandlerImpl::withdrawSnapHandler() {
    const std::shared_ptr<host::GesEvtFuns> binder = snapBinder_.lock();
    snapBinder_.reset();
    if (binder != nullptr && snapFinder_ != nullptr && snapFinder_->snapHandler().handler() == binder) {
        snapFinder_->stopSnapping();
        snapFinder_->setSnapHandler(host::GesEventInvoker());
    }
}

void GestureEventHandlerImpl::initSnapFinder() {
    (void)snapFinder_->initialize();
}

void GestureEventHandlerImpl::releaseSnapFinder() {
    snapFinder_->release();
}

host::EntityReferenceSequence GestureEventHandlerImpl::snappedPicks() const {
    // The list is copied out under the lock, because a report may swap it at the same moment.
    const Zyn::OwnerCheckedLock::Scoped hold(gestureLock());
    return snappedPicks_;
}

Zyn::ZynResult_22_3 GestureEventHandlerImpl::onSnapReport(const Zyn::ZynEvent& event) {
    if (event.id != SnapReportEventId) {
        return Zyn::ZynResult_22_3();
    }
    host::SnapPickRecord record;
    const Zyn::OwnerCheckedLock::Scoped hold(gestureLock());
    const bool isSnapReport = (event.payload >>= record);
    if (isSnapReport) {
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> snapped(record.entities);
        host::EntityReferenceSequence fresh = host::EntConvert::toEntRefSeq(snapped);
        std::swap(snappedPicks_, fresh);
        // A report without entities empties the list and so clears the flag too.
        snappedPicksPresent_.store(!snappedPicks_.empty(), std::memory_order_release);
    }
    const Zyn::ZynSmartPointer<host::ZynIPickSelectContainerInterface> container = record.pickContainer;
    const Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> display(
        host::ServiceHelper::getDisplayDataManager());
    // The first pick alone is flagged: three picks give true, false, false. The empty check also
    // guards the access to flags[0].
    if (!snappedPicks_.empty() && container) {
        Zyn::ZynSequence<bool> flags(snappedPicks_.size(), false);
        flags[0] = true;
        container->setPickFlags(flags);
    }
    display->setPickContainer(container);
    return Zyn::ZynResult_22_3();
}

}  // namespace drovek::vorla::plugin::modeling
