#pragma once
// Application regions and point regions as the store holds them, with their values in journaled
// cells.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host/api/loads/applicationregion.h"
#include "host/api/loads/regions.h"
#include "host/loads/regionpicks.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {

struct ApplicationRegionState {
    // Shared by every state of the cell that holds the same picks, and never changed.
    RegionPicksPtr picks;
    bool setting = false;
    bool operator==(const ApplicationRegionState& other) const { return sameState(*this, other); }
};

class ApplicationRegionObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMApplicationRegionInterface, IApplicationRegionInterface> {
  public:
    explicit ApplicationRegionObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    // A new region over `picks`, lying on `owner` (a part or an instance).
    static ApplicationRegionObject& add(ModelStore& store, const EntityReferenceSequence& picks,
                                        ObjectId owner);

    EntityReferenceSequence getEntities() override;
    void setEntities(const EntityReferenceSequence& entities) override;
    Zyn::ZynResult_22_3 addEntities(const EntityReferenceSequence& picks) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getBody() override;
    // The picks as the region keeps them; null for none.
    const RegionPicksPtr& picks() const { return state_.state().picks; }
    // The first pick, in the order they were picked, that `accepts` takes.
    std::optional<EntityReference> findPick(const std::function<bool(const EntityReference&)>& accepts) const;
    bool getBooleanSetting() override { return state_.state().setting; }
    void setBooleanSetting(bool value) override;

  private:
    Journaled<ApplicationRegionState> state_{this};
};

struct PointRegionState {
    Zyn::ZynDouble3DPoint location;
    std::int64_t nodeId = 0;
    bool picked = false;
    ObjectId region = NoObject;
    bool operator==(const PointRegionState& other) const { return sameState(*this, other); }
};

class PointRegionObject final : public EOMObjectImpl<Zyn::EOM::IEOMPointInterface> {
  public:
    explicit PointRegionObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    static PointRegionObject& add(ModelStore& store, const Zyn::ZynDouble3DPoint& location, bool picked);

    Zyn::ZynDouble3DPoint getLocation() override { return state_.state().location; }
    void setLocation(const Zyn::ZynDouble3DPoint& location) override;
    std::int64_t getNodeId() override { return state_.state().nodeId; }
    void setNodeId(std::int64_t id) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> getRegion() override;
    void setRegion(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface>& region) override;
    bool isPicked() override { return state_.state().picked; }

  private:
    Journaled<PointRegionState> state_{this};
};

}  // namespace host
