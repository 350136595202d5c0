#pragma once
// The cross-section sensor panel: its values live in the cross-section sensor tool's panel data, so
// each value the user types is written there (as the panel's own change) and one the data cannot
// take is refused with a message; its Apply reaches the running tool as the apply code.

namespace host {

class XSensorPanel {
  public:
    static void startFresh();
};

}  // namespace host
