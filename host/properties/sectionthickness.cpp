// The thickness tool's share of shell sections and their fields: the written layout of a field,
// the maximum thickness, tolerance and face pairs of a section, and the keys and named values of
// faces.

#include "host/api/properties/sectionthickness.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "host/api/geometry/geometrykernel.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/properties/attributions.h"
#include "host/model/frameworkobject.h"
#include "host/properties/associationobject.h"
#include "host/properties/propertyobjects.h"

namespace host {
namespace {

// Stores per-element field values and a section's thickness data as journaled state, and finds
// that data again from a mid face. Setters build a full copy of the next state, change it and hand
// it to one write, so a rejected call leaves the old state standing. Fields go through
// writeLayout, which also keeps the references to mesh bodies, and the sorted lookup is rebuilt
// from the layout on demand. Faces are stored as text keys made by faceKeyOf and read back by
// faceIdOfKey. The SectionFacePairs calls go from face to body, to attribution entry, to section,
// and then to the pair whose mid face has that key.
constexpr char FaceKeyPrefix[] = "face:";
constexpr char FaceKeySeparator = '/';

// Covers the kind, the entries in written order and the mesh list, but not layout.hash itself, so
// it can be computed on a layout whose hash is still stale.
std::uint64_t hashOf(const RegionLayout& layout) {
    Fingerprint print;
    print.add(layout.kind);
    for (std::size_t i = 0; i < layout.elementIds.size(); ++i) {
        print.add(layout.elementIds[i]).add(layout.values[i]).add(layout.meshIndices[i]);
    }
    for (const ObjectId mesh : layout.meshes) {
        print.add(mesh);
    }
    return print.word();
}

// The lookup by (mesh body, element) that evaluation reads, of the written entries.
std::shared_ptr<const FieldValues> fieldOf(const RegionLayout& layout) {
    auto field = std::make_shared<FieldValues>();
    field->values.reserve(layout.elementIds.size());
    for (std::size_t i = 0; i < layout.elementIds.size(); ++i) {
        // The index is not checked here: writeData has already refused indices outside the mesh
        // list and shifted the rest to positions in the whole list. With meshes {40, 41}, an entry
        // with mesh index 1 is filed under body 41.
        field->values.push_back({layout.meshes[static_cast<std::size_t>(layout.meshIndices[i])],
                                 layout.elementIds[i], layout.values[i]});
    }
    // The sort is stable, so entries for the same body and element, which appended writes can
    // produce, stay next to each other in the order they were written.
    std::ranges::stable_sort(field->values, {},
                             [](const FieldValues::Value& v) { return std::pair(v.meshBody, v.element); });
    field->hash = layout.hash;
    return field;
}

template <class T>
std::vector<T> copied(const Zyn::DynamicArray::ArrayPtr1<T>& array) {
    const T* first = array.data();
    // A null data pointer gives an empty vector.
    return first == nullptr ? std::vector<T>() : std::vector<T>(first, first + array.size());
}

// The attribute name under which a body keeps a value of one of its faces.
std::string faceAttributeName(const std::string& name, std::uint32_t faceIndex) {
    // The index keeps faces of one body apart: the name "t" on face 12 is kept as "t#12". Changing
    // this form would orphan values already stored under it.
    return name + '#' + std::to_string(faceIndex);
}

// The body that keeps the named values of a face, with the name it keeps one under; empty for an id
// that names no face.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> faceOwner(std::int32_t faceTopologyId,
                                                              const std::string& name,
                                                              std::string& attribute) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> body;
    const auto key = topoKeyOfTopologyId(faceTopologyId);
    if (key && GeomTopo(*key).isFace()) {
        // The narrowing can leave the body null, so callers test the returned body and not the
        // attribute name.
        body.narrowFrom(GeomTopo(*key).getIGeomBody().target(), false);
        attribute = faceAttributeName(name, key->id.index);
    }
    return body;
}

}  // namespace

void DiscreteRegionObject::writeLayout(RegionLayout layout) {
    layout.hash = hashOf(layout);
    const RegionLayout& before = *state_.state().layout;
    // Sets collapse a mesh body that is listed more than once, so the field holds one reference to
    // it however often it appears. Going from {7, 8} to {8, 8, 9} removes the reference to 7, adds
    // one to 9 and leaves 8 alone.
    const std::set<ObjectId> was(before.meshes.begin(), before.meshes.end());
    const std::set<ObjectId> is(layout.meshes.begin(), layout.meshes.end());
    for (const ObjectId mesh : was) {
        if (!is.contains(mesh)) {
            removeReferenceTo(mesh);
        }
    }
    // The field refers to its mesh bodies, so that a mesh body finds the fields over its elements.
    for (const ObjectId mesh : is) {
        if (!was.contains(mesh)) {
            addReferenceTo(mesh);
        }
    }
    // Comes last because `before` refers into the current state. A new layout object is made for
    // each write instead of changing the shared one, which journaled steps may still hold and
    // whose address lookup() compares.
    state_.edit().layout = std::make_shared<const RegionLayout>(std::move(layout));
}

