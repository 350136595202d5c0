#pragma once
// The composite tools' panel as the tools see it: one record (`CompositePanelRecord`) that the
// tool fills and the panel shows and edits, with a row per ply and per zone, and a notifier
// through which the tool names what it changed; the panel reads that part of the record again.
// The composite tool and the core-sample probe each have such a panel.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ModelingServiceModule {

// A number the panel may leave empty.
struct OptionalNumber {
    bool set = false;
    double value = 0.0;
};

struct CompositePlyRow {
    std::wstring name;
    std::wstring entityName;
    std::string color;
    std::wstring materialName;
    OptionalNumber thickness;
    OptionalNumber angle;
    OptionalNumber area;
};

struct CompositeZoneRow {
    std::wstring name;
    std::vector<std::wstring> plyNames;
};

struct CompositePanelRecord {
    std::int32_t activeTabIndex = 0;
    std::vector<std::wstring> materialNames;
    std::wstring panelName;
    std::wstring panelDescription;
    std::wstring surfaceName;
    std::wstring panelTypeText;
    std::array<OptionalNumber, 3> eulerAngles{};
    OptionalNumber panelOffset;
    bool directionVisible = false;
    OptionalNumber allowableStress;
    OptionalNumber structuralDamping;
    std::wstring plyMaterialName;
    OptionalNumber plyThickness;
    OptionalNumber plyAngle;
    bool addingPly = false;
    bool editingPly = false;
    std::wstring selectedPly;
    std::vector<CompositePlyRow> plyRows;
    // The zone part, which can be emptied on its own.
    std::wstring selectedZone;
    std::vector<CompositeZoneRow> zoneRows;
    // The plies chosen in the zone's list; the first is the one the layer commands move.
    std::vector<std::wstring> selectedZonePlies;
};

class ICompositeChangeNotifier {
  public:
    virtual ~ICompositeChangeNotifier() = default;
    // The panel reads the named part of the record again.
    virtual void notifyChanged(const char* name) = 0;
};

class ICompositeDataService {
  public:
    virtual ~ICompositeDataService() = default;
    virtual CompositePanelRecord& getData() = 0;
    // Null while the panel listens to nothing.
    virtual ICompositeChangeNotifier* getChangeNotifier() = 0;
};

class ICoreSampleDataService {
  public:
    virtual ~ICoreSampleDataService() = default;
    virtual CompositePanelRecord& getData() = 0;
    virtual ICompositeChangeNotifier* getChangeNotifier() = 0;
};

}  // namespace ModelingServiceModule
