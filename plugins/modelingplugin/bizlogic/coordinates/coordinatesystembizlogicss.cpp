// The coordinate-system tool's frame: what it registers, how it starts and ends, how the panel's
// values and stage buttons reach it, and how it follows the model's coordinate systems.

#include "plugins/modelingplugin/bizlogic/coordinates/coordinatesystembizlogicss.h"

#include <algorithm>

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/servicehelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/display/colorargb.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/coordinates.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectionmanager.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniobjectorientationbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/bizlogiccommon.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/zynservice.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* PalettePanel = "CoordinatePalettePM";
constexpr const char* PaletteOption = "CoordinateSystem_Option";
constexpr std::int32_t EntityUpdated = 2;
// These indices are also offsets from Stage::OriginStage in stageButtonPressed, so they must stay
// in step with the order of the point stages in the enum.
constexpr std::int32_t OriginButton = 0;
constexpr std::int32_t AxisButton = 1;
constexpr std::int32_t PlaneButton = 2;
// The source the panel's record changes are run under.
constexpr const char* PanelRecordSource = "CoordinateSystemPanel";
// Both name lists the panel asks for are filled in this order, so an entry's position is its
// button index: entry 0 for the origin, 1 for the axis point, 2 for the plane point.
const char* const StageButtonNames[] = {"Coordinate_Stage_1", "Coordinate_Stage_2", "Coordinate_Stage_3"};

using Stage = CoordinateToolStage;

// Compares exact type ids against the cached list. A group of systems has an id of its own, which
// setEditedEntity tests separately.
bool isSystemType(std::uint64_t typeId) {
    const auto& systems = CoordinatePickTypes::instance().systems;
    return std::find(systems.begin(), systems.end(), typeId) != systems.end();
}

// An entity need not be a coordinate system, so callers test the result before using it.
host::CoordinateHelper::SystemPointer asSystem(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) {
    return softCast<Zyn::EOM::IEOMCoordSystemInterface>(entity);
}

}  // namespace

// Wires the tool up without starting it: highlights, preview and the first stage wait for
// activate. Several gesture slots share one handler, so a change to continueTransform or onPick
// affects every slot bound to it here.
CoordinateSystemBizLogicSS::CoordinateSystemBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : StagedToolFrame(access), session_(this) {
    bindHandler(GestureSlot::Start, this, &CoordinateSystemBizLogicSS::activate);
    bindHandler(GestureSlot::Terminate, this, &CoordinateSystemBizLogicSS::deactivate);
    bindHandler(GestureSlot::Key, this, &CoordinateSystemBizLogicSS::onEscapeKey);
    bindHandler(GestureSlot::Drag, this, &CoordinateSystemBizLogicSS::onDragEvent);
    bindHandler(GestureSlot::ManipulatorStep, this, &CoordinateSystemBizLogicSS::continueTransform);
    bindHandler(GestureSlot::ManipulatorLeave, this, &CoordinateSystemBizLogicSS::noGestureWithSequence);
    bindHandler(GestureSlot::ManipulatorDragEnd, this, &CoordinateSystemBizLogicSS::continueTransform);
    bindHandler(GestureSlot::PrimaryClick, this, &CoordinateSystemBizLogicSS::continueTransform);
    bindHandler(GestureSlot::ConfirmStage, this, &CoordinateSystemBizLogicSS::nextStage);
    // Kept in a member rather than bound to a slot at this point, unlike the handlers around it.
    stepBackHandler_ = bindGestureHandler(this, &CoordinateSystemBizLogicSS::previousStage);
    bindHandler(GestureSlot::MouseMove, this, &CoordinateSystemBizLogicSS::onMouseMove);
    bindHandler(GestureSlot::HandlePress, this, &CoordinateSystemBizLogicSS::continueTransform);
    bindHandler(GestureSlot::TransformHandleRelease, this, &CoordinateSystemBizLogicSS::continueTransform);
    bindHandler(GestureSlot::HandlePick, this, &CoordinateSystemBizLogicSS::continueTransform);
    bindHandler(GestureSlot::TransformHandleDrag, this, &CoordinateSystemBizLogicSS::onHandleDrag);
    bindHandler(GestureSlot::Pick, this, &CoordinateSystemBizLogicSS::onPick);
    bindHandler(GestureSlot::AreaPick, this, &CoordinateSystemBizLogicSS::onPick);
    bindHandler(GestureSlot::PickList, this, &CoordinateSystemBizLogicSS::onPick);
    bindHandler(GestureSlot::PreSelection, this, &CoordinateSystemBizLogicSS::onHoverList);
    bindHandler(GestureSlot::SelectionChanged, this, &CoordinateSystemBizLogicSS::onCoordInputToggle);
    bindHandler(GestureSlot::Suspend, this, &CoordinateSystemBizLogicSS::noGesture);
    defaultNamedEventHandler_ = bindGestureHandler(this, &CoordinateSystemBizLogicSS::noGesture);
    // The callback captures this, so it must not be called once the tool has been destroyed.
    editEntityCallback_ = [this](const host::EntityReference& reference) { editEntity(reference); };

    Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selection;
    selection.narrowFrom(host::ServiceHelper::getSelectionManager().target(), false);
    if (selection) {
        // Without a selection manager the id keeps the value it had before.
        selectionClientId_ = selection->getContextId(icu::UnicodeString(PluginNamespace));
    }
    attachDataService(host::CoordinateSystemPanel::dataService());

    addReactions();
    addTransitions();
    // Each of the three system types is observed separately; a further type would need its own
    // observation here to be followed.
    cartesianObservation_.observe(this, host::entitytype::CoordSystemCartesian);
    cylindricalObservation_.observe(this, host::entitytype::CoordSystemCylindrical);
    sphericalObservation_.observe(this, host::entitytype::CoordSystemSpherical);
}

