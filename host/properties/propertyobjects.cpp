/*
 * Carries the values behind materials, shell sections and discrete regions, and the entities
 * through which they are set. A setter works out the new value, compares it with the one held and
 * edits the journaled state on a difference. The shell section's entity keeps its description
 * itself but passes thickness and offset on to its model object, where one write method also keeps
 * the references to field regions in step. A region's values are replaced one mesh at a time by
 * rebuilding its whole layout, and are read back by binary search over a lookup ordered by mesh
 * and element.
 */
#include "host/properties/propertyobjects.h"

#include <algorithm>
#include <cmath>

#include "host/api/keys/assignment.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/thickness.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/entity/entitykinds.h"
#include "host/properties/associationobject.h"

namespace host {
namespace {

const bool Registered = [] {
    EntityKinds::addObjectClass(host::objectclass::LineIsoMaterial,
                                EntityKinds::makerOf<LineIsoMaterialObject>());
    EntityKinds::addObjectClass(host::objectclass::ShellSection, EntityKinds::makerOf<ShellSectionObject>());
    EntityKinds::addObjectClass(host::objectclass::BehaviorProperty,
                                EntityKinds::makerOf<BehaviorPropertyObject>());
    // A discrete region is registered as an object class alone; no entity type is paired with it
    // below.
    EntityKinds::addObjectClass(host::objectclass::DiscreteRegion,
                                EntityKinds::makerOf<DiscreteRegionObject>());
    EntityKinds::add(host::entitytype::LineIsoMaterial, EntityKinds::makerOf<LineIsoMaterialEntity>());
    EntityKinds::add(host::entitytype::ShellSectionProperty, EntityKinds::makerOf<ShellSectionEntity>());
    EntityKinds::add(host::entitytype::BehaviorProperty, EntityKinds::makerOf<BehaviorPropertyEntity>());
    // A property's entity comes with its model object, which solvers read.
    EntityKinds::addModelObjectClass(host::entitytype::LineIsoMaterial, host::objectclass::LineIsoMaterial);
    EntityKinds::addModelObjectClass(host::entitytype::ShellSectionProperty, host::objectclass::ShellSection);
    EntityKinds::addModelObjectClass(host::entitytype::BehaviorProperty, host::objectclass::BehaviorProperty);
    return true;
}();

using drovek::vorla::plugin::modeling::MaterialFamily;
using drovek::vorla::plugin::modeling::MaterialFamilyCount;
using drovek::vorla::plugin::modeling::MaterialGroupCount;
using drovek::vorla::plugin::modeling::MaterialIndexCount;

// The indices each family has in each group; families without indices have index 0 alone.
std::uint8_t indexCountOf(MaterialFamily family, std::uint8_t group) {
    switch (family) {
        case MaterialFamily::Elasticity:
        case MaterialFamily::Expansion:
        case MaterialFamily::Conductivity:
            // Group 0 has index 0 alone, and the other groups have indices 0 and 1.
            return group == 0 ? 1 : 2;
        case MaterialFamily::Poisson:
            return group == 0 ? 1 : MaterialIndexCount;
        case MaterialFamily::Density:
        case MaterialFamily::SpecificHeat:
        case MaterialFamily::Damping:
        case MaterialFamily::ReferenceTemperature:
            return 1;
    }
    // Reached for a number that is none of the listed families. With a count of 0 no index is
    // below it, so valueKey refuses them all.
    return 0;
}

// The key of a value, or nothing for one out of range.
std::optional<std::uint32_t> valueKey(MaterialFamily family, std::uint8_t group, std::uint8_t index) {
    const auto number = static_cast<std::uint8_t>(family);
    // The range tests come before the key is packed, so a key in the values map always stands for
    // a family, group and index that exist together.
    if (number == 0 || number > MaterialFamilyCount || group >= MaterialGroupCount ||
        index >= indexCountOf(family, group)) {
        return std::nullopt;
    }
    constexpr unsigned Byte = 8U;
    // Family number 3, group 1 and index 0 give 3 * 65536 + 1 * 256 + 0 = 196864. Each part fits
    // in its own byte, so two different combinations cannot share a key.
    return (static_cast<std::uint32_t>(number) << (2 * Byte)) | (static_cast<std::uint32_t>(group) << Byte) |
           index;
}

template <class State, class Change>
void change(Journaled<State>& cell, Change&& apply) {
    // The change is applied to a copy, so callers may assign without comparing first, and a change
    // that alters nothing never reaches edit(). The price is a copy of the whole state at each
    // call.
    State next = cell.state();
    apply(next);
    if (!sameState(next, cell.state())) {
        cell.edit() = std::move(next);
    }
}

// The section with one of its values made constant, its field dropped.
ShellSectionState withConstant(ShellSectionState state, bool ShellSectionState::*constant,
                               Zyn::EOM::SectionValue ShellSectionState::*value,
                               ObjectId ShellSectionState::*region, Zyn::EOM::SectionValue to) {
    // The three member pointers must belong to the same quantity, thickness or offset. Setting the
    // constant and clearing the region together keeps a quantity from having both; the caller
    // still has to pass the result to write, which releases the region.
    state.*constant = true;
    state.*value = to;
    state.*region = NoObject;
    return state;
}

}  // namespace

bool hasLiveAssociation(const ModelObject& property) {
    ModelStore* store = property.store();
    if (store == nullptr) {
        return false;
    }
    // The index may not be there, which is taken to mean that nothing is assigned.
    const auto* assigned = store->findIndex<AssignedProperties>();
    return assigned != nullptr && assigned->holds(property.id());
}

void LineIsoMaterialObject::setMaterialId(std::uint32_t id) {
    if (materialId_.state() != id) {
        materialId_.edit() = id;
    }
}

void LineIsoMaterialEntity::setText(const icu::UnicodeString& text) {
    change(material_, [&](LineIsoMaterialState& s) {
        s.text = text;
        // The flag is kept beside the text so that an empty text counts as given, unlike one that
        // was never set.
        s.textSet = true;
    });
}

void LineIsoMaterialEntity::setInteger(std::uint32_t value) {
    change(material_, [&](LineIsoMaterialState& s) {
        s.integer = value;
        // Likewise, the flag sets a given zero apart from no value.
        s.integerSet = true;
    });
}

void LineIsoMaterialEntity::setValue(MaterialFamily family, std::uint8_t group, std::uint8_t index,
                                     const SettedFloatValue& value) {
    const auto key = valueKey(family, group, index);
    // A combination out of range is dropped without any sign to the caller; isValueSet then
    // answers false for it.
    if (key) {
        change(material_, [&](LineIsoMaterialState& s) { s.values[*key] = value; });
    }
}

LineIsoMaterialEntity::SettedFloatValue LineIsoMaterialEntity::getValue(MaterialFamily family,
                                                                        std::uint8_t group,
                                                                        std::uint8_t index) {
    const auto key = valueKey(family, group, index);
    const auto& values = material_.state().values;
    // A refused key and a value never set both end at values.end() and return a default value.
    // isValueSet tells a default that was stored from one that is missing.
    const auto found = key ? values.find(*key) : values.end();
    return found == values.end() ? SettedFloatValue() : found->second;
}

bool LineIsoMaterialEntity::isValueSet(MaterialFamily family, std::uint8_t group, std::uint8_t index) {
    const auto key = valueKey(family, group, index);
    return key && material_.state().values.contains(*key);
}

void LineIsoMaterialEntity::setState(std::int32_t state) {
    change(material_, [&](LineIsoMaterialState& s) { s.state = state; });
}

// The region is its own query, so argumentFor and evaluate read this object's lookup.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionQueryInterface> DiscreteRegionObject::getQuery() {
    return Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionQueryInterface>(this);
}

