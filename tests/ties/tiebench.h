#pragma once
// Two meshed part instances for the discrete-tie tests, the ties panel open on the tool, and the
// tool's gesture started as a user starts it.

#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/discreteties.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/panels/discretetiedataservice.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynidiscretetiebizlogicinterface.h"
#include "tests/support/texts.h"

namespace tietest {

using host::EntityReference;
using host::EntityReferenceSequence;

struct TieBench {
    host::Workbench bench;
    host::BenchPart block1 = bench.addBlock("Block-1", {10, 10, 10});
    host::BenchPart block2 = bench.addBlock("Block-2", {10, 10, 10}, {30, 0, 0});
    host::MeshBodyObject* mesh1 = bench.meshHexes(block1, 2, 2, 2);
    host::MeshBodyObject* mesh2 = bench.meshHexes(block2, 2, 2, 2);

    // The node of Block-1 at that place among its mesh's nodes (0 first), and of Block-2.
    EntityReference node1(std::uint32_t place) const { return nodeOf(*mesh1, place); }
    EntityReference node2(std::uint32_t place) const { return nodeOf(*mesh2, place); }
    EntityReferenceSequence nodes1(std::initializer_list<std::uint32_t> places) const {
        return nodesOf(*mesh1, places);
    }
    EntityReferenceSequence nodes2(std::initializer_list<std::uint32_t> places) const {
        return nodesOf(*mesh2, places);
    }
    static EntityReferenceSequence nodesOf(const host::MeshBodyObject& mesh,
                                           std::initializer_list<std::uint32_t> places) {
        EntityReferenceSequence out;
        for (const auto place : places) {
            out.push_back(nodeOf(mesh, place));
        }
        return out;
    }

    static EntityReference nodeOf(const host::MeshBodyObject& mesh, std::uint32_t place) {
        return host::nodeReference(mesh.id(), mesh.mesh()->nodeId(place));
    }

    // The ties panel's form, open on the tool, in the mode given.
    static ModelingServiceModule::DiscreteTiePanelData& form() {
        return host::DiscreteTiePanel::instance().getPanelData();
    }
    host::ToolDriver startTool(bool autoApplied) {
        host::DiscreteTiePanel::open();
        form().isAutoAppliedMode = autoApplied;
        return bench.startTool(host::discretetie::GestureCommand);
    }

    // The discrete-tie representations of the model, in creation order.
    static drovek::vorla::appfw::IEntities reps() {
        return testsupport::entitiesOf(host::entitytype::DiscreteTieRep);
    }
    static drovek::vorla::appfw::IEntities nodeTies() {
        return testsupport::entitiesOf(host::entitytype::NodeTie);
    }
};

// What a node tie of the model ties, read from its regions as the tool reads it.
struct TiePoints {
    EntityReferenceSequence attachments;
    EntityReferenceSequence reference;
    bool typed = false;
    Zyn::ZynDouble3DPoint typedPoint;
};
inline TiePoints pointsOf(Zyn::EOM::IEOMNodeTieInterface& tie) {
    TiePoints points;
    points.attachments = host::DiscreteTieHelper::getAttachmentPointsByEOMRegions(tie.getAttachmentRegions());
    host::DiscreteTieHelper::getReferencePointByEOMRegions({tie.getReferenceRegion()}, points.reference,
                                                           points.typed, points.typedPoint);
    return points;
}

// The tool's stage buttons, as the panel reaches them.
inline Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IW2StageButtonInterface> stageButtons() {
    return testsupport::featureServiceAs<drovek::vorla::plugin::modeling::IW2StageButtonInterface>(
        host::discretetie::GestureCommand);
}

// The tool's service, as the host's commands reach it.
inline Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIDiscreteTieBizLogicInterface> tieService() {
    return testsupport::featureServiceAs<drovek::vorla::plugin::modeling::ZynIDiscreteTieBizLogicInterface>(
        host::discretetie::CreateCommand);
}

// The last message shown; an empty one when none was.
inline host::ShownMessage lastMessage(const host::Workbench& bench) {
    return bench.messages().empty() ? host::ShownMessage() : bench.messages().back();
}

// Where a picked vertex or node lies; the origin for anything else.
inline Zyn::ZynDouble3DPoint placeOf(const EntityReference& pick) {
    return host::GeometryHelp::getLocation(pick).value_or(Zyn::ZynDouble3DPoint{});
}

inline bool wasShown(const host::Workbench& bench, const std::string& key) {
    for (const auto& message : bench.messages()) {
        if (message.key == key) {
            return true;
        }
    }
    return false;
}

// A named event of the panel, as the user's action sends it; false without a tool.
inline bool fire(host::Workbench& bench, const std::string& event) {
    bool fired = false;
    bench.act([&] { fired = host::DiscreteTiePanel::fire(event); });
    return fired;
}

inline host::DiscreteTiePanel& panel() {
    return host::DiscreteTiePanel::instance();
}

inline Zyn::ZynSmartPointer<drovek::vorla::appfw::IDiscreteTieRepEntityInterface> rep(std::size_t index) {
    return testsupport::as<drovek::vorla::appfw::IDiscreteTieRepEntityInterface>(TieBench::reps()[index]);
}

inline std::vector<icu::UnicodeString> nodeTieNames() {
    std::vector<icu::UnicodeString> names;
    for (const auto& tie : TieBench::nodeTies()) {
        names.push_back(tie->getName());
    }
    return names;
}

// Two rigid node ties of Block-1, "Tie-A" (nodes 11 to 13 to node 20) and "Tie-B" (14, 15 to 21),
// made through the tool; they share one discrete tie.
struct TwoTies : TieBench {
    host::ToolDriver tool = startTool(false);

    TwoTies() {
        make(L"Tie-A", nodes1({11, 12, 13}), node1(20));
        make(L"Tie-B", nodes1({14, 15}), node1(21));
    }
    void make(const wchar_t* name, const EntityReferenceSequence& attachments,
              const EntityReference& reference) {
        form().nodeTieName = name;
        EXPECT_TRUE(tool.pick(attachments).isOk());
        EXPECT_TRUE(tool.confirm().isOk());
        EXPECT_TRUE(tool.pick(reference).isOk());
        EXPECT_TRUE(fire(bench, "Apply"));
    }
    // The panel names the row a rename concerns, as the user's edit of a cell does.
    void editRow(const std::wstring& tie, std::int32_t row, const std::wstring& nodeTie = L"",
                 std::int32_t nodeRow = -1) {
        auto& record = panel().getEditRecord();
        record.clear();
        record.discreteTieNames = {tie};
        record.discreteTieIndices = {row};
        if (nodeRow >= 0) {
            record.nodeTieNames = {nodeTie};
            record.nodeTieIndices = {nodeRow};
        }
    }
};

}  // namespace tietest
