// The composite panel's edits of the panel's own values (name, description, orientation, offset,
// allowable stress, damping) and of its plies' (angle, thickness, colour, material): each is
// written on the entity as one property, and the panel's values are read back from the model,
// which has the last word.

#include <algorithm>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/display/colorargb.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/propertykeys.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/hosttransaction.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using Number = ModelingServiceModule::OptionalNumber;

// The panel refuses an offset its sheet cannot take.
constexpr int OffsetRefusedId = 283006;

SettedFloatValueWraper wrap(const Number& number, std::uint16_t unitCode) {
    return {number.set, number.set ? number.value : 0.0, unitCode};
}

Number readBack(bool set, const Zyn::EOM::SectionValue& value) {
    return {set, set ? value.value : 0.0};
}

std::int32_t rgbOf(const std::string& text) {
    return static_cast<std::int32_t>(host::ColorARGB(text).rgb());
}

}  // namespace

void CompositeBizLogicSS::writeProperty(const EntityPointer& entity, const char* key,
                                        const Zyn::ZynAny_22_3& value) {
    DataBunch bunch;
    bunch.setAny(key, value);
    (void)host::EditEntityHelper(entity).setProperties(bunch);
}

CompositeBizLogicSS::EntityPointer CompositeBizLogicSS::panelEntity() const {
    return strictCast<appfw::IEntityInterface>(currentPanel_);
}

void CompositeBizLogicSS::onPanelName() {
    const auto service = lockDataService();
    if (!service || !currentPanel_) {
        return;
    }
    Record& record = service->getData();
    writeProperty(panelEntity(), host::propertykey::Name, Zyn::ZynAny_22_3(fromWide(record.panelName)));
    record.panelName = wideText(currentPanel_->getName());
}

void CompositeBizLogicSS::onPanelDescription() {
    const auto service = lockDataService();
    if (!service || !currentPanel_) {
        return;
    }
    Record& record = service->getData();
    writeProperty(panelEntity(), host::propertykey::Description,
                  Zyn::ZynAny_22_3(fromWide(record.panelDescription)));
    record.panelDescription = wideText(currentPanel_->getDescription());
}

void CompositeBizLogicSS::updatePanelOrientation() {
    const auto service = lockDataService();
    if (!service || !currentPanel_) {
        return;
    }
    const auto& angles = service->getData().eulerAngles;
    SettedFloatValueWraperSequence written;
    if (angles[0].set || angles[1].set || angles[2].set) {
        for (const Number& angle : angles) {
            written.push_back({true, angle.set ? angle.value : 0.0, host::UnitCode::Angle});
        }
    }
    updatingOrientation_ = true;
    writeProperty(panelEntity(), host::compositekey::PanelOrientation, Zyn::ZynAny_22_3(written));
    updatingOrientation_ = false;
}

void CompositeBizLogicSS::onPanelOffset() {
    const auto service = lockDataService();
    if (!service || !currentPanel_) {
        return;
    }
    Record& record = service->getData();
    const SettedFloatValueWraper offset = wrap(record.panelOffset, host::UnitCode::Length);
    if (!displayEntities_ || !displayEntities_->previewOffsetValue(offset.value.value)) {
        host::MessageHandler::showMessage(host::LocalStr(OffsetRefusedId).getUStr(), host::Severity::Warning,
                                          false);
    } else {
        writeProperty(panelEntity(), host::compositekey::PanelOffsetValue, Zyn::ZynAny_22_3(offset));
        host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info, false);
    }
    record.panelOffset = readBack(currentPanel_->hasOffset(), currentPanel_->getOffset());
}

void CompositeBizLogicSS::onAllowableStress() {
    const auto service = lockDataService();
    if (!service || !currentPanel_) {
        return;
    }
    Record& record = service->getData();
    writeProperty(panelEntity(), host::compositekey::AllowableStress,
                  Zyn::ZynAny_22_3(wrap(record.allowableStress, host::UnitCode::BondStress)));
    record.allowableStress = readBack(currentPanel_->hasAllowableInterLaminarBondStress(),
                                      currentPanel_->getAllowableInterLaminarBondStress());
}

void CompositeBizLogicSS::onStructuralDampingCoefficient() {
    const auto service = lockDataService();
    if (!service || !currentPanel_) {
        return;
    }
    Record& record = service->getData();
    writeProperty(panelEntity(), host::compositekey::StructuralDamping,
                  Zyn::ZynAny_22_3(wrap(record.structuralDamping, host::UnitCode::None)));
    record.structuralDamping = readBack(currentPanel_->hasStructuralDampingCoefficient(),
                                        currentPanel_->getStructuralDampingCoefficient());
}

// Every row of the ply table is written on its ply, changed or not, and each ply written says so.
// The value typed in the table is one change of the user's, so the writes are undone as one.
void CompositeBizLogicSS::writePlyRows(const PlyRowValue& valueOf) {
    const auto service = lockDataService();
    if (!service || !currentPanel_) {
        return;
    }
    const auto panel = strictCast<ICompositePanelEntityInterface>(currentPanel_);
    const HostTransaction transaction;
    // Each ply written tells the tool, which fills the table again: walk a copy.
    const auto rows = service->getData().plyRows;
    for (const auto& row : rows) {
        const auto ply = panel->getPlyByName(row.entityName);
        if (!ply) {
            continue;
        }
        if (const auto value = valueOf(row)) {
            writeProperty(ply, value->first, value->second);
        }
        host::MessageHandler::showMessage(
            host::LocalStr(host::compositetext::PlyEditedId).format(ply->getName()).getUStr(),
            host::Severity::Info, false);
    }
}

// The ply table's angle travels with the unit code of a length, as the panel's table sends it.
void CompositeBizLogicSS::onPlyAngle() {
    writePlyRows([](const PlyRow& row) {
        return PlyValue{
            {host::compositekey::Angle, Zyn::ZynAny_22_3(wrap(row.angle, host::UnitCode::Length))}};
    });
}

void CompositeBizLogicSS::onPlyThickness() {
    writePlyRows([](const PlyRow& row) {
        return PlyValue{
            {host::compositekey::Thickness, Zyn::ZynAny_22_3(wrap(row.thickness, host::UnitCode::Length))}};
    });
}

void CompositeBizLogicSS::onPlyColor() {
    writePlyRows([](const PlyRow& row) {
        return PlyValue{{host::compositekey::Color, Zyn::ZynAny_22_3(rgbOf(row.color))}};
    });
}

// A ply's material by its name among the model's materials; an empty name takes it away, a name
// no material has leaves the ply's as it is.
void CompositeBizLogicSS::onPlyMaterial() {
    const auto materials =
        host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::LineIsoMaterial);
    // A bunch carries a list by reference: the lists are held here while the plies are written.
    std::vector<EntityList> lists;
    writePlyRows([&materials, &lists](const PlyRow& row) -> PlyValue {
        host::EntityReferenceSequence chosen;
        if (!row.materialName.empty()) {
            const auto found = std::find_if(materials.begin(), materials.end(), [&row](const auto& material) {
                return material && material->getName() == fromWide(row.materialName);
            });
            if (found == materials.end()) {
                return std::nullopt;
            }
            chosen.push_back((*found)->getEntityReference());
        }
        lists.emplace_back(host::EntConvert::toEntRefList(chosen));
        return PlyValue{{host::compositekey::Material, Zyn::ZynAny_22_3(lists.back())}};
    });
}

}  // namespace drovek::vorla::plugin::modeling
