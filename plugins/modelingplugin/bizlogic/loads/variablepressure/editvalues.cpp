// The edit values of the variable-pressure tool: the load taken for editing, the panel's name,
// description and table, and the Apply that writes them back or, for an emptied table, deletes
// the load.

#include <algorithm>
#include <cmath>
#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/tools.h"
#include "host/api/messages/anytext.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loads/variablepressure/variablepressureloadbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace panel = host::panelkey::variablepressure;
constexpr const char* BasePlugin = host::plugins::BasePlugin;
constexpr const char* NotFiniteMessage = "MSG_VARIABLE_PRESSURE_NOT_FINITE";
constexpr const char* NothingToEditMessage = "MSG_NOTHING_TO_EDIT";
constexpr const char* IllFormedMessage = "MSG_VARIABLE_PRESSURE_ROW_ILL_FORMED";

icu::UnicodeString countText(std::size_t count) {
    return icu::UnicodeString::fromUTF8(std::to_string(count));
}

// Whether the definition takes the table; otherwise the user is told which row, counted from one,
// it refuses and why: a pressure that is not finite, a kind of item no table has, or lists of
// unequal length. Nothing is written of a table that is refused.
bool tableIsTaken(const MeshPressureSequence& table) {
    for (std::size_t index = 0; index < table.size(); ++index) {
        const MeshPressureRecord& row = table[index];
        MeshPressureSequence alone;
        alone.push_back(row);
        if (isWellFormed(alone)) {
            continue;
        }
        const auto* bad = std::find_if(row.values.begin(), row.values.end(),
                                       [](double value) { return !std::isfinite(value); });
        const auto message =
            bad == row.values.end()
                ? host::LocalStr(IllFormedMessage).format(countText(index + 1))
                : host::LocalStr(NotFiniteMessage)
                      .format(countText(index + 1), host::displayTextOf(Zyn::ZynAny_22_3(*bad)));
        host::MessageHandler::showMessage(message, host::Severity::Error);
        return false;
    }
    return true;
}

icu::UnicodeString textOf(const DataBunch& bundle, const char* key) {
    return bundle.getValueOr(key, icu::UnicodeString());
}

// The one parameter list of the definition's table.
Zyn::CmdParametersSequence tableParameters(const Zyn::ZynAny_22_3& table) {
    DataBunch values;
    values.setAny(host::propertykey::MeshPressure, table);
    Zyn::CmdParametersSequence lists;
    lists.push_back(values.toCmdParams());
    return lists;
}

}  // namespace

void VariablePressureLoadBizLogicSS::editLoad(const host::EntityReference& reference) {
    editBundle_.clear();
    const EntityPointer entity = host::ServiceHelper::getRootManager()->getEntity(reference);
    const Zyn::ZynSmartPointer<IModelLoadEventEntityInterface> previous = editedLoad_;
    editedLoad_.release();
    definitionList_.release();
    if (entity) {
        editedLoad_ = strictCast<IModelLoadEventEntityInterface>(entity);
    }
    // A load the tool turns from is no longer edited: its mark goes, or it would stay marked after
    // the tool ends.
    if (previous && previous.target() != editedLoad_.target()) {
        previous->setBeingEdited(false);
    }
    if (editedLoad_) {
        editedLoad_->setBeingEdited(true);
        editBundle_.setValue(loadevents::NameKey, editedLoad_->getName());
        const auto event = editedLoad_->getModelLoadEvent();
        editBundle_.setValue(loadevents::DescriptionKey,
                             event ? event->getDescription() : icu::UnicodeString());
        const auto definition = editedLoad_->getLoadDefinitionEntity();
        host::EntityReferenceSequence definitions;
        if (definition) {
            definitions.push_back(strictCast<appfw::IEntityInterface>(definition)->getEntityReference());
        }
        // The bundle names the list without holding it; the tool holds it while the edit lasts.
        definitionList_ = host::EntConvert::toEntRefList(definitions);
        editBundle_.setAny(loadevents::DefinitionsKey,
                           Zyn::ZynAny_22_3(Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(
                               definitionList_)));
        Zyn::CmdParametersSequence definitionParams;
        if (definition) {
            Zyn::ZynAny_22_3 table;
            (void)definition->getProperty(host::propertykey::MeshPressure, table);
            definitionParams = tableParameters(table);
        }
        editBundle_.setValue(loadevents::DefinitionParamsKey, definitionParams);
    }
    (void)notifyPropertyChanged(panel::Panel, panel::Name);
    (void)notifyPropertyChanged(panel::Panel, panel::Description);
}

