// The variable-pressure tool as the host's panel drives it through the loaded library: the load
// taken for editing tells the panel its name and description and answers its table, a new name is
// applied with one undo step, an emptied table deletes the load with its own, and the edit values
// follow the model.

#include <gtest/gtest.h>

#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loadevents.h"
#include "host/api/messages/messagehandler.h"
#include "tests/variablepressure/variablepressuremodel.h"

namespace {

using namespace vptest;
using testsupport::utf8;

bool sameTable(const modeling::MeshPressureSequence& a, const modeling::MeshPressureSequence& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& x = a[i];
        const auto& y = b[i];
        if (x.field1 != y.field1 || x.field2 != y.field2 || x.intList1 != y.intList1 ||
            x.intList2 != y.intList2 || x.intList3 != y.intList3 || x.intList4 != y.intList4 ||
            x.values != y.values) {
            return false;
        }
    }
    return true;
}

std::size_t loadsInModel() {
    return testsupport::entitiesOf(host::entitytype::ModelLoadEventVariablePressure).size();
}

TEST(VariablePressureJourney, AnEditedLoadIsRenamedAndEmptiedAwayWithUndo) {
    VariablePressureModel model;
    ASSERT_TRUE(model.load);
    const Service service = model.service();
    ASSERT_TRUE(service);
    const auto holder = testsupport::as<modeling::IW2PropertyChangeHolderInterface>(service);
    ASSERT_TRUE(holder);
    const auto panel = Zyn::Framework::makeObject<RecordingHandler>();
    ASSERT_TRUE(
        holder->addPropertyChangeHandler(testsupport::as<modeling::IW2PropertyChangeHandlerInterface>(panel))
            .isOk());

    auto tool = model.bench.startTool(host::commandname::VariablePressureLoadEditGesture);
    model.editRequest(tool, model.load);
    EXPECT_EQ(panel->heard,
              (std::vector<std::string>{"VariablePressurePanel:Name", "VariablePressurePanel:Description"}));
    EXPECT_TRUE(model.load->isBeingEdited());
    EXPECT_EQ(utf8(service->getLoadName()), "VP");
    modeling::MeshPressureSequence rows;
    ASSERT_TRUE(service->getMeshPressures(rows).isOk());
    EXPECT_TRUE(sameTable(rows, model.table));

    const std::string named = model.bench.fingerprint();
    service->setLoadName(u"VP2");
    model.bench.act([&] { (void)service->queueApply(); });
    EXPECT_EQ(utf8(model.load->getName()), "VP2");
    const auto& shown = model.bench.messages().back();
    EXPECT_EQ(shown.key, "10622");
    EXPECT_EQ(shown.severity, host::Severity::Info);
    ASSERT_EQ(shown.arguments.size(), 1U);
    EXPECT_EQ(utf8(shown.arguments[0]), "VP2");
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), "Modify Variable Pressure Load");
    const std::string renamed = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(utf8(model.load->getName()), "VP");
    EXPECT_EQ(model.bench.fingerprint(), named);
    // The edit values follow the model back.
    EXPECT_EQ(utf8(service->getLoadName()), "VP");
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), renamed);

    service->setMeshPressures({});
    model.bench.act([&] { (void)service->queueApply(); });
    EXPECT_EQ(loadsInModel(), 0U);
    // The removed load is no longer edited: the panel hears that its values went.
    EXPECT_TRUE(utf8(service->getLoadName()).empty());
    ASSERT_TRUE(model.bench.undo());
    ASSERT_EQ(loadsInModel(), 1U);
    EXPECT_EQ(model.bench.fingerprint(), renamed);
    const auto back = testsupport::as<modeling::IModelLoadEventEntityInterface>(
        testsupport::entitiesOf(host::entitytype::ModelLoadEventVariablePressure)[0]);
    const auto pressure =
        testsupport::as<modeling::IVariablePressureEntityInterface>(back->getLoadDefinitionEntity());
    ASSERT_TRUE(pressure);
    EXPECT_TRUE(sameTable(pressure->getMeshPressures(), model.table));
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(loadsInModel(), 0U);
    (void)tool.terminate();
}

TEST(VariablePressureJourney, AnEditedTableIsAppliedAsTheDefinitionsOwnAndUndone) {
    VariablePressureModel model;
    const Service service = model.service();
    auto tool = model.bench.startTool(host::commandname::VariablePressureLoadEditGesture);
    model.editRequest(tool, model.load);
    const std::string before = model.bench.fingerprint();

    modeling::MeshPressureSequence edited = model.table;
    edited[0].values = Zyn::ZynSequence<double>{9.0, 9.5};
    service->setMeshPressures(edited);
    modeling::MeshPressureSequence read;
    ASSERT_TRUE(service->getMeshPressures(read).isOk());
    EXPECT_TRUE(sameTable(read, edited));
    model.bench.act([&] { (void)service->queueApply(); });
    const auto pressure = testsupport::as<modeling::IVariablePressureEntityInterface>(
        testsupport::as<modeling::IModelLoadEventEntityInterface>(model.load)->getLoadDefinitionEntity());
    ASSERT_TRUE(pressure);
    EXPECT_TRUE(sameTable(pressure->getMeshPressures(), edited));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(sameTable(pressure->getMeshPressures(), model.table));
    EXPECT_EQ(model.bench.fingerprint(), before);
    (void)tool.terminate();
}

