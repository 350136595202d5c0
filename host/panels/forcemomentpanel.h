#pragma once
// The force/moment panel ("ForceMomentGestureCmd"): its values live in the tool's parameter
// service, so each value the user types is written there (as the panel's own change) and one the
// service cannot take is refused with a message; its Apply queues the tool's Apply.

namespace host {

class ForceMomentPanel {
  public:
    static void startFresh();
};

}  // namespace host
