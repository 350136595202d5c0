// A modeling session in the embedded host. A workbench loads the plug-in through the framework's
// loader, as the host does, and the program prints what the plug-in publishes: its component
// information, its services with their names and interfaces, and which of the command names that
// the host's commands ask the registry for are filed, and in which table. Then the user models: a
// meshed plate, a gravity load applied from the gravity panel, the browser tree and the messages,
// a coordinate system, a tube sent from the beam-section panel with the section values the
// panel shows and a span of it, a solid plate's thickness measured on its mid-surface and assigned
// and then shown, and a composite panel with two plies; each with an undo and a redo whose
// fingerprints must match the model's before and after. Then the loads, constraints, connections,
// material and section, glue, tie, joint, point mass and sensor tools, a study with a linear-static
// and a modes scenario that are run, a frequency response with a damping table, the import of a
// bulk-data file, the browser tree, the session's messages and the readiness report; and the whole
// session undone to its first fingerprint and redone to its last. Given a bulk-data file, it imports
// the file instead and prints what the model then holds, or why the file was refused.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <exception>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/kernel/zynlibraryloader.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/display.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/readiness.h"
#include "host/api/keys/scenarios.h"
#include "host/api/keys/sensors.h"
#include "host/api/keys/spans.h"
#include "host/api/keys/thickness.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/gravityload.h"
#include "host/api/loads/regions.h"
#include "host/api/model/topokey.h"
#include "host/api/properties/properties.h"
#include "host/api/units/unitcodes.h"
#include "host/composites/compositepanel.h"
#include "host/display/displaystate.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/frameworkobject.h"
#include "host/panels/beamsectionpanel.h"
#include "host/properties/spanpanel.h"
#include "host/workbench/workbench.h"
#include "importsession.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynibeambizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicserviceaccess.h"
#include "plugins/modelingplugin/api/zynistagebuttonbizlogicinterface.h"
#include "readinesssession.h"
#include "toolsession.h"

