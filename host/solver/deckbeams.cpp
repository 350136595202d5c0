/*
 * Turns bar and beam section cards into model shapes, then gives those shapes to the elements that
 * use them. Shapes have to be made first, because the map from property id to shape is what the
 * assignment step works from. Cards that list section values go through a table of fields, units
 * and length powers, while cards that name a form have their dimensions read in sequence. Lengths
 * are converted to the model's units as the cards are read, so assignment rescales nothing. A card
 * that yields no shape is passed over without a message, and so are its elements.
 */
#include "host/solver/deckbeams.h"

#include <array>
#include <optional>
#include <utility>

#include "host/api/base/servicehelper.h"
#include "host/api/keys/assignment.h"
#include "host/api/model/eommodel.h"
#include "host/api/properties/attributeassigning.h"
#include "host/api/properties/beams.h"
#include "host/api/session/persistence.h"
#include "host/api/units/unitcodes.h"
#include "host/geometry/beamsections.h"
#include "host/import/deckfields.h"

namespace host::deck {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// Fields of a section card after its name: its id, its material, its group and its type, then
// (after four fields left blank) the dimensions of its first end.
constexpr std::size_t SectionType = 3;
// The type in field 3 and the blanks in 4 to 7 put dimension d of the first end at field 8 + d.
constexpr std::size_t FirstDimension = 8;

// Where a PBAR or PBEAM card gives each section value of its first end, and the power of length
// each is measured in.
struct NumericField {
    modeling::BeamNumericValue value;
    std::size_t field;
    int lengthPower;
    std::uint16_t unit;
};
constexpr int AreaPower = 2;
constexpr int MomentPower = 4;
constexpr std::array<NumericField, 4> BarValues{{
    {modeling::BeamNumericValue::AreaOfCrossSection, 2, AreaPower, UnitCode::Area},
    {modeling::BeamNumericValue::AreaMomentOfInertiaInPlane1, 3, MomentPower, UnitCode::SecondMomentOfArea},
    {modeling::BeamNumericValue::AreaMomentOfInertiaInPlane2, 4, MomentPower, UnitCode::SecondMomentOfArea},
    {modeling::BeamNumericValue::TorsionalStiffness, 5, MomentPower, UnitCode::SecondMomentOfArea},
}};
// PBEAM gives the product of inertia in field 5, which moves the torsional stiffness to 6. The bar
// table reads torsion from 5, so the two layouts cannot stand in for each other.
constexpr std::array<NumericField, 5> BeamValues{{
    {modeling::BeamNumericValue::AreaOfCrossSection, 2, AreaPower, UnitCode::Area},
    {modeling::BeamNumericValue::AreaMomentOfInertiaInPlane1, 3, MomentPower, UnitCode::SecondMomentOfArea},
    {modeling::BeamNumericValue::AreaMomentOfInertiaInPlane2, 4, MomentPower, UnitCode::SecondMomentOfArea},
    {modeling::BeamNumericValue::AreaProductOfInertia, 5, MomentPower, UnitCode::SecondMomentOfArea},
    {modeling::BeamNumericValue::TorsionalStiffness, 6, MomentPower, UnitCode::SecondMomentOfArea},
}};

// A field's number, whether the card reads it as a number or keeps it as text; none when blank.
std::optional<double> numberOf(const Card& card, std::size_t index) {
    if (card.isBlank(index)) {
        return std::nullopt;
    }
    const auto text = card.text(index);
    return text.empty() ? std::optional<double>(card.real(index)) : readReal(text);
}

// Multiplies `scale` in `times` times: 0.001 with 4 gives 1e-12, and any scale with 0 gives 1.
double power(double scale, int times) {
    double out = 1.0;
    for (int i = 0; i < times; ++i) {
        out *= scale;
    }
    return out;
}

template <std::size_t Count>
EntityPointer numericShape(const Card& card, const std::array<NumericField, Count>& layout,
                           const DeckScales& scales, const icu::UnicodeString& name) {
    auto entity = newEntity(entitytype::BeamShapeNumeric, name);
    const auto shape = as<modeling::IBeamShapeNumericEntityInterface>(entity);
    if (!shape) {
        return {};
    }
    for (const auto& [value, field, lengthPower, unit] : layout) {
        // A blank field makes no call, so that value stays as the new shape had it instead of
        // being written as zero. An area of 200 with a length scale of 0.001 is stored as 200 *
        // 1e-6 = 0.0002.
        if (const auto number = numberOf(card, field)) {
            (void)shape->setValue(value, {true, *number * power(scales.length, lengthPower), unit});
        }
    }
    return entity;
}

// A standard shape of the card's type with the dimensions of its first end; none for a type that
// is no form of the catalogue.
EntityPointer standardShape(const Card& card, const DeckScales& scales, const icu::UnicodeString& name) {
    const auto form = sectionFormNamed(cardName(card.text(SectionType)));
    if (!form) {
        return {};
    }
    auto entity = newEntity(entitytype::BeamShapeStandard, name);
    const auto shape = as<modeling::IBeamShapeStandardEntityInterface>(entity);
    if (!shape) {
        return {};
    }
    modeling::SettedFloatValueSequence dimensions;
    // The form, not the card, decides how many dimensions are read. A blank one is stored as 0.0
    // and not skipped, since skipping would move the later dimensions up a place in the sequence.
    for (std::size_t d = 0; d < dimensionCount(*form); ++d) {
        dimensions.push_back(
            {numberOf(card, FirstDimension + d).value_or(0.0) * scales.length, UnitCode::Length});
    }
    (void)shape->setStandardType(static_cast<std::int32_t>(*form));
    (void)shape->setDimensions(dimensions);
    return entity;
}

// The empty result for other kinds is what lets makeBeamShapes walk the whole deck without first
// sorting out the section cards.
EntityPointer shapeOfCard(const Card& card, const DeckScales& scales, const icu::UnicodeString& name) {
    switch (card.kind) {
        case CardKind::PBar:
            return numericShape(card, BarValues, scales, name);
        case CardKind::PBeam:
            return numericShape(card, BeamValues, scales, name);
        case CardKind::PBarL:
        case CardKind::PBeamL:
            return standardShape(card, scales, name);
        default:
            return {};
    }
}

// The container that holds a file's shapes, named after the file; empty when the host makes none.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeContainerInterface> newContainer(
    const icu::UnicodeString& fileName) {
    const auto factory = ServiceHelper::getEOMObjectFactory();
    if (!factory) {
        return {};
    }
    auto name = fileName;
    name += u" beam shapes";
    return as<Zyn::EOM::IEOMBeamShapeContainerInterface>(factory->createObject(
        icu::UnicodeString(objectclass::BeamShapeContainer), name, ServiceHelper::getCurrentModel()));
}

}  // namespace

