#include "host/solver/deckattributes.h"

#include <algorithm>
#include <optional>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/properties.h"
#include "host/api/units/unitcodes.h"

namespace host::deck {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// Fields of a MAT1 card after its id, and of a PSHELL card after its id.
constexpr std::size_t kId = 0;
constexpr std::size_t kModulus = 1;
constexpr std::size_t kShearModulus = 2;
constexpr std::size_t kPoisson = 3;
constexpr std::size_t kDensity = 4;
constexpr std::size_t kStructuralDamping = 7;
constexpr std::size_t kThickness = 2;

template <typename Target>
Zyn::ZynSmartPointer<Target> as(const EntityPointer& entity) {
    Zyn::ZynSmartPointer<Target> out;
    out.narrowFrom(entity.target(), false);
    return out;
}

bool isLeftOut(const std::vector<std::string>& leftOut, CardKind kind) {
    return std::find(leftOut.begin(), leftOut.end(), nameOf(kind)) != leftOut.end();
}

std::optional<double> valueOf(const Card& card, std::size_t index) {
    return card.isBlank(index) ? std::nullopt : std::optional<double>(card.real(index));
}

// A new entity of `typeKey` named `name`, with the model's next attribute id given through
// `giveId`, appended to `made`; empty when the host makes none.
template <typename Typed, typename Object>
Zyn::ZynSmartPointer<Typed> newAttribute(const char16_t* typeKey, const icu::UnicodeString& name,
                                         void (Object::*giveId)(std::uint32_t),
                                         drovek::vorla::appfw::IEntities& made) {
    const auto factory = ServiceHelper::getEntityFactory();
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityManagerInterface> manager;
    if (factory) {
        manager = factory->getEntityManager(icu::UnicodeString(typeKey));
    }
    const auto entity = manager ? manager->createEntity(name, {}) : EntityPointer();
    auto typed = as<Typed>(entity);
    const auto object = as<Object>(entity);
    if (!typed || !object) {
        return {};
    }
    if (const auto id = ModelingIDHelper::getNextGlobalAttributeID(as<Zyn::EOM::IEOMObjectInterface>(entity));
        id != 0) {
        ((*object).*giveId)(static_cast<std::uint32_t>(id));
    }
    made.push_back(entity);
    return typed;
}

icu::UnicodeString nameFor(const icu::UnicodeString& fileName, const char* what, const Card& card) {
    auto name = fileName;
    name += icu::UnicodeString::fromUTF8(std::string(" ") + what + " " + std::to_string(card.integer(kId)));
    return name;
}

void fillMaterial(modeling::ILineIsoMaterialEntityInterface& material, const Card& card,
                  const DeckScales& scales) {
    // Two of modulus, shear modulus and ratio give the third: E = 2 G (1 + nu).
    auto modulus = valueOf(card, kModulus);
    auto poisson = valueOf(card, kPoisson);
    const auto shear = valueOf(card, kShearModulus);
    if (!modulus && shear && poisson) {
        modulus = 2.0 * *shear * (1.0 + *poisson);
    } else if (!poisson && shear && modulus && *shear != 0.0) {
        poisson = *modulus / (2.0 * *shear) - 1.0;
    }
    const auto set = [&](modeling::MaterialFamily family, std::optional<double> value, double scale,
                         std::uint16_t unit) {
        if (value) {
            material.setValue(family, 0, 0, {*value * scale, unit});
        }
    };
    set(modeling::MaterialFamily::Elasticity, modulus, scales.stress, UnitCode::Stress);
    set(modeling::MaterialFamily::Poisson, poisson, 1.0, UnitCode::None);
    set(modeling::MaterialFamily::Density, valueOf(card, kDensity), scales.density, UnitCode::Density);
    set(modeling::MaterialFamily::Damping, valueOf(card, kStructuralDamping), 1.0, UnitCode::None);
}

void fillShellSection(modeling::IShellSectionPropertyEntityInterface& section, const Card& card,
                      const DeckScales& scales) {
    if (const auto thickness = valueOf(card, kThickness)) {
        (void)section.setThickness({*thickness * scales.length, UnitCode::Length});
    }
}

}  // namespace

void makeAttributes(const BulkData& data, const DeckScales& scales, const icu::UnicodeString& fileName,
                    const std::vector<std::string>& leftOut, drovek::vorla::appfw::IEntities& made) {
    for (const auto& card : data.cards) {
        if (isLeftOut(leftOut, card.kind)) {
            continue;
        }
        if (card.kind == CardKind::Mat1) {
            if (const auto material = newAttribute<modeling::ILineIsoMaterialEntityInterface>(
                    entitytype::LineIsoMaterial, nameFor(fileName, "material", card),
                    &Zyn::EOM::IEOMMaterialInterface::setMaterialId, made)) {
                fillMaterial(*material, card, scales);
            }
        } else if (card.kind == CardKind::PShell) {
            if (const auto section = newAttribute<modeling::IShellSectionPropertyEntityInterface>(
                    entitytype::ShellSectionProperty, nameFor(fileName, "section", card),
                    &Zyn::EOM::IEOMShellSectionPropertyInterface::setGlobalAttributeId, made)) {
                fillShellSection(*section, card, scales);
            }
        }
    }
}

}  // namespace host::deck
