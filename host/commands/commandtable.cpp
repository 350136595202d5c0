#include "host/commands/commandtable.h"

#include <array>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/display.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/resultimport.h"
#include "host/api/keys/scenarios.h"
#include "host/api/keys/sensors.h"
#include "host/api/keys/shell.h"
#include "host/api/keys/spans.h"
#include "host/api/keys/thickness.h"
#include "host/api/keys/ties.h"
#include "host/api/keys/tools.h"
#include "host/api/keys/view.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/sensors/crosssectionsensors.h"
#include "host/commands/commandhandlers.h"
#include "plugins/modelingplugin/api/constraintparams.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"

namespace host {

namespace {

// Each feature adds the rows of its command names here, in the order of registration.
const std::array Rows{
    CommandRow{plugins::BasePlugin, commandname::DeleteEntities, &commands::deleteEntities},
    CommandRow{"", commandname::CreateGravityLoad, &commands::createEntity},
    CommandRow{"", commandname::CreatePressureLoad, &commands::createEntity},
    CommandRow{"", commandname::CreatePointMassAndInertia2, &commands::createEntity},
    CommandRow{"", commandname::CreateGlueEx, &commands::createGlue},
    CommandRow{plugins::ModelingPlugin, commandname::CreateCompositePanel, &commands::createCompositePanel},
    CommandRow{plugins::ModelingPlugin, commandname::CreateCompositePly, &commands::composePly},
    CommandRow{plugins::ModelingPlugin, commandname::EditCompositePly, &commands::composePly},
    CommandRow{plugins::ModelingPlugin, commandname::ResetCompositeZoneLayer, &commands::reorderZoneLayer},
    CommandRow{plugins::ModelingPlugin, commandname::FlipCompositePanelDirection,
               &commands::flipPanelDirection},
    CommandRow{plugins::FEMPlugin, commandname::ReverseShellNormal, &commands::reverseShellNormal},
    CommandRow{plugins::ModelingPlugin, commandname::ShowInteraction, &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, commandname::Show2DBeamSpan, &commands::showBeamSpan},
    CommandRow{plugins::ModelingPlugin, commandname::Show3DBeamSpan, &commands::showBeamSpan},
    CommandRow{plugins::ModelingPlugin, commandname::ShowConnection, &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, commandname::ShowLBC, &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, commandname::ShowSensors, &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, commandname::ShowCoordinateSystem, &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, commandname::ShowJoint, &commands::showCategory},
    CommandRow{plugins::ShellPlugin, commandname::shell::ShowOnly, &commands::shellVisibility},
    CommandRow{plugins::ShellPlugin, commandname::shell::Show, &commands::shellVisibility},
    CommandRow{plugins::ShellPlugin, commandname::shell::Hide, &commands::shellVisibility},
    CommandRow{plugins::ShellPlugin, commandname::shell::ShowAll, &commands::shellVisibility},
    CommandRow{plugins::ShellPlugin, commandname::shell::HideAll, &commands::shellVisibility},
    CommandRow{plugins::ShellPlugin, commandname::view::ShowOnlyEntities, &commands::shellVisibility},
    CommandRow{plugins::ShellPlugin, commandname::view::ShowAll, &commands::shellVisibility},
    CommandRow{plugins::DisplayPlugin, commandname::view::ZoomTo, &commands::zoomTo},
    CommandRow{plugins::DisplayPlugin, commandname::view::FitView, &commands::fitView},
    CommandRow{plugins::ShellPlugin, commandname::renderstyle::Show, &commands::showEntityList},
    CommandRow{plugins::ShellPlugin, commandname::renderstyle::SetDisplayAttribute,
               &commands::setDisplayAttribute},
    CommandRow{plugins::BasePlugin, commandname::renderstyle::SetHierarchicalAttribute,
               &commands::setHierarchicalAttribute},
    CommandRow{plugins::GeomPlugin, commandname::renderstyle::ChangeRenderingStyle,
               &commands::changeRenderingStyle},
    CommandRow{plugins::FEMPlugin, commandname::renderstyle::ChangeMeshRenderingStyle,
               &commands::changeMeshRenderingStyle},
    CommandRow{plugins::ModelingPlugin, commandname::CreateCoordinateSystem,
               &commands::createCoordinateSystem},
    CommandRow{plugins::ModelingPlugin, commandname::EditCoordinateSystem, &commands::editCoordinateSystem},
    CommandRow{plugins::ModelingPlugin, commandname::CreateDiscreteTie, &commands::createDiscreteTie},
    CommandRow{plugins::ModelingPlugin, commandname::EditDiscreteTie, &commands::editDiscreteTie},
    CommandRow{plugins::ModelingPlugin, commandname::joint::Create, &commands::createJoint},
    CommandRow{plugins::ModelingPlugin, commandname::joint::Edit, &commands::editJoint},
    CommandRow{plugins::ModelingPlugin, commandname::interfacepoint::Create, &commands::createInterfacePoint},
    CommandRow{plugins::ModelingPlugin, commandname::CreateForceMomentCmd, &commands::createForceMoment},
    CommandRow{plugins::ModelingPlugin, commandname::CreateConnectionCmd2, &commands::createConnection},
    CommandRow{plugins::ModelingPlugin, commandname::PointSensorCreateCmd2, &commands::createPointSensor},
    CommandRow{plugins::ModelingPlugin, commandname::ModifyPointSensor, &commands::modifyPointSensor},
    CommandRow{plugins::CorePlugin, commandname::ShowModifyObjectsDialog, &commands::showModifyObjectsDialog},
    CommandRow{plugins::ModelingPlugin, commandname::CreateXSensor, &commands::createXSensor},
    CommandRow{plugins::ModelingPlugin, commandname::AddAsmRep, &commands::addAsmRep},
    CommandRow{plugins::ModelingPlugin, commandname::AddAsmRepWithTie, &commands::addAsmRepWithTie},
    CommandRow{plugins::ModelingPlugin, commandname::CreateStudy, &commands::createStudy},
    CommandRow{plugins::ModelingPlugin, commandname::SetModelLoadToScenario,
               &commands::setModelLoadToScenario},
    CommandRow{plugins::ModelingPlugin, commandname::SetModelConstraintToScenario,
               &commands::setModelConstraintToScenario},
    CommandRow{plugins::ModelingPlugin, commandname::CopyEventForScenario, &commands::copyEventForScenario},
    CommandRow{plugins::ModelingPlugin, commandname::SetSeqScenarioModelLoad,
               &commands::setSeqScenarioModelLoad},
    CommandRow{plugins::ModelingPlugin, commandname::SetSeqScenarioModelConstraint,
               &commands::setSeqScenarioModelConstraint},
    CommandRow{plugins::ModelingPlugin, commandname::RunSeqScenario, &commands::runSeqScenario},
    CommandRow{plugins::ModelingPlugin, commandname::ImportFerliskResultsCmd,
               &commands::importFerliskResults},
    CommandRow{plugins::ModelingPlugin, commandname::CreateDiscreteMethod, &commands::createDiscreteMethod},
    CommandRow{plugins::ModelingPlugin, commandname::CreateIncrementMethod, &commands::createIncrementMethod},
    CommandRow{plugins::ModelingPlugin, commandname::CreateModalIncrementMethod,
               &commands::createModalIncrementMethod},
    CommandRow{plugins::ModelingPlugin, commandname::CreateModalSpreadMethod,
               &commands::createModalSpreadMethod},
    CommandRow{plugins::ModelingPlugin, commandname::CreateModalFractionMethod,
               &commands::createModalFractionMethod},
    CommandRow{plugins::ModelingPlugin, commandname::CreateLoadPeakMethod, &commands::createLoadPeakMethod},
    CommandRow{plugins::ModelingPlugin, commandname::EditDiscreteMethod, &commands::editDiscreteMethod},
    CommandRow{plugins::ModelingPlugin, commandname::EditIncrementMethod, &commands::editIncrementMethod},
    CommandRow{plugins::ModelingPlugin, commandname::EditModalIncrementMethod,
               &commands::editModalIncrementMethod},
    CommandRow{plugins::ModelingPlugin, commandname::EditModalSpreadMethod, &commands::editModalSpreadMethod},
    CommandRow{plugins::ModelingPlugin, commandname::EditModalFractionMethod,
               &commands::editModalFractionMethod},
    CommandRow{plugins::ModelingPlugin, commandname::EditLoadPeakMethod, &commands::editLoadPeakMethod},
    CommandRow{plugins::ModelingPlugin, commandname::DeleteFrequencyMethod, &commands::deleteFrequencyMethod},
    CommandRow{plugins::ModelingPlugin, commandname::SetFrequencyMethodActive,
               &commands::setFrequencyMethodActive},
    CommandRow{plugins::ModelingPlugin, commandname::CreateDampingTable, &commands::createDampingTable},
    CommandRow{plugins::ModelingPlugin, commandname::CloneDampingTable, &commands::cloneDampingTable},
    CommandRow{plugins::ModelingPlugin, commandname::DeleteDampingTable, &commands::deleteDampingTable},
    CommandRow{plugins::ModelingPlugin, commandname::CreateGlobalStructuralDamping,
               &commands::createGlobalStructuralDamping},
    CommandRow{plugins::ModelingPlugin, commandname::CloneGlobalStructuralDamping,
               &commands::cloneGlobalStructuralDamping},
    CommandRow{plugins::ModelingPlugin, commandname::DeleteGlobalStructuralDamping,
               &commands::deleteGlobalStructuralDamping},
    CommandRow{plugins::ModelingPlugin, commandname::SetActiveDampingTable, &commands::setActiveDampingTable},
    CommandRow{plugins::ModelingPlugin, commandname::ClearActiveDampingTable,
               &commands::clearActiveDampingTable},
    CommandRow{plugins::ModelingPlugin, commandname::SetActiveGlobalStructuralDamping,
               &commands::setActiveGlobalStructuralDamping},
    CommandRow{plugins::ModelingPlugin, commandname::ClearActiveGlobalStructuralDamping,
               &commands::clearActiveGlobalStructuralDamping},
    CommandRow{plugins::ModelingPlugin, commandname::AssignProperty, &commands::assignProperty},
    CommandRow{plugins::ModelingPlugin, commandname::EditProperty, &commands::editProperty},
    CommandRow{plugins::ModelingPlugin, commandname::ShowMeshFace, &commands::showMeshFace},
    CommandRow{plugins::ModelingPlugin, commandname::AssignBeam, &commands::assignBeam},
    CommandRow{plugins::ModelingPlugin, commandname::EditBeamAssignmentsCmd, &commands::editBeamAssignments},
    CommandRow{plugins::ModelingPlugin, commandname::UnassignBeam, &commands::unassignBeam},
    CommandRow{plugins::ModelingPlugin, commandname::CreateBeamShape, &commands::createBeamShape},
    CommandRow{plugins::ModelingPlugin, commandname::beam::CloneBeamShape, &commands::cloneBeamShape},
    CommandRow{plugins::ModelingPlugin, commandname::beam::RemoveBeamShape, &commands::removeBeamShape},
    CommandRow{plugins::ModelingPlugin, commandname::beam::CreateBeamSpan, &commands::createBeamSpan},
    CommandRow{plugins::ModelingPlugin, commandname::beam::CloneBeamSpan, &commands::cloneBeamSpan},
    CommandRow{plugins::ModelingPlugin, commandname::span::Create, &commands::createSpan},
    CommandRow{plugins::ModelingPlugin, commandname::span::Edit, &commands::editSpan},
    CommandRow{plugins::ModelingPlugin, commandname::span::Reverse, &commands::reverseSpan},
    CommandRow{plugins::ModelingPlugin, commandname::CreateMaterial, &commands::createMaterial},
    CommandRow{plugins::ModelingPlugin, commandname::CloneMaterial, &commands::cloneMaterial},
    CommandRow{plugins::ModelingPlugin, commandname::RemoveMaterial, &commands::removeMaterial},
    CommandRow{plugins::ModelingPlugin, commandname::CreateShellSection, &commands::createShellSection},
    CommandRow{plugins::ModelingPlugin, commandname::CloneShellSection, &commands::cloneShellSection},
    CommandRow{plugins::ModelingPlugin, commandname::RemoveShellSection, &commands::removeShellSection},
    CommandRow{plugins::ModelingPlugin, commandname::thickness::AutoAssign, &commands::autoAssignThickness},
    CommandRow{plugins::ModelingPlugin, commandname::thickness::Edit, &commands::editThickness},
    CommandRow{plugins::ModelingPlugin, commandname::thickness::AssignInRecalculate,
               &commands::assignThicknessInRecalculate},
    CommandRow{plugins::ModelingPlugin, commandname::thickness::SemiAutoAssign,
               &commands::semiAutoAssignThickness},
    CommandRow{plugins::ModelingPlugin, commandname::thickness::Recalculate, &commands::recalculateThickness},
    CommandRow{plugins::ModelingPlugin, commandname::thickness::RecalculateButton,
               &commands::recalculateEditFace},
    CommandRow{plugins::ModelingPlugin, commandname::thickness::AssignConstant,
               &commands::assignConstantThickness},
    CommandRow{plugins::ModelingPlugin, commandname::thickness::RecalculateWhole,
               &commands::recalculateWholeThickness},
    CommandRow{plugins::ModelingPlugin, commandname::thickness::ClearDisplay,
               &commands::clearThicknessDisplay},
    CommandRow{plugins::ModelingPlugin, commandname::thickness::ChangeDisplayType,
               &commands::changeThicknessDisplayType},
    CommandRow{plugins::ModelingPlugin, commandname::thickness::ShellSideSurface,
               &commands::createShellSideSurface},
    CommandRow{plugins::GeomPlugin, commandname::FlipTopologyDirectionCommand,
               &commands::flipTopologyDirection},
    CommandRow{plugins::GeomPlugin, commandname::beam::EnterSketch1DProfile, &commands::enterProfileSketch},
    CommandRow{plugins::ModelingPlugin, commandname::span::Init, &commands::startSpanTool},
    CommandRow{plugins::ModelingPlugin, commandname::beam::InitAssignBeamCmd, &commands::startAssignmentTool},
    CommandRow{plugins::GeomPlugin, commandname::beam::Open1DProfile, &commands::openProfileInSketch},
    CommandRow{plugins::ModelingPlugin, commandname::CreateDisplacementConstraintCmd2,
               &commands::createDisplacementConstraint},
    CommandRow{plugins::ModelingPlugin, commandname::CreateEnforcedMotionCmd,
               &commands::createEnforcedMotion},
};

// Each tool that owns a property of the entities it makes adds its row here.
const std::array EditKeys{
    EditKeyRow{propertykey::PressureEdit, &commands::editPressure},
    EditKeyRow{propertykey::ConnectorEdit, &commands::editConnection},
    EditKeyRow{drovek::vorla::plugin::modeling::constraintbundle::EditParameters,
               &commands::editModelConstraint},
    EditKeyRow{drovek::vorla::plugin::modeling::ForceMomentEditKey, &commands::editForceMoment},
    EditKeyRow{propertykey::VariablePressureEdit, &commands::editVariablePressure},
    EditKeyRow{propertykey::EnforcedMotionEdit, &commands::editEnforcedMotion},
    EditKeyRow{xsensorkey::Edit, &commands::editXSensor},
};

}  // namespace

std::span<const CommandRow> commandRows() {
    return Rows;
}

std::span<const EditKeyRow> editKeyRows() {
    return EditKeys;
}

CommandTable::CommandTable(std::span<const CommandRow> rows) {
    for (const CommandRow& row : rows) {
        const bool added = rows_.try_emplace({std::string(row.pluginId), std::string(row.name)}, row).second;
        if (!added || row.run == nullptr) {
            ++clashes_;
        }
    }
}

const CommandRow* CommandTable::find(std::string_view pluginId, std::string_view name) const {
    const auto found = rows_.find(std::pair{std::string(pluginId), std::string(name)});
    return found == rows_.end() ? nullptr : &found->second;
}

}  // namespace host
