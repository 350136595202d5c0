#pragma once
// The gravity tool: one gravity load, a uniform acceleration of the whole model, from the gravity
// panel's values. It has no stages and no picks; Apply hands the panel's values to the host's
// entity creator `host::commandname::CreateGravityLoad`, which comes back to the tool's `create` to
// make the load and its undo command. A second road makes a load with the host's default options when the
// model has none.

#include <optional>

#include "framework/kernel/zynresult.h"
#include "host/api/commands/ientitycreator.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/loads/gravity/igravityloadbizlogic.h"

namespace drovek::vorla::plugin::modeling {

// The bundle entries of the gravity creator (`host::commandname::CreateGravityLoad`).
inline constexpr const char* GravityParamKey = "gLoadParaData";
inline constexpr const char* GravityAutoCreateKey = "autoCreate";

class GravityGestureHandler : public GestureEventHandlerImpl,
                              public IBizlogic,
                              public IGravityLoadBizlogic,
                              public host::IEntityCreator {
  public:
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

    GravityGestureHandler();
    ~GravityGestureHandler() override = default;

    BaseEntityPointer autoCreateGravityLoad() override;
    BaseEntityPointer create(const GravityLoadParaData& param, bool autoCreate, Command& outCommand) override;
    bool getDefaultParam(GravityLoadParaData& param) override;

    // The host's creator hands over its bundle: the record under "gLoadParaData" and the flag under
    // "autoCreate".
    Zyn::ZynIService createEntity(const DataBunch& bundle, Command& command) override;

    Zyn::ZynResult_22_3 onToolStart();
    Zyn::ZynResult_22_3 onSuspend();
    Zyn::ZynResult_22_3 onToolEnd();
    Zyn::ZynResult_22_3 onApply(const host::GestureEventParameter& event, const EntityList& selection);
    Zyn::ZynResult_22_3 onAdvance(const host::GestureEventParameter& event, const EntityList& selection);

    // The record of the panel's present values; empty, with an error message shown, when the panel
    // asks for a free vector that has fewer than three numbers.
    std::optional<GravityLoadParaData> readPanelParam() const;
};

}  // namespace drovek::vorla::plugin::modeling
