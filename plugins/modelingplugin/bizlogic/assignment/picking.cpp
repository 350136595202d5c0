// The property assignment tool's picks: which targets the property takes, the pick filters of its
// stages, single picks and selection lists, confirmation and reset.

#include <array>
#include <unordered_set>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/assignment/assignpropertybizlogic.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using Type = host::SelectFilterType;

// Instruction shown by finishTargetPick() when targets are held but not applied yet, which asks
// for a confirmation first.
constexpr int ConfirmTargetsInstruction = 10360;
constexpr const char* ExitCommand = "Drovek.ModelingPlugin.ExitAssignProperityCmd";

// Types a line or isotropic material can go to. Edges are missing here because
// isAcceptedTargetType() tests them separately through isEdgeType(). Each entry has to stay in
// MaterialFilter too, or the cursor could not pick what this table accepts.
constexpr std::array MaterialTargetTypes{Type::AnyBody,          Type::SheetBodies, Type::SheetBody,
                                         Type::FacetSheetBody,   Type::WireBody,    Type::GeneralBody,
                                         Type::FacetGeneralBody, Type::SolidBody,   Type::MeshGroup,
                                         Type::Mesh1D,           Type::Mesh,        Type::Mesh2D,
                                         Type::Mesh3D,           Type::Element1D,   Type::Element2D,
                                         Type::Element3D,        Type::Face};
// A section property takes fewer targets than a material: wire and solid bodies and the 1D and 3D
// meshes and elements are left out. Each entry also has to appear in SectionFilter.
constexpr std::array SectionTargetTypes{Type::AnyBody,          Type::Mesh2D,    Type::SheetBody,
                                        Type::FacetSheetBody,   Type::Element2D, Type::GeneralBody,
                                        Type::FacetGeneralBody, Type::Face};
// While the property itself is still being chosen, nothing but the two property kinds can be
// picked.
constexpr std::array ChoosingFilter{Type::ShellSectionProperty, Type::LineIsoMaterial};
// The material targets plus edges and the two property kinds. The property kinds stay pickable
// during target picking, yet they are no targets: isAcceptedTargetType() does not list them.
constexpr std::array MaterialFilter{Type::AnyBody,
                                    Type::SheetBodies,
                                    Type::SheetBody,
                                    Type::FacetSheetBody,
                                    Type::WireBody,
                                    Type::GeneralBody,
                                    Type::FacetGeneralBody,
                                    Type::SolidBody,
                                    Type::MeshGroup,
                                    Type::Mesh1D,
                                    Type::Mesh,
                                    Type::Mesh2D,
                                    Type::Mesh3D,
                                    Type::Element1D,
                                    Type::Element2D,
                                    Type::Element3D,
                                    Type::Face,
                                    Type::Edge,
                                    Type::ShellSectionProperty,
                                    Type::LineIsoMaterial};
// The section targets plus the two property kinds, with no edges, since a section property is not
// accepted on an edge.
constexpr std::array SectionFilter{
    Type::AnyBody, Type::SheetBody, Type::FacetSheetBody, Type::GeneralBody,          Type::FacetGeneralBody,
    Type::Mesh2D,  Type::Element2D, Type::Face,           Type::ShellSectionProperty, Type::LineIsoMaterial};

// Hands one of the filter tables to the host as plain numbers. The number array lives only for the
// length of this call, and N comes from the table, so the length passed cannot drift from its
// contents.
template <std::size_t N>
void setFilter(const std::array<Type, N>& types) {
    std::array<std::uint32_t, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        numbers[i] = static_cast<std::uint32_t>(types[i]);
    }
    host::SelectFilter::instance().setFilter(numbers.data(), static_cast<int>(N), true,
                                             static_cast<std::uint32_t>(Type::AnyBody));
}

// Compares through getTypeID() and not by the enum's own value, so typeId has to be an id as
// filterTypeId() returns it, not a cast Type.
template <std::size_t N>
bool listed(const std::array<Type, N>& types, std::uint32_t typeId) {
    for (const Type type : types) {
        if (host::SelectFilter::getTypeID(type) == typeId) {
            return true;
        }
    }
    return false;
}

bool isEdgeType(std::uint32_t typeId) {
    return host::SelectFilter::isEdge(typeId);
}

std::uint32_t typeIdOf(const host::EntityReference& reference) {
    return host::filterTypeId(reference);
}

}  // namespace

// Sets the pick filter from the stage and, past the choosing stage, from the kind of property held
// in propertyRef. It has to run again after either of them changes. A property of neither kind
// leaves the previous filter in force.
void AssignPropertyBizlogic::applyStageFilter() {
    if (stage == ChoosingProperty) {
        setFilter(ChoosingFilter);
        return;
    }
    const std::uint32_t type = typeIdOf(propertyRef);
    if (host::SelectFilter::isLineISOMaterial(type)) {
        setFilter(MaterialFilter);
    } else if (host::SelectFilter::isSectionProperty(type)) {
        setFilter(SectionFilter);
    }
}

