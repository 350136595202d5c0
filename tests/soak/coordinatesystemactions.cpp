// The coordinate-system tool in the soak: its panel's fields with the values a user may type into
// them, good and bad, its picks of vertices and faces, Next, Back and Escape, a drag of its
// manipulator, and the editing of a system the model holds.

#include <limits>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/coordinates.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/camera/virtualcamera.h"
#include "tests/soak/soak.h"

namespace {

using drovek::vorla::plugin::modeling::SettedFloatValueWraper;
using soak::Context;
using soak::PanelValue;
using soak::textValue;
namespace key = host::panelkey::coordinatesystem;

// The bound serves both signs: angle() draws from -3.2 to 3.2.
constexpr double LargestAngle = 3.2;
constexpr double LargestCoordinate = 200.0;
constexpr std::uint32_t PlateVertices = 8;
// The furthest a drag's end may lie from its start, in pixels, on each axis separately and in
// either direction.
constexpr int DragReach = 60;
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// Packs the numbers into the sequence form that the point field is given. An empty list still
// yields a value holding a sequence of no elements, which differs from the valueless ZynAny_22_3()
// among the bad angles.
Zyn::ZynAny_22_3 numbers(std::initializer_list<double> values) {
    Zyn::ZynSequence<double> sequence;
    for (const double value : values) {
        sequence.push_back(value);
    }
    return Zyn::ZynAny_22_3(sequence);
}

// About one angle in five is marked as not set yet still carries its number. The label shows the
// number alone, so a set and an unset angle of the same size read alike.
PanelValue angle(Context& context) {
    const bool isSet = context.chance(0.8);
    const double value = context.number(-LargestAngle, LargestAngle);
    return {std::to_string(value),
            Zyn::ZynAny_22_3(SettedFloatValueWraper(isSet, value, host::UnitCode::Angle))};
}

// The value must stay a 32-bit integer: the same helper supplies good choices, choices out of
// range, and an integer where the automatic flag expects a boolean.
PanelValue choice(std::int32_t value) {
    return {std::to_string(value), Zyn::ZynAny_22_3(value)};
}

// Each field pairs its key with a function that draws a good value when called and a fixed list of
// bad ones. The lambdas capture nothing, so they don't depend on this function's locals once it
// has returned.
std::vector<soak::PanelField> panel() {
    const std::vector<PanelValue> badTexts = soak::badTexts('c', false);
    // NaN arrives in the right wrapper with its set flag on, so only its value is wrong, and it
    // carries its own verdict. The others fail by type: a bare double without the wrapper, a text,
    // and no value at all.
    const std::vector<PanelValue> badAngles = {
        {"NaN", Zyn::ZynAny_22_3(SettedFloatValueWraper(true, Nan, host::UnitCode::Angle)),
         soak::Verdict::Unchanged},
        {"a plain number", Zyn::ZynAny_22_3(0.5)},
        textValue("a text", "steep"),
        {"empty", Zyn::ZynAny_22_3()}};
    // -1 and 3 sit just outside the 0 to 2 that the type field draws from, so both ends of the
    // range are tried; the text is of the wrong type.
    const std::vector<PanelValue> badChoices = {choice(-1), choice(3), textValue("a text", "round")};
    return {
        {key::Name,
         [](Context& context) { return textValue("a name", "CS " + std::to_string(context.integer(1, 99))); },
         badTexts},
        {key::Description, [](Context&) { return textValue("a description", "bracket"); }, badTexts},
        {key::AutoApplied,
         [](Context& context) {
             const bool automatic = context.chance(0.3);
             return PanelValue{automatic ? "automatic" : "manual", Zyn::ZynAny_22_3(automatic)};
         },
         {choice(1), textValue("a text", "yes")}},
        {key::Type, [](Context& context) { return choice(context.integer(0, 2)); }, badChoices},
        {key::OrientationType,
         [](Context& context) { return choice(context.chance(0.8) ? 0 : 1); },
         {textValue("a text", "angles"), {"a flag", Zyn::ZynAny_22_3(true)}}},
        {key::Alpha, angle, badAngles},
        {key::Beta, angle, badAngles},
        {key::Gamma, angle, badAngles},
        {key::Point,
         [](Context& context) {
             const double x = context.number(-LargestCoordinate, LargestCoordinate);
             const double y = context.number(-LargestCoordinate, LargestCoordinate);
             const double z = context.number(-LargestCoordinate, LargestCoordinate);
             // The label leaves the coordinates out, unlike an angle's, which shows its number.
             return PanelValue{"a point", numbers({x, y, z})};
         },
         {{"short", numbers({1.0, 2.0})},
          {"empty", numbers({})},
          {"NaN", numbers({0.0, Nan, 1.0}), soak::Verdict::Unchanged},
          {"a number", Zyn::ZynAny_22_3(1.0)}}},
    };
}

soak::Outcome pickAVertex(Context& context) {
    const auto& part = soak::someShownPart(context);
    const auto vertex = part.vertex(static_cast<std::uint32_t>(context.integer(1, PlateVertices)));
    return soak::answered(context.tool()->pick(vertex));
}

soak::Outcome pickAFace(Context& context) {
    return soak::answered(context.tool()->pick(soak::someShownPart(context).topFace()));
}

// The panel's Next goes through the tool's confirm call, the same way a confirming click does.
soak::Outcome next(Context& context) {
    return soak::answered(context.tool()->confirm());
}

soak::Outcome back(Context& context) {
    return soak::answered(context.tool()->stepBack());
}

soak::Outcome escape(Context& context) {
    return soak::answered(context.tool()->key(host::GestureKeyCode::Escape));
}

// The user drags the manipulator from where it stands; without one the drag moves nothing.
soak::Outcome dragTheManipulator(Context& context) {
    // The start is the model's origin projected to the screen, cut to whole pixels. With a
    // projection of (400.7, 300.2) and offsets of -25 and 40, the drag runs from (400, 300) to
    // (375, 340).
    const auto centre = host::VirtualCamera::toScreen({0.0, 0.0, 0.0});
    const host::ViewPoint from{static_cast<int>(centre[0]), static_cast<int>(centre[1])};
    const host::ViewPoint to{from.x + context.integer(-DragReach, DragReach),
                             from.y + context.integer(-DragReach, DragReach)};
    return soak::answered(context.tool()->drag(from, to, context.integer(1, 3)));
}

// The host asks the tool to edit a system of the model, as a double click in the browser does.
soak::Outcome editASystem(Context& context) {
    return soak::editOneOf(context, host::entitytype::CoordSystemCartesian);
}

// The initialiser exists for its call: it registers the tool during static initialisation, with no
// call from elsewhere. panel() therefore runs once, at that point, and has no Context; anything
// random has to wait for the functions that are handed one.
const bool Registered = soak::registerTool({
    .name = "coordinate system",
    .command = "InitCoordinateSystem",
    .panel = panel(),
    .actions = {{"pick a vertex", true, pickAVertex},
                {"pick a face", true, pickAFace},
                {"press Next", true, next},
                {"step back", true, back},
                {"press Escape", true, escape},
                {"drag the manipulator", true, dragTheManipulator},
                {"edit a system", true, editASystem}},
    .makes = {"Create Coordinate System"},
});

}  // namespace
