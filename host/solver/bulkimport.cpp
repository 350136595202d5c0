// The host's import of bulk-data decks: reads a deck with the host's reader, reports its scan to
// the client, settles colliding ids with the client's answer and makes a part with its mesh for the
// file, or for each of its properties, the deck's materials, shell sections and beam shapes, its
// coordinate systems, loads, pressures, enforced displacements, constraints, gravity, point masses
// and connectors, and the scenario its solution statement asks for; it answers the model's
// assembly, which holds the parts.

#include <malloc.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/pathutils.h"
#include "host/api/base/servicehelper.h"
#include "host/api/keys/parts.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/solver/zyniimportbulkinterface.h"
#include "host/import/deckreader.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/parts/partobjects.h"
#include "host/solver/deckattributes.h"
#include "host/solver/deckbeams.h"
#include "host/solver/deckconnectors.h"
#include "host/solver/deckcoordinates.h"
#include "host/solver/deckdisplacements.h"
#include "host/solver/deckdynamicloads.h"
#include "host/solver/deckgravity.h"
#include "host/solver/deckloads.h"
#include "host/solver/deckmasses.h"
#include "host/solver/deckparts.h"
#include "host/solver/deckpressure.h"
#include "host/solver/deckscenario.h"

namespace host {
namespace {

namespace bulk = Zyn::Nalv::ImportBulk;
using deck::BulkData;

icu::UnicodeString unicode(const std::string& text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Makes one record per card name, all carrying the name of the deck's first file. The `selected`
// field is not set here: the records go to the client's preview, and `deselected` reads the field
// afterwards.
bulk::CardCountRecords cardCounts(const BulkData& data) {
    bulk::CardCountRecords counts;
    const auto file =
        data.files.empty() ? std::string() : std::filesystem::path(data.files.front()).filename().string();
    for (const auto& count : data.counts) {
        bulk::CardCountRecord record;
        record.name = unicode(count.name);
        record.count = count.count;
        record.faulty = count.faulty ? 1 : 0;
        record.file = unicode(file);
        // Faults are matched to a count by card name, so two faults under GRID give the GRID
        // record a fault count of 2, whatever the number of GRID cards.
        for (const auto& fault : data.faults) {
            record.faults += fault.cardName == count.name ? 1 : 0;
        }
        counts.push_back(record);
    }
    return counts;
}

// Each fault as a record, and as a message of the file; then one message per unknown card name.
void reportFaults(const BulkData& data, bulk::ImportOutputs& outputs) {
    for (const auto& fault : data.faults) {
        bulk::LongDetailRecord record;
        record.message = unicode(fault.text);
        record.card = unicode(fault.cardName);
        outputs.longDetails.push_back(record);
        outputs.messages.push_back(record.message);
    }
    const auto file =
        data.files.empty() ? std::string() : std::filesystem::path(data.files.front()).filename().string();
    for (const auto& count : data.counts) {
        if (!count.known) {
            const auto skipped =
                unicode(file + ": " + std::to_string(count.count) + " " + count.name + " cards skipped");
            // Cards of unknown name do not stop the import. They are listed with the file's
            // messages and also shown as a warning, for example "plate.dat: 4 ABC cards skipped".
            outputs.messages.push_back(skipped);
            MessageHandler::showMessage(skipped, Severity::Warning);
        }
    }
}

// Faults found after the reader's: each goes with the others, and flags the count of its card.
void refuseCards(BulkData& data, std::vector<deck::DeckFault> faults) {
    for (auto& fault : faults) {
        for (auto& count : data.counts) {
            // The old flag is kept by the "or", so a count that an earlier fault marked stays
            // faulty when this fault names another card.
            count.faulty = count.faulty || count.name == fault.cardName;
        }
        // The move comes after the loop over the counts, because that loop still compares the
        // fault's card name.
        data.faults.push_back(std::move(fault));
    }
}

// Once the parts have taken what they keep of the deck's arrays, and once their meshes have built
// their indexes, what was freed is given back. The host keeps freed memory for passes that run again
// and again; a deck is read once, and a large one frees more than what the import makes next takes.
void giveBackFreedMemory() {
#if defined(__GLIBC__)
    (void)malloc_trim(0);
#endif
}

// Gathers the node and element ids of all mesh bodies in the live model, with the largest of each,
// for finding collisions and choosing new ids. Without a live model the sets stay empty.
deck::ModelIds modelIds() {
    deck::ModelIds ids;
    const ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return ids;
    }
    for (ModelObject* object : store->ofType(icu::UnicodeString(objectclass::MeshBody))) {
        const auto* body = dynamic_cast<MeshBodyObject*>(object);
        if (body == nullptr || !body->mesh()) {
            continue;
        }
        const Mesh& mesh = *body->mesh();
        ids.nodes.insert(mesh.nodeIds().begin(), mesh.nodeIds().end());
        ids.elements.insert(mesh.elementIds().begin(), mesh.elementIds().end());
        // The explicit type argument lets `std::max` compare the 64-bit running maximum with a
        // mesh id of another integer type.
        ids.largestNode = std::max<std::int64_t>(ids.largestNode, mesh.maxNodeId());
        ids.largestElement = std::max<std::int64_t>(ids.largestElement, mesh.maxElementId());
    }
    return ids;
}

// Names are turned back into UTF-8 because `isLeftOut` compares them with the card kind's name as
// plain strings.
std::vector<std::string> deselected(const bulk::CardCountRecords& counts) {
    std::vector<std::string> names;
    for (const auto& count : counts) {
        if (count.selected == 0) {
            names.push_back(utf8(count.name));
        }
    }
    return names;
}

// The point masses and connectors that stand on the parts' nodes.
void makeOnNodes(const BulkData& data, const deck::DeckScales& scales, const icu::UnicodeString& name,
                 const std::vector<std::string>& leftOut, const std::vector<deck::MadePart>& made) {
    // This list lives only for the call: the point masses gathered in it are not added to the
    // import's outputs.
    drovek::vorla::appfw::IEntities pointMasses;
    deck::makePointMasses(data, scales, name, leftOut, made, pointMasses);
    deck::makeConnectors(data, scales, name, leftOut, made);
}

class BulkImport final : public Zyn::Framework::ZynObjectImpl<bulk::ZynIImportBulkInterface> {
  public:
    void importFile(Zyn::ZynResult_22_3& result, const icu::UnicodeString& path, std::uint32_t option,
                    const void* /*reserved*/, const UnitSystemData& fileUnits,
                    const UnitSystemData& baseUnits,
                    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelInterface>& /*model*/,
                    const Zyn::ZynSmartPointer<bulk::ZynIImportBulkPreviewInterface>& preview, bool askUser,
                    const Zyn::ZynSmartPointer<Zyn::Nalv::ZynINalvUserQueryInterface>& query,
                    bulk::ImportOutputs& outputs) override {
        // When the user is not to be asked, an empty query is passed on, and `settleIds` then
        // falls back to offsetting all ids.
        run(result, path, option, fileUnits, baseUnits, preview, askUser ? query : Query(), outputs, true);
    }

