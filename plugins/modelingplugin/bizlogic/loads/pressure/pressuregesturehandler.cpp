/*
 * Connects the gesture slots to the handler's methods, sets up and takes down what the creation
 * tool shows, and keeps the selection of a load being edited. Picks arrive through onPick or
 * onPickList and go to applyPick. The selection is shared by nearly all methods: selectForEdit
 * fills it, resetSelection clears it, and entityChanged drops the load when the host reports its
 * removal. Whoever sets an edit mark on a load or an application must clear it before letting the
 * pointer go, so the pointers are replaced only through these methods.
 */
#include "plugins/modelingplugin/bizlogic/loads/pressure/pressuregesturehandler.h"

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/mesh.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/eventhandler.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The at-mouse workflow of the creation tool: pick, then set the pressure.
constexpr int PickInstruction = 50033;
constexpr int ApplyInstruction = 50034;
// The change kind with which the host reports the selected load's removal.
constexpr std::int32_t SelectedLoadRemoved = host::ChangeKind::Removed;

// What the creation tool lets a user pick: what can carry a pressure, and the pressure loads there are.
const char16_t* const CreationPickTypes[] = {
    host::entitytype::FEM2DContinuousMesh,    host::entitytype::FEM2DElement,
    host::entitytype::FEMElementFace,         host::GeometryTypeKeys::Face,
    host::entitytype::ModelLoadEventPressure, host::entitytype::ModelLoadEventVariablePressure,
};

std::uint32_t typeIdOf(const char16_t* key) {
    return static_cast<std::uint32_t>(host::EntityTypeID(icu::UnicodeString(key)).typeID());
}

// The first application of a load, as an entity.
PressureGestureHandler::ApplicationPointer firstApplicationOf(
    const Zyn::ZynSmartPointer<IModelLoadEventEntityInterface>& event) {
    // The event must not be null; holdEditedApplication tests it before calling. Applications
    // without an entity of the wanted interface are skipped, and a null pointer comes back when
    // none is left.
    const auto loadEvent = event->getModelLoadEvent();
    if (!loadEvent) {
        return {};
    }
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& application : loadEvent->getApplications()) {
        if (auto entity = softCast<IApplyLoadEntityInterface>(
                factory->getEntityForObject(softCast<Zyn::EOM::IEOMObjectInterface>(application)))) {
            return entity;
        }
    }
    return {};
}

}  // namespace

// Handlers are bound by member pointer, so the virtual ones, onToolEnd and onPickList, run the
// override of a derived tool without being bound again. A derived constructor runs after this one
// and can empty or replace single slots.
PressureGestureHandler::PressureGestureHandler() {
    bindHandler(GestureSlot::Start, this, &PressureGestureHandler::onToolStart);
    bindHandler(GestureSlot::Suspend, this, &PressureGestureHandler::onToolStop);
    bindHandler(GestureSlot::Terminate, this, &PressureGestureHandler::onToolEnd);
    bindHandler(GestureSlot::ManipulatorLeave, this, &PressureGestureHandler::onHideDimensionBox);
    bindHandler(GestureSlot::ManipulatorShown, this, &PressureGestureHandler::onShowDimensionBox);
    bindHandler(GestureSlot::PrimaryClick, this, &PressureGestureHandler::ignoreEvent);
    bindHandler(GestureSlot::ConfirmStage, this, &PressureGestureHandler::onReset);
    bindHandler(GestureSlot::Hover, this, &PressureGestureHandler::onCursorMove);
    bindHandler(GestureSlot::Pick, this, &PressureGestureHandler::onPick);
    bindHandler(GestureSlot::PreSelection, this, &PressureGestureHandler::onHoverEntities);
    bindHandler(GestureSlot::PickList, this, &PressureGestureHandler::onPickList);
    bindHandler(GestureSlot::SelectionChanged, this, &PressureGestureHandler::onSelectionChanged);
    bindHandler(GestureSlot::CommandWithSelection, this, &PressureGestureHandler::onApply);
}

// The tool may be destroyed without having been ended. Removing the registration here keeps the
// event handler from holding a pointer to a dead object.
PressureGestureHandler::~PressureGestureHandler() {
    host::EventHandler::instance().removeGuiEventHandler(this);
}

Zyn::ZynResult_22_3 PressureGestureHandler::onToolStart() {
    active_ = 1;
    // The tool can be started more than once on the same handler. Without the clearing, a second
    // start would leave twelve ids in the list instead of six.
    pickTypeIds_.clear();
    for (const char16_t* key : CreationPickTypes) {
        pickTypeIds_.push_back(typeIdOf(key));
    }
    auto& filter = host::SelectFilter::instance();
    filter.setFilterByTypeID(pickTypeIds_, true);
    filter.setPickMode(false, host::SelectionChangeMode::Replace, false);
    host::AtMouseInstruction::instance().showWorkflow(PickInstruction, ApplyInstruction);
    // The adapter is made at the first start and kept for later ones. It has to exist before the
    // glyph is given its marker.
    if (!markerAdapter_) {
        markerAdapter_ = std::make_unique<host::PressurePreviewMarkerAdapter>();
    }
    previewGlyph_ = host::PreviewGlyph::instance(0);
    previewGlyph_->setMarker(markerAdapter_->getMarker());
    // The glyph stays hidden at the start, as no entity is under the cursor yet.
    previewGlyph_->setVisible(false);
    host::EventHandler::instance().addGuiEventHandler(this);
    hoveringEntity_ = false;
    setODMVisibility(true, LoadsAndConstraintsCategory);
    return {};
}

