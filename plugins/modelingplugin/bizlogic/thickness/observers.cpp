// How the thickness tool keeps its panels in step with what happens outside its gestures: a new
// session, a shell section that changed, and the refresh of the section views; and the colour
// legend of the thickness shown, and the edit panel.

#include <cmath>

#include "host/api/display/autothicknesshelper.h"
#include "host/api/keys/display.h"
#include "host/api/keys/thickness.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/properties/properties.h"
#include "host/api/tools/displaydomains.h"
#include "host/api/tools/eventhandler.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"

namespace drovek::vorla::plugin::modeling {

namespace panelkeys = host::panelkey::thickness;

namespace {

// The changes of a shell section the tool answers: its values changed, or it left the model (the
// host's removal of a section says so by its own kind).
constexpr std::int32_t SectionChanged = 2;
constexpr std::int32_t SectionRemoved = 201;

bool isRemoval(std::int32_t kind) {
    return kind == SectionRemoved || kind == host::ChangeKind::Removed;
}

// The show types of the colour legend: thickness and its solid form, and offset.
constexpr std::int32_t ShowThickness = 0;
constexpr std::int32_t ShowOffset = 1;
constexpr std::int32_t ShowThicknessSolid = 2;
constexpr std::int32_t NoShowType = -1;

host::PresentationModel& panelNamed(const char* name) {
    return *host::IPMAccessManager::instance().getPresentationModel(name);
}

void withdrawLegend() {
    panelNamed(panelkeys::ColorPanel).deactivatePanel(thickness::LegendPanelCode);
}

bool near(double a, double b) {
    return std::abs(a - b) < thickness::LengthTolerance;
}

}  // namespace

void AutoThicknessBizlogic::sessionChanged(std::int32_t /*change*/) {
    hideEditPanel(panelkeys::EditThickContainer);
    withdrawLegend();
    thicknessDisplay_.clear();
    resetRange();
}

bool AutoThicknessBizlogic::entityChanged(std::int32_t kind,
                                          const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) {
    const auto section = softCast<IShellSectionPropertyEntityInterface>(entity);
    if (section.isNull()) {
        return false;
    }
    auto& panel = panelNamed(host::commandname::thickness::Gesture);
    const auto* container = panel.findElement(panelkeys::EditThickContainer);
    if (kind == SectionChanged) {
        if (host::UIUpdateManager::instance().isRefreshEnabled(panelkeys::ShellSectionRefresh)) {
            refreshColorRange(true);
        }
        const bool edited =
            host::EntityCompare::equals(strictCast<appfw::IEntityInterface>(editSection_), entity);
        if (edited && container != nullptr && container->visible) {
            // The open panel shows what the section holds now (after an undo of its edit, say).
            // The values are the section's own, not values the user typed: handed back to the
            // tool's value handlers they would be refused as the thickness the face has already.
            constexpr bool TellTheTool = false;
            if (section->isThicknessSet()) {
                panel.setValue(panelkeys::SurfaceThickValue, Zyn::ZynAny_22_3(section->getThickness()),
                               TellTheTool);
            }
            if (section->isOffsetSet()) {
                panel.setValue(panelkeys::SurfOffsetValue, Zyn::ZynAny_22_3(section->getOffset()),
                               TellTheTool);
            }
            refreshEditPanel(editFaceRef_);
        }
    } else if (isRemoval(kind)) {
        if (container != nullptr) {
            panel.show(panelkeys::EditThickContainer, false);
        }
        // The removed section's faces and elements have no thickness now: the contour and its
        // legend show what is left.
        showThicknessOfTheModel();
    }
    return false;
}

// A tool whose display holds nothing leaves the wait to the tool that colours: the registry's
// object and a running tool both hear the views.
void AutoThicknessBizlogic::handleEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) {
    if (domainId == host::EventHandler::UndoRedoDomainId &&
        event.id == static_cast<std::int32_t>(host::UndoRedoEventId::UndoOrRedo)) {
        showThicknessOfTheModel();
        return;
    }
    if (thicknessDisplay_.isInputEmpty()) {
        return;
    }
    if (domainId == host::displaydomain::GeomModelDisplay && event.id == host::displaydomain::GeometryShown &&
        host::AutoThicknessHelper::isWaitingForGeometryUpdateDone()) {
        thicknessDisplay_.removeColoring();
        showThicknessInRange(false);
        refreshColorRange(true);
        host::AutoThicknessHelper::setWaitingForGeometryUpdateDone(false);
    }
    if (domainId == host::displaydomain::FEM && event.id == host::displaydomain::MeshShown &&
        host::AutoThicknessHelper::isWaitingForMeshUpdateDone()) {
        updateDisplayFaces();
        (void)redisplayThickness(host::AutoThicknessHelper::getShowThicknessType());
        host::AutoThicknessHelper::setWaitingForMeshUpdateDone(false);
    }
}

