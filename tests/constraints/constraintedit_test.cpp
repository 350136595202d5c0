// Existing displacement constraints changed through the loaded library: an edit started from the
// browser, typed into the panel and applied, with its undo and redo; an edit the tool refuses,
// which leaves the constraint as it was; and the removal of constraints with the group they
// leave empty, undone and redone.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/loads/constraints.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/propertykeys.h"
#include "host/api/panels/objectorientationdataservice.h"
#include "host/api/properties/association.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/ursequence.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandprocessor.h"
#include "host/display/displaystate.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/idisplacementconstraintdatainterface.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynidisplacementconstraintbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "tests/coordinates/orientationfixture.h"
#include "tests/support/handleevents.h"
#include "tests/support/nodeties.h"
#include "tests/support/renaming.h"
#include "tests/support/texts.h"

namespace {

using testsupport::as;
using testsupport::entitiesOf;
using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::constraint;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using Fixed = Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface>;
using Event = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>;

constexpr const char* ToolCommand = "DisplacementConstraintGestureCmd";
constexpr std::int32_t ClampedCode = 123456;
constexpr std::int32_t PinnedCode = 123;

template <class I>
Zyn::ZynSmartPointer<I> toolService(const char* getter) {
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(host::ServiceHelper::getBizLogicService().target(), false);
    Zyn::ZynSmartPointer<I> service;
    if (registry) {
        const auto found = std::string(getter) == "data" ? registry->getFeatureDataService(ToolCommand)
                                                         : registry->getFeatureService(ToolCommand);
        service.narrowFrom(found.target(), false);
    }
    return service;
}

EntityPointer constraintNamed(const std::string& name) {
    for (const auto& entity : entitiesOf(host::entitytype::ModelConstraintEvent)) {
        if (utf8(entity->getName()) == name) {
            return entity;
        }
    }
    return {};
}

Fixed fixedOf(const EntityPointer& entity) {
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(entity);
    return event ? event->getFixedConstraint() : Fixed();
}

// The components the event answers, as a reference constraint is judged by them; -1 for none.
std::int32_t componentsOf(const EntityPointer& entity) {
    Zyn::ZynAny_22_3 value;
    std::int32_t code = -1;
    if (entity->getProperty(host::propertykey::Components, value).isOk()) {
        (void)(value >>= code);
    }
    return code;
}

// A constraint of the kind on one face, made with the tool as a user makes it.
EntityPointer makeConstraint(host::ToolDriver& tool, const char* kind, const char* name,
                             const host::EntityReference& face) {
    EXPECT_TRUE(tool.set(key::Kind, kind).isOk());
    EXPECT_TRUE(tool.set(key::Name, name).isOk());
    EXPECT_TRUE(tool.pick(face).isOk());
    EXPECT_TRUE(tool.confirm().isOk());
    EXPECT_TRUE(tool.confirm().isOk());
    return constraintNamed(name);
}

struct ClampedPlate {
    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    host::ToolDriver tool = bench.startTool(ToolCommand);
    EntityPointer c1;

    ClampedPlate() {
        EXPECT_TRUE(tool.set(key::AutoApplied, false).isOk());
        c1 = makeConstraint(tool, "clamped", "C1", plate.topFace());
    }
};

TEST(ConstraintEdit, AnEditFromTheBrowserBecomesGeneralAndIsUndoneAndRedone) {
    ClampedPlate model;
    auto& bench = model.bench;
    ASSERT_TRUE(model.c1);
    ASSERT_EQ(fixedOf(model.c1)->getDofCode(), ClampedCode);
    EXPECT_EQ(componentsOf(model.c1), ClampedCode);
    const std::string before = bench.fingerprint();

    (void)model.tool.editFromBrowser(model.c1->getEntityReference());
    const auto data = toolService<modeling::IDisplacementConstraintDataInterface>("data");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->getConstraintType(), "clamped");
    EXPECT_FALSE(data->isAutoAppliedMode());
    EXPECT_TRUE(as<modeling::IBaseEntityInterface>(model.c1)->isBeingEdited());
    const auto tool = toolService<modeling::ZynIDisplacementConstraintBizLogicInterface>("tool");
    ASSERT_TRUE(tool->canApply());

    ASSERT_TRUE(model.tool.set(key::Kind, "general").isOk());
    ASSERT_TRUE(model.tool.set(key::Dofs[2], true).isOk());
    ASSERT_TRUE(model.tool.set(key::Dofs[4], true).isOk());
    ASSERT_TRUE(model.tool.apply().isOk());

    const Fixed fixed = fixedOf(model.c1);
    EXPECT_EQ(fixed->getType(), static_cast<std::int32_t>(host::ConstraintKind::General));
    EXPECT_EQ(fixed->getDofCode(), 35);
    EXPECT_EQ(componentsOf(model.c1), 35);
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(model.c1);
    EXPECT_FALSE(event->getRegion());
    EXPECT_FALSE(event->hasOrientation());
    EXPECT_EQ(event->getAppliedConstraints().size(), 1U);
    EXPECT_EQ(bench.undoStack().undoLabel(), icu::UnicodeString("modify constraint"));
    const auto& last = bench.messages().back();
    EXPECT_EQ(last.key, "MSG_MODIFY_CONSTRAINT_SUCCESS");
    ASSERT_EQ(last.arguments.size(), 1U);
    EXPECT_EQ(utf8(last.arguments[0]), "C1");
    EXPECT_EQ(last.severity, host::Severity::Info);
    // The edit goes on from the constraint as it now is.
    EXPECT_EQ(data->getConstraintType(), "general");

