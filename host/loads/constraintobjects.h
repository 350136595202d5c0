#pragma once
// Fixed constraints, their applications to regions and model constraint events as the store holds
// them, each with its values in one journaled cell.

#include <unicode/unistr.h>

#include <cstdint>
#include <vector>

#include "host/api/loads/constraints.h"
#include "host/entity/entitykinds.h"
#include "host/journal/rarepart.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"

namespace host {

struct FixedConstraintState {
    std::uint32_t attributeId = 0;
    std::int32_t dofCode = 0;
    bool noComponents = false;
    std::int32_t kind = 0;
    bool operator==(const FixedConstraintState& other) const { return sameState(*this, other); }
};

class FixedConstraintObject final : public EOMObjectImpl<Zyn::EOM::IEOMFixedConstraintInterface> {
  public:
    explicit FixedConstraintObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    std::uint32_t getAttributeId() override { return state_.state().attributeId; }
    void setAttributeId(std::uint32_t id) override;
    std::int32_t getDofCode() override { return state_.state().dofCode; }
    void setDofCode(std::int32_t code) override;
    void setNoComponents() override;
    void unsetDofCode() override;
    bool hasNoComponents() override { return state_.state().noComponents; }
    void setAxial() override { setKind(ConstraintKind::Axial); }
    void setCylindrical() override { setKind(ConstraintKind::Cylindrical); }
    void setSymmetry() override { setKind(ConstraintKind::Symmetry); }
    void setPinned() override { setKind(ConstraintKind::Pinned); }
    void setClamped() override { setKind(ConstraintKind::Clamped); }
    void setGeneral() override { setKind(ConstraintKind::General); }
    std::int32_t getType() override { return state_.state().kind; }
    // Host side: the kind by its code.
    void setKindCode(std::int32_t kind);

  private:
    void setKind(ConstraintKind kind) { setKindCode(static_cast<std::int32_t>(kind)); }
    template <class Change>
    void change(Change&& apply);
    Journaled<FixedConstraintState> state_{this};
};

struct AppliedConstraintState {
    ObjectId constraint = NoObject;
    // An application holds a region or two: they are kept in place, so that reading them reads
    // no block of their own.
    ObjectIds regions;
    bool rigid = false;
    ObjectId remoteRegion = NoObject;
    ObjectId instance = NoObject;
    std::int32_t state = 0;
    bool operator==(const AppliedConstraintState& other) const { return sameState(*this, other); }
};

class ConstraintApplicationObject final : public EOMObjectImpl<Zyn::EOM::IEOMApplyAppRegConstraintInterface> {
  public:
    explicit ConstraintApplicationObject(icu::UnicodeString className)
        : EOMObjectImpl(std::move(className)) {}
    // Joins the application to its instance and fixed constraint, as the link entity names them.
    void link(ObjectId instance, ObjectId constraint);

    Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface> getConstraint() override;
    void setConstraint(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface>& constraint) override;
    Zyn::EOM::IEOMRegionSequence getApplicationRegions() override;
    void setApplicationRegions(const Zyn::EOM::IEOMRegionSequence& regions) override;
    bool getRigidDistribution() override { return state_.state().rigid; }
    void setRigidDistribution(bool rigid) override;
    void clearRigidDistribution() override { setRigidDistribution(false); }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> getRemoteRegion() override;
    void setRemoteRegion(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region) override;
    void clearRemoteRegion() override { setRemoteRegion({}); }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getInstance() override;
    std::int32_t getState() override { return state_.state().state; }
    void setState(std::int32_t state) override;
    Zyn::EOM::IEOMObjectSequence getEvents() override;

