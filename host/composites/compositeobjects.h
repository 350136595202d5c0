#pragma once
// The host's composite model: layered panels, their plies and zones, and the sheet stocks plies are
// cut from. Each keeps its values in one journaled cell, so that undo puts them back with the rest
// of the model. A panel owns its plies and zones as children and keeps its stack as the plies'
// ids in order; every object refers to the objects it names (a panel to its body, a ply to its
// region and stock, a zone to its panel, plies and region), so that who uses what is answered by
// the store's index.

#include <array>
#include <vector>

#include "host/api/composites/layeredpanel.h"
#include "host/api/keys/composites.h"
#include "host/api/model/childcreator.h"
#include "host/model/eomobjectimpl.h"

namespace host {

// An optional value of the model: whether it is set, and its value with its unit code.
struct OptionalValue {
    bool set = false;
    Zyn::EOM::SectionValue value;
};

struct LayeredPanelState {
    // The kind of panel it was made as (`host::paneltype`).
    std::uint32_t panelType = paneltype::Layered;
    ObjectId body = NoObject;
    // The plies' ids in stack order, bottom first.
    std::vector<ObjectId> plies;
    std::uint32_t lastPlyId = 0;
    icu::UnicodeString description;
    bool hasOrientation = false;
    std::array<double, 3> angles{};
    ObjectId system = NoObject;
    OptionalValue offset;
    OptionalValue stress;
    OptionalValue damping;
};

class LayeredPanelObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMLayeredPanelInterface, Zyn::EOM::IEOMChildCreatorInterface> {
  public:
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
    using PlyPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface>;
    using ZonePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface>;

    explicit LayeredPanelObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    // The part gives the panel its kind once, as it makes it.
    void givePanelType(std::uint32_t panelType) { state_.edit().panelType = panelType; }
    std::uint32_t panelType() const { return state_.state().panelType; }

    ObjectPointer getGeomBody() override;
    void setGeomBody(const ObjectPointer& body) override;
    Zyn::EOM::IEOMPlySequence getPlies() override;
    PlyPointer addPly() override;
    Zyn::EOM::IEOMCompositeZoneSequence movePlyUp(const ZonePointer& zone, const PlyPointer& ply) override;
    Zyn::EOM::IEOMCompositeZoneSequence movePlyDown(const ZonePointer& zone, const PlyPointer& ply) override;
    Zyn::EOM::IEOMCompositeZoneSequence getZones() override;
    ZonePointer createZone(const icu::UnicodeString& name) override;

    bool hasOrientation() override { return state_.state().hasOrientation; }
    std::array<double, 3> getOrientationAngles() override { return state_.state().angles; }
    void setOrientationAngles(const std::array<double, 3>& angles) override;
    void unsetOrientation() override;
    ObjectPointer getCoordSystem() override;
    void setCoordSystem(const ObjectPointer& system) override;
    bool hasOffset() override { return state_.state().offset.set; }
    Zyn::EOM::SectionValue getOffset() override { return state_.state().offset.value; }
    void setOffset(Zyn::EOM::SectionValue offset) override;
    void unsetOffset() override;
    bool hasAllowableInterLaminarBondStress() override { return state_.state().stress.set; }
    Zyn::EOM::SectionValue getAllowableInterLaminarBondStress() override {
        return state_.state().stress.value;
    }
    void setAllowableInterLaminarBondStress(Zyn::EOM::SectionValue stress) override;
    void unsetAllowableInterLaminarBondStress() override;
    bool hasStructuralDampingCoefficient() override { return state_.state().damping.set; }
    Zyn::EOM::SectionValue getStructuralDampingCoefficient() override { return state_.state().damping.value; }
    void setStructuralDampingCoefficient(Zyn::EOM::SectionValue coefficient) override;
    void unsetStructuralDampingCoefficient() override;
    icu::UnicodeString getDescription() override { return state_.state().description; }
    void setDescription(const icu::UnicodeString& description) override;