// The observations and the session attachment withdraw themselves, so that no notice reaches the
// tool once it has gone.
CoordinateSystemBizLogicSS::~CoordinateSystemBizLogicSS() {
    // Both are let go in the destructor's body, while all members still exist; the members' own
    // destructors run only after it.
    manipulator_.reset();
    detachDataService();
}

// Maps each panel key to the handler that answers it. Apply is registered like any value, so
// pressing it reaches applyCommand through the same path as a typed angle and with the same
// record.
void CoordinateSystemBizLogicSS::addReactions() {
    namespace key = host::panelkey::coordinatesystem;
    reactions_.on(key::AutoApplied, onRecord(&CoordinateSystemBizLogicSS::onAutoAppliedMode));
    reactions_.on(key::Type, onRecord(&CoordinateSystemBizLogicSS::onType));
    reactions_.on(key::OrientationType, onRecord(&CoordinateSystemBizLogicSS::onOrientationType));
    reactions_.on(key::EulerAngle, onRecord(&CoordinateSystemBizLogicSS::onEulerAngle));
    reactions_.on(key::Point, onRecord(&CoordinateSystemBizLogicSS::onPointInput));
    reactions_.on(key::Apply, onRecord(&CoordinateSystemBizLogicSS::applyCommand));
}

// Turns a member function that takes the record into a reaction that takes a key. The record is
// looked up at each call and not when the table is filled, so a reaction works on the panel data
// present at that moment.
PanelReactionTable::Reaction CoordinateSystemBizLogicSS::onRecord(
    void (CoordinateSystemBizLogicSS::*handler)(Record&)) {
    return [this, handler](const std::string& /*key*/) {
        // The local pointer keeps the data service held until the handler returns, which matters
        // because the handler gets a reference into its record.
        const auto service = lockDataService();
        if (!service || service->getPanelData() == nullptr) {
            return;
        }
        // Made after the checks, so a notice that is dropped never starts a wait; it lasts until
        // the handler has returned.
        const host::ScopeWait wait(true, true);
        (this->*handler)(*service->getPanelData());
    };
}

