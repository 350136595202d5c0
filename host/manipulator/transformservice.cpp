/*
 * Keeps one manipulator state for the whole process, which plug-ins reach through service objects
 * and the host through TransformManipulator. The service objects hold no data of their own; their
 * calls act on live(). A gesture enters at transformContinue, which may take new targets and then
 * passes the event on: a press grabs a handle, a drag works out the move since the press, and a
 * release commits that move to the frame. Observers hear the running move, the committed move and
 * changes of state or mode. setOptions has to come before registerManipulator to decide whether
 * the manipulator starts shown.
 */
#include "host/api/manipulator/transformservice.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/tools.h"
#include "host/api/model/typekeys.h"
#include "host/manipulator/dragmath.h"

namespace host {

namespace {

using drovek::vorla::appfw::ZynITransformObserverInterface;
using drovek::vorla::appfw::ZynITransformServiceInterface;
using Observer = ZynITransformServiceInterface::Observer;

constexpr std::int32_t MoveMode = 0;
constexpr std::int32_t TurnMode = 1;
constexpr std::int32_t OwnAxes = 0;
constexpr std::int32_t ModelAxes = 1;
constexpr std::int32_t FirstHandle = 1;
constexpr std::int32_t HandleCount = 7;
constexpr std::size_t MatrixSize = 16;

using Handles = std::array<bool, HandleCount>;

// Handle number 1 goes to slot 0 and number 7 to slot 6. A number below FirstHandle would wrap to
// a huge index, so callers check the range first or rely on at(), which throws.
std::size_t slotOf(TransformHandle handle) {
    return static_cast<std::size_t>(static_cast<std::int32_t>(handle) - FirstHandle);
}

bool isTurn(TransformHandle handle) {
    return handle >= TransformHandle::TurnX;
}

std::uint64_t handleType() {
    static const std::uint64_t Id = EntityTypeID(icu::UnicodeString(hostkind::TransformHandle)).typeID();
    return Id;
}

Zyn::ZynSequence<double> asSequence(const Matrix4& matrix) {
    Zyn::ZynSequence<double> values;
    for (const double value : matrix) {
        values.push_back(value);
    }
    return values;
}

// What the manipulator remembers between calls. It is shown only while key is set: visible is
// raised where the key is known to be filled, and deactivate lowers it before clearing the key.
// startFresh returns to the defaults given here.
struct ManipulatorState {
    std::string key;
    std::string pluginId;
    std::string resourcePath;
    std::uint32_t options = 0;
    std::int32_t referenceAxes = OwnAxes;
    std::int32_t snapStep = 0;
    bool visible = false;
    std::int32_t mode = MoveMode;
    Handles active{true, true, true, true, true, true, true};
    // The frame at rest. A drag leaves it alone until endDrag writes the result, so the position
    // under way has to be put together from move and dragStart.
    UTMPosition frame;
    EntityReferenceSequence targets;
    std::vector<Observer> observers;
    // The drag in progress: the handle it holds, the frame and pixel where it began, the move so far.
    std::optional<TransformHandle> grabbed;
    UTMPosition dragStart;
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    UTMPosition move;
};

// Gives out the owning pointer itself so that startFresh can put a new state in its place.
// References obtained from live() die with the old state and must not be kept across startFresh.
std::unique_ptr<ManipulatorState>& liveState() {
    static auto state = std::make_unique<ManipulatorState>();
    return state;
}

ManipulatorState& live() {
    return *liveState();
}

// A drag outranks the targets: while a handle is held the text tells rotate or translate, and
// afterwards it falls back to attached or free.
std::string stateText(const ManipulatorState& s) {
    if (s.grabbed) {
        return isTurn(*s.grabbed) ? manipulatorkey::StateRotate : manipulatorkey::StateTranslate;
    }
    return s.targets.empty() ? manipulatorkey::StateFree : manipulatorkey::StateAttached;
}

// Observers are told from a copy, so that one may withdraw itself or another while it is told.
template <class Tell>
void tellObservers(const Tell& tell) {
    const std::vector<Observer> observers = live().observers;
    for (const Observer& observer : observers) {
        if (!observer.isNull()) {
            (void)tell(*observer);
        }
    }
}

// Runs a change and tells the observers when it changed the state text.
template <class Change>
void changing(const Change& change) {
    // The texts are compared, not the fields, so swapping one set of targets for another tells
    // nobody: the state is attached before and after. Observers are called once the change is made
    // and can read its result from the service.
    const std::string before = stateText(live());
    change();
    const std::string after = stateText(live());
    if (after != before) {
        tellObservers([&](ZynITransformObserverInterface& o) { return o.stateChanged(after); });
    }
}

// Numbers 2 to 4 and 5 to 7 map to the same x, y and z axes: handle 6 gives (6 - 2) % 3 = 1, the y
// axis. Number 1 would give a negative index and make at() throw, so dragMove deals with Free
// before it asks for an axis.
Zyn::ZynDouble3DPoint handleAxis(const ManipulatorState& s, TransformHandle handle) {
    static const std::array<Zyn::ZynDouble3DPoint, 3> Model{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const std::size_t axis = static_cast<std::size_t>((static_cast<std::int32_t>(handle) - 2) % 3);
    if (s.referenceAxes == ModelAxes) {
        return Model.at(axis);
    }
    // Taken from the frame at the press, so the axes stay fixed while the manipulator itself
    // turns.
    const std::array<Zyn::ZynDouble3DPoint, 3> own{s.dragStart.getAxialX(), s.dragStart.getAxialY(),
                                                   s.dragStart.getAxialZ()};
    return own.at(axis);
}

// Rounds to the nearest whole number of steps: with a step of 5, a distance of 12 is 2.4 steps and
// becomes 10, while 13 is 2.6 steps and becomes 15. A step of zero switches snapping off.
double snapped(const ManipulatorState& s, double distance) {
    return s.snapStep > 0 ? std::round(distance / s.snapStep) * s.snapStep : distance;
}

// The handle a press takes: the one the pointer names, else the first active one of the mode.
std::optional<TransformHandle> handleToGrab(const ManipulatorState& s,
                                            const EntityReferenceSequence& entities) {
    const auto wanted = std::find_if(entities.begin(), entities.end(),
                                     [](const EntityReference& e) { return e.typeId() == handleType(); });
    const auto usable = [&s](std::int64_t number) -> std::optional<TransformHandle> {
        if (number < FirstHandle || number > HandleCount) {
            return std::nullopt;
        }
        const auto handle = static_cast<TransformHandle>(number);
        const bool inMode = isTurn(handle) == (s.mode == TurnMode);
        return inMode && s.active.at(slotOf(handle)) ? std::optional(handle) : std::nullopt;
    };
    // Only the first handle among the entities counts. If it is switched off or belongs to the
    // other mode, the press takes nothing and does not fall back to another handle.
    if (wanted != entities.end()) {
        return usable(wanted->objectId());
    }
    for (std::int32_t number = FirstHandle; number <= HandleCount; ++number) {
        if (const auto handle = usable(number)) {
            return handle;
        }
    }
    return std::nullopt;
}

// The move of the drag from its start to the pixel: a shift, or a turn about the origin.
UTMPosition dragMove(const ManipulatorState& s, TransformHandle handle, std::int32_t x, std::int32_t y) {
    const Zyn::ZynDouble3DPoint origin = s.dragStart.getLocation();
    UTMPosition move;
    // The shift is snapped component by component along the model axes, whatever the reference
    // axes are: with a step of 10, (12, 4, -6) becomes (10, 0, -10).
    if (handle == TransformHandle::Free) {
        const Zyn::ZynDouble3DPoint shift = drag::inViewPlane(origin, s.startX, s.startY, x, y);
        move.setLocation(snapped(s, shift.x), snapped(s, shift.y), snapped(s, shift.z));
        return move;
    }
    const Zyn::ZynDouble3DPoint axis = handleAxis(s, handle);
    if (!isTurn(handle)) {
        // Subtracting the start from the pointer's place on the axis avoids a jump when the handle
        // is grabbed away from the origin: a start at 5 and a pointer at 12 make a move of 7.
        const double distance =
            drag::alongAxis(origin, axis, x, y) - drag::alongAxis(origin, axis, s.startX, s.startY);
        move.setLocation(axis * snapped(s, distance));
        return move;
    }
    const double angle = drag::sweptAngle(origin, axis, s.startX, s.startY, x, y);
    const Eigen::Matrix3d turn =
        Eigen::AngleAxisd(angle, Eigen::Vector3d(axis.x, axis.y, axis.z)).toRotationMatrix();
    // Eigen stores matrices by columns unless told otherwise, while this array is filled row by
    // row. Without the row-major map the matrix would arrive transposed, and a transposed rotation
    // turns the other way.
    Matrix3 rotation{};
    Eigen::Map<Eigen::Matrix<double, 3, 3, Eigen::RowMajor>>(rotation.data()) = turn;
    // With the rotation alone the origin would swing round the model's zero point, so the location
    // makes up for it. For an origin at (10, 0, 0) and a quarter turn about z, the rotation gives
    // (0, 10, 0) and the location becomes (10, -10, 0), which together lead back to (10, 0, 0).
    move.setMatrix3(rotation);
    // About the origin: the origin stays where it is.
    move.setLocation(origin - move.transformVector(origin));
    return move;
}

// Does nothing when no drag is running, so deactivate, reset and setMode can call it without
// asking. A cancelled drag puts the start frame back and sends no transformChanged.
void endDrag(bool commit) {
    ManipulatorState& s = live();
    if (!s.grabbed) {
        return;
    }
    // Copied first, because changing() calls observers, and one of them may call back and alter
    // the shared state.
    const UTMPosition move = s.move;
    changing([&] { s.grabbed.reset(); });
    if (!commit) {
        s.frame = s.dragStart;
        return;
    }
    // The same composition as in TransformManipulator::frame(), so the frame does not jump between
    // the last drag event and the release.
    UTMPosition moved = move;
    moved.push(s.dragStart);
    s.frame = moved;
    const auto matrix = asSequence(move.getMatrix4());
    tellObservers([&](ZynITransformObserverInterface& o) { return o.transformChanged(matrix); });
}

void handGesture(const EntityReferenceSequence& entities, const TransformParam& parameter) {
    ManipulatorState& s = live();
    switch (static_cast<GestureEventType>(parameter.eventType)) {
        case GestureEventType::HandlePress:
            if (!s.visible) {
                return;
            }
            if (const auto handle = handleToGrab(s, entities)) {
                changing([&] {
                    s.grabbed = handle;
                    s.dragStart = s.frame;
                    s.startX = parameter.x;
                    s.startY = parameter.y;
                    // Cleared so that a release without a drag in between does not commit the move
                    // of an earlier drag.
                    s.move = UTMPosition();
                });
            }
            return;
        case GestureEventType::HandleDrag: {
            if (!s.grabbed) {
                return;
            }
            // Worked out afresh from the press position, so rounding and snapping do not add up
            // over many events. The matrix sent is the whole move so far; a receiver has to
            // replace the previous one, not append to it.
            s.move = dragMove(s, *s.grabbed, parameter.x, parameter.y);
            const auto matrix = asSequence(s.move.getMatrix4());
            tellObservers([&](ZynITransformObserverInterface& o) { return o.transforming(matrix); });
            return;
        }
        case GestureEventType::HandleRelease:
            endDrag(true);
            return;
        default:
            return;
    }
}

bool namesAHandle(const EntityReferenceSequence& entities) {
    return std::any_of(entities.begin(), entities.end(),
                       [](const EntityReference& e) { return e.typeId() == handleType(); });
}

bool readMatrix(const Zyn::ZynAny_22_3& value, Matrix4& matrix) {
    Zyn::ZynSequence<double> values;
    if (!(value >>= values) || values.size() != MatrixSize) {
        return false;
    }
    std::copy(values.begin(), values.end(), matrix.begin());
    return true;
}

class TransformService final : public Zyn::Framework::ZynObjectImpl<ZynITransformServiceInterface> {
  public:
    std::string getName() override { return "drovek.vorla.plugin.transform.TransformService"; }

    Zyn::ZynResult_22_3 setOptions(std::uint32_t options) override {
        live().options = options;
        return {};
    }

    Zyn::ZynResult_22_3 transformContinue(const EntityReferenceSequence& entities,
                                          TransformParam& parameter) override {
        ManipulatorState& s = live();
        // An empty list or one that names a handle keeps the present targets; otherwise grabbing
        // the manipulator would detach it from what it moves. Targets that arrive before a key is
        // registered are remembered but not shown until registerManipulator runs.
        if (!entities.empty() && !namesAHandle(entities)) {
            changing([&] {
                s.targets = entities;
                s.visible = !s.key.empty();
            });
        }
        // Comes after the targets are taken, so a press on an entity can show the manipulator and
        // grab a handle in the same call.
        handGesture(entities, parameter);
        return {};
    }

    Zyn::ZynResult_22_3 deactivate() override {
        ManipulatorState& s = live();
        endDrag(false);
        const bool wasShown = s.visible;
        changing([&] {
            s.visible = false;
            s.targets = {};
        });
        if (wasShown || !s.key.empty()) {
            s.key.clear();
            tellObservers([](ZynITransformObserverInterface& o) { return o.manipulatorReleased(); });
        }
        return {};
    }

    Zyn::ZynResult_22_3 reset() override {
        ManipulatorState& s = live();
        // Has to come before the frame is replaced, since cancelling a drag writes the start frame
        // into it. Key, targets, visibility, snap step and reference axes are left as they are.
        endDrag(false);
        s.frame = UTMPosition();
        s.active.fill(true);
        if (s.mode != MoveMode) {
            s.mode = MoveMode;
            tellObservers([](ZynITransformObserverInterface& o) { return o.modeChanged(MoveMode); });
        }
        return {};
    }

    Zyn::ZynResult_22_3 getProperty(const std::string& name, std::int32_t index,
                                    Zyn::ZynAny_22_3& value) override {
        const ManipulatorState& s = live();
        if (name == manipulatorkey::Activity && index >= FirstHandle && index <= HandleCount) {
            value <<= s.active.at(slotOf(static_cast<TransformHandle>(index)));
        } else if (name == manipulatorkey::Mode && index == 0) {
            value <<= s.mode;
        } else if (name == manipulatorkey::Transformation && index == 0) {
            // During a drag this is still the frame at rest; TransformManipulator::frame() adds
            // the move under way.
            value <<= asSequence(s.frame.getMatrix4());
        } else if (name == manipulatorkey::State && index == 0) {
            value <<= stateText(s);
        } else {
            return Zyn::ZynResult_22_3::failure();
        }
        return {};
    }

    Zyn::ZynResult_22_3 setProperty(const std::string& name, std::int32_t index,
                                    Zyn::ZynAny_22_3 value) override {
        if (name == manipulatorkey::Activity) {
            return setActivity(index, value);
        }
        if (name == manipulatorkey::Mode && index == 0) {
            return setMode(value);
        }
        if (name == manipulatorkey::Transformation && index == 0) {
            Matrix4 matrix{};
            if (!readMatrix(value, matrix)) {
                return Zyn::ZynResult_22_3::failure();
            }
            live().frame.setMatrix4(matrix);
            return {};
        }
        return Zyn::ZynResult_22_3::failure();
    }

    Zyn::ZynResult_22_3 addObserver(Observer observer) override {
        auto& observers = live().observers;
        // Refusing a second entry of the same observer keeps it from being told twice and lets one
        // removeObserver call withdraw it fully.
        if (observer.isNull() || std::find(observers.begin(), observers.end(), observer) != observers.end()) {
            return Zyn::ZynResult_22_3::failure();
        }
        observers.push_back(std::move(observer));
        return {};
    }

    Zyn::ZynResult_22_3 removeObserver(Observer observer) override {
        auto& observers = live().observers;
        const auto found = std::find(observers.begin(), observers.end(), observer);
        if (found == observers.end()) {
            return Zyn::ZynResult_22_3::failure();
        }
        observers.erase(found);
        return {};
    }

    Zyn::ZynResult_22_3 setReferenceAxes(std::int32_t reference) override {
        if (reference != OwnAxes && reference != ModelAxes) {
            return Zyn::ZynResult_22_3::failure();
        }
        live().referenceAxes = reference;
        return {};
    }

    Zyn::ZynResult_22_3 setSnapStep(std::int32_t step) override {
        if (step < 0) {
            return Zyn::ZynResult_22_3::failure();
        }
        live().snapStep = step;
        return {};
    }

    Zyn::ZynResult_22_3 registerManipulator(
        const std::string& key, const std::string& pluginId, const std::string& resourcePath,
        Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceProviderInterface> /*localization*/) override {
        if (key.empty()) {
            return Zyn::ZynResult_22_3::failure();
        }
        ManipulatorState& s = live();
        s.key = key;
        s.pluginId = pluginId;
        s.resourcePath = resourcePath;
        // This needs no changing(), since the state text depends on neither key nor visibility.
        // Observers are told of the start even when the manipulator stays hidden.
        s.visible = (s.options & drovek::vorla::appfw::ShowOnStart) != 0 || !s.targets.empty();
        tellObservers([](ZynITransformObserverInterface& o) { return o.manipulatorStarted(); });
        return {};
    }

  private:
    // Affects later presses only: a handle already held goes on dragging when it is switched off.
    static Zyn::ZynResult_22_3 setActivity(std::int32_t index, const Zyn::ZynAny_22_3& value) {
        bool on = false;
        if (index < FirstHandle || index > HandleCount || !(value >>= on)) {
            return Zyn::ZynResult_22_3::failure();
        }
        live().active.at(slotOf(static_cast<TransformHandle>(index))) = on;
        return {};
    }

    static Zyn::ZynResult_22_3 setMode(const Zyn::ZynAny_22_3& value) {
        std::int32_t mode = 0;
        if (!(value >>= mode) || (mode != MoveMode && mode != TurnMode)) {
            return Zyn::ZynResult_22_3::failure();
        }
        // The held handle belongs to the old mode, so the drag is cancelled before the mode
        // changes. Setting the present mode again succeeds without ending a drag or telling
        // anyone.
        if (mode != live().mode) {
            endDrag(false);
            live().mode = mode;
            tellObservers([mode](ZynITransformObserverInterface& o) { return o.modeChanged(mode); });
        }
        return {};
    }
};

class TransformCommonService final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::ZynITransformCommonServiceInterface> {
  public:
    std::string getName() override { return drovek::vorla::appfw::TransformCommonServiceName; }
    Zyn::ZynSmartPointer<ZynITransformServiceInterface> getTransformService() override {
        return TransformManipulator::service();
    }
};

// The transform plug-in's factory, as the publisher holds it: every request answers the common
// service of the live host.
class TransformFactory final
    : public Zyn::Framework::ZynObjectImpl<Zyn::Framework::ZynIServiceFactoryInterface> {
  public:
    std::string getName() override { return "drovek.vorla.plugin.transform.Factory"; }
    Zyn::ZynIService getServiceInstance(const std::string& /*parameters*/,
                                        Zyn::ZynResult_22_3& result) override {
        result = {};
        return Zyn::ZynIService(new TransformCommonService());
    }
    void orphanFactory() override {}
    bool checkServiceUnpublish() override { return true; }
};

}  // namespace

TransformManipulator& TransformManipulator::instance() {
    static TransformManipulator manipulator;
    return manipulator;
}

void TransformManipulator::startFresh() {
    liveState() = std::make_unique<ManipulatorState>();
}

Zyn::ZynSmartPointer<ZynITransformServiceInterface> TransformManipulator::service() {
    return Zyn::ZynSmartPointer<ZynITransformServiceInterface>(new TransformService());
}

void TransformManipulator::publish(
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher) {
    if (!publisher.isNull()) {
        (void)publisher->publish(
            drovek::vorla::appfw::TransformCommonServiceName,
            Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceFactoryInterface>(new TransformFactory()));
    }
}

EntityReference TransformManipulator::handleReference(TransformHandle handle) {
    return EntityReference(handleType(), static_cast<std::int64_t>(handle));
}

// The reference points into the live state: deactivate empties the string and startFresh destroys
// it, so a caller that needs it longer has to copy it.
const std::string& TransformManipulator::key() const {
    return live().key;
}

bool TransformManipulator::isVisible() const {
    return live().visible;
}

bool TransformManipulator::isDragging() const {
    return live().grabbed.has_value();
}

std::int32_t TransformManipulator::mode() const {
    return live().mode;
}

bool TransformManipulator::isHandleActive(TransformHandle handle) const {
    return live().active.at(slotOf(handle));
}

const EntityReferenceSequence& TransformManipulator::targets() const {
    return live().targets;
}

UTMPosition TransformManipulator::frame() const {
    const ManipulatorState& s = live();
    if (!s.grabbed) {
        return s.frame;
    }
    UTMPosition moving = s.move;
    moving.push(s.dragStart);
    return moving;
}

std::string TransformManipulator::state() const {
    return stateText(live());
}

std::size_t TransformManipulator::observerCount() const {
    return live().observers.size();
}

std::string TransformManipulator::describe() const {
    const ManipulatorState& s = live();
    // The numbers have one digit and can be strung together: "137" means that handles 1, 3 and 7
    // are active.
    std::string handles;
    for (std::int32_t number = FirstHandle; number <= HandleCount; ++number) {
        if (s.active.at(static_cast<std::size_t>(number - FirstHandle))) {
            handles += std::to_string(number);
        }
    }
    return (s.key.empty() ? std::string("-") : s.key) + " mode " + std::to_string(s.mode) +
           (s.visible ? " shown " : " hidden ") + stateText(s) + " at " + frame().getLocation().text() +
           " handles " + handles + " on " + std::to_string(s.targets.size()) + " entities";
}

Zyn::ZynIService ServiceHelper::getTransformService() {
    return TransformManipulator::service();
}

}  // namespace host
