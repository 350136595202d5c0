// The entities of damping tables and global structural dampings over their model objects, with
// the properties the damping panel writes. "active" goes through the system attributes, so that the
// model keeps one table and one global damping as its choice.

#include <optional>
#include <vector>

#include "host/api/base/flagvalues.h"
#include "host/api/damping/dampingentities.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/keys/damping.h"
#include "host/api/messages/refusal.h"
#include "host/damping/dampingobjects.h"
#include "host/damping/systemattributes.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// Presents a DampingTableObject through named properties. The entity holds no table data except
// damping values that are waiting for their frequencies; everything else is read from and written
// to the model object.
class DampingTableEntity final : public EntityImpl<modeling::IDampingTableEntityInterface> {
  public:
    explicit DampingTableEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}

    bool isActive() override { return table() != nullptr && table()->inUse(); }

  protected:
    const EntityProperties& properties() const override;

  private:
    // Looked up anew on each call, and null when the entity has no model object or one of another
    // class, so each caller tests the result before using it.
    DampingTableObject* table() const { return dynamic_cast<DampingTableObject*>(modelObject()); }

    // The cast is unchecked. It holds because the property table that uses it is handed out by
    // this class's own properties(), so the entity passed in must be a DampingTableEntity.
    static DampingTableEntity& of(ModelObject& entity) { return static_cast<DampingTableEntity&>(entity); }
    static bool readList(ModelObject& entity, Zyn::ZynAny_22_3& value, bool frequencies);
    bool writeDampingValues(const Zyn::ZynSequence<double>& values);
    bool writeFrequencies(const Zyn::ZynSequence<double>& frequencies);
    bool writeActive(bool active);

    // Damping values of another count than the frequencies held wait for the frequencies that the
    // same edit writes next ("dampingValues" comes before "frequencies" in key order).
    std::optional<Zyn::ZynSequence<double>> pendingDampingValues_;
};

// Shared reader of both lists: true for frequencies selects the frequencies, false the damping
// values. Without a table it returns false and leaves value as it was.
bool DampingTableEntity::readList(ModelObject& entity, Zyn::ZynAny_22_3& value, bool frequencies) {
    DampingTableObject* table = of(entity).table();
    if (table == nullptr) {
        return false;
    }
    value <<= frequencies ? table->getFrequencies() : table->getDampingValues();
    return true;
}

bool DampingTableEntity::writeDampingValues(const Zyn::ZynSequence<double>& values) {
    DampingTableObject* table = this->table();
    if (table == nullptr) {
        return false;
    }
    const Zyn::ZynSequence<double> frequencies = table->getFrequencies();
    // The object takes the two lists only together and of equal length. With frequencies {1, 2}
    // held, writing {0.1, 0.2, 0.3} stores nothing yet: the three values are set aside and the
    // call returns false.
    if (frequencies.size() != values.size()) {
        pendingDampingValues_ = values;
        return false;
    }
    // Compared before setValues(), because afterwards the held list would equal the new one and no
    // change could be seen.
    const bool changed = values != table->getDampingValues();
    return takenOrShown(table->setValues(frequencies, values)) && changed;
}

// Completes an edit of both lists. Following the case of {0.1, 0.2, 0.3} waiting, writing {1, 2,
// 3} stores both lists of three in one step. With nothing waiting, the held damping values are
// used, and a differing count makes setValues() fail and leave the table unchanged.
bool DampingTableEntity::writeFrequencies(const Zyn::ZynSequence<double>& frequencies) {
    DampingTableObject* table = this->table();
    if (table == nullptr) {
        return false;
    }
    const Zyn::ZynSequence<double> values = pendingDampingValues_.value_or(table->getDampingValues());
    // Cleared before the attempt, so waiting values serve one frequency write only, even if the
    // table refuses the pair.
    pendingDampingValues_.reset();
    const bool changed = frequencies != table->getFrequencies() || values != table->getDampingValues();
    // setValues() stands left of the &&, so it runs whether or not anything changed; the result is
    // true only for lists that were taken and differ from those held.
    return takenOrShown(table->setValues(frequencies, values)) && changed;
}