    // Regions of the panel's zones are its children.
    ObjectPointer createChild(const icu::UnicodeString& className, const icu::UnicodeString& name) override;

  private:
    template <class Change>
    void change(Change&& apply);
    Zyn::EOM::IEOMCompositeZoneSequence movePly(const ZonePointer& zone, const PlyPointer& ply, int step);

    Journaled<LayeredPanelState> state_{this};
};

struct PlyState {
    std::uint32_t plyId = 0;
    ObjectId region = NoObject;
    ObjectId stock = NoObject;
    OptionalValue angle;
};

class PlyObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMPlyInterface, Zyn::EOM::IEOMChildCreatorInterface> {
  public:
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
    using StockPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMSheetStockInterface>;

    explicit PlyObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    // The panel gives the ply its id once, as it adds it.
    void givePlyId(std::uint32_t id) { state_.edit().plyId = id; }

    std::uint32_t getPlyId() override { return state_.state().plyId; }
    ObjectPointer getRegion() override;
    void setRegion(const ObjectPointer& region) override;
    StockPointer getSheetStock() override;
    void setSheetStock(const StockPointer& stock) override;
    bool hasAngle() override { return state_.state().angle.set; }
    Zyn::EOM::SectionValue getAngle() override { return state_.state().angle.value; }
    void setAngle(Zyn::EOM::SectionValue angle) override;
    void unsetAngle() override;
    // The ply's region is its child.
    ObjectPointer createChild(const icu::UnicodeString& className, const icu::UnicodeString& name) override;

  private:
    Journaled<PlyState> state_{this};
};

struct SheetStockState {
    ObjectId material = NoObject;
    OptionalValue thickness;
};

class SheetStockObject final : public EOMObjectImpl<Zyn::EOM::IEOMSheetStockInterface> {
  public:
    using MaterialPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMMaterialInterface>;

    explicit SheetStockObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    MaterialPointer getMaterial() override;
    void setMaterial(const MaterialPointer& material) override;
    void unsetMaterial() override { setMaterial({}); }
    bool hasThickness() override { return state_.state().thickness.set; }
    Zyn::EOM::SectionValue getThickness() override { return state_.state().thickness.value; }
    void setThickness(Zyn::EOM::SectionValue thickness) override;
    void unsetThickness() override;

  private:
    Journaled<SheetStockState> state_{this};
};

struct CompositeZoneState {
    Zyn::EOM::SectionValue thickness;
    ObjectId panel = NoObject;
    std::vector<ObjectId> plies;
    ObjectId region = NoObject;
    std::uint32_t zoneId = 0;
};

class CompositeZoneObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMCompositeZoneInterface, Zyn::EOM::ISectionPropertyInterface> {
  public:
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

    explicit CompositeZoneObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    // The plies' thicknesses together; a zone without plies keeps the thickness it was given.
    Zyn::EOM::SectionValue getThickness() override;
    Zyn::ZynIService getLayeredPanel() override;
    Zyn::EOM::IEOMPlySequence getPlies() override;
    void setPlies(const Zyn::EOM::IEOMPlySequence& plies) override;
    ObjectPointer getRegion() override;
    void setRegion(const ObjectPointer& region) override;
    std::uint32_t getZoneId() override { return state_.state().zoneId; }
    void setZoneId(std::uint32_t id) override;
    bool isProbeMode() override;
    // Host side: a thickness for a zone without plies, and the panel the zone belongs to
    // (`NoObject`: none).
    void setThickness(Zyn::EOM::SectionValue thickness);
    void setPanel(ObjectId panel);
    // Host side: the plies in the zone's order, as ids.
    const std::vector<ObjectId>& plyIds() const { return state_.state().plies; }
    // Host side: the zone's stack after the panel moved a ply (the ids are the zone's own).
    void reorderPlies(std::vector<ObjectId> plies);

  private:
    Journaled<CompositeZoneState> state_{this};
};

}  // namespace host
