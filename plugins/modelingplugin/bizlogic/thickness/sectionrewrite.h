#pragma once
// What the recalculations share of a section they write new measurements back into: the request
// the section's own values make for measuring its faces again, the elements it is given to element
// by element, and the section's values made constant again or made to vary per element through
// new fields over the elements.

#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/properties/properties.h"
#include "host/api/properties/thicknessrecords.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/bizlogic/thickness/sectionsfrompairs.h"

namespace drovek::vorla::plugin::modeling::thickness {

using SectionEntity = Zyn::ZynSmartPointer<IBaseEntityInterface>;

// The shell section an entity reference names; none for anything else.
SectionEntity shellSectionOf(const host::EntityReference& reference);
// Where the pair of a mid face (by face key) stands among a section's pairs; -1 for nowhere.
// The faces the section is given to face by face, in the order of its associations;
// `hasAssociations` says whether it is given to anything at all.
std::vector<host::GeomTopo> assignedFaces(const SectionEntity& section, bool& hasAssociations);
// The section's name, description, largest thickness and tolerance; "Variable" when its thickness
// varies per element, else "Constant"; the offset ignored when it has neither a constant nor a
// varying one. The face lists stay empty.
SemiAutoAssignData requestOfSection(const SectionEntity& section);
// The approach (a text) and the largest thickness an edit asks for in place of the section's.
void applyRecalculationAttributes(const DataBunch& attributes, SemiAutoAssignData& request);

// The elements the section is given to element by element, per mesh body; a later association of
// one mesh body replaces an earlier one's. `bare` receives those associations that hold no element.
MeshBodyIdMap elementAssignments(const SectionEntity& section, Zyn::EOM::IEOMObjectSequence* bare = nullptr);
// Takes the elements out of every field that holds a value for them and off their element-level
// sections, keeping the assignment's command in the change.
void releaseElements(const MeshBodyIdMap& elements, IAssignPropertyBizlogic& assigner, PendingChange change);

// The section's largest thickness becomes `maximum` when they differ by more than the tolerance of
// a largest thickness.
void takeNewMaximum(const SectionEntity& section, const SettedFloatValue& maximum);
// The section takes one constant thickness (and offset, with `useOffset`) and, when its thickness
// varied, gives up its fields and its element assignments. Its largest thickness follows the
// request's (`takeNewMaximum`).
void writeConstantValues(const SectionEntity& section, const SemiAutoAssignData& request,
                         const ThicknessGroup& group, bool useOffset, PendingChange change);
// The section's thickness (and offset, with `useOffset`) becomes new fields of the values, given to
// their elements; the elements its fields held before leave them first. False when the model makes
// no field, and the caller then fails so that nothing stays changed.
bool writeVariableValues(const SectionEntity& section, const ElementThicknessMap& values,
                         const SettedFloatValue& maximum, bool useOffset, PendingChange change);

}  // namespace drovek::vorla::plugin::modeling::thickness