  private:
    template <class Change>
    void change(Change&& apply);
    Journaled<AppliedConstraintState> state_{this};
};

// Made as a link entity from an instance's entity to the fixed constraint's entity.
class ConstraintApplicationEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::IBaseEntityInterface>,
      public EntityEnds {
  public:
    explicit ConstraintApplicationEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    void linkEnds(ModelObject* from, ModelObject* to) override;
};

// What few events have: a description, a coordinate system or an orientation of their own.
struct EventFrame {
    icu::UnicodeString description;
    ObjectId coordinateSystem = NoObject;
    bool orientationSet = false;
    Matrix3 orientation{};
    bool snapFrameSet = false;
    Matrix3 snapFrame{};
    bool operator==(const EventFrame& other) const { return sameState(*this, other); }
};

// What only an event on a node tie, or one held through an element of its own, has.
struct EventTies {
    std::vector<ObjectId> nodeTiePoints;
    std::vector<ObjectId> nodeTieInstances;
    std::int32_t elementMode = 0;
    std::int64_t elementId = 0;
    bool operator==(const EventTies& other) const { return sameState(*this, other); }
};

struct ModelConstraintEventState {
    // What an event is made of comes first, side by side, as a removal reads these alone; an event
    // applies to an instance or two, whose applications are kept in place. What most events leave
    // blank lies apart while it is blank, in the place its fields have among the others.
    ObjectId constraint = NoObject;
    ObjectId remoteRegion = NoObject;
    ObjectIds applications;
    RarePart<EventFrame> frame;
    bool rigid = false;
    bool nodeTieApplication = false;
    RarePart<EventTies> ties;
    bool operator==(const ModelConstraintEventState& other) const { return sameState(*this, other); }
    const EventFrame& frameState() const { return frame.get(); }
    const EventTies& tiesState() const { return ties.get(); }
    // Lets the parts go that a write left blank.
    void dropBlankParts();
};

class ModelConstraintEventObject final : public EOMObjectImpl<Zyn::EOM::IEOMModelConstraintEventInterface> {
  public:
    explicit ModelConstraintEventObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    // An event and its entity carry one name.
    Zyn::ZynResult_22_3 setName(const icu::UnicodeString& name) override;

    icu::UnicodeString getDescription() override { return state_.state().frameState().description; }
    void setDescription(const icu::UnicodeString& description) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMConstraintInterface> getConstraint() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface> getFixedConstraint() override;
    // Host side: the constraint the event holds, by id.
    void setConstraint(ObjectId constraint);
    void addConstraint(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface>& constraint) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> getCoordinateSystem() override;
    void setCoordinateSystem(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface>& system) override;
    void unsetCoordinateSystem() override { setCoordinateSystem({}); }
    bool hasOrientation() override { return state_.state().frameState().orientationSet; }
    Matrix3 getOrientationMatrix() override { return state_.state().frameState().orientation; }
    void setOrientationMatrix(const Matrix3& frame) override;
    void unsetOrientationMatrix() override;
    bool hasSnapFrame() override { return state_.state().frameState().snapFrameSet; }
    Matrix3 getSnapFrameMatrix() override { return state_.state().frameState().snapFrame; }
    void setSnapFrameMatrix(const Matrix3& frame) override;
    void clearSnapOrientation() override;
    void clearSnapFrame() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> getRegion() override;
    void setRegion(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region) override;
    void unsetRegion() override { setRegion({}); }
    bool getRigidDistribution() override { return state_.state().rigid; }
    void setRigidDistribution(bool rigid) override;
    void unsetRigidDistribution() override { setRigidDistribution(false); }
    void switchToRegionApplication() override;
    void switchToNodeTieApplication() override;
    bool isNodeTieApplication() override { return state_.state().nodeTieApplication; }
    Zyn::EOM::IEOMBoundaryEventSequence getAppliedConstraints() override;
    void setAppliedConstraints(const Zyn::EOM::IEOMBoundaryEventSequence& applications) override;
    void setNodeTiePoints(const Zyn::EOM::IEOMRegionSequence& points,
                          const Zyn::EOM::IEOMObjectSequence& instances) override;
    Zyn::EOM::IEOMRegionSequence getNodeTiePoints() override;
    // Names the point `to` wherever the event holds a node tie through the point `from`; false,
    // and nothing written, when it names no such point.
    bool repointNodeTiePoint(ObjectId from, ObjectId to);
    bool hasElement() override;
    std::int32_t getElementMode() override;
    void setElementMode(std::int32_t mode) override;
    std::int64_t getElementId() override { return state_.state().tiesState().elementId; }
    void setElementId(std::int64_t id) override;

  private:
    template <class Change>
    void change(Change&& apply);
    Journaled<ModelConstraintEventState> state_{this};
};

}  // namespace host