    model.tool.terminate();
    EXPECT_FALSE(as<modeling::IBaseEntityInterface>(model.c1)->isBeingEdited());
    const std::string after = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(fixedOf(model.c1)->getDofCode(), ClampedCode);
    EXPECT_EQ(componentsOf(model.c1), ClampedCode);
    EXPECT_EQ(fixedOf(model.c1)->getType(), static_cast<std::int32_t>(host::ConstraintKind::Clamped));
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
    EXPECT_EQ(fixedOf(model.c1)->getDofCode(), 35);
    EXPECT_EQ(componentsOf(model.c1), 35);
    // The components are the constraint's: they cannot be written into the event.
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
    EXPECT_FALSE(
        model.c1->setProperty(host::propertykey::Components, Zyn::ZynAny_22_3(std::int32_t{1}), command)
            .isOk());
}

// Regions picked anew for an edited constraint: the host's change list hears of each new region
// object once, as a new object.
TEST(ConstraintEdit, EachNewRegionObjectOfAnEditIsOnTheChangeList) {
    ClampedPlate model;
    (void)model.tool.editFromBrowser(model.c1->getEntityReference());
    ASSERT_TRUE(model.tool.pick(model.plate.bottomFace()).isOk());
    ASSERT_TRUE(model.tool.apply().isOk());

    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(model.c1);
    const auto applications = event->getAppliedConstraints();
    ASSERT_EQ(applications.size(), 1U);
    const auto application = as<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(applications[0]);
    ASSERT_TRUE(application);
    const auto regions = application->getApplicationRegions();
    ASSERT_FALSE(regions.empty());
    for (const auto& region : regions) {
        const auto changes =
            host::EOMChangeListBaseImpl::changesOf(as<Zyn::EOM::IEOMObjectInterface>(region));
        ASSERT_EQ(changes.size(), 1U);
        EXPECT_EQ(changes[0].number, 1U);
        EXPECT_TRUE(changes[0].data.empty());
        EXPECT_FALSE(changes[0].first);
    }
}

// A start of the tool after an edit shows the values of a new constraint again, not those of the
// constraint that was edited.
TEST(ConstraintEdit, TheToolStartsAgainWithTheValuesOfANewConstraint) {
    ClampedPlate model;
    (void)model.tool.editFromBrowser(model.c1->getEntityReference());
    ASSERT_TRUE(model.tool.set(key::Kind, "general").isOk());
    const auto data = toolService<modeling::IDisplacementConstraintDataInterface>("data");
    ASSERT_EQ(data->getConstraintType(), "general");
    ASSERT_TRUE(model.tool.terminate().isOk());

    auto again = model.bench.startTool(ToolCommand);
    EXPECT_EQ(data->getConstraintType(), "clamped");
    EXPECT_FALSE(data->isAutoAppliedMode());
    EXPECT_TRUE(again.terminate().isOk());
}

// While the tool runs the orientation panel serves the constraint: what the user chooses there
// holds for the constraint, and the panel's session ends with the tool.
TEST(ConstraintEdit, TheOrientationPanelServesTheToolWhileItRuns) {
    ClampedPlate model;
    auto& record = host::OrientationPanel::instance().getPanelData();
    EXPECT_EQ(record.clientKey, modeling::orientationclient::Constraint);
    // The panel, shown, asks for its data; the user switches the integrated system off.
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    record.useIntegrated = false;
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("setUseIntegCoordSysTag"));
    auto* queries =
        host::RegistryAccess::feature<modeling::IObjectOrientationQueries>("ObjectOrientationCmd");
    ASSERT_NE(queries, nullptr);
    EXPECT_TRUE(queries->isIntegCoordSysOff(modeling::orientationclient::Constraint));
    const std::size_t painted = host::DisplayState::instance().attributeSets().count();
    ASSERT_TRUE(model.tool.terminate().isOk());
    EXPECT_LT(host::DisplayState::instance().attributeSets().count(), painted);
}

// An undo that takes the edited constraint out of the model ends the edit: Apply then has nothing
// picked and is refused, and no step is made on the constraint in the trash.
TEST(ConstraintEdit, AnUndoThatTakesTheEditedConstraintAwayEndsTheEdit) {
    ClampedPlate model;
    auto& bench = model.bench;
    (void)model.tool.editFromBrowser(model.c1->getEntityReference());
    ASSERT_TRUE(as<modeling::IBaseEntityInterface>(model.c1)->isBeingEdited());
    ASSERT_TRUE(model.tool.set(key::Name, "Renamed").isOk());
    ASSERT_TRUE(bench.undo());
    EXPECT_FALSE(as<modeling::IBaseEntityInterface>(model.c1)->isBeingEdited());
    EXPECT_FALSE(toolService<modeling::ZynIDisplacementConstraintBizLogicInterface>("tool")->canApply());

    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    (void)model.tool.apply();
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(utf8(model.c1->getName()), "C1");
}

// The panel follows the constraint it edits when the constraint is changed from elsewhere: here
// through the constraint's edit property, as another panel of the host would write it.
TEST(ConstraintEdit, TheEditFollowsAChangeMadeElsewhere) {
    ClampedPlate model;
    auto& bench = model.bench;
    (void)model.tool.editFromBrowser(model.c1->getEntityReference());
    const auto data = toolService<modeling::IDisplacementConstraintDataInterface>("data");
    ASSERT_EQ(utf8(data->getConstraintName()), "C1");
    host::EntityReferenceSequence face;
    face.push_back(model.plate.topFace());
    const modeling::RegionParam regions{host::EntConvert::toEntRefList(face)};
    modeling::ConstraintParam values;
    values.name = "C9";
    bench.act([&] {
        modeling::DataBunch bundle;
        bundle.setValue(modeling::constraintbundle::Type, std::string("pinned"));
        bundle.setValue(modeling::constraintbundle::Values, values);
        bundle.setValue(modeling::constraintbundle::Regions, regions);
        modeling::DataBunch properties;
        properties.setValue(modeling::constraintbundle::EditParameters, bundle.toCmdParams());
        EXPECT_TRUE(host::EditEntityHelper(model.c1).setProperties(properties).isOk());
    });
    EXPECT_EQ(utf8(data->getConstraintName()), "C9");
    EXPECT_EQ(data->getConstraintType(), "pinned");
    EXPECT_TRUE(as<modeling::IBaseEntityInterface>(model.c1)->isBeingEdited());
}

