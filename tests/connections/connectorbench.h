#pragma once
// A plate with the connection tool's services as a user and its panel reach them through the loaded
// library: the panel data, the tool's service and its two rows of stage buttons, the connectors the
// model holds, and a spring made between two of the plate's corners with its stiffness typed into
// the panel.

#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/connections/connections.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/connections.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/iconnectiondatainterface.h"
#include "plugins/modelingplugin/api/iw2onestagebuttoninterface.h"
#include "plugins/modelingplugin/api/iw2twostagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniconnectionbizlogicinterface.h"

namespace connectortest {

namespace modeling = drovek::vorla::plugin::modeling;

namespace key = host::panelkey::connection;
inline constexpr const char* toolCommand = key::Panel;

template <class Interface>
Zyn::ZynSmartPointer<Interface> as(const Zyn::ZynIService& service) {
    Zyn::ZynSmartPointer<Interface> cast;
    cast.narrowFrom(service.target(), false);
    return cast;
}

// A stiffness as the panel takes it.
inline Zyn::ZynAny_22_3 typedStiffness(double value) {
    return Zyn::ZynAny_22_3(
        modeling::SettedFloatValueWraper(true, value, host::UnitCode::TranslationalStiffness));
}

struct ConnectorBench {
    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100, 50, 2});
    Zyn::ZynSmartPointer<modeling::IConnectionDataInterface> data;
    Zyn::ZynSmartPointer<modeling::ZynIConnectionBizLogicInterface> service;

    ConnectorBench() {
        const auto registry = as<modeling::ZynIBizLogicInterface>(bench.registry());
        data = as<modeling::IConnectionDataInterface>(registry->getFeatureDataService(toolCommand));
        service = as<modeling::ZynIConnectionBizLogicInterface>(registry->getFeatureService(toolCommand));
    }

    Zyn::ZynSmartPointer<modeling::IW2OneStageButtonInterface> firstEnd() const {
        return as<modeling::IW2OneStageButtonInterface>(Zyn::ZynIService(service));
    }
    Zyn::ZynSmartPointer<modeling::IW2TwoStageButtonInterface> secondEnd() const {
        return as<modeling::IW2TwoStageButtonInterface>(Zyn::ZynIService(service));
    }

    std::vector<Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface>> connectors() const {
        std::vector<Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface>> found;
        for (const auto& entity : host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
                 icu::UnicodeString(host::entitytype::Connection))) {
            found.push_back(as<modeling::IConnectionEntityInterface>(Zyn::ZynIService(entity)));
        }
        return found;
    }
    const host::ShownMessage& lastMessage() const { return bench.messages().back(); }

    // The tool as the host opens it on a connector the user double-clicked: told the connector to
    // edit first, then started.
    host::ToolDriver editor(const Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface>& connector) {
        return bench.startToolOn(
            toolCommand,
            as<drovek::vorla::appfw::IEntityInterface>(Zyn::ZynIService(connector))->getEntityReference());
    }

    // A spring of the given stiffness between the plate's first two corners, made at once; the
    // tool has ended again.
    Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface> makeSpring(double stiffness) {
        auto tool = bench.startTool(toolCommand);
        (void)tool.set(key::SpringStiffness, typedStiffness(stiffness));
        (void)tool.pick(plate.vertex(1));
        (void)tool.pick(plate.vertex(2));
        (void)tool.terminate();
        const auto made = connectors();
        return made.empty() ? Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface>() : made.back();
    }
};

}  // namespace connectortest
