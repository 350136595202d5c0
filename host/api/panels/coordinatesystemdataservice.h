#pragma once
// The coordinate-system panel ("InitCoordinateSystem") as its tool sees it: one record of what
// the panel shows, which the panel writes when the user types and the tool writes when it places
// the system, and a notifier through which the tool asks the panel to show a value again. The
// panel tells the tool which value changed through the tool's `onPanelValueChanged`; it answers
// the notice "ApplyCommand" by applying, as its Apply button does.
//
// The keys the user types into: "Name", "Description" (texts), "IsAutoAppliedMode" (a check
// mark), "Type" and "OrientationType" (the index of an option), "Alpha", "Beta", "Gamma" (a
// number that may be left unset; each is announced as "EulerAngle"), "PtCoordInput" (three
// numbers). A value the record cannot take is refused with an error message and changes nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/bindings/zynpoint3d.h"

namespace ModelingServiceModule {

// An angle of the panel; an unset angle is not given.
struct SettedAngle {
    bool isSet = false;
    double value = 0.0;
};

struct CoordinateSystemPanelRecord {
    bool isAutoAppliedMode = false;
    // Set by the panel when the angles it shows must survive the next reload.
    bool keepEulerAngles = false;
    bool isApplyEnable = false;
    std::wstring name;
    std::wstring description;
    std::int32_t type = 0;
    std::int32_t orientationType = 0;
    SettedAngle alpha;
    SettedAngle beta;
    SettedAngle gamma;
    Zyn::ZynDouble3DPoint point;
};

class IPanelChangeNotifier {
  public:
    virtual ~IPanelChangeNotifier() = default;
    // The panel shows the value of that key again; the empty name stands for every value.
    virtual void propertyChanged(const char* name) = 0;
};

class ICoordinateSystemDataService {
  public:
    virtual ~ICoordinateSystemDataService() = default;
    // The panel's notifier; null while the panel shows nothing.
    virtual IPanelChangeNotifier* getChangeNotifier() = 0;
    virtual CoordinateSystemPanelRecord* getPanelData() = 0;
};

}  // namespace ModelingServiceModule

namespace host {

// The host's coordinate-system panel, one per host.
class CoordinateSystemPanel {
  public:
    static void startFresh();
    // The panel's data service, for the tool to hold by a weak reference.
    static std::shared_ptr<ModelingServiceModule::ICoordinateSystemDataService> dataService();
};

}  // namespace host
