// Editing one assigned face in the edit panel: the space bar opens the panel for the face under
// the mouse (and closes it again), and the thickness, offset and largest thickness typed there
// become thickness commands on that face's section, each checked first and reported after.

#include <cmath>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/thickness.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/sectionthickness.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/pickkinds.h"

namespace drovek::vorla::plugin::modeling {

namespace panelkeys = host::panelkey::thickness;
namespace commandname = host::commandname::thickness;
namespace text = thickness::text;

namespace {

// Where the edit panel opens beside the pointer: to its right and below it, or, near the right
// and bottom edges of the view, to its left and above it.
constexpr int PanelNearEdge = 210;
constexpr int PanelRightShift = 10;
constexpr int PanelLeftShift = -220;
constexpr int PanelDownShift = 210;
constexpr int PanelUpShift = -10;

host::PresentationModel& toolPanel() {
    return *host::IPMAccessManager::instance().getPresentationModel(commandname::Gesture);
}

void tell(int id, host::Severity severity) {
    host::MessageHandler::showMessage(static_cast<unsigned>(id), severity, false);
}

void clearMessageLine() {
    host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info, false);
}

bool sameFace(const host::EntityReference& a, const host::EntityReference& b) {
    return a.typeId() == b.typeId() && a.objectId() == b.objectId() && a.subId() == b.subId();
}

host::EntityReference referenceOf(const Zyn::ZynSmartPointer<IShellSectionPropertyEntityInterface>& section) {
    return strictCast<appfw::IEntityInterface>(section)->getEntityReference();
}

// Runs one of the tool's commands on the edited face and its section with the changed values.
void invokeOnSection(const char* command, const host::EntityReference& face,
                     const Zyn::ZynSmartPointer<IShellSectionPropertyEntityInterface>& section,
                     const DataBunch& attributes) {
    DataBunch bundle;
    bundle.setValue(host::thicknesskey::EditFace, face);
    bundle.setValue(host::thicknesskey::EditSection, referenceOf(section));
    bundle.setValue(host::thicknesskey::EditAttributes, attributes.toCmdParams());
    host::CmdInvoker invoker(command, host::plugins::ModelingPlugin);
    (void)invoker.invoke(bundle);
}

}  // namespace

AutoThicknessBizlogic::Result AutoThicknessBizlogic::editHoveredFace(const Event& event) {
    auto& panel = toolPanel();
    if (panel.findElement(panelkeys::EditThickContainer) == nullptr) {
        return {};
    }
    if (panel.findElement(panelkeys::EditThickContainer)->visible) {
        panel.show(panelkeys::EditThickContainer, false);
        if (sameFace(editFaceRef_, hoveredFaceRef_)) {
            return {};
        }
    }
    if (hoveredFaceRef_.typeId() == 0) {
        host::MessageHandler::showMessage(host::LocalStr(text::PointAtAFace, "").getUStr(),
                                          host::Severity::Warning);
        return {};
    }
    const host::GeomTopo face(hoveredFaceRef_);
    if (!thickness::isOfType(hoveredFaceRef_, host::GeometryTypeKeys::Face) || !face.isFace() ||
        face.getParentBody().is3DBody()) {
        host::MessageHandler::showMessage(host::LocalStr(text::NoFaceToEdit, "").getUStr(),
                                          host::Severity::Warning);
        return {};
    }
    host::SectionFacePairs::SectionPointer stored;
    Zyn::EOM::FacePair pair;
    std::int32_t position = -1;
    if (host::SectionFacePairs::findPersistentData(host::topologyIdOf(hoveredFaceRef_), stored, pair,
                                                   position)) {
        showEditPanelWithPairs(hoveredFaceRef_);
    } else {
        showEditPanelPlain(hoveredFaceRef_);
    }
    panel.move(panelkeys::EditThickContainer,
               event.x < PanelNearEdge ? event.x + PanelRightShift : event.x + PanelLeftShift,
               event.y < PanelNearEdge ? event.y + PanelDownShift : event.y + PanelUpShift);
    panel.show(panelkeys::EditThickContainer, true);
    editFaceRef_ = hoveredFaceRef_;
    clearMessageLine();
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.setErrorIcon(thickness::NoIcon);
    instruction.show(thickness::isAutomaticStage(stage_) ? text::PickMidSurfaces : text::PickMidFace, {});
    instruction.setErrorIcon(thickness::ErrorIcon);
    editSection_ = sectionOfFace(editFaceRef_).entity;
    const auto geometry = softCast<Zyn::EOM::IPersistentObjectInterface>(face.getIGeometry());
    if (!editSection_.isNull() && !thicknessDisplay_.contains(geometry)) {
        refreshFaceThickness(editFaceRef_);
    }
    return {};
}

// The section shown again after a change: with its face pairs when the tool measured the face.
void AutoThicknessBizlogic::refreshEditPanel(const host::EntityReference& face) {
    if (hasFacePairData(face)) {
        showEditPanelWithPairs(face);
    } else {
        showEditPanelPlain(face);
    }
}

