#include "plugins/modelingplugin/bizlogic/assignment/creatematerialbizlogic.h"

#include <array>
#include <utility>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/assignment.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/pmaccessmanager.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr int MaterialCreatedMessage = 10346;
constexpr int MaterialFailedMessage = 10560;
constexpr const char* MaterialPanelName = host::panelkey::assignment::MaterialPanel;
constexpr const char* GroupPanelKey = host::panelkey::assignment::UpdateGroupPanel;

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using MaterialPointer = Zyn::ZynSmartPointer<ILineIsoMaterialEntityInterface>;

// The values a clone copies, in the order it copies them: per group, the families without indices
// first, then each family with its indices.
struct CopiedValue {
    MaterialFamily family;
    std::uint8_t group;
    std::uint8_t index;
};

constexpr std::array CopiedValues{
    CopiedValue{MaterialFamily::ReferenceTemperature, 0, 0},
    CopiedValue{MaterialFamily::Damping, 0, 0},
    CopiedValue{MaterialFamily::Elasticity, 0, 0},
    CopiedValue{MaterialFamily::Poisson, 0, 0},
    CopiedValue{MaterialFamily::Density, 0, 0},
    CopiedValue{MaterialFamily::Expansion, 0, 0},
    CopiedValue{MaterialFamily::Conductivity, 0, 0},
    CopiedValue{MaterialFamily::SpecificHeat, 0, 0},
    CopiedValue{MaterialFamily::ReferenceTemperature, 1, 0},
    CopiedValue{MaterialFamily::Damping, 1, 0},
    CopiedValue{MaterialFamily::Elasticity, 1, 0},
    CopiedValue{MaterialFamily::Elasticity, 1, 1},
    CopiedValue{MaterialFamily::Poisson, 1, 0},
    CopiedValue{MaterialFamily::Poisson, 1, 1},
    CopiedValue{MaterialFamily::Poisson, 1, 2},
    CopiedValue{MaterialFamily::Density, 1, 0},
    CopiedValue{MaterialFamily::Expansion, 1, 0},
    CopiedValue{MaterialFamily::Expansion, 1, 1},
    CopiedValue{MaterialFamily::Conductivity, 1, 0},
    CopiedValue{MaterialFamily::Conductivity, 1, 1},
    CopiedValue{MaterialFamily::SpecificHeat, 1, 0},
};

void updateGroupPanel(const EntityPointer& entity) {
    Zyn::ZynAny_22_3 value;
    value <<= entity;
    host::InterfaceStub::getPMAccessManager()
        ->getPresentationModel(MaterialPanelName)
        ->setValue(GroupPanelKey, value, true);
}

EntityPointer newMaterialEntity(const icu::UnicodeString& name) {
    const auto manager = host::ServiceHelper::getEntityFactory()->getEntityManager(
        icu::UnicodeString(host::entitytype::LineIsoMaterial));
    return manager.isNull() ? EntityPointer() : manager->createEntity(name, {});
}

// Gives the material the next attribute id of the model; the id stays when the id source has none.
void giveMaterialId(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMMaterialInterface>& material,
                    std::string_view operation) {
    const auto object = strictCast<Zyn::EOM::IEOMObjectInterface>(material);
    const std::int64_t id = host::ModelingIDHelper::getNextGlobalAttributeID(object);
    if (id == 0) {
        return;
    }
    (void)guardOperation(operation, false, [&] {
        material->setMaterialId(static_cast<std::uint32_t>(id));
        return true;
    });
}

// Announces the new material, refreshes the panel and tells the user.
void announce(const Zyn::ZynSmartPointer<IBaseEntityInterface>& material) {
    const auto entity = strictCast<appfw::IEntityInterface>(material);
    host::EntityObserverManager::instance().entityAdded(entity);
    updateGroupPanel(entity);
    host::MessageHandler::showMessage(
        host::LocalStr(MaterialCreatedMessage).format(material->getDisplayName()), host::Severity::Info);
}

}  // namespace

Zyn::ZynSmartPointer<IBaseEntityInterface> CreateMaterialBizlogic::createLineISOMaterial(
    MaterialParameters& parameters) {
    auto result = strictCast<IBaseEntityInterface>(newMaterialEntity(parameters.name));
    const auto material = softCast<Zyn::EOM::IEOMMaterialInterface>(result);
    if (result.isNull() || material.isNull()) {
        host::MessageHandler::showMessage(MaterialFailedMessage, host::Severity::Error);
        return result;
    }
    giveMaterialId(material,
                   "drovek::vorla::plugin::modeling::CreateMaterialBizlogic::createLineISOMaterial");
    const auto values = strictCast<ILineIsoMaterialEntityInterface>(result);
    values->setText(parameters.text);
    values->setInteger(parameters.integer);
    announce(result);
    return result;
}

Zyn::ZynSmartPointer<IBaseEntityInterface> CreateMaterialBizlogic::clone(
    const host::EntityReference& source) {
    const auto original =
        softCast<ILineIsoMaterialEntityInterface>(host::ServiceHelper::getRootManager()->getEntity(source));
    if (original.isNull()) {
        return {};
    }
    const auto copy =
        strictCast<ILineIsoMaterialEntityInterface>(newMaterialEntity(original->getDisplayName()));
    const auto material = softCast<Zyn::EOM::IEOMMaterialInterface>(copy);
    if (copy.isNull() || material.isNull()) {
        return {};
    }
    giveMaterialId(material, "drovek::vorla::plugin::modeling::CreateMaterialBizlogic::clone");
    if (original->isTextSet()) {
        copy->setText(original->getText());
    }
    if (original->isIntegerSet()) {
        copy->setInteger(original->getInteger());
    }
    for (const CopiedValue& value : CopiedValues) {
        if (original->isValueSet(value.family, value.group, value.index)) {
            copy->setValue(value.family, value.group, value.index,
                           original->getValue(value.family, value.group, value.index));
        }
    }
    auto result = strictCast<IBaseEntityInterface>(copy);
    announce(result);
    return result;
}

icu::UnicodeString CreateMaterialBizlogic::recycle(const Zyn::EOM::IEOMObjectSequence& materials) {
    const host::ModelBrowserHelper browser(host::MBTab::Model);
    icu::UnicodeString key = host::ServiceHelper::getEntityFactory()->recycleObjects(materials);
    updateGroupPanel({});
    return key;
}

Zyn::EOM::IEOMObjectSequence CreateMaterialBizlogic::restore(const icu::UnicodeString& key) {
    auto restored = host::ServiceHelper::getEntityFactory()->restoreObjects(key);
    updateGroupPanel({});
    return restored;
}

}  // namespace drovek::vorla::plugin::modeling