bool DampingTableEntity::writeActive(bool active) {
    DampingTableObject* table = this->table();
    const auto attributes = makeSystemAttributes();
    // Asking for the state already held ends here. This also guards the clearing below: it is
    // reached only when this table is the one in use, so deactivating an idle table cannot drop
    // the choice of another.
    if (table == nullptr || attributes.isNull() || active == table->inUse()) {
        return false;
    }
    if (active) {
        return attributes->setDampingTable(pointerTo<Zyn::EOM::IEOMDampingTableInterface>(table)).isOk();
    }
    attributes->clearDampingTable();
    return true;
}

// Tests only whether the value can be extracted as the given type; the extracted copy is dropped
// and neither the entity nor its model object is consulted.
template <class Value>
bool converts(ModelObject& /*entity*/, const Zyn::ZynAny_22_3& value) {
    Value converted{};
    return static_cast<bool>(value >>= converted);
}

// Adapts a typed member function to the untyped write slot of a property. A value that does not
// convert returns false without calling the member. Kind must be the class whose table holds the
// entry, since the cast is unchecked. Private writers can be passed because their addresses are
// taken inside that class's own properties().
template <class Kind, class Value, auto write>
bool writeThrough(ModelObject& entity, const Zyn::ZynAny_22_3& value) {
    Value converted{};
    return (value >>= converted) && (static_cast<Kind&>(entity).*write)(converted);
}

const EntityProperties& DampingTableEntity::properties() const {
    using Values = Zyn::ZynSequence<double>;
    // Built once, on the first call, and shared by all entities of this class. The entries
    // therefore capture nothing and get the entity they work on as an argument.
    static const EntityProperties Table{{
        {
            .key = propertykey::TableType,
            .read =
                [](ModelObject& entity, Zyn::ZynAny_22_3& value) {
                    DampingTableObject* object = of(entity).table();
                    if (object != nullptr) {
                        value <<= object->getTableType();
                    }
                    return object != nullptr;
                },
            .accepts = &converts<std::uint32_t>,
            .write =
                [](ModelObject& entity, const Zyn::ZynAny_22_3& value) {
                    DampingTableObject* object = of(entity).table();
                    std::uint32_t type = 0;
                    // The conversion has to precede the comparison, as it is what fills type. An
                    // unchanged type counts as no write and returns false.
                    if (object == nullptr || !(value >>= type) || type == object->getTableType()) {
                        return false;
                    }
                    object->setTableType(type);
                    return true;
                },
        },
        {
            .key = propertykey::Frequencies,
            .read = [](ModelObject& entity,
                       Zyn::ZynAny_22_3& value) { return readList(entity, value, true); },
            .accepts = &converts<Values>,
            .write = &writeThrough<DampingTableEntity, Values, &DampingTableEntity::writeFrequencies>,
        },
        {
            .key = propertykey::DampingValues,
            .read = [](ModelObject& entity,
                       Zyn::ZynAny_22_3& value) { return readList(entity, value, false); },
            .accepts = &converts<Values>,
            .write = &writeThrough<DampingTableEntity, Values, &DampingTableEntity::writeDampingValues>,
        },
        {
            .key = propertykey::Active,
            .read =
                [](ModelObject& entity, Zyn::ZynAny_22_3& value) {
                    // Unlike the other entries this read succeeds without a model object, giving
                    // false, because isActive() treats a missing table as not in use.
                    value <<= of(entity).isActive();
                    return true;
                },
            .accepts = &converts<bool>,
            .write = &writeThrough<DampingTableEntity, bool, &DampingTableEntity::writeActive>,
        },
    }};
    return Table;
}

// The counterpart for the single damping coefficient. The coefficient travels as a flag with a
// number, so one property can express both setting and clearing it.
class GlobalStructuralDampingEntity final
    : public EntityImpl<modeling::IGlobalStructuralDampingEntityInterface> {
  public:
    explicit GlobalStructuralDampingEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}

    bool isActive() override { return damping() != nullptr && damping()->inUse(); }

  protected:
    const EntityProperties& properties() const override;

  private:
    GlobalStructuralDampingObject* damping() const {
        return dynamic_cast<GlobalStructuralDampingObject*>(modelObject());
    }
    static GlobalStructuralDampingEntity& of(ModelObject& entity) {
        return static_cast<GlobalStructuralDampingEntity&>(entity);
    }
    bool writeCoefficient(const FlagDoubleValue& coefficient);
    bool writeActive(bool active);
};