// A rename from the browser while the constraint is edited: the event, the browser and the panel
// take the new name as one step, Apply keeps it, and one undo gives the old name back everywhere.
TEST(ConstraintEdit, ARenameFromTheBrowserIsOneStepTheEditAndTheBrowserFollow) {
    ClampedPlate model;
    auto& bench = model.bench;
    ASSERT_TRUE(model.c1);
    (void)model.tool.editFromBrowser(model.c1->getEntityReference());
    const auto data = toolService<modeling::IDisplacementConstraintDataInterface>("data");
    ASSERT_EQ(utf8(data->getConstraintName()), "C1");
    const std::size_t steps = bench.undoStack().undoCount();
    const Event event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(model.c1);
    ASSERT_TRUE(event);
    // The entity's name, its event's, its browser node's and the panel's.
    const auto names = [&] {
        return utf8(model.c1->getName()) + " " + utf8(event->getName()) + " " +
               host::browserAttribute(model.c1, host::propertykey::Name) + " " +
               utf8(data->getConstraintName());
    };

    testsupport::renameEntity(bench, model.c1, u"C7");
    EXPECT_EQ(names(), "C7 C7 C7 C7");
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    ASSERT_TRUE(model.tool.apply().isOk());
    EXPECT_EQ(utf8(model.c1->getName()), "C7");

    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    EXPECT_EQ(names(), "C1 C1 C1 C1");
}

// An edit that also renames the constraint is one step, labelled as the edit and not as the rename
// that comes with it, whether the kind changes too or not; undo gives back the old name with the
// old kind.
TEST(ConstraintEdit, AnEditThatRenamesIsOneStepLabelledAsTheEdit) {
    ClampedPlate model;
    auto& bench = model.bench;
    ASSERT_TRUE(model.c1);
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    (void)model.tool.editFromBrowser(model.c1->getEntityReference());
    const auto applyEdit = [&](const char* name, std::int32_t code) {
        ASSERT_TRUE(model.tool.set(key::Name, name).isOk());
        ASSERT_TRUE(model.tool.apply().isOk());
        EXPECT_EQ(utf8(model.c1->getName()), name);
        EXPECT_EQ(fixedOf(model.c1)->getDofCode(), code);
        EXPECT_EQ(bench.undoStack().undoLabel(), icu::UnicodeString("modify constraint"));
    };
    applyEdit("C3", ClampedCode);
    ASSERT_TRUE(model.tool.set(key::Kind, "pinned").isOk());
    applyEdit("C2", PinnedCode);
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 2);
    model.tool.terminate();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(utf8(model.c1->getName()), "C3");
    EXPECT_EQ(fixedOf(model.c1)->getDofCode(), ClampedCode);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(utf8(model.c1->getName()), "C1");
    EXPECT_EQ(bench.fingerprint(), before);
}

// While a constraint on a side face is edited, picking that face again changes nothing: the angles
// stay as the edit loaded them, where taking the face anew would snap them to the face once more.
TEST(ConstraintEdit, PickingTheEditedRegionAgainChangesNothing) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    host::EntityReference side;
    for (std::uint32_t index = 0; index < 6 && side.isNull(); ++index) {
        const auto normal = host::GeomTopo(plate.face(index)).getNormal();
        if (normal && std::abs(normal->z) < 0.5) {
            side = plate.face(index);
        }
    }
    auto tool = bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    const EntityPointer pin = makeConstraint(tool, "pinned", "P1", side);
    ASSERT_TRUE(pin);
    (void)tool.editFromBrowser(pin->getEntityReference());
    const auto data = toolService<modeling::IDisplacementConstraintDataInterface>("data");
    const auto angles = [&data] {
        return std::vector<double>{data->getAlpha().value.value, data->getBeta().value.value,
                                   data->getGamma().value.value};
    };
    const std::vector<double> loaded = angles();

    ASSERT_TRUE(tool.pick(side).isOk());
    EXPECT_EQ(angles(), loaded);
}

// An edit of a constraint oriented by its own angles shows those angles in the orientation panel,
// and one oriented by a coordinate system shows that system chosen.
TEST(ConstraintEdit, TheOrientationPanelShowsTheEditedConstraintsOrientation) {
    ClampedPlate model;
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(model.c1);
    ASSERT_TRUE(event);
    const host::EulerAngles angles{0.5, 0.25, -0.125};
    model.bench.act([&] {
        event->setOrientationMatrix(host::UTMPosition(angles.alpha, angles.beta, angles.gamma).getMatrix3());
    });
    const auto& record = host::OrientationPanel::instance().getPanelData();

    (void)model.tool.editFromBrowser(model.c1->getEntityReference());
    EXPECT_TRUE(record.editing);
    EXPECT_TRUE(record.useIntegrated);
    constexpr double Tolerance = 1e-12;
    EXPECT_TRUE(record.alpha.isSet && record.beta.isSet && record.gamma.isSet);
    EXPECT_NEAR(record.alpha.angle, angles.alpha, Tolerance);
    EXPECT_NEAR(record.beta.angle, angles.beta, Tolerance);
    EXPECT_NEAR(record.gamma.angle, angles.gamma, Tolerance);

    const auto system =
        as<Zyn::EOM::IEOMCoordSystemInterface>(orientation_test::makeSystem(model.bench, u"Frame-A"));
    ASSERT_TRUE(system);
    model.bench.act([&] { event->setCoordinateSystem(system); });
    (void)model.tool.editFromBrowser(model.c1->getEntityReference());
    EXPECT_FALSE(record.useIntegrated);
    EXPECT_EQ(record.selected.name, L"Frame-A");
}

