// The editing tool's own start and end, the light on the present targets, the pick filter that
// follows their kind, and the "EditProperty" command.

#include "plugins/modelingplugin/bizlogic/assignment/editassignpropertybizlogic.h"

#include <algorithm>
#include <vector>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/assignment.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/properties/association.h"
#include "host/api/selection/selectionbuffer.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using Type = host::SelectFilterType;

constexpr const char* AssociationsKey = host::parameterkey::EditedAssociations;
constexpr const char* NewTargetsKey = host::parameterkey::EditedTargets;
constexpr int BlockedSectionMessage = 80013;

// The view's channel that lights what is being edited, its colour, and the modes of its
// attributes while the tool runs and after it.
constexpr std::uint32_t EditChannel = 3;
constexpr std::uint8_t EditRed = 255;
constexpr std::uint8_t EditGreen = 192;
constexpr std::uint8_t EditBlue = 203;
constexpr std::int32_t WholeScope = 0;
constexpr std::int32_t LightMode = 0;
constexpr std::int32_t EditingAttributesMode = 5;
constexpr std::int32_t RestingAttributesMode = 4;

// What the new targets may be: the pick filter and the entity type ids a pick must have.
struct EditFilter {
    std::vector<Type> filter;
    Zyn::ZynSequence<std::uint32_t> accepted;
};

Zyn::ZynSequence<std::uint32_t> typeIdsOf(std::initializer_list<Type> types) {
    Zyn::ZynSequence<std::uint32_t> ids;
    for (const Type type : types) {
        ids.push_back(host::SelectFilter::getTypeID(type));
    }
    return ids;
}

bool isElement(std::uint32_t type) {
    return host::SelectFilter::is1DElement(type) || host::SelectFilter::is2DElement(type) ||
           host::SelectFilter::is3DElement(type) || host::SelectFilter::isPFWElement(type);
}

// By the kind of the present targets; false for a kind whose targets cannot be moved.
bool materialFilterFor(std::uint32_t type, EditFilter& out) {
    if (isElement(type)) {
        out = {{Type::Element1D, Type::Element2D, Type::Element3D},
               typeIdsOf({Type::Element1D, Type::Element2D, Type::Element3D})};
    } else if (host::SelectFilter::isBody(type)) {
        const std::initializer_list<Type> bodies{Type::SheetBody,   Type::FacetSheetBody,   Type::WireBody,
                                                 Type::GeneralBody, Type::FacetGeneralBody, Type::SolidBody};
        out = {bodies, typeIdsOf(bodies)};
    } else if (host::SelectFilter::isEdge(type)) {
        out = {{Type::Edge}, host::SelectFilter::getTypeIDs(Type::Edge)};
    } else if (host::SelectFilter::isFace(type)) {
        out = {{Type::Face}, typeIdsOf({Type::Face})};
    } else if (host::SelectFilter::isMeshGroup(type)) {
        out = {{Type::MeshGroup}, typeIdsOf({Type::Mesh1D, Type::Mesh, Type::Mesh2D, Type::Mesh3D})};
    } else {
        return false;
    }
    return true;
}

bool sectionFilterFor(std::uint32_t type, EditFilter& out) {
    if (host::SelectFilter::is2DElement(type)) {
        out = {{Type::Element2D}, typeIdsOf({Type::Element2D})};
    } else if (host::SelectFilter::isBody(type)) {
        out = {{Type::SheetBody},
               typeIdsOf({Type::SheetBody, Type::FacetSheetBody, Type::GeneralBody, Type::FacetGeneralBody})};
    } else if (host::SelectFilter::isFace(type)) {
        out = {{Type::Face}, typeIdsOf({Type::Face})};
    } else if (host::SelectFilter::isMeshGroup(type)) {
        out = {{Type::Mesh2D}, typeIdsOf({Type::Mesh2D})};
    } else {
        return false;
    }
    return true;
}

Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayDataManager() {
    return strictCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

}  // namespace

EditAssignPropertyBizlogic::EditAssignPropertyBizlogic() {
    bindHandler(GestureSlot::Start, this, &EditAssignPropertyBizlogic::onEditInitialize);
    bindHandler(GestureSlot::Terminate, this, &EditAssignPropertyBizlogic::onEditLeave);
}

Zyn::ZynResult_22_3 EditAssignPropertyBizlogic::onEditInitialize() {
    auto& buffer = host::SelectionBuffer::instance();
    editTargets = buffer.getSelectionList(EditTargetsList);
    highlightEditTargets(editTargets);
    buffer.popSelectionList(EditTargetsList);
    editAssociations = buffer.getSelectionList(EditAssociationsList);
    buffer.popSelectionList(EditAssociationsList);
    // The property stays in the buffer: a tool started again edits the same one. A value in a
    // bundle holds no reference of its own, so the tool keeps the list while the bundle names it.
    editProperty = buffer.getSelectionList(EditPropertyList);
    commandParameters = DataBunch();
    commandParameters.setValue(PreselectedPropertyKey, editProperty);
    return onInitialize();
}

