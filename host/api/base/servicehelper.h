#pragma once
// The plug-in's way to the host's services. Each getter answers the service of the live host and
// is defined by the area that keeps the service, so that this header, which every area reaches,
// names the typed services by declaration only: a caller includes the service's own header
// (`host/api/entity/entityfactory.h`, `host/api/model/eommodel.h`, `host/api/session/persistence.h`).

#include "framework/bindings/zynsmartpointer.h"

namespace drovek::vorla::appfw {
class IEntityFactoryInterface;
class IRootManagerInterface;
}  // namespace drovek::vorla::appfw

namespace Zyn::PersistenceFW::CAEData {
class IModelInterface;
}  // namespace Zyn::PersistenceFW::CAEData

namespace Zyn::EOM {
class IEOMObjectFactoryInterface;
}  // namespace Zyn::EOM

namespace host {

class ServiceHelper {
  public:
    static Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityFactoryInterface> getEntityFactory();
    static Zyn::ZynSmartPointer<drovek::vorla::appfw::IRootManagerInterface> getRootManager();
    // The open persistence model, or an empty pointer when none is open. It answers the entity
    // object model's `IEOMModelInterface` too.
    static Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IModelInterface> getCurrentModel();
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectFactoryInterface> getEOMObjectFactory();
    // The application frame (IFrameworkAccessInterface): its settings, modes and option manager.
    static Zyn::ZynIService getFrameworkAccess();
    // The registry service of the loaded modeling library (ZynIBizLogicInterface), or empty.
    static Zyn::ZynIService getBizLogicService();
    // The selection manager (ISelectionManagerInterface) and the display data manager
    // (ZynIDisplay3DDataManagerInterface) of the live host's view.
    static Zyn::ZynIService getSelectionManager();
    static Zyn::ZynIService getDisplayDataManager();
    // The view's common service (ZynICommonServiceInterface): preview entities.
    static Zyn::ZynIService getCommonService();
    // The colours of new display objects (ZynIColorManagerInterface).
    static Zyn::ZynIService getColorManager();
    // The units service (ZynIUnitsInterface and IUnitsInterface, one object behind both names).
    static Zyn::ZynIService getUtilUnitsService();
    static Zyn::ZynIService getUnitsService();
    // The GUI executive (ZynIGuiExecutiveInterface): named notifications to the host's panels.
    static Zyn::ZynIService getGuiExeutive();
    // The transform plug-in's manipulator (ZynITransformServiceInterface).
    static Zyn::ZynIService getTransformService();
    // The relation from mesh nodes to the elements that use them
    // (ZynIInverseRelationshipHelperInterface, `host/api/mesh/femesh.h`).
    static Zyn::ZynIService getInverseRelationshipHelper();
    // The finite-element plug-in's business logic (ZynIFEMPluginBusLogicServiceInterface), which
    // hands out its element-quality logic.
    static Zyn::ZynIService getFEMBussinessLogic();
    // The finite-element plug-in's component access (ZynICompAccessInterface,
    // `host/api/mesh/femcompaccess.h`): its FE-mesh wrapper.
    static Zyn::ZynIService getFEMCompAccess();
    // The geometry session (ZynIGeomSessionInterface): the display colouring of bodies and faces.
    static Zyn::ZynIService getGeomSession();
    // The geometry plug-in's gesture commands (ZynIGeomPluginGesCommandsInterface,
    // `host/api/commands/geomcommands.h`): the flip of edges and faces.
    static Zyn::ZynIService getGeomCommandService();
    // The geometry kernel's query tool (TevkIQueryToolInterface): pieces by topology id, their
    // owners and their tessellation, and the 1-D profiles the kernel holds.
    static Zyn::ZynIService getTevkQueryTool();
    // The geometry kernel's session (ZynITevkSessionInterface, `host/api/geometry/profilekernel.h`):
    // the kernel's entities by key.
    static Zyn::ZynIService getTevkActiveSession();
    // The common geometry service (ZynIGeomCommonServiceInterface): the view's geometry session.
    static Zyn::ZynIService getGeomCommonService();
    // The section view (ZynISectionViewInterface) and the mesh plug-in's panel
    // (ZynIFEMPluginPMInterface).
    static Zyn::ZynIService getSectionViewService();
    static Zyn::ZynIService getFEMPMService();
    // The presentation models of the host's panels and menus, and their elements
    // (IPluginPMInterface, `host/api/panels/uielement.h`).
    static Zyn::ZynIService getPMService();
    // Makes entity-reference lists (IEntityReferenceListFactoryInterface).
    static Zyn::ZynIService getEntityRefListFactory();
    // The results of runs (ZynIResultAccessInterface, `host/api/results/resultaccess.h`).
    static Zyn::ZynIService getNalvResultsAccess();
    // The import of bulk-data decks (ZynIImportBulkInterface, `host/api/solver/zyniimportbulkinterface.h`).
    static Zyn::ZynIService getNalvImportBulk();
    // The shell plug-in's managers (IGetManagersInterface, `host/api/display/viewportmanager.h`): the
    // view's viewports and the attributes they keep of the entities they show.
    static Zyn::ZynIService getShellEntities();
    // The framework's event manager (IEventManagerInterface, `host/api/observers/plugineventmanager.h`):
    // publishes event records into the plug-in events the host keeps.
    static Zyn::ZynIService getEventManager();
    // The factory of the services the host's plug-in commands use
    // (ZynIPluginCommandsFactoryInterface, `host/api/commands/plugincommandsfactory.h`).
    static Zyn::ZynIService getCommandFactory();
    // What a file is called after its path (ZynIPathUtilsInterface, `host/api/base/pathutils.h`).
    static Zyn::ZynIService getPathUtils();
};

}  // namespace host
