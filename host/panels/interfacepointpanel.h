#pragma once
// The interface-point panel: its values live in the interface-point tool's parameter service, so
// each value the user types is written there (as the panel's own change, which the service tells
// the tool) and one the service cannot take is refused with a message, the point typed in the
// coordinate-input panel included; its Apply is the tool's.

namespace host {

class InterfacePointPanel {
  public:
    static void startFresh();
};

}  // namespace host
