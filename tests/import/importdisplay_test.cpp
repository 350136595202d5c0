// How an import shows what it made, through the loaded library: the materials and shell sections
// under their groups in either display pattern, the assigned mark of the properties the deck gives
// its parts, the model's coordinate systems that have no entity yet, the panels' refreshes and the
// range of the variable pressures' markers.

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/thickness.h"
#include "host/api/loads/variablepressure.h"
#include "host/api/loads/variablepressuremarkers.h"
#include "host/api/model/eommodel.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/tools/basehelper.h"
#include "host/coordinates/coordinatekinds.h"
#include "host/model/modelobject.h"
#include "tests/import/importfixture.h"

namespace importtest {
namespace {

using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using Entities = drovek::vorla::appfw::IEntities;

// The plate with a second material that no property card names.
std::string plateWithSpareMaterial() {
    std::string deck = Plate;
    deck.insert(deck.find("ENDDATA"), "MAT1,2,7.+4,,.33,2.7-9\n");
    return deck;
}

EntityPointer namedEntity(const char16_t* typeKey, const std::string& name) {
    for (const auto& entity :
         host::ServiceHelper::getEntityFactory()->getEntitiesOfType(icu::UnicodeString(typeKey))) {
        if (utf8(entity->getName()) == name) {
            return entity;
        }
    }
    return {};
}

bool markedAssigned(const EntityPointer& entity) {
    return as<modeling::IAssignableInterface>(entity)->isMarkedAssigned();
}

std::vector<std::string> memberNames(const EntityPointer& group) {
    std::vector<std::string> names;
    for (const auto& member : group->getChildren()->getEntities()) {
        names.push_back(utf8(member->getName()));
    }
    return names;
}

std::int64_t colourOf(const EntityPointer& entity, const char* key) {
    Zyn::ZynAny_22_3 value;
    std::uint32_t colour = 0;
    if (!entity->getProperty(key, value).isOk() || !(value >>= colour)) {
        return -1;
    }
    return colour;
}

ObjectPointer newSystem(const char16_t* name) {
    return host::ServiceHelper::getEOMObjectFactory()->createObject(
        icu::UnicodeString(host::objectclass::CoordinateSystem), icu::UnicodeString(name),
        host::ServiceHelper::getCurrentModel());
}

host::ModelObject& objectOf(const ObjectPointer& pointer) {
    return *host::modelObjectOf(pointer);
}

EntityPointer entityOf(const ObjectPointer& object) {
    return host::ServiceHelper::getEntityFactory()->getEntityForObject(object);
}

}  // namespace

// In the plain pattern each material shows by itself under its group, and only the properties the
// deck assigns carry the assigned mark; in the aggregate pattern the groups gather the materials
// and sections as their members, every member marked. Either way each material takes a colour of
// its own as its colour and original colour, and undo and redo give the fingerprints.
TEST_F(Import, MaterialsAndSectionsShowByThemselvesOrGatheredByTheirGroups) {
    struct Case {
        bool aggregate;
        std::vector<std::string> materialMembers;
        std::vector<std::string> sectionMembers;
        bool spareMarked;
    };
    const std::vector<Case> cases{
        {false, {}, {}, false},
        {true, {"plate material 1", "plate material 2"}, {"plate section 1"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aggregate ? "aggregate" : "plain");
        bench_.closeModel();
        bench_.openModel();
        bench_.checkAggregateDisplayPattern(c.aggregate);
        const auto before = bench_.fingerprint();
        ASSERT_EQ(import(write("plate.bdf", plateWithSpareMaterial())).status(), 0);
        const auto after = bench_.fingerprint();

        const auto used = namedEntity(host::entitytype::LineIsoMaterial, "plate material 1");
        const auto spare = namedEntity(host::entitytype::LineIsoMaterial, "plate material 2");
        const auto section = namedEntity(host::entitytype::ShellSectionProperty, "plate section 1");
        ASSERT_TRUE(used && spare && section);
        const auto materials = host::DisplayNodeManager::instance().getAttrGroupEntity(
            icu::UnicodeString(host::entitytype::LineIsoMaterial));
        const auto sections = host::DisplayNodeManager::instance().getAttrGroupEntity(
            icu::UnicodeString(host::entitytype::ShellSectionProperty));
        EXPECT_EQ(memberNames(materials), c.materialMembers);
        EXPECT_EQ(memberNames(sections), c.sectionMembers);
        for (const auto& shown : {materials, sections, used, spare, section}) {
            EXPECT_TRUE(host::hasBrowserNode(shown)) << utf8(shown->getName());
        }
        EXPECT_TRUE(markedAssigned(used));
        EXPECT_TRUE(markedAssigned(section));
        EXPECT_EQ(markedAssigned(spare), c.spareMarked);
        EXPECT_GT(colourOf(used, host::propertykey::Color), 0);
        EXPECT_NE(colourOf(used, host::propertykey::Color), colourOf(spare, host::propertykey::Color));
        for (const auto& material : {used, spare}) {
            EXPECT_EQ(colourOf(material, host::propertykey::Color),
                      colourOf(material, host::propertykey::OriginalColor));
        }

        ASSERT_TRUE(bench_.undo());
        EXPECT_EQ(bench_.fingerprint(), before);
        ASSERT_TRUE(bench_.redo());
        EXPECT_EQ(bench_.fingerprint(), after);
    }
}

// A second import in the aggregate pattern adds its materials to the group and leaves the colour
// of those shown before as it was.
TEST_F(Import, AGroupOfTheAggregatePatternGainsOnlyTheNewMaterials) {
    bench_.checkAggregateDisplayPattern(true);
    ASSERT_EQ(import(write("plate.bdf", Plate)).status(), 0);
    const auto first = namedEntity(host::entitytype::LineIsoMaterial, "plate material 1");
    const auto colour = colourOf(first, host::propertykey::Color);
    ASSERT_EQ(import(write("bracket.bdf", Bracket)).status(), 0);
    const auto materials = host::DisplayNodeManager::instance().getAttrGroupEntity(
        icu::UnicodeString(host::entitytype::LineIsoMaterial));
    EXPECT_EQ(memberNames(materials), (std::vector<std::string>{"plate material 1", "bracket material 1"}));
    EXPECT_EQ(colourOf(first, host::propertykey::Color), colour);
}

// The attributes of a part are the properties its associations assign, each once; a part without
// associations, and no part, have none.
TEST_F(Import, APartsAttributesAreThePropertiesAssignedToIt) {
    ASSERT_EQ(import(write("plate.bdf", plateWithSpareMaterial())).status(), 0);
    const auto part = host::pointerTo<Zyn::PersistenceFW::CAEData::IPartInterface>(parts().at(0));
    Entities attributes;
    Entities none;
    bench_.act([&] {
        attributes = host::BaseHelper::wrapAttributes(part);
        none = host::BaseHelper::wrapAttributes({});
    });
    std::vector<std::string> names;
    for (const auto& attribute : attributes) {
        names.push_back(utf8(attribute->getName()));
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"plate material 1", "plate section 1"}));
    EXPECT_TRUE(none.empty());
}

