// How the force/moment tool follows its panel: the keys the parameter service announces, and the
// values the user types into the dimension box beside the glyph.

#include <set>
#include <string>

#include "host/api/base/databunch.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/directionangles.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::panelkey::forcemoment;

// Passed as the source of each write made from the dimension box, so its changes can be told from
// those with another source.
constexpr const char* DimensionSource = "dimbox";
constexpr const char* AutoMessage = "MSG_DISPLACEMENT_CONSTRAINT_CHANGE_TO_AUTO";
constexpr const char* ManualMessage = "MSG_DISPLACEMENT_CONSTRAINT_CHANGE_TO_MANUAL";

// Built once, on the first call, and shared afterwards. Being a set, it holds a name once however
// often it is listed, so onLoadValuesChanged is registered once for each key.
const std::set<std::string>& refreshKeys() {
    static const std::set<std::string> Keys{
        key::SelectLoadDefinition,
        key::FX,
        key::FY,
        key::FZ,
        key::FAlpha,
        key::FBeta,
        key::FGamma,
        key::ForceMagnitude,
        key::MX,
        key::MY,
        key::MZ,
        key::MAlpha,
        key::MBeta,
        key::MGamma,
        host::definitionkey::FMagnitude,
        host::definitionkey::MMagnitude,
        key::DFX,
        key::DFY,
        key::DFZ,
        key::DMX,
        key::DMY,
        key::DMZ,
        key::StaticForceCheck,
        key::StaticForceEnable,
        key::StaticMomentCheck,
        key::StaticMomentEnable,
        key::DForceCheck,
        key::DForceEnable,
        key::DMomentCheck,
        key::DMomentEnableRefresh,
        key::ForceMagnitude,
        key::MomentMagnitude,
        key::Alpha,
        key::Beta,
        key::Gamma,
    };
    return Keys;
}

// The dimension names of one vector, as the dimension box gives them back.
struct VectorDimensions {
    // These strings are looked up as they stand in the values the dimension box sends; a name that
    // differs in any character is simply not found and its value is ignored.
    const char* magnitude;
    const char* components[3];
    // In the order of the planes onPanelValues turns in: XY, YZ, XZ.
    const char* angles[3];
    std::uint16_t unitCode;
    // Chooses between the force and the moment setters and values.
    bool force;
};

constexpr VectorDimensions ForceDimensions{"Force.Magnitude",
                                           {"Force.X", "Force.Y", "Force.Z"},
                                           {"Force.A", "Force.B", "Force.C"},
                                           host::UnitCode::Force,
                                           true};
constexpr VectorDimensions MomentDimensions{"Moment.Magnitude",
                                            {"Moment.X", "Moment.Y", "Moment.Z"},
                                            {"Moment.A", "Moment.B", "Moment.C"},
                                            host::UnitCode::Moment,
                                            false};

}  // namespace

// The panel's keys and what each changes, in the order the reactions of one key run.
void ForceMomentBizLogicSS::addReactions() {
    using Tool = ForceMomentBizLogicSS;
    reactions_.on(key::AutoApplied, runs(this, &Tool::onAutoAppliedChanged));
    reactions_.on(key::Approach, runs(this, &Tool::onApproachChanged));
    reactions_.onEach(refreshKeys(), runs(this, &Tool::onLoadValuesChanged));
    reactions_.on(key::SelectedConstraintReference, runs(this, &Tool::onReferenceConstraintChanged));
    reactions_.on(key::CoordValue, runs(this, &Tool::takeRemotePointFromCoordinatePanel));
    // These three keys are in refreshKeys as well, so the load values are refreshed first and the
    // manipulator follows the panel's angles after that.
    reactions_.on({key::Alpha, key::Beta, key::Gamma},
                  [this](const std::string& /*key*/) { manipulators_.followPanelAngles(); });
}

// The mode has already changed when this runs, so the message names the new one. The tool then
// starts over, since the two modes differ in when a load is applied.
void ForceMomentBizLogicSS::onAutoAppliedChanged() {
    host::MessageHandler::showMessage(host::LocalStr(isAutoApplied() ? AutoMessage : ManualMessage).getUStr(),
                                      host::Severity::Info, false);
    restart();
}

void ForceMomentBizLogicSS::onApproachChanged() {
    // Nothing has been picked at this stage, so changing the filter and the instruction is enough.
    // From any later stage the earlier picks belong to the other approach, and the tool restarts.
    if (stage_ == RegionPick) {
        setRegionFilter();
        updateMouseInstruction();
        updatePreview();
    } else {
        restart();
        updateMouseInstruction();
        preview_.glyphs().updateForceMomentGraphs(true, !isRemoteApproach());
    }
}