const FieldValues& DiscreteRegionObject::lookup() {
    // The layout is kept with the lookup, so that a layout the journal put back is told apart.
    if (lookupOf_ != state_.state().layout) {
        lookupOf_ = state_.state().layout;
        lookup_ = fieldOf(*lookupOf_);
    }
    return *lookup_;
}

// Replaces the field or, with keepExisting, appends to it. All work is done on a local copy and
// written once at the end, so each false return leaves the field as it was. Empty arrays and no
// meshes without keepExisting empty the field.
bool DiscreteRegionObject::writeData(std::int32_t kind,
                                     const Zyn::DynamicArray::ArrayPtr1<std::int64_t>& elementIds,
                                     const Zyn::DynamicArray::ArrayPtr1<double>& values,
                                     const Zyn::DynamicArray::ArrayPtr1<std::int64_t>& meshIndices,
                                     const Zyn::EOM::MeshBodySequence& meshes, bool keepExisting) {
    if (elementIds.size() != values.size() || elementIds.size() != meshIndices.size()) {
        return false;
    }
    RegionLayout next = keepExisting ? *state_.state().layout : RegionLayout();
    // Taken before the new meshes are appended, as it is the offset for this call's indices. If
    // the field holds 2 meshes and the call brings 2 more, its indices 0 and 1 are stored as 2 and
    // 3.
    const auto firstMesh = static_cast<std::int64_t>(next.meshes.size());
    for (const auto& mesh : meshes) {
        const ModelObject* object = modelObjectOf(mesh);
        if (object == nullptr) {
            return false;
        }
        next.meshes.push_back(object->id());
    }
    const auto meshCount = static_cast<std::int64_t>(meshes.size());
    const std::vector<std::int64_t> indices = copied(meshIndices);
    // Indices count within the meshes of this call, so one cannot point at a mesh kept from an
    // earlier write. Evaluation and reading rely on this check for valid positions.
    if (std::ranges::any_of(indices, [&](std::int64_t m) { return m < 0 || m >= meshCount; })) {
        return false;
    }
    // The kind belongs to the whole field, so an appending write also sets it for the entries
    // already there.
    next.kind = kind;
    const std::vector<std::int64_t> ids = copied(elementIds);
    const std::vector<double> numbers = copied(values);
    next.elementIds.insert(next.elementIds.end(), ids.begin(), ids.end());
    next.values.insert(next.values.end(), numbers.begin(), numbers.end());
    for (const std::int64_t m : indices) {
        next.meshIndices.push_back(firstMesh + m);
    }
    writeLayout(std::move(next));
    return true;
}

void DiscreteRegionObject::readData(std::int64_t meshPosition, Zyn::ZynSequence<std::int64_t>& elementIds,
                                    Zyn::ZynSequence<double>& values,
                                    Zyn::ZynSequence<std::int64_t>& meshIndices) {
    const RegionLayout& layout = *state_.state().layout;
    elementIds.clear();
    values.clear();
    meshIndices.clear();
    for (std::size_t i = 0; i < layout.elementIds.size(); ++i) {
        // Entries come out in written order, and the three sequences stay parallel. The mesh
        // indices returned are positions in the full list of getMeshList, even when a single mesh
        // is asked for.
        if (meshPosition == AllEntries || layout.meshIndices[i] == meshPosition) {
            elementIds.push_back(layout.elementIds[i]);
            values.push_back(layout.values[i]);
            meshIndices.push_back(layout.meshIndices[i]);
        }
    }
}

Zyn::EOM::MeshBodySequence DiscreteRegionObject::getMeshList() {
    Zyn::EOM::MeshBodySequence out;
    for (const ObjectId mesh : state_.state().layout->meshes) {
        // One entry is pushed for each stored mesh, even if liveAs answers null, because dropping
        // one would shift the positions that the mesh indices refer to.
        out.push_back(liveAs<Zyn::EOM::IEOMMeshBodyInterface>(*this, mesh));
    }
    return out;
}

