// Plies: a new ply on faces of its panel, an existing one changed. Both turn the picked targets
// into faces of the panel's body, refuse faces that are not one continuous patch before they change
// anything, and rebuild the panel's zones.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/childcreator.h"
#include "host/api/model/eommodel.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/session/persistence.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr const char16_t* EditLabel = u"editing ply";
constexpr const char16_t* PlyRegionName = u"region for ply";
constexpr std::int32_t NoColor = -1;

using StockPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMSheetStockInterface>;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

// The ply's browser entity follows undo and redo; the journal puts the model back.
class URCreatePly final : public URBase {
  public:
    URCreatePly(const PlyPointer& ply, const Zyn::EOM::IEOMCompositeZoneSequence& created,
                const Zyn::EOM::IEOMCompositeZoneSequence& removed)
        : URBase(host::LocalStr(host::compositetext::PlyCreateLabel).getUStr()),
          plies_{ply},
          createdZones_(created),
          removedZones_(removed) {}

    Zyn::ZynResult_22_3 execute() override {
        const auto factory = host::ServiceHelper::getEntityFactory();
        for (const auto& ply : plies_) {
            (void)factory->createEntityForObject(ObjectPointer(ply), host::entitytype::CompositePly);
        }
        return {};
    }
    Zyn::ZynResult_22_3 undo() override {
        const auto factory = host::ServiceHelper::getEntityFactory();
        for (const auto& ply : plies_) {
            if (const auto entity = softCast<appfw::IEntityInterface>(ply)) {
                (void)factory->deleteEntity(entity);
            }
        }
        return {};
    }
    void onRemove() override {
        plies_ = {};
        createdZones_ = {};
        removedZones_ = {};
    }

  private:
    Zyn::EOM::IEOMPlySequence plies_;
    Zyn::EOM::IEOMCompositeZoneSequence createdZones_;
    Zyn::EOM::IEOMCompositeZoneSequence removedZones_;
};

// Why faces cannot carry a ply: none of the panel's, or not one continuous patch; empty when they can.
const char* refusalOf(const std::set<host::GeomTopo>& faces) {
    if (faces.empty()) {
        return host::compositetext::NoFace;
    }
    const std::vector<host::GeomTopo> sorted(faces.begin(), faces.end());
    return host::GeomTopo::getContinuousFaces(sorted).size() == 1 ? nullptr
                                                                  : host::compositetext::NeedContinuousFaces;
}

Zyn::EOM::SectionValue valueOf(const SettedFloatValueWraper& number) {
    return {number.value.value, number.value.unitCode};
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMMaterialInterface> firstMaterial(const DataBunch& values) {
    const auto list = values.getValueOr<Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>>(
        host::compositekey::Material, {});
    const auto entities = host::EntConvert::toEntities(list);
    return entities.empty() ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMMaterialInterface>()
                            : softCast<Zyn::EOM::IEOMMaterialInterface>(entities[0]);
}

StockPointer newStock() {
    return softCast<Zyn::EOM::IEOMSheetStockInterface>(
        host::ServiceHelper::getEOMObjectFactory()->createObject(host::objectclass::SheetStock, {},
                                                                 host::ServiceHelper::getCurrentModel()));
}

// A region of the faces, the ply's child.
void giveRegion(const PlyPointer& ply, const std::set<host::GeomTopo>& faces) {
    const auto creator = softCast<Zyn::EOM::IEOMChildCreatorInterface>(ply);
    const auto region = softCast<Zyn::EOM::IEOMApplicationRegionInterface>(
        creator->createChild(host::objectclass::ApplicationRegion, PlyRegionName));
    if (region) {
        region->setEntities(faceReferences({faces.begin(), faces.end()}));
        ply->setRegion(ObjectPointer(region));
    }
}

SettedFloatValueWraper numberOf(const DataBunch& values, const char* key) {
    SettedFloatValueWraper number;
    (void)values.getValue(key, number);
    return number;
}

// The command's thickness and angle come past the panel's own check, so they are checked here,
// before anything changes; the refusal names the panel's field.
bool plyNumbersTaken(const DataBunch& values) {
    return realcheck::isTaken(host::compositeevent::PlyThickness,
                              numberOf(values, host::compositekey::Thickness)) &&
           realcheck::isTaken(host::compositeevent::PlyAngle, numberOf(values, host::compositekey::Angle));
}

}  // namespace

void CompositeBizLogicSS::showPlyMessage(const icu::UnicodeString& text, host::Severity severity) const {
    if (stage_ == composite::stage::Idle) {
        host::MessageHandler::showMessage(text, severity, false);
        return;
    }
    host::WorkItemManager::instance().push(
        [text, severity] { host::MessageHandler::showMessage(text, severity, false); }, true);
}

