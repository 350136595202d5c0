#pragma once
// How the view's gestures reach the tool that runs: the host keeps the active tool and hands it
// each event in the form it asked for (entity lists or sequences). The events are built here the
// way the view builds them: event name, pointer, key, qualifier and the picked lists.

#include <cstdint>
#include <string>

#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/gesture/gestureeventhandler.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/gesture/gestureeventtype.h"

namespace host {

// The name the view gives events of a type ("Pick", "MouseMove"); keys are named by the key.
const char* gestureEventName(GestureEventType type);

class GestureDelivery {
  public:
    // The delivery of the live host.
    static GestureDelivery& instance();
    static void startFresh();

    // The tool that receives the view's gestures; null for none.
    void activate(GestureEventHandler* tool) { active_ = tool; }
    // Ends the delivery to `tool` when it is the active one.
    void deactivate(const GestureEventHandler* tool);
    GestureEventHandler* activeTool() const { return active_; }

    // Whether tools get their picks as entity lists (else as sequences).
    void setListForm(bool listForm) { listForm_ = listForm; }
    bool listForm() const { return listForm_; }

    // Hands `event` to the active tool; the generic failure without one.
    Zyn::ZynResult_22_3 deliver(const GestureEventParameter& event);
    // Asks the active tool to bring its own selection in step with the host's (its selection
    // refresh); the generic failure without one.
    Zyn::ZynResult_22_3 refreshSelection();
    std::int64_t delivered() const { return delivered_; }

    // An event as the view makes it: named after its type, the picks in the second list for
    // pre-selections.
    static GestureEventParameter makeEvent(GestureEventType type, GestureKind kind = GestureKind::NoButton,
                                           const EntityReferenceSequence& entities = {});

  private:
    GestureEventHandler* active_ = nullptr;
    bool listForm_ = false;
    std::int64_t delivered_ = 0;
};

}  // namespace host
