#pragma once
// The component's registry service. When it is built it makes every feature object and feature service
// of the library once and files them under the command names by which the host's commands and tool
// panels ask for them, and it keeps the gesture factories, delete handlers and entity observers by
// name and type. The most recently built registry is the process-wide one behind getBizlogicFactory.

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <unicode/unistr.h>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/observers/entityobservermanager.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/bizlogic/generated/bizlogicbase.h"
#include "plugins/modelingplugin/bizlogic/registry/commandtable.h"
#include "plugins/modelingplugin/bizlogic/registry/frametables.h"

namespace drovek::vorla::plugin::modeling {

class BizLogic final : public generated::BizLogicBase, public IBizlogicFactory {
  public:
    explicit BizLogic(Zyn::Framework::ZynIFactoryAccess* access);
    // A registry filed from `tables` in place of the library's own rows.
    BizLogic(Zyn::Framework::ZynIFactoryAccess* access, const RegistryTables& tables);
    BizLogic(const BizLogic&) = delete;
    BizLogic& operator=(const BizLogic&) = delete;
    ~BizLogic() override;

    // The most recently built registry that is still alive, or null.
    static BizLogic* current() noexcept;

    // ZynIBizLogicInterface
    Zyn::ZynSmartPointer<ZynIModeAnalysisBizLogicInterface> getModeAnalysisBizLogic() override;
    Zyn::ZynSmartPointer<ZynIImportBDFBizLogicInterface> getImportBDFBizLogic() override;
    IBizlogicFactory* getBizlogicFactory() override;
    Zyn::ZynIService getFeatureService(std::string name) override;
    Zyn::ZynIService getFeatureDataService(std::string name) override;
    Zyn::ZynIService getObjectOrientationBizLogic() override;

    // ZynIBeamBizLogicInterface
    BeamSectionDataServiceBase* getBeamSectionDataService() override;

    // ZynIStageButtonBizLogicInterface
    StageButtonDataServiceBase* getStageButtonDataService(std::string name) override;

    // IBizlogicFactory
    host::EntityObserver* getEntityObserver(const icu::UnicodeString& type) override;
    host::GestureEventHandler* createGestureHandler(const std::string& gesture) override;
    void findGestureHandler(host::GestureEventHandler* handler) override;
    IBizlogic* getBizlogic(const std::string& name) override;
    IDeleteEntityBizlogic* getDeleteEntityHandler(const icu::UnicodeString& type) override;
    CoordiSysReparentingBizlogic* createCoordiSysReparentingBizlogic() override;
    IODMBizlogicForEntityUsage* getODMBizlogicForEntityUsage() override;

  private:
    // Makes this registry the process-wide service provider's source for as long as it lives.
    class ProviderRegistration {
      public:
        explicit ProviderRegistration(ZynIBizLogicServiceAccess* service);
        ProviderRegistration(const ProviderRegistration&) = delete;
        ProviderRegistration& operator=(const ProviderRegistration&) = delete;
        ~ProviderRegistration();

      private:
        ZynIBizLogicServiceAccess* service_;
    };

    // Makes this registry the process-wide one; withdraws it again unless a later one took its place.
    class CurrentRegistration {
      public:
        explicit CurrentRegistration(BizLogic* registry) noexcept;
        CurrentRegistration(const CurrentRegistration&) = delete;
        CurrentRegistration& operator=(const CurrentRegistration&) = delete;
        ~CurrentRegistration();

      private:
        BizLogic* registry_;
    };

    // The registry's registrations with the host's observer manager, each withdrawn when it goes.
    class ObserverRegistrations {
      public:
        ObserverRegistrations() = default;
        ObserverRegistrations(const ObserverRegistrations&) = delete;
        ObserverRegistrations& operator=(const ObserverRegistrations&) = delete;
        ~ObserverRegistrations();

        void add(host::EntityObserver* observer, const icu::UnicodeString& type);

      private:
        host::EntityObserverManager* manager_ = nullptr;
        std::vector<std::pair<host::EntityObserver*, icu::UnicodeString>> made_;
    };

    void fillGestureFactories(std::span<const GestureFactoryRow> rows);
    void fillCommandTables(std::span<const CommandRow> rows);
    void fillEntityObservers(std::span<const ObserverRow> rows);
    void fillDeleteHandlers(std::span<const DeleteHandlerRow> rows);

    // The members are released in the reverse order of their declaration: the observer registrations
    // first, the process-wide registry next, then the tables, the provider last.
    ProviderRegistration provider_;
    std::map<std::string, std::unique_ptr<IFactory<host::GestureEventHandler>>> gestureFactories_;
    std::set<host::GestureEventHandler*> createdHandlers_;
    std::map<std::string, Zyn::ZynIService> featureServices_;
    std::map<std::string, Zyn::ZynIService> panelDataServices_;
    Zyn::ZynSmartPointer<ZynIModeAnalysisBizLogicInterface> modeAnalysis_;
    Zyn::ZynSmartPointer<ZynIImportBDFBizLogicInterface> importBDF_;
    std::map<icu::UnicodeString, std::unique_ptr<IDeleteEntityBizlogic>> deleteHandlers_;
    std::map<std::string, std::shared_ptr<IBizlogic>> featureObjects_;
    std::map<icu::UnicodeString, std::shared_ptr<host::EntityObserver>> entityObservers_;
    CurrentRegistration current_;
    ObserverRegistrations registrations_;
};

}  // namespace drovek::vorla::plugin::modeling
