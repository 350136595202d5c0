/*
 * Registers four model classes with EntityKinds and implements how panels, plies, zones and sheet
 * stocks are made, linked and changed. Link setters turn a pointer into an id, move the model
 * reference from the old id to the new, and edit the journaled state if the id differs; getters
 * resolve the stored id again at each call. The panel numbers its plies and reorders them both in
 * its own stack and in its zones. A zone with plies works out its thickness from their stocks at
 * read time.
 */
#include "host/composites/compositeobjects.h"

#include <algorithm>

#include "host/api/geometry/eomgeombody.h"
#include "host/api/geometry/geomtopo.h"
#include "host/entity/entityfactory.h"
#include "host/entity/entitykinds.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

// The bool exists only to run the lambda during static initialisation, so that makeObject can
// later build these classes by name.
const bool Registered = [] {
    EntityKinds::addObjectClass(objectclass::LayeredPanel, EntityKinds::makerOf<LayeredPanelObject>());
    EntityKinds::addObjectClass(objectclass::CompositeZone, EntityKinds::makerOf<CompositeZoneObject>());
    EntityKinds::addObjectClass(objectclass::Ply, EntityKinds::makerOf<PlyObject>());
    EntityKinds::addObjectClass(objectclass::SheetStock, EntityKinds::makerOf<SheetStockObject>());
    return true;
}();

// The object moves its reference from one object it names to another.
void moveReference(ModelObject& object, ObjectId before, ObjectId after) {
    if (before == after) {
        return;
    }
    // NoObject on either side skips that half, so one function sets, replaces and clears a link: 5
    // to 8 drops 5 and adds 8, 5 to NoObject only drops 5.
    if (before != NoObject) {
        object.removeReferenceTo(before);
    }
    if (after != NoObject) {
        object.addReferenceTo(after);
    }
}

// Null becomes NoObject, which the setters store as "no link"; SheetStockObject::unsetMaterial
// clears its material this way.
ObjectId idOrNone(ModelObject* object) {
    return object == nullptr ? NoObject : object->id();
}

// A new child of `parent` of the class, as the object factory makes objects.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> addChild(ModelObject& parent,
                                                             const icu::UnicodeString& className,
                                                             const icu::UnicodeString& name) {
    ModelStore* store = parent.store();
    // Without a store, with an empty class name or for a refused class nothing is made, and
    // callers must expect an empty pointer.
    if (store == nullptr || className.isEmpty() || EntityServices::refusesObjectClass(className)) {
        return {};
    }
    ModelObject* object = EntityKinds::makeObject(className);
    // An unnamed child takes its class name. It joins the store under its parent before setUp runs
    // on it.
    store->add(*object, name.isEmpty() ? className : name, parent.id());
    EntityKinds::setUp(*object);
    return pointerTo<Zyn::EOM::IEOMObjectInterface>(object);
}

// The flag is raised whatever the value, so zero counts as set; assigning {} clears flag and value
// together.
void setOptional(OptionalValue& slot, Zyn::EOM::SectionValue value) {
    slot.set = true;
    slot.value = value;
}

}  // namespace

// Tries the change on a copy and edits the journaled cell only if the copy differs, so repeating
// the current value causes no edit. Fields changed by one call reach the cell together.
template <class Change>
void LayeredPanelObject::change(Change&& apply) {
    LayeredPanelState next = state_.state();
    apply(next);
    if (!sameState(next, state_.state())) {
        state_.edit() = std::move(next);
    }
}

LayeredPanelObject::ObjectPointer LayeredPanelObject::getGeomBody() {
    return liveAs<Zyn::EOM::IEOMObjectInterface>(*this, state_.state().body);
}

void LayeredPanelObject::setGeomBody(const ObjectPointer& body) {
    // The old id is read from the state, so the reference has to move before the change;
    // afterwards both ids would be equal and moveReference would do nothing.
    const ObjectId next = idOrNone(modelObjectOf(body));
    // The panel refers to its body, so that the body's panels are found from it.
    moveReference(*this, state_.state().body, next);
    change([&](LayeredPanelState& state) { state.body = next; });
}

Zyn::EOM::IEOMPlySequence LayeredPanelObject::getPlies() {
    return liveSequence<Zyn::EOM::IEOMPlyInterface>(*this, state_.state().plies);
}

