#pragma once
// What the host's gesture framework calls on the active interactive tool: start, suspend, resume and
// stop it, hand it its command's parameters, report panel property changes and named events, and
// deliver the gesture events of the 3-D view.

#include <cstdint>
#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/gesture/gestureeventparameter.h"

namespace host {

class GestureEventHandler {
  public:
    virtual Zyn::ZynResult_22_3 initialize() = 0;
    virtual Zyn::ZynResult_22_3 resume() = 0;
    virtual Zyn::ZynResult_22_3 suspend() = 0;
    virtual Zyn::ZynResult_22_3 terminate() = 0;
    // `listForm` asks for the event to be dispatched with entity lists rather than sequences.
    virtual Zyn::ZynResult_22_3 handleCommandParameters(const Zyn::CmdParameters& parameters,
                                                        bool listForm) = 0;
    virtual Zyn::ZynResult_22_3 propertyChanged(const std::string& name, const Zyn::ZynAny_22_3& value) = 0;
    virtual Zyn::ZynResult_22_3 namedValueEvent(const std::string& name, const Zyn::ZynAny_22_3& value) = 0;
    virtual Zyn::ZynResult_22_3 namedEvent(const std::string& name, const Zyn::ZynAny_22_3& first,
                                           const Zyn::ZynAny_22_3& second) = 0;
    virtual Zyn::ZynResult_22_3 dispatchPickCode(const GestureEventParameter& event, std::int32_t code,
                                                 const EntityReferenceSequence& entities) = 0;
    virtual Zyn::ZynResult_22_3 dispatchWithList(const GestureEventParameter& event) = 0;
    virtual Zyn::ZynResult_22_3 dispatchWithSequence(const GestureEventParameter& event) = 0;
    // The selection refresh: the host asks the running tool to bring a selection it keeps of its
    // own in step with the host's when the user changes the selection outside the view (in the
    // browser). The framework's base leaves it empty.
    virtual void customAction() = 0;
    virtual ~GestureEventHandler() = default;
};

}  // namespace host
