#pragma once
// The glue representation as the store holds it: the model object of a glue patch, with its two
// sides in one journaled cell.

#include <array>
#include <cstdint>

#include "host/api/parts/glueentities.h"
#include "host/model/eomobjectimpl.h"

namespace host {

// One side of a glue representation: the instance and the object glued, the application region
// of the object's faces in contact (none for a mesh), the object's persistent id, and the optional
// objects generated again with the glue.
struct GlueSideState {
    ObjectId instance = NoObject;
    ObjectId object = NoObject;
    ObjectId region = NoObject;
    std::uint64_t guidFirst = 0;
    std::uint64_t guidSecond = 0;
    std::array<ObjectId, Zyn::EOM::IEOMGlueRepInterface::OptionalObjectCount> optional{};
    bool operator==(const GlueSideState& other) const { return sameState(*this, other); }
};

struct GlueRepState {
    GlueSideState first;
    GlueSideState second;
    bool operator==(const GlueRepState& other) const { return sameState(*this, other); }
};

// A glue patch's model object: the two sides of the glue. It refers to both side objects and their
// regions, so that the glue representations of an object, and of a region, are found among their
// referrers.
class GlueRepObject final : public EOMObjectImpl<Zyn::EOM::IEOMGlueRepInterface> {
  public:
    explicit GlueRepObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    bool isRegionSide(Zyn::EOM::GlueSide side) override { return sideState(side).region != NoObject; }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> getApplicationRegion(
        Zyn::EOM::GlueSide side) override;
    bool isSidePresent(Zyn::EOM::GlueSide side) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getInstance(Zyn::EOM::GlueSide side) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getObject(Zyn::EOM::GlueSide side) override;
    Zyn::EOM::PersistentId getSideGUID(Zyn::EOM::GlueSide side) override;
    bool hasOptionalObject(Zyn::EOM::GlueSide side, std::uint32_t slot) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getOptionalObject(Zyn::EOM::GlueSide side,
                                                                          std::uint32_t slot) override;

    // Host side.
    void setSides(const GlueSideState& first, const GlueSideState& second);
    const GlueSideState& sideState(Zyn::EOM::GlueSide side) const {
        return side == Zyn::EOM::GlueSide::First ? state_.state().first : state_.state().second;
    }
    // The object on the other side from `object`, or NoObject when `object` is on neither.
    ObjectId partnerOf(ObjectId object) const;

  private:
    ModelObject* liveSideObject(ObjectId id) const;

    Journaled<GlueRepState> state_{this};
};

}  // namespace host
