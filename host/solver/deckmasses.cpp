/*
 * Makes a host point mass for each CONM2 card whose grid lies in a made part. makePointMasses
 * picks the cards and finds their nodes; makePointMass creates the object, places it on the node's
 * region, wraps it in an entity and fills in the scaled values; containerOf supplies the container
 * that masses of one instance share. A card that fails on the way is left out and the remaining
 * cards are still tried.
 */
#include "host/solver/deckmasses.h"

#include <algorithm>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/pointmasses.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/pointmass.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "host/api/units/unitcodes.h"

namespace host::deck {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// Fields of a CONM2 card after its name: its element id, its grid, its mass, and the lower
// triangle of its inertia (I11, I21, I22, I31, I32, I33).
constexpr std::size_t ElementField = 0;
constexpr std::size_t GridField = 1;
constexpr std::size_t MassField = 3;
constexpr std::size_t I11 = 8;
constexpr std::size_t I21 = 9;
constexpr std::size_t I22 = 10;
// I22 stands before I31 because the triangle is written row by row.
constexpr std::size_t I31 = 11;
constexpr std::size_t I32 = 12;
constexpr std::size_t I33 = 13;

// The instance's point-mass container, made and set up when it has none.
Zyn::ZynSmartPointer<modeling::IPointMassContainerEntityInterface> containerOf(
    const EntityPointer& instance) {
    // Asks for an existing container first, so a second mass in the same instance joins the first
    // one's container. Only a newly created container is set up here.
    const auto manager = as<modeling::IPointMassContainerEntityManagerInterface>(
        ServiceHelper::getEntityFactory()->getEntityManager(entitytype::PointMassContainer));
    if (!manager) {
        return {};
    }
    if (const auto found = manager->getContainer(instance)) {
        return as<modeling::IPointMassContainerEntityInterface>(found);
    }
    auto made = as<modeling::IPointMassContainerEntityInterface>(manager->createContainer(instance));
    if (made) {
        made->setUp();
    }
    return made;
}

// Takes mass and inertia with different scales. From tonnes and millimetres to kilograms and
// metres the mass scale is 1000 and the inertia scale 1000 * 0.001 * 0.001 = 0.001, so a mass of 2
// becomes 2000 and an inertia of 500 becomes 0.5.
modeling::PointMassCommonData valuesOf(const Card& card, const DeckScales& scales,
                                       const icu::UnicodeString& name) {
    const auto value = [&](std::size_t field, double scale, std::uint16_t unit) {
        return modeling::SettedFloatValueWraper(true, card.real(field) * scale, unit);
    };
    modeling::PointMassCommonData data;
    data.name = name;
    data.inertia.mass = value(MassField, scales.mass, UnitCode::Mass);
    data.inertia.lxx = value(I11, scales.inertia, UnitCode::Inertia);
    // The inertia is symmetric, so the lower-triangle terms I21, I31 and I32 serve as xy, xz and
    // yz.
    data.inertia.lxy = value(I21, scales.inertia, UnitCode::Inertia);
    data.inertia.lyy = value(I22, scales.inertia, UnitCode::Inertia);
    data.inertia.lxz = value(I31, scales.inertia, UnitCode::Inertia);
    data.inertia.lyz = value(I32, scales.inertia, UnitCode::Inertia);
    data.inertia.lzz = value(I33, scales.inertia, UnitCode::Inertia);
    return data;
}

EntityPointer makePointMass(const Card& card, const DeckScales& scales, const icu::UnicodeString& name,
                            const GridNodes& nodes) {
    // Needs a non-empty list, which the caller checks. It was looked up for a single grid, so the
    // first entry is the one wanted.
    const auto& [instance, references] = nodes.front();
    const auto container = containerOf(instance);
    const auto factory = ServiceHelper::getEOMObjectFactory();
    // The object is created only once the container and the factory are known to be there, so no
    // mass is made that would have no container to go into.
    const auto pointMass = container && factory
                               ? as<Zyn::EOM::IEOMPointMassInertiaInterface>(factory->createObject(
                                     objectclass::PointMassInertia, name, ServiceHelper::getCurrentModel()))
                               : Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointMassInertiaInterface>();
    const auto regions = PluginHelper::getEomRegionByRefs(references, {});
    if (!pointMass || regions.empty()) {
        return {};
    }
    // One grid gives one location, so the first region is taken.
    pointMass->setLocationRegion(as<Zyn::EOM::IEOMRegionInterface>(regions[0]));
    const auto entity =
        as<modeling::IPointMassEntityInterface>(ServiceHelper::getEntityFactory()->createEntityForObject(
            as<Zyn::EOM::IEOMObjectInterface>(pointMass), entitytype::PointMass));
    if (!entity) {
        return {};
    }
    entity->setUp();
    entity->setCreateOption(modeling::pointmassoption::Alone);
    entity->setPointLocated(false);
    entity->setCommonData(valuesOf(card, scales, name));
    // The model hands out the element id, and 0 means there is none to set. The card's own element
    // id lives on only in the name.
    if (const auto id =
            ModelingIDHelper::getNextAvaialbleElementID(as<Zyn::EOM::IEOMObjectInterface>(pointMass));
        id != 0) {
        pointMass->setElementId(id);
    }
    auto asEntity = as<drovek::vorla::appfw::IEntityInterface>(entity);
    // The link is made from both sides: the mass is told its container here, and the container is
    // given the mass on the next line under the name set with the common data.
    entity->attachToContainer(as<drovek::vorla::appfw::IEntityInterface>(container));
    (void)container->addPointMass(asEntity, entity->getName());
    return asEntity;
}

}  // namespace

void makePointMasses(const BulkData& data, const DeckScales& scales, const icu::UnicodeString& fileName,
                     const std::vector<std::string>& leftOut, const std::vector<MadePart>& parts,
                     drovek::vorla::appfw::IEntities& made) {
    if (std::find(leftOut.begin(), leftOut.end(), nameOf(CardKind::Conm2)) != leftOut.end()) {
        return;
    }
    for (const Card* card : data.cardsOf(CardKind::Conm2)) {
        // A grid that no made part has gives no nodes, and its mass is dropped without a message.
        const auto nodes = nodesOfGrids(parts, {card->integer(GridField)});
        if (nodes.empty()) {
            continue;
        }
        auto name = fileName;
        name += icu::UnicodeString::fromUTF8(" mass " + std::to_string(card->integer(ElementField)));
        if (const auto entity = makePointMass(*card, scales, name, nodes)) {
            made.push_back(entity);
        }
    }
}

}  // namespace host::deck
