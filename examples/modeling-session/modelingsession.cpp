// Loads the plug-in through the framework's loader, as the host does, and prints what it publishes:
// its component information, its services with their names and interfaces, and which of the command
// names that the host's commands ask the registry for are filed, and in which table.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "framework/kernel/zynlibraryloader.h"
#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynibeambizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicserviceaccess.h"
#include "plugins/modelingplugin/api/zynistagebuttonbizlogicinterface.h"

namespace {

using drovek::vorla::plugin::modeling::IBizlogicFactory;
using drovek::vorla::plugin::modeling::ZynIBizLogicInterface;

constexpr const char* registryServiceName = "drovek.vorla.plugin.modeling.BizLogic";

// The command names under which the host's commands and panels ask the registry for its tools.
const char* const hostCommandNames[] = {
    "CreateStudy",
    "CreateModesScenario",
    "SetModelRep",
    "SetLoad",
    "SetConstraint",
    "CreateSequentialScenarios",
    "RunSeqScenario",
    "PressureLoadCommand",
    "PressureLoadEditGesture",
    "AssignPropertyCmd",
    "AssignProperty",
    "EditProperty",
    "AssignBeamCmd",
    "AssignBeam",
    "EditBeamAssignmentsCmd",
    "UnassignBeam",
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
    "CreateMaterialCmd",
    "CreateMaterial",
    "RemoveMaterial",
    "CloneMaterial",
    "CreateShellSectionCmd",
    "CreateShellSection",
    "RemoveShellSection",
    "CloneShellSection",
    "AnalysisReadinessCheck",
    "AddAsmRep",
    "AddAsmRepWithTie",
    "GravityLoadCommand",
    "CreateBeamShape",
    "CloneBeamShape",
    "RemoveBeamShape",
    "CreateBeamSpan",
    "CloneBeamSpan",
    "Show2DBeamSpan",
    "Show3DBeamSpan",
    "TiesToolProperty",
    "CreateGlueGestureCmd",
    "ODMVisibilityControlCmd",
    "InitDisplacementConstraintCmd",
    "DisplacementConstraintGestureCmd",
    "CreateDisplacementConstraintCmd",
    "InitEditDisplacementConstraintCmd",
    "EditDisplacementConstraintGestureCmd",
    "InitConnectionCmd",
    "ConnectionGestureCmd",
    "CreateConnectionCmd",
    "InitEditConnectionCmd",
    "EditConnGestureCmd",
    "InitEnforcedMotionCmd",
    "EnforcedMotionGestureCmd",
    "CreateEnforcedMotionCmd",
    "InitEditEnforcedMotionCmd",
    "EditEnforcedMotionGestureCmd",
    "InitSpan",
    "SpanGesture",
    "CreateSpan",
    "EditSpan",
    "InitCoordinateSystem",
    "CoordinateSystemGesture",
    "CreateCoordinateSystem",
    "EditCoordinateSystem",
    "InitJointCmd",
    "JointGestureCmd",
    "CreateJointCmd",
    "InitEditJointCmd",
    "EditJointCmd",
    "ShowExportScenarioSettings",
    "InitCoreSample",
    "CoreSampleGesture",
    "ObjectOrientationCmd",
    "ImportFerliskResultsCmd",
    "InitPointMass2Cmd",
    "PointMassGestureCmd",
    "CreatePointMassAndInertia",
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
    "CreateCompositePly",
    "ResetCompositeZoneLayer",
    "FlipCompositePanelDirection",
    "InitPointSensorCmd",
    "PointSensorCommand",
    "CreatePointSensor",
    "PointSensorEditGesture",
    "InitXSensorCmd",
    "XSensorCommand",
    "CreateXSensor",
    "XSensorEditGesture",
    "InitForceMomentCmd",
    "ForceMomentGestureCmd",
    "CreateForceMomentCmd",
    "CreateLoadDefinitionCmd",
    "RemoveLoadDefinitionCmd",
    "CloneLoadDefinitionCmd",
    "InitVariablePressureLoadCmd",
    "VariablePressureLoadEditGesture",
    "CreateDampingTable",
    "AssociateLoadConstraintSequence",
    "SimSettings_BizLogic",
    "EditFreqRespSimSetting",
    "CreateBucklingScenario",
    "CreateLinearStaticScenario",
    "InitDiscreteTie",
    "DiscreteTieGesture",
    "CreateDiscreteTie",
};

struct KnownInterface {
    const char* name;
    Zyn::ZynUUID id;
};

const KnownInterface registryInterfaces[] = {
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

void printServices(Zyn::Framework::ZynServicePublisher& publisher) {
    std::printf("\nServices\n");
    for (const auto& name : publisher.publishedNames()) {
        std::printf("  %s, made by %s\n", name.c_str(), publisher.getFactory(name)->getName().c_str());
    }
    Zyn::ZynResult_22_3 result;
    const Zyn::ZynIService registry = publisher.getService(registryServiceName, "", result);
    if (registry.isNull()) {
        std::printf("  the registry service could not be made: %s\n", result.message().c_str());
        return;
    }
    std::printf("  instance %s answers", registry->getName().c_str());
    for (const auto& known : registryInterfaces) {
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

void printCommandNames(Zyn::Framework::ZynServicePublisher& publisher) {
    Zyn::ZynResult_22_3 result;
    const Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry(
        publisher.getService(registryServiceName, "", result));
    IBizlogicFactory* factory = registry->getBizlogicFactory();
    std::vector<std::string> objects;
    std::vector<std::string> services;
    std::vector<std::string> dataServices;
    std::size_t unfiled = 0;
    for (const char* name : hostCommandNames) {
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
                std::size(hostCommandNames));
    print("feature objects", objects);
    print("feature services", services);
    print("panel data services", dataServices);
    std::printf("  not filed: %zu\n", unfiled);
}

}  // namespace

int main(int argc, char** argv) {
    (void)argv;
    if (argc > 1) {
        std::fprintf(stderr, "usage: modeling-session\n");
        return 2;
    }
    Zyn::Framework::ZynComponentLibrary library;
    if (!library.load(libraryPath())) {
        std::fprintf(stderr, "cannot load the plug-in: %s\n", library.error().c_str());
        return 1;
    }
    printComponentInformation(library);
    const auto publisher = Zyn::Framework::makeObject<Zyn::Framework::ZynServicePublisher>();
    const int started = library.init(publisher);
    std::printf("\nZyn_Comp_Init answered %d\n", started);
    if (started != 0) {
        return 1;
    }
    printServices(*publisher);
    printCommandNames(*publisher);
    library.unload();
    return 0;
}
