// The dimension box beside the glyph, which shows one value of the force or the moment, and the
// coordinate-input panel through which the user types the remote point: both are asked for through
// the GUI executive.

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/forcemoment.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/directionangles.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* CoordinatePanel = "ForceMomentLoad";
// The question whether that panel is shown.
constexpr const char* CoordinatePanelShown = "ForceMomentLoad.visibility";
constexpr const char* ToolCommand = host::panelkey::forcemoment::Panel;
constexpr const char* AngleLabel = "Angle";

// The dimension ids of the glyph and what each shows.
enum class Dimension : std::uint32_t {
    // The numbers are compared with the id passed to showDimension, so they must stay as the glyph
    // sends them. They have gaps: 3 to 7, for instance, match nothing.
    Magnitude = 2,
    AngleXY = 8,
    AngleYZ = 9,
    AngleXZ = 10,
    X = 11,
    Y = 12,
    Z = 13
};

}  // namespace

// Reads the current components from the parameter service on each call, picks the force or the
// moment by name, and opens the box for the one value the id stands for. A name other than "Force"
// or "Moment" shows nothing.
void ForceMomentBizLogicSS::showDimension(std::uint32_t id, const std::string& vectorName) {
    const ForceMomentValues values = readForceMomentComponents(paramService_);
    const bool force = vectorName == "Force";
    if (!force && vectorName != "Moment") {
        return;
    }
    const double magnitude = force ? values.forceMagnitude : values.momentMagnitude;
    // The name and the label differ for moments: the box is called "Moment.X", for example, but is
    // labelled "Torque".
    const std::string label = force ? "Force" : "Torque";
    const DirectionAngles angles = makeDirectionAngles(force ? values.force : values.moment, magnitude);
    // The enumeration has a fixed underlying type, so casting any id is well defined; one without
    // an enumerator ends in the default branch.
    switch (static_cast<Dimension>(id)) {
        case Dimension::Magnitude:
            showHideDimensionBox(vectorName + ".Magnitude", label, magnitude);
            break;
        // The angle boxes are named by letter, A for XY, B for YZ and C for XZ, and share one
        // label.
        case Dimension::AngleXY:
            showHideDimensionBox(vectorName + ".A", AngleLabel, angles.angleXY);
            break;
        case Dimension::AngleYZ:
            showHideDimensionBox(vectorName + ".B", AngleLabel, angles.angleYZ);
            break;
        case Dimension::AngleXZ:
            showHideDimensionBox(vectorName + ".C", AngleLabel, angles.angleXZ);
            break;
        case Dimension::X:
            // A component is the direction times the magnitude: a direction with x = 0.6 and a
            // magnitude of 50 shows 30.
            showHideDimensionBox(vectorName + ".X", label, angles.direction.x * magnitude);
            break;
        case Dimension::Y:
            showHideDimensionBox(vectorName + ".Y", label, angles.direction.y * magnitude);
            break;
        case Dimension::Z:
            showHideDimensionBox(vectorName + ".Z", label, angles.direction.z * magnitude);
            break;
        default:
            break;
    }
}

// Adds the tool's own command to the request, so the callers above only supply the name, label and
// value of the box.
void ForceMomentBizLogicSS::showHideDimensionBox(const std::string& name, const std::string& label,
                                                 double value) {
    toolpanels::showDimensionBox(ToolCommand, name, label, value);
}

// Passes the action on to the panel. The stage table uses it with the Hide action when the remote
// point stage is left.
void ForceMomentBizLogicSS::showHideCoordInputPanel(const std::string& action) {
    toolpanels::tellCoordInputPanel(CoordinatePanel, action.c_str());
}

// The question goes out under the panel's visibility key, and the answer is to be read as a
// number.
bool ForceMomentBizLogicSS::isCoordInputPanelVisible() {
    return toolpanels::isCoordInputPanelVisible(CoordinatePanelShown, toolpanels::VisibilityAnswer::Number);
}

}  // namespace drovek::vorla::plugin::modeling
