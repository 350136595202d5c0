// A span along a mesh without geometry, through the loaded library: the view hands the span tool
// an imported bar mesh beside a block's edge, and the tool makes a span along each. The span along
// the mesh and the shape it uses then stay in the model when the beam panel is asked to remove
// them, each with its warning; the span along the edge and an unused shape go as before.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/api/keys/parts.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/removable.h"
#include "host/api/tools/entconvert.h"
#include "host/gesture/gesturedelivery.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/modelstore.h"
#include "host/panels/beamsectionpanel.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/ibeambizlogic.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniimportbdfbizlogicinterface.h"
#include "tests/spans/spanbench.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using spantests::EntityPointer;
using spantests::SpanModel;

// Two bars and their section, as a deck gives them: a mesh of its own, without geometry.
const std::string Bars =
    "GRID,1,,0.,0.,0.\nGRID,2,,100.,0.,0.\nGRID,3,,200.,0.,0.\n"
    "CBAR,1,1,1,2,0.,1.,0.\nCBAR,2,1,2,3,0.,1.,0.\n"
    "PBARL,1,1,,I,,,,,+\n+,10.,8.,8.,1.,1.,1.\nMAT1,1,2.1+5,,.3,7.85-9\n";
constexpr std::uint32_t PartPerFile = 0;
constexpr std::uint32_t BaseUnits = 1;
constexpr int BarDimension = 1;

struct OrphanMeshModel : SpanModel {
    host::BeamSectionPanel panel;
    std::filesystem::path folder = testsupport::scratchFolder("spans");

    OrphanMeshModel() {
        EXPECT_TRUE(panel.attach());
        const auto deck = folder / "bars.bdf";
        std::ofstream(deck, std::ios::binary) << Bars;
        const auto import =
            testsupport::as<modeling::ZynIBizLogicInterface>(bench.registry())->getImportBDFBizLogic();
        bool reported = true;
        bench.act([&] {
            EXPECT_TRUE(import
                            ->importBDFModel(icu::UnicodeString::fromUTF8(deck.string()), PartPerFile,
                                             BaseUnits, reported)
                            .isOk());
        });
    }
    ~OrphanMeshModel() { std::filesystem::remove_all(folder); }
    OrphanMeshModel(const OrphanMeshModel&) = delete;
    OrphanMeshModel& operator=(const OrphanMeshModel&) = delete;

    // The imported bars as a pick of the whole mesh names them.
    host::EntityReference bars() const {
        for (auto* object :
             host::ModelStore::requireLive().ofType(icu::UnicodeString(host::objectclass::Part))) {
            for (auto* child : host::ModelStore::requireLive().children(object->id())) {
                if (const auto* mesh = dynamic_cast<host::MeshBodyObject*>(child);
                    mesh != nullptr && mesh->geomBodyId() == host::NoObject) {
                    return host::meshReference(static_cast<std::int64_t>(mesh->id()), BarDimension);
                }
            }
        }
        ADD_FAILURE() << "the import made no mesh without geometry";
        return {};
    }
    // The span tool's shape applied along what the view hands it.
    void makeSpansAlong(const host::EntityReferenceSequence& paths) {
        setName(L"Span-1");
        chooseShape(shapeId());
        ASSERT_TRUE(tool.send(host::GestureDelivery::makeEvent(host::GestureEventType::Pick,
                                                               host::GestureKind::Primary, paths))
                        .isOk());
        apply();
    }
    std::uint32_t idOf(const EntityPointer& entity) const {
        return static_cast<std::uint32_t>(entity->getEntityReference().objectId());
    }
};

bool isOrphan(const EntityPointer& span) {
    return testsupport::as<modeling::IBeamSpanEntityInterface>(span)->isOrphanMesh();
}

