// The composite tool in the soak: the mid-surface sheet picked and confirmed as a panel, the ply
// tab chosen, faces picked for a ply and the ply added with a material, thickness and angle (good
// and bad), a ply of a zone moved up or down, the chosen ply deleted, and Escape.

#include <limits>
#include <string>

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/servicehelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/panels/objectorientationdataservice.h"
#include "host/api/selection/selectionmanager.h"
#include "host/composites/compositepanel.h"
#include "tests/soak/soak.h"

namespace {

using soak::Context;
namespace event = host::compositeevent;
using Record = ModelingServiceModule::CompositePanelRecord;

constexpr double LargestThickness = 5.0;
constexpr double LargestAngle = 180.0;
constexpr std::int32_t LargestNameNumber = 99;
constexpr std::int32_t LargestColourByte = 255;

const host::BenchPart* sheet(Context& context) {
    return context.namedPart(soak::MidSurfacePart);
}

// The user changes what the panel shows and presses what sends the event, as one user action. A
// panel that is not open sends nothing.
template <class Change>
soak::Outcome fire(Context& context, const char* name, Change&& change,
                   soak::Verdict verdict = soak::Verdict::Either) {
    bool sent = false;
    context.bench().act([&] {
        if (host::CompositePanel::open()) {
            change(host::CompositePanel::instance().getData());
            sent = host::CompositePanel::fire(name);
        }
    });
    return {!sent, verdict};
}

// The user goes back to choosing the panel, clears what is selected, picks the sheet alone and
// confirms it as the panel; a sheet that carries a material or a section asks first, and the user
// proceeds or cancels.
soak::Outcome chooseTheSheet(Context& context) {
    const host::BenchPart* part = sheet(context);
    if (part == nullptr) {
        return {true, soak::Verdict::Unchanged};
    }
    (void)fire(context, event::SwitchSurfaceCommand, [](Record& /*record*/) {});
    context.bench().act([] {
        const auto selection = host::SelectionState::service();
        selection->removeEntities(0, selection->getSelection());
    });
    if (!context.tool()->pick(part->bodyRef()).isOk()) {
        return {true, soak::Verdict::Unchanged};
    }
    context.bench().answerDialogs(
        {context.chance(0.8) ? host::DialogAnswer::First : host::DialogAnswer::Cancel});
    return soak::confirmPicks(context);
}

soak::Outcome pickASheetFace(Context& context) {
    const host::BenchPart* part = sheet(context);
    if (part == nullptr) {
        return {true, soak::Verdict::Unchanged};
    }
    return soak::answered(context.tool()->pick(part->face(1)));
}

soak::Outcome chooseTab(Context& context) {
    const std::int32_t tab = context.integer(0, 1);
    return fire(context, event::ActiveTabIndex, [tab](Record& record) { record.activeTabIndex = tab; });
}

soak::Outcome startAddingAPly(Context& context) {
    return fire(context, event::AddingPly, [](Record& record) { record.addingPly = true; });
}

// A material of the model by name, or a name no material has.
std::wstring someMaterialName(Context& context) {
    const auto materials = Context::entitiesOfType(host::entitytype::LineIsoMaterial);
    if (materials.empty() || context.chance(0.1)) {
        return L"No such material";
    }
    const auto entity = host::ServiceHelper::getRootManager()->getEntity(context.oneOf(materials));
    return entity ? entity->getWideName() : std::wstring();
}

// The user goes to the ply tab, starts adding a ply, picks a face of the sheet and adds the ply
// with a material, thickness and angle; only the last step can change the model.
soak::Outcome addAPly(Context& context) {
    const host::BenchPart* part = sheet(context);
    if (part == nullptr ||
        fire(context, event::ActiveTabIndex, [](Record& record) { record.activeTabIndex = 1; }).failed) {
        return {true, soak::Verdict::Unchanged};
    }
    (void)startAddingAPly(context);
    (void)context.tool()->pick(part->face(1));
    const std::wstring material = someMaterialName(context);
    const bool badThickness = context.chance(0.1);
    const double thickness =
        badThickness ? std::numeric_limits<double>::quiet_NaN() : context.number(0.0, LargestThickness);
    const double angle = context.number(-LargestAngle, LargestAngle);
    return fire(context, event::AddPlyCommand, [&](Record& record) {
        record.plyMaterialName = material;
        record.plyThickness = {true, thickness};
        record.plyAngle = {context.chance(0.9), angle};
    });
}

// The first ply of a zone the panel lists, chosen in that zone's list, moved up or down.
soak::Outcome moveAPly(Context& context) {
    const char* name = context.chance(0.5) ? event::LayerUpCommand : event::LayerDownCommand;
    return fire(context, name, [&](Record& record) {
        if (record.zoneRows.empty()) {
            return;
        }
        const auto& zone = context.oneOf(record.zoneRows);
        record.selectedZone = zone.name;
        record.selectedZonePlies.clear();
        if (!zone.plyNames.empty()) {
            record.selectedZonePlies.push_back(context.oneOf(zone.plyNames));
        }
    });
}

soak::Outcome deleteTheChosenPly(Context& context) {
    return fire(context, event::DeletePlyCommand, [&](Record& record) {
        if (!record.plyRows.empty()) {
            record.selectedPly = context.oneOf(record.plyRows).entityName;
        }
    });
}

// The chosen ply edited in the panel: its faces lit again, a face of the sheet picked beside them
// or instead of them, and new values sent.
soak::Outcome editTheChosenPly(Context& context) {
    const host::BenchPart* part = sheet(context);
    if (part == nullptr || !host::CompositePanel::open() ||
        host::CompositePanel::instance().getData().plyRows.empty()) {
        return {true, soak::Verdict::Unchanged};
    }
    const std::wstring ply = context.oneOf(host::CompositePanel::instance().getData().plyRows).entityName;
    (void)fire(context, event::AddingPly, [&](Record& record) {
        record.selectedPly = ply;
        record.editingPly = true;
        record.addingPly = true;
    });
    if (context.chance(0.5)) {
        context.bench().act([] {
            const auto selection = host::SelectionState::service();
            selection->removeEntities(0, selection->getSelection());
        });
    }
    (void)context.tool()->pick(part->face(1));
    const std::wstring material = someMaterialName(context);
    const double thickness = context.number(0.0, LargestThickness);
    const double angle = context.number(-LargestAngle, LargestAngle);
    return fire(context, event::AddPlyCommand, [&](Record& record) {
        record.editingPly = true;
        record.selectedPly = ply;
        record.plyMaterialName = material;
        record.plyThickness = {context.chance(0.9), thickness};
        record.plyAngle = {context.chance(0.9), angle};
    });
}

// The panel's direction turned with its flip button.
soak::Outcome flipThePanel(Context& context) {
    return fire(context, event::FlipCommand, [](Record& /*record*/) {});
}

// One of the panel's own values typed: its offset, its allowable bond stress or its damping.
soak::Outcome typeAPanelValue(Context& context) {
    const double value = context.number(-LargestThickness, LargestThickness);
    const bool set = context.chance(0.9);
    switch (context.integer(0, 2)) {
        case 0:
            return fire(context, event::PanelOffset, [&](Record& record) {
                record.panelOffset = {set, value};
            });
        case 1:
            return fire(context, event::AllowableStress, [&](Record& record) {
                record.allowableStress = {set, value};
            });
        default:
            return fire(context, event::StructuralDamping, [&](Record& record) {
                record.structuralDamping = {set, value};
            });
    }
}

// A value of the ply table typed into every row: a thickness or an angle.
soak::Outcome typeAPlyTableValue(Context& context) {
    const bool thickness = context.chance(0.5);
    const double value =
        thickness ? context.number(0.0, LargestThickness) : context.number(-LargestAngle, LargestAngle);
    return fire(context, thickness ? event::PlyThickness : event::PlyAngle, [&](Record& record) {
        for (auto& row : record.plyRows) {
            (thickness ? row.thickness : row.angle) = {true, value};
        }
    });
}

// The panel renamed or described: a fresh text, an empty one, or one of the texts a name refuses.
soak::Outcome nameThePanel(Context& context) {
    const bool name = context.chance(0.5);
    std::wstring text = L"Panel " + std::to_wstring(context.integer(0, LargestNameNumber));
    if (context.chance(0.2)) {
        text.clear();
    } else if (context.chance(0.2)) {
        text = L"  ";
    }
    return fire(context, name ? event::PanelName : event::PanelDescription,
                [&](Record& record) { (name ? record.panelName : record.panelDescription) = text; });
}

// The panel's three orientation angles typed, some left unset.
soak::Outcome turnThePanel(Context& context) {
    return fire(context, event::Orientation, [&](Record& record) {
        for (auto& angle : record.eulerAngles) {
            angle = {context.chance(0.7), context.number(-LargestAngle, LargestAngle)};
        }
    });
}

// The shared orientation panel, open beside the composite panel, orients the chosen panel. One
// user action there: an angle typed while the integrated system is used, a rectangular system of
// the model chosen while it is not, or the integrated system switched on or off.
soak::Outcome orientInTheOrientationPanel(Context& context) {
    bool sent = false;
    context.bench().act([&] {
        if (!host::CompositePanel::open()) {
            return;
        }
        auto& panel = host::OrientationPanel::instance();
        auto& record = panel.getPanelData();
        if (context.chance(0.2)) {
            record.useIntegrated = !record.useIntegrated;
            sent = panel.invoke("setUseIntegCoordSysTag");
            return;
        }
        if (!record.useIntegrated) {
            const auto systems = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
                host::CoordinateHelper::entityTypeOf(
                    static_cast<std::int32_t>(host::CoordinateType::Rectangular)));
            if (!systems.empty()) {
                const auto& system = context.oneOf(systems);
                record.selected = {Zyn::StringUtilityInstance_22_3::wstringFromUString(system->getName()),
                                   static_cast<std::uint32_t>(system->getEntityReference().objectId())};
                sent = panel.invoke("setSelectedCoordSys");
            }
            return;
        }
        const host::OrientationAnglePair angle{context.chance(0.8),
                                               context.number(-LargestAngle, LargestAngle)};
        switch (context.integer(0, 2)) {
            case 0:
                record.alpha = angle;
                sent = panel.invoke("setCoordSysParamAlpha");
                break;
            case 1:
                record.beta = angle;
                sent = panel.invoke("setCoordSysParamBeta");
                break;
            default:
                record.gamma = angle;
                sent = panel.invoke("setCoordSysParamGamma");
                break;
        }
    });
    return {!sent, soak::Verdict::Either};
}