// A pinned constraint on a side face is turned by the frame the face snaps it to. Opening it and
// applying the panel as it shows it leaves its orientation where it was, edit after edit, also when
// the first edit makes it a general constraint, which holds its orientation without a snap frame.
// The orientation panel shows the same angles as the constraint's panel.
TEST(ConstraintEdit, AnUnchangedEditOfASnappedConstraintKeepsItsOrientation) {
    for (const char* editedKind : {"pinned", "general"}) {
        SCOPED_TRACE(editedKind);
        host::Workbench bench;
        const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
        host::EntityReference side;
        for (std::uint32_t index = 0; index < 6 && side.isNull(); ++index) {
            const auto normal = host::GeomTopo(plate.face(index)).getNormal();
            if (normal && std::abs(normal->x) > 0.5) {
                side = plate.face(index);
            }
        }
        ASSERT_FALSE(side.isNull());
        auto tool = bench.startTool(ToolCommand);
        ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
        const EntityPointer made = makeConstraint(tool, "pinned", "Side", side);
        const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(made);
        ASSERT_TRUE(event && event->hasOrientation());
        ASSERT_TRUE(event->hasSnapFrame());
        // The constraint's frame in the model: a pinned one's snap frame turned by the orientation
        // held in it, a general one's orientation alone.
        const auto absolute = [&] {
            host::UTMPosition turn;
            turn.setMatrix3(event->getOrientationMatrix());
            if (fixedOf(made)->getType() != static_cast<std::int32_t>(host::ConstraintKind::Pinned)) {
                return turn.getMatrix3();
            }
            host::UTMPosition frame;
            frame.setMatrix3(event->getSnapFrameMatrix());
            frame.push(turn);
            return frame.getMatrix3();
        };
        const host::Matrix3 before = absolute();
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            (void)tool.editFromBrowser(made->getEntityReference());
            // The orientation panel shows the angles the constraint's panel shows.
            const auto& shown = host::OrientationPanel::instance().getPanelData();
            const auto data = toolService<modeling::IDisplacementConstraintDataInterface>("data");
            EXPECT_NEAR(shown.alpha.angle, data->getAlpha().value.value, 1e-9);
            EXPECT_NEAR(shown.beta.angle, data->getBeta().value.value, 1e-9);
            EXPECT_NEAR(shown.gamma.angle, data->getGamma().value.value, 1e-9);
            ASSERT_TRUE(tool.set(key::Kind, editedKind).isOk());
            ASSERT_TRUE(tool.apply().isOk());
            const host::Matrix3 after = absolute();
            for (std::size_t cell = 0; cell < after.size(); ++cell) {
                EXPECT_NEAR(after.at(cell), before.at(cell), 1e-9) << cell;
            }
        }
    }
}

// A refused edit leaves the constraint as it was, also what the edit would have written before it
// found that the picks give no region: on a face or on a node tie, directly or through a remote
// point whose new region the edit had already built.
TEST(ConstraintEdit, ARefusedEditLeavesTheConstraintAsItWas) {
    ClampedPlate model;
    auto& bench = model.bench;
    ASSERT_TRUE(model.c1);
    const testsupport::Tie tie = testsupport::addNodeTie(bench, model.plate, u"NT1", 10.0);
    ASSERT_TRUE(model.tool.pick(tie.pick).isOk());
    ASSERT_TRUE(model.tool.set(key::Name, "T1").isOk());
    ASSERT_TRUE(model.tool.apply().isOk());
    const EntityPointer onTie = constraintNamed("T1");
    ASSERT_TRUE(onTie);
    ASSERT_TRUE(as<Zyn::EOM::IEOMModelConstraintEventInterface>(onTie)->isNodeTieApplication());
    model.tool.terminate();
    const auto tool = toolService<modeling::ZynIDisplacementConstraintBizLogicInterface>("tool");
    const EntityPointer fixedEntity = host::ServiceHelper::getEntityFactory()->getEntityForObject(
        as<Zyn::EOM::IEOMObjectInterface>(fixedOf(model.c1)));
    struct Case {
        const char* what;
        EntityPointer constraint;
        host::EntityReferenceSequence picks;
        bool remote = false;
    };
    host::EntityReferenceSequence notARegion;
    notARegion.push_back(fixedEntity->getEntityReference());
    host::EntityReferenceSequence corner;
    corner.push_back(model.plate.vertex(1));
    const std::vector<Case> cases{
        {"no picks", model.c1, {}},
        {"picks that give no region", model.c1, notARegion},
        {"a remote point and picks that give no region", model.c1, notARegion, true},
        {"a constraint on a node tie and picks that give no region", onTie, notARegion},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        const std::string name = utf8(refused.constraint->getName());
        const std::int32_t code = fixedOf(refused.constraint)->getDofCode();
        const std::string before = bench.fingerprint();
        const std::string browser = bench.describeBrowser();
        modeling::ConstraintParam values;
        values.name = "Renamed";
        values.remote = refused.remote;
        values.kindData <<= modeling::GeneralDofFlags{{true, false, true, false, false, false}};
        const modeling::RegionParam regions{host::EntConvert::toEntRefList(refused.picks)};
        const modeling::RemoteParam remote{0.0, 0.0, 0.0, host::EntConvert::toEntRefList(corner)};
        modeling::ZynIDisplacementConstraintBizLogicInterface::Command command;
        Zyn::ZynResult_22_3 result;
        bench.act([&] {
            result = tool->modify(Zyn::ZynIService(refused.constraint), "general", values, regions, remote,
                                  {}, command);
        });
        EXPECT_FALSE(result.isOk());
        EXPECT_FALSE(command);
        EXPECT_EQ(utf8(refused.constraint->getName()), name);
        EXPECT_EQ(fixedOf(refused.constraint)->getDofCode(), code);
        EXPECT_EQ(bench.fingerprint(), before);
        EXPECT_EQ(bench.describeBrowser(), browser);
    }
}

