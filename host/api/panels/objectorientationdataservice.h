#pragma once
// The orientation panel that every tool placing an oriented object shows, as its data service
// holds it: one record the panel writes its inputs into before it asks the orientation service to
// run a method by name, and which the service fills before it tells the panel an event. The host
// keeps one panel while it runs and lends it to the orientation service of the loaded library.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

// A coordinate system as the panel lists it; id 0 means that none is chosen.
struct CoordSysListItem {
    std::wstring name;
    std::uint32_t id = 0;
    friend bool operator==(const CoordSysListItem&, const CoordSysListItem&) = default;
};

struct OrientationAnglePair {
    bool isSet = false;
    double angle = 0.0;
    friend bool operator==(const OrientationAnglePair&, const OrientationAnglePair&) = default;
};

struct ObjectOrientationPanelData {
    // True while the object keeps its integrated coordinate system.
    bool useIntegrated = true;
    // True while an existing object is being edited.
    bool editing = false;
    std::string clientKey;
    std::string creationApproach;
    std::string creationType;
    std::vector<std::string> creationApproaches;
    std::vector<std::string> creationTypes;
    OrientationAnglePair alpha;
    OrientationAnglePair beta;
    OrientationAnglePair gamma;
    CoordSysListItem selected;
    // The list item under the mouse.
    CoordSysListItem hovered;
    std::vector<CoordSysListItem> coordSysList;
};

class IObjectOrientationDataService {
  public:
    virtual ~IObjectOrientationDataService() = default;
    virtual ObjectOrientationPanelData& getPanelData() = 0;
    // The orientation service tells the panel what changed ("CoordSysListChanged", ...).
    virtual void notify(const std::string& event) = 0;
};

// The host's orientation panel.
class OrientationPanel final : public IObjectOrientationDataService {
  public:
    // The panel of the live host; it lends itself to the loaded library's orientation service.
    static OrientationPanel& instance();
    static std::shared_ptr<OrientationPanel> shared();
    static void startFresh();

    ObjectOrientationPanelData& getPanelData() override { return record_; }
    void notify(const std::string& event) override { events_.push_back(event); }

    // Lends the panel to the orientation service of the loaded library; false without one.
    bool attachToService();
    // The panel closes: the service no longer reaches it.
    void detachFromService();
    // Runs the service's method as the panel does when the user acts; false without a service.
    bool invoke(const std::string& method);

    const std::vector<std::string>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

  private:
    ObjectOrientationPanelData record_;
    std::vector<std::string> events_;
};

}  // namespace host
