#pragma once
// The host's property kinds as the store holds them: materials, shell sections and behaviour
// properties, each an entity over its model object, and the fields over mesh elements that a
// section's values may vary over. Every value lives in a journaled cell.

#include <unicode/unistr.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/api/keys/assignment.h"
#include "host/api/properties/properties.h"
#include "host/api/properties/sectionthickness.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"

namespace host {

// A property that travels as a sequence and is compared as the list it holds: a write of the list
// the property has already changes nothing. `get` answers the sequence, `set` takes it and answers
// whether it was written.
template <class Kind, class Element, class Getter, class Setter>
Property<ModelObject> readWriteSequence(const char* key, Getter get, Setter set) {
    using Sequence = Zyn::ZynSequence<Element>;
    Property<ModelObject> row;
    row.key = key;
    row.read = [get](ModelObject& object, Zyn::ZynAny_22_3& value) {
        value <<= std::invoke(get, static_cast<Kind&>(object));
        return true;
    };
    row.accepts = [](ModelObject& /*object*/, const Zyn::ZynAny_22_3& value) {
        Sequence converted;
        return static_cast<bool>(value >>= converted);
    };
    row.write = [get, set](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        Sequence converted;
        auto& kind = static_cast<Kind&>(object);
        const Sequence held = std::invoke(get, kind);
        if (!(value >>= converted) || sameState(std::vector<Element>(held.begin(), held.end()),
                                                std::vector<Element>(converted.begin(), converted.end()))) {
            return false;
        }
        return static_cast<bool>(std::invoke(set, kind, converted));
    };
    return row;
}

// What every property entity shares: it is assignable, and its mark is journaled.
template <class Primary, class... Others>
class AssignableEntity
    : public EntityImpl<Primary, drovek::vorla::plugin::modeling::IAssignableInterface, Others...> {
    using Base = EntityImpl<Primary, drovek::vorla::plugin::modeling::IAssignableInterface, Others...>;

  public:
    bool isAssigned() override;
    void setAssigned(bool assigned) override {
        if (marked_.state() != assigned) {
            marked_.edit() = assigned;
        }
    }
    bool isMarkedAssigned() override { return marked_.state(); }

    // The colour the property is shown in, and the one it was first given (0xAARRGGBB; 0 until
    // given).
    std::uint32_t color() const { return colors_.state().color; }
    void setColor(std::uint32_t color) { colors_.edit().color = color; }
    std::uint32_t originalColor() const { return colors_.state().original; }
    void setOriginalColor(std::uint32_t color) { colors_.edit().original = color; }

  protected:
    explicit AssignableEntity(icu::UnicodeString typeKey) : Base(std::move(typeKey)) {}

    const EntityProperties& properties() const override {
        static const EntityProperties Table{{
            readWrite<AssignableEntity>(host::propertykey::Color, &AssignableEntity::color,
                                        &AssignableEntity::setColor),
            readWrite<AssignableEntity>(host::propertykey::OriginalColor, &AssignableEntity::originalColor,
                                        &AssignableEntity::setOriginalColor),
        }};
        return Table;
    }

  private:
    struct Colors {
        std::uint32_t color = 0;
        std::uint32_t original = 0;
    };

    Journaled<bool> marked_{this, false};
    Journaled<Colors> colors_{this};
};

// True while a live association with targets ties the object (a property) to the model.
bool hasLiveAssociation(const ModelObject& property);

template <class Primary, class... Others>
bool AssignableEntity<Primary, Others...>::isAssigned() {
    const ModelObject* object = this->modelObject();
    return object != nullptr && hasLiveAssociation(*object);
}

class LineIsoMaterialObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMMaterialInterface, Zyn::EOM::IMaterialInterface> {
  public:
    explicit LineIsoMaterialObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    std::uint32_t getMaterialId() override { return materialId_.state(); }
    void setMaterialId(std::uint32_t id) override;

