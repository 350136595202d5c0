/*
 * Describes the panels as constant tables: which fields a panel has and what kind of value each
 * holds, which extra items and element paths belong to it, and which commands use the panel of
 * another. The builder functions produce the field lists, layouts() files them under panel names,
 * and the functions at the end look names up. The tables are built on first use and stay unchanged
 * afterwards. An unknown name is not an error: the list lookups answer with an empty list, and
 * panelOfCommand() answers with the name it was given.
 */
#include "host/panels/panellayouts.h"

#include <map>

#include "host/api/keys/assignment.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/display.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/thickness.h"
#include "host/api/panels/gluekeys.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/panels/xsensorkeys.h"

namespace host {

namespace {

using Kind = PanelValueKind;

// The displacement-constraint panel: kind, name, approach, angles and the six switches.
std::vector<PanelField> constraintFields() {
    namespace constraint = panelkey::constraint;
    // The six switches are taken from the Dofs key array by index, 0 to 5, so the array must keep
    // at least six keys, and reordering it reorders the switches on the panel.
    return {
        {constraint::AutoApplied, Kind::Flag}, {constraint::Kind, Kind::Text},
        {constraint::Name, Kind::Text},        {constraint::Description, Kind::Text},
        {constraint::Approach, Kind::Flag},    {constraint::RigidDistribution, Kind::Flag},
        {constraint::Alpha, Kind::MaybeSet},   {constraint::Beta, Kind::MaybeSet},
        {constraint::Gamma, Kind::MaybeSet},   {constraint::Dofs[0], Kind::Flag},
        {constraint::Dofs[1], Kind::Flag},     {constraint::Dofs[2], Kind::Flag},
        {constraint::Dofs[3], Kind::Flag},     {constraint::Dofs[4], Kind::Flag},
        {constraint::Dofs[5], Kind::Flag},
    };
}

// The interface-point panel: name, approach, distribution, the six freedoms, angles and apply mode.
std::vector<PanelField> interfacePointFields() {
    namespace point = panelkey::interfacepoint;
    // These fifteen keys are the ones the interface-point panel handles when it writes: eleven
    // have setters in its table, the three angles go through withAngleFields, and CoordValue goes
    // through writeCoordinates. A field added here needs a matching route there before the user's
    // value can reach the service.
    return {
        {point::AutoApplied, Kind::Flag},
        {point::Name, Kind::Text},
        {point::Description, Kind::Text},
        {point::Approach, Kind::Flag},
        {point::RigidDistribution, Kind::Flag},
        {point::X, Kind::Flag},
        {point::Y, Kind::Flag},
        {point::Z, Kind::Flag},
        {point::RX, Kind::Flag},
        {point::RY, Kind::Flag},
        {point::RZ, Kind::Flag},
        {point::Alpha, Kind::MaybeSet},
        {point::Beta, Kind::MaybeSet},
        {point::Gamma, Kind::MaybeSet},
        {point::CoordValue, Kind::Numbers},
    };
}

// The thickness tool's panel: the options of an assignment, and the edit panel of one face.
std::vector<PanelField> thicknessFields() {
    namespace thickness = panelkey::thickness;
    // The last key comes from thicknesskey, a different namespace from the panelkey::thickness
    // alias used for the rest, although both have a member called MaxThickness. The two are
    // separate entries, so dropping one as an apparent repeat would take a field off the panel.
    return {
        {thickness::Name, Kind::Text},
        {thickness::Description, Kind::Text},
        {thickness::MaxThickness, Kind::UnitValue},
        {thickness::Tolerance, Kind::UnitValue},
        {thickness::Method, Kind::Choice},
        {thickness::Approaches, Kind::Choice},
        {thickness::IgnoreOffset, Kind::Flag},
        {thickness::SurfaceThickApproach, Kind::Choice},
        {thickness::SurfaceThickValue, Kind::UnitValue},
        {thickness::SurfOffsetValue, Kind::UnitValue},
        {thickness::EditVariableThick, Kind::UnitValue},
        {thickness::EditVariableOffset, Kind::UnitValue},
        {thicknesskey::MaxThickness, Kind::UnitValue},
    };
}

// The force/moment panel: the load's name, approach and orientation, its force and moment, and
// the remote point typed in the coordinate-input panel.
std::vector<PanelField> forceMomentFields() {
    namespace forcemoment = panelkey::forcemoment;
    // The two magnitudes and the six components are separate fields, and nothing in the layout
    // derives one from the other. Code that changes a component has to see to the magnitude
    // itself, and the other way round.
    return {
        {forcemoment::Name, Kind::Text},
        {forcemoment::Description, Kind::Text},
        {forcemoment::Approach, Kind::Flag},
        {forcemoment::RigidDistribution, Kind::Flag},
        {forcemoment::AutoApplied, Kind::Flag},
        {forcemoment::Alpha, Kind::MaybeSet},
        {forcemoment::Beta, Kind::MaybeSet},
        {forcemoment::Gamma, Kind::MaybeSet},
        {forcemoment::ForceMagnitude, Kind::MaybeSet},
        {forcemoment::MomentMagnitude, Kind::MaybeSet},
        {forcemoment::FX, Kind::MaybeSet},
        {forcemoment::FY, Kind::MaybeSet},
        {forcemoment::FZ, Kind::MaybeSet},
        {forcemoment::MX, Kind::MaybeSet},
        {forcemoment::MY, Kind::MaybeSet},
        {forcemoment::MZ, Kind::MaybeSet},
        {forcemoment::CoordValue, Kind::Numbers},
        {forcemoment::SelectedConstraintReference, Kind::Text},
    };
}

// The enforced-motion panel: the motion's settings and orientation, then the selected definition's
// values.
std::vector<PanelField> enforcedMotionFields() {
    namespace motion = panelkey::enforcedmotion;
    // These eighteen fields have fixed places at the front. The list is a local vector and not a
    // returned brace list because the loop below still has to append the fields kept in key
    // arrays.
    std::vector<PanelField> fields{
        {motion::AutoApplied, Kind::Flag},
        {motion::Name, Kind::Text},
        {motion::Description, Kind::Text},
        {motion::Approach, Kind::Flag},
        {motion::RigidDistribution, Kind::Flag},
        {motion::Alpha, Kind::MaybeSet},
        {motion::Beta, Kind::MaybeSet},
        {motion::Gamma, Kind::MaybeSet},
        {motion::CoordValue, Kind::Numbers},
        {motion::RemedyConstraint, Kind::Flag},
        {motion::SelectLoadDefinition, Kind::Choice},
        {motion::DefinitionName, Kind::Text},
        {motion::DefinitionDescription, Kind::Text},
        {motion::DefinitionType, Kind::Flag},
        {motion::MotionType, Kind::Text},
        {motion::LoadingApproach, Kind::Flag},
        {motion::TranslationMagnitude, Kind::MaybeSet},
        {motion::RotationMagnitude, Kind::MaybeSet},
    };
    // Each pass appends four fields for one index: translation, rotation, translation angle,
    // rotation angle. The order therefore runs by index and not by array; with three translations,
    // twelve fields follow the eighteen above, thirty in all. The bound comes from Translations
    // alone, so the other three arrays must be at least as long or the loop reads past their end.
    for (std::size_t index = 0; index < std::size(motion::Translations); ++index) {
        fields.push_back({motion::Translations[index], Kind::MaybeSet});
        fields.push_back({motion::Rotations[index], Kind::MaybeSet});
        fields.push_back({motion::TranslationAngles[index], Kind::MaybeSet});
        fields.push_back({motion::RotationAngles[index], Kind::MaybeSet});
    }
    return fields;
}

// The connection panel: the kind, name and ends of the connector, its orientation and the values
// of each kind, then the switches the tool's gestures take: the apply mode, each end's selection
// mode and the location typed in the coordinate-input panel.
std::vector<PanelField> connectionFields() {
    namespace connection = panelkey::connection;
    // The layout does not depend on the connector kind: the values of the different kinds are
    // listed together, whatever Type holds. Stiffness and damping of the combined spring-damper
    // have entries of their own beside those of the plain spring and the plain damper, so they are
    // separate fields.
    std::vector<PanelField> fields{
        {connection::AutoApplied, Kind::Flag},
        {connection::Type, Kind::Text},
        {connection::Name, Kind::Text},
        {connection::Description, Kind::Text},
        {connection::End1Approach, Kind::Flag},
        {connection::End1Rigid, Kind::Flag},
        {connection::End2Approach, Kind::Flag},
        {connection::End2Rigid, Kind::Flag},
        {connection::Alpha, Kind::MaybeSet},
        {connection::Beta, Kind::MaybeSet},
        {connection::Gamma, Kind::MaybeSet},
        {connection::SpringStiffness, Kind::MaybeSet},
        {connection::DampingDamping, Kind::MaybeSet},
        {connection::SpringDamperStiffness, Kind::MaybeSet},
        {connection::SpringDamperDamping, Kind::MaybeSet},
    };
    // Number and order of the bushing fields follow the key array, so a key added to it appears on
    // the panel without a change here.
    for (const char* bushing : connection::Bushing) {
        fields.push_back({bushing, Kind::MaybeSet});
    }
    // The remaining fields are appended after the loop, not put in the list above, because the
    // bushing values come before them in the panel's order.
    fields.push_back({connection::Diameter, Kind::MaybeSet});
    fields.push_back({connection::SelectedMaterial, Kind::Text});
    fields.push_back({connection::LightingBolt, Kind::Flag});
    fields.push_back({connection::FirstEndValue, Kind::Choice});
    fields.push_back({connection::SecondEndValue, Kind::Choice});
    fields.push_back({connection::CoordValue, Kind::Numbers});
    return fields;
}

// The point-sensor panel: the apply mode, the name and description, the eight channels and the
// orientation.
std::vector<PanelField> pointSensorFields() {
    namespace sensor = panelkey::pointsensor;
    // The eight channels are two groups of four: Translational ahead of X, Y and Z, then
    // Rotational ahead of RX, RY and RZ. They are eight separate flags here, and the layout ties
    // no group switch to its three axes.
    return {
        {sensor::AutoApplied, Kind::Flag}, {sensor::Name, Kind::Text},
        {sensor::Description, Kind::Text}, {sensor::Translational, Kind::Flag},
        {sensor::X, Kind::Flag},           {sensor::Y, Kind::Flag},
        {sensor::Z, Kind::Flag},           {sensor::Rotational, Kind::Flag},
        {sensor::RX, Kind::Flag},          {sensor::RY, Kind::Flag},
        {sensor::RZ, Kind::Flag},          {sensor::Alpha, Kind::MaybeSet},
        {sensor::Beta, Kind::MaybeSet},    {sensor::Gamma, Kind::MaybeSet},
    };
}

// The cross-section sensor panel: the apply mode, the select-all switch, the name and description,
// and the plane's origin and angles.
std::vector<PanelField> xSensorFields() {
    namespace sensor = panelkey::xsensor;
    // The origin is given as three fields with a key each, unlike the typed point of other panels,
    // which is a single Numbers field. A coordinate can therefore be read or written without
    // touching the other two.
    return {
        {sensor::AutoApplied, Kind::Flag}, {sensor::SelectedAll, Kind::Flag},
        {sensor::Name, Kind::Text},        {sensor::Description, Kind::Text},
        {sensor::XCoord, Kind::MaybeSet},  {sensor::YCoord, Kind::MaybeSet},
        {sensor::ZCoord, Kind::MaybeSet},  {sensor::Alpha, Kind::MaybeSet},
        {sensor::Beta, Kind::MaybeSet},    {sensor::Gamma, Kind::MaybeSet},
    };
}

// The point-mass panel: the apply mode, name and description, whether the point mass is attached to
// regions and spreads rigidly over them, its mass, inertia and orientation, and the location typed
// in the coordinate-input panel.
std::vector<PanelField> pointMassFields() {
    namespace pointmass = panelkey::pointmass;
    // Six entries are enough for the inertia because the tensor is symmetric: each off-diagonal
    // term is listed once, so Lxy has no Lyx beside it. The order goes through the upper triangle
    // row by row.
    return {
        {pointmass::AutoApplied, Kind::Flag},       {pointmass::Name, Kind::Text},
        {pointmass::Description, Kind::Text},       {pointmass::Approach, Kind::Flag},
        {pointmass::RigidDistribution, Kind::Flag}, {pointmass::Mass, Kind::MaybeSet},
        {pointmass::Lxx, Kind::MaybeSet},           {pointmass::Lxy, Kind::MaybeSet},
        {pointmass::Lxz, Kind::MaybeSet},           {pointmass::Lyy, Kind::MaybeSet},
        {pointmass::Lyz, Kind::MaybeSet},           {pointmass::Lzz, Kind::MaybeSet},
        {pointmass::Alpha, Kind::MaybeSet},         {pointmass::Beta, Kind::MaybeSet},
        {pointmass::Gamma, Kind::MaybeSet},         {pointmass::CoordValue, Kind::Numbers},
    };
}

// The glue panel: the pick mode and the two tolerances, the patch's unless the least is taken.
std::vector<PanelField> glueFields() {
    namespace glue = panelkey::glue;
    // PatchTolerance stays in the layout whatever UseMinimumPatchTolerance holds, so code reading
    // the panel must look at the flag before it uses that tolerance.
    return {
        {glue::LightingBolt, Kind::Flag},
        {glue::PairTolerance, Kind::UnitValue},
        {glue::UseMinimumPatchTolerance, Kind::Flag},
        {glue::PatchTolerance, Kind::UnitValue},
    };
}

// The gravity panel: name, the unit and size of the acceleration, and its direction.
std::vector<PanelField> gravityFields() {
    namespace gravity = panelkey::gravity;
    // The acceleration has more than one entry, and their kinds differ: Constant and Acceleration
    // are unit values, while Magnitude is a plain number. The direction is likewise held twice, as
    // a choice and as a list of numbers, so changing one entry does not change the other by
    // itself.
    return {
        {gravity::Name, Kind::Text},        {gravity::Description, Kind::Text},
        {gravity::UnitMode, Kind::Choice},  {gravity::Constant, Kind::UnitValue},
        {gravity::Magnitude, Kind::Number}, {gravity::Acceleration, Kind::UnitValue},
        {gravity::Direction, Kind::Choice}, {gravity::Vector, Kind::Numbers},
    };
}

// One entry per panel, named as its tool's command names it; keep the fields in the panel's order.
const std::map<std::string, std::vector<PanelField>>& layouts() {
    namespace gravity = panelkey::gravity;
    namespace pressure = panelkey::pressure;
    namespace coordinates = panelkey::coordinatesystem;
    // The map is filled on the first call and shared from then on. Panels that look alike get
    // their own copy of the list: pointMassFields() runs four times for the four point-mass
    // commands, so a change in that builder reaches all four names. The order of the entries has
    // no effect, since the map sorts by name, but the order inside a field list is kept. Names
    // must differ, because a map keeps a single entry for equal keys and drops the rest without a
    // word.
    static const std::map<std::string, std::vector<PanelField>> All = {
        {gravity::Panel, gravityFields()},
        {pressure::Panel,
         {
             {pressure::Name, Kind::Text},
             {pressure::Description, Kind::Text},
             {pressure::Magnitude, Kind::UnitValue},
             {pressure::DimensionValue, Kind::UnitValue},
         }},
        {pressure::EditPanel,
         {
             {pressure::EditName, Kind::Text},
             {pressure::EditDescription, Kind::Text},
             {pressure::EditMagnitude, Kind::UnitValue},
         }},
        {coordinates::Panel,
         {
             {coordinates::Name, Kind::Text},
             {coordinates::Description, Kind::Text},
             {coordinates::AutoApplied, Kind::Flag},
             {coordinates::Type, Kind::Choice},
             {coordinates::OrientationType, Kind::Choice},
             {coordinates::Alpha, Kind::MaybeSet},
             {coordinates::Beta, Kind::MaybeSet},
             {coordinates::Gamma, Kind::MaybeSet},
             {coordinates::Point, Kind::Numbers},
         }},
        {panelkey::constraint::Panel, constraintFields()},
        {panelkey::forcemoment::Panel, forceMomentFields()},
        {panelkey::enforcedmotion::Panel, enforcedMotionFields()},
        {panelkey::connection::Panel, connectionFields()},
        {panelkey::pointsensor::PanelNames[0], pointSensorFields()},
        {panelkey::pointsensor::Panel, pointSensorFields()},
        {panelkey::xsensor::PanelNames[0], xSensorFields()},
        {panelkey::xsensor::PanelNames[1], xSensorFields()},
        {panelkey::xsensor::PanelNames[2], xSensorFields()},
        {panelkey::xsensor::PanelNames[3], xSensorFields()},
        {commandname::pointmass::Init, pointMassFields()},
        {commandname::pointmass::Gesture, pointMassFields()},
        {commandname::pointmass::InitEdit, pointMassFields()},
        {commandname::pointmass::EditGesture, pointMassFields()},
        {commandname::interfacepoint::Init, interfacePointFields()},
        {commandname::interfacepoint::Gesture, interfacePointFields()},
        {commandname::interfacepoint::InitEdit, interfacePointFields()},
        {commandname::interfacepoint::EditGesture, interfacePointFields()},
        {panelkey::glue::Panel, glueFields()},
        {commandname::thickness::Gesture, thicknessFields()},
    };
    return All;
}

}  // namespace

const std::vector<std::string>& panelItems(const std::string& panelName) {
    // Panels without an entry have no extra items. EditThickContainer, listed here for the
    // thickness gesture, is also the parent of the element paths that panelElements() gives for
    // the same panel, so the two tables must name the same container.
    static const std::map<std::string, std::vector<std::string>> Items{
        {panelkey::pressure::Panel, {panelkey::pressure::DimensionBox}},
        {commandname::thickness::Gesture, {panelkey::thickness::EditThickContainer}},
    };
    // The empty list is static because the function returns a reference; a local one would be gone
    // before the caller could read it.
    static const std::vector<std::string> None;
    const auto found = Items.find(panelName);
    // Both arms are const objects of the same type, so the conditional yields a reference to a
    // stored list and makes no temporary copy.
    return found == Items.end() ? None : found->second;
}

const std::vector<std::string>& panelElements(const std::string& panelName) {
    namespace thickness = panelkey::thickness;
    // Elements are given by their path from the model's root, not by bare name. In the display
    // menu's list the parent item stands ahead of the button inside it, an order to keep for code
    // that goes through the paths from front to back.
    static const std::map<std::string, std::vector<std::string>> Elements{
        {commandname::thickness::Gesture,
         [] {
             // The lambda runs once, while the map is being initialized, and turns each edit item
             // into a path below the container. An item added to EditItems is picked up here
             // without further change.
             std::vector<std::string> paths;
             for (const char* item : thickness::EditItems) {
                 paths.push_back(PresentationModel::childPath(thickness::EditThickContainer, item));
             }
             return paths;
         }()},
        {panelkey::DisplayMenu,
         {thickness::ShowThicknessItem,
          PresentationModel::childPath(thickness::ShowThicknessItem, thickness::ShowThicknessButton)}},
    };
    static const std::vector<std::string> None;
    const auto found = Elements.find(panelName);
    return found == Elements.end() ? None : found->second;
}

// Translates a command into the name of the panel it shows; it does not check that such a panel
// has a layout.
const std::string& panelOfCommand(const std::string& commandName) {
    // Commands listed here have no panel under their own name. EditConnGestureCmd, for example,
    // gives connection::Panel, under which layouts() files the connection fields, so starting and
    // editing a connection share one field list.
    static const std::map<std::string, std::string> Borrowed{
        {commandname::EditProperty, panelkey::assignment::Panel},
        {commandname::InitEditConnectionCmd, panelkey::connection::Panel},
        {commandname::EditConnGestureCmd, panelkey::connection::Panel},
    };
    const auto found = Borrowed.find(commandName);
    // A command that borrows nothing gets its own argument back by reference, not a copy. The
    // result then lives no longer than the string passed in, so a caller that passes a temporary
    // must copy the result before the statement ends.
    return found == Borrowed.end() ? commandName : found->second;
}

// Expects a panel name and does not resolve borrowed ones: for a command such as
// InitEditConnectionCmd, call panelOfCommand() first and pass its result. An empty list is the
// answer for a name without a layout, so a caller that must tell a mistyped name from a panel
// without fields has to check the name itself.
const std::vector<PanelField>& panelLayout(const std::string& panelName) {
    static const std::vector<PanelField> Unknown;
    // The iterator can be compared with the end of a second layouts() call because both calls
    // return the same static map.
    const auto found = layouts().find(panelName);
    return found == layouts().end() ? Unknown : found->second;
}

}  // namespace host