CompositeBizLogicSS::Result CompositeBizLogicSS::createPly(const Zyn::CmdParameters& params,
                                                           EntityPointer& plyEntity, Command& command) {
    plyEntity.release();
    command.release();
    const DataBunch values(params);
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto panel = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(
        objectOf(values.getValueOr<host::EntityReference>(host::compositekey::LayeredPanel, {})));
    if (!panel || !factory || !plyNumbersTaken(values)) {
        return Result::failure();
    }
    const auto faces = collectPanelFaceIds(softCast<Zyn::EOM::IEOMGeomBodyInterface>(panel->getGeomBody()),
                                           values.getValueOr<EntityList>(host::compositekey::Target, {}));
    if (const char* refusal = refusalOf(faces)) {
        showPlyMessage(host::LocalStr(refusal).getUStr(), host::Severity::Error);
        return Result::failure();
    }
    const StockPointer stock = newStock();
    const PlyPointer ply = stock ? panel->addPly() : PlyPointer();
    if (!ply) {
        // The failed command's step takes the stock back out of the model.
        return Result::failure();
    }
    if (const auto material = firstMaterial(values)) {
        stock->setMaterial(material);
    }
    if (const auto thickness = numberOf(values, host::compositekey::Thickness); thickness.isSet) {
        stock->setThickness(valueOf(thickness));
    }
    messageText1_ = host::LocalStr(host::compositetext::CreatedSuccess).format(ply->getName()).getUStr();
    ply->setSheetStock(stock);
    if (const auto angle = numberOf(values, host::compositekey::Angle); angle.isSet) {
        ply->setAngle(valueOf(angle));
    }
    std::int32_t color = NoColor;
    (void)values.getValue(host::compositekey::Color, color);
    (void)ply->setAttribute(host::compositekey::Color, Zyn::ZynAny_22_3(color));
    giveRegion(ply, faces);
    ZoneSequence created;
    ZoneSequence removed;
    rebuildPanelZones(PanelTopology(panel), created, removed);
    plyEntity = factory->createEntityForObject(ObjectPointer(ply), host::entitytype::CompositePly);
    for (const auto& zone : created) {
        (void)factory->createEntityForObject(ObjectPointer(zone), host::entitytype::CompositeZone);
    }
    numberZones(created);
    command = Command(new URCreatePly(ply, created, removed));
    (void)host::PluginHelper::bulkGenerateObjects({ObjectPointer(panel)});
    return {};
}

CompositeBizLogicSS::Result CompositeBizLogicSS::editPly(const Zyn::CmdParameters& params, Command& command) {
    command.release();
    const DataBunch values(params);
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto ply = softCast<Zyn::EOM::IEOMPlyInterface>(
        objectOf(values.getValueOr<host::EntityReference>(host::compositekey::Ply, {})));
    const auto panel = ply ? softCast<Zyn::EOM::IEOMLayeredPanelInterface>(ply->getParent()) : PanelPointer();
    if (!panel || !factory || !plyNumbersTaken(values)) {
        return Result::failure();
    }
    // The faces are checked before anything changes, so that a refused edit leaves the ply as it was.
    std::set<host::GeomTopo> faces;
    const bool newFaces = values.hasData(host::compositekey::Target);
    if (newFaces) {
        faces = collectPanelFaceIds(softCast<Zyn::EOM::IEOMGeomBodyInterface>(panel->getGeomBody()),
                                    values.getValueOr<EntityList>(host::compositekey::Target, {}));
        if (const char* refusal = refusalOf(faces)) {
            showPlyMessage(host::LocalStr(host::compositetext::ModifyFailed)
                               .format(ply->getName(), host::LocalStr(refusal).getUStr())
                               .getUStr(),
                           host::Severity::Error);
            return Result::failure();
        }
    }
    StockPointer stock = ply->getSheetStock();
    if (!takePlyValues(values, ply, stock)) {
        return Result::failure();
    }
    auto record = URFactory::getURFull(EditLabel);
    if (newFaces) {
        if (const auto region = softCast<Zyn::EOM::IEOMApplicationRegionInterface>(ply->getRegion())) {
            region->setEntities(faceReferences({faces.begin(), faces.end()}));
        }
        ZoneSequence created;
        ZoneSequence removed;
        rebuildPanelZones(PanelTopology(panel), created, removed);
        for (const auto& zone : created) {
            (void)factory->createEntityForObject(ObjectPointer(zone), host::entitytype::CompositeZone);
        }
        numberZones(created);
    }
    host::EntityObserverManager::instance()->entityChanged(softCast<appfw::IEntityInterface>(ply), values);
    command = Command(record);
    (void)host::PluginHelper::bulkGenerateObjects({ObjectPointer(panel)});
    const auto entity = softCast<appfw::IEntityInterface>(ply);
    showPlyMessage(host::LocalStr(host::compositetext::PlyEditedId)
                       .format(entity ? entity->getName() : ply->getName())
                       .getUStr(),
                   host::Severity::Info);
    return {};
}

// The values an edit names: a present value that is not set takes the value away.
bool CompositeBizLogicSS::takePlyValues(const DataBunch& values, const PlyPointer& ply, StockPointer& stock) {
    if (!stock) {
        stock = newStock();
        if (!stock) {
            return false;
        }
        ply->setSheetStock(stock);
    }
    if (values.hasData(host::compositekey::Material)) {
        const auto listed =
            host::EntConvert::toEntities(values.getValueOr<EntityList>(host::compositekey::Material, {}));
        if (listed.empty()) {
            stock->unsetMaterial();
        } else if (const auto material = firstMaterial(values)) {
            stock->setMaterial(material);
        }
    }
    if (values.hasData(host::compositekey::Thickness)) {
        const auto thickness = numberOf(values, host::compositekey::Thickness);
        thickness.isSet ? stock->setThickness(valueOf(thickness)) : stock->unsetThickness();
    }
    if (values.hasData(host::compositekey::Angle)) {
        const auto angle = numberOf(values, host::compositekey::Angle);
        angle.isSet ? ply->setAngle(valueOf(angle)) : ply->unsetAngle();
    }
    std::int32_t color = NoColor;
    if (values.getValue(host::compositekey::Color, color)) {
        (void)ply->setAttribute(host::compositekey::Color, Zyn::ZynAny_22_3(color));
    }
    return true;
}

}  // namespace drovek::vorla::plugin::modeling
