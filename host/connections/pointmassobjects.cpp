// The point mass's entity as the store holds it: its values in one journaled cell, and the
// properties the point-mass tool edits it through.

#include "host/api/connections/pointmasses.h"
#include "host/api/connections/pointmasskeys.h"
#include "host/api/model/typekeys.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::PointMassCommonData;

struct PointMassState {
    PointMassCommonData common;
    std::int32_t createOption = drovek::vorla::plugin::modeling::pointmassoption::Alone;
    std::array<double, 3> eulerAngles{};
    bool pointLocated = false;
    bool operator==(const PointMassState& other) const { return sameState(*this, other); }
};

class PointMassEntity final : public EntityImpl<drovek::vorla::plugin::modeling::IPointMassEntityInterface> {
  public:
    explicit PointMassEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}

    PointMassCommonData getCommonData() override { return state_.state().common; }
    void setCommonData(const PointMassCommonData& data) override {
        change([&](PointMassState& next) { next.common = data; });
    }
    std::int32_t getCreateOption() override { return state_.state().createOption; }
    void setCreateOption(std::int32_t option) override {
        change([&](PointMassState& next) { next.createOption = option; });
    }
    std::array<double, 3> getEulerAngles() override { return state_.state().eulerAngles; }
    void setEulerAngles(const std::array<double, 3>& angles) override {
        change([&](PointMassState& next) { next.eulerAngles = angles; });
    }
    Matrix3 getOrientation() override {
        const auto& angles = state_.state().eulerAngles;
        return UTMPosition(angles[0], angles[1], angles[2]).getMatrix3();
    }
    bool isPointLocated() override { return state_.state().pointLocated; }
    void setPointLocated(bool located) override {
        change([&](PointMassState& next) { next.pointLocated = located; });
    }

    const EntityProperties& properties() const override;

  private:
    template <class Change>
    void change(Change&& apply) {
        PointMassState next = state_.state();
        apply(next);
        // An unchanged value writes nothing, so that it costs the journal nothing either.
        if (!(next == state_.state())) {
            state_.edit() = std::move(next);
        }
    }

    Journaled<PointMassState> state_{this};
};

const EntityProperties& PointMassEntity::properties() const {
    static const EntityProperties table{{
        readWrite<PointMassEntity>(propertykey::pointmass::CommonData, &PointMassEntity::getCommonData,
                                   &PointMassEntity::setCommonData),
        readWrite<PointMassEntity>(propertykey::pointmass::CreateOption, &PointMassEntity::getCreateOption,
                                   &PointMassEntity::setCreateOption),
    }};
    return table;
}

const bool registered = [] {
    EntityKinds::add(entitytype::PointMass, EntityKinds::makerOf<PointMassEntity>());
    return true;
}();

}  // namespace
}  // namespace host