std::int64_t DiscreteRegionObject::argumentFor(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface>& meshBody) {
    const ModelObject* mesh = modelObjectOf(meshBody);
    if (mesh == nullptr) {
        return 0;
    }
    const auto& values = lookup().values;
    // Finds the first value whose mesh id is not below the one asked for. With values for meshes 5
    // and 8, a search for 6 lands on mesh 8, the ids differ and the result is 0. The id returned
    // for a known mesh is the argument evaluate expects.
    const auto first = std::ranges::lower_bound(values, mesh->id(), {}, &FieldValues::Value::meshBody);
    return first != values.end() && first->meshBody == mesh->id() ? mesh->id() : 0;
}

bool DiscreteRegionObject::evaluate(std::int64_t elementId, std::int64_t argument,
                                    Zyn::EOM::SectionValue& value) {
    const auto& values = lookup().values;
    const auto key = [](const FieldValues::Value& v) { return std::pair(v.meshBody, v.element); };
    // The search relies on the lookup being sorted by mesh first and element second, the same
    // order argumentFor uses. The pair compared here must follow that order, or values that exist
    // would be missed.
    const auto found = std::ranges::lower_bound(values, std::pair(argument, elementId), {}, key);
    // lower_bound stops at the next greater entry when there is no exact match, so both ids are
    // checked before the value is used.
    if (found == values.end() || found->meshBody != argument || found->element != elementId) {
        return false;
    }
    // Just the number is written; the unit code stays as the caller passed it in. On a failed
    // search nothing in value is touched.
    value.value = found->value;
    return true;
}

