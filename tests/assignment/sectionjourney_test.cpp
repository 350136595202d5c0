// The shell-section commands through the loaded library: a section made with an attribute id and
// shown in the section panel's group list, a copy that carries exactly what is set on its source
// and is not shown, the removal of sections into the trash bin with undo and redo, and the section
// feature found by the name the auto-thickness tool asks for.

#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/tools.h"
#include "host/api/model/propertykeys.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/properties.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/isectionbizlogic.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace {

using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
using Section = Zyn::ZynSmartPointer<modeling::IShellSectionPropertyEntityInterface>;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// Resolves the reference through the root manager and casts the entity to the section interface.
// The tests check the result with isNull where the later steps depend on it.
Section sectionAt(const host::EntityReference& reference) {
    return testsupport::as<modeling::IShellSectionPropertyEntityInterface>(
        host::ServiceHelper::getRootManager()->getEntity(reference));
}

// The id is read through a different interface of the same section, so the section pointer is cast
// once more before the call.
std::uint32_t attributeIdOf(const Section& section) {
    return testsupport::as<Zyn::EOM::IEOMShellSectionPropertyInterface>(section)->getGlobalAttributeId();
}

// What the section panel was last asked to show in its group list, and whether it was asked at all.
struct GroupPanelNotice {
    // Kept apart from the entity because a null entity has two meanings: with told true the panel
    // was asked to show nothing, with told false it was not asked.
    bool told = false;
    EntityPointer entity;
};

// Reads the value currently stored in the panel's model, so a notice stays visible until something
// overwrites or clears it. A test that wants to credit one command with a notice has to call
// clearGroupPanelNotice first.
GroupPanelNotice groupPanelNotice() {
    GroupPanelNotice notice;
    const Zyn::ZynAny_22_3 value = host::IPMAccessManager::instance()
                                       .getPresentationModel(host::panelkey::assignment::SectionPanel)
                                       ->getValue(host::panelkey::assignment::UpdateGroupPanel);
    // Taken from the stored value itself, since the extraction below leaves the entity null both
    // for an empty value and for a null entity. That is also why the extraction's result can be
    // ignored.
    notice.told = !value.isEmpty();
    (void)(value >>= notice.entity);
    return notice;
}

// Stores an empty value, which groupPanelNotice reports as told being false. Call it after the
// setup steps, because creating a section leaves a notice of its own.
void clearGroupPanelNotice() {
    host::IPMAccessManager::instance()
        .getPresentationModel(host::panelkey::assignment::SectionPanel)
        ->setValue(host::panelkey::assignment::UpdateGroupPanel, {}, false);
}

std::size_t sectionCount() {
    return testsupport::entitiesOf(host::entitytype::ShellSectionProperty).size();
}

// Sets the name and nothing else, so the optional thickness, offset and description start out
// unset. Success is not checked here; a failed creation shows up when the caller uses the
// reference.
host::EntityReference createSection(host::Workbench& bench, const char16_t* name) {
    modeling::DataBunch create;
    create.setValue(host::propertykey::Name, icu::UnicodeString(name));
    return testsupport::runCommandForReference(bench, host::commandname::CreateShellSection, create);
}

TEST(SectionJourney, ASectionIsMadeWithAnIdAndShownInTheGroupList) {
    host::Workbench bench;
    // Taken before the first section exists, so that undoing both creations can be compared with
    // the untouched model.
    const auto before = bench.fingerprint();
    const auto shellRef = createSection(bench, u"Shell 1");
    const auto shell = sectionAt(shellRef);
    ASSERT_FALSE(shell.isNull());
    EXPECT_EQ(utf8(shell->getName()), "Shell 1");
    // Zero counts as having no id here.
    EXPECT_NE(attributeIdOf(shell), 0U);
    // The observers heard of it: the browser shows it.
    EXPECT_NE(bench.describeBrowser().find("Shell 1"), std::string::npos);
    // An assertion rather than an expectation, because the next line dereferences the entity.
    ASSERT_FALSE(groupPanelNotice().entity.isNull());
    EXPECT_EQ(groupPanelNotice().entity->getEntityReference(), shellRef);
    EXPECT_FALSE(shell->isThicknessSet());
    EXPECT_FALSE(shell->isOffsetSet());
    EXPECT_FALSE(shell->isDescriptionSet());

    const auto second = sectionAt(createSection(bench, u"Shell 2"));
    // Ids must differ between sections, not merely be set.
    EXPECT_NE(attributeIdOf(second), attributeIdOf(shell));
    // Two creations take two undo steps. If either undo fails the test stops, as the fingerprint
    // of a half-undone model would say nothing useful.
    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
}