void DiscreteRegionObject::setMaxThickness(const Zyn::EOM::SettedFloatValue& maximum) {
    if (!(state_.state().maximum == maximum)) {
        state_.edit().maximum = maximum;
    }
}

// An unchanged state is not edited, so repeating a setter adds nothing to the journal.
void ShellSectionObject::writeThickness(const ShellThicknessState& next) {
    if (!sameState(next, thickness_.state())) {
        thickness_.edit() = next;
    }
}

void ShellSectionObject::setMaxThickness(const Zyn::EOM::SettedFloatValue& maximum) {
    ShellThicknessState next = thickness_.state();
    // The flag is stored apart from the value, so the first call is a change even when the value
    // equals the default one.
    next.maximumSet = true;
    next.maximum = maximum;
    writeThickness(next);
}

void ShellSectionObject::setTolerance(const Zyn::EOM::SettedFloatValue& tolerance) {
    ShellThicknessState next = thickness_.state();
    next.toleranceSet = true;
    next.tolerance = tolerance;
    writeThickness(next);
}

Zyn::EOM::IEOMObjectSequence ShellSectionObject::brokenAssociations() const {
    // Ids of associations that are no longer live are left out of the answer but stay in the
    // stored list.
    return liveSequence<Zyn::EOM::IEOMObjectInterface>(*this, thickness_.state().brokenAssociations);
}

bool ShellSectionObject::setBrokenAssociations(const Zyn::EOM::IEOMObjectSequence& associations) {
    ShellThicknessState next = thickness_.state();
    next.brokenAssociations.clear();
    for (const auto& each : associations) {
        // Objects that are not associations are skipped, so a list made up only of such objects
        // empties the stored one.
        if (const AssociationObject* association = associationOf(each)) {
            next.brokenAssociations.push_back(association->id());
        }
    }
    // The copy differs from the held state in this list alone, so comparing the whole state tells
    // whether the list changed. It must be done before the copy is moved away.
    if (sameState(next, thickness_.state())) {
        return false;
    }
    thickness_.edit() = std::move(next);
    return true;
}

void ShellSectionObject::noteBrokenAssociation(ObjectId association) {
    ShellThicknessState next = thickness_.state();
    if (std::ranges::find(next.brokenAssociations, association) == next.brokenAssociations.end()) {
        next.brokenAssociations.push_back(association);
        writeThickness(next);
    }
}

void ShellSectionObject::setThicknessRegion(const RegionPointer& region) {
    ShellSectionState next = state_.state();
    const ModelObject* object = modelObjectOf(region);
    next.thicknessRegion = object == nullptr ? NoObject : object->id();
    // A region ends the constant thickness, while a null region leaves the flag as it was: true
    // stays true and false stays false. The constant value itself is not touched.
    next.constantThickness = next.constantThickness && object == nullptr;
    write(next);
}

void ShellSectionObject::setOffsetRegion(const RegionPointer& region) {
    ShellSectionState next = state_.state();
    const ModelObject* object = modelObjectOf(region);
    next.offsetRegion = object == nullptr ? NoObject : object->id();
    // Unlike the thickness, removing the offset region makes the offset constant again, with
    // whatever value the section still holds.
    next.constantOffset = object == nullptr;
    // Once set, the mark stays set when the region is removed; clearOffset is what takes it back.
    next.offsetSet = next.offsetSet || object != nullptr;
    write(next);
}

void ShellSectionObject::clearThickness() {
    ShellSectionState next = state_.state();
    next.constantThickness = false;
    next.thickness = {};
    write(next);
}

