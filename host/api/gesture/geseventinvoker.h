#pragma once
// One handler slot of a tool: a bound handler, shared between copies, and the two flags of the wait
// indicator shown while it runs. Calling a slot without a handler does nothing and answers the
// generic failure. Only the handler's status comes back: its message data stay with it.

#include <memory>
#include <string>
#include <utility>

#include "framework/kernel/zynresult.h"
#include "host/api/gesture/gesevtfuns.h"
#include "host/api/panels/atmouseinstruction.h"

namespace host {

class GesEventInvoker {
  public:
    GesEventInvoker() = default;
    GesEventInvoker(std::shared_ptr<GesEvtFuns> handler, bool firstWaitFlag, bool secondWaitFlag) noexcept
        : handler_(std::move(handler)), firstWaitFlag_(firstWaitFlag), secondWaitFlag_(secondWaitFlag) {}

    bool hasHandler() const noexcept { return handler_ != nullptr; }
    const std::shared_ptr<GesEvtFuns>& handler() const noexcept { return handler_; }
    bool firstWaitFlag() const noexcept { return firstWaitFlag_; }
    bool secondWaitFlag() const noexcept { return secondWaitFlag_; }

    Zyn::ZynResult_22_3 operator()() const {
        return call([](GesEvtFuns& handler) { return handler.onCall(); });
    }
    Zyn::ZynResult_22_3 operator()(
        const GestureEventParameter& event,
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& entities) const {
        return call([&](GesEvtFuns& handler) { return handler.onGestureWithList(event, entities); });
    }
    Zyn::ZynResult_22_3 operator()(const GestureEventParameter& event,
                                   const EntityReferenceSequence& entities) const {
        return call([&](GesEvtFuns& handler) { return handler.onGestureWithSequence(event, entities); });
    }
    Zyn::ZynResult_22_3 operator()(const std::string& name, const Zyn::ZynAny_22_3& value) const {
        return call([&](GesEvtFuns& handler) { return handler.onValue(name, value); });
    }
    Zyn::ZynResult_22_3 operator()(const std::string& name, const Zyn::ZynAny_22_3& first,
                                   const Zyn::ZynAny_22_3& second) const {
        return call([&](GesEvtFuns& handler) { return handler.onNamedEvent(name, first, second); });
    }
    // The snap report's form, which only the snapping service calls.
    Zyn::ZynResult_22_3 operator()(const Zyn::ZynEvent& event) const {
        return call([&](GesEvtFuns& handler) { return handler.onEvent(event); });
    }

  private:
    template <class Call>
    Zyn::ZynResult_22_3 call(Call&& form) const {
        const host::ScopeWait wait(firstWaitFlag_, secondWaitFlag_);
        if (!handler_) {
            return Zyn::ZynResult_22_3::failure();
        }
        return Zyn::ZynResult_22_3(form(*handler_).status());
    }

    std::shared_ptr<GesEvtFuns> handler_;
    bool firstWaitFlag_ = false;
    bool secondWaitFlag_ = false;
};

}  // namespace host
