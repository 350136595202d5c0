/*
 * Tests the host's helper and service layer from the outside: each test builds a small model
 * through the fixture or ModelBuilder, drives one service, and reads the result back through
 * another route such as a getter, an observer, the undo stack or a model handle. All but one run
 * on the HostTest fixture; the path test uses the plain TEST macro and needs no model. Failures
 * are expected as a result that is not ok or as a null pointer, not as exceptions. Undo is checked
 * by comparing the printed model before an edit and after taking it back.
 */
#include <gtest/gtest.h>

#include "host/api/base/pathutils.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/keys/loads.h"
#include "host/api/model/eommodel.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/session/persistence.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/shapebuilder.h"
#include "host/parts/partobjects.h"
#include "tests/host/hostfixture.h"

namespace host::testing {
namespace {

using drovek::vorla::plugin::modeling::DataBunch;
using Zyn::EOM::IEOMModelInterface;

class ModelServicesTest : public HostTest {};

// Records the kind of each notification in arrival order and ignores which entity it concerns, so
// a test can compare the whole history at once.
class Updates final : public EntityObserver {
  public:
    bool entityChanged(std::int32_t kind, const HostTest::EntityPointer&) override {
        kinds.push_back(kind);
        return false;
    }
    std::vector<std::int32_t> kinds;
};

TEST_F(ModelServicesTest, NamedPropertiesBecomeTheEntitysOwnUndoableChange) {
    auto load = entity(host::entitytype::GravityLoad, "g");
    settle();
    // Taken once the load exists, because the single undo below must take back the rename alone
    // and leave the load in the model.
    const auto before = print();
    Updates updates;
    // The observer is registered by address and lives on this test's stack, so it has to be
    // removed, under the same type, before the test ends.
    EntityObserverManager::instance().addObserver(&updates,
                                                  icu::UnicodeString(host::entitytype::GravityLoad));

    DataBunch properties;
    properties.setValue(host::propertykey::Name, u("gravity"));
    ASSERT_TRUE(EditEntityHelper(load).setProperties(properties).isOk());
    EXPECT_EQ(utf8(load->getName()), "gravity");
    // Comparing the whole vector also fails on a second notification: one property set must give
    // exactly one update.
    EXPECT_EQ(updates.kinds, std::vector<std::int32_t>{ChangeKind::Updated});
    EXPECT_EQ(utf8(LiveHost::undoStack().undoLabel()), "Rename");  // no command ran: a step of its own
    LiveHost::undoStack().undo();
    EXPECT_EQ(print(), before);

    DataBunch unknown;
    unknown.setValue("noSuchProperty", 1);
    EXPECT_FALSE(EditEntityHelper(load).setProperties(unknown).isOk());
    // The properties are the ones accepted above, so this failure can come only from the null
    // entity.
    EXPECT_FALSE(EditEntityHelper(EntityPointer()).setProperties(properties).isOk());
    EntityObserverManager::instance().removeObserver(&updates,
                                                     icu::UnicodeString(host::entitytype::GravityLoad));
}

TEST_F(ModelServicesTest, ParametersApplyAsOneEditAndUnknownOperationsFail) {
    auto load = entity(host::entitytype::GravityLoad, "g");
    Zyn::CmdParameters parameters;
    Zyn::ZynAny_22_3 name;
    name <<= u("h");
    parameters.push_back({host::propertykey::Name, name});
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
    ASSERT_TRUE(load->applyParameters(parameters, command).isOk());
    // A successful edit also hands back a command through the out parameter.
    EXPECT_FALSE(command.isNull());
    EXPECT_EQ(utf8(load->getName()), "h");
    Zyn::ZynAny_22_3 value;
    EXPECT_TRUE(load->getParameter(host::propertykey::Name, value).isOk());
    EXPECT_FALSE(load->getParameter("noSuchParameter", value).isOk());
    EXPECT_FALSE(load->invokeOperation(host::definitionkey::NewDefinition, true, command).isOk());
}

TEST_F(ModelServicesTest, TheObjectFactoryMakesAndFindsObjectsOfTheModel) {
    auto factory = ServiceHelper::getEOMObjectFactory();
    auto model = ServiceHelper::getCurrentModel();
    auto made = factory->createObject(icu::UnicodeString(host::objectclass::Gravity), u("Gravity(1)"), model);
    ASSERT_FALSE(made.isNull());
    EXPECT_EQ(utf8(made->getTypeName()), utf8(host::objectclass::Gravity));
    EXPECT_EQ(factory->getObjectByName(u("Gravity(1)")), made);
    EXPECT_EQ(factory->openObjectById(made->getPersistentObject()->getPersistentId()), made);
    // The number jumps from 1 to 7 and the next name holds no number, which sets up the counter
    // check below.
    factory->createObject(icu::UnicodeString(host::objectclass::Gravity), u("Gravity(7)"), model);
    factory->createObject(icu::UnicodeString(host::objectclass::Gravity), u("Gravity(x)"), model);

    Zyn::ZynSmartPointer<IEOMModelInterface> eomModel(model);
    // The counter is one past the highest number in use, not the first gap: 1 and 7 give 8, and
    // "x" is passed over.
    EXPECT_EQ(eomModel->getNextNameCounter(icu::UnicodeString(host::objectclass::Gravity), u("Gravity(%d)")),
              8U);
    // With no object of the class, counting starts at 1.
    EXPECT_EQ(
        eomModel->getNextNameCounter(icu::UnicodeString(host::objectclass::Pressure), u("Pressure(%d)")), 1U);
    // Gravity(x) counts here although the name counter skips it.
    EXPECT_EQ(eomModel->getObjectsOfKind(icu::UnicodeString(host::objectclass::Gravity)).size(), 3U);
    // Without a model to own the object, creation yields null.
    EXPECT_TRUE(factory->createObject(icu::UnicodeString(host::objectclass::Gravity), u("g"), {}).isNull());
}

TEST_F(ModelServicesTest, PicksLeadToTheirPartEntityAndInstance) {
    const auto plate = ModelBuilder::addPart(u("Plate"), ShapeBuilder::plate({10, 5, 1}));
    const auto block = ModelBuilder::addPart(u("Block"), ShapeBuilder::block({1, 1, 1}, {20, 0, 0}));
    // The piece value packs the body's id together with face 1 into one integer, so the reference
    // names a face of this very body.
    const EntityReference face(
        0, plate.body->id(),
        static_cast<std::int64_t>(TopoKey{plate.body->id(), TopoId::face(1)}.packedPiece()));
    const EntityReference otherFace(0, block.body->id(), 1);

    auto part = PluginHelper::getPart(face);
    ASSERT_FALSE(part.isNull());
    EXPECT_EQ(utf8(part->getName()), "Plate");
    EXPECT_EQ(modelObjectOf(PluginHelper::getPartEntity(part)), plate.partEntity);
    EXPECT_EQ(modelObjectOf(PluginHelper::getPartInstancebyPart(part)), plate.instance);
    EXPECT_EQ(PluginHelper::getPartbyPartInstance(PluginHelper::getPartInstancebyPart(part)), part);

    EntityReferenceSequence both;
    both.push_back(face);
    EXPECT_EQ(modelObjectOf(PluginHelper::getCommonInstance(both)), plate.instance);
    // The same sequence now spans two parts, so no instance is common to both and the answer turns
    // from the plate's instance to null.
    both.push_back(otherFace);
    EXPECT_TRUE(PluginHelper::getCommonInstance(both).isNull());

    // The second "Plate" in the path resolves to the body, not to the part or its instance.
    auto viaFactory = ServiceHelper::getEOMObjectFactory()->getObjectByPath(u("Plate/Plate"));
    EXPECT_EQ(modelObjectOf(viaFactory), plate.body);
    EXPECT_TRUE(PluginHelper::isExistModel());
    LiveHost::closeModel();
    EXPECT_FALSE(PluginHelper::isExistModel());
}

TEST(PathUtils, AFileIsNamedWithoutItsFoldersAndItsExtension) {
    const Zyn::ZynSmartPointer<ZynIPathUtilsInterface> paths(ServiceHelper::getPathUtils());
    ASSERT_TRUE(paths);
    // Only the last dot starts the extension, so "wing.panel.dat" keeps "wing.panel". A path
    // ending in a slash has an empty name, and the last case checks a name beyond ASCII.
    const struct {
        const char* path;
        const char* name;
    } cases[] = {{"/decks/plate.bdf", "plate"},
                 {"plate.bdf", "plate"},
                 {"decks/wing.panel.dat", "wing.panel"},
                 {"plate", "plate"},
                 {"decks/", ""},
                 {"", ""},
                 {"/decks/pl\xc3\xa4te.nas", "pl\xc3\xa4te"}};
    for (const auto& c : cases) {
        EXPECT_EQ(paths->fileName(icu::UnicodeString::fromUTF8(c.path)), icu::UnicodeString::fromUTF8(c.name))
            << c.path;
    }
}

// Showings are counted: two calls with true need two with false before the cursor is restored.
TEST_F(ModelServicesTest, TheWaitCursorNestsAndComesBackAsItWas) {
    AtMouseInstruction& mouse = AtMouseInstruction::instance();
    // A named icon lets the end of the test tell a restored cursor from one merely reset to a
    // default.
    mouse.setCursorIcon("pick.cur");
    // Taking back a showing that was never made leaves the cursor as it is.
    PluginHelper::setWaitCursor(false);
    EXPECT_FALSE(mouse.isWaiting());
    PluginHelper::setWaitCursor(true);
    PluginHelper::setWaitCursor(true);
    EXPECT_NE(mouse.describe().find("| cursor wait"), std::string::npos);
    PluginHelper::setWaitCursor(false);
    EXPECT_TRUE(mouse.isWaiting());
    // The cursor alone waits: the view and the panels still take input.
    EXPECT_FALSE(mouse.isViewBlocked());
    EXPECT_FALSE(mouse.arePanelsBlocked());
    PluginHelper::setWaitCursor(false);
    EXPECT_FALSE(mouse.isWaiting());
    EXPECT_NE(mouse.describe().find("| cursor pick.cur"), std::string::npos);
    // If this unmatched call took the count to -1, the next showing would only bring it back to 0
    // and the cursor would not wait.
    PluginHelper::setWaitCursor(false);
    PluginHelper::setWaitCursor(true);
    EXPECT_TRUE(mouse.isWaiting());
    // Balances the last showing, so the test leaves no wait behind on the instance.
    PluginHelper::setWaitCursor(false);
}

}  // namespace
}  // namespace host::testing
