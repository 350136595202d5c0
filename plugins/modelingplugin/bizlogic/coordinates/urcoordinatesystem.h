#pragma once
// The undo commands of a coordinate system made or edited by the coordinate-system tool. The host's
// journal puts the system's values and presence back; these commands put the browser in step: the
// system's group node shown or taken away, its name and icon refreshed, and the observers told.

#include "host/api/base/urbase.h"
#include "host/api/coordinates/coordinatesystems.h"

namespace drovek::vorla::plugin::modeling {

class URCreateCoordinateSystem final : public URBase {
  public:
    explicit URCreateCoordinateSystem(const Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysInterface>& system);
    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override;

  private:
    Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysInterface> system_;
    Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysGroupInterface> group_;
};

class UREditCoordinateSystem final : public URBase {
  public:
    UREditCoordinateSystem(const Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysInterface>& system,
                           bool typeChanged);
    // Undo and redo refresh alike: the journal has put the values back.
    Zyn::ZynResult_22_3 execute() override { return refresh(); }
    Zyn::ZynResult_22_3 undo() override { return refresh(); }
    void onRemove() override;
    bool typeChanged() const { return typeChanged_; }

  private:
    Zyn::ZynResult_22_3 refresh();

    Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysInterface> system_;
    bool typeChanged_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