// A value of the load: an arrow whose vector is no longer set gives way to the glyph.
void ForceMomentBizLogicSS::onLoadValuesChanged() {
    const ForceMomentValues values = readForceMomentValues(paramService_);
    const bool forceArrow = stage_ == RegionForceArrow || stage_ == RemoteForceArrow;
    const bool momentArrow = stage_ == RegionMomentArrow || stage_ == RemoteMomentArrow;
    // With the force arrow shown at a remote point, clearing the force leads back to RemoteGlyph.
    // An unset moment does not end a force arrow, nor an unset force a moment arrow.
    if ((forceArrow && !values.forceSet) || (momentArrow && !values.momentSet)) {
        // Relies on the order of the stage constants: the region arrows must come no later than
        // RegionMomentArrow and the remote arrows after it.
        setStage(stage_ <= RegionMomentArrow ? RegionGlyph : RemoteGlyph);
        return;
    }
    if (forceArrow || momentArrow) {
        // The arrow is aimed before the redraw so that the preview shows it along the new vector.
        manipulators_.aimArrow(values, forceArrow);
    }
    updatePreview();
}

void ForceMomentBizLogicSS::onReferenceConstraintChanged() {
    const ForceMomentValues values = readForceMomentValues(paramService_);
    const std::uint32_t before = stage_;
    // The transform stages let the user turn the load freely, which a chosen constraint rules out,
    // so the tool falls back to the glyph of the same approach.
    if (stage_ == RegionTransform && !values.referenceConstraintNone) {
        setStage(RegionGlyph);
    } else if (stage_ == RemoteTransform && !values.referenceConstraintNone) {
        setStage(RemoteGlyph);
    } else if (stage_ >= RegionForceArrow) {
        manipulators_.aimArrow(values, stage_ == RegionForceArrow || stage_ == RemoteForceArrow);
    }
    syncReferenceConstraintOrientation();
    if (before == stage_) {
        updatePreview();
    }
}

// Applies typed dimensions vector by vector: first the magnitude, then the components, then the
// angles. Each is written at once, so a later one works on the result of the earlier ones; a
// magnitude and an angle typed together give the new length in the new direction.
void ForceMomentBizLogicSS::onPanelValues(const Zyn::CmdParameters& parameters) {
    if (!paramService_) {
        return;
    }
    const DataBunch typed(parameters);
    for (const VectorDimensions* vector : {&ForceDimensions, &MomentDimensions}) {
        IForceMomentParamInterface& param = *paramService_;
        const auto asValue = [vector](double value) {
            return SettedFloatValueWraper(true, value, vector->unitCode);
        };
        using Setter = Result (IForceMomentParamInterface::*)(std::string, const SettedFloatValueWraper&);
        // Picking the setters once lets the component and angle steps below serve both vectors.
        // The index is the axis: 0 for X, 1 for Y, 2 for Z.
        const Setter components[3] = {
            vector->force ? &IForceMomentParamInterface::setFX : &IForceMomentParamInterface::setMX,
            vector->force ? &IForceMomentParamInterface::setFY : &IForceMomentParamInterface::setMY,
            vector->force ? &IForceMomentParamInterface::setFZ : &IForceMomentParamInterface::setMZ};
        double value = 0.0;
        // A dimension that was not typed is not found, and its value in the panel is left alone.
        if (typed.getValue(vector->magnitude, value)) {
            (void)(vector->force ? param.setForceMagnitude(DimensionSource, asValue(value))
                                 : param.setMomentMagnitude(DimensionSource, asValue(value)));
        }
        for (std::size_t axis = 0; axis < 3; ++axis) {
            if (typed.getValue(vector->components[axis], value)) {
                (void)(param.*components[axis])(DimensionSource, asValue(value));
            }
        }
        for (std::size_t plane = 0; plane < 3; ++plane) {
            if (!typed.getValue(vector->angles[plane], value)) {
                continue;
            }
            // The angle is of the load's own components, which the setters below take.
            const ForceMomentValues values = readForceMomentComponents(paramService_);
            // The components were read anew for this angle, as a previous pass of the loop may
            // have turned the vector. The magnitude taken here is kept through the turn.
            const double magnitude = vector->force ? values.forceMagnitude : values.momentMagnitude;
            DirectionAngles angles =
                makeDirectionAngles(vector->force ? values.force : values.moment, magnitude);
            // The plane index matches the angle names: A turns in XY, B in YZ and C in XZ.
            if (plane == 0) {
                rotateToAngleXY(angles, value);
            } else if (plane == 1) {
                rotateToAngleYZ(angles, value);
            } else {
                rotateToAngleXZ(angles, value);
            }
            // Scales the turned direction back to the old length: a direction of (0.6, 0.8, 0)
            // with magnitude 10 gives (6, 8, 0). A turn can alter more than one component, so all
            // three are written.
            const Zyn::ZynDouble3DPoint turned = angles.direction * magnitude;
            (void)(param.*components[0])(DimensionSource, asValue(turned.x));
            (void)(param.*components[1])(DimensionSource, asValue(turned.y));
            (void)(param.*components[2])(DimensionSource, asValue(turned.z));
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