namespace {

using drovek::vorla::plugin::modeling::IBizlogicFactory;
using drovek::vorla::plugin::modeling::ZynIBizLogicInterface;

// The command names under which the host's commands and panels ask the registry for its tools.
const char* const HostCommandNames[] = {
    host::commandname::CreateStudy,
    host::commandname::CreateModesScenario,
    host::commandname::SetModelRep,
    host::commandname::SetLoad,
    host::commandname::SetConstraint,
    host::commandname::CreateSequentialScenarios,
    host::commandname::RunSeqScenario,
    host::panelkey::pressure::Panel,
    host::commandname::PressureLoadEditGesture,
    host::panelkey::assignment::Panel,
    host::commandname::AssignProperty,
    host::commandname::EditProperty,
    host::panelkey::beamassignment::Panel,
    host::commandname::AssignBeam,
    host::commandname::EditBeamAssignmentsCmd,
    host::commandname::UnassignBeam,
    "CommonThicknessGesture",
    "AssignThickness",
    "EditThickness",
    "AutoAssignThickness",
    "SemiAutoAssignThickness",
    "RecalculateThickness",
    "RecalculateWholeThickness",
    "AssignConstantThickness",
    "RecalculateButtonExecute",
    "AssinThicknessInRecalculate",
    "CreateTaperSweptRefFaceAndPath",
    host::commandname::CreateMaterialCmd,
    host::commandname::CreateMaterial,
    host::commandname::RemoveMaterial,
    host::commandname::CloneMaterial,
    "CreateShellSectionCmd",
    "CreateShellSection",
    "RemoveShellSection",
    "CloneShellSection",
    host::commandname::AnalysisReadinessCheck,
    host::commandname::AddAsmRep,
    host::commandname::AddAsmRepWithTie,
    host::panelkey::gravity::Panel,
    "CreateBeamShape",
    "CloneBeamShape",
    "RemoveBeamShape",
    "CreateBeamSpan",
    "CloneBeamSpan",
    host::commandname::Show2DBeamSpan,
    host::commandname::Show3DBeamSpan,
    "TiesToolProperty",
    host::commandname::CreateGlueGestureCmd,
    host::commandname::ODMVisibilityControlCmd,
    host::commandname::InitDisplacementConstraintCmd,
    host::panelkey::constraint::Panel,
    host::commandname::CreateDisplacementConstraintCmd,
    host::commandname::InitEditDisplacementConstraintCmd,
    host::commandname::EditDisplacementConstraintGestureCmd,
    host::commandname::InitConnectionCmd,
    host::panelkey::connection::Panel,
    host::commandname::CreateConnectionCmd,
    host::commandname::InitEditConnectionCmd,
    host::commandname::EditConnGestureCmd,
    host::commandname::InitEnforcedMotionCmd,
    host::panelkey::enforcedmotion::Panel,
    host::commandname::CreateEnforcedMotionCmd,
    host::commandname::InitEditEnforcedMotionCmd,
    host::panelkey::enforcedmotion::EditPanel,
    "InitSpan",
    "SpanGesture",
    "CreateSpan",
    "EditSpan",
    host::panelkey::coordinatesystem::Panel,
    host::commandname::CoordinateSystemGesture,
    host::commandname::CreateCoordinateSystem,
    host::commandname::EditCoordinateSystem,
    "InitJointCmd",
    "JointGestureCmd",
    host::commandname::CreateJointCmd,
    "InitEditJointCmd",
    "EditJointCmd",
    host::commandname::ShowExportScenarioSettings,
    "InitCoreSample",
    "CoreSampleGesture",
    host::commandname::ObjectOrientationCmd,
    "ImportFerliskResultsCmd",
    "InitPointMass2Cmd",
    "PointMassGestureCmd",
    host::commandname::CreatePointMassAndInertia,
    "InitEditPointMassCmd",
    "EditPointMassGestureCmd",
    "InitInterfacePointCmd",
    "InterfacePointGestureCmd",
    "CreateInterfacePoint",
    "InitEditInterfacePointCmd",
    "EditInterfacePointGestureCmd",
    "InitComposite",
    "CompositeGesture",
    "CreateCompositePanel",
    host::commandname::CreateCompositePly,
    "ResetCompositeZoneLayer",
    "FlipCompositePanelDirection",
    "InitPointSensorCmd",
    host::commandname::PointSensorCommand,
    host::commandname::CreatePointSensor,
    "PointSensorEditGesture",
    "InitXSensorCmd",
    host::commandname::XSensorCommand,
    "CreateXSensor",
    "XSensorEditGesture",
    host::commandname::InitForceMomentCmd,
    host::panelkey::forcemoment::Panel,
    host::commandname::CreateForceMomentCmd,
    host::commandname::CreateLoadDefinitionCmd,
    host::commandname::RemoveLoadDefinitionCmd,
    host::commandname::CloneLoadDefinitionCmd,
    host::commandname::InitVariablePressureLoadCmd,
    host::commandname::VariablePressureLoadEditGesture,
    "CreateDampingTable",
    host::commandname::AssociateLoadConstraintSequence,
    host::commandname::SimSettingsBizLogic,
    host::commandname::EditFreqRespSimSetting,
    host::commandname::CreateBucklingScenario,
    host::commandname::CreateLinearStaticScenario,
    "InitDiscreteTie",
    "DiscreteTieGesture",
    host::commandname::CreateDiscreteTie,
};

struct KnownInterface {
    const char* name;
    Zyn::ZynUUID id;
};

const KnownInterface RegistryInterfaces[] = {
    {"ZynIBizLogicServiceAccess", drovek::vorla::plugin::modeling::ZynIBizLogicServiceAccess::identity.id},
    {"ZynIBizLogicInterface", ZynIBizLogicInterface::identity.id},
    {"ZynIBeamBizLogicInterface", drovek::vorla::plugin::modeling::ZynIBeamBizLogicInterface::identity.id},
    {"ZynIStageButtonBizLogicInterface",
     drovek::vorla::plugin::modeling::ZynIStageButtonBizLogicInterface::identity.id},
    {"ZynIServiceInfoInterface", Zyn::Framework::ZynIServiceInfoInterface::identity.id},
    {"ZynITypeProviderInterface", Zyn::Framework::Scripting::ZynITypeProviderInterface::identity.id},
};

std::string libraryPath() {
    const char* path = std::getenv("MODELING_BIZLOGIC_LIBRARY");
    return path != nullptr ? path : MODELING_BIZLOGIC_PATH;
}

void printComponentInformation(const Zyn::Framework::ZynComponentLibrary& library) {
    std::printf("Component information\n");
    std::string keys = library.info("?");
    keys += ",VersionNumbers";
    std::size_t start = 0;
    while (start <= keys.size()) {
        const std::size_t end = std::min(keys.find(',', start), keys.size());
        const std::string key = keys.substr(start, end - start);
        std::printf("  %-20s %s\n", key.c_str(), library.info(key).c_str());
        start = end + 1;
    }
}

void printServices(Zyn::Framework::ZynIServicePublisherInterface& publisher) {
    std::printf("\nServices\n");
    for (const auto& name : publisher.publishedNames()) {
        std::printf("  %s, made by %s\n", name.c_str(), publisher.getFactory(name)->getName().c_str());
    }
    Zyn::ZynResult_22_3 result;
    const Zyn::ZynIService registry =
        publisher.getService(drovek::vorla::plugin::modeling::RegistryServiceName, "", result);
    if (registry.isNull()) {
        std::printf("  the registry service could not be made: %s\n", result.message().c_str());
        return;
    }
    std::printf("  instance %s answers", registry->getName().c_str());
    for (const auto& known : RegistryInterfaces) {
        void* part = nullptr;
        if (registry->getInterface(known.id, &part) == Zyn::ZynInterfaceFound) {
            std::printf(" %s", known.name);
        }
    }
    std::printf("\n");
    const Zyn::ZynSmartPointer<Zyn::Framework::Scripting::ZynITypeProviderInterface> types(registry);
    Zyn::ZynSequence<Zyn::ZynTypeCode_22_3> codes;
    types->getTypeCodes(codes);
    std::printf("  type codes for scripting: %zu\n", codes.size());
}

void printCommandNames(Zyn::Framework::ZynIServicePublisherInterface& publisher) {
    Zyn::ZynResult_22_3 result;
    const Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry(
        publisher.getService(drovek::vorla::plugin::modeling::RegistryServiceName, "", result));
    IBizlogicFactory* factory = registry->getBizlogicFactory();
    std::vector<std::string> objects;
    std::vector<std::string> services;
    std::vector<std::string> dataServices;
    std::size_t unfiled = 0;
    for (const char* name : HostCommandNames) {
        const bool object = factory != nullptr && factory->getBizlogic(name) != nullptr;
        const bool service = !registry->getFeatureService(name).isNull();
        const bool data = !registry->getFeatureDataService(name).isNull();
        if (service) {
            services.emplace_back(name);
        } else if (object) {
            objects.emplace_back(name);
        }
        if (data) {
            dataServices.emplace_back(name);
        }
        unfiled += (object || service || data) ? 0 : 1;
    }
    const auto print = [](const char* table, const std::vector<std::string>& names) {
        std::printf("  %s: %zu\n", table, names.size());
        for (const auto& name : names) {
            std::printf("    %s\n", name.c_str());
        }
    };
    std::printf("\nCommand names the registry files (of %zu the host asks for)\n",
                std::size(HostCommandNames));
    print("feature objects", objects);
    print("feature services", services);
    print("panel data services", dataServices);
    std::printf("  not filed: %zu\n", unfiled);
}

// Where the session's coordinate system is typed.
constexpr double SystemX = 10.0;
constexpr double SystemY = 20.0;
constexpr double SystemZ = 30.0;

// The gravity panel's values of the session: "g", an acceleration of -9.81 along -Y.
constexpr double PanelAcceleration = -9.81;
constexpr int AccelerationMode = 1;
constexpr int MinusY = 3;
// The plate and its mesh.
constexpr double PlateLength = 100.0;
constexpr double PlateWidth = 50.0;
constexpr std::int32_t TubeForm = 1;
constexpr double TubeOuterRadius = 5.0;
constexpr double TubeInnerRadius = 4.0;
constexpr double PlateThickness = 2.0;
constexpr std::uint32_t ElementsAlong = 20;
constexpr std::uint32_t ElementsAcross = 10;

std::string text(const icu::UnicodeString& value) {
    std::string out;
    return value.toUTF8String(out);
}

void printIndented(const std::string& lines) {
    std::size_t start = 0;
    while (start < lines.size()) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        std::printf("  %s\n", lines.substr(start, end - start).c_str());
        start = end + 1;
    }
}