DeckBeamShapes makeBeamShapes(const BulkData& data, const DeckScales& scales,
                              const icu::UnicodeString& fileName, const std::vector<std::string>& leftOut) {
    DeckBeamShapes shapes;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeContainerInterface> container;
    for (const auto& card : data.cards) {
        if (isLeftOut(leftOut, card.kind)) {
            continue;
        }
        const auto shape = shapeOfCard(card, scales, nameFor(fileName, "beam", card));
        if (!shape) {
            continue;
        }
        // The first card with an id keeps its place in the map. A later card with the same id
        // still has its shape made and put in the container, but elements are assigned the first
        // one.
        shapes.emplace(card.integer(0), shape);
        // Waiting for the first shape keeps a deck without section cards from leaving an empty
        // container in the model. If the container cannot be made, the shapes are still returned,
        // and the next shape tries again.
        if (!container) {
            container = newContainer(fileName);
        }
        if (container) {
            container->addBeamShape(as<Zyn::EOM::IEOMObjectInterface>(shape));
        }
    }
    return shapes;
}

void assignBeamShapes(const DeckBeamShapes& shapes, const std::vector<MadePart>& parts) {
    for (const auto& part : parts) {
        std::map<std::int64_t, Zyn::ZynSequence<std::uint64_t>> byProperty;
        // Position in the part's element list, carried across runs. It must advance for runs
        // without a shape too, or later runs would pick up the wrong ids: after 10 elements of an
        // unknown property, a run of 5 covers positions 10 to 14.
        std::size_t element = 0;
        part.elementProperties.forEachRun([&](std::int64_t property, std::size_t elements) {
            if (!shapes.contains(property)) {
                element += elements;
                return;
            }
            auto& ids = byProperty[property];
            for (const auto end = element + elements; element < end; ++element) {
                ids.push_back(static_cast<std::uint64_t>(part.elementId(element)));
            }
        });
        // Runs of one property were gathered above, so a part gets one assignment for each
        // property even when its elements are scattered. `at` cannot throw here, because
        // properties absent from `shapes` never entered the map.
        for (const auto& [property, elements] : byProperty) {
            const MeshBodyIdMap targets{{part.meshBody, elements}};
            URAssignRecords records;
            AttributeAssigning::instance().assignBeam(as<Zyn::EOM::IEOMObjectInterface>(shapes.at(property)),
                                                      targets, records);
        }
    }
}

}  // namespace host::deck
