#pragma once
// A gesture handler: the call forms through which the gesture framework, and the snapping service
// for snap reports, call a tool's bound member function. A binder answers the form that matches the
// function it binds and refuses every other form with `IncorrectHandlerForm`.

#include <exception>
#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zynevent.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/gesture/gestureeventparameter.h"

namespace host {

// Raised when a handler is called in a form other than the one it was bound with.
class IncorrectHandlerForm : public std::exception {
  public:
    static constexpr const char* Text = "Incorrect function called, see your parameter types.";
    const char* what() const noexcept override { return Text; }
};

class GesEvtFuns {
  public:
    // Every form refuses unless a binder answers it.
    virtual Zyn::ZynResult_22_3 onEvent(const Zyn::ZynEvent& event);
    virtual Zyn::ZynResult_22_3 onNamedEvent(const std::string& name, const Zyn::ZynAny_22_3& first,
                                             const Zyn::ZynAny_22_3& second);
    virtual Zyn::ZynResult_22_3 onValue(const std::string& name, const Zyn::ZynAny_22_3& value);
    virtual Zyn::ZynResult_22_3 onGestureWithList(
        const GestureEventParameter& event,
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& entities);
    virtual Zyn::ZynResult_22_3 onGestureWithSequence(const GestureEventParameter& event,
                                                      const EntityReferenceSequence& entities);
    virtual Zyn::ZynResult_22_3 onCall();

    virtual ~GesEvtFuns() = default;

  protected:
    // The one refusal behind every form a binder does not answer.
    [[noreturn]] static void refuse();
};

}  // namespace host