// The import gives the model's coordinate systems that have none their entities: a system another
// object refers to sits in the group of referenced systems, one nobody refers to in the other, each
// under a node of its own named after it; an integrated system gets its entity and no node; a
// system that had an entity keeps it.
TEST_F(Import, TheModelsCoordinateSystemsWithoutEntitiesJoinTheBrowser) {
    ObjectPointer referenced;
    ObjectPointer unreferenced;
    ObjectPointer integrated;
    ObjectPointer wrapped;
    EntityPointer wrappedEntity;
    bench_.act([&] {
        referenced = newSystem(u"Held frame");
        unreferenced = newSystem(u"Free frame");
        integrated = newSystem(u"Joint frame");
        wrapped = newSystem(u"Shown frame");
        auto values = dynamic_cast<host::CoordSystemObject&>(objectOf(integrated)).values();
        values.integrated = true;
        dynamic_cast<host::CoordSystemObject&>(objectOf(integrated)).setValues(values);
        const auto holder = host::ServiceHelper::getEOMObjectFactory()->createObject(
            icu::UnicodeString(host::objectclass::BeamSpan), u"Holder",
            host::ServiceHelper::getCurrentModel());
        objectOf(holder).addReferenceTo(objectOf(referenced).id());
        wrappedEntity = host::ServiceHelper::getEntityFactory()->createEntityForObject(
            wrapped, host::CoordinateHelper::entityTypeOf(0));
    });
    ASSERT_TRUE(entityOf(referenced).isNull());

    const auto before = bench_.fingerprint();
    ASSERT_EQ(import(write("plate.bdf", Plate)).status(), 0);

    const auto groupOf = [](const ObjectPointer& system) {
        if (!entityOf(system)) {
            return std::string("no entity");
        }
        const auto node = entityOf(system)->getParent();
        EXPECT_EQ(utf8(node->getTypeName()), utf8(host::entitytype::CoordSystemGroup));
        EXPECT_EQ(utf8(node->getName()), utf8(entityOf(system)->getName()));
        EXPECT_TRUE(host::hasBrowserNode(node));
        return utf8(node->getParent()->getTypeName());
    };
    EXPECT_EQ(groupOf(referenced), utf8(host::entitytype::CoordSystemRefGroup));
    EXPECT_EQ(groupOf(unreferenced), utf8(host::entitytype::CoordSystemUnRefGroup));
    ASSERT_FALSE(entityOf(integrated).isNull());
    EXPECT_FALSE(host::hasBrowserNode(entityOf(integrated)));
    EXPECT_EQ(entityOf(wrapped).target(), wrappedEntity.target());

    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);
    EXPECT_TRUE(entityOf(referenced).isNull());
}