// The gravity loads as the model holds them.
void printGravityLoads() {
    const auto loads = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(host::entitytype::GravityLoad));
    for (const auto& entity : loads) {
        Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IGravityEntityInterface> load;
        load.narrowFrom(entity.target(), false);
        if (!load) {
            continue;
        }
        const auto direction = load->getDirection();
        std::printf("  gravity load %s: acceleration %g (unit %u) along (%g, %g, %g), direction index %d\n",
                    text(load->getName()).c_str(), load->getMagnitude().value, load->getMagnitude().unitCode,
                    direction.x, direction.y, direction.z, load->getDirectionIndex());
    }
}

// Answers whether undo and redo gave back the model from before and after the load.
bool runGravitySession(host::Workbench& bench) {
    std::printf("\nModeling session\n");
    const auto plate = bench.addPlate("Plate", {PlateLength, PlateWidth, PlateThickness});
    const auto top =
        host::TopoKey::fromPacked(plate.bodyId, static_cast<std::uint32_t>(plate.topFace().subId()));
    const host::MeshBodyObject* mesh = bench.meshQuads(plate, top.id.index, ElementsAlong, ElementsAcross);
    std::printf("  plate %g x %g x %g meshed with %u quadrilaterals\n", PlateLength, PlateWidth,
                PlateThickness, mesh->mesh()->elementCount());
    const std::string before = bench.fingerprint();

    auto tool = bench.startTool(host::panelkey::gravity::Panel);
    tool.set("Gravity_Name_Value", "g");
    tool.set("Gravity_UnitValue", AccelerationMode);
    tool.set("Gravity_AccelerationValue", Zyn::ZynAny_22_3(drovek::vorla::plugin::modeling::SettedFloatValue(
                                              PanelAcceleration, host::UnitCode::Acceleration)));
    tool.set("Gravity_DirectionValue", MinusY);
    std::printf("  gravity panel: name g, acceleration %g, direction -Y; Apply\n", PanelAcceleration);
    tool.apply();
    tool.terminate();
    const std::string after = bench.fingerprint();
    printGravityLoads();

    std::printf("\nBrowser\n");
    printIndented(host::describeBrowser());
    std::printf("\nMessages\n");
    printIndented(bench.describeMessages());
    std::printf("\nUndo list: %s\n", text(bench.undoStack().undoLabel()).c_str());

    const bool undone = bench.undo() && bench.fingerprint() == before;
    std::printf("  undo: the fingerprint %s the one before the load\n", undone ? "matches" : "DIFFERS FROM");
    const bool redone = bench.redo() && bench.fingerprint() == after;
    std::printf("  redo: the fingerprint %s the one after the load\n", redone ? "matches" : "DIFFERS FROM");
    return undone && redone && before != after;
}