bool AutoThicknessBizlogic::hasFacePairData(const host::EntityReference& face) {
    host::SectionFacePairs::SectionPointer section;
    Zyn::EOM::FacePair pair;
    std::int32_t position = -1;
    return host::SectionFacePairs::findPersistentData(host::topologyIdOf(face), section, pair, position) &&
           !pair.topFaces.empty() && !pair.bottomFaces.empty();
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::onThicknessChanged(const std::string& /*key*/,
                                                                        const Zyn::ZynAny_22_3& value) {
    if (!thickness::isOfType(editFaceRef_, host::GeometryTypeKeys::Face)) {
        return {};
    }
    SettedFloatValue typed;
    if (!(value >>= typed)) {
        tell(text::ValueNotReadable, host::Severity::Error);
        return {};
    }
    const FaceSection section = sectionOfFace(editFaceRef_);
    if (section.entity.isNull()) {
        giveThicknessToBareFace(typed);
        return {};
    }
    if (section.shell.isNull()) {
        return {};
    }
    if (typed.value < 0.0) {
        refreshEditPanel(editFaceRef_);
        tell(text::NegativeThickness, host::Severity::Error);
        return {};
    }
    const double current = section.entity->getThickness().value;
    const bool hasMaximum = !section.kept.isNull() && section.kept->isMaxThicknessSet();
    const double maximum = hasMaximum ? section.kept->getMaxThickness().value : 0.0;
    const bool unchanged = std::abs(typed.value - current) < thickness::LengthTolerance;
    const bool aboveMaximum = hasMaximum && typed.value - maximum >= thickness::LengthTolerance;
    if (unchanged || aboveMaximum) {
        refreshEditPanel(editFaceRef_);
        tell(aboveMaximum ? text::AboveMaximum
             : hasMaximum ? text::ThicknessUnchanged
                          : text::ValueNotReadable,
             host::Severity::Error);
        return {};
    }
    editSection_.release();
    DataBunch attributes;
    attributes.setValue(host::thicknesskey::Thickness, typed);
    invokeOnSection(commandname::Edit, displayReferenceOfEditFace(), section.entity, attributes);
    clearMessageLine();
    editSection_ = section.entity;
    refreshFaceThickness(editFaceRef_);
    refreshEditPanel(editFaceRef_);
    tell(text::ThicknessEdited, host::Severity::Info);
    return {};
}

// A face without a section gets a new constant one of the typed thickness.
void AutoThicknessBizlogic::giveThicknessToBareFace(const SettedFloatValue& typed) {
    if (typed.value < 0.0) {
        showEditPanelPlain(editFaceRef_);
        tell(text::NegativeThickness, host::Severity::Error);
        return;
    }
    // A bundle names the list without holding it, as the const list the command reads: the list
    // lives until the command has run.
    const EntityListPointer faces =
        host::EntConvert::toEntRefList(host::EntityReferenceSequence{editFaceRef_});
    DataBunch bundle;
    bundle.setValue(host::thicknesskey::EditFace, faces);
    bundle.setValue(host::thicknesskey::NewThickness, typed);
    host::CmdInvoker invoker(commandname::AssignInRecalculate, host::plugins::ModelingPlugin);
    (void)invoker.invoke(bundle);
    refreshFaceThickness(editFaceRef_);
    showEditPanelPlain(editFaceRef_);
    tell(host::GeomTopo(editFaceRef_).has2DMesh() ? text::BareFaceMeshed : text::BareFaceUnmeshed,
         host::Severity::Info);
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::onOffsetChanged(const std::string& /*key*/,
                                                                     const Zyn::ZynAny_22_3& value) {
    if (!thickness::isOfType(editFaceRef_, host::GeometryTypeKeys::Face)) {
        return {};
    }
    const FaceSection section = sectionOfFace(editFaceRef_);
    if (section.entity.isNull()) {
        tell(text::OffsetWithoutSection, host::Severity::Error);
        return {};
    }
    // An offset that cannot be read is refused; it never becomes 0.
    SettedFloatValue typed;
    if (!(value >>= typed) || typed.value == section.entity->getOffset().value) {
        tell(text::ValueNotReadable, host::Severity::Error);
        return {};
    }
    editSection_.release();
    DataBunch attributes;
    attributes.setValue(host::thicknesskey::Offset, typed);
    invokeOnSection(commandname::Edit, displayReferenceOfEditFace(), section.entity, attributes);
    showEditedOffset(section.entity);
    clearMessageLine();
    editSection_ = section.entity;
    refreshFaceThickness(editFaceRef_);
    refreshEditPanel(editFaceRef_);
    tell(text::OffsetEdited, host::Severity::Info);
    return {};
}

// The offset box after an offset edit: the section's offset, or, when the section keeps none, the
// box's blank text over a value of 0.
void AutoThicknessBizlogic::showEditedOffset(
    const Zyn::ZynSmartPointer<IShellSectionPropertyEntityInterface>& section) {
    const auto box = findEditPanelElement(panelkeys::edititem::OffsetBox);
    if (box.isNull()) {
        return;
    }
    box->setVisibility(host::elementstate::Visible);
    box->setEnabled(true);
    if (section->isOffsetSet()) {
        showNumber(box, section->getOffset());
        return;
    }
    SettedFloatValue shown;
    (void)(box->getValue() >>= shown);
    shown.value = 0.0;
    showBlank(box, Zyn::ZynAny_22_3(shown));
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::onMaxThicknessChanged(const std::string& /*key*/,
                                                                           const Zyn::ZynAny_22_3& value) {
    if (!thickness::isOfType(editFaceRef_, host::GeometryTypeKeys::Face)) {
        return {};
    }
    const FaceSection section = sectionOfFace(editFaceRef_);
    if (section.entity.isNull() || section.shell.isNull()) {
        return {};
    }
    if (!hasFacePairData(editFaceRef_)) {
        showEditPanelWithPairs(editFaceRef_);
        tell(text::NoFacePairData, host::Severity::Error);
        return {};
    }
    SettedFloatValue typed;
    if (!(value >>= typed) || typed.value < 0.0) {
        showEditPanelWithPairs(editFaceRef_);
        tell(text::MaximumNotReadable, host::Severity::Error);
        return {};
    }
    DataBunch attributes;
    attributes.setValue(host::thicknesskey::MaxThickness, typed);
    // A thickness that varies per element is measured again under the new largest thickness.
    if (!section.shell->getThicknessRegion().isNull()) {
        invokeOnSection(commandname::Recalculate, displayReferenceOfEditFace(), section.entity, attributes);
    } else {
        if (section.entity->getThickness().value > typed.value) {
            attributes.setValue(host::thicknesskey::Thickness, typed);
        }
        invokeOnSection(commandname::Edit, displayReferenceOfEditFace(), section.entity, attributes);
    }
    refreshFaceThickness(editFaceRef_);
    showEditPanelWithPairs(editFaceRef_);
    tell(text::MaximumChanged, host::Severity::Info);
    return {};
}

Zyn::ZynSmartPointer<IShellSectionPropertyEntityInterface> AutoThicknessBizlogic::measuredEditSection()
    const {
    if (!thickness::isOfType(editFaceRef_, host::GeometryTypeKeys::Face)) {
        return {};
    }
    const FaceSection section = sectionOfFace(editFaceRef_);
    if (!section.entity.isNull() && !hasFacePairData(editFaceRef_)) {
        tell(text::NoFacePairData, host::Severity::Info);
        return {};
    }
    return section.entity;
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::onApproachChanged(const std::string& /*key*/,
                                                                       const Zyn::ZynAny_22_3& value) {
    const auto section = measuredEditSection();
    if (section.isNull()) {
        return {};
    }
    // Another choice asks for no approach: the section keeps its own.
    std::int32_t chosen = 0;
    (void)(value >>= chosen);
    const char* approach = chosen == thickness::approach::Constant   ? ApproachConstant
                           : chosen == thickness::approach::Variable ? ApproachVariable
                                                                     : nullptr;
    DataBunch attributes;
    attributes.setAny(host::thicknesskey::Approach,
                      approach == nullptr ? Zyn::ZynAny_22_3() : Zyn::ZynAny_22_3(std::string(approach)));
    invokeOnSection(commandname::Recalculate, displayReferenceOfEditFace(), section, attributes);
    refreshFaceThickness(editFaceRef_);
    showEditPanelWithPairs(editFaceRef_);
    tell(text::ApproachChanged, host::Severity::Info);
    return {};
}

Zyn::ZynResult_22_3 AutoThicknessBizlogic::recalculateEditFace() {
    const auto section = measuredEditSection();
    if (section.isNull()) {
        return {};
    }
    invokeOnSection(commandname::Recalculate, editFaceRef_, section, DataBunch());
    refreshFaceThickness(editFaceRef_);
    showEditPanelWithPairs(editFaceRef_);
    tell(text::FaceRecalculated, host::Severity::Info);
    return {};
}

host::EntityReference AutoThicknessBizlogic::displayReferenceOfEditFace() const {
    return host::PluginHelper::getDisplayEnityReference(host::GeomTopo(editFaceRef_).getIGeometry());
}

// The colouring of the edited face is drawn again with its new values.
void AutoThicknessBizlogic::refreshFaceThickness(const host::EntityReference& face) {
    thicknessDisplay_.clearLookupMaps();
    const host::GeomTopo piece(face);
    const host::GeometryObjectSequence faces{piece.getIGeometry()};
    if (piece.has2DMesh()) {
        thicknessDisplay_.appendFaces(faces);
    } else {
        (void)thicknessDisplay_.addNewFaces(faces);
    }
    showThicknessInRange(true);
    applyThicknessRenderStyles();
    refreshColorRange(true);
}

}  // namespace drovek::vorla::plugin::modeling
