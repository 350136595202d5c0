/*
 * Declares two pairs of a model object and the entity over it, one for gravity and one for
 * applying a load to the model. The gravity entity keeps its values together as one
 * `GravityState`, while its model object journals the attribute id. The applying entity stores the
 * id of the load's entity, and its model object finds the load by way of that entity. Getters read
 * the cells or resolve an id through the store; setters write when the value differs.
 */
#pragma once
// The gravity load and the application of a load to the whole model, as the store holds them: each
// entity over its model object, with its values in journaled cells.

#include <unicode/unistr.h>

#include <cstdint>

#include "host/api/loads/gravityload.h"
#include "host/api/loads/loadevents.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"

namespace host {

class GravityLoadObject final : public EOMObjectImpl<Zyn::EOM::IEOMLoadInterface> {
  public:
    explicit GravityLoadObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    std::uint32_t getAttributeId() override { return attributeId_.state(); }
    void setAttributeId(std::uint32_t id) override;

  private:
    // The cell is bound to its owner at construction; it is read through `state()` and written
    // through `edit()`.
    Journaled<std::uint32_t> attributeId_{this};
};

// A plain value that can be copied, altered and compared, which is what `GravityEntity::change`
// does with it.
struct GravityState {
    icu::UnicodeString description;
    // An id, not a pointer; `NoObject` means no group. The entity's reference to the group has to
    // change with it, so it is set through `setGroup`.
    ObjectId group = NoObject;
    drovek::vorla::plugin::modeling::SettedFloatValue constant;
    std::int32_t unitMode = 0;
    std::uint32_t color = 0;
    drovek::vorla::plugin::modeling::SettedFloatValue magnitude;
    Zyn::ZynDouble3DPoint direction;
    std::int32_t directionIndex = 0;
    // This decides whether an edit is written at all: states that compare equal here leave the
    // cell untouched.
    bool operator==(const GravityState& other) const { return sameState(*this, other); }
};

class GravityEntity final : public EntityImpl<drovek::vorla::plugin::modeling::IGravityEntityInterface> {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
    using SettedFloatValue = drovek::vorla::plugin::modeling::SettedFloatValue;

    explicit GravityEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}

    icu::UnicodeString getDescription() override { return gravity_.state().description; }
    void setDescription(const icu::UnicodeString& description) override;
    EntityPointer getGroup() override;
    void setGroup(const EntityPointer& group) override;
    SettedFloatValue getConstant() override { return gravity_.state().constant; }
    void setConstant(const SettedFloatValue& constant) override;
    std::int32_t getUnitMode() override { return gravity_.state().unitMode; }
    void setUnitMode(std::int32_t mode) override;
    std::uint32_t getColor() override { return gravity_.state().color; }
    void setColor(std::uint32_t argb) override;
    void setAcceleration(const SettedFloatValue& magnitude, const Zyn::ZynDouble3DPoint& direction,
                         std::int32_t directionIndex) override;
    SettedFloatValue getMagnitude() override { return gravity_.state().magnitude; }
    Zyn::ZynDouble3DPoint getDirection() override { return gravity_.state().direction; }
    std::int32_t getDirectionIndex() override { return gravity_.state().directionIndex; }

  protected:
    const EntityProperties& properties() const override;

  private:
    // Takes a callable that alters a `GravityState` in place. The body is in the source file, so
    // it can be instantiated there and not from other files.
    template <class Change>
    void change(Change&& apply);

    // One cell holds the whole state, so a write replaces it as a unit even when a single field
    // differs.
    Journaled<GravityState> gravity_{this};
};

// An application of a load to the whole model is one of the model's load events.
class ApplyModelLoadObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMApplyModelLoadInterface, Zyn::EOM::IEOMLoadEventInterface> {
  public:
    explicit ApplyModelLoadObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    // Resolved through the entity at the time of the call; this class keeps no copy of the link
    // that could go stale.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadInterface> getLoad() override;
};

class ApplyModelLoadEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::IApplyModelLoadEntityInterface> {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

    explicit ApplyModelLoadEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    EntityPointer getLoad() override;
    void setLoad(const EntityPointer& load) override;
    // The store object of the applied load entity, or null.
    ModelObject* loadEntity() const;

  private:
    // Names the load's entity rather than its model object, which is why
    // `ApplyModelLoadObject::getLoad` takes one more step. It starts out as no load.
    Journaled<ObjectId> load_{this, NoObject};
};

}  // namespace host