void DiscreteRegionObject::setValues(ObjectId meshBody, const std::map<std::int64_t, double>& values) {
    const RegionLayout& held = *state_.state().layout;
    RegionLayout next;
    next.kind = held.kind;
    // Maps old mesh positions to new ones, with -1 for the mesh being replaced. For meshes 5, 8, 9
    // and new values for 8, the map is 0, -1, 1, the kept meshes are 5, 9, and 8 is put last at
    // position 2.
    std::vector<std::int64_t> renumbered(held.meshes.size(), -1);
    for (std::size_t m = 0; m < held.meshes.size(); ++m) {
        if (held.meshes[m] != meshBody) {
            renumbered[m] = static_cast<std::int64_t>(next.meshes.size());
            next.meshes.push_back(held.meshes[m]);
        }
    }
    for (std::size_t i = 0; i < held.elementIds.size(); ++i) {
        // The three element lists run in parallel, so an entry is kept or left out in all of them
        // at once. The index must be a valid position in the held meshes, as it is used unchecked.
        const std::int64_t mesh = renumbered[static_cast<std::size_t>(held.meshIndices[i])];
        if (mesh >= 0) {
            next.elementIds.push_back(held.elementIds[i]);
            next.values.push_back(held.values[i]);
            next.meshIndices.push_back(mesh);
        }
    }
    // Taken before the mesh is appended, when the size is exactly the position it will get.
    const auto position = static_cast<std::int64_t>(next.meshes.size());
    next.meshes.push_back(meshBody);
    // An empty map adds no elements, but the mesh stays listed in the layout.
    for (const auto& [element, value] : values) {
        next.elementIds.push_back(element);
        next.values.push_back(value);
        next.meshIndices.push_back(position);
    }
    // Comes last because held refers to the layout in place now, which the loops above still read.
    writeLayout(std::move(next));
}

// Either a constant or a field will do, and a constant of zero counts as well.
// ShellSectionEntity::isAssignBlocked rests on this answer.
bool ShellSectionObject::definesThickness() const {
    return state_.state().constantThickness || state_.state().thicknessRegion != NoObject;
}

void ShellSectionObject::setConstant(Zyn::EOM::SectionValue thickness, Zyn::EOM::SectionValue offset) {
    // Starts from an empty state instead of the present one, so fields for thickness and offset
    // are both dropped and write releases their references.
    ShellSectionState next;
    next.constantThickness = true;
    next.thickness = thickness;
    next.constantOffset = true;
    next.offsetSet = true;
    next.offset = offset;
    write(next);
}

void ShellSectionObject::setConstantThickness(Zyn::EOM::SectionValue thickness) {
    write(withConstant(state_.state(), &ShellSectionState::constantThickness, &ShellSectionState::thickness,
                       &ShellSectionState::thicknessRegion, thickness));
}

void ShellSectionObject::setConstantOffset(Zyn::EOM::SectionValue offset) {
    ShellSectionState next =
        withConstant(state_.state(), &ShellSectionState::constantOffset, &ShellSectionState::offset,
                     &ShellSectionState::offsetRegion, offset);
    // withConstant does not touch this flag, which the offset has and the thickness lacks, so it
    // is raised here.
    next.offsetSet = true;
    write(next);
}

void ShellSectionObject::setGlobalAttributeId(std::uint32_t id) {
    if (attributeId_.state() != id) {
        attributeId_.edit() = id;
    }
}

void ShellSectionObject::setSuppressed(bool suppressed) {
    if (suppressed_.state() != suppressed) {
        suppressed_.edit() = suppressed;
    }
}

void ShellSectionObject::setFields(ObjectId thicknessRegion, ObjectId offsetRegion) {
    ShellSectionState next = state_.state();
    // Thickness and offset differ when no region is given. The thickness stays constant if it was
    // so before; a section whose thickness came from a field is left with neither, and
    // definesThickness turns false. The offset becomes constant in any case, while offsetSet keeps
    // its earlier value.
    next.constantThickness = thicknessRegion == NoObject && next.constantThickness;
    next.thicknessRegion = thicknessRegion;
    next.constantOffset = offsetRegion == NoObject;
    next.offsetSet = next.offsetSet || offsetRegion != NoObject;
    next.offsetRegion = offsetRegion;
    write(next);
}

ShellSectionObject::RegionPointer ShellSectionObject::regionOf(ObjectId region) const {
    ModelStore* live = store();
    return region == NoObject || live == nullptr
               ? RegionPointer()
               : pointerTo<Zyn::EOM::IEOMDiscreteRegionInterface>(live->find(region));
}