// The coordinate systems as the model holds them.
void printCoordinateSystems() {
    for (const char16_t* type :
         {host::entitytype::CoordSystemCartesian, host::entitytype::CoordSystemCylindrical,
          host::entitytype::CoordSystemSpherical}) {
        for (const auto& entity :
             host::ServiceHelper::getEntityFactory()->getEntitiesOfType(icu::UnicodeString(type))) {
            host::CoordinateHelper::SystemPointer system;
            system.narrowFrom(entity.target(), false);
            const auto origin = host::CoordinateHelper::getOrigin(system);
            const auto angles = host::CoordinateHelper::getEulerAngles(system);
            std::printf("  coordinate system %s: type %d at (%g, %g, %g), Euler angles",
                        text(entity->getName()).c_str(), host::CoordinateHelper::getType(system), origin.x,
                        origin.y, origin.z);
            for (const auto& angle : angles) {
                std::printf(angle.isSet ? " %g" : " unset", angle.value.value);
            }
            std::printf("\n");
        }
    }
}

// Answers whether a coordinate system typed into the tool's panel was made, and undo and redo gave
// back the model from before and after it.
bool runCoordinateSystemSession(host::Workbench& bench) {
    const std::string before = bench.fingerprint();
    auto tool = bench.startTool(host::panelkey::coordinatesystem::Panel);
    tool.set(host::panelkey::coordinatesystem::AutoApplied, false);
    Zyn::ZynSequence<double> origin;
    for (const double coordinate : {SystemX, SystemY, SystemZ}) {
        origin.push_back(coordinate);
    }
    tool.set(host::panelkey::coordinatesystem::Point, Zyn::ZynAny_22_3(origin));
    std::printf("\n  coordinate-system panel: manual mode, origin (%g, %g, %g); Apply\n", SystemX, SystemY,
                SystemZ);
    tool.apply();
    tool.terminate();
    const std::string after = bench.fingerprint();
    printCoordinateSystems();
    std::printf("  messages: %s\n", bench.messages().empty() ? "" : bench.messages().back().key.c_str());
    const bool undone = bench.undo() && bench.fingerprint() == before;
    const bool redone = bench.redo() && bench.fingerprint() == after;
    std::printf("  undo and redo of the system: the fingerprints %s\n",
                undone && redone ? "match" : "DIFFER");
    return undone && redone && before != after;
}

