// The material commands through the loaded library, as the material panel sends them: a material
// made and announced, a copy that carries exactly the values set on its source, and the removal of
// the copy into the trash bin with its undo and redo.

#include <gtest/gtest.h>

#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/tools.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/propertykeys.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/properties.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/workbench/workbench.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace {

using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::MaterialFamily;
using Material = Zyn::ZynSmartPointer<modeling::ILineIsoMaterialEntityInterface>;

Material materialAt(const host::EntityReference& reference) {
    Material material;
    material.narrowFrom(host::ServiceHelper::getRootManager()->getEntity(reference).target(), false);
    return material;
}

std::uint32_t materialIdOf(const Material& material) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMMaterialInterface> object;
    object.narrowFrom(material.target(), false);
    return object->getMaterialId();
}

// The entity the material panel was last asked to show in its group panel (empty for none).
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> groupPanelEntity() {
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> entity;
    (void)(host::IPMAccessManager::instance()
               .getPresentationModel(host::panelkey::assignment::MaterialPanel)
               ->getValue(host::panelkey::assignment::UpdateGroupPanel) >>= entity);
    return entity;
}

std::size_t materialCount() {
    return host::ServiceHelper::getEntityFactory()
        ->getEntitiesOfType(icu::UnicodeString(host::entitytype::LineIsoMaterial))
        .size();
}

TEST(MaterialJourney, AMaterialIsMadeClonedWithItsSetValuesAndRemovedWithUndo) {
    host::Workbench bench;
    modeling::DataBunch create;
    create.setValue(host::propertykey::Name, icu::UnicodeString(u"Steel"));
    const auto steelRef =
        testsupport::runCommandForReference(bench, host::commandname::CreateMaterial, create);
    const auto steel = materialAt(steelRef);
    ASSERT_FALSE(steel.isNull());
    EXPECT_EQ(bench.messages().back().key, "10346");
    EXPECT_EQ(utf8(bench.messages().back().text).find("Steel") != std::string::npos, true);
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Info);
    ASSERT_FALSE(groupPanelEntity().isNull());
    EXPECT_EQ(groupPanelEntity()->getEntityReference(), steelRef);
    EXPECT_NE(materialIdOf(steel), 0U);

    bench.act([&] {
        steel->setText(u"S235");
        steel->setInteger(7);
        for (std::uint8_t index = 0; index < 3; ++index) {
            steel->setValue(MaterialFamily::Poisson, 1, index, {0.1 * (index + 1), 0});
        }
    });
    const std::string browserWithoutCopy = bench.describeBrowser();
    const auto copyRef = testsupport::runCloneCommand(bench, host::commandname::CloneMaterial, steelRef);
    const auto copy = materialAt(copyRef);
    ASSERT_FALSE(copy.isNull());
    EXPECT_NE(copyRef, steelRef);
    EXPECT_EQ(utf8(copy->getName()), "Steel");
    EXPECT_NE(materialIdOf(copy), materialIdOf(steel));
    EXPECT_EQ(utf8(copy->getText()), "S235");
    EXPECT_EQ(copy->getInteger(), 7U);
    for (std::uint8_t index = 0; index < 3; ++index) {
        EXPECT_DOUBLE_EQ(copy->getValue(MaterialFamily::Poisson, 1, index).value, 0.1 * (index + 1));
    }
    EXPECT_FALSE(copy->isValueSet(MaterialFamily::Poisson, 0, 0));
    EXPECT_FALSE(copy->isValueSet(MaterialFamily::Elasticity, 1, 0));
    EXPECT_EQ(bench.messages().back().key, "10346");
    EXPECT_EQ(groupPanelEntity()->getEntityReference(), copyRef);

    ASSERT_EQ(materialCount(), 2U);
    const auto withCopy = bench.fingerprint();
    // The bundle names the list; the caller keeps it alive while the command runs.
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> copies(
        host::EntConvert::toEntRefList({copyRef}));
    modeling::DataBunch remove;
    remove.setValue(host::parameterkey::Entities, copies);
    bool removed = false;
    (void)testsupport::runCommandForReference(bench, host::commandname::RemoveMaterial, remove, &removed);
    ASSERT_TRUE(removed);
    EXPECT_EQ(materialCount(), 1U);
    // The step names the material it removed.
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Remove Steel");
    EXPECT_TRUE(groupPanelEntity().isNull());
    EXPECT_FALSE(host::EOMTrashbin::instance().keys().empty());
    // The removed copy leaves the browser, as a deleted entity does.
    EXPECT_EQ(bench.describeBrowser(), browserWithoutCopy);
    const auto withoutCopy = bench.fingerprint();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(materialCount(), 2U);
    EXPECT_EQ(bench.fingerprint(), withCopy);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(materialCount(), 1U);
    EXPECT_EQ(bench.fingerprint(), withoutCopy);
}

TEST(MaterialJourney, ACloneOfWhatIsNoMaterialAndARemovalOfNothingChangeNothing) {
    host::Workbench bench;
    const auto deck = bench.addBlock("Deck", {100, 50, 2});
    const auto before = bench.fingerprint();
    bool cloned = true;
    (void)testsupport::runCloneCommand(bench, host::commandname::CloneMaterial, deck.topFace(), &cloned);
    EXPECT_FALSE(cloned);
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> faces(
        host::EntConvert::toEntRefList({deck.topFace()}));
    modeling::DataBunch remove;
    remove.setValue(host::parameterkey::Entities, faces);
    bool removed = true;
    (void)testsupport::runCommandForReference(bench, host::commandname::RemoveMaterial, remove, &removed);
    EXPECT_FALSE(removed);
    EXPECT_EQ(bench.fingerprint(), before);
}

}  // namespace
