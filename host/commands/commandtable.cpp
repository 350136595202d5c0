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
    CommandRow{plugins::ModelingPlugin, panelkey::displaycategory::ShowInteractions, &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, panelkey::displaycategory::Show2DBeamSpans, &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, panelkey::displaycategory::Show3DBeamSpans, &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, panelkey::displaycategory::ShowConnections, &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, panelkey::displaycategory::ShowLoadsAndConstraints,
               &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, panelkey::displaycategory::ShowSensors, &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, panelkey::displaycategory::ShowCoordinateSystems,
               &commands::showCategory},
    CommandRow{plugins::ModelingPlugin, panelkey::displaycategory::ShowJoints, &commands::showCategory},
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
    CommandRow{plugins::ModelingPlugin, panelkey::frequencymethod::CreateDiscrete,
               &commands::createDiscreteMethod},
    CommandRow{plugins::ModelingPlugin, panelkey::frequencymethod::CreateIncrement,
               &commands::createIncrementMethod},
    CommandRow{plugins::ModelingPlugin, panelkey::frequencymethod::CreateModalIncrement,
               &commands::createModalIncrementMethod},
    CommandRow{plugins::ModelingPlugin, panelkey::frequencymethod::CreateModalSpread,
               &commands::createModalSpreadMethod},
    CommandRow{plugins::ModelingPlugin, panelkey::frequencymethod::CreateModalFraction,
               &commands::createModalFractionMethod},
    CommandRow{plugins::ModelingPlugin, panelkey::frequencymethod::EditDiscrete,
               &commands::editDiscreteMethod},
    CommandRow{plugins::ModelingPlugin, panelkey::frequencymethod::EditIncrement,
               &commands::editIncrementMethod},
    CommandRow{plugins::ModelingPlugin, panelkey::frequencymethod::EditModalIncrement,
               &commands::editModalIncrementMethod},
    CommandRow{plugins::ModelingPlugin, panelkey::frequencymethod::EditModalSpread,
               &commands::editModalSpreadMethod},
    CommandRow{plugins::ModelingPlugin, panelkey::frequencymethod::EditModalFraction,
               &commands::editModalFractionMethod},
    CommandRow{plugins::ModelingPlugin, panelkey::frequencymethod::Delete, &commands::deleteFrequencyMethod},
    CommandRow{plugins::ModelingPlugin, panelkey::frequencymethod::SetActive,
               &commands::setFrequencyMethodActive},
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