LayeredPanelObject::PlyPointer LayeredPanelObject::addPly() {
    if (store() == nullptr) {
        return {};
    }
    // The number comes from a counter, not from the stack's size: with lastPlyId 4 the new ply is
    // 5, named "Ply 5". The counter is stored only once the child exists, so a failed creation
    // uses up no number.
    const std::uint32_t plyId = state_.state().lastPlyId + 1;
    const icu::UnicodeString name =
        icu::UnicodeString(u"Ply ") + icu::UnicodeString(std::to_string(plyId).c_str());
    auto* ply = dynamic_cast<PlyObject*>(modelObjectOf(addChild(*this, objectclass::Ply, name)));
    if (ply == nullptr) {
        return {};
    }
    ply->givePlyId(plyId);
    change([&](LayeredPanelState& state) {
        state.lastPlyId = plyId;
        state.plies.push_back(ply->id());
    });
    return pointerTo<Zyn::EOM::IEOMPlyInterface>(ply);
}

Zyn::EOM::IEOMCompositeZoneSequence LayeredPanelObject::movePlyUp(const ZonePointer& zone,
                                                                  const PlyPointer& ply) {
    return movePly(zone, ply, 1);
}

Zyn::EOM::IEOMCompositeZoneSequence LayeredPanelObject::movePlyDown(const ZonePointer& zone,
                                                                    const PlyPointer& ply) {
    return movePly(zone, ply, -1);
}

// A step of 1 moves the ply towards the end of the stack, -1 towards its start. The neighbour is
// chosen in the given zone's order, not the panel's. The result lists the panel's zones whose
// order changed, and is empty if the move cannot be made.
Zyn::EOM::IEOMCompositeZoneSequence LayeredPanelObject::movePly(const ZonePointer& zone,
                                                                const PlyPointer& ply, int step) {
    auto* moved = dynamic_cast<CompositeZoneObject*>(modelObjectOf(zone));
    const ObjectId plyId = idOrNone(modelObjectOf(ply));
    if (moved == nullptr || plyId == NoObject) {
        return {};
    }
    std::vector<ObjectId> stack = moved->plyIds();
    const auto at = std::find(stack.begin(), stack.end(), plyId);
    const auto place = at - stack.begin();
    const auto neighbour = place + step;
    // The test for a missing ply is needed beside the range tests: in a stack of 3 a missing ply
    // has place 3, and a step of -1 would give the valid-looking neighbour 2.
    if (at == stack.end() || neighbour < 0 || neighbour >= static_cast<std::ptrdiff_t>(stack.size())) {
        return {};
    }
    const ObjectId passed = stack[static_cast<std::size_t>(neighbour)];
    // The two plies swap in the panel's stack, and so in every zone that holds both.
    change([&](LayeredPanelState& state) {
        // The two may lie apart here, as the panel can hold plies the zone lacks. With zone {4, 7,
        // 9} and panel {4, 7, 5, 9}, moving 7 up passes 9 and leaves the panel as {4, 9, 5, 7};
        // ply 5 keeps its place.
        auto first = std::find(state.plies.begin(), state.plies.end(), plyId);
        auto second = std::find(state.plies.begin(), state.plies.end(), passed);
        if (first != state.plies.end() && second != state.plies.end()) {
            std::iter_swap(first, second);
        }
    });
    Zyn::EOM::IEOMCompositeZoneSequence impacted;
    for (const auto& each : getZones()) {
        auto* object = dynamic_cast<CompositeZoneObject*>(modelObjectOf(each));
        std::vector<ObjectId> plies = object->plyIds();
        auto first = std::find(plies.begin(), plies.end(), plyId);
        auto second = std::find(plies.begin(), plies.end(), passed);
        // A zone lacking either ply keeps its order and is left out of the result.
        if (first == plies.end() || second == plies.end()) {
            continue;
        }
        std::iter_swap(first, second);
        object->reorderPlies(std::move(plies));
        impacted.push_back(each);
    }
    return impacted;
}

// Zones are not listed in the panel's state but picked by class from its children in the store, so
// their order is the store's.
Zyn::EOM::IEOMCompositeZoneSequence LayeredPanelObject::getZones() {
    Zyn::EOM::IEOMCompositeZoneSequence zones;
    if (store() == nullptr) {
        return zones;
    }
    for (ModelObject* child : store()->children(id())) {
        if (child->typeKey() == objectclass::CompositeZone) {
            zones.push_back(pointerTo<Zyn::EOM::IEOMCompositeZoneInterface>(child));
        }
    }
    return zones;
}