TEST(SectionJourney, ACopyCarriesWhatIsSetOnItsSourceAndIsNotShown) {
    host::Workbench bench;
    const auto sourceRef = createSection(bench, u"Web");
    const auto source = sectionAt(sourceRef);
    // Thickness is the one optional value the source gets, so the first copy must show 2.5 with
    // offset and description still unset.
    bench.act([&] { EXPECT_TRUE(source->setThickness({2.5, host::UnitCode::Length})); });
    // A value that is no number is refused and changes nothing.
    bench.act([&] { EXPECT_FALSE(source->setOffset({std::nan(""), host::UnitCode::Length})); });
    // These two checks pin down the source before it is copied. Without them, an unset offset on
    // the copy could not be told from one that was lost in copying.
    ASSERT_TRUE(source->isThicknessSet());
    ASSERT_FALSE(source->isOffsetSet());
    // Creating the source already left a notice. Unless it is cleared, told would still be true
    // after the copy and the check below would fail.
    clearGroupPanelNotice();

    const auto copyRef = testsupport::runCloneCommand(bench, host::commandname::CloneShellSection, sourceRef);
    const auto copy = sectionAt(copyRef);
    ASSERT_FALSE(copy.isNull());
    EXPECT_NE(copyRef, sourceRef);
    EXPECT_EQ(utf8(copy->getName()), "Web");
    // The id is the exception to what is copied: the copy has one of its own.
    EXPECT_NE(attributeIdOf(copy), attributeIdOf(source));
    EXPECT_TRUE(copy->isThicknessSet());
    EXPECT_DOUBLE_EQ(copy->getThickness().value, 2.5);
    EXPECT_FALSE(copy->isOffsetSet());
    EXPECT_FALSE(copy->isDescriptionSet());
    EXPECT_FALSE(copy->isAssignBlocked());
    EXPECT_FALSE(groupPanelNotice().told);

    // The remaining two values are set after the first copy was made, and the same source is then
    // copied again. A negative offset is valid, so -0.5 must be accepted and carried over with its
    // sign.
    bench.act([&] {
        source->setDescription(u"webs of the frame");
        EXPECT_TRUE(source->setOffset({-0.5, host::UnitCode::Length}));
    });
    const auto fullCopy =
        sectionAt(testsupport::runCloneCommand(bench, host::commandname::CloneShellSection, sourceRef));
    ASSERT_FALSE(fullCopy.isNull());
    EXPECT_EQ(utf8(fullCopy->getDescription()), "webs of the frame");
    EXPECT_DOUBLE_EQ(fullCopy->getOffset().value, -0.5);
}

TEST(SectionJourney, ACopyOfWhatIsNoSectionMakesNothing) {
    host::Workbench bench;
    const auto deck = bench.addBlock("Deck", {100, 50, 2});
    const auto before = bench.fingerprint();
    // Starts as true so that a false afterwards must have been written by the command.
    bool cloned = true;
    (void)testsupport::runCloneCommand(bench, host::commandname::CloneShellSection, deck.topFace(), &cloned);
    EXPECT_FALSE(cloned);
    EXPECT_EQ(sectionCount(), 0U);
    EXPECT_EQ(bench.fingerprint(), before);
}

