/*
 * Makes gravity loads from the deck's GRAV cards. makeGravityLoads takes the cards' vectors in the
 * basic system, scales them to model units and to the factor of a load set that uses the card, and
 * drops those that are zero or not finite. makeGravityLoad then creates the load entity, sets its
 * magnitude and direction, gives it an attribute id and has applyToModel apply it to the whole
 * model. Load and application are returned together with the set they belong to.
 */
#include "host/solver/deckgravity.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/gravityload.h"
#include "host/api/options/defaultoptions.h"
#include "host/api/options/gravitysettings.h"
#include "host/api/units/unitcodes.h"

namespace host::deck {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Point = Zyn::ZynDouble3DPoint;

constexpr std::size_t SetField = 0;
// How far a unit direction may lie from an axis and still be that axis' direction.
constexpr double AxisTolerance = 1e-12;
// The low half of a model-wide id is the attribute id solvers know a load by.
constexpr std::int64_t AttributeIdMask = 0xFFFFFFFF;

// Expects a unit vector. The position in AxisDirections is used directly as a gravity::Direction,
// so the two must keep the same order; a direction that matches no axis is a free vector.
std::int32_t directionIndexOf(const Point& direction) {
    const auto& axes = gravity::AxisDirections;
    const auto axis = std::find_if(axes.begin(), axes.end(),
                                   [&](const Point& a) { return a.distanceTo(direction) <= AxisTolerance; });
    return static_cast<std::int32_t>(axis == axes.end()
                                         ? gravity::Direction::FreeVector
                                         : static_cast<gravity::Direction>(axis - axes.begin()));
}

// The load's application to the whole model, as the gravity tool makes it.
EntityPointer applyToModel(const Zyn::ZynSmartPointer<modeling::IGravityEntityInterface>& load,
                           const EntityPointer& loadEntity) {
    auto apply = ServiceHelper::getEntityFactory()->createRelatedEntity(
        icu::UnicodeString(entitytype::ApplyModelLoad), load->getName(), loadEntity);
    if (const auto application = as<modeling::IApplyModelLoadEntityInterface>(apply)) {
        application->setLoad(loadEntity);
    }
    return apply;
}

// The acceleration must be finite and not zero, because it is divided by its length;
// makeGravityLoads filters out the rest. (0, 0, -9.81) gives magnitude 9.81 and direction (0, 0,
// -1).
DeckGravity makeGravityLoad(const Point& acceleration, const icu::UnicodeString& name) {
    DeckGravity made;
    const auto entity = ServiceHelper::getEntityFactory()->createEntity(
        icu::UnicodeString(entitytype::GravityLoad), name, {}, false);
    const auto load = as<modeling::IGravityEntityInterface>(entity);
    if (!load) {
        return made;
    }
    const double magnitude = acceleration.length();
    const Point direction = acceleration * (1.0 / magnitude);
    load->setConstant(modeling::SettedFloatValue(options::StandardGravity, UnitCode::Acceleration));
    load->setUnitMode(static_cast<std::int32_t>(gravity::UnitMode::Acceleration));
    load->setAcceleration(modeling::SettedFloatValue(magnitude, UnitCode::Acceleration), direction,
                          directionIndexOf(direction));
    if (const auto object = as<Zyn::EOM::IEOMLoadInterface>(entity)) {
        // An id of 0 is not used, and the load then keeps the attribute id it has. Otherwise the
        // low 32 bits are set: 0x200000005 gives 5.
        const auto id = ModelingIDHelper::getNextGlobalAttributeID(as<Zyn::EOM::IEOMObjectInterface>(object));
        if (id != 0) {
            object->setAttributeId(static_cast<std::uint32_t>(id & AttributeIdMask));
        }
    }
    made.load = entity;
    made.application = applyToModel(load, entity);
    return made;
}

}  // namespace

std::vector<DeckGravity> makeGravityLoads(const BulkData& data, const DeckScales& scales,
                                          const icu::UnicodeString& fileName,
                                          const std::vector<std::string>& leftOut) {
    std::vector<DeckGravity> made;
    if (isLeftOut(leftOut, CardKind::Grav)) {
        return made;
    }
    const LoadCombinations combinations(data, leftOut);
    const auto cards = data.cardsOf(CardKind::Grav);
    // Parallel to cards: vectors[i] belongs to cards[i].
    const auto vectors = basicLoadVectors(data, cards, GravityLayout);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // One card can yield several loads, one for each share of its set. A vector of length 9810
        // with an acceleration scale of 0.001 and a factor of 2 gives 19.62.
        for (const auto& share : combinations.sharesOf(cards[i]->integer(SetField))) {
            const Point acceleration = vectors[i] * (scales.acceleration * share.factor);
            if (!std::isfinite(acceleration.length()) || acceleration.length() == 0.0) {
                continue;
            }
            auto name = fileName;
            name += icu::UnicodeString::fromUTF8(" gravity " + std::to_string(share.set));
            auto gravity = makeGravityLoad(acceleration, name);
            if (gravity.load) {
                gravity.set = share.set;
                made.push_back(std::move(gravity));
            }
        }
    }
    return made;
}

}  // namespace host::deck
