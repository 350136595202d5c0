#pragma once
// What the enforced-motion tests share: the tool and its panel data as the loaded library holds
// them, the entities of a type, and the panel's numbers.

#include <stdexcept>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/session/persistence.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ienforcedmotiondatainterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynienforcedmotionbizlogicinterface.h"
#include "tests/support/texts.h"

namespace motiontest {

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::enforcedmotion;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using modeling::SettedFloatValueWraper;

inline constexpr const char* toolCommand = host::panelkey::enforcedmotion::Panel;

using testsupport::as;
using testsupport::entitiesOf;
using testsupport::utf8;

inline Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registryOf(const host::Workbench& bench) {
    return as<modeling::ZynIBizLogicInterface>(bench.registry());
}

inline Zyn::ZynSmartPointer<modeling::ZynIEnforcedMotionBizLogicInterface> motionService(
    const host::Workbench& bench) {
    return as<modeling::ZynIEnforcedMotionBizLogicInterface>(
        registryOf(bench)->getFeatureService(toolCommand));
}

// The tool's stage as the user sees it: the pick filter each stage sets, and the selection the
// picked-regions stage keeps.
inline std::string filterName() {
    return host::SelectFilter::instance().filterName();
}

inline std::size_t selectedCount() {
    return host::SelectionState::instance().selection().size();
}

inline Zyn::ZynSmartPointer<modeling::IEnforcedMotionDataInterface> motionData(const host::Workbench& bench) {
    return as<modeling::IEnforcedMotionDataInterface>(registryOf(bench)->getFeatureDataService(toolCommand));
}

inline Zyn::ZynAny_22_3 translation(double value) {
    return Zyn::ZynAny_22_3(SettedFloatValueWraper(true, value, host::UnitCode::Force));
}

inline Zyn::ZynAny_22_3 rotation(double value) {
    return Zyn::ZynAny_22_3(SettedFloatValueWraper(true, value, host::UnitCode::Moment));
}

}  // namespace motiontest