// Unlike onToolEnd, this leaves the event registration, the glyph and the visibility of loads as
// they are; only the activity flag and the selection go.
Zyn::ZynResult_22_3 PressureGestureHandler::onToolStop() {
    active_ = 0;
    resetSelection();
    return {};
}

Zyn::ZynResult_22_3 PressureGestureHandler::onToolEnd() {
    active_ = 0;
    host::EventHandler::instance().removeGuiEventHandler(this);
    resetSelection();
    // The glyph is fetched in onToolStart, so it is still null if the tool ends without having
    // been started.
    if (previewGlyph_ != nullptr) {
        previewGlyph_->clean();
    }
    setODMVisibility(false, LoadsAndConstraintsCategory);
    return {};
}

void PressureGestureHandler::resetSelection() {
    // Observation stops first, so that nothing done below comes back through entityChanged. Each
    // pointer is tested before use, which lets this run with nothing selected.
    selectionObservation_.stop();
    hideDimensionBox(PressureDimensionBox);
    if (editedApplication_) {
        releaseEditedApplication();
        selectedEntity_.release();
    }
    if (selectedLoadEvent_) {
        selectedLoadEvent_->setBeingEdited(false);
        selectedLoadEvent_.release();
    }
    host::SelectFilter::instance().cleanHightlights();
}

// Moves the edit mark from the old load to the new one. The old mark is cleared first even when
// the same load is picked again; it is then set anew further down.
void PressureGestureHandler::selectForEdit(const BaseEntityPointer& entity, bool showBox) {
    if (selectedLoadEvent_) {
        selectedLoadEvent_->setBeingEdited(false);
    }
    // Observation is restarted only for a different entity; picking the same one again keeps the
    // running one.
    if (selectedEntity_.target() != entity.target()) {
        selectedEntity_ = entity;
        selectionObservation_.observe(this, softCast<appfw::IEntityInterface>(entity));
    }
    // Must be set before holdEditedApplication, which falls back on this load when the entity is
    // not an application itself.
    selectedLoadEvent_ = softCast<IModelLoadEventEntityInterface>(entity);
    holdEditedApplication(entity);
    // An entity that is no load event still has its application held, but there is no load to mark
    // and the dimension box is left alone.
    if (!selectedLoadEvent_) {
        return;
    }
    selectedLoadEvent_->setBeingEdited(true);
    if (showBox) {
        showDimensionBox(PressureDimensionBox);
    } else {
        hideDimensionBox(PressureDimensionBox);
    }
}

void PressureGestureHandler::holdEditedApplication(const BaseEntityPointer& entity) {
    ApplicationPointer application = softCast<IApplyLoadEntityInterface>(entity);
    if (!application && selectedLoadEvent_) {
        application = firstApplicationOf(selectedLoadEvent_);
    }
    // The same application keeps its mark without being cleared and set again. Two null pointers
    // also compare equal here, so nothing happens when there was none and there is none now.
    if (application.target() == editedApplication_.target()) {
        return;
    }
    releaseEditedApplication();
    editedApplication_ = application;
    if (editedApplication_) {
        editedApplication_->setBeingEdited(true);
    }
}

void PressureGestureHandler::releaseEditedApplication() {
    if (editedApplication_) {
        editedApplication_->setBeingEdited(false);
        editedApplication_.release();
    }
}

// Answers true only when the change is the removal of the selected entity itself; other kinds of
// change and other entities leave the selection untouched.
bool PressureGestureHandler::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity || !selectedEntity_ || entity.target() != selectedEntity_.target() ||
        kind != SelectedLoadRemoved) {
        return false;
    }
    forgetSelectedLoad();
    return true;
}

// The selected load went: its box and its edit mark go with it, the selection itself stays.
void PressureGestureHandler::forgetSelectedLoad() {
    if (selectedLoadEvent_) {
        selectedLoadEvent_->setBeingEdited(false);
    }
    hideDimensionBox(PressureDimensionBox);
    // With this pointer empty, the editing tool's edit() reports that there is nothing to edit
    // instead of writing to a load that has gone.
    selectedLoadEvent_.release();
    // The box stood beside the load's application, which went with it.
    releaseEditedApplication();
}

Zyn::ZynResult_22_3 PressureGestureHandler::ignoreEvent(const host::GestureEventParameter& /*event*/,
                                                        const EntityList& /*picks*/) {
    return {};
}

Zyn::ZynResult_22_3 PressureGestureHandler::onPick(const host::GestureEventParameter& /*event*/,
                                                   const EntityList& picks) {
    const auto references = entRefListToSeq(picks);
    if (!references.empty()) {
        applyPick(references);
    }
    return {};
}

// Treated like a single pick here. It is a separate virtual method so that the editing tool can
// merely collect the regions.
Zyn::ZynResult_22_3 PressureGestureHandler::onPickList(const host::GestureEventParameter& event,
                                                       const EntityList& picks) {
    return onPick(event, picks);
}

Zyn::ZynResult_22_3 PressureGestureHandler::onReset(const host::GestureEventParameter& /*event*/,
                                                    const EntityList& /*picks*/) {
    resetSelection();
    return {};
}

Zyn::ZynResult_22_3 PressureGestureHandler::onSelectionChanged(const host::GestureEventParameter& /*event*/,
                                                               const EntityList& picks) {
    // Only an emptied selection matters here; a selection with entities in it is left to the pick
    // slots.
    if (entRefListToSeq(picks).empty()) {
        resetSelection();
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