// An edit applied from the panel whose picks give no region (a vertex of an instance an undo took
// away) is refused as a whole: the name typed into the panel goes with the rest, so the constraint,
// its browser node and the undo stack stay as they were.
TEST(ConstraintEdit, ARefusedEditFromThePanelRenamesNothing) {
    ClampedPlate model;
    auto& bench = model.bench;
    ASSERT_TRUE(model.c1);
    const host::BenchPart gone = bench.addPlate("Other", {100.0, 50.0, 2.0});
    ASSERT_TRUE(bench.deleteEntity(host::EntityReference(0, gone.instanceEntityId)).isOk());
    (void)model.tool.editFromBrowser(model.c1->getEntityReference());
    const std::string print = bench.fingerprint();
    const std::string browser = bench.describeBrowser();
    const std::size_t steps = bench.undoStack().undoCount();

    ASSERT_TRUE(model.tool.set(key::Name, "C83").isOk());
    ASSERT_TRUE(model.tool.pick(gone.vertex(0)).isOk());
    (void)model.tool.apply();

    const auto& refusal = bench.messages().back();
    EXPECT_EQ(refusal.severity, host::Severity::Error);
    EXPECT_EQ(refusal.key, "MSG_MODIFY_MODEL_LOAD_FAILED");
    EXPECT_EQ(utf8(model.c1->getName()), "C1");
    EXPECT_EQ(host::browserAttribute(model.c1, host::propertykey::Name), "C1");
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    EXPECT_EQ(bench.fingerprint(), print);
    EXPECT_EQ(bench.describeBrowser(), browser);
}

// An edit that gives up the remote point takes the remote region and its distribution away, and
// the region's objects leave the model; undo brings them back.
TEST(ConstraintEdit, AnEditWithoutTheRemotePointTakesItsRegionAway) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    ASSERT_TRUE(tool.set(key::RigidDistribution, true).isOk());
    ASSERT_TRUE(tool.set(key::Name, "R1").isOk());
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    const EntityPointer r1 = constraintNamed("R1");
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(r1);
    ASSERT_TRUE(event);
    const auto remote = event->getRegion();
    ASSERT_TRUE(remote);
    ASSERT_TRUE(event->getRigidDistribution());
    const std::string before = bench.fingerprint();

    (void)tool.editFromBrowser(r1->getEntityReference());
    ASSERT_TRUE(tool.set(key::Approach, false).isOk());
    // Changing the approach starts the picking afresh.
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(bench.undoStack().undoLabel(), icu::UnicodeString("modify constraint"));
    EXPECT_FALSE(event->getRegion());
    EXPECT_FALSE(event->getRigidDistribution());
    EXPECT_TRUE(remote->isDeleted());
    tool.terminate();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_FALSE(remote->isDeleted());
    EXPECT_TRUE(event->getRigidDistribution());
}

// A constraint whose remote point is kept as the application region it was picked on, as an older
// model may hold it: editing it takes the region's point as the remote point, and the remote stage
// places its manipulator there.
TEST(ConstraintEdit, AConstraintWhoseRemotePointIsAnApplicationRegionIsEditedAtItsPoint) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    ASSERT_TRUE(tool.set(key::Name, "R1").isOk());
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(constraintNamed("R1"));
    ASSERT_TRUE(event);
    const auto point = as<Zyn::EOM::IEOMPointInterface>(event->getRegion());
    ASSERT_TRUE(point && point->getRegion());
    const auto vertex = host::GeometryHelp::getLocation(plate.vertex(1));
    ASSERT_TRUE(vertex.has_value());
    bench.act(
        [&] { event->setRegion(Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>(point->getRegion())); });
    ASSERT_TRUE(as<Zyn::EOM::IEOMApplicationRegionInterface>(event->getRegion()));

    (void)tool.editFromBrowser(constraintNamed("R1")->getEntityReference());
    const auto buttons = toolService<modeling::IW2StageButtonInterface>("tool");
    ASSERT_TRUE(buttons);
    EXPECT_TRUE(buttons->isStagePopulated(1));
    bench.act([&] { buttons->stageButtonPressed(1); });
    const host::UTMHelper* remote =
        testsupport::manipulatorNamed("Drovek.Vorla.Modeling.DisplacementConstraint.Remote.Transform");
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->getPosition().getLocation(), vertex.value_or(Zyn::ZynDouble3DPoint{}));
}

TEST(ConstraintEdit, TheEditPropertyRefusesAValueWithoutTheBundle) {
    ClampedPlate model;
    auto& bench = model.bench;
    const std::string before = bench.fingerprint();
    Zyn::ZynResult_22_3 result;
    bench.act([&] {
        modeling::DataBunch properties;
        properties.setValue(modeling::constraintbundle::EditParameters, std::string("clamped"));
        result = host::EditEntityHelper(model.c1).setProperties(properties);
    });
    EXPECT_FALSE(result.isOk());
    EXPECT_EQ(bench.fingerprint(), before);
}

struct TwoConstraints {
    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    EntityPointer c1;
    EntityPointer c2;

    TwoConstraints() {
        auto tool = bench.startTool(ToolCommand);
        EXPECT_TRUE(tool.set(key::AutoApplied, false).isOk());
        c1 = makeConstraint(tool, "pinned", "C1", plate.topFace());
        c2 = makeConstraint(tool, "clamped", "C2", plate.bottomFace());
        tool.terminate();
    }

    modeling::ZynIDisplacementConstraintBizLogicInterface::Command remove(
        const drovek::vorla::appfw::IEntities& which) {
        const auto tool = toolService<modeling::ZynIDisplacementConstraintBizLogicInterface>("tool");
        modeling::ZynIDisplacementConstraintBizLogicInterface::Command command;
        bench.act([&] {
            EXPECT_TRUE(tool->remove(which, command).isOk());
            host::CommandProcessor::instance().handBack(command);
        });
        return command;
    }
};