Zyn::ZynResult_22_3 EditAssignPropertyBizlogic::onEditLeave() {
    if (const auto display = displayDataManager(); !display.isNull()) {
        if (const auto attributes = display->getHighlightAttributes(EditChannel); !attributes.isNull()) {
            attributes->setMode(RestingAttributesMode);
        }
    }
    return onLeave();
}

void EditAssignPropertyBizlogic::highlightEditTargets(const PickedList& list) {
    if (list.isNull() || list->count() == 0) {
        return;
    }
    host::EntityReferenceSequence references;
    for (const auto& group : host::referenceGroups(*list)) {
        const auto ofGroup = group.references();
        references.insert(references.end(), ofGroup.begin(), ofGroup.end());
    }
    const auto display = displayDataManager();
    if (references.empty() || display.isNull()) {
        return;
    }
    display->setHighlightColor(EditChannel, EditRed, EditGreen, EditBlue);
    const host::EntityReference& first = references[0];
    using Filter = host::SelectFilter;
    if (Filter::isPart(first) || Filter::isBody(first) || Filter::isMeshGroup(first)) {
        display->highlightEntities(WholeScope, EditChannel, LightMode, references);
        return;
    }
    if (Filter::isPFWElement(first) || Filter::isFace(first) || Filter::isEdge(first)) {
        display->highlightSubEntities(EditChannel, LightMode,
                                      host::PluginHelper::getHighlightEntitySeq(references));
        if (const auto attributes = display->getHighlightAttributes(EditChannel); !attributes.isNull()) {
            attributes->setMode(EditingAttributesMode);
        }
    }
}

void EditAssignPropertyBizlogic::applyStageFilter() {
    if (editTargets.isNull() || editTargets->count() == 0) {
        return;
    }
    const auto groups = host::referenceGroups(*editTargets);
    const auto carrying =
        std::find_if(groups.begin(), groups.end(), [](const auto& group) { return !group.typeIds.empty(); });
    if (carrying == groups.end()) {
        return;
    }
    const auto type = static_cast<std::uint32_t>(carrying->typeIds.front());
    acceptedTargetTypes = {};
    EditFilter chosen;
    const bool known = host::SelectFilter::isSectionProperty(propertyRef) ? sectionFilterFor(type, chosen)
                                                                          : materialFilterFor(type, chosen);
    if (!known) {
        return;
    }
    Zyn::ZynSequence<std::uint32_t> filter;
    for (const Type kind : chosen.filter) {
        filter.push_back(static_cast<std::uint32_t>(kind));
    }
    host::SelectFilter::instance().initStageFilter(filter, true, {});
    acceptedTargetTypes = chosen.accepted;
}

bool EditAssignPropertyBizlogic::isAcceptedTargetType(std::uint32_t typeId) {
    return std::find(acceptedTargetTypes.begin(), acceptedTargetTypes.end(), typeId) !=
           acceptedTargetTypes.end();
}

AssignPropertyBizlogic::EntityPointer EditAssignPropertyBizlogic::editedProperty() const {
    if (editAssociations.isNull()) {
        return {};
    }
    const auto entities = host::EntConvert::toEntities(editAssociations);
    if (entities.empty()) {
        return {};
    }
    const auto association = softCast<Zyn::EOM::IEOMAssociationInterface>(entities[0]);
    return association.isNull() ? EntityPointer()
                                : softCast<appfw::IEntityInterface>(association->getProperty());
}

Zyn::ZynResult_22_3 EditAssignPropertyBizlogic::invokeAssignCommand() {
    Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
    const auto property = editedProperty();
    const PickedList picked = strictCast<host::IEntityReferenceConstListInterface>(targets);
    if (!confirmLayeredPanelRemoval(softCast<IBaseEntityInterface>(property), picked)) {
        return result;
    }
    const Action action = actionFor(property);
    if (action == Action::Send) {
        DataBunch bundle;
        bundle.setValue(AssociationsKey, editAssociations);
        bundle.setValue(NewTargetsKey, picked);
        host::CmdInvoker invoker(host::commandname::EditProperty, host::plugins::ModelingPlugin);
        (void)invoker.invoke(bundle);
        (void)(invoker.getReturnValue() >>= result);
    }
    host::SelectFilter::instance().cleanHightlights();
    if (action == Action::Send && result.isOk()) {
        const auto current = propertyEntity();
        if (current.isNull()) {
            return result;
        }
        showPickInstruction(current);
        host::MessageHandler::showMessage(
            host::AssignPropertyMessageHelper::getSuccessMessage(property->getEntityReference(), picked),
            host::Severity::Info);
    } else {
        reportEditOutcome(action, result, property);
    }
    targets->reset();
    return result;
}

void EditAssignPropertyBizlogic::reportEditOutcome(Action action, const Zyn::ZynResult_22_3& result,
                                                   const EntityPointer& property) {
    if (action == Action::Blocked) {
        host::MessageHandler::showMessage(host::LocalStr(BlockedSectionMessage).format(property->getName()),
                                          host::Severity::Info);
    } else if (action == Action::Send) {
        host::MessageHandler::showMessage(static_cast<unsigned>(result.status()), host::Severity::Error);
    }
}

}  // namespace drovek::vorla::plugin::modeling
