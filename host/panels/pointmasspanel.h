#pragma once
// The point-mass panel: its values live in the point-mass tool's panel data, so each value the user
// types is written there (as the panel's own change) and one the data cannot take is refused with a
// message, the location typed in the coordinate-input panel included; its Apply is the tool's.

namespace host {

class PointMassPanel {
  public:
    static void startFresh();
};

}  // namespace host
