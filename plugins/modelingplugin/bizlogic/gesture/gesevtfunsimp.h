#pragma once
// Binds a tool object and one of its member functions as a gesture handler. The binder answers the
// call form of the function's argument types; the two forms that carry picks answer each other
// too, converting the picks once between list and sequence.

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/kernel/zynresult.h"
#include "host/api/gesture/geseventinvoker.h"
#include "host/api/gesture/gesevtfuns.h"
#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"

namespace drovek::vorla::plugin::modeling {

using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

template <class T, class... Args>
class GesEvtFunsImp : public host::GesEvtFuns {
  public:
    using Function = Zyn::ZynResult_22_3 (T::*)(const Args&...);

    GesEvtFunsImp(T* object, Function function) noexcept : object_(object), function_(function) {}

    Zyn::ZynResult_22_3 onCall() override {
        if constexpr (sizeof...(Args) == 0) {
            return (object_->*function_)();
        } else {
            refuse();
        }
    }

    Zyn::ZynResult_22_3 onEvent(const Zyn::ZynEvent& event) override {
        if constexpr (std::is_same_v<std::tuple<Args...>, std::tuple<Zyn::ZynEvent>>) {
            return (object_->*function_)(event);
        } else {
            (void)event;
            refuse();
        }
    }

    Zyn::ZynResult_22_3 onValue(const std::string& name, const Zyn::ZynAny_22_3& value) override {
        if constexpr (std::is_same_v<std::tuple<Args...>, std::tuple<std::string, Zyn::ZynAny_22_3>>) {
            return (object_->*function_)(name, value);
        } else {
            (void)name;
            (void)value;
            refuse();
        }
    }

    Zyn::ZynResult_22_3 onGestureWithList(const host::GestureEventParameter& event,
                                          const EntityList& entities) override {
        if constexpr (TakesList) {
            return (object_->*function_)(event, entities);
        } else if constexpr (TakesSequence) {
            return onGestureWithSequence(event, entRefListToSeq(entities));
        } else {
            (void)event;
            (void)entities;
            refuse();
        }
    }

    Zyn::ZynResult_22_3 onGestureWithSequence(const host::GestureEventParameter& event,
                                              const host::EntityReferenceSequence& entities) override {
        if constexpr (TakesSequence) {
            return (object_->*function_)(event, entities);
        } else if constexpr (TakesList) {
            return onGestureWithList(event, entRefSeqToConstList(entities));
        } else {
            (void)event;
            (void)entities;
            refuse();
        }
    }

  private:
    static constexpr bool TakesList =
        std::is_same_v<std::tuple<Args...>, std::tuple<host::GestureEventParameter, EntityList>>;
    static constexpr bool TakesSequence =
        std::is_same_v<std::tuple<Args...>,
                       std::tuple<host::GestureEventParameter, host::EntityReferenceSequence>>;

    T* object_;
    Function function_;
};

// A slot holding `function` of `object`, with the wait indicator's two flags. The function may be
// one that the object's class inherits.
template <class T, class Owner, class... Args>
host::GesEventInvoker bindGestureHandler(T* object, Zyn::ZynResult_22_3 (Owner::*function)(const Args&...),
                                         bool firstWaitFlag = false, bool secondWaitFlag = false) {
    static_assert(std::is_base_of_v<Owner, T>, "the function must be one of the object's class");
    std::shared_ptr<host::GesEvtFuns> binder(new GesEvtFunsImp<Owner, Args...>(object, function));
    return host::GesEventInvoker(std::move(binder), firstWaitFlag, secondWaitFlag);
}

}  // namespace drovek::vorla::plugin::modeling