TEST(VariablePressureJourney, NothingIsEditedBeforeALoadIsTakenAndAfterTheToolEnds) {
    VariablePressureModel model;
    const Service service = model.service();
    modeling::MeshPressureSequence rows;
    EXPECT_TRUE(utf8(service->getLoadName()).empty());
    EXPECT_FALSE(service->getMeshPressures(rows).isOk());
    EXPECT_TRUE(rows.empty());

    auto tool = model.bench.startTool(host::commandname::VariablePressureLoadEditGesture);
    // A reference to an object the model does not hold edits nothing, and the panel still hears of it.
    const auto holder = testsupport::as<modeling::IW2PropertyChangeHolderInterface>(service);
    const auto panel = Zyn::Framework::makeObject<RecordingHandler>();
    (void)holder->addPropertyChangeHandler(
        testsupport::as<modeling::IW2PropertyChangeHandlerInterface>(panel));
    const host::EntityReference loadReference = model.load->getEntityReference();
    model.editRequest(tool, host::EntityReference(loadReference.typeId(), loadReference.objectId() + 1000));
    EXPECT_EQ(panel->heard.size(), 2U);
    EXPECT_FALSE(service->getMeshPressures(rows).isOk());

    // The load the tool turns from to another is no longer marked as edited.
    const EventPointer other = model.bench.addVariablePressureLoad(u"Other", model.table);
    model.editRequest(tool, other);
    ASSERT_TRUE(other->isBeingEdited());
    model.editRequest(tool, loadReference);
    EXPECT_FALSE(other->isBeingEdited());
    const std::string before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();
    (void)tool.terminate();
    EXPECT_FALSE(model.load->isBeingEdited());
    EXPECT_FALSE(other->isBeingEdited());
    EXPECT_TRUE(utf8(service->getLoadName()).empty());
    // An Apply left in the queue when the tool ended changes nothing.
    model.bench.act([&] { (void)service->queueApply(); });
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

// The load being edited leaves the model, deleted from the browser or by an undo that takes it away:
// the tool lets it go, and an Apply of what the user types next changes nothing and says why,
// where it said nothing before.
TEST(VariablePressureJourney, AnApplyAfterTheEditedLoadLeftChangesNothingAndSaysSo) {
    for (const bool byUndo : {false, true}) {
        SCOPED_TRACE(byUndo ? "undo" : "deletion");
        VariablePressureModel model;
        const Service service = model.service();
        ASSERT_TRUE(service);
        auto tool = model.bench.startTool(host::commandname::VariablePressureLoadEditGesture);
        if (byUndo) {
            // A load the user emptied away and brought back, then edits: the undo of the return
            // takes it again.
            model.editRequest(tool, model.load);
            service->setMeshPressures({});
            model.bench.act([&] { (void)service->queueApply(); });
            ASSERT_EQ(loadsInModel(), 0U);
            ASSERT_TRUE(model.bench.undo());
            ASSERT_EQ(loadsInModel(), 1U);
            model.editRequest(
                tool, testsupport::as<modeling::IModelLoadEventEntityInterface>(
                          testsupport::entitiesOf(host::entitytype::ModelLoadEventVariablePressure)[0]));
            ASSERT_EQ(utf8(service->getLoadName()), "VP");
            ASSERT_TRUE(model.bench.redo());
        } else {
            model.editRequest(tool, model.load);
            ASSERT_TRUE(model.bench
                            .deleteEntity(testsupport::as<drovek::vorla::appfw::IEntityInterface>(model.load)
                                              ->getEntityReference())
                            .isOk());
        }
        ASSERT_EQ(loadsInModel(), 0U);
        EXPECT_TRUE(utf8(service->getLoadName()).empty());
        const std::string gone = model.bench.fingerprint();
        const std::size_t steps = model.bench.undoStack().undoCount();
        service->setLoadName(u"VP2");
        model.bench.act([&] { (void)service->queueApply(); });
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
        EXPECT_EQ(model.bench.fingerprint(), gone);
        ASSERT_FALSE(model.bench.messages().empty());
        EXPECT_EQ(model.bench.messages().back().key, "MSG_NOTHING_TO_EDIT");
        EXPECT_EQ(model.bench.messages().back().severity, host::Severity::Error);
        (void)tool.terminate();
    }
}

TEST(VariablePressureJourney, ModifyRefusesWhatIsNoLoadEventAndRemoveHandsBackTheDeletion) {
    VariablePressureModel model;
    const Service service = model.service();
    modeling::ZynIVariablePressureLoadBizLogicInterface::Command command;
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> part =
        host::ServiceHelper::getRootManager()->getEntity(model.plate.bodyRef());
    EXPECT_EQ(service->modify(part, {}, command).status(), Zyn::ZynResult_22_3::failure().status());
    EXPECT_TRUE(command.isNull());

    // The host's delete command runs the removal the tool hands back; its undo brings the load back.
    EXPECT_TRUE(service->remove({}, command).isOk());
    ASSERT_FALSE(command.isNull());
    EXPECT_EQ(utf8(command->description()), "Remove Variable Pressure Load");
}

}  // namespace
