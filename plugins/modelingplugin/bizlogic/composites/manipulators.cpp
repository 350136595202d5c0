// The three drag handles of the composite tool: the panel's material direction, its offset and the
// current ply's angle, each dragged with the host's transform manipulator while its stage lasts.
// A drag shows where it goes; its end writes the value on the model, one undo step each.

#include "host/api/composites/compositeentities.h"
#include "host/api/keys/composites.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* MaterialMode = "rxryrztxtytzo";
constexpr const char* OffsetMode = "tz";
constexpr const char* PlyMode = "rz";
constexpr std::size_t FrameValues = 16;

// The display entities take a frame as a flat list of values, the manipulator as a Matrix4. This
// function and matrixOf convert between them and keep the order of the values.
CompositeDisplayEntities::Frame frameOf(const host::UTMPosition& position) {
    const host::Matrix4 matrix = position.getMatrix4();
    return {matrix.begin(), matrix.end()};
}

host::UTMPosition positionAt(const host::Matrix4& frame) {
    host::UTMPosition position;
    position.setMatrix4(frame);
    return position;
}

// The copy writes as many values as the frame holds into a matrix of fixed size, so the length is
// checked first. An empty frame gives nullopt, and createPlyManipulator then makes no handle.
std::optional<host::Matrix4> matrixOf(const CompositeDisplayEntities::Frame& frame) {
    if (frame.size() != FrameValues) {
        return std::nullopt;
    }
    host::Matrix4 matrix{};
    std::copy(frame.begin(), frame.end(), matrix.begin());
    return matrix;
}

}  // namespace

// All three handles are made here and share transformManipulator_, so only one exists at a time
// once this returns. Callbacks, mode, target and position are set before show, so the handle does
// not appear half set up. With shown false it is ready but not displayed.
void CompositeBizLogicSS::showTransformManipulator(const char* name, const char* mode,
                                                   const host::UTMPosition& position,
                                                   host::UTMHelper::PreviewCallback preview,
                                                   host::UTMHelper::TransformCallback transform, bool shown) {
    auto next = std::make_unique<host::UTMHelper>(name);
    // After the swap next holds the previous manipulator, and the reset destroys it when the
    // member already points to the new one.
    std::swap(transformManipulator_, next);
    next.reset();
    transformManipulator_->setPreviewCallback(std::move(preview));
    transformManipulator_->setTransformCallback(std::move(transform));
    transformManipulator_->setMode(mode);
    transformManipulator_->setTargetEntityName(currentPanel_ ? currentPanel_->getName()
                                                             : icu::UnicodeString());
    transformManipulator_->setPosition(position);
    if (shown) {
        transformManipulator_->show();
    }
}

// The callbacks hold a bare this, which stays valid because this object owns the manipulator. When
// isCurrentIntegCoordSysOff is true the handle is still made but not shown, and showManipulator
// can bring it up later.
void CompositeBizLogicSS::createMaterialManipulator() {
    const auto panel = softCast<ICompositePanelEntityInterface>(currentPanel_);
    if (!panel) {
        return;
    }
    showTransformManipulator(
        host::compositemanipulator::Material, MaterialMode, positionAt(panel->getMaterialFrame()),
        [this](const host::UTMPosition& at) { onMaterialManipulatorPreview(at); },
        [this](host::UTMPosition& at) { onMaterialManipulatorTransform(at); },
        !orientation::isCurrentIntegCoordSysOff());
}

void CompositeBizLogicSS::createOffsetManipulator() {
    const auto panel = softCast<ICompositePanelEntityInterface>(currentPanel_);
    if (!panel) {
        return;
    }
    showTransformManipulator(
        host::compositemanipulator::Offset, OffsetMode, positionAt(panel->getOffsetFrame()),
        [this](const host::UTMPosition& at) { onOffsetManipulatorPreview(at); },
        [this](host::UTMPosition& at) { onOffsetManipulatorTransform(at); }, true);
}

// The start position comes from the frame kept in displayEntities_, not from the panel. If the
// panel or a full frame is lacking, this returns before the old manipulator is replaced, so one
// that is already there stays.
void CompositeBizLogicSS::createPlyManipulator() {
    const auto panel = softCast<ICompositePanelEntityInterface>(currentPanel_);
    const auto frame = displayEntities_ ? matrixOf(displayEntities_->plyAxesFrame) : std::nullopt;
    if (!panel || !frame) {
        return;
    }
    showTransformManipulator(
        host::compositemanipulator::Ply, PlyMode, positionAt(*frame),
        [this](const host::UTMPosition& at) { onPlyManipulatorPreview(at); },
        [this](host::UTMPosition& at) { onPlyManipulatorTransform(at); }, true);
    // showTransformManipulator has just named the panel as the target; for this handle the ply's
    // name takes its place.
    if (const auto ply = softCast<appfw::IEntityInterface>(displayEntities_->ply)) {
        transformManipulator_->setTargetEntityName(ply->getName());
    }
}

void CompositeBizLogicSS::removeManipulator() {
    transformManipulator_.reset();
}

// The material axes go back to the panel's own frame.
void CompositeBizLogicSS::removeMaterialManipulator() {
    // The handle goes first, so that no further preview from it can move the axes after they are
    // put back.
    removeManipulator();
    if (displayEntities_) {
        displayEntities_->placeMaterialAxes({});
    }
}