    void previewFile(Zyn::ZynResult_22_3& result, const icu::UnicodeString& path, std::uint32_t option,
                     const void* /*reserved*/, const UnitSystemData& fileUnits,
                     const UnitSystemData& baseUnits,
                     const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelInterface>& /*model*/,
                     const Zyn::ZynSmartPointer<bulk::ZynIImportBulkPreviewInterface>& preview,
                     bool /*askUser*/,
                     const Zyn::ZynSmartPointer<Zyn::Nalv::ZynINalvUserQueryInterface>& /*query*/,
                     bulk::ImportOutputs& outputs) override {
        // A preview stops before ids are settled, so it needs no query; the last argument keeps
        // `run` from making anything in the model.
        run(result, path, option, fileUnits, baseUnits, preview, Query(), outputs, false);
    }

  private:
    using Query = Zyn::ZynSmartPointer<Zyn::Nalv::ZynINalvUserQueryInterface>;

    static void run(Zyn::ZynResult_22_3& result, const icu::UnicodeString& path, std::uint32_t option,
                    const UnitSystemData& fileUnits, const UnitSystemData& baseUnits,
                    const Zyn::ZynSmartPointer<bulk::ZynIImportBulkPreviewInterface>& preview,
                    const Query& query, bulk::ImportOutputs& outputs, bool make);
    static bool settleIds(std::vector<deck::PartPlan>& parts, const Query& query);
    static std::vector<deck::MadePart> makeParts(std::vector<deck::PartPlan> parts,
                                                 bulk::ImportOutputs& outputs);
    // The deck's load, constraint, gravity and dynamic load events, each listed in `outputs`.
    static deck::DeckEvents makeEvents(const deck::BulkData& data, const deck::DeckScales& scales,
                                       const icu::UnicodeString& name,
                                       const std::vector<std::string>& leftOut,
                                       const std::vector<deck::MadePart>& made, bulk::ImportOutputs& outputs);
};

// Runs both the preview and the import. Everything up to the preview report only reads and checks
// the deck; the model changes after that, and only when `make` is set, the deck is well formed and
// the client did not stop. The steps after that depend on each other: ids are settled on the
// plans, meshes are built from the plans, and attributes, loads and masses then refer to the made
// parts.
void BulkImport::run(Zyn::ZynResult_22_3& result, const icu::UnicodeString& path, std::uint32_t option,
                     const UnitSystemData& fileUnits, const UnitSystemData& baseUnits,
                     const Zyn::ZynSmartPointer<bulk::ZynIImportBulkPreviewInterface>& preview,
                     const Query& query, bulk::ImportOutputs& outputs, bool make) {
    const std::filesystem::path file(utf8(path));
    auto data = deck::DeckReader::readFile(file);
    const auto scales = deck::DeckScales::between(fileUnits, baseUnits);
    std::string fault;
    deck::placeGridsInBasicSystem(data, scales.length, fault);
    // Faults in the coordinate systems take precedence. When there are any, the text that placing
    // the grids may have left in `fault` is not added; otherwise it becomes one fault under GRID,
    // headed by the file's name.
    if (auto systems = deck::coordinateSystemFaults(data); !systems.empty()) {
        refuseCards(data, std::move(systems));
    } else if (!fault.empty()) {
        data.faults.push_back({file.filename().string() + ": " + fault, "GRID"});
    }
    const bool perProperty = option == bulk::PartPerProperty;
    const auto name = fileNameOf(path);
    // A malformed deck is not counted. The preview figures are then worked out from empty part
    // counts, so the client still gets a report with the faults in it.
    const auto counts = data.isMalformed() ? deck::PartCounts{} : deck::countParts(data, perProperty);
    const deck::DeckPreview figures = deck::previewOf(data, counts, scales);
    reportFaults(data, outputs);
    // The records are built after the last fault has been added, since they carry the number of
    // faults and the faulty flag of each card name.
    auto cards = cardCounts(data);
    bool stop = false;
    if (preview) {
        // The preview call gets a result of its own, so whatever it reports there does not become
        // the result of the import.
        Zyn::ZynResult_22_3 heard;
        preview->reportPreview(heard, cards, outputs.longDetails, outputs.messages, figures.split,
                               figures.extents, figures.properties, figures.loads, nullptr, stop);
    }
    // Failure is set only after the preview call, so that the client receives the faults that
    // explain it.
    if (data.isMalformed()) {
        result = Zyn::ZynResult_22_3::failure();
        return;
    }
    result = {};
    // A stop asked for by the client and a plain preview both end here as success, with nothing
    // made.
    if (stop || !make) {
        return;
    }
    // Read after the preview, because the client deselects card names in the records handed to it.
    // Each later step gets this list and skips the cards in it.
    const auto leftOut = deselected(cards);
    auto parts = deck::planParts(data, perProperty, name, leftOut);
    giveBackFreedMemory();
    // Ids must be settled while the parts are still plans, because `makeParts` moves their arrays
    // into the meshes.
    if (!settleIds(parts, query)) {
        result = Zyn::ZynResult_22_3::failure();
        return;
    }
    const auto made = makeParts(std::move(parts), outputs);
    giveBackFreedMemory();
    const auto attributes = deck::makeAttributes(data, scales, name, leftOut, outputs.attributes);
    // Materials and sections have to exist before this step, which looks them up by card id for
    // the elements of each made part.
    deck::assignAttributes(data, attributes, made);
    deck::assignBeamShapes(deck::makeBeamShapes(data, scales, name, leftOut), made);
    deck::makeCoordinateSystems(data, scales, name, leftOut);
    const auto events = makeEvents(data, scales, name, leftOut, made, outputs);
    makeOnNodes(data, scales, name, leftOut, made);
    // The scenario comes last because it takes the events made above, along with damping tables
    // made here from the same deck.
    outputs.scenario = deck::makeScenario(
        data, {name, scales, leftOut, deck::makeDampingTables(data, scales, name, leftOut)}, events);
}

deck::DeckEvents BulkImport::makeEvents(const deck::BulkData& data, const deck::DeckScales& scales,
                                        const icu::UnicodeString& name,
                                        const std::vector<std::string>& leftOut,
                                        const std::vector<deck::MadePart>& made,
                                        bulk::ImportOutputs& outputs) {
    auto events = deck::makeLoadsAndConstraints(data, scales, name, leftOut, made);
    // Pressure loads are merged into the list of ordinary loads, so later readers of the events
    // find both in one place. The two calls after this loop add to `events` themselves.
    for (auto& pressure : deck::makePressureLoads(data, scales, name, leftOut, made)) {
        events.loads.push_back(std::move(pressure));
    }
    deck::makeEnforcedDisplacements(data, scales, name, leftOut, made, events);
    deck::makeDynamicLoads(data, scales, name, leftOut, made, events);
    events.gravity = deck::makeGravityLoads(data, scales, name, leftOut);
    // The outputs list loads first, then enforced constraints, dynamic loads and constraints.
    // Gravity follows in a loop of its own because its entries are records with a `load` member,
    // not pairs of set and event.
    for (const auto* kind :
         {&events.loads, &events.enforcedConstraints, &events.dynamicLoads, &events.constraints}) {
        for (const auto& [set, event] : *kind) {
            outputs.events.push_back(event);
        }
    }
    for (const auto& gravity : events.gravity) {
        outputs.events.push_back(gravity.load);
    }
    return events;
}

// Returns false when the import is to be given up. Parts whose ids do not collide with the model's
// are left untouched, and the client is not asked.
bool BulkImport::settleIds(std::vector<deck::PartPlan>& parts, const Query& query) {
    const auto model = modelIds();
    if (!deck::collides(parts, model)) {
        return true;
    }
    // The answer starts as offsetting all ids, which is what holds when there is no query to ask.
    Zyn::ZynAny_22_3 answer(bulk::OffsetAll);
    if (query) {
        query->query(bulk::IdConflictQuestion, Zyn::ZynAny_22_3(), answer);
    }
    std::int32_t choice = bulk::OffsetAll;
    // An answer that cannot be read as a number counts as a cancel, just like the cancel choice
    // itself.
    if (!(answer >>= choice) || choice == bulk::CancelImport) {
        return false;
    }
    // The deck's own ids are put aside before either change below, as loads and properties in the
    // deck still refer to them. Any choice other than renumbering the colliding ids leads to the
    // offset.
    deck::keepDeckIds(parts);
    if (choice == bulk::RenumberColliding) {
        deck::renumberColliding(parts, model);
    } else {
        deck::offsetAll(parts, model);
    }
    return true;
}

// Turns each plan into a part of the model and keeps what later steps need to find deck items in
// it. The plans are taken by value because their arrays are moved out.
std::vector<deck::MadePart> BulkImport::makeParts(std::vector<deck::PartPlan> parts,
                                                  bulk::ImportOutputs& outputs) {
    std::int64_t nodes = 0;
    std::int64_t elements = 0;
    const auto count = static_cast<std::int64_t>(parts.size());
    std::vector<deck::MadePart> made;
    for (auto& plan : parts) {
        // Sizes are added up here, and the grid map below is filled, before the arrays move into
        // the mesh.
        nodes += static_cast<std::int64_t>(plan.arrays.nodeIds.size());
        elements += static_cast<std::int64_t>(plan.arrays.elementIds.size());
        deck::MadePart part;
        part.elementProperties = std::move(plan.elementProperties);
        for (std::size_t n = 0; n < plan.gridIds.size(); ++n) {
            // Grid and node ids pair up by position. If grid 5 was offset by 1000, the entry is 5
            // to 1005. With no kept grid ids the map stays empty, which tells `nodeOfGrid` to use
            // the mesh's own numbers.
            part.movedNodes.emplace(plan.gridIds[n], plan.arrays.nodeIds[n]);
        }
        part.cardElementIds = std::move(plan.cardElementIds);
        const auto built = ModelBuilder::addMeshPart(plan.name, Mesh(std::move(plan.arrays)));
        outputs.objects.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(built.part));
        part.meshBody = pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(built.meshBody);
        part.meshBodyId = built.meshBody->id();
        part.mesh = built.meshBody->mesh();
        part.instance = pointerTo<drovek::vorla::appfw::IEntityInterface>(built.instanceEntity);
        made.push_back(std::move(part));
    }
    // One row sums up the whole file. Two parts with 100 and 50 nodes give 2, 150, the total of
    // elements, and 2 again.
    outputs.shortDetails.push_back({icu::UnicodeString(objectclass::Part), count, nodes, elements, count});
    // The parts' instances lie in the model's assembly.
    outputs.assembly = pointerTo<Zyn::EOM::IEOMAssemblyInterface>(&ModelBuilder::assembly());
    return made;
}

}  // namespace

// The importer has no data members; its steps work on arguments and locals, so imports share
// nothing through it.
Zyn::ZynIService ServiceHelper::getNalvImportBulk() {
    return Zyn::Framework::makeObject<BulkImport>();
}

}  // namespace host
