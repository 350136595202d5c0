#pragma once
// A probe tool whose handler slots record each call, with helpers to build events and pick lists.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"

namespace gesturetest {

using drovek::vorla::plugin::modeling::GestureEventHandlerImpl;
using drovek::vorla::plugin::modeling::GestureSlot;
using drovek::vorla::plugin::modeling::UndoRedoSlot;

struct Call {
    std::string handler;
    // The picks the handler received; -1 when it received none.
    std::int64_t firstObject = -1;
    std::size_t count = 0;

    friend bool operator==(const Call&, const Call&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Call& call) {
        return out << call.handler << "(" << call.firstObject << ", " << call.count << ")";
    }
};

// A handler that notes its name and what it received, and answers its own status.
class Recorder : public host::GesEvtFuns {
  public:
    Recorder(std::string name, std::int32_t status, std::vector<Call>& log)
        : name_(std::move(name)), status_(status), log_(log) {}

    Zyn::ZynResult_22_3 onCall() override { return note({name_}); }
    Zyn::ZynResult_22_3 onValue(const std::string& /*name*/, const Zyn::ZynAny_22_3& /*value*/) override {
        return note({name_});
    }
    Zyn::ZynResult_22_3 onNamedEvent(const std::string& /*name*/, const Zyn::ZynAny_22_3& /*first*/,
                                     const Zyn::ZynAny_22_3& /*second*/) override {
        return note({name_});
    }
    Zyn::ZynResult_22_3 onGestureWithList(
        const host::GestureEventParameter& /*event*/,
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& entities) override {
        return onGestureWithSequence({}, host::EntConvert::toEntRefSeq(entities));
    }
    Zyn::ZynResult_22_3 onGestureWithSequence(const host::GestureEventParameter& /*event*/,
                                              const host::EntityReferenceSequence& entities) override {
        const std::int64_t first = entities.empty() ? -1 : entities[0].objectId();
        return note({name_, first, entities.size()});
    }

  private:
    Zyn::ZynResult_22_3 note(Call call) {
        log_.push_back(std::move(call));
        return Zyn::ZynResult_22_3(status_);
    }

    std::string name_;
    std::int32_t status_;
    std::vector<Call>& log_;
};

// Every slot filled with a recorder named after the slot that answers 100 + the slot's number.
class ProbeTool : public GestureEventHandlerImpl {
  public:
    ProbeTool() {
        for (std::size_t slot = 0; slot < drovek::vorla::plugin::modeling::GestureSlotCount; ++slot) {
            eventHandlers_[slot] =
                recorder("slot" + std::to_string(slot), 100 + static_cast<std::int32_t>(slot));
        }
        stepBackHandler_ = recorder("stepBack", 90);
        for (std::size_t slot = 0; slot < drovek::vorla::plugin::modeling::UndoRedoSlotCount; ++slot) {
            undoRedoHandlers_[slot] = recorder("undoRedo" + std::to_string(slot), 0);
        }
    }

    void emptySlot(GestureSlot slot) { handler(slot) = host::GesEventInvoker(); }
    using GestureEventHandlerImpl::cachedValues_;
    using GestureEventHandlerImpl::currentParameters_;
    using GestureEventHandlerImpl::defaultNamedEventHandler_;
    using GestureEventHandlerImpl::defaultValueEventHandler_;
    using GestureEventHandlerImpl::editEntityCallback_;
    using GestureEventHandlerImpl::handler;
    using GestureEventHandlerImpl::namedEventHandlers_;
    using GestureEventHandlerImpl::propertyHandlers_;
    using GestureEventHandlerImpl::undoRedoHandler;
    using GestureEventHandlerImpl::valueEventHandlers_;
    using GestureEventHandlerImpl::valuesCallback_;

    host::GesEventInvoker recorder(const std::string& name, std::int32_t status) {
        return host::GesEventInvoker(std::make_shared<Recorder>(name, status, calls), false, false);
    }

    std::vector<Call> calls;
};

// References to objects 1..count (or starting at `first`).
host::EntityReferenceSequence references(std::size_t count, std::int64_t first = 1);
Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> listOf(
    const host::EntityReferenceSequence& refs);
// A snap report written field by field, with any objects in the places of the viewport, the pick
// container and the entity list.
Zyn::ZynAny_22_3 snapReport(Zyn::ZynIServiceInterface* viewport, Zyn::ZynIServiceInterface* container,
                            Zyn::ZynIServiceInterface* list);
host::GestureEventParameter gesture(std::int32_t eventType, std::int32_t kind = 0, std::int32_t qualifier = 0,
                                    std::size_t picks = 0);

}  // namespace gesturetest