bool GlobalStructuralDampingEntity::writeCoefficient(const FlagDoubleValue& coefficient) {
    GlobalStructuralDampingObject* object = damping();
    if (object == nullptr) {
        return false;
    }
    // Taken before either branch alters the object, so that the return value can tell whether the
    // write made a difference.
    const FlagDoubleValue held{object->hasCoefficient(), object->getCoefficient()};
    // A cleared flag wins over whatever number comes with it. With 0.05 held, the first such write
    // clears it and returns true; a repeat returns false.
    if (!coefficient.set) {
        object->clearCoefficient();
        return held.set;
    }
    return object->setCoefficient(coefficient.value).isOk() && !(held == coefficient);
}

bool GlobalStructuralDampingEntity::writeActive(bool active) {
    GlobalStructuralDampingObject* object = damping();
    const auto attributes = makeSystemAttributes();
    // As with tables, an unchanged state stops here, so the clearing below happens only for the
    // damping that is itself in use.
    if (object == nullptr || attributes.isNull() || active == object->inUse()) {
        return false;
    }
    if (active) {
        return attributes
            ->setGlobalStructuralDamping(pointerTo<Zyn::EOM::IEOMGlobalStructuralDampingInterface>(object))
            .isOk();
    }
    attributes->clearGlobalStructuralDamping();
    return true;
}

const EntityProperties& GlobalStructuralDampingEntity::properties() const {
    static const EntityProperties Table{{
        {
            .key = propertykey::Coefficient,
            .read =
                [](ModelObject& entity, Zyn::ZynAny_22_3& value) {
                    GlobalStructuralDampingObject* object = of(entity).damping();
                    if (object != nullptr) {
                        // An unset coefficient is still a successful read: the flag is false and
                        // the number 0.0.
                        value <<= FlagDoubleValue{object->hasCoefficient(), object->getCoefficient()};
                    }
                    return object != nullptr;
                },
            // A coefficient that is set must be a number the model can hold; the user reads why not.
            .accepts =
                [](ModelObject& /*entity*/, const Zyn::ZynAny_22_3& value) {
                    // With the flag off the number is not checked, since writing it only clears.
                    // With the flag on, holds() applies the same test that setCoefficient()
                    // repeats when the value is stored.
                    FlagDoubleValue coefficient;
                    return (value >>= coefficient) &&
                           (!coefficient.set ||
                            takenOrShown(GlobalStructuralDampingObject::holds(coefficient.value)));
                },
            .write = &writeThrough<GlobalStructuralDampingEntity, FlagDoubleValue,
                                   &GlobalStructuralDampingEntity::writeCoefficient>,
        },
        {
            .key = propertykey::Active,
            .read =
                [](ModelObject& entity, Zyn::ZynAny_22_3& value) {
                    value <<= of(entity).isActive();
                    return true;
                },
            .accepts = &converts<bool>,
            .write = &writeThrough<GlobalStructuralDampingEntity, bool,
                                   &GlobalStructuralDampingEntity::writeActive>,
        },
    }};
    return Table;
}

// Adds the entity makers and the link from each object class to its entity type. The makers of the
// objects themselves are added by another static initialiser in dampingobjects.cpp; the language
// fixes no order between the two, so neither may count on the other having run.
const bool Registered = [] {
    EntityKinds::add(entitytype::DampingTable, EntityKinds::makerOf<DampingTableEntity>());
    EntityKinds::add(entitytype::GlobalStructuralDamping,
                     EntityKinds::makerOf<GlobalStructuralDampingEntity>());
    EntityKinds::addEntityTypeOfClass(objectclass::DampingTable, entitytype::DampingTable);
    EntityKinds::addEntityTypeOfClass(objectclass::GlobalStructuralDamping,
                                      entitytype::GlobalStructuralDamping);
    return true;
}();

}  // namespace
}  // namespace host