// After an undo or a redo, or a section's removal, the contour shows the thickness the model holds
// now: what the last assignment measured may have been undone or removed, or an undone one given
// back. That measurement is no longer drawn again (by a running tool's Escape once the display was
// switched off), since the model may no longer hold it. A display that holds nothing is left
// alone, and so is the legend another display may show.
void AutoThicknessBizlogic::showThicknessOfTheModel() {
    measuredData_.clear();
    if (thicknessDisplay_.isInputEmpty()) {
        return;
    }
    // The sections the display looked up for its faces may be others now.
    thicknessDisplay_.clearLookupMaps();
    (void)redisplayThickness(host::AutoThicknessHelper::getShowThicknessType());
}

void AutoThicknessBizlogic::refresh(const std::string& key) {
    if (key != panelkeys::ShellSectionRefresh) {
        return;
    }
    if (!thicknessDisplay_.isEmpty()) {
        refreshColorRange(true);
    } else {
        withdrawLegend();
    }
}

// The legend shows the range of the show type the user picked; a range that has seen no value
// takes the legend away.
void AutoThicknessBizlogic::refreshColorRange(bool publish) {
    if (!publish) {
        withdrawLegend();
        return;
    }
    if (!host::AutoThicknessHelper::isEnableRefreshColorRangle()) {
        return;
    }
    std::int32_t showType = NoShowType;
    (void)(panelNamed(host::panelkey::DisplayMenu).getValue(panelkeys::ShowType) >>= showType);
    auto& legend = panelNamed(panelkeys::ColorPanel);
    if (showType == ShowThickness || showType == ShowThicknessSolid) {
        const double v = maxThickness_;
        if (near(v, 0.0) || near(v, -NoRange) || v <= -thickness::LengthTolerance) {
            withdrawLegend();
            return;
        }
        legend.setValue(panelkeys::LegendMax, Zyn::ZynAny_22_3(maxThickness_), true);
        legend.setValue(panelkeys::LegendMin, Zyn::ZynAny_22_3(minThickness_), true);
    } else if (showType == ShowOffset) {
        if (near(maxThicknessType1_, -NoRange)) {
            withdrawLegend();
            return;
        }
        legend.setValue(panelkeys::LegendMax, Zyn::ZynAny_22_3(maxThicknessType1_), true);
        legend.setValue(panelkeys::LegendMin, Zyn::ZynAny_22_3(minThicknessType1_), true);
    }
    legend.activatePanel(thickness::LegendPanelCode);
}

void AutoThicknessBizlogic::hideEditPanel(const char* itemKey) {
    auto& panel = panelNamed(host::commandname::thickness::Gesture);
    const auto* item = panel.findElement(itemKey);
    if (item != nullptr && item->visible) {
        panel.show(itemKey, false);
        editSection_.release();
    }
}

}  // namespace drovek::vorla::plugin::modeling
