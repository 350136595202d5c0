#pragma once
// The force/moment tool started on a meshed plate, as the tests of the tool drive it, with the
// values they type and the reads they make of the model.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/loads/loadevents.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/units/unitcodes.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace fmtest {

using testsupport::as;
using testsupport::entitiesOf;
using testsupport::text;
using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::forcemoment;
using Value = modeling::SettedFloatValueWraper;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using EventPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>;

inline Zyn::ZynAny_22_3 force(double value) {
    return Zyn::ZynAny_22_3(Value(true, value, host::UnitCode::Force));
}

inline Zyn::ZynAny_22_3 point(double x, double y, double z) {
    Zyn::ZynSequence<double> numbers;
    numbers.push_back(x);
    numbers.push_back(y);
    numbers.push_back(z);
    return Zyn::ZynAny_22_3(numbers);
}

inline double definitionValue(const EventPointer& event, const char* component) {
    const auto set = event->getLoadDefinitionSet();
    const EntityPointer definition =
        host::ServiceHelper::getEntityFactory()->getEntityForObject(set->getDefinitions()[0]);
    Zyn::ZynAny_22_3 value;
    Value out;
    (void)definition->getProperty(component, value);
    (void)(value >>= out);
    return out.value.value;
}

inline EventPointer onlyLoad() {
    const auto events = entitiesOf(host::entitytype::ModelLoadEventForceMoment);
    return events.size() == 1 ? as<Zyn::EOM::IEOMModelLoadEventInterface>(events[0]) : EventPointer();
}

inline const host::ShownMessage* lastMessage(host::Workbench& bench) {
    return bench.messages().empty() ? nullptr : &bench.messages().back();
}

// A meshed plate and the force/moment tool started on it.
struct ForceMomentTool : testsupport::MeshedPlate {
    ForceMomentTool() : tool(start({})) {}
    // `prepare` adds to the model what must be there before the tool starts.
    explicit ForceMomentTool(const std::function<void(host::Workbench&)>& prepare) : tool(start(prepare)) {}
    host::ToolDriver start(const std::function<void(host::Workbench&)>& prepare) {
        if (prepare) {
            prepare(bench);
        }
        return bench.startTool(key::Panel);
    }
    Zyn::ZynSmartPointer<modeling::IForceMomentParamInterface> param() const {
        const auto registry = as<modeling::ZynIBizLogicInterface>(bench.registry());
        return as<modeling::IForceMomentParamInterface>(registry->getFeatureDataService(key::Panel));
    }
    Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> stageButtons() const {
        return as<modeling::IW2StageButtonInterface>(host::RegistryAccess::featureService(key::Panel));
    }
    static const std::string& filter() { return host::SelectFilter::instance().filterName(); }
    static const std::string& instruction() { return host::AtMouseInstruction::instance().key(); }
    // A load through a remote point, FX 10 on the top face, waiting for its remote point.
    void awaitRemotePoint() {
        ASSERT_TRUE(tool.set(key::Approach, true).isOk());
        ASSERT_TRUE(tool.set(key::FX, force(10.0)).isOk());
        ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
        bench.act([&] { stageButtons()->stageButtonPressed(1); });
    }
    // The Tip load of the first journey: FX 100 on a vertex.
    void makeTip() {
        ASSERT_TRUE(tool.set(key::Name, "Tip").isOk());
        ASSERT_TRUE(tool.set(key::FX, force(100.0)).isOk());
        ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
        ASSERT_TRUE(tool.apply().isOk());
    }

    host::ToolDriver tool;
};

}  // namespace fmtest