// Answers whether a tube sent from the beam-section panel was made with the section values the
// panel shows, and undo and redo gave back the model from before and after it.
bool runBeamShapeSession(host::Workbench& bench) {
    namespace modeling = drovek::vorla::plugin::modeling;
    host::BeamSectionPanel panel;
    if (!panel.attach()) {
        std::printf("\n  the library offers no beam section data service\n");
        return false;
    }
    const std::string before = bench.fingerprint();
    modeling::BeamShapeRecord tube;
    tube.kind = modeling::beamshapekind::Standard;
    tube.subType = TubeForm;
    tube.name = L"TUBE-5";
    tube.dimensions = {TubeOuterRadius, TubeInnerRadius};
    bench.act([&] { panel.service()->submitShape(tube); });
    const std::string after = bench.fingerprint();
    const auto shapes = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(host::entitytype::BeamShapeStandard));
    if (shapes.empty()) {
        std::printf("\n  no beam shape was made\n");
        return false;
    }
    panel.service()->selectShape(static_cast<std::uint32_t>(shapes[0]->getEntityReference().objectId()));
    const modeling::BeamShapeRecord shown = panel.service()->getSelectedShape();
    std::printf("\n  beam-section panel: TUBE outer radius %g, inner radius %g; the selected shape shows\n",
                TubeOuterRadius, TubeInnerRadius);
    std::printf("  area %.6f, I1 %.6f, I2 %.6f, I12 %.6f, torsional stiffness %.6f\n",
                shown.areaOfCrossSection, shown.areaMomentOfInertiaInPlane1,
                shown.areaMomentOfInertiaInPlane2, shown.areaProductOfInertia, shown.torsionalStiffness);
    std::printf("  centroid (%g, %g), shear centre (%g, %g), angle %g\n", shown.centroid.x, shown.centroid.y,
                shown.shearCenterLocation.x, shown.shearCenterLocation.y, shown.sectionAngle);
    panel.detach();
    const bool undone = bench.undo() && bench.fingerprint() == before;
    const bool redone = bench.redo() && bench.fingerprint() == after;
    std::printf("  undo and redo of the shape: the fingerprints %s\n", undone && redone ? "match" : "DIFFER");
    return undone && redone && shown.sectionValuesSet == 1;
}