TEST(SpanOrphanMesh, ASpanAlongAMeshWithoutGeometryAndItsShapeCannotBeRemoved) {
    OrphanMeshModel model;
    const host::EntityReference bars = model.bars();
    const auto imported = model.bench.fingerprint();
    model.makeSpansAlong({model.block.edge(1), bars});
    const auto made = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), imported);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), made);
    const auto spans = testsupport::entitiesOf(host::entitytype::BeamSpan);
    ASSERT_EQ(spans.size(), 2U);
    const EntityPointer alongEdge = isOrphan(spans[0]) ? spans[1] : spans[0];
    const EntityPointer alongBars = isOrphan(spans[0]) ? spans[0] : spans[1];
    ASSERT_TRUE(isOrphan(alongBars));
    EXPECT_FALSE(isOrphan(alongEdge));
    EXPECT_FALSE(testsupport::as<modeling::IRemovableInterface>(model.shape)->isRemovable());

    const auto before = model.bench.fingerprint();
    auto& messages = host::MessageArea::instance();
    messages.clear();
    model.bench.act([&] { model.panel.service()->unassignSpanById(model.idOf(alongBars)); });
    ASSERT_EQ(messages.messages().size(), 1U);
    EXPECT_EQ(messages.messages()[0].kind, host::MessageKind::Status);
    EXPECT_EQ(messages.messages()[0].key, host::beamtext::SpanNotRemovable);
    EXPECT_EQ(messages.messages()[0].severity, host::Severity::Warning);

    messages.clear();
    model.bench.act([&] { model.panel.service()->removeShapeById(model.idOf(model.shape)); });
    ASSERT_EQ(messages.messages().size(), 1U);
    EXPECT_EQ(messages.messages()[0].kind, host::MessageKind::PopUp);
    EXPECT_EQ(messages.messages()[0].key, host::beamtext::ShapeNotRemovable);
    EXPECT_EQ(messages.messages()[0].severity, host::Severity::Warning);
    EXPECT_EQ(model.bench.fingerprint(), before);

    // The span along the edge goes once the user confirms; the shape stays bound by the other span.
    messages.scriptAnswer(host::DialogAnswer::First);
    model.bench.act([&] { model.panel.service()->unassignSpanById(model.idOf(alongEdge)); });
    EXPECT_EQ(testsupport::entitiesOf(host::entitytype::BeamSpan).size(), 1U);
    EXPECT_FALSE(testsupport::as<modeling::IRemovableInterface>(model.shape)->isRemovable());
}

// A whole mesh is no piece of geometry the flip could turn: a reversal turns the edges of the spans
// it is given and passes the mesh by, from the span tool and from the beam panel alike; a span along
// the mesh alone has nothing to turn, and its reversal is refused with that reason.
TEST(SpanOrphanMesh, AReversalTurnsTheEdgesAndPassesTheMeshBy) {
    OrphanMeshModel model;
    const host::BenchPart line = model.bench.addLine("Path", {0, 0, 0}, {10, 0, 0});
    model.makeSpansAlong({line.edge(1), model.bars()});
    const auto spans = testsupport::entitiesOf(host::entitytype::BeamSpan);
    ASSERT_EQ(spans.size(), 2U);
    const auto both = host::EntConvert::toEntRefSeq(spans);
    Zyn::ZynResult_22_3 answered;
    model.bench.act([&] { answered = spantests::reverseSpan(both); });
    EXPECT_TRUE(answered.isOk());
    EXPECT_DOUBLE_EQ(spantests::edgeStartX(line), 10.0);

    auto* beams =
        host::RegistryAccess::feature<modeling::IBeamBizLogic>(host::commandname::beam::CreateBeamSpan);
    ASSERT_NE(beams, nullptr);
    model.bench.act([&] {
        beams->reverseBeamSpans(Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(
            host::EntConvert::toEntRefList(both)));
    });
    EXPECT_DOUBLE_EQ(spantests::edgeStartX(line), 0.0);

    const EntityPointer alongBars = isOrphan(spans[0]) ? spans[0] : spans[1];
    const auto before = model.bench.fingerprint();
    model.bench.act([&] { answered = spantests::reverseSpan({alongBars->getEntityReference()}); });
    EXPECT_FALSE(answered.isOk());
    ASSERT_EQ(answered.parameters().size(), 1U);
    EXPECT_EQ(answered.parameters()[0],
              testsupport::utf8(host::LocalStr(host::spantext::ReverseFailed)
                                    .format(host::LocalStr(host::spantext::NoGeometryFound).getUStr())
                                    .getUStr()));
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(SpanOrphanMesh, AShapeUsedOnlyAlongGeometryCanBeRemoved) {
    OrphanMeshModel model;
    model.makeSpansAlong({model.block.edge(1)});
    ASSERT_EQ(testsupport::entitiesOf(host::entitytype::BeamSpan).size(), 1U);
    EXPECT_FALSE(isOrphan(testsupport::entitiesOf(host::entitytype::BeamSpan)[0]));
    EXPECT_TRUE(testsupport::as<modeling::IRemovableInterface>(model.shape)->isRemovable());
}

}  // namespace