LayeredPanelObject::ZonePointer LayeredPanelObject::createZone(const icu::UnicodeString& name) {
    auto* zone =
        dynamic_cast<CompositeZoneObject*>(modelObjectOf(addChild(*this, objectclass::CompositeZone, name)));
    if (zone == nullptr) {
        return {};
    }
    // Being a child is not enough: getLayeredPanel and isProbeMode read the panel id stored here.
    zone->setPanel(id());
    return pointerTo<Zyn::EOM::IEOMCompositeZoneInterface>(zone);
}

void LayeredPanelObject::setOrientationAngles(const std::array<double, 3>& angles) {
    change([&](LayeredPanelState& state) {
        state.hasOrientation = true;
        state.angles = angles;
    });
}

void LayeredPanelObject::unsetOrientation() {
    // Only the flag drops; getOrientationAngles still returns the last angles, so callers need to
    // ask hasOrientation first. The other optional values are reset whole.
    change([](LayeredPanelState& state) { state.hasOrientation = false; });
}

LayeredPanelObject::ObjectPointer LayeredPanelObject::getCoordSystem() {
    return liveAs<Zyn::EOM::IEOMObjectInterface>(*this, state_.state().system);
}

void LayeredPanelObject::setCoordSystem(const ObjectPointer& system) {
    const ObjectId next = idOrNone(modelObjectOf(system));
    moveReference(*this, state_.state().system, next);
    change([&](LayeredPanelState& state) { state.system = next; });
}

void LayeredPanelObject::setOffset(Zyn::EOM::SectionValue offset) {
    change([&](LayeredPanelState& state) { setOptional(state.offset, offset); });
}

void LayeredPanelObject::unsetOffset() {
    change([](LayeredPanelState& state) { state.offset = {}; });
}

void LayeredPanelObject::setAllowableInterLaminarBondStress(Zyn::EOM::SectionValue stress) {
    change([&](LayeredPanelState& state) { setOptional(state.stress, stress); });
}

void LayeredPanelObject::unsetAllowableInterLaminarBondStress() {
    change([](LayeredPanelState& state) { state.stress = {}; });
}

void LayeredPanelObject::setStructuralDampingCoefficient(Zyn::EOM::SectionValue coefficient) {
    change([&](LayeredPanelState& state) { setOptional(state.damping, coefficient); });
}

void LayeredPanelObject::unsetStructuralDampingCoefficient() {
    change([](LayeredPanelState& state) { state.damping = {}; });
}

void LayeredPanelObject::setDescription(const icu::UnicodeString& description) {
    change([&](LayeredPanelState& state) { state.description = description; });
}

LayeredPanelObject::ObjectPointer LayeredPanelObject::createChild(const icu::UnicodeString& className,
                                                                  const icu::UnicodeString& name) {
    // A ply made this way gets no ply id and does not enter the stack; addPly does both.
    return addChild(*this, className, name);
}

PlyObject::ObjectPointer PlyObject::getRegion() {
    return liveAs<Zyn::EOM::IEOMObjectInterface>(*this, state_.state().region);
}

void PlyObject::setRegion(const ObjectPointer& region) {
    const ObjectId next = idOrNone(modelObjectOf(region));
    moveReference(*this, state_.state().region, next);
    if (next != state_.state().region) {
        state_.edit().region = next;
    }
}

PlyObject::StockPointer PlyObject::getSheetStock() {
    return liveAs<Zyn::EOM::IEOMSheetStockInterface>(*this, state_.state().stock);
}

void PlyObject::setSheetStock(const StockPointer& stock) {
    const ObjectId next = idOrNone(modelObjectOf(stock));
    moveReference(*this, state_.state().stock, next);
    if (next != state_.state().stock) {
        state_.edit().stock = next;
    }
}

void PlyObject::setAngle(Zyn::EOM::SectionValue angle) {
    // The new value is built with its flag before the comparison, so a first angle of zero is not
    // mistaken for an unset one.
    OptionalValue next;
    setOptional(next, angle);
    if (!sameState(next, state_.state().angle)) {
        state_.edit().angle = next;
    }
}

void PlyObject::unsetAngle() {
    if (state_.state().angle.set) {
        state_.edit().angle = {};
    }
}

PlyObject::ObjectPointer PlyObject::createChild(const icu::UnicodeString& className,
                                                const icu::UnicodeString& name) {
    return addChild(*this, className, name);
}

SheetStockObject::MaterialPointer SheetStockObject::getMaterial() {
    return liveAs<Zyn::EOM::IEOMMaterialInterface>(*this, state_.state().material);
}