// Where the frame of the span session stands, away from the other sessions' parts.
constexpr double FrameY = -200.0;
constexpr double FrameSide = 10.0;

// Answers whether a span of the session's tube, applied from the span panel along a picked edge, was
// made, and undo and redo gave back the model from before and after it.
bool runSpanSession(host::Workbench& bench) {
    const auto frame = bench.addBlock("Frame", {PlateLength, FrameSide, FrameSide}, {0, FrameY, 0});
    const auto shapes = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(host::entitytype::BeamShapeStandard));
    if (shapes.empty() || !host::SpanPanel::open()) {
        std::printf("\n  no tube or no span tool for the span session\n");
        return false;
    }
    auto tool = bench.startTool(host::commandname::span::Init);
    const auto tubeId = static_cast<std::int32_t>(shapes[0]->getEntityReference().objectId());
    (void)host::SpanPanel::change("name", [](host::SpanPanel::Data& data) { data.name = L"Span-1"; });
    (void)host::SpanPanel::change(host::panelkey::span::ShapeA,
                                  [tubeId](host::SpanPanel::Data& data) { data.BeamShapeItemA = tubeId; });
    const bool picked = tool.pick(frame.edge(1)).isOk();
    const std::string before = bench.fingerprint();
    (void)host::SpanPanel::change(host::panelkey::span::ApplyCommand, [](host::SpanPanel::Data&) {});
    const std::string after = bench.fingerprint();
    const auto spans = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(host::entitytype::BeamSpan));
    std::string name;
    if (!spans.empty()) {
        spans[0]->getName().toUTF8String(name);
    }
    std::printf("\n  span tool: %zu span \"%s\" of the tube along an edge of the frame\n", spans.size(),
                name.c_str());
    (void)tool.terminate();
    host::SpanPanel::close();
    const bool undone = bench.undo() && bench.fingerprint() == before;
    const bool redone = bench.redo() && bench.fingerprint() == after;
    std::printf("  undo and redo of the span: the fingerprints %s\n", undone && redone ? "match" : "DIFFER");
    return picked && undone && redone && spans.size() == 1;
}

// Where the solid of the thickness session stands, away from the plate of the gravity session, and
// how far its mid-surface lies above its middle.
constexpr double SolidY = 200.0;
constexpr double MidAboveMiddle = 0.25;
constexpr double MaximumThickness = 5.0;
constexpr double ThicknessTolerance = 0.1;

// Answers whether a solid plate's thickness, measured on its meshed mid-surface, became a shell
// section, and undo and redo gave back the model from before and after it.
// Answers whether the display menu's show-thickness button coloured every element of the mesh by its
// thickness, took the colours away again when unchecked, and left the model as it was.
bool showThicknessOf(host::Workbench& bench, const host::MeshBodyObject& mesh) {
    const std::string before = bench.fingerprint();
    const auto painted = [&mesh] {
        return host::DisplayState::instance().contour().paintedElementCount(mesh.id());
    };
    bench.pressShowThicknessButton(true);
    const std::size_t shown = painted();
    bench.pressShowThicknessButton(false);
    const std::size_t left = painted();
    const std::uint32_t elements = mesh.mesh()->elementCount();
    std::printf("  show-thickness button: %zu of %u elements coloured; unchecked, %zu\n", shown, elements,
                left);
    return shown == elements && left == 0 && bench.fingerprint() == before;
}

