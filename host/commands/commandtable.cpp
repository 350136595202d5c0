#include "host/commands/commandtable.h"

#include <array>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/model/panelkeys.h"
#include "host/api/model/propertykeys.h"
#include "host/commands/commandhandlers.h"
#include "plugins/modelingplugin/api/constraintparams.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"

namespace host {

namespace {

// Each feature adds the rows of its command names here, in the order of registration.
const std::array rows{
    CommandRow{plugins::BasePlugin, "DeleteEntities", &commands::deleteEntities},
    CommandRow{"", panelkey::gravity::Creator, &commands::createEntity},
    CommandRow{"", panelkey::pressure::Creator, &commands::createEntity},
    CommandRow{"", "CreatePointMassAndInertia2", &commands::createEntity},
    CommandRow{plugins::ModelingPlugin, "ShowInteraction", &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, "Show2DBeamSpan", &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, "Show3DBeamSpan", &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, "ShowConnection", &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, "ShowLBC", &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, "ShowSensors", &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, "ShowCoordinateSystem", &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, "ShowJoint", &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, panelkey::coordinatesystem::CreateCommand,
               &commands::createCoordinateSystem},
    CommandRow{plugins::ModelingPlugin, panelkey::coordinatesystem::EditCommand,
               &commands::editCoordinateSystem},
    CommandRow{plugins::ModelingPlugin, panelkey::forcemoment::CreateCommand, &commands::createForceMoment},
    CommandRow{plugins::ModelingPlugin, panelkey::connection::Creator, &commands::createConnection},
    CommandRow{plugins::ModelingPlugin, "AddAsmRep", &commands::addAsmRep},
    CommandRow{plugins::ModelingPlugin, "AddAsmRepWithTie", &commands::addAsmRepWithTie},
    CommandRow{plugins::ModelingPlugin, "CreateStudy", &commands::createStudy},
    CommandRow{plugins::ModelingPlugin, "SetModelLoadToScenario", &commands::setModelLoadToScenario},
    CommandRow{plugins::ModelingPlugin, "SetModelConstraintToScenario",
               &commands::setModelConstraintToScenario},
    CommandRow{plugins::ModelingPlugin, "CopyEventForScenario", &commands::copyEventForScenario},
    CommandRow{plugins::ModelingPlugin, "SetSeqScenarioModelLoad", &commands::setSeqScenarioModelLoad},
    CommandRow{plugins::ModelingPlugin, "SetSeqScenarioModelConstraint",
               &commands::setSeqScenarioModelConstraint},
    CommandRow{plugins::ModelingPlugin, "RunSeqScenario", &commands::runSeqScenario},
    CommandRow{plugins::ModelingPlugin, "CreateDiscreteMethod", &commands::createDiscreteMethod},
    CommandRow{plugins::ModelingPlugin, "CreateIncrementMethod", &commands::createIncrementMethod},
    CommandRow{plugins::ModelingPlugin, "CreateModalIncrementMethod", &commands::createModalIncrementMethod},
    CommandRow{plugins::ModelingPlugin, "CreateModalSpreadMethod", &commands::createModalSpreadMethod},
    CommandRow{plugins::ModelingPlugin, "CreateModalFractionMethod", &commands::createModalFractionMethod},
    CommandRow{plugins::ModelingPlugin, "EditDiscreteMethod", &commands::editDiscreteMethod},
    CommandRow{plugins::ModelingPlugin, "EditIncrementMethod", &commands::editIncrementMethod},
    CommandRow{plugins::ModelingPlugin, "EditModalIncrementMethod", &commands::editModalIncrementMethod},
    CommandRow{plugins::ModelingPlugin, "EditModalSpreadMethod", &commands::editModalSpreadMethod},
    CommandRow{plugins::ModelingPlugin, "EditModalFractionMethod", &commands::editModalFractionMethod},
    CommandRow{plugins::ModelingPlugin, "DeleteFrequencyMethod", &commands::deleteFrequencyMethod},
    CommandRow{plugins::ModelingPlugin, "SetFrequencyMethodActive", &commands::setFrequencyMethodActive},
    CommandRow{plugins::ModelingPlugin, panelkey::assignment::AssignCommand, &commands::assignProperty},
    CommandRow{plugins::ModelingPlugin, panelkey::assignment::EditCommand, &commands::editProperty},
    CommandRow{plugins::ModelingPlugin, panelkey::assignment::ShowMeshFaceCommand, &commands::showMeshFace},
    CommandRow{plugins::ModelingPlugin, panelkey::beamassignment::AssignCommand, &commands::assignBeam},
    CommandRow{plugins::ModelingPlugin, panelkey::beamassignment::EditCommand,
               &commands::editBeamAssignments},
    CommandRow{plugins::ModelingPlugin, panelkey::beamassignment::UnassignCommand, &commands::unassignBeam},
    CommandRow{plugins::ModelingPlugin, panelkey::assignment::CreateMaterialCommand,
               &commands::createMaterial},
    CommandRow{plugins::ModelingPlugin, panelkey::assignment::CloneMaterialCommand, &commands::cloneMaterial},
    CommandRow{plugins::ModelingPlugin, panelkey::assignment::RemoveMaterialCommand,
               &commands::removeMaterial},
    CommandRow{plugins::ModelingPlugin, panelkey::constraint::Creator,
               &commands::createDisplacementConstraint},
    CommandRow{plugins::ModelingPlugin, panelkey::enforcedmotion::CreateCommand,
               &commands::createEnforcedMotion},
};

// Each tool that owns a property of the entities it makes adds its row here.
const std::array editKeys{
    EditKeyRow{propertykey::PressureEdit, &commands::editPressure},
    EditKeyRow{propertykey::ConnectorEdit, &commands::editConnection},
    EditKeyRow{drovek::vorla::plugin::modeling::constraintbundle::EditParameters,
               &commands::editModelConstraint},
    EditKeyRow{drovek::vorla::plugin::modeling::forceMomentEditKey, &commands::editForceMoment},
    EditKeyRow{propertykey::VariablePressureEdit, &commands::editVariablePressure},
    EditKeyRow{propertykey::EnforcedMotionEdit, &commands::editEnforcedMotion},
};

}  // namespace

std::span<const CommandRow> commandRows() {
    return rows;
}

std::span<const EditKeyRow> editKeyRows() {
    return editKeys;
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