// The panel tells the tool only of the values the user types, never of the tool's own writes to
// the record, so every notice runs under the panel's source.
void CoordinateSystemBizLogicSS::onPanelValueChanged(std::string name) {
    // deactivate leaves the tool in Inactive, and from then on notices from the panel are dropped
    // until another stage is set.
    if (stage_ != Stage::Inactive) {
        (void)reactions_.react(PanelRecordSource, name);
    }
}

// Answers a gesture with a default result and changes nothing, for slots that need a handler but
// no action.
Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::noGesture() {
    return {};
}

// The same empty answer for slots whose handlers receive the event and its entities.
Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::noGestureWithSequence(
    const host::GestureEventParameter& /*event*/, const host::EntityReferenceSequence& /*entities*/) {
    return {};
}

void CoordinateSystemBizLogicSS::setDisplaySwitch(bool on) {
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> display;
    display.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
    if (display) {
        display->setCoordinateSystemLabels(on);
    }
}

Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::activate() {
    auto& highlights = host::HighlightManager::instance();
    constexpr host::ColorARGB Green{host::toolcolor::Green};
    constexpr host::ColorARGB Pink{host::toolcolor::Pink};
    // Colours kept from an earlier start are released first, so starting again does not pile up
    // registrations.
    highlightColours_.releaseAll();
    originHighlight_ =
        highlightColours_.keep(highlights.registerHighlightByColor(Green.red(), Green.green(), Green.blue()));
    axisHighlight_ =
        highlightColours_.keep(highlights.registerHighlightByColor(Pink.red(), Pink.green(), Pink.blue()));
    // The plane point has the axis point's pink but a registration and index of its own, so the
    // two stages can be highlighted independently.
    planeHighlight_ =
        highlightColours_.keep(highlights.registerHighlightByColor(Pink.red(), Pink.green(), Pink.blue()));
    setDisplaySwitch(true);
    host::CoordinateHelper::setFlagToNeedShowForEditing(true);
    preview_.build();
    // Released before any stage is set, so the tool starts by creating: applyCommand edits only
    // when an edited entity is held.
    editedEntity_.release();
    setStage(Stage::Reset);
    setStage(Stage::OriginStage);
    // The preview is built above and only then given its type, taken from what the panel currently
    // holds.
    if (const auto service = lockDataService()) {
        preview_.setCoordinateSystemType(static_cast<std::uint32_t>(service->getPanelData()->type));
    }
    setODMVisibility(true, odmcategory::CoordinateSystem);
    return {};
}

Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::deactivate() {
    // Must come before editedEntity_ is released below, since refreshEditedNode finds its system
    // through it and does nothing without one.
    refreshEditedNode(true);
    setStage(Stage::Inactive);
    highlightColours_.releaseAll();
    // The indices are reset along with the registrations, so that no stage goes on using an index
    // already released.
    for (std::uint32_t* index : {&originHighlight_, &axisHighlight_, &planeHighlight_}) {
        *index = host::HighlightManager::NoIndex;
    }
    setDisplaySwitch(false);
    preview_.tearDown();
    editedEntity_.release();
    origin_.clear();
    axisPoint_.clear();
    planePoint_.clear();
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.resetCursor();
    instruction.close(host::AtMouseInstruction::CloseAll);
    instruction.terminate();
    setODMVisibility(false, odmcategory::CoordinateSystem);
    // The palette may not exist at this point; when it does, its option is switched off to match
    // the ended tool.
    if (auto* palette = host::InterfaceStub::getPMAccessManager()->getPresentationModel(PalettePanel)) {
        palette->setValue(PaletteOption, Zyn::ZynAny_22_3(false), true);
    }
    return {};
}

void CoordinateSystemBizLogicSS::editEntity(const host::EntityReference& reference) {
    // Compares the enum's numeric values, so every stage in which editing may begin must be
    // declared at or after OriginStage.
    if (static_cast<std::int32_t>(stage_) < static_cast<std::int32_t>(Stage::OriginStage)) {
        return;
    }
    // The entity has to be set first, because the node refresh works on it. The refresh passes
    // false here, and deactivate passes true when the tool ends.
    setEditedEntity(reference);
    loadPanel();
    refreshEditedNode(false);
    setStage(Stage::ManipulatorStage);
    updateApplyEnable();
}

