#pragma once
// The mid-surface service: while its mode is on, the view shows the mid-surfaces derived from the
// solids, and anything that colours them (the thickness contour) is kept in step with every change,
// whether or not the display menu shows it elsewhere. The mode is view state, outside the journal.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace host {

class ZynIMidSurfServiceInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Gui.ZynIMidSurfService",
                                                        {0x6b2d9e41c7a35f08, 0x8e13c5a07d4b2f96}};
    // True while the view is in its mid-surface mode.
    virtual bool isMidSurfaceModeOn() = 0;
    ~ZynIMidSurfServiceInterface() override = default;
};

// The service of the live host (a `ZynIMidSurfServiceInterface`).
Zyn::ZynIService getMidSurfService();

// The readable side: the user switches the mode in the view.
class MidSurfaceMode {
  public:
    static MidSurfaceMode& instance();
    static void startFresh();

    void switchOn(bool on) { on_ = on; }
    bool isOn() const { return on_; }

  private:
    bool on_ = false;
};

}  // namespace host