icu::UnicodeString VariablePressureLoadBizLogicSS::getLoadName() {
    return textOf(editBundle_, loadevents::NameKey);
}

void VariablePressureLoadBizLogicSS::setLoadName(const icu::UnicodeString& name) {
    editBundle_.setValue(loadevents::NameKey, name);
}

icu::UnicodeString VariablePressureLoadBizLogicSS::getDescription() {
    return textOf(editBundle_, loadevents::DescriptionKey);
}

void VariablePressureLoadBizLogicSS::setDescription(const icu::UnicodeString& description) {
    editBundle_.setValue(loadevents::DescriptionKey, description);
}

Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::getMeshPressures(MeshPressureSequence& table) {
    table = MeshPressureSequence();
    Zyn::CmdParametersSequence lists;
    if (!editBundle_.getValue(loadevents::DefinitionParamsKey, lists) || lists.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    MeshPressureSequence read;
    if (!DataBunch(lists[0]).getValue(host::propertykey::MeshPressure, read)) {
        return Zyn::ZynResult_22_3::failure();
    }
    table = read;
    return {};
}

void VariablePressureLoadBizLogicSS::setMeshPressures(const MeshPressureSequence& table) {
    Zyn::ZynAny_22_3 value;
    value <<= table;
    editBundle_.setValue(loadevents::DefinitionParamsKey, tableParameters(value));
}

Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::queueApply() {
    MeshPressureSequence table;
    if (editedLoad_ && getMeshPressures(table).isOk() && !tableIsTaken(table)) {
        return Zyn::ZynResult_22_3::failure();
    }
    const std::weak_ptr<VariablePressureLoadBizLogicSS*> service = alive_;
    host::WorkItemManager::instance().push(
        [service] {
            if (const auto self = service.lock()) {
                (*self)->applyEdit();
            }
        },
        true);
    return {};
}

void VariablePressureLoadBizLogicSS::applyEdit() {
    // The tool lets a load go when it leaves the model (an undo that takes it away, a deletion): an
    // Apply then has nothing to write to, and says so.
    if (!editedLoad_) {
        host::MessageHandler::showMessage(host::LocalStr(NothingToEditMessage), host::Severity::Error);
        return;
    }
    MeshPressureSequence table;
    if (!getMeshPressures(table).isOk()) {
        return;
    }
    if (table.empty()) {
        deleteEditedLoad();
        return;
    }
    if (!tableIsTaken(table)) {
        return;
    }
    const auto pressure =
        strictCast<IVariablePressureEntityInterface>(editedLoad_->getLoadDefinitionEntity());
    if (!pressure) {
        return;
    }
    Command dropped;
    (void)pressure->invokeOperation(host::definitionkey::NewDefinition, false, dropped);
    // The change notices of the write reload the edit values, and with them the list the written
    // bundle names: the write keeps that list alive until it is done.
    const ReferenceList written = definitionList_;
    DataBunch property;
    property.setValue(host::propertykey::VariablePressureEdit, editBundle_.toCmdParams());
    (void)host::EditEntityHelper(strictCast<appfw::IEntityInterface>(editedLoad_))
        .setPropertiesWithoutCompressSequence(property);
}

void VariablePressureLoadBizLogicSS::deleteEditedLoad() {
    host::EntityReferenceSequence loads;
    loads.push_back(strictCast<appfw::IEntityInterface>(editedLoad_)->getEntityReference());
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list(
        host::EntConvert::toEntRefList(loads));
    DataBunch bundle;
    bundle.setAny(host::parameterkey::Entities, Zyn::ZynAny_22_3(list));
    host::CmdInvoker invoker(host::commandname::DeleteEntities, true, true, BasePlugin);
    if (invoker.invoke(bundle).isOk()) {
        Zyn::ZynResult_22_3 answered;
        (void)(invoker.getReturnValue() >>= answered);
    }
}

}  // namespace drovek::vorla::plugin::modeling