// Resolves a reference to a system, either directly or through a group, and takes it over only if
// it passes the checks at the end. A refused reference leaves editedEntity_ as it was.
void CoordinateSystemBizLogicSS::setEditedEntity(const host::EntityReference& reference) {
    const auto root = host::ServiceHelper::getRootManager();
    if (!root) {
        return;
    }
    EntityPointer entity;
    if (isSystemType(reference.typeId())) {
        entity = root->getEntity(reference);
    } else if (reference.typeId() == CoordinatePickTypes::instance().systemGroup) {
        const auto group = root->getEntity(reference);
        const auto children =
            group ? group->getChildren() : Zyn::ZynSmartPointer<appfw::IEntityListInterface>();
        if (children && !children->getEntities().empty()) {
            // Only the group's first child is considered. If a group's first child is of another
            // type and its second is a system, nothing is selected.
            const auto first = *children->getEntities().begin();
            if (first && isSystemType(first->getEntityReference().typeId())) {
                entity = first;
            }
        }
    }
    const auto system = asSystem(entity);
    const bool same =
        editedEntity_ && entity && editedEntity_->getEntityReference() == entity->getEntityReference();
    // Integrated systems are not accepted for editing, and a system already being edited is not
    // assigned again.
    if (system && !host::CoordinateHelper::isIntegrated(system) && !same) {
        editedEntity_ = entity;
    }
}

// Without an edited entity, or with one lacking the base coordinate-system interface, neither the
// flag nor the node is touched.
void CoordinateSystemBizLogicSS::refreshEditedNode(bool flag) {
    Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysInterface> system;
    if (editedEntity_) {
        system.narrowFrom(editedEntity_.target(), false);
    }
    if (system) {
        // The flag is set first, so that the node is updated under its new value.
        host::CoordinateHelper::setFlagToNeedShowForEditing(flag);
        (void)host::CoordinateHelper::updateBaseCoordNode(editedEntity_, false);
    }
}

// Reaches the orientation tool in two lookups, the registry and then its feature service; if
// either gives nothing, the refresh is skipped.
void CoordinateSystemBizLogicSS::refreshOrientationList() {
    Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry;
    registry.narrowFrom(getZynService(RegistryServiceName, {}, {}).target(), false);
    if (registry) {
        Zyn::ZynSmartPointer<ZynIObjectOrientationBizLogicInterface> orientation;
        orientation.narrowFrom(registry->getFeatureService(host::commandname::ObjectOrientationCmd).target(),
                               false);
        if (orientation) {
            orientation->coordSysListChanged();
        }
    }
}

// Switching off takes a snapshot of the listed systems; switching on compares it with the current
// list and makes up for the notices ignored in between with at most one refresh.
void CoordinateSystemBizLogicSS::setChangeNotification(bool enable) {
    // Repeating the current setting returns here, so a second switch-off cannot overwrite the
    // snapshot taken by the first.
    if (enable == notifyOnChange_) {
        return;
    }
    notifyOnChange_ = enable;
    const auto listed = host::CoordinateHelper::listStandBaseCoords(host::StandCoordinateSystemRefFLag::All);
    if (!enable) {
        listedWhileOff_ = listed;
        return;
    }
    // The comparison covers length, order, name and id. If A(1), B(2) was listed and B has since
    // been renamed C, the ids still match but the names differ, so the list is refreshed.
    const bool same =
        std::equal(listed.begin(), listed.end(), listedWhileOff_.begin(), listedWhileOff_.end(),
                   [](const host::ListedCoordinateSystem& a, const host::ListedCoordinateSystem& b) {
                       return a.name == b.name && a.id == b.id;
                   });
    listedWhileOff_.clear();
    if (!same) {
        refreshOrientationList();
    }
}