  private:
    Journaled<std::uint32_t> materialId_{this, 0};
};

// What the material panel edits: a text and an integer value, each set or not, the values of the
// families by (family, group, index), and whether the material is complete.
struct LineIsoMaterialState {
    bool textSet = false;
    icu::UnicodeString text;
    bool integerSet = false;
    std::uint32_t integer = 0;
    std::map<std::uint32_t, drovek::vorla::plugin::modeling::SettedFloatValue> values;
    std::int32_t state = 0;
};

class LineIsoMaterialEntity final
    : public AssignableEntity<drovek::vorla::plugin::modeling::ILineIsoMaterialEntityInterface,
                              drovek::vorla::plugin::modeling::IValidationDataInterface> {
  public:
    using MaterialFamily = drovek::vorla::plugin::modeling::MaterialFamily;
    using SettedFloatValue = drovek::vorla::plugin::modeling::SettedFloatValue;

    explicit LineIsoMaterialEntity(icu::UnicodeString typeKey) : AssignableEntity(std::move(typeKey)) {}

    void setText(const icu::UnicodeString& text) override;
    icu::UnicodeString getText() override { return material_.state().text; }
    bool isTextSet() override { return material_.state().textSet; }
    void setInteger(std::uint32_t value) override;
    std::uint32_t getInteger() override { return material_.state().integer; }
    bool isIntegerSet() override { return material_.state().integerSet; }
    void setValue(MaterialFamily family, std::uint8_t group, std::uint8_t index,
                  const SettedFloatValue& value) override;
    SettedFloatValue getValue(MaterialFamily family, std::uint8_t group, std::uint8_t index) override;
    bool isValueSet(MaterialFamily family, std::uint8_t group, std::uint8_t index) override;
    std::int32_t getState() override { return material_.state().state; }
    bool isValid() override { return getState() == 0; }

    // Host side: an incomplete material (state other than 0) cannot be assigned.
    void setState(std::int32_t state);

  private:
    Journaled<LineIsoMaterialState> material_{this};
};

// A field over mesh elements: one value per (mesh body, element id), kept sorted and shared, so
// that a field of a million elements costs one pointer in a step that does not change it.
struct FieldValues {
    struct Value {
        std::int64_t meshBody = 0;
        std::int64_t element = 0;
        double value = 0.0;
    };
    std::vector<Value> values;
    std::uint64_t hash = 0;
    std::uint64_t contentHash() const { return hash; }
};

// A field's entries as they were written: element i has value i and belongs to the mesh body at
// position meshIndex[i] of `meshes`. Shared and never changed, so that an untouched field of a
// million elements costs one pointer in a step.
struct RegionLayout {
    std::int32_t kind = 0;
    std::vector<std::int64_t> elementIds;
    std::vector<double> values;
    std::vector<std::int64_t> meshIndices;
    std::vector<ObjectId> meshes;
    std::uint64_t hash = 0;
    std::uint64_t contentHash() const { return hash; }
};

struct DiscreteRegionState {
    std::shared_ptr<const RegionLayout> layout = std::make_shared<const RegionLayout>();
    drovek::vorla::plugin::modeling::SettedFloatValue maximum;
};

class DiscreteRegionObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMDiscreteRegionInterface, Zyn::EOM::IEOMDiscreteRegionQueryInterface,
                           Zyn::EOM::IEOMDiscreteRegionDataInterface> {
  public:
    explicit DiscreteRegionObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionQueryInterface> getQuery() override;
    std::int64_t argumentFor(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface>& meshBody) override;
    bool evaluate(std::int64_t elementId, std::int64_t argument, Zyn::EOM::SectionValue& value) override;

    bool writeData(std::int32_t kind, const Zyn::DynamicArray::ArrayPtr1<std::int64_t>& elementIds,
                   const Zyn::DynamicArray::ArrayPtr1<double>& values,
                   const Zyn::DynamicArray::ArrayPtr1<std::int64_t>& meshIndices,
                   const Zyn::EOM::MeshBodySequence& meshes, bool keepExisting) override;
    void readData(std::int64_t meshPosition, Zyn::ZynSequence<std::int64_t>& elementIds,
                  Zyn::ZynSequence<double>& values, Zyn::ZynSequence<std::int64_t>& meshIndices) override;
    Zyn::EOM::MeshBodySequence getMeshList() override;
    std::int32_t getKind() override { return state_.state().layout->kind; }
    void setMaxThickness(const Zyn::EOM::SettedFloatValue& maximum) override;
    Zyn::EOM::SettedFloatValue getMaxThickness() override { return state_.state().maximum; }

    // Host side: the values of a mesh body's elements, replacing those it had.
    void setValues(ObjectId meshBody, const std::map<std::int64_t, double>& values);

  private:
    // Writes the layout and the references to its mesh bodies.
    void writeLayout(RegionLayout layout);
    // The entries by (mesh body, element), built from the layout when it is first asked after a
    // change, so that a write costs what the field holds and no sort.
    const FieldValues& lookup();

    Journaled<DiscreteRegionState> state_{this};
    std::shared_ptr<const RegionLayout> lookupOf_;
    std::shared_ptr<const FieldValues> lookup_;
};

struct ShellSectionState {
    bool constantThickness = false;
    Zyn::EOM::SectionValue thickness;
    bool constantOffset = true;
    // The offset of 0 a section starts from is not one the user set.
    bool offsetSet = false;
    Zyn::EOM::SectionValue offset;
    ObjectId thicknessRegion = NoObject;
    ObjectId offsetRegion = NoObject;
};

// A face pair as the section keeps it: faces by key, bodies by id.
struct StoredFacePair {
    std::string midFace;
    std::vector<std::string> topFaces;
    std::vector<std::string> bottomFaces;
    std::vector<ObjectId> bodies;
};

// What the thickness tool keeps on a section beside its values.
struct ShellThicknessState {
    bool maximumSet = false;
    drovek::vorla::plugin::modeling::SettedFloatValue maximum;
    bool toleranceSet = false;
    drovek::vorla::plugin::modeling::SettedFloatValue tolerance;
    // The element assignments of other sections that this one broke when it took their elements.
    std::vector<ObjectId> brokenAssociations;
    std::vector<StoredFacePair> facePairs;
};

class ShellSectionObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMShellSectionPropertyInterface, Zyn::EOM::ISectionPropertyInterface,
                           Zyn::EOM::IEOMShellThicknessInterface,
                           Zyn::EOM::IEOMFacePairsCollectionInterface> {
  public:
    using RegionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionInterface>;

    explicit ShellSectionObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    bool hasConstantThickness() override { return state_.state().constantThickness; }
    Zyn::EOM::SectionValue getThickness() override { return state_.state().thickness; }
    bool hasConstantOffset() override { return state_.state().constantOffset; }
    Zyn::EOM::SectionValue getOffset() override { return state_.state().offset; }
    RegionPointer getThicknessRegion() override { return regionOf(state_.state().thicknessRegion); }
    RegionPointer getOffsetRegion() override { return regionOf(state_.state().offsetRegion); }
    std::uint32_t getGlobalAttributeId() override { return attributeId_.state(); }
    void setGlobalAttributeId(std::uint32_t id) override;

    bool isMaxThicknessSet() override { return thickness_.state().maximumSet; }
    Zyn::EOM::SettedFloatValue getMaxThickness() override { return thickness_.state().maximum; }
    void setMaxThickness(const Zyn::EOM::SettedFloatValue& maximum) override;
    bool isToleranceSet() override { return thickness_.state().toleranceSet; }
    Zyn::EOM::SettedFloatValue getTolerance() override { return thickness_.state().tolerance; }
    void setTolerance(const Zyn::EOM::SettedFloatValue& tolerance) override;
    void setThicknessRegion(const RegionPointer& region) override;
    void setOffsetRegion(const RegionPointer& region) override;
    void clearThickness() override;
    void clearOffset() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMFacePairsCollectionInterface> getFacePairsCollection() override;

    void addFacePairs(const Zyn::EOM::FacePairs& pairs) override;
    Zyn::EOM::FacePairs getFacePairs() override;
    void removeFacePairs(const Zyn::ZynSequence<std::int32_t>& positions) override;
    std::int32_t getFacePairCount() override {
        return static_cast<std::int32_t>(thickness_.state().facePairs.size());
    }

    // Host side: a constant thickness and offset, or fields (a region's id; none: constant).
    void setConstant(Zyn::EOM::SectionValue thickness, Zyn::EOM::SectionValue offset);
    void setFields(ObjectId thicknessRegion, ObjectId offsetRegion);
    // One constant value, the other left as it is (a thickness replaces a thickness field).
    void setConstantThickness(Zyn::EOM::SectionValue thickness);
    void setConstantOffset(Zyn::EOM::SectionValue offset);
    bool definesThickness() const;
    bool definesOffset() const { return state_.state().offsetSet; }
    // The broken associations, live ones only, in the order they broke; a write keeps the
    // associations of the list and answers whether the list changed.
    Zyn::EOM::IEOMObjectSequence brokenAssociations() const;
    bool setBrokenAssociations(const Zyn::EOM::IEOMObjectSequence& associations);
    // An association is noted once.
    void noteBrokenAssociation(ObjectId association);
    // A suppressed section stays in the model but takes no part in it (`isActive` answers false)
    // until it is resumed.
    bool isActive() override { return live() && !suppressed_.state(); }
    bool isSuppressed() const { return suppressed_.state(); }
    void setSuppressed(bool suppressed);

  private:
    RegionPointer regionOf(ObjectId region) const;
    void write(const ShellSectionState& next);

    void writeThickness(const ShellThicknessState& next);

    Journaled<ShellSectionState> state_{this};
    Journaled<std::uint32_t> attributeId_{this, 0};
    Journaled<ShellThicknessState> thickness_{this};
    Journaled<bool> suppressed_{this, false};
};

struct ShellSectionEntityState {
    bool descriptionSet = false;
    icu::UnicodeString description;
};

class ShellSectionEntity final
    : public AssignableEntity<drovek::vorla::plugin::modeling::IShellSectionPropertyEntityInterface,
                              drovek::vorla::plugin::modeling::IValidationDataInterface> {
  public:
    using SettedFloatValue = drovek::vorla::plugin::modeling::SettedFloatValue;

    explicit ShellSectionEntity(icu::UnicodeString typeKey) : AssignableEntity(std::move(typeKey)) {}
    bool isAssignBlocked() override;
    bool isValid() override { return !isAssignBlocked(); }
    bool isDescriptionSet() override { return entity_.state().descriptionSet; }
    icu::UnicodeString getDescription() override { return entity_.state().description; }
    void setDescription(const icu::UnicodeString& description) override;
    bool isThicknessSet() override;
    SettedFloatValue getThickness() override;
    bool setThickness(const SettedFloatValue& thickness) override;
    bool isOffsetSet() override;
    SettedFloatValue getOffset() override;
    bool setOffset(const SettedFloatValue& offset) override;

  protected:
    const EntityProperties& properties() const override;

  private:
    ShellSectionObject* section() const;

    Journaled<ShellSectionEntityState> entity_{this};
};

class BehaviorPropertyObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMBehaviorPropertyInterface, Zyn::EOM::IBehaviorPropertyInterface> {
  public:
    explicit BehaviorPropertyObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
};

class BehaviorPropertyEntity final
    : public AssignableEntity<drovek::vorla::plugin::modeling::IBaseEntityInterface> {
  public:
    explicit BehaviorPropertyEntity(icu::UnicodeString typeKey) : AssignableEntity(std::move(typeKey)) {}
};

}  // namespace host
