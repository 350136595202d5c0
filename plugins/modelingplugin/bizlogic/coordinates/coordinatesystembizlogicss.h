#pragma once
// The coordinate-system tool's service: it turns the parameters of the host's commands
// "CreateCoordinateSystem" and "EditCoordinateSystem" into model changes and hands back their
// undo commands. The registry files one instance under the tool's command names.

#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/coordinatesystembizlogicssbase.h"

namespace drovek::vorla::plugin::modeling {

class CoordinateSystemBizLogicSS final : public generated::CoordinateSystemBizLogicSSBase, public IBizlogic {
  public:
    explicit CoordinateSystemBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
        : generated::CoordinateSystemBizLogicSSBase(access) {}

    void setChangeNotification(bool enable) override { notifyOnChange_ = enable; }
    bool changeNotification() const { return notifyOnChange_; }

    // Framework exceptions on the way are logged and answered as failure without a command; the
    // failed command's journal scope then takes back what was half made.
    void create(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters, appfw::IEntities& entities,
                Command& command) override;
    void edit(Zyn::ZynResult_22_3& result, const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity,
              const Zyn::CmdParameters& parameters, Command& command) override;
    void remove(Zyn::ZynResult_22_3& result, const appfw::IEntities& entities, Command& command) override;

  private:
    Zyn::ZynResult_22_3 createSystem(const Zyn::CmdParameters& parameters, appfw::IEntities& entities,
                                     Command& command);
    static Zyn::ZynResult_22_3 editSystem(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity,
                                          const Zyn::CmdParameters& parameters, Command& command);
    static Zyn::ZynResult_22_3 removeSystems(const appfw::IEntities& entities, Command& command);

    bool notifyOnChange_ = true;
};

}  // namespace drovek::vorla::plugin::modeling