TEST(ConstraintRemoval, RemovingEveryConstraintTakesTheGroupAwayAndUndoBringsItBack) {
    TwoConstraints model;
    auto& bench = model.bench;
    ASSERT_TRUE(model.c1 && model.c2);
    const EntityPointer group = host::DisplayNodeManager::instance().getConstraintGroup(false, false);
    ASSERT_TRUE(host::hasBrowserNode(group));
    const std::string before = bench.fingerprint();

    const auto command = model.remove({model.c1, model.c2});
    ASSERT_TRUE(command);
    EXPECT_EQ(command->description(), icu::UnicodeString("Remove Displacement Constraints"));
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelConstraintEvent).empty());
    EXPECT_TRUE(entitiesOf(host::entitytype::FixedConstraint).empty());
    EXPECT_TRUE(entitiesOf(host::entitytype::FCApply).empty());
    // The group they leave empty goes with its node.
    EXPECT_FALSE(host::hasBrowserNode(group));
    const std::string removed = bench.fingerprint();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(entitiesOf(host::entitytype::ModelConstraintEvent).size(), 2U);
    EXPECT_TRUE(host::hasBrowserNode(group));
    EXPECT_TRUE(host::hasBrowserNode(constraintNamed("C1")));
    EXPECT_TRUE(host::hasBrowserNode(constraintNamed("C2")));
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), removed);
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelConstraintEvent).empty());
    // A second undo, after the redo took the group again, brings it back as the first did.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(host::hasBrowserNode(constraintNamed("C1")));
    EXPECT_TRUE(host::hasBrowserNode(constraintNamed("C2")));
}

TEST(ConstraintRemoval, RemovingOneConstraintLeavesTheGroupAndTheOther) {
    TwoConstraints model;
    auto& bench = model.bench;
    const std::string before = bench.fingerprint();
    (void)model.remove({model.c1});
    const auto left = entitiesOf(host::entitytype::ModelConstraintEvent);
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(utf8(left[0]->getName()), "C2");
    EXPECT_TRUE(host::hasBrowserNode(host::DisplayNodeManager::instance().getConstraintGroup(false, false)));
    EXPECT_TRUE(host::hasBrowserNode(left[0]));
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
}

// An application removed on its own goes with its regions and leaves its event, which no longer
// lists it; undo and redo move exactly those.
TEST(ConstraintRemoval, AnApplicationRemovedAloneGoesWithItsRegionsAndLeavesItsEvent) {
    TwoConstraints model;
    auto& bench = model.bench;
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(model.c1);
    ASSERT_TRUE(event);
    const auto applied = event->getAppliedConstraints();
    ASSERT_EQ(applied.size(), 1U);
    const auto application = as<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(applied[0]);
    ASSERT_TRUE(application);
    const auto regions = application->getApplicationRegions();
    ASSERT_FALSE(regions.empty());
    const EntityPointer applicationEntity = host::ServiceHelper::getEntityFactory()->getEntityForObject(
        as<Zyn::EOM::IEOMObjectInterface>(application));
    ASSERT_TRUE(applicationEntity);
    const std::string before = bench.fingerprint();

    ASSERT_TRUE(model.remove({applicationEntity}));
    EXPECT_TRUE(event->getAppliedConstraints().empty());
    EXPECT_TRUE(regions[0]->isDeleted());
    EXPECT_EQ(entitiesOf(host::entitytype::FCApply).size(), 1U);
    EXPECT_EQ(entitiesOf(host::entitytype::ModelConstraintEvent).size(), 2U);
    EXPECT_TRUE(host::hasBrowserNode(model.c1));
    const std::string removed = bench.fingerprint();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_FALSE(regions[0]->isDeleted());
    EXPECT_EQ(event->getAppliedConstraints().size(), 1U);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), removed);
}

// Many pinned constraints on one face, each made by the tool's creation as one step.
struct ManyConstraints {
    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    Zyn::ZynSmartPointer<modeling::ZynIDisplacementConstraintBizLogicInterface> tool =
        toolService<modeling::ZynIDisplacementConstraintBizLogicInterface>("tool");
    drovek::vorla::appfw::IEntities made;

    explicit ManyConstraints(int count) {
        host::EntityReferenceSequence face;
        face.push_back(plate.topFace());
        const modeling::RegionParam regions{host::EntConvert::toEntRefList(face)};
        bench.act([&] {
            for (int i = 0; i < count; ++i) {
                modeling::ConstraintParam values;
                values.name = icu::UnicodeString::fromUTF8("C" + std::to_string(i));
                EntityPointer entity;
                modeling::ZynIDisplacementConstraintBizLogicInterface::Command command;
                ASSERT_TRUE(tool->create("pinned", values, regions, {}, {}, entity, command).isOk());
                made.push_back(entity);
            }
        });
    }

    // Removes the constraints, handed last first, as one step.
    void remove(const drovek::vorla::appfw::IEntities& which) {
        drovek::vorla::appfw::IEntities handed;
        for (std::size_t i = which.size(); i-- > 0;) {
            handed.push_back(which[i]);
        }
        bench.act([&] {
            modeling::ZynIDisplacementConstraintBizLogicInterface::Command command;
            ASSERT_TRUE(tool->remove(handed, command).isOk());
            host::CommandProcessor::instance().handBack(command);
        });
    }
};

// A removal of many constraints goes through them a batch at a time; counts of one, a batch, one
// past it and several batches (with a part batch at the end) must all look the same to a user.
class ManyConstraintsRemoval : public testing::TestWithParam<int> {};

TEST_P(ManyConstraintsRemoval, EveryConstraintGoesWithItsGroupAsOneStepAndComesBack) {
    const int count = GetParam();
    ManyConstraints model(count);
    auto& bench = model.bench;
    const EntityPointer group = host::DisplayNodeManager::instance().getConstraintGroup(false, false);
    ASSERT_TRUE(host::hasBrowserNode(group));
    const std::string before = bench.fingerprint();
    const std::string messages = bench.describeMessages();
    const std::size_t keys = host::EOMTrashbin::instance().keys().size();

    model.remove(model.made);
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelConstraintEvent).empty());
    EXPECT_TRUE(entitiesOf(host::entitytype::FixedConstraint).empty());
    EXPECT_TRUE(entitiesOf(host::entitytype::FCApply).empty());
    EXPECT_FALSE(host::hasBrowserNode(group));
    EXPECT_EQ(bench.describeBrowser().find("C0"), std::string::npos);
    EXPECT_EQ(bench.describeMessages(), messages);
    // Every object went under one key: each constraint's event, fixed constraint, application
    // and region.
    const auto keysNow = host::EOMTrashbin::instance().keys();
    ASSERT_EQ(keysNow.size(), keys + 1);
    std::set<const void*> trashed;
    for (const auto& object : host::EOMTrashbin::instance().contents(keysNow.back())) {
        EXPECT_TRUE(object->isDeleted());
        trashed.insert(object.target());
    }
    EXPECT_EQ(trashed.size(), 4U * static_cast<std::size_t>(count));
    const std::string removed = bench.fingerprint();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    for (const auto& entity : model.made) {
        EXPECT_TRUE(host::hasBrowserNode(entity));
    }
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), removed);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
}