void SheetStockObject::setMaterial(const MaterialPointer& material) {
    const ObjectId next = idOrNone(modelObjectOf(material));
    moveReference(*this, state_.state().material, next);
    if (next != state_.state().material) {
        state_.edit().material = next;
    }
}

void SheetStockObject::setThickness(Zyn::EOM::SectionValue thickness) {
    OptionalValue next;
    setOptional(next, thickness);
    if (!sameState(next, state_.state().thickness)) {
        state_.edit().thickness = next;
    }
}

void SheetStockObject::unsetThickness() {
    if (state_.state().thickness.set) {
        state_.edit().thickness = {};
    }
}

Zyn::EOM::SectionValue CompositeZoneObject::getThickness() {
    const auto plies = getPlies();
    if (plies.empty()) {
        return state_.state().thickness;
    }
    // Plies without a stock, or whose stock has no thickness, add nothing: plies of 0.25, 0.5 and
    // one without stock give 0.75. If no ply counts, the result is a default value, not the zone's
    // stored thickness.
    Zyn::EOM::SectionValue total;
    for (const auto& ply : plies) {
        const auto stock = ply->getSheetStock();
        if (stock && stock->hasThickness()) {
            total.value += stock->getThickness().value;
            total.unitCode = stock->getThickness().unitCode;
        }
    }
    return total;
}

Zyn::ZynIService CompositeZoneObject::getLayeredPanel() {
    return Zyn::ZynIService(liveAs<Zyn::EOM::IEOMLayeredPanelInterface>(*this, state_.state().panel));
}

Zyn::EOM::IEOMPlySequence CompositeZoneObject::getPlies() {
    return liveSequence<Zyn::EOM::IEOMPlyInterface>(*this, state_.state().plies);
}

void CompositeZoneObject::setPlies(const Zyn::EOM::IEOMPlySequence& plies) {
    std::vector<ObjectId> next = idsOf(plies);
    // This refers into the state, so the edit comes last, after both loops. References move entry
    // by entry: {3, 5} to {5, 8} removes 3 and 5, then adds 5 and 8. A new order alone also counts
    // as a change.
    const std::vector<ObjectId>& before = state_.state().plies;
    if (next == before) {
        return;
    }
    for (const ObjectId ply : before) {
        removeReferenceTo(ply);
    }
    for (const ObjectId ply : next) {
        addReferenceTo(ply);
    }
    state_.edit().plies = std::move(next);
}

// References are left alone, so the list must hold the same ids as before in another order.
// movePly ensures this by swapping two entries of a copy.
void CompositeZoneObject::reorderPlies(std::vector<ObjectId> plies) {
    if (plies != state_.state().plies) {
        state_.edit().plies = std::move(plies);
    }
}

CompositeZoneObject::ObjectPointer CompositeZoneObject::getRegion() {
    return liveAs<Zyn::EOM::IEOMObjectInterface>(*this, state_.state().region);
}

void CompositeZoneObject::setRegion(const ObjectPointer& region) {
    const ObjectId next = idOrNone(modelObjectOf(region));
    moveReference(*this, state_.state().region, next);
    if (next != state_.state().region) {
        state_.edit().region = next;
    }
}

void CompositeZoneObject::setZoneId(std::uint32_t id) {
    if (id != state_.state().zoneId) {
        state_.edit().zoneId = id;
    }
}

bool CompositeZoneObject::isProbeMode() {
    const auto panel = liveAs<Zyn::EOM::IEOMLayeredPanelInterface>(*this, state_.state().panel);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> body;
    if (panel) {
        body.narrowFrom(panel->getGeomBody().target(), false);
    }
    // False only when the zone's panel has a geometry body with a 2D mesh; a missing panel or body
    // gives true. The empty test comes first so that GeomTopo is built only on a real body.
    return !body || !GeomTopo(body).has2DMesh();
}

// The value is stored even while the zone has plies, but getThickness returns it only when there
// are none.
void CompositeZoneObject::setThickness(Zyn::EOM::SectionValue thickness) {
    CompositeZoneState next = state_.state();
    next.thickness = thickness;
    if (!sameState(next, state_.state())) {
        state_.edit() = next;
    }
}

void CompositeZoneObject::setPanel(ObjectId panel) {
    // Copied by value because the edit below overwrites the stored id, which moveReference still
    // needs.
    const ObjectId before = state_.state().panel;
    if (before == panel) {
        return;
    }
    state_.edit().panel = panel;
    // The zone refers to its panel, so that the panel's zones are found from it.
    moveReference(*this, before, panel);
}

}  // namespace host