TEST(SectionJourney, SectionsAreRemovedIntoTheTrashAndBroughtBack) {
    host::Workbench bench;
    const auto deck = bench.addBlock("Deck", {100, 50, 2});
    const auto first = createSection(bench, u"Shell 1");
    const auto second = createSection(bench, u"Shell 2");
    const auto withBoth = bench.fingerprint();
    const std::string browserWithBoth = bench.describeBrowser();
    // The deck's face in the list is no section: it is passed by and stays.
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list(
        host::EntConvert::toEntRefList({first, deck.topFace(), second}));
    // The same bunch is used again at the end of the test with another list under the same key.
    modeling::DataBunch remove;
    remove.setValue(host::parameterkey::Entities, list);
    bool removed = false;
    (void)testsupport::runCommandForReference(bench, host::commandname::RemoveShellSection, remove, &removed);
    ASSERT_TRUE(removed);
    EXPECT_EQ(sectionCount(), 0U);
    // Both sections go in one undo step, whose label gives their names in list order; the face
    // between them leaves no trace in it.
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Remove Shell 1, Shell 2");
    // Told alone proves little, since the creations had already set it. The null entity shows that
    // the removal replaced their notice with a request to show nothing.
    EXPECT_TRUE(groupPanelNotice().told);
    EXPECT_TRUE(groupPanelNotice().entity.isNull());
    EXPECT_EQ(bench.describeBrowser().find("Shell 1"), std::string::npos);
    const auto withNone = bench.fingerprint();

    // One undo takes the count from 0 back to 2, and the browser text must match too.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(sectionCount(), 2U);
    EXPECT_EQ(bench.fingerprint(), withBoth);
    EXPECT_EQ(bench.describeBrowser(), browserWithBoth);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(sectionCount(), 0U);
    EXPECT_EQ(bench.fingerprint(), withNone);

    // Nothing to remove: a failure that changes nothing.
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> faces(
        host::EntConvert::toEntRefList({deck.topFace()}));
    // Replaces the earlier list. The flag still holds true from the first removal, so the false
    // below comes from this call.
    remove.setValue(host::parameterkey::Entities, faces);
    (void)testsupport::runCommandForReference(bench, host::commandname::RemoveShellSection, remove, &removed);
    EXPECT_FALSE(removed);
    EXPECT_EQ(bench.fingerprint(), withNone);
}

// The auto-thickness tool makes its sections through the feature filed under the creation's name;
// the restore it relies on answers the sections a recycle put away.
TEST(SectionJourney, TheFeatureRecyclesAndRestoresSectionsForOtherTools) {
    host::Workbench bench;
    // Both interfaces are asked for under the creation command's name, recycling included.
    auto* creator = host::RegistryAccess::feature<modeling::ICreateSectionBizlogic>(
        host::commandname::CreateShellSection);
    auto* recycler = host::RegistryAccess::feature<modeling::IRecycleSectionBizLogic>(
        host::commandname::CreateShellSection);
    ASSERT_NE(creator, nullptr);
    ASSERT_NE(recycler, nullptr);
    // These pointers are held across the recycle, so the references of the restored sections can
    // be compared with them.
    drovek::vorla::appfw::IEntities made;
    bench.act([&] {
        for (const char16_t* name : {u"A", u"B"}) {
            made.push_back(Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>(
                creator->createShellSection(name)));
        }
    });
    // Declared outside the lambda because the key has to outlive it: restore takes it to find what
    // this recycle put away.
    icu::UnicodeString key;
    bench.act([&] { key = recycler->recycle(made); });
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(sectionCount(), 0U);
    // Drops what creating and recycling left behind, so the told checked at the end comes from the
    // restore.
    clearGroupPanelNotice();
    drovek::vorla::appfw::IEntities restored;
    bench.act([&] { restored = recycler->restore(key); });
    // The size is asserted before indexing. The order counts as well: A comes back first and B
    // second.
    ASSERT_EQ(restored.size(), 2U);
    EXPECT_EQ(restored[0]->getEntityReference(), made[0]->getEntityReference());
    EXPECT_EQ(restored[1]->getEntityReference(), made[1]->getEntityReference());
    EXPECT_EQ(sectionCount(), 2U);
    EXPECT_TRUE(groupPanelNotice().told);
}

}  // namespace