void ShellSectionObject::write(const ShellSectionState& next) {
    // Comes before the references are touched, so writing an equal state neither edits nor moves
    // them.
    if (sameState(next, state_.state())) {
        return;
    }
    // Has to be a copy, since the edit on the next line overwrites the state whose regions are
    // released below.
    const ShellSectionState before = state_.state();
    state_.edit() = next;
    // The section refers to its fields, so that a field is found from the sections that use it.
    for (const ObjectId region : {before.thicknessRegion, before.offsetRegion}) {
        if (region != NoObject) {
            removeReferenceTo(region);
        }
    }
    // Going from region 7 alone to 7 and 9 removes 7 and then adds 7 and 9, so a region that stays
    // in use gets its reference back. A region used for thickness and offset alike passes twice
    // through each loop.
    for (const ObjectId region : {next.thicknessRegion, next.offsetRegion}) {
        if (region != NoObject) {
            addReferenceTo(region);
        }
    }
}

// The broken associations are written as a list of model objects; a list that holds anything but
// associations is refused.
const EntityProperties& ShellSectionEntity::properties() const {
    using Broken = Zyn::EOM::IEOMObjectSequence;
    const auto holdsAssociations = [](ModelObject& /*object*/, const Zyn::ZynAny_22_3& value) {
        // The value must first convert to a list of objects. An empty list is accepted, as all_of
        // holds when there is nothing to check.
        Broken associations;
        return static_cast<bool>(value >>= associations) &&
               std::ranges::all_of(associations,
                                   [](const auto& each) { return associationOf(each) != nullptr; });
    };
    // Built once and shared by all entities of the class. The lambdas capture nothing and take the
    // entity as an argument, so the table is bound to no single one; the casts inside rely on it
    // being used with this class alone.
    static const EntityProperties Table{{
        {.key = host::thicknesskey::AssociationBroken,
         .read =
             [](ModelObject& object, Zyn::ZynAny_22_3& value) {
                 const auto* section = static_cast<ShellSectionEntity&>(object).section();
                 value <<= section == nullptr ? Broken() : section->brokenAssociations();
                 // An entity without a section still reads successfully, as an empty list.
                 return true;
             },
         .accepts = holdsAssociations,
         .write =
             [](ModelObject& object, const Zyn::ZynAny_22_3& value) {
                 auto* section = static_cast<ShellSectionEntity&>(object).section();
                 Broken associations;
                 // The null test comes first, so section is not dereferenced when missing. The
                 // list is extracted again because accepts passes on no more than its verdict.
                 return section != nullptr && static_cast<bool>(value >>= associations) &&
                        section->setBrokenAssociations(associations);
             }},
    }};
    return Table;
}

// An entity without its model object is blocked as well. A thickness given by a field permits
// assignment, although isThicknessSet then answers false.
bool ShellSectionEntity::isAssignBlocked() {
    const auto* object = section();
    return object == nullptr || !object->definesThickness();
}

ShellSectionObject* ShellSectionEntity::section() const {
    return dynamic_cast<ShellSectionObject*>(modelObject());
}

void ShellSectionEntity::setDescription(const icu::UnicodeString& description) {
    change(entity_, [&](ShellSectionEntityState& s) {
        s.description = description;
        s.descriptionSet = true;
    });
}

// The entity's values are the constant ones of its model object; a field is no set value.
bool ShellSectionEntity::isThicknessSet() {
    auto* object = section();
    return object != nullptr && object->hasConstantThickness();
}

ShellSectionEntity::SettedFloatValue ShellSectionEntity::getThickness() {
    auto* object = section();
    // Without a model object a default value comes back, so isThicknessSet is what tells a given
    // thickness from none.
    const Zyn::EOM::SectionValue value =
        object == nullptr ? Zyn::EOM::SectionValue{} : object->getThickness();
    return {value.value, value.unitCode};
}

bool ShellSectionEntity::setThickness(const SettedFloatValue& thickness) {
    auto* object = section();
    // Refuses NaN and the infinities and leaves the section as it was; zero and negative numbers
    // pass.
    if (object == nullptr || !std::isfinite(thickness.value)) {
        return false;
    }
    // Replaces a thickness field too, whose region is dropped and its reference removed in write.
    object->setConstantThickness({thickness.value, thickness.unitCode});
    return true;
}

bool ShellSectionEntity::isOffsetSet() {
    auto* object = section();
    // The constant flag alone is not enough: setFields raises it whenever no offset region is
    // given, even if no offset was ever set.
    return object != nullptr && object->definesOffset() && object->hasConstantOffset();
}

ShellSectionEntity::SettedFloatValue ShellSectionEntity::getOffset() {
    auto* object = section();
    const Zyn::EOM::SectionValue value = object == nullptr ? Zyn::EOM::SectionValue{} : object->getOffset();
    return {value.value, value.unitCode};
}

bool ShellSectionEntity::setOffset(const SettedFloatValue& offset) {
    auto* object = section();
    if (object == nullptr || !std::isfinite(offset.value)) {
        return false;
    }
    // Drops an offset field in the same way and marks the offset as set, so an offset of zero is
    // also a given one.
    object->setConstantOffset({offset.value, offset.unitCode});
    return true;
}

}  // namespace host