// A colour or a material chosen in one row of the ply table, the others as they are.
soak::Outcome chooseInThePlyTable(Context& context) {
    const bool colour = context.chance(0.5);
    const std::wstring material = someMaterialName(context);
    const auto red = static_cast<unsigned>(context.integer(0, LargestColourByte));
    return fire(context, colour ? event::PlySelectedColor : event::PlySelectedMaterial, [&](Record& record) {
        if (record.plyRows.empty()) {
            return;
        }
        auto& row = record.plyRows[static_cast<std::size_t>(
            context.integer(0, static_cast<std::int32_t>(record.plyRows.size()) - 1))];
        if (colour) {
            static constexpr const char* Digits = "0123456789ABCDEF";
            row.color = std::string("#FF") + Digits[red / 16] + Digits[red % 16] + "8040";
        } else {
            row.materialName = material;
        }
    });
}

// A zone of the panel's table chosen, or a name no zone has.
soak::Outcome chooseAZone(Context& context) {
    return fire(context, event::SelectedZone, [&](Record& record) {
        record.selectedZone = record.zoneRows.empty() || context.chance(0.1)
                                  ? std::wstring(L"No such zone")
                                  : context.oneOf(record.zoneRows).name;
    });
}

soak::Outcome escape(Context& context) {
    return soak::answered(context.tool()->key(host::GestureKeyCode::Escape), soak::Verdict::Unchanged);
}