// The bulk load answers what it made, each list as it says, and an empty model loads nothing.
TEST_F(Import, TheBulkLoadOfCoordinateSystemsSortsWhatItMakes) {
    Entities lists[4];
    Entities loaded;
    Entities none;
    bench_.act([&] {
        (void)newSystem(u"Free frame");
        none = host::CoordinateHelper::loadObjectsWithoutTransformBulk({}, false, lists[0], lists[1],
                                                                       lists[2], lists[3]);
        loaded = host::CoordinateHelper::loadObjectsWithoutTransformBulk(
            as<Zyn::EOM::IEOMModelInterface>(host::ServiceHelper::getCurrentModel()), false, lists[0],
            lists[1], lists[2], lists[3]);
    });
    EXPECT_TRUE(none.empty());
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_TRUE(lists[0].empty());
    ASSERT_EQ(lists[1].size(), 1U);
    EXPECT_EQ(lists[1][0].target(), loaded[0]->getParent().target());
    ASSERT_EQ(lists[2].size(), 1U);
    EXPECT_EQ(utf8(lists[2][0]->getTypeName()), utf8(host::entitytype::CoordSystemUnRefGroup));
    EXPECT_TRUE(lists[3].empty());
}

// The panels that list what an import shows hold their refresh while it shows it, and each
// refreshes once when all of it is shown.
TEST_F(Import, ThePanelsThatListTheImportRefreshOnceItIsShown) {
    std::map<std::string, int> refreshes;
    for (const char* panel :
         {host::refreshpanel::Material, host::refreshpanel::ModelLoad, host::refreshpanel::ModelConstraint,
          host::panelkey::thickness::ShellSectionRefresh}) {
        (void)host::UIUpdateManager::instance().regist(panel, [&refreshes, panel] { ++refreshes[panel]; });
    }
    ASSERT_EQ(import(write("plate.bdf", Plate)).status(), 0);
    EXPECT_EQ(refreshes, (std::map<std::string, int>{{host::refreshpanel::Material, 1},
                                                     {host::refreshpanel::ModelLoad, 1},
                                                     {host::refreshpanel::ModelConstraint, 1},
                                                     {host::panelkey::thickness::ShellSectionRefresh, 1}}));
    for (const auto& [panel, count] : refreshes) {
        EXPECT_TRUE(host::UIUpdateManager::instance().isRefreshEnabled(panel)) << panel;
    }
}

// After an import the markers of variable pressures are scaled from the smallest pressure of the
// model's variable pressures to the largest.
TEST_F(Import, VariablePressureMarkersTakeTheModelsRangeAfterAnImport) {
    ASSERT_EQ(import(write("plate.bdf", Plate)).status(), 0);
    const auto& controller = host::VariablePressureMarkerController::instance();
    EXPECT_FALSE(controller.loadRange().has_value());

    host::ModelObject* part = parts().at(0);
    std::int64_t meshBody = 0;
    for (auto* child : host::ModelStore::requireLive().children(part->id())) {
        if (dynamic_cast<host::MeshBodyObject*>(child) != nullptr) {
            meshBody = static_cast<std::int64_t>(child->id());
        }
    }
    modeling::MeshPressureSequence table;
    for (const auto& [node, pressure] : {std::pair{1, 1.5}, std::pair{2, 1.5}, std::pair{5, 4.0}}) {
        modeling::MeshPressureRecord row;
        row.field1 = static_cast<std::int64_t>(part->id());
        row.field2 = static_cast<std::int32_t>(modeling::MeshPressureItemKind::Node);
        row.intList1.push_back(meshBody);
        row.intList2.push_back(node);
        row.values.push_back(pressure);
        table.push_back(row);
    }
    ASSERT_TRUE(bench_.addVariablePressureLoad(u"VP", table));

    ASSERT_EQ(import(write("bracket.bdf", Bracket)).status(), 0);
    EXPECT_EQ(controller.loadRange(), (host::PressureRange{1.5, 4.0}));
}

}  // namespace importtest