// The argument makes no difference here: in either case the frame is read again from the panel.
void CompositeBizLogicSS::applyOrientation(bool /*usesCoordinateSystem*/) {
    moveMaterialHandleToPanel();
}

// A drag of the material direction starts from the panel's material frame as it now stands.
void CompositeBizLogicSS::moveMaterialHandleToPanel() {
    const auto panel = softCast<ICompositePanelEntityInterface>(currentPanel_);
    // transformManipulator_ may hold any of the three handles, so without the stage test an offset
    // or ply handle would jump to the material frame.
    if (stage_ == composite::stage::MaterialDirection && transformManipulator_ && panel) {
        transformManipulator_->setPosition(positionAt(panel->getMaterialFrame()));
    }
}

// Only the material direction follows the orientation panel's choice of system; the offset and
// ply-angle handles keep showing whatever is chosen there.
void CompositeBizLogicSS::showManipulator() {
    if (stage_ == composite::stage::MaterialDirection && transformManipulator_) {
        transformManipulator_->show();
    }
}

void CompositeBizLogicSS::hideManipulator() {
    if (stage_ == composite::stage::MaterialDirection && transformManipulator_) {
        transformManipulator_->hide();
    }
}

// Callers must have checked that lockDataService gives a service, since it is dereferenced here
// without a test. The three angles are replaced together and each is paired with true: 30, 0 and 0
// become {true, 30}, {true, 0} and {true, 0}, so a zero is marked like any other angle.
void CompositeBizLogicSS::writeEulerAngles(const host::UTMPosition& position) {
    const host::EulerAngles angles = position.getEulerAngle();
    auto& written = lockDataService()->getData().eulerAngles;
    written = {{{true, angles.alpha}, {true, angles.beta}, {true, angles.gamma}}};
}

// Runs during the drag and changes just the shared data and the drawn axes. The angles are written
// before the event is sent, so a listener reads the current ones. The axes follow the handle even
// when there is no data service.
void CompositeBizLogicSS::onMaterialManipulatorPreview(const host::UTMPosition& position) {
    if (lockDataService()) {
        writeEulerAngles(position);
        notifyPanelState(host::compositeevent::Orientation);
    }
    if (displayEntities_) {
        displayEntities_->placeMaterialAxes(frameOf(position));
    }
}

void CompositeBizLogicSS::onMaterialManipulatorTransform(host::UTMPosition& position) {
    if (lockDataService()) {
        // updatePanelOrientation is given no position, so the angles of the final one have to be
        // in the shared data before it is called.
        writeEulerAngles(position);
        updatePanelOrientation();
    }
}

void CompositeBizLogicSS::onOffsetManipulatorPreview(const host::UTMPosition& position) {
    if (!displayEntities_) {
        return;
    }
    // The display entities turn the dragged frame into a single offset value. It goes into the
    // shared data for the panel to show, while the model keeps its old offset until the drag ends.
    const double offset = displayEntities_->previewPanelOffset(frameOf(position));
    if (const auto service = lockDataService()) {
        service->getData().panelOffset = {true, offset};
        notifyPanelState(host::compositeevent::PanelOffset);
    }
}

// An offset the sheet cannot take is not written: the manipulator goes back to the panel's offset.
void CompositeBizLogicSS::onOffsetManipulatorTransform(host::UTMPosition& position) {
    if (!displayEntities_) {
        return;
    }
    double offset = 0.0;
    // The call both judges the final position and fills in offset, so the value is used only when
    // it returns true. Otherwise position, which is passed by reference, is overwritten with the
    // panel's stored frame.
    if (displayEntities_->placeOffsetMarker(frameOf(position), offset)) {
        writeProperty(panelEntity(), host::compositekey::PanelOffsetValue,
                      Zyn::ZynAny_22_3(SettedFloatValueWraper{true, offset, host::UnitCode::Length}));
    } else if (const auto panel = softCast<ICompositePanelEntityInterface>(currentPanel_)) {
        position.setMatrix4(panel->getOffsetFrame());
    }
}

// Only the drawn axes turn during the drag; neither the shared data nor the model is touched.
void CompositeBizLogicSS::onPlyManipulatorPreview(const host::UTMPosition& position) {
    if (displayEntities_) {
        displayEntities_->placePlyAxes(frameOf(position));
    }
}

// The angle goes unconverted, with the unit code the ply table gives it.
void CompositeBizLogicSS::onPlyManipulatorTransform(host::UTMPosition& position) {
    if (!displayEntities_ || !displayEntities_->ply) {
        return;
    }
    double angle = 0.0;
    // The angle is worked out from the final frame, and when none can be had nothing is written
    // and the ply keeps its angle.
    if (displayEntities_->getPlyAngle(frameOf(position), angle)) {
        writeProperty(strictCast<appfw::IEntityInterface>(displayEntities_->ply), host::compositekey::Angle,
                      Zyn::ZynAny_22_3(SettedFloatValueWraper{true, angle, host::UnitCode::Length}));
    }
}

// Without a current ply there is no angle to edit, so the stage is left alone.
void CompositeBizLogicSS::onBeginPlyAngleEditing() {
    if (displayEntities_ && displayEntities_->ply) {
        setStage(composite::stage::PlyAngle);
    }
}

}  // namespace drovek::vorla::plugin::modeling