const bool Registered = soak::registerTool({
    .name = "composite",
    .command = host::commandname::InitComposite,
    .panel = {},
    .actions = {{"choose the sheet as the panel", true, chooseTheSheet, 2},
                {"choose a tab", true, chooseTab},
                {"start adding a ply", true, startAddingAPly},
                {"pick a face of the sheet", true, pickASheetFace, 2},
                {"add a ply", true, addAPly, 2},
                {"move a ply in its zone", true, moveAPly},
                {"delete the chosen ply", true, deleteTheChosenPly, 2},
                {"edit the chosen ply", true, editTheChosenPly},
                {"flip the panel", true, flipThePanel},
                {"type a panel value", true, typeAPanelValue},
                {"type a value of the ply table", true, typeAPlyTableValue},
                {"name or describe the panel", true, nameThePanel},
                {"turn the panel", true, turnThePanel},
                {"orient the panel in the orientation panel", true, orientInTheOrientationPanel},
                {"choose a colour or material in the ply table", true, chooseInThePlyTable},
                {"choose a zone", true, chooseAZone, 2},
                {"press Escape", true, escape}},
    .ownApplyOnly = true,
    .makes = {"Create Composite Panel", "Create Composite Ply"},
    .partners = {"assignment", "coordinate system"},
});

}  // namespace