// Returns false on every path, whether or not the notice was acted on.
bool CoordinateSystemBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> object;
    if (entity) {
        object.narrowFrom(entity.target(), false);
    }
    // A null entity leaves object empty too, so past this check entity can be used without another
    // test.
    if (!object || object->isDeleted()) {
        return false;
    }
    const auto system = asSystem(entity);
    // Notices that arrive while notification is off are dropped here; setChangeNotification
    // catches up on them when it is switched on.
    if (!notifyOnChange_ || !system || host::CoordinateHelper::isIntegrated(system)) {
        return false;
    }
    refreshOrientationList();
    // An update of the system being edited runs through the stages again and ends at the
    // manipulator, the same sequence applyCommand uses after an edit. Updates of other systems
    // only refresh the list.
    if (kind == EntityUpdated && editedEntity_ &&
        editedEntity_->getEntityReference() == entity->getEntityReference()) {
        setStage(Stage::Reset);
        setStage(Stage::OriginStage);
        setStage(Stage::ManipulatorStage);
    }
    return false;
}

// Returns a pointer to the tool's own member, so changes made through it are changes to the stage.
// An index other than 0, 1 or 2 gives null, which callers also use as their range check.
CoordinateStageInput* CoordinateSystemBizLogicSS::stageInput(std::int32_t index) {
    switch (index) {
        case OriginButton:
            return &origin_;
        case AxisButton:
            return &axisPoint_;
        case PlaneButton:
            return &planePoint_;
        default:
            return nullptr;
    }
}

// Stages without a button, such as ManipulatorStage or Inactive, are reported as the origin
// button.
std::int32_t CoordinateSystemBizLogicSS::getCurrentStage() {
    switch (stage_) {
        case Stage::AxisPointStage:
            return AxisButton;
        case Stage::PlanePointStage:
            return PlaneButton;
        default:
            return OriginButton;
    }
}

// Presses are ignored in auto-applied mode and for an index without a stage input.
void CoordinateSystemBizLogicSS::stageButtonPressed(std::int32_t index) {
    if (isAutoApplied() || stageInput(index) == nullptr) {
        return;
    }
    // The index was checked above, so the sum stays within the three point stages: index 2 gives
    // OriginStage + 2, which has to be PlanePointStage.
    setStage(static_cast<Stage>(static_cast<std::int32_t>(Stage::OriginStage) + index));
}

void CoordinateSystemBizLogicSS::getStageMessages(Zyn::ZynSequence<std::string>& names) {
    // Emptied first, so the caller gets no stage buttons when there is no service or when the
    // orientation is by Euler angles (0). Orientation by points (1) gives all three.
    names = {};
    const auto service = lockDataService();
    if (service && service->getPanelData()->orientationType != 0) {
        for (const char* name : StageButtonNames) {
            names.push_back(name);
        }
    }
}

// The button names themselves serve as tooltips, and unlike getStageMessages this does not depend
// on the orientation type.
void CoordinateSystemBizLogicSS::getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) {
    tooltips = {};
    for (const char* name : StageButtonNames) {
        tooltips.push_back(name);
    }
}

// True once the stage has a point of its own or at least one pick; an unknown index counts as not
// populated.
bool CoordinateSystemBizLogicSS::isStagePopulated(std::int32_t index) {
    const CoordinateStageInput* input = stageInput(index);
    return input != nullptr && input->isPopulated();
}

// Without a data service or panel data the mode counts as off, so the stage buttons still respond.
bool CoordinateSystemBizLogicSS::isAutoApplied() const {
    const auto service = lockDataService();
    return service && service->getPanelData() != nullptr && service->getPanelData()->isAutoAppliedMode;
}

// Colours mark stages that are filled in but not current, in the green and pink used for the
// highlights. With all three filled and the plane stage current, index 0 is green, index 1 is pink
// and index 2 gets no colour.
std::string CoordinateSystemBizLogicSS::getStageTipColor(std::int32_t index) {
    if (index == getCurrentStage() || !isStagePopulated(index)) {
        return "";
    }
    return index == OriginButton ? host::toolcolor::GreenText : host::toolcolor::PinkText;
}

}  // namespace drovek::vorla::plugin::modeling
