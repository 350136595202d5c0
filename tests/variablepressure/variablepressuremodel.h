#pragma once
// A workbench with a meshed plate and a variable pressure load on it, and the variable-pressure
// service of the loaded library, as the host's panel reaches it.

#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/variablepressure.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/mesh/meshbodyobject.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iw2propertychangehandlerinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynivariablepressureloadbizlogicinterface.h"
#include "tests/support/plates.h"
#include "tests/support/recordinghandler.h"
#include "tests/support/texts.h"

namespace vptest {

namespace modeling = drovek::vorla::plugin::modeling;
using Service = Zyn::ZynSmartPointer<modeling::ZynIVariablePressureLoadBizLogicInterface>;
using EventPointer = Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>;
using Numbers = Zyn::ZynSequence<std::int64_t>;

using testsupport::RecordingHandler;

// A row of one pressure over nodes (with no side) or over sides 0 of elements.
inline modeling::MeshPressureRecord row(modeling::MeshPressureItemKind kind, std::int64_t part,
                                        std::int64_t mesh, const std::vector<std::int64_t>& items,
                                        double pressure) {
    modeling::MeshPressureRecord made;
    made.field1 = part;
    made.field2 = static_cast<std::int32_t>(kind);
    for (const std::int64_t item : items) {
        made.intList1.push_back(mesh);
        made.intList2.push_back(item);
        if (kind != modeling::MeshPressureItemKind::Node) {
            made.intList3.push_back(0);
        }
        made.values.push_back(pressure);
    }
    return made;
}

struct VariablePressureModel : testsupport::MeshedPlate {
    VariablePressureModel() {
        const auto& arrays = mesh->mesh()->arrays();
        table.push_back(row(modeling::MeshPressureItemKind::Node, part(), meshId(),
                            {arrays.nodeIds[0], arrays.nodeIds[1]}, 1.5));
        table.push_back(
            row(modeling::MeshPressureItemKind::ElementSide, part(), meshId(), {arrays.elementIds[0]}, 4.0));
        load = bench.addVariablePressureLoad(u"VP", table);
    }

    std::int64_t part() const { return static_cast<std::int64_t>(plate.partId); }
    std::int64_t meshId() const { return static_cast<std::int64_t>(mesh->id()); }

    Service service() const {
        const auto registry = testsupport::as<modeling::ZynIBizLogicInterface>(bench.registry());
        return registry ? testsupport::as<modeling::ZynIVariablePressureLoadBizLogicInterface>(
                              registry->getFeatureService(host::commandname::VariablePressureLoadEditGesture))
                        : Service();
    }

    // The host asks the running tool to edit `entity`, as a double click in the browser does.
    void editRequest(host::ToolDriver& tool, const EventPointer& entity) {
        editRequest(tool, entity->getEntityReference());
    }
    void editRequest(host::ToolDriver& tool, const host::EntityReference& entity) {
        (void)tool.editFromBrowser(entity);
    }

    modeling::MeshPressureSequence table;
    EventPointer load;
};

}  // namespace vptest