TEST_P(ManyConstraintsRemoval, TheConstraintLeftOutStaysShownInItsGroup) {
    const int count = GetParam();
    ManyConstraints model(count + 1);
    auto& bench = model.bench;
    const auto kept = model.made[static_cast<std::size_t>(count) / 2];
    drovek::vorla::appfw::IEntities taken;
    for (const auto& entity : model.made) {
        if (entity != kept) {
            taken.push_back(entity);
        }
    }
    const std::string before = bench.fingerprint();

    model.remove(taken);
    const auto left = entitiesOf(host::entitytype::ModelConstraintEvent);
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0]->getName(), kept->getName());
    EXPECT_TRUE(host::hasBrowserNode(kept));
    EXPECT_TRUE(host::hasBrowserNode(host::DisplayNodeManager::instance().getConstraintGroup(false, false)));
    EXPECT_EQ(entitiesOf(host::entitytype::FixedConstraint).size(), 1U);
    EXPECT_EQ(entitiesOf(host::entitytype::FCApply).size(), 1U);
    for (const auto& entity : taken) {
        EXPECT_FALSE(host::hasBrowserNode(entity));
    }
    const std::string removed = bench.fingerprint();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), removed);
}

// The application of the last constraint, in the last batch, handed beside all the events (and
// before them): it goes once, with the first batch, and undo and redo put the model back.
TEST_P(ManyConstraintsRemoval, AnApplicationHandedBesideItsEventGoesOnce) {
    const int count = GetParam();
    ManyConstraints model(count);
    auto& bench = model.bench;
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(model.made[model.made.size() - 1]);
    ASSERT_TRUE(event);
    const auto applied = event->getAppliedConstraints();
    ASSERT_EQ(applied.size(), 1U);
    drovek::vorla::appfw::IEntities taken = model.made;
    taken.push_back(host::ServiceHelper::getEntityFactory()->getEntityForObject(
        as<Zyn::EOM::IEOMObjectInterface>(applied[0])));
    ASSERT_TRUE(taken[taken.size() - 1]);
    const std::string before = bench.fingerprint();

    model.remove(taken);
    EXPECT_TRUE(entitiesOf(host::entitytype::FCApply).empty());
    const std::string removed = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), removed);
}

INSTANTIATE_TEST_SUITE_P(Counts, ManyConstraintsRemoval, testing::Values(1, 128, 129, 300));

// A coordinate system made as the coordinate-system panel's Apply makes it.
EntityPointer makeCoordinateSystem(host::Workbench& bench) {
    modeling::DataBunch system;
    system.setValue("name", icu::UnicodeString(u"Frame"));
    system.setValue(host::coordinatekey::Type, std::int32_t{0});
    system.setValue(host::coordinatekey::OrientationType, std::int32_t{0});
    system.setValue(host::coordinatekey::OriginPoint, Zyn::ZynDouble3DPoint{10.0, 0.0, 0.0});
    modeling::SettedFloatValueWraperSequence angles;
    for (int axis = 0; axis < 3; ++axis) {
        angles.push_back(modeling::SettedFloatValueWraper(false, 0.0, host::UnitCode::Angle));
    }
    system.setValue(host::coordinatekey::EulerAngles, angles);
    modeling::DataBunch arguments;
    arguments.setValue("cmdParams", system.toCmdParams());
    bench.act([&] {
        (void)host::CmdInvoker("CreateCoordinateSystem", host::plugins::ModelingPlugin).invoke(arguments);
    });
    const auto systems = entitiesOf(host::entitytype::CoordSystemCartesian);
    return systems.empty() ? EntityPointer() : systems[0];
}

// A pinned constraint on the plate's top face made in a coordinate system of the model, with what
// an edit of it through the service hands over.
struct FramedPin {
    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    EntityPointer system = makeCoordinateSystem(bench);
    Zyn::ZynSmartPointer<modeling::ZynIDisplacementConstraintBizLogicInterface> tool =
        toolService<modeling::ZynIDisplacementConstraintBizLogicInterface>("tool");
    host::EntityReferenceSequence face;
    EntityPointer made;
    modeling::ZynIDisplacementConstraintBizLogicInterface::Command creation;

    FramedPin() {
        face.push_back(plate.topFace());
        modeling::ConstraintParam values;
        values.name = "Framed";
        bench.act([&] {
            const auto chosen = listOf(system->getEntityReference());
            ASSERT_TRUE(
                tool->create("pinned", values, regions(), {}, standardSystem(chosen), made, creation).isOk());
            host::CommandProcessor::instance().handBack(creation);
        });
    }

    static Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> listOf(
        const host::EntityReference& one) {
        host::EntityReferenceSequence references;
        references.push_back(one);
        return Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(
            host::EntConvert::toEntRefList(references));
    }
    // The bundle names the list without holding it: the caller keeps it while the bundle is used.
    static Zyn::CmdParameters standardSystem(
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& chosen) {
        modeling::DataBunch extended;
        extended.setValue(modeling::loadevents::UseStandardCoordSysKey, true);
        extended.setValue(modeling::loadevents::SelectedStandardCoordSysKey, chosen);
        return extended.toCmdParams();
    }
    modeling::RegionParam regions() const { return {host::EntConvert::toEntRefList(face)}; }

