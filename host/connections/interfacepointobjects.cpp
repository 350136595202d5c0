// The interface point's model object and entity as the store holds them, each with its values in
// one journaled cell.

#include "host/api/connections/degreefreedom.h"
#include "host/api/connections/interfacepoints.h"
#include "host/api/keys/joints.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/modelstore.h"
#include "host/model/statechange.h"

namespace host {
namespace {

struct InterfacePointState {
    std::uint32_t degreeOfFreedom = DegreeFreedom::AllHeld;
    icu::UnicodeString description;
    bool rigid = true;
    bool oriented = false;
    std::array<double, 3> angles{};
    bool operator==(const InterfacePointState& other) const { return sameState(*this, other); }
};

class InterfacePointObject final : public EOMObjectImpl<Zyn::EOM::IEOMInterfacePointInterface> {
  public:
    explicit InterfacePointObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    std::uint32_t getDegreeOfFreedom() override { return state_.state().degreeOfFreedom; }
    void setDegreeOfFreedom(std::uint32_t code) override {
        // The code as the components it names, so that one set of freedoms has one code.
        const std::uint32_t normal = DegreeFreedom(code).toInt();
        changeState(state_, [&](InterfacePointState& next) { next.degreeOfFreedom = normal; });
    }
    icu::UnicodeString getDescription() override { return state_.state().description; }
    void setDescription(const icu::UnicodeString& description) override {
        changeState(state_, [&](InterfacePointState& next) { next.description = description; });
    }
    bool isRigidDistribution() override { return state_.state().rigid; }
    void setRigidDistribution(bool rigid) override {
        changeState(state_, [&](InterfacePointState& next) { next.rigid = rigid; });
    }
    bool hasOrientation() override { return state_.state().oriented; }
    std::array<double, 3> getEulerAngles() override { return state_.state().angles; }
    void setOrientation(bool oriented, const std::array<double, 3>& angles) override {
        changeState(state_, [&](InterfacePointState& next) {
            next.oriented = oriented;
            next.angles = oriented ? angles : std::array<double, 3>{};
        });
    }

  private:
    Journaled<InterfacePointState> state_{this};
};

struct InterfacePointEntityState {
    bool remote = false;
    bool operator==(const InterfacePointEntityState& other) const { return sameState(*this, other); }
};

class InterfacePointEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::IInterfacePointEntityInterface> {
  public:
    explicit InterfacePointEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}

    bool getCreationApproach() override { return state_.state().remote; }
    void setCreationApproach(bool remote) override {
        changeState(state_, [&](InterfacePointEntityState& next) { next.remote = remote; });
    }

  private:
    Journaled<InterfacePointEntityState> state_{this};
};

const bool Registered = [] {
    EntityKinds::add(entitytype::InterfacePoint, EntityKinds::makerOf<InterfacePointEntity>());
    EntityKinds::addObjectClass(objectclass::InterfacePoint, EntityKinds::makerOf<InterfacePointObject>());
    EntityKinds::addModelObjectClass(entitytype::InterfacePoint, objectclass::InterfacePoint);
    return true;
}();

}  // namespace
}  // namespace host
