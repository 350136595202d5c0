/*
 * Plays a user's input to one tool and returns the tool's answer. Apart from early refusals,
 * operations run through asUserAction, so each one is a complete workbench action. start obtains
 * the run id that later calls use to find the run and its panel in RunningTools. Gestures go
 * through GestureDelivery, which is shared, as are the pick filter and the selection. Picks pass
 * the filter, update the selection and only then reach the tool, so a tool that looks at the
 * selection while handling the gesture sees the new state.
 */
#include "host/workbench/tooldriver.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/tools.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/snapping/snapfinder.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/gesture/gesturedelivery.h"
#include "host/panels/panellayouts.h"
#include "host/workbench/workbench.h"

namespace host {

namespace {

// Event names of the keys the tools tell apart by name.
std::string keyLabel(GestureKeyCode code) {
    switch (code) {
        case GestureKeyCode::Escape:
            return EscapeKeyLabel;
        case GestureKeyCode::Enter:
            return EnterKeyLabel;
    }
    // Reached for any other value of the enum type, for example one cast from an integer; the key
    // then carries the general name of the Key event.
    return gestureEventName(GestureEventType::Key);
}

// How a pick changes the selection; none for a filter that keeps it.
// What the pick filter accepts of the entities, in their order; only the first with `first`.
EntityReferenceSequence acceptedOf(const EntityReferenceSequence& entities, bool first) {
    const auto& filter = SelectFilter::instance();
    // Stays empty when nothing is accepted, which callers take as a failed pick. If A is refused
    // and B and C are accepted, the answer is B, C, or B alone with first set.
    EntityReferenceSequence picked;
    for (const auto& entity : entities) {
        if (filter.accepts(entity)) {
            picked.push_back(entity);
            if (first) {
                break;
            }
        }
    }
    return picked;
}

// An empty answer tells callers to leave the selection alone. It is kept apart from the real modes
// so that Keep can't reach select by mistake.
std::optional<SelectionMode> selectionMode(SelectionChangeMode mode) {
    switch (mode) {
        case SelectionChangeMode::Keep:
            return std::nullopt;
        case SelectionChangeMode::Add:
            return SelectionMode::Add;
        case SelectionChangeMode::Toggle:
            return SelectionMode::Toggle;
        case SelectionChangeMode::Remove:
            return SelectionMode::Remove;
        case SelectionChangeMode::Replace:
            return SelectionMode::Replace;
    }
    return std::nullopt;
}

// The event is taken by value, so the position is set on a copy that is handed back.
GestureEventParameter at(GestureEventParameter event, ViewPoint point) {
    event.x = point.x;
    event.y = point.y;
    return event;
}

}  // namespace

// Only the addresses of the bench and the tool are kept, so both must outlive their use through
// this driver. Nothing runs until start.
ToolDriver::ToolDriver(Workbench& bench, GestureEventHandler& tool, std::string commandName,
                       RunningTools::Release release)
    : bench_(&bench), tool_(&tool), commandName_(std::move(commandName)), release_(std::move(release)) {}

// Asks the registry about the run id instead of keeping a flag here, so an end that didn't come
// through this driver is noticed too.
bool ToolDriver::isRunning() const {
    return RunningTools::instance().isRunning(run_);
}

// The action's answer leaves the workbench's act through a captured local, because the function
// passed to act returns nothing.
Zyn::ZynResult_22_3 ToolDriver::asUserAction(const std::function<Zyn::ZynResult_22_3()>& action) {
    Zyn::ZynResult_22_3 result;
    bench_->act([&] { result = action(); });
    return result;
}

Zyn::ZynResult_22_3 ToolDriver::start() {
    if (isRunning()) {
        return Zyn::ZynResult_22_3::failure();
    }
    // run_ is set inside the action and the tool's own answer comes back through the last
    // argument. The two are separate: the id identifies the run, the answer is what the caller
    // sees.
    return asUserAction([this] {
        Zyn::ZynResult_22_3 answer;
        run_ = RunningTools::instance().start(*tool_, panelOfCommand(commandName_), release_, &answer);
        return answer;
    });
}

Zyn::ZynResult_22_3 ToolDriver::terminate() {
    return asUserAction([this] { return RunningTools::instance().end(run_); });
}

Zyn::ZynResult_22_3 ToolDriver::suspend() {
    return asUserAction([this] { return RunningTools::instance().suspend(run_); });
}

Zyn::ZynResult_22_3 ToolDriver::resume() {
    return asUserAction([this] { return RunningTools::instance().resume(run_); });
}

Zyn::ZynResult_22_3 ToolDriver::panelValueEvent(const std::string& name, const Zyn::ZynAny_22_3& value) {
    // The event goes straight to tool_ and not through the registry, so the check has to be made
    // here: a released tool is gone after its run ends.
    if (!isRunning()) {
        return Zyn::ZynResult_22_3::failure();
    }
    return asUserAction([&] { return tool_->namedValueEvent(name, value); });
}

Zyn::ZynResult_22_3 ToolDriver::panelEvent(const std::string& name) {
    if (!isRunning()) {
        return Zyn::ZynResult_22_3::failure();
    }
    return asUserAction([&] { return tool_->namedEvent(name, Zyn::ZynAny_22_3(), Zyn::ZynAny_22_3()); });
}

Zyn::ZynResult_22_3 ToolDriver::set(const std::string& key, const Zyn::ZynAny_22_3& value) {
    return asUserAction([&] {
        // No panel for this run gives null, and the && then skips typeValue, so both a missing
        // panel and a refused value end in failure.
        PresentationModel* panel = RunningTools::instance().panelOf(run_);
        const bool taken = panel != nullptr && panel->typeValue(key, value);
        return taken ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
    });
}

Zyn::CmdParameters ToolDriver::panelValues() const {
    const PresentationModel* panel = RunningTools::instance().panelOf(run_);
    return panel == nullptr ? Zyn::CmdParameters() : panel->values();
}

Zyn::ZynResult_22_3 ToolDriver::set(const std::string& key, double value) {
    // Wrapping the value explicitly selects the ZynAny overload; passing it bare would call this
    // same overload again without end.
    return set(key, Zyn::ZynAny_22_3(value));
}
// Without this overload, an int argument would be ambiguous, since its conversions to double and
// to bool rank equally.
Zyn::ZynResult_22_3 ToolDriver::set(const std::string& key, int value) {
    return set(key, Zyn::ZynAny_22_3(value));
}
Zyn::ZynResult_22_3 ToolDriver::set(const std::string& key, bool value) {
    return set(key, Zyn::ZynAny_22_3(value));
}
// Without this overload, a string literal would go to the bool one, because C++ prefers the
// built-in pointer-to-bool conversion to one through a class. The text is read as UTF-8.
Zyn::ZynResult_22_3 ToolDriver::set(const std::string& key, const char* value) {
    return set(key, Zyn::ZynAny_22_3(icu::UnicodeString::fromUTF8(value)));
}
Zyn::ZynResult_22_3 ToolDriver::set(const std::string& key, const icu::UnicodeString& value) {
    return set(key, Zyn::ZynAny_22_3(value));
}

Zyn::ZynResult_22_3 ToolDriver::send(const GestureEventParameter& event) {
    return asUserAction([&] { return GestureDelivery::instance().deliver(event); });
}

Zyn::ZynResult_22_3 ToolDriver::pickAccepted(
    const EntityReferenceSequence& entities,
    const std::function<std::optional<PointedPlace>(const EntityReference&)>& placeOf) {
    return asUserAction([&] {
        const auto& filter = SelectFilter::instance();
        // A single filter leaves one entity at most. With A refused and B and C accepted, picked
        // is just B, and the place below is looked up for B, not for A.
        const EntityReferenceSequence picked = acceptedOf(entities, filter.isSingle());
        // Returns before anything is recorded, so a refused pick leaves the earlier picks and the
        // selection as they were.
        if (picked.empty()) {
            return Zyn::ZynResult_22_3::failure();
        }
        const std::optional<PointedPlace> place = placeOf(std::as_const(picked)[0]);
        auto& selection = SelectionState::instance();
        selection.recordPick(picked, place);
        // With Keep there is no mode and the selection stays, but the pick has been recorded and
        // still reaches the tool.
        if (const auto mode = selectionMode(filter.changeMode())) {
            selection.select(*mode, picked, 0);
        }
        return GestureDelivery::instance().deliver(
            at(GestureDelivery::makeEvent(GestureEventType::Pick, GestureKind::Primary, picked),
               place ? place->pixel : ViewPoint{}));
    });
}

Zyn::ZynResult_22_3 ToolDriver::pick(const EntityReferenceSequence& entities) {
    return pickAccepted(entities, &ViewPicking::placeOf);
}

Zyn::ZynResult_22_3 ToolDriver::pick(const EntityReferenceSequence& entities, ViewPoint point) {
    return pickAccepted(entities, [point](const EntityReference& entity) {
        // The place always exists here, so the pointer is at the given pixel even when no nearest
        // point is found; only the model point then keeps its initial value.
        PointedPlace place{entity, {}, point, 0.0};
        Zyn::ZynDouble3DPoint on;
        if (GeomTopo(entity).getNearestPoint(static_cast<float>(point.x), static_cast<float>(point.y), on)) {
            place.point = on;
        }
        return std::optional(place);
    });
}

Zyn::ZynResult_22_3 ToolDriver::pickArea(const EntityReferenceSequence& entities) {
    return asUserAction([&] {
        const auto& filter = SelectFilter::instance();
        const EntityReferenceSequence picked = acceptedOf(entities, false);
        if (picked.empty()) {
            return Zyn::ZynResult_22_3::failure();
        }
        auto& selection = SelectionState::instance();
        selection.recordAreaPick(picked);
        // Only whether there is a mode counts, not which one. With A selected, a filter set to Add
        // and a box that takes B and C, the selection becomes B and C, not A, B and C.
        if (selectionMode(filter.changeMode())) {
            selection.select(SelectionMode::Replace, picked, 0);
        }
        return GestureDelivery::instance().deliver(
            GestureDelivery::makeEvent(GestureEventType::AreaPick, GestureKind::Primary, picked));
    });
}

Zyn::ZynResult_22_3 ToolDriver::pick(const EntityReference& entity) {
    return pick(EntityReferenceSequence{entity});
}

Zyn::ZynResult_22_3 ToolDriver::pick(const EntityReference& entity, ViewPoint point) {
    return pick(EntityReferenceSequence{entity}, point);
}

Zyn::ZynResult_22_3 ToolDriver::pickAt(ViewPoint pixel) {
    // The handles the view draws over the model come before the faces under them.
    std::vector<PointedPlace> under = ViewPicking::handlesAt(pixel);
    const std::vector<PointedPlace> faces = ViewPicking::facesAt(pixel);
    // The loop below stops at its first hit, so appending the faces after the handles is what
    // gives handles their priority.
    under.insert(under.end(), faces.begin(), faces.end());
    // A click picks one entity: the nearest the filter accepts, even where the filter picks several;
    // a face the filter does not take is picked as its whole body where the filter takes that.
    const auto& filter = SelectFilter::instance();
    // Each place is tried as itself and then as its body before the next one is looked at. If the
    // nearest face is refused but its body accepted, the body is picked even where a face further
    // back would be accepted itself.
    for (const PointedPlace& place : under) {
        std::optional<PointedPlace> taken;
        if (filter.accepts(place.entity)) {
            taken = place;
        } else if (const auto body = ViewPicking::bodyAt(place); body && filter.accepts(body->entity)) {
            taken = body;
        }
        if (taken) {
            // Capturing taken by reference is fine because pickAccepted calls the function before
            // it returns. The known place is handed over, so it isn't looked up again.
            return pickAccepted(EntityReferenceSequence{taken->entity},
                                [&taken](const EntityReference&) { return taken; });
        }
    }
    // A click that hits nothing still counts as a user action, though no gesture is sent.
    return asUserAction([] { return Zyn::ZynResult_22_3::failure(); });
}

Zyn::ZynResult_22_3 ToolDriver::pickFromBrowser(const EntityReferenceSequence& entities) {
    return asUserAction([&] {
        // The filter turns the browser's entities into picks. There is no test for an empty
        // result: the selection is replaced and the gesture sent all the same.
        const EntityReferenceSequence picks = SelectFilter::instance().browserPicks(entities);
        SelectionState::instance().select(SelectionMode::Replace, picks, 0);
        return GestureDelivery::instance().deliver(
            GestureDelivery::makeEvent(GestureEventType::PickList, GestureKind::NoButton, picks));
    });
}

Zyn::ZynResult_22_3 ToolDriver::deselectInBrowser(const EntityReferenceSequence& entities) {
    return asUserAction([&] {
        // The removal comes first, so that the refresh works from what is left. The entities don't
        // go through the pick filter.
        SelectionState::instance().select(SelectionMode::Remove, entities, 0);
        return GestureDelivery::instance().refreshSelection();
    });
}

Zyn::ZynResult_22_3 ToolDriver::editFromBrowser(const EntityReference& entity) {
    Zyn::ZynAny_22_3 reference;
    reference <<= entity;
    const Zyn::CmdParameters parameters{{parameterkey::EditEntity, reference}};
    return asUserAction([&] { return tool().handleCommandParameters(parameters, false); });
}

Zyn::ZynResult_22_3 ToolDriver::selectInPanel(const std::string& panel,
                                              const EntityReferenceSequence& entities) {
    return asUserAction([&] {
        PresentationModel* model = IPMAccessManager::instance().getPresentationModel(panel);
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> selected(
            EntConvert::toEntRefList(entities));
        return model->selectEntities(selected) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
    });
}

Zyn::ZynResult_22_3 ToolDriver::hover(const EntityReferenceSequence& entities) {
    std::optional<PointedPlace> place;
    if (!entities.empty()) {
        place = ViewPicking::placeOf(entities[0]);
    }
    // With no entities, or no place found for the first one, the pointer rests at a default
    // ViewPoint.
    return hover(entities, place ? place->pixel : ViewPoint{});
}

Zyn::ZynResult_22_3 ToolDriver::hover(const EntityReferenceSequence& entities, ViewPoint point) {
    return asUserAction([&] {
        // Snapping is done before the mouse move is delivered, so a tool that asks for the snap
        // while handling the move gets the one for this position.
        auto& snapping = *SnapFinder::instance();
        (void)snapping.snapBox(static_cast<float>(point.x), static_cast<float>(point.y));
        (void)snapping.reportSnap(entities);
        auto& delivery = GestureDelivery::instance();
        Zyn::ZynResult_22_3 result = delivery.deliver(at(
            GestureDelivery::makeEvent(GestureEventType::MouseMove, GestureKind::NoButton, entities), point));
        SelectionState::instance().preSelect(entities);
        const Zyn::ZynResult_22_3 preSelection = delivery.deliver(
            at(GestureDelivery::makeEvent(GestureEventType::PreSelection, GestureKind::NoButton, entities),
               point));
        // Both events are delivered whatever the first answer was. A failed mouse move is reported
        // ahead of the pre-selection's answer.
        return result.isOk() ? preSelection : result;
    });
}

Zyn::ZynResult_22_3 ToolDriver::drag(ViewPoint from, ViewPoint to, int steps,
                                     const EntityReferenceSequence& handle) {
    return asUserAction([&] {
        auto& delivery = GestureDelivery::instance();
        // The pointer goes on whatever the tool answers; the first failure is the drag's answer.
        Zyn::ZynResult_22_3 result;
        // This local send hides the member of the same name, which would make each event a user
        // action of its own; here the whole drag is one.
        const auto send = [&](GestureEventType type, ViewPoint point) {
            const auto answer =
                delivery.deliver(at(GestureDelivery::makeEvent(type, GestureKind::Primary, handle), point));
            // Once result holds a failure it isn't overwritten, while successful answers give way
            // to later ones.
            if (result.isOk()) {
                result = answer;
            }
        };
        send(GestureEventType::HandlePress, from);
        // Zero or negative steps count as one move, which also keeps the divisor below from being
        // zero.
        const int moves = steps < 1 ? 1 : steps;
        // Counting from 1 leaves out the start, where the press was, and ends on the target. From
        // x = 0 to x = 100 in 4 steps the moves are at 25, 50, 75 and 100, and the release follows
        // at 100.
        for (int step = 1; step <= moves; ++step) {
            send(GestureEventType::HandleDrag,
                 {from.x + (to.x - from.x) * step / moves, from.y + (to.y - from.y) * step / moves});
        }
        send(GestureEventType::HandleRelease, to);
        return result;
    });
}

Zyn::ZynResult_22_3 ToolDriver::key(GestureKeyCode code) {
    // Passing both a number and a label selects the other overload, so named keys and raw codes
    // are sent the same way.
    return key(static_cast<std::int32_t>(code), keyLabel(code));
}

Zyn::ZynResult_22_3 ToolDriver::key(std::int32_t code, const std::string& label) {
    auto event = GestureDelivery::makeEvent(GestureEventType::Key);
    event.keyCode = code;
    event.label = label;
    return send(event);
}

Zyn::ZynResult_22_3 ToolDriver::confirm() {
    const auto& selected = SelectionState::instance().selection();
    // The picks are a copy of the selection, so a tool that changes the selection while handling
    // the click doesn't alter the event it is reading.
    return send(GestureDelivery::makeEvent(GestureEventType::Click, GestureKind::Secondary,
                                           EntityReferenceSequence(selected.begin(), selected.end())));
}

Zyn::ZynResult_22_3 ToolDriver::stepBack() {
    auto event = GestureDelivery::makeEvent(GestureEventType::Click, GestureKind::Secondary);
    // The qualifier is what tells this click from confirm, which also sends a secondary click; no
    // entities go with it.
    event.qualifier = static_cast<std::int32_t>(GestureQualifier::StepBack);
    return send(event);
}

Zyn::ZynResult_22_3 ToolDriver::apply() {
    return asUserAction([this] {
        // The record of the press names the selection without holding it.
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> selection =
            SelectionState::service()->getSelection();
        return RunningTools::instance().apply(run_, selection);
    });
}

}  // namespace host
