#pragma once
// The materials and shell sections a deck defines, made in the model the way the material and
// section tools make theirs: an entity with its model object, a fresh attribute id, and the values
// of the deck's card in the model's units. A material takes its card's modulus, Poisson's ratio,
// density and structural damping; a modulus or ratio the card leaves blank comes from its shear
// modulus. A section takes its card's thickness. The elements that name a property card then get
// its section and material.

#include <unicode/unistr.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/api/base/entityreference.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/model/entity.h"
#include "host/import/bulkdata.h"
#include "host/solver/deckparts.h"

namespace host::deck {

using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// The object's `Target` face, or an empty pointer when it has none.
template <typename Target>
Zyn::ZynSmartPointer<Target> as(const Zyn::ZynIService& object) {
    Zyn::ZynSmartPointer<Target> out;
    out.narrowFrom(object.target(), false);
    return out;
}

// A new entity of `typeKey` named `name`, as the entity manager of its type makes one; empty when
// the host makes none.
EntityPointer newEntity(const char16_t* typeKey, const icu::UnicodeString& name);
// "plate material 1": the file's name, what the card makes, and the card's id.
icu::UnicodeString nameFor(const icu::UnicodeString& fileName, const char* what, const Card& card);
// Whether the client deselected the count of the card's name.
bool isLeftOut(const std::vector<std::string>& leftOut, CardKind kind);

// The entities made of a deck's MAT1 and PSHELL cards, by the card's id.
struct DeckAttributes {
    std::map<std::int64_t, EntityPointer> materials;
    std::map<std::int64_t, EntityPointer> sections;
};

// A part made of a deck: its mesh body with its object id and its mesh, the property card of each
// of its elements, and the entity of the part's instance. Where the model's ids collided with the
// deck's, the node id each of the deck's grids moved to and the deck's id of each element in mesh
// order; both are empty when no id moved, and the mesh then numbers grids and elements as the deck
// does.
struct MadePart {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface> meshBody;
    MeshPtr mesh;
    ElementProperties elementProperties;
    std::int64_t meshBodyId = 0;
    EntityPointer instance;
    std::unordered_map<std::int64_t, std::int64_t> movedNodes;
    std::vector<ElementId> cardElementIds;

    std::size_t elementCount() const { return mesh ? mesh->elementCount() : 0; }
    // The model's id of element `element` (in mesh order), and the deck's.
    ElementId elementId(std::size_t element) const {
        return mesh->elementId(static_cast<std::uint32_t>(element));
    }
    std::int64_t cardElementId(std::size_t element) const {
        return cardElementIds.empty() ? elementId(element) : cardElementIds[element];
    }
    // The node id the part's mesh gives a grid of the deck; none when the part does not have it.
    std::optional<NodeId> nodeOfGrid(std::int64_t grid) const;
};

// The nodes of some grids, grouped by the part that takes each (the first part that has it): the
// part's instance entity and the references of the nodes there, in part order; parts that take none
// are left out.
using GridNodes = std::vector<std::pair<EntityPointer, EntityReferenceSequence>>;
GridNodes nodesOfGrids(const std::vector<MadePart>& parts, const std::set<std::int64_t>& grids);

// Makes the materials and sections of `data`, named after the file and the card's id
// ("plate material 1", "plate section 1"), and appends their entities to `made` in deck order.
// Card names in `leftOut` (deselected by the client) are not made.
DeckAttributes makeAttributes(const BulkData& data, const DeckScales& scales,
                              const icu::UnicodeString& fileName, const std::vector<std::string>& leftOut,
                              drovek::vorla::appfw::IEntities& made);

// Assigns to the elements of each part the shell section of their PSHELL card and the material
// its card names, or the material their solid, bar, beam or rod property card names, as the
// assignment tools assign to elements. An element whose property card is missing, or names a material that
// was not made, gets nothing of it.
void assignAttributes(const BulkData& data, const DeckAttributes& attributes,
                      const std::vector<MadePart>& parts);

}  // namespace host::deck
