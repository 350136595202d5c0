#pragma once
// The host's kinds of the coordinate-system entities and objects: a system's values on its model
// object, its entity (drawn by its axes, centre marker and, for a cylindrical or spherical system,
// its cylinder or sphere) and the group node it sits under.

#include <unicode/unistr.h>

#include <cstdint>

#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/display/displayentities.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"

namespace host {

struct CoordinateAngle {
    bool isSet = false;
    double value = 0.0;
};

// What a coordinate system is: its kind, how it is oriented, the Euler angles with the flags of
// those given, its origin, and whether it belongs to the object it orients.
struct CoordSystemState {
    icu::UnicodeString description;
    std::int32_t type = 0;
    std::int32_t orientationType = 0;
    CoordinateAngle alpha;
    CoordinateAngle beta;
    CoordinateAngle gamma;
    Zyn::ZynDouble3DPoint origin;
    bool integrated = false;
    bool operator==(const CoordSystemState& other) const { return sameState(*this, other); }
};

class CoordSystemObject final : public EOMObjectImpl<Zyn::EOM::IEOMCoordSystemInterface> {
  public:
    explicit CoordSystemObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    const CoordSystemState& values() const { return state_.state(); }
    // Writes nothing when the values are those held.
    void setValues(const CoordSystemState& values);

  private:
    Journaled<CoordSystemState> state_{this};
};

class CoordSysGroupEntity final
    : public EntityImpl<drovek::vorla::plugin::baseplugin::IBaseCoordSysGroupInterface> {
  public:
    explicit CoordSysGroupEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    Zyn::ZynResult_22_3 setCoordinateSystem(
        const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& system,
        const icu::UnicodeString& name) override;
    std::string getEntityIcon() override;
};

class CoordSystemEntity final
    : public EntityImpl<drovek::vorla::plugin::baseplugin::IBaseCoordSysInterface, I3DItemInterface> {
  public:
    explicit CoordSystemEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    // The origin.
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint> getPoints() override;
    // The axes and the centre marker, and the cylinder or sphere of a cylindrical or spherical system.
    void getDisplayParts(EntityReferenceSequence& parts, EntityReferenceSequence& others) override;
    Zyn::ZynSmartPointer<drovek::vorla::plugin::baseplugin::IBaseCoordSysGroupInterface> getGroup() override;
    Zyn::ZynResult_22_3 setGroup(
        const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& group) override;
    // View state, outside the journal.
    void setFlagToNeedShowForEditing(bool show) override { showForEditing_ = show; }
    bool needsShowForEditing() override { return showForEditing_; }

  private:
    bool showForEditing_ = true;
};

}  // namespace host