// Puts the four offset fields back to what a new ShellSectionState has: a constant default offset
// that does not count as set by the user.
void ShellSectionObject::clearOffset() {
    ShellSectionState next = state_.state();
    next.constantOffset = true;
    next.offsetSet = false;
    next.offset = {};
    next.offsetRegion = NoObject;
    write(next);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMFacePairsCollectionInterface>
ShellSectionObject::getFacePairsCollection() {
    // The section is its own collection, so pairs changed through the returned pointer are changed
    // on this section.
    return Zyn::ZynSmartPointer<Zyn::EOM::IEOMFacePairsCollectionInterface>(this);
}

// Appends without looking for a pair with the same mid face, so existing positions stay valid. All
// pairs of a call go into one write.
void ShellSectionObject::addFacePairs(const Zyn::EOM::FacePairs& pairs) {
    ShellThicknessState next = thickness_.state();
    for (const Zyn::EOM::FacePair& pair : pairs) {
        StoredFacePair stored{pair.midFace,
                              {pair.topFaces.begin(), pair.topFaces.end()},
                              {pair.bottomFaces.begin(), pair.bottomFaces.end()},
                              {}};
        for (const auto& body : pair.bodies) {
            // A body with no model object has no id to keep, so it is dropped while the rest of
            // the pair is stored.
            if (const ModelObject* object = modelObjectOf(body); object != nullptr) {
                stored.bodies.push_back(object->id());
            }
        }
        next.facePairs.push_back(std::move(stored));
    }
    writeThickness(next);
}

Zyn::EOM::FacePairs ShellSectionObject::getFacePairs() {
    Zyn::EOM::FacePairs out;
    for (const StoredFacePair& stored : thickness_.state().facePairs) {
        Zyn::EOM::FacePair pair;
        pair.midFace = stored.midFace;
        for (const std::string& key : stored.topFaces) {
            pair.topFaces.push_back(key);
        }
        for (const std::string& key : stored.bottomFaces) {
            pair.bottomFaces.push_back(key);
        }
        for (const ObjectId body : stored.bodies) {
            // Bodies no longer live are left out, but the pair is still returned. Each position in
            // the answer is therefore the stored position, which getFacePairIndex reports and
            // removeFacePairs expects.
            if (auto pointer = liveAs<Zyn::EOM::IEOMGeomBodyInterface>(*this, body); !pointer.isNull()) {
                pair.bodies.push_back(pointer);
            }
        }
        out.push_back(pair);
    }
    return out;
}

void ShellSectionObject::removeFacePairs(const Zyn::ZynSequence<std::int32_t>& positions) {
    const auto& held = thickness_.state().facePairs;
    // Marking first makes the positions refer to the list before removal and makes duplicates
    // harmless. With five pairs, {1, 1, 3, 9} removes 1 and 3, ignores 9 and keeps 0, 2 and 4 in
    // order.
    std::vector<bool> removed(held.size(), false);
    for (const std::int32_t position : positions) {
        if (position >= 0 && static_cast<std::size_t>(position) < held.size()) {
            removed[static_cast<std::size_t>(position)] = true;
        }
    }
    ShellThicknessState next = thickness_.state();
    next.facePairs.clear();
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (!removed[i]) {
            next.facePairs.push_back(held[i]);
        }
    }
    writeThickness(next);
}

std::string faceKeyOf(std::int32_t faceTopologyId) {
    const auto key = topoKeyOfTopologyId(faceTopologyId);
    if (!key || !GeomTopo(*key).isFace()) {
        return {};
    }
    // Body 12 and face index 3 give "face:12/3". faceIdOfKey parses exactly this form and stored
    // pairs are matched by it as text, so both functions must change together.
    return FaceKeyPrefix + std::to_string(key->body) + FaceKeySeparator + std::to_string(key->id.index);
}

std::int32_t faceIdOfKey(const std::string& key) {
    const std::string_view text(key);
    const std::string_view prefix(FaceKeyPrefix);
    const auto separator = text.find(FaceKeySeparator);
    // The prefix has no separator in it, so once both tests pass the separator lies at or after
    // the prefix's end and the body range below is well formed.
    if (!text.starts_with(prefix) || separator == std::string_view::npos) {
        return 0;
    }
    std::int64_t body = 0;
    std::uint32_t index = 0;
    const char* bodyEnd = text.data() + separator;
    const auto bodyRead = std::from_chars(text.data() + prefix.size(), bodyEnd, body);
    const auto indexRead = std::from_chars(bodyEnd + 1, text.data() + text.size(), index);
    // Each number must fill its whole range. For "face:12/3" the body is read up to the slash and
    // the index up to the end; "face:12/3x" stops before the x and "face:/3" has no body digits,
    // so both give 0.
    if (bodyRead.ptr != bodyEnd || bodyRead.ec != std::errc() || indexRead.ptr != text.data() + text.size() ||
        indexRead.ec != std::errc()) {
        return 0;
    }
    const TopoKey face{body, TopoId::face(index)};
    // A well-formed key can still name something that is not a face now, and that also answers 0.
    return GeomTopo(face).isFace() ? topologyIdOf(face) : 0;
}

