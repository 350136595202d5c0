#pragma once
// The properties a user assigns to the model: line-isotropic materials, shell sections and
// behaviour properties, each a model object of its kind (`objectclass::LineIsoMaterial`,
// `objectclass::ShellSection`, `objectclass::BehaviorProperty`) under the entity the browser shows.
// The entity keeps what the property panels show; the model object keeps what solvers read (a
// material's id, a section's thickness and offset, either constant or a field over mesh elements).
//
// A property's persistent object answers the kind it is (`IMaterialInterface`,
// `ISectionPropertyInterface`, `IBehaviorPropertyInterface`): that is how an assignment finds out
// what it assigns. An entity that can be assigned (`IAssignableInterface`) answers whether any
// association still ties it to a target, and keeps the mark the browser shows for it. All of it is
// journaled: undo puts every value back.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {

class IEOMMeshBodyInterface;

// A value of a section with its unit code (1 lengths).
struct SectionValue {
    double value = 0.0;
    std::uint16_t unitCode = 1;
};

// The kinds a property's persistent object answers.
class IMaterialInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PFW.IMaterial",
                                                   {0x5b0e3f1c9a7d4e21, 0x8c4f2a6b1d9e7035}};
    ~IMaterialInterface() override = default;
};

class ISectionPropertyInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PFW.ISectionProperty",
                                                   {0x2e7a9c4b6f1d8053, 0xa31b5e8d7c2f4960}};
    ~ISectionPropertyInterface() override = default;
};

class IBehaviorPropertyInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PFW.IBehaviorProperty",
                                                   {0x7d3c1a9e5b2f4086, 0xc64e8b2a0f9d1375}};
    ~IBehaviorPropertyInterface() override = default;
};

// A material of the model; solvers know it by its id.
class IEOMMaterialInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMMaterial",
                                                   {0x3f8b2d6e1c9a4705, 0x9e2c7b4a6d1f3058}};
    // 0 until one is given.
    virtual std::uint32_t getMaterialId() = 0;
    virtual void setMaterialId(std::uint32_t id) = 0;
    ~IEOMMaterialInterface() override = default;
};

// A value over mesh elements (a section's thickness or offset that varies over its elements): the
// query evaluates it per element id with the argument it answers for the element's mesh body.
class IEOMDiscreteRegionQueryInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMDiscreteRegionQuery",
                                                   {0x6a1e4c9b2d7f3085, 0xb52d8e1a7c4f9063}};
    // The argument the values of a mesh body are evaluated with; 0 for a body the field does not cover.
    virtual std::int64_t argumentFor(const ZynSmartPointer<IEOMMeshBodyInterface>& meshBody) = 0;
    // Writes the element's value into `value` (its unit stays) and answers true; false, `value`
    // untouched, for an element the field has no value for.
    virtual bool evaluate(std::int64_t elementId, std::int64_t argument, SectionValue& value) = 0;
    ~IEOMDiscreteRegionQueryInterface() override = default;
};

class IEOMDiscreteRegionInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMDiscreteRegion",
                                                   {0x1c7f3a9d5e2b4068, 0x8d4a6c2e1f7b9035}};
    virtual ZynSmartPointer<IEOMDiscreteRegionQueryInterface> getQuery() = 0;
    ~IEOMDiscreteRegionInterface() override = default;
};

// A section property of the model (a shell section, a composite zone).
class IEOMSectionPropertyInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMSectionProperty",
                                                   {0x4b9d2f7a1e6c3058, 0xa7e1c5b3d9f2406e}};
    ~IEOMSectionPropertyInterface() override = default;
};

// What a section entry of an attribution may carry beside its section; no host kind answers it yet.
class IEOMSectionPropertyQueryInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMSectionPropertyQuery",
                                                   {0x5e2a8c4f1b7d3069, 0xc83f1d6b2a9e4705}};
    ~IEOMSectionPropertyQueryInterface() override = default;
};

// A shell section: its thickness and offset are either constant or fields over elements.
class IEOMShellSectionPropertyInterface : public IEOMSectionPropertyInterface {
  public:
    using ZynParent = IEOMSectionPropertyInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMShellSectionProperty",
                                                   {0x8f1b3d5a7c2e4096, 0xd26a9c1e4b7f3508}};
    // True when the thickness is one value over the whole section.
    virtual bool hasConstantThickness() = 0;
    virtual SectionValue getThickness() = 0;
    virtual bool hasConstantOffset() = 0;
    virtual SectionValue getOffset() = 0;
    // The fields of a section whose values vary; empty when the value is constant.
    virtual ZynSmartPointer<IEOMDiscreteRegionInterface> getThicknessRegion() = 0;
    virtual ZynSmartPointer<IEOMDiscreteRegionInterface> getOffsetRegion() = 0;
    // The id solvers know the section by; 0 until one is given.
    virtual std::uint32_t getGlobalAttributeId() = 0;
    virtual void setGlobalAttributeId(std::uint32_t id) = 0;
    ~IEOMShellSectionPropertyInterface() override = default;
};

class IEOMBehaviorPropertyInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMBehaviorProperty",
                                                   {0x2a6d9f1c4e8b3075, 0xb19e3c7a5d2f4608}};
    ~IEOMBehaviorPropertyInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

// An entity that assignments tie to targets: a material, a section, a beam.
class IAssignableInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IAssignable",
                                                        {0x9c4e1a7b3d5f2068, 0xe52b8d1c6a9f4073}};
    // True while an association of the model ties the entity to a target.
    virtual bool isAssigned() = 0;
    // The assigned mark the browser shows for the entity.
    virtual void setAssigned(bool assigned) = 0;
    virtual bool isMarkedAssigned() = 0;
    ~IAssignableInterface() override = default;
};

// What an entity says of whether it is fit for an analysis: a material is when it is complete, a
// section when it defines a thickness.
class IValidationDataInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IValidationData",
                                                        {0x2f687e9a89602844, 0x714f396e83524679}};
    virtual bool isValid() = 0;
    ~IValidationDataInterface() override = default;
};

// The value families of a line-isotropic material; each value is set or not, per group (0, 1) and,
// for the families that have them, per index.
enum class MaterialFamily : std::uint8_t {
    Elasticity = 1,
    Poisson = 2,
    Density = 3,
    Damping = 4,
    Expansion = 5,
    Conductivity = 6,
    SpecificHeat = 7,
    ReferenceTemperature = 8,
};

inline constexpr std::uint8_t MaterialFamilyCount = 8;
inline constexpr std::uint8_t MaterialGroupCount = 2;
inline constexpr std::uint8_t MaterialIndexCount = 3;

// What the material panel collects for a new material: its name, a text and an integer value.
struct MaterialParameters {
    icu::UnicodeString name;
    icu::UnicodeString text;
    icu::UnicodeString note;  // kept with the record, not read by the material
    std::uint32_t integer = 0;
};

class ILineIsoMaterialEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ILineIsoMaterialEntity",
                                                        {0x7e3a1c5d9b2f4086, 0xa46c2e8b1d7f3059}};
    virtual void setText(const icu::UnicodeString& text) = 0;
    virtual icu::UnicodeString getText() = 0;
    virtual bool isTextSet() = 0;
    virtual void setInteger(std::uint32_t value) = 0;
    virtual std::uint32_t getInteger() = 0;
    virtual bool isIntegerSet() = 0;
    // A value of a family; the index is 0 for the families without indices. A group or index out
    // of range is never set, and setting it changes nothing.
    virtual void setValue(MaterialFamily family, std::uint8_t group, std::uint8_t index,
                          const SettedFloatValue& value) = 0;
    virtual SettedFloatValue getValue(MaterialFamily family, std::uint8_t group, std::uint8_t index) = 0;
    virtual bool isValueSet(MaterialFamily family, std::uint8_t group, std::uint8_t index) = 0;
    // 0 when the material can be assigned; another state while it is incomplete.
    virtual std::int32_t getState() = 0;
    ~ILineIsoMaterialEntityInterface() override = default;
};

class IShellSectionPropertyEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IShellSectionPropertyEntity", {0x3d8f2a6c1e9b4075, 0xc17a5e3d9b2f4068}};
    // True when the section cannot be assigned: it defines no thickness, neither a constant one
    // nor a field.
    virtual bool isAssignBlocked() = 0;
    // What the section panel edits, each set or not: a description, and the constant thickness
    // and offset of the section's model object. A value setter refuses a value that is not finite,
    // changing nothing, and answers false.
    virtual bool isDescriptionSet() = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    virtual bool isThicknessSet() = 0;
    virtual SettedFloatValue getThickness() = 0;
    virtual bool setThickness(const SettedFloatValue& thickness) = 0;
    virtual bool isOffsetSet() = 0;
    virtual SettedFloatValue getOffset() = 0;
    virtual bool setOffset(const SettedFloatValue& offset) = 0;
    ~IShellSectionPropertyEntityInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