bool runThicknessSession(host::Workbench& bench) {
    namespace modeling = drovek::vorla::plugin::modeling;
    namespace panel = host::panelkey::thickness;
    const auto solid =
        bench.addPlate("Solid", {PlateLength, PlateWidth, PlateThickness}, {0, SolidY, -PlateThickness / 2});
    const auto mid = bench.addSheet("Mid", {PlateLength, PlateWidth}, {0, SolidY, MidAboveMiddle});
    const auto face =
        host::TopoKey::fromPacked(mid.bodyId, static_cast<std::uint32_t>(mid.topFace().subId()));
    const auto* mesh = bench.meshQuads(mid, face.id.index, ElementsAlong, ElementsAcross);
    const std::string before = bench.fingerprint();
    // The thickness tool: its options typed, the mid-surface picked and confirmed, then the solid.
    auto tool = bench.startTool(host::commandname::thickness::Gesture);
    tool.set(panel::Name, "Solid shell");
    tool.set(panel::MaxThickness,
             Zyn::ZynAny_22_3(modeling::SettedFloatValue(MaximumThickness, host::UnitCode::Length)));
    tool.set(panel::Tolerance,
             Zyn::ZynAny_22_3(modeling::SettedFloatValue(ThicknessTolerance, host::UnitCode::Length)));
    const bool assigned = tool.pick(mid.topFace()).isOk() && tool.confirm().isOk() &&
                          tool.pick(solid.bodyRef()).isOk() && tool.confirm().isOk();
    tool.terminate();
    const std::string after = bench.fingerprint();
    const auto sections = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(host::entitytype::ShellSectionProperty));
    Zyn::ZynSmartPointer<modeling::IShellSectionPropertyEntityInterface> section;
    if (!sections.empty()) {
        section.narrowFrom(sections[sections.size() - 1].target(), false);
    }
    if (!assigned || section.isNull()) {
        std::printf("\n  the thickness of the solid was not assigned\n");
        return false;
    }
    std::printf(
        "\n  thickness tool: the mid-surface picked and confirmed, then the solid: solid plate %g thick, "
        "mid-surface %g above its middle, shell section %s thickness %g, offset %g\n",
        PlateThickness, MidAboveMiddle, text(section->getName()).c_str(), section->getThickness().value,
        section->getOffset().value);
    const bool undone = bench.undo() && bench.fingerprint() == before;
    const bool redone = bench.redo() && bench.fingerprint() == after;
    std::printf("  undo and redo of the thickness: the fingerprints %s\n",
                undone && redone ? "match" : "DIFFER");
    return undone && redone && showThicknessOf(bench, *mesh);
}

// The zones of the sheet's panel: each with its faces and its plies.
void printZones(const host::BenchPart& sheet) {
    for (const auto& object : host::pointerTo<Zyn::EOM::IEOMObjectInterface>(sheet.body)
                                  ->getReferencingObjects(host::objectclass::LayeredPanel)) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface> panel;
        panel.narrowFrom(object.target(), false);
        std::printf("  panel %s\n", text(panel->getName()).c_str());
        for (const auto& zone : panel->getZones()) {
            Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> region;
            region.narrowFrom(zone->getRegion().target(), false);
            std::printf("    %s: faces", text(zone->getName()).c_str());
            for (const auto& face : region ? region->getEntities() : host::EntityReferenceSequence()) {
                std::printf(" %u", host::TopoKey::fromPacked(face.objectId(),
                                                             static_cast<std::uint32_t>(face.subId()))
                                       .id.index);
            }
            std::printf(", plies");
            for (const auto& ply : zone->getPlies()) {
                std::printf(" %s", text(ply->getName()).c_str());
            }
            std::printf("\n");
        }
    }
}

