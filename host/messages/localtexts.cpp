/*
 * Holds the message texts as a constant array and hands out a view of it. LocalStr indexes the
 * array on first use, finds an entry by its key and fills the numbered placeholders with the
 * caller's arguments. The numbers, not the reading order, tie a placeholder to its argument:
 * MSG_PANEL_VALUE_OF_WRONG_KIND names {1} before {0}, yet the panel is still the first argument
 * and the field the second. Rewording may therefore move placeholders about, but renumbering them
 * means changing the callers. Numeric keys are written without leading zeros, the form in which
 * lookups arrive.
 */
#include "host/messages/localtexts.h"

namespace host {

namespace {

// Keep the entries grouped by tool; keys are unique across the table (a test checks it).
constexpr LocalText kTexts[] = {
    // Gravity.
    {"CMD_GRAVITY_LOAD_CREATE", "Create Gravity Load"},
    {"STATUS_GRAVITY_LOAD_CREATE_PROGRESS", "Creating the gravity load..."},
    {"STATUS_GRAVITY_LOAD_CREATE_SUCCESSFUL", "Gravity load {0} created."},
    {"MSG_GRAVITY_VECTOR_INCOMPLETE", "The gravity direction vector needs three numbers; it has {0}."},
    {"MSG_GRAVITY_VALUE_NOT_FINITE", "The gravity {0} must be a finite number; it is {1}."},
    {"MSG_GRAVITY_DIRECTION_INVALID", "The gravity direction index must lie between 0 and 6; it is {0}."},
    {"MSG_GRAVITY_UNIT_MODE_INVALID",
     "The gravity unit mode must be 0 (a multiple of the constant) or 1 (an acceleration); it is {0}."},
    {"10658", "Gravity"},
    {"10675", "There is no model to apply the load to. Open or create a model first."},

    // Studies and scenarios.
    {"Scenario_Event_DefaultName", "Event"},
    {"Scenario_Step_DefaultName", "Linear Static Step"},
    {"Scenario_Step_StaticPreLoad_DefaultName", "Static Preload"},
    {"Scenario_Step_Buckling1_DefaultName", "Buckling"},
    {"Scenario_Step_Buckling2_DefaultName", "Buckling after Preload"},
    {"SEQSCENARIO_LOADS_CONSTRAINTS_NAME", "Loads and Constraints"},
    {"SYSTEM_ATTRIBUTES_NAME", "System Attributes"},
    {"BucklingScenario_DefaultName", "Buckling"},
    {"DyanmicScenario_DefaultName", "Dynamic"},
    {"LABEL_SeqScenario_ModesStep_DefaultName1", "Modes"},
    {"LABEL_SeqScenario_ModesStep_DefaultName2", "Modes after Statics"},
    {"LABEL_FrequencyScenario_DefaultName2", "Frequency Response"},
    {"LABEL_FrequencyScenario_DefaultName3", "Frequency Response after Modes"},
    {"DefaultName_FrequencySelectionMethod_ModalSpread", "Modal Spread"},
    {"DefaultName_FrequencySelectionMethod_ModalIncrement", "Modal Increment"},
    {"10449", "Model Representations"},
    {"10502", " Validation"},
    {"140113", "Linear Static"},
    {"140114", "Modes"},
    {"160201", "Linear Statics"},
    {"LABEL_DIRECTTEXTINPUT_FERLISK_NAME", "Solver Control"},
    {"LABEL_DIRECTTEXTINPUT_FERLISK_EXPORT", "Export solver control"},
    {"LABEL_DIRECTTEXTINPUT_FMS_NAME", "File Management"},
    {"LABEL_DIRECTTEXTINPUT_FMS_EXPORT", "Export file management"},
    {"LABEL_DIRECTTEXTINPUT_EXEC_NAME", "Executive Control"},
    {"LABEL_DIRECTTEXTINPUT_EXEC_EXPORT", "Export executive control"},
    {"LABEL_DIRECTTEXTINPUT_CASE_NAME", "Case Control"},
    {"LABEL_DIRECTTEXTINPUT_CASE_EXPORT", "Export case control"},
    {"LABEL_DIRECTTEXTINPUT_BULK_NAME", "Bulk Data"},
    {"LABEL_DIRECTTEXTINPUT_BULK_EXPORT", "Export bulk data"},

    // Panels.
    {"MSG_PANEL_NO_SUCH_FIELD", "The panel {0} has no field {1}; the value was not taken."},
    {"MSG_PANEL_VALUE_OF_WRONG_KIND",
     "The field {1} of the panel {0} takes {2}; the value typed was not taken."},

    // Loads, load events and their definitions.
    {"CMD_FORCE_MOMENT_CREATION", "Create Force/Moment Load"},
    {"CMD_PRESSURE_LOAD_CREATE", "Create Pressure Load"},
    {"DEFAULT_NAME_FORCE_MOMENT", "Force/Moment"},
    {"DEFAULT_NAME_LOAD_DEFINITION_SET", "Load Definitions"},
    {"DEFAULT_NAME_STATIC_LOADDEFINITION", "Static Definition"},
    {"DEFAULT_NAME_DYNAMIC_LOADDEFINITION", "Dynamic Definition"},
    {"DEFAULT_NAME_STATIC_FORCE_MOMENT_REPRESENTATION", "Static Force/Moment"},
    {"DEFAULT_NAME_DYNAMIC_FORCE_MOMENT_REPRESENTATION", "Dynamic Force/Moment"},
    {"PRESSURE_DEFINTION_POSTFIX", " Definition"},
    {"MSG_MODEL_LOAD_CREATED_SUCCESS", "Load {0} created."},
    {"MSG_MODEL_LOAD_MODIFIED_SUCCESS", "Load {0} modified."},
    {"MSG_MODEL_LOAD_FAILED_CREATE_REGION", "The regions of the load could not be made."},
    {"MSG_MODEL_LOAD_FAILED_CREATE_REMOTE_REGION", "The remote point of the load could not be made."},
    {"MSG_MODEL_LOAD_FAILED_CREATE_DEFINITION", "The load definition could not be made."},
    {"MSG_MODEL_LOAD_FAILED_CREATE_APPLY", "The load could not be applied to its regions."},
    {"MSG_MODEL_LOAD_FAILED_CREATE_EVENT", "The load event could not be made."},
    {"MSG_MODEL_LOAD_FAILED_NO_NODE_ACORN_VERTEX", "A picked vertex has no node to carry the load."},
    {"MSG_REMOTE_ORPHAN_NODE_ORPHAN_PART", "A remote region lies on a part without a mesh."},
    {"MSG_MODIFY_MODEL_LOAD_FAILED", "The load could not be modified: {0}"},
    {"MSG_CREATING_FORCEMOMENT_FAILED", "The force/moment load could not be created: {0}"},
    {"MSG_FORCEMOMENT_FAIL_REGION", "pick at least one region first."},
    {"MSG_CREATING_PRESSURE_FAILED", "The pressure load could not be created: {0}"},
    {"10559", "{0} moved to the recycle bin."},
    {"10561", "Nothing to recycle: no load is selected."},
    {"10622", "{0} modified."},
    {"50019", "Apply "},
    {"50025", "Pressure"},
    {"50033", "Pick the faces or 2-D elements to load."},
    {"50034", "Set the pressure and press Apply."},

    // Displacement constraints and enforced motion.
    {"CMD_CREATE_DISPLACEMENT_CONSTRAINT", "Create Displacement Constraint"},
    {"MSG_CREATED_1_DISPLACEMENT_CONSTRAINT", "Displacement constraint {0} created."},
    {"MSG_CREATING_1_DISPLACEMENT_CONSTRAINT_FAILED",
     "The displacement constraint could not be created: {0}"},
    {"MSG_DISPLACEMENT_CONSTRAINT_FAIL_REGION", "pick at least one region first."},
    {"MSG_DISPLACEMENT_CONSTRAINT_FAIL_PARAME_NOT_READY", "the constraint's values are not complete."},
    {"MSG_DISPLACEMENT_CONSTRAINT_CHANGE_TO_AUTO", "Displacement constraints are now applied at once."},
    {"MSG_DISPLACEMENT_CONSTRAINT_CHANGE_TO_MANUAL", "Displacement constraints are now applied with Apply."},
    {"MSG_MODIFY_CONSTRAINT_SUCCESS", "Constraint {0} modified."},
    {"MSG_MODIFY_CONSTRAINT_FAIL", "The constraint could not be modified: {0}"},
    {"MSG_CREATING_ENFORCED_MOTION_FAILED", "The enforced motion could not be created: {0}"},
    {"MSG_ENFORCED_MOTION_ORIENTATION_DISABLE_FOR_REF_CONSTRAINT",
     "The orientation cannot be changed while the motion refers to a constraint."},
    {"DEFAULT_NAME_ENFORCED_MOTION_DEFINTION_STATIC", "Static Motion Definition"},
    {"DEFAULT_NAME_ENFORCED_MOTION_DEFINTION_DYNAMIC", "Dynamic Motion Definition"},
    {"DEFAULT_NAME_ENFORCED_MOTION_REPRESENTATION_STATIC", "Static Motion"},
    {"DEFAULT_NAME_ENFORCED_MOTION_REPRESENTATION_DYNAMIC", "Dynamic Motion"},

    // Coordinate systems and ties.
    {"LABEL_COORDINATE_SYSTEM_TYPE_NAME", "Coordinate System"},
    {"LABEL_EXPOSINGCOORDSYS_LISTITEM_NONE", "None"},
    {"MSG_CHANGE_EXECUTION_MODE_AUTO", "{0}: applied at once from now on."},
    {"MSG_CHANGE_EXECUTION_MODE_MANUAL", "{0}: applied with Apply from now on."},
    {"MSG_COORDINATE_SYSTEM_CREATED", "Coordinate system {0} created."},
    {"MSG_COORDINATE_SYSTEM_EDITED", "Coordinate system {0} modified."},
    {"MSG_CREATING_COORDINATE_SYSTEM_FAILED", "The coordinate system could not be created: {0}"},
    {"MSG_COORDINATE_SYSTEM_FAIL_PARAME_NOT_READY", "the coordinate system's values are not complete."},
    {"MSG_COORDINATE_PANEL_VALUE_REFUSED",
     "The coordinate system's {0} takes {1}; the value typed was not taken."},
    {"92001", "Pick or type the origin; the system is made at once."},
    {"92002", "Pick or type the origin, then press Apply."},
    {"92003", "Pick a point on the first axis; the system is made once the plane point is picked."},
    {"92004", "Pick a point on the first axis."},
    {"92005", "Pick a point in the plane of the first two axes; the system is made at once."},
    {"92006", "Pick a point in the plane of the first two axes, then press Apply."},
    {"DEFAULT_NAME_DISCRETE_TIE", "Discrete Tie"},
    {"DEFAULT_NAME_NODE_TIE", "Node Tie"},
    {"MSG_NODETIE_REFPOINT_REMOVE", "The reference point of the node tie was removed."},
    {"MSG_SINGLE_NODETIE_REFPOINT", "A node tie takes one reference point."},

    // Assignment of properties and beams, and materials.
    {"10077", "Layered Panels"},
    {"10346", "Material {0} created."},
    {"10360", "Apply to assign the property to the picked targets."},
    {"10361", "Pick the targets of {0}."},
    {"10362", "Choose a material or a section in its panel."},
    {"10503", "Choose a beam shape or span in the beam panel."},
    {"10504", "Pick the edges to assign {0} to."},
    {"10560", "The material could not be created."},
    {"80013", "The shell section {0} has no thickness and cannot be assigned."},
    {"100011", "Pick edges: each pick is assigned at once."},
    {"100012", "Pick edges, then apply to assign them."},
    {"BUTTON_PROCEED", "Proceed"},
    {"COMPOSITE_WARNING_ASSIGN_MAT_SEC_REMOVE_LAYERED_PANEL",
     "The targets carry layered composite panels, which the assignment removes. Proceed?"},
    {"LABEL_ASSIGN_BEAM_SPAN_FAIL", "The span cannot be assigned: {0}"},
    {"LABEL_ASSIGN_BEAM_SPAN_MUST_WITHIN_ONE_PART", "the edges of a span must lie within one part."},
    {"MSG_PROPERTY_ASSIGNED", "{0} assigned to {1} target(s)."},

    // Undo descriptions.
    {"110003", "Create {0}"},
    {"110004", "Remove {0}"},
    {"110009", "Unassign Property"},
    {"110013", "Change Thickness"},
    {"110020", "Modify"},
    {"110022", "Create Coordinate System"},
    {"110023", "Edit Coordinate System"},

    // Glue.
    {"130084", "Glue Group"},
};

}  // namespace

// The view covers the whole array and takes its length from it, so a new entry needs no count to
// be updated. The array and its string literals live as long as the program, which the index in
// LocalStr relies on: it keeps the bare text pointers and copies only the keys. Entries come in
// table order, and LocalStr::tableKeys passes that order on. Texts are handed out exactly as
// written, including the leading space of " Definition" and the trailing one of "Apply ", so
// trimming an entry changes what its users receive.
std::span<const LocalText> localTexts() {
    return kTexts;
}

}  // namespace host