// Decides by the property currently held, so the same type can pass or fail: a Mesh1D is accepted
// for a line or isotropic material and refused for a section property. With a property of neither
// kind everything is refused.
bool AssignPropertyBizlogic::isAcceptedTargetType(std::uint32_t typeId) {
    const std::uint32_t type = typeIdOf(propertyRef);
    if (host::SelectFilter::isLineISOMaterial(type)) {
        return listed(MaterialTargetTypes, typeId) || isEdgeType(typeId);
    }
    if (host::SelectFilter::isSectionProperty(type)) {
        return listed(SectionTargetTypes, typeId);
    }
    return false;
}

// Adds one target without looking at what is already held; onPick() clears the targets before each
// call. A picked part instance is replaced by its part, so the property goes to the part itself
// and not to one placement of it.
void AssignPropertyBizlogic::takeSinglePick(const host::EntityReference& reference) {
    const host::EntityReference target = host::SelectFilter::isPartInstance(reference)
                                             ? host::PluginHelper::getPartbyPartInstance(reference)
                                             : reference;
    targets->append(target);
}

Zyn::ZynResult_22_3 AssignPropertyBizlogic::onPick(const host::GestureEventParameter& /*event*/,
                                                   const PickedList& picks) {
    // A pick outside the tool is answered with failure, while onSelectionList() answers the
    // default result when it has nothing to do.
    if (stage == Inactive || picks.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    for (const auto& group : host::referenceGroups(*picks)) {
        for (const host::EntityReference& reference : group.references()) {
            // The stage is asked again for each reference, since an earlier one in the same loop
            // may already have run the assign command through finishTargetPick().
            if (!isAcceptedTarget(reference) || !isPicking()) {
                continue;
            }
            // Each accepted reference is a pick of its own: without auto-apply the last stays.
            targets->reset();
            takeSinglePick(reference);
            // With picks A and B and auto-apply on, the command runs once for A and once for B.
            // With it off, B replaces A and waits for confirmation.
            finishTargetPick(panel().isAutoApply());
        }
    }
    return {};
}

// Takes a whole list as one set of targets and finishes once, unlike onPick(), which finishes
// after each reference. The stage is therefore checked only at the start.
Zyn::ZynResult_22_3 AssignPropertyBizlogic::onSelectionList(const host::GestureEventParameter& /*event*/,
                                                            const PickedList& picks) {
    if (!isPicking() || picks.isNull() || picks->count() == 0) {
        return {};
    }
    // A new list replaces the earlier targets and does not add to them. An empty list has already
    // returned above, so it leaves them untouched.
    targets->reset();
    // Only the references the property takes join the targets, each once.
    std::unordered_set<host::EntityReference, host::EntityReferenceHash> held;
    for (const auto& group : host::referenceGroups(*picks)) {
        for (const host::EntityReference& reference : group.references()) {
            // The type is tested first, so refused references never enter held. A list A, B, A of
            // accepted types yields the targets A, B in that order.
            if (isAcceptedTargetType(host::filterTypeId(reference)) && held.insert(reference).second) {
                targets->append(reference);
            }
        }
    }
    finishTargetPick(panel().isAutoApply());
    return {};
}

// Common end of single picks, lists and the apply gesture: either asks for confirmation or runs
// the assign command at once. Applying with no targets runs nothing and only updates the panel.
void AssignPropertyBizlogic::finishTargetPick(bool apply) {
    if (!apply) {
        host::AtMouseInstruction::instance().show(ConfirmTargetsInstruction);
    } else if (targets->count() != 0) {
        (void)invokeAssignCommand();
        // The exit command is sent after the assign command, so the tool is left only once the
        // assignment has been invoked.
        if (assignTo) {
            Zyn::ZynSmartPointer<host::ZynIGuiExecutiveInterface> gui;
            gui.narrowFrom(host::ServiceHelper::getGuiExeutive().target(), true);
            (void)gui->notify(ExitCommand, Zyn::ZynAny_22_3());
        }
    }
    // The count is read again here because the assign command may have changed the targets; an
    // earlier value could leave the panel showing targets that are gone.
    panel().setPendingTargets(targets->count() != 0);
}

Zyn::ZynResult_22_3 AssignPropertyBizlogic::onApplyGesture(const host::GestureEventParameter& /*event*/,
                                                           const PickedList& /*picks*/) {
    // Confirms the targets gathered so far whatever the auto-apply setting says. Outside the
    // picking stages the gesture does nothing.
    if (isPicking()) {
        finishTargetPick(true);
    }
    return {};
}

Zyn::ZynResult_22_3 AssignPropertyBizlogic::onApplyCode(const host::GestureEventParameter& event,
                                                        const PickedList& picks) {
    return onApplyGesture(event, picks);
}

Zyn::ZynResult_22_3 AssignPropertyBizlogic::onResetTargets(const host::GestureEventParameter& /*event*/,
                                                           const PickedList& /*picks*/) {
    // Drops the targets but keeps the property, so picking can go on with the same one. If no
    // property entity is found, the instruction and the observer are left alone.
    stage = PickingToLeave;
    targets->reset();
    host::SelectFilter::instance().cleanHightlights();
    if (const auto property = propertyEntity(); !property.isNull()) {
        showPickInstruction(property);
        observe(property, false);
    }
    panel().setPendingTargets(false);
    return {};
}

// Runs the same steps as the reset gesture; the empty event and picks are fine because
// onResetTargets() ignores both.
void AssignPropertyBizlogic::reset() {
    (void)onResetTargets({}, {});
}

}  // namespace drovek::vorla::plugin::modeling