    bool modify(const modeling::ConstraintParam& values, const Zyn::CmdParameters& extended) {
        modeling::ZynIDisplacementConstraintBizLogicInterface::Command command;
        bool done = false;
        bench.act([&] {
            done = tool->modify(Zyn::ZynIService(made), "pinned", values, regions(), {}, extended, command)
                       .isOk();
            host::CommandProcessor::instance().handBack(command);
        });
        return done;
    }
};

TEST(ConstraintRemoval, AConstraintInACoordinateSystemIsRemovedWithItsRegroupingAsOneStep) {
    FramedPin model;
    auto& bench = model.bench;
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(model.made);
    ASSERT_TRUE(event && event->getCoordinateSystem());
    EXPECT_EQ(model.creation->description(), icu::UnicodeString("UR Create Displacement Constraint"));
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    modeling::ZynIDisplacementConstraintBizLogicInterface::Command removal;
    bench.act([&] {
        ASSERT_TRUE(model.tool->remove({model.made}, removal).isOk());
        host::CommandProcessor::instance().handBack(removal);
    });
    auto* series = dynamic_cast<modeling::URSequence*>(removal.get());
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->size(), 2U);
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelConstraintEvent).empty());
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
}

// The orientation of an edited constraint: typed angles on a snapped kind are kept relative to the
// frame of its region; choosing a coordinate system of the model drops both; choosing something
// that is no coordinate system leaves the constraint with neither orientation nor system.
TEST(ConstraintEdit, TheOrientationFollowsTheChosenSystemOrTheTypedAngles) {
    FramedPin model;
    auto& bench = model.bench;
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(model.made);
    ASSERT_TRUE(event && event->getCoordinateSystem());
    const std::string before = bench.fingerprint();

    modeling::ConstraintParam angled;
    angled.name = "Framed";
    angled.alpha = modeling::SettedFloatValueWraper(true, 0.5, host::UnitCode::Angle);
    ASSERT_TRUE(model.modify(angled, {}));
    EXPECT_TRUE(event->hasOrientation());
    EXPECT_TRUE(event->hasSnapFrame());

    modeling::ConstraintParam plain;
    plain.name = "Framed";
    const auto system = FramedPin::listOf(model.system->getEntityReference());
    ASSERT_TRUE(model.modify(plain, FramedPin::standardSystem(system)));
    EXPECT_FALSE(event->hasOrientation());
    EXPECT_FALSE(event->hasSnapFrame());
    ASSERT_TRUE(event->getCoordinateSystem());

    const auto notASystem = FramedPin::listOf(model.plate.topFace());
    ASSERT_TRUE(model.modify(plain, FramedPin::standardSystem(notASystem)));
    EXPECT_FALSE(event->hasOrientation());
    EXPECT_FALSE(event->getCoordinateSystem());

    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(bench.undo());
    }
    EXPECT_EQ(bench.fingerprint(), before);
}

// An edit that lets go of the constraint's system files it among the unreferenced ones in the
// edit's step; undo and redo file it again each time.
TEST(ConstraintEdit, AnEditThatLetsGoOfTheSystemFilesItAmongTheUnreferencedOnes) {
    FramedPin model;
    auto& bench = model.bench;
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(model.made);
    ASSERT_TRUE(event && event->getCoordinateSystem());
    ASSERT_TRUE(orientation_test::filedAsReferenced(model.system));

    modeling::ConstraintParam plain;
    plain.name = "Framed";
    const auto notASystem = FramedPin::listOf(model.plate.topFace());
    ASSERT_TRUE(model.modify(plain, FramedPin::standardSystem(notASystem)));
    ASSERT_FALSE(event->getCoordinateSystem());
    EXPECT_FALSE(orientation_test::filedAsReferenced(model.system));
    ASSERT_TRUE(bench.undo());
    EXPECT_TRUE(orientation_test::filedAsReferenced(model.system));
    ASSERT_TRUE(bench.redo());
    EXPECT_FALSE(orientation_test::filedAsReferenced(model.system));
}

// Deleting the constraint from the browser lets its system go among the unreferenced ones in the
// deletion's step; undo and redo file it again each time.
TEST(ConstraintRemoval, DeletingAConstraintFromTheBrowserFilesItsSystemAmongTheUnreferencedOnes) {
    FramedPin model;
    auto& bench = model.bench;
    ASSERT_TRUE(orientation_test::filedAsReferenced(model.system));
    const std::size_t steps = bench.undoStack().undoCount();
    ASSERT_TRUE(bench.deleteEntity(model.made->getEntityReference()).isOk());
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelConstraintEvent).empty());
    EXPECT_FALSE(orientation_test::filedAsReferenced(model.system));
    ASSERT_TRUE(bench.undo());
    EXPECT_TRUE(orientation_test::filedAsReferenced(model.system));
    ASSERT_TRUE(bench.redo());
    EXPECT_FALSE(orientation_test::filedAsReferenced(model.system));
}

// The snap frame's orientation goes with it; an orientation held on its own stays.
TEST(ConstraintEdit, ClearingTheSnapOrientationKeepsAnOrientationOfItsOwn) {
    FramedPin model;
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(model.made);
    ASSERT_TRUE(event);
    const host::Matrix3 turned = host::UTMPosition(0.5, 0.0, 0.0).getMatrix3();
    model.bench.act([&] {
        event->clearSnapFrame();
        event->setOrientationMatrix(turned);
        event->clearSnapOrientation();
    });
    EXPECT_TRUE(event->hasOrientation());
    model.bench.act([&] {
        event->setSnapFrameMatrix(turned);
        event->clearSnapOrientation();
    });
    EXPECT_FALSE(event->hasOrientation());
    EXPECT_TRUE(event->hasSnapFrame());
    model.bench.act([&] { event->clearSnapFrame(); });
    EXPECT_FALSE(event->hasSnapFrame());
}

}  // namespace
