#pragma once
// The composite tests' model: part "Plate", a sheet strip of four faces, the solid "Block" and the
// materials "Carbon" and "Steel", with the composite tool's panel open; and the same model with a
// panel made on the plate and the tool assigning faces to a new ply.

#include <gtest/gtest.h>

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/display/displayentities.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/loads/regions.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/composites/compositepanel.h"
#include "host/geometry/geombodyobject.h"
#include "host/model/frameworkobject.h"
#include "host/undo/undostack.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace composites {

using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using PanelPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface>;

inline constexpr std::uint32_t StripFaces = 4;

using testsupport::utf8;

// Part "Plate", a sheet strip of faces 1 to 4, the solid "Block" and the materials "Carbon" and
// "Steel"; the composite tool runs with its panel open.
struct CompositeModel {
    host::Workbench bench;
    host::BenchPart plate = bench.addStrip("Plate", {4.0, 1.0}, StripFaces);
    host::BenchPart block = bench.addBlock("Block", {1.0, 1.0, 1.0}, {10.0, 0.0, 0.0});
    EntityPointer carbon;
    EntityPointer steel;

    CompositeModel() {
        bench.act([&] {
            const auto factory = host::ServiceHelper::getEntityFactory();
            carbon = factory->createEntity(icu::UnicodeString(host::entitytype::LineIsoMaterial), u"Carbon",
                                           {}, true);
            steel = factory->createEntity(icu::UnicodeString(host::entitytype::LineIsoMaterial), u"Steel", {},
                                          true);
        });
    }

    host::ToolDriver startTool() {
        auto tool = bench.startTool(host::commandname::InitComposite);
        EXPECT_TRUE(host::CompositePanel::open());
        return tool;
    }
    // The panels of the plate's body.
    std::vector<PanelPointer> panels() const {
        std::vector<PanelPointer> found;
        for (const auto& object : host::pointerTo<Zyn::EOM::IEOMObjectInterface>(plate.body)
                                      ->getReferencingObjects(host::objectclass::LayeredPanel)) {
            PanelPointer panel;
            panel.narrowFrom(object.target(), false);
            found.push_back(panel);
        }
        return found;
    }
    std::uint32_t colorOf(const host::BenchPart& part) const {
        Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> display;
        display.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
        return display->getEntityColor(part.bodyRef());
    }
    ModelingServiceModule::CompositePanelRecord& record() const {
        return host::CompositePanel::instance().getData();
    }
};

// The sorted face indices a zone's region holds.
inline std::vector<std::int64_t> zoneFaces(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface>& zone) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> region;
    region.narrowFrom(zone->getRegion().target(), false);
    std::vector<std::int64_t> faces;
    for (const auto& reference : region ? region->getEntities() : host::EntityReferenceSequence()) {
        faces.push_back(reference.subId());
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

inline std::vector<std::int64_t> subIds(std::initializer_list<host::EntityReference> references) {
    std::vector<std::int64_t> ids;
    for (const auto& reference : references) {
        ids.push_back(reference.subId());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The view's display entities of a type, in the order they were made.
inline std::vector<host::ShownDisplayEntity> markersOf(const char16_t* type) {
    std::vector<host::ShownDisplayEntity> found;
    for (const auto& shown : host::shownDisplayEntities()) {
        if (shown.type == icu::UnicodeString(type)) {
            found.push_back(shown);
        }
    }
    return found;
}

inline bool shownAtSeverity(host::Workbench& bench, const std::string& fragment, host::Severity severity) {
    for (const auto& message : bench.messages()) {
        if (message.severity == severity && message.utf8().find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The plate made a panel, the ply tab active and the tool assigning faces.
struct AssigningModel : CompositeModel {
    host::ToolDriver tool = startTool();

    AssigningModel() {
        EXPECT_TRUE(tool.pick(plate.bodyRef()).isOk());
        EXPECT_TRUE(tool.confirm().isOk());
        fire(host::compositeevent::ActiveTabIndex, [](auto& record) { record.activeTabIndex = 1; });
        EXPECT_EQ(host::AtMouseInstruction::instance().key(), "283009");
        fire(host::compositeevent::AddingPly, [](auto& record) { record.addingPly = true; });
        EXPECT_EQ(host::AtMouseInstruction::instance().key(), "283005");
    }
    void clearSelection() {
        bench.act([&] {
            Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selection;
            selection.narrowFrom(host::ServiceHelper::getSelectionManager().target(), false);
            selection->removeEntities(0, selection->getSelection());
        });
    }
    // The user changes the panel's record and presses what sends the event.
    template <class Change>
    void fire(const char* name, Change&& change) {
        bench.act([&] {
            change(record());
            EXPECT_TRUE(host::CompositePanel::fire(name));
        });
    }
    void addPly(std::initializer_list<host::EntityReference> faces) {
        for (const auto& face : faces) {
            EXPECT_TRUE(tool.pick(face).isOk());
        }
        host::CompositePanel::instance().clearChanges();
        fire(host::compositeevent::AddPlyCommand, [](auto& record) {
            record.plyMaterialName = L"Carbon";
            record.plyThickness = {true, 0.25};
            record.plyAngle = {true, 45.0};
        });
    }
    PanelPointer panel() const { return panels().at(0); }
};

}  // namespace composites
