/*
 * Resolves coordinate system cards through Frames, once to report the ones that cannot be built
 * and once to create the model's systems. Both passes use the same lookup, so a card that gets a
 * fault in the first gets no object in the second. Frames keep the deck's length unit until the
 * state of a system is written.
 */
#include "host/solver/deckcoordinates.h"

#include <filesystem>

#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/keys/coordinates.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "host/coordinates/coordinatekinds.h"
#include "host/model/frameworkobject.h"
#include "host/solver/deckattributes.h"
#include "host/solver/deckframes.h"

namespace host::deck {

namespace {

constexpr std::size_t SystemId = 0;

CoordinateType typeOf(CardKind kind) {
    switch (kind) {
        case CardKind::Cord2C:
            return CoordinateType::Cylindrical;
        case CardKind::Cord2S:
            return CoordinateType::Spherical;
        default:
            return CoordinateType::Rectangular;
    }
}

// What the system holds: its kind, its origin in the model's units and its axes as the Euler
// angles that turn the basic axes onto them.
CoordSystemState stateOf(const Frame& frame, double lengthScale) {
    // The axes go in as a matrix and come out as angles, so the angle convention is that of
    // UTMPosition. They are directions and take no scale; the origin does, so 2000 at a length
    // scale of 0.001 becomes 2.
    UTMPosition turned;
    turned.setMatrix3(Matrix33(frame.x, frame.y, frame.z).matrix());
    const EulerAngles angles = turned.getEulerAngle();
    CoordSystemState state;
    state.type = static_cast<std::int32_t>(typeOf(frame.kind));
    state.alpha = {true, angles.alpha};
    state.beta = {true, angles.beta};
    state.gamma = {true, angles.gamma};
    state.origin = frame.origin * lengthScale;
    return state;
}

}  // namespace

std::vector<DeckFault> coordinateSystemFaults(const BulkData& data) {
    std::vector<DeckFault> faults;
    Frames frames(data);
    for (const auto& card : data.cards) {
        std::string fault;
        // The kind is tested first so that other cards are never looked up by their first field. A
        // failed lookup leaves its reason in `fault`, which ends the message built below.
        if (!isSystemCard(card.kind) || frames.frame(card.integer(SystemId), fault)) {
            continue;
        }
        auto text = card.place.file < data.files.size()
                        ? std::filesystem::path(data.files[card.place.file]).filename().string()
                        : std::string();
        text.append(", line ").append(std::to_string(card.place.line)).append(": ").append(nameOf(card.kind));
        text.append(" ").append(std::to_string(card.integer(SystemId))).append(": ").append(fault);
        faults.push_back({std::move(text), nameOf(card.kind)});
    }
    return faults;
}

void makeCoordinateSystems(const BulkData& data, const DeckScales& scales, const icu::UnicodeString& fileName,
                           const std::vector<std::string>& leftOut) {
    const auto factory = ServiceHelper::getEOMObjectFactory();
    if (!factory) {
        return;
    }
    // Built from the whole deck, deselected kinds included, so a system given in a deselected one
    // can still be resolved.
    Frames frames(data);
    for (const auto& card : data.cards) {
        std::string fault;
        // The reason for a failure is dropped here; coordinateSystemFaults is where it gets
        // reported.
        const auto frame = isSystemCard(card.kind) && !isLeftOut(leftOut, card.kind)
                               ? frames.frame(card.integer(SystemId), fault)
                               : std::nullopt;
        if (!frame) {
            continue;
        }
        const auto made = factory->createObject(icu::UnicodeString(objectclass::CoordinateSystem),
                                                nameFor(fileName, "coordinate system", card),
                                                ServiceHelper::getCurrentModel());
        // An object that was not made, or is of another class, fails the cast and receives no
        // values.
        if (auto* system = dynamic_cast<CoordSystemObject*>(modelObjectOf(made))) {
            system->setValues(stateOf(*frame, scales.length));
        }
    }
}

}  // namespace host::deck
