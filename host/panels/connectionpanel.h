#pragma once
// The connection panel: its values live in the connection tool's panel data, so each value the user
// types is written there (as the panel's own change) and one the data cannot take is refused with a
// message; the switches the tool's gestures take (the apply mode, each end's selection mode, the
// typed location) reach the running tool as the user types them; its Apply confirms the tool's
// current picks.

namespace host {

class ConnectionPanel {
  public:
    static void startFresh();
};

}  // namespace host