bool SectionFacePairs::findAssociatedSection(std::int32_t face, SectionPointer& section) {
    const auto found = topoKeyOfTopologyId(face);
    if (!found || !GeomTopo(*found).isFace()) {
        return false;
    }
    const TopoKey key = *found;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMAttributedBodyInterface> body;
    body.narrowFrom(GeomTopo(key).getIGeomBody().target(), false);
    if (body.isNull()) {
        return false;
    }
    const auto attribution = body->getGeometryAttribution();
    if (attribution.isNull()) {
        return false;
    }
    const std::int32_t entry =
        attribution->getEntryIndex(key.id, static_cast<std::uint8_t>(Zyn::EOM::AttributionKind::Section));
    // The sentinel must be ruled out before the entry is cast to an unsigned position.
    if (entry == Zyn::EOM::NoAttributionEntry) {
        return false;
    }
    // The section is written only at this last step, and it may be null, in which case the answer
    // is false.
    section = attribution->getEntries().at(static_cast<std::size_t>(entry)).section;
    return !section.isNull();
}

bool SectionFacePairs::findPersistentData(std::int32_t face, SectionPointer& section,
                                          Zyn::EOM::FacePair& pair, std::int32_t& position) {
    // Fills the caller's section even if a later step fails, so a false answer does not mean the
    // section is null. The pair and position are written only on success.
    if (!findAssociatedSection(face, section)) {
        return false;
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMShellThicknessInterface> thickness;
    thickness.narrowFrom(section.target(), false);
    if (thickness.isNull()) {
        return false;
    }
    const auto collection = thickness->getFacePairsCollection();
    std::int32_t at = 0;
    const auto key = topoKeyOfTopologyId(face);
    if (!key || !getFacePairIndex(collection, geometryObjectOf(*key), at)) {
        return false;
    }
    // The position was found in this same collection with no write in between, so it is within
    // range.
    pair = collection->getFacePairs()[static_cast<std::size_t>(at)];
    position = at;
    return true;
}

bool SectionFacePairs::getFacePairIndex(const CollectionPointer& collection, const GeometryPointer& face,
                                        std::int32_t& index) {
    if (collection.isNull() || face.isNull()) {
        return false;
    }
    const std::string key = faceKeyOf(topologyIdOf(face->topoKey()));
    const Zyn::EOM::FacePairs pairs = collection->getFacePairs();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Only the mid face is compared; a top or bottom face does not find its pair. If several
        // pairs share a mid face, the first one wins. The index is left untouched when none
        // matches.
        if (pairs[i].midFace == key) {
            index = static_cast<std::int32_t>(i);
            return true;
        }
    }
    return false;
}

bool SectionFacePairs::insertFacePairs(const SectionPointer& section, const Zyn::EOM::FacePairs& pairs) {
    // The cast gives null both for a null section and for one that keeps no face pairs.
    auto* collection = dynamic_cast<Zyn::EOM::IEOMFacePairsCollectionInterface*>(section.target());
    if (collection == nullptr) {
        return false;
    }
    collection->addFacePairs(pairs);
    return true;
}

bool SectionFacePairs::isFacePairChanged(const GeometryPointer& face, const EntityReferenceSequence& topFaces,
                                         const EntityReferenceSequence& bottomFaces) {
    SectionPointer section;
    Zyn::EOM::FacePair pair;
    std::int32_t position = 0;
    if (face.isNull() || !findPersistentData(topologyIdOf(face->topoKey()), section, pair, position)) {
        // A face with no stored pair counts as changed, so the caller treats it as new data.
        return true;
    }
    const auto same = [](const Zyn::ZynSequence<std::string>& keys, const EntityReferenceSequence& faces) {
        if (keys.size() != faces.size()) {
            return false;
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Faces are compared position by position, so the same faces in another order count as
            // changed: stored {A, B} against {B, A} differs. The pair's bodies are not compared.
            if (keys[i] != faceKeyOf(topologyIdOf(faces[i]))) {
                return false;
            }
        }
        return true;
    };
    return !same(pair.topFaces, topFaces) || !same(pair.bottomFaces, bottomFaces);
}

Zyn::ZynResult_22_3 setFaceAttribute(std::int32_t faceTopologyId, const std::string& name,
                                     const Zyn::ZynAny_22_3& value) {
    std::string attribute;
    const auto body = faceOwner(faceTopologyId, name, attribute);
    // The value lives on the body under the name faceOwner composes. getFaceAttribute composes it
    // the same way, which is how it finds what was set here.
    return body.isNull() ? Zyn::ZynResult_22_3::failure() : body->setAttribute(attribute, value);
}

Zyn::ZynResult_22_3 getFaceAttribute(std::int32_t faceTopologyId, const std::string& name,
                                     Zyn::ZynAny_22_3& value) {
    std::string attribute;
    const auto body = faceOwner(faceTopologyId, name, attribute);
    return body.isNull() ? Zyn::ZynResult_22_3::failure() : body->getAttribute(attribute, value);
}

}  // namespace host