// Answers whether a sheet of four faces became a panel with two plies, each its own step, and undo
// and redo of the plies, one at a time, gave back the model from before, between and after them.
bool runCompositeSession(host::Workbench& bench) {
    constexpr std::uint32_t SheetFaces = 4;
    const auto sheet = bench.addStrip("Sheet", {4.0, 1.0}, SheetFaces, {0.0, 200.0, 0.0});
    auto tool = bench.startTool(host::commandname::InitComposite);
    host::CompositePanel::open();
    std::printf(
        "\n  composite tool: pick the sheet and confirm; on the ply tab, add a ply to faces 1 and 2, then "
        "one to faces 2 and 3\n");
    tool.pick(sheet.bodyRef());
    tool.confirm();
    const auto fire = [&](const char* name, auto&& change) {
        bench.act([&] {
            change(host::CompositePanel::instance().getData());
            host::CompositePanel::fire(name);
        });
    };
    fire(host::compositeevent::ActiveTabIndex, [](auto& record) { record.activeTabIndex = 1; });
    // Each ply: its faces picked, then its thickness and the button that adds it.
    const auto addPly = [&](std::uint32_t first, std::uint32_t second) {
        fire(host::compositeevent::AddingPly, [](auto& record) { record.addingPly = true; });
        tool.pick(sheet.face(first));
        tool.pick(sheet.face(second));
        fire(host::compositeevent::AddPlyCommand, [](auto& record) { record.plyThickness = {true, 0.25}; });
        // The ply's faces leave the selection before the next ply's are picked.
        (void)tool.deselectInBrowser({sheet.face(first), sheet.face(second)});
    };
    const std::string before = bench.fingerprint();
    addPly(1, 2);
    const std::string one = bench.fingerprint();
    addPly(2, 3);
    const std::string after = bench.fingerprint();
    tool.terminate();
    printZones(sheet);
    const bool undone =
        bench.undo() && bench.fingerprint() == one && bench.undo() && bench.fingerprint() == before;
    std::printf("  undo of the plies:\n");
    printZones(sheet);
    const bool redone =
        bench.redo() && bench.fingerprint() == one && bench.redo() && bench.fingerprint() == after;
    std::printf("  undo and redo of the plies: the fingerprints %s\n", undone && redone ? "match" : "DIFFER");
    return undone && redone && before != one && one != after;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: modeling-session [bulk-data file]\n");
        return 2;
    }
    try {
        host::Workbench bench(libraryPath());
        if (argc == 2) {
            return runImportSession(bench, argv[1]) ? 0 : 1;
        }
        printComponentInformation(bench.library());
        std::printf("\nZyn_Comp_Init answered %d\n", bench.initResult());
        printServices(*bench.publisher());
        printCommandNames(*bench.publisher());
        const std::string first = bench.fingerprint();
        const bool gravity = runGravitySession(bench);
        const bool coordinates = runCoordinateSystemSession(bench);
        const bool beams = runBeamShapeSession(bench) && runSpanSession(bench);
        const bool thickness = runThicknessSession(bench);
        const bool composites = runCompositeSession(bench);
        const bool tools = runToolSession(bench);
        // The sample deck, imported as the import panel imports a file, among the session's own parts.
        std::printf("\n");
        const bool imported = runImportSession(bench, SESSION_DECK_PATH);
        std::printf("\nBrowser\n");
        printIndented(host::describeBrowser());
        std::printf("\nMessages of the session\n");
        printIndented(bench.describeMessages());
        const bool readiness = runReadinessSession(bench);
        const bool whole = undoAndRedoTheWholeSession(bench, first, bench.fingerprint());
        return gravity && coordinates && beams && thickness && composites && tools && imported && readiness &&
                       whole
                   ? 0
                   : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "the session could not run: %s\n", failure.what());
        return 1;
    }
}
