#pragma once
// The blocks the sensor tests measure on, "Block A" at the origin and "Block B" beside it, each
// 100 by 50 by 40 and meshed by hexahedra, and the reads the tests make of the panel data and the
// sensors the model holds.

#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/sensors.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/sensors/pointsensors.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ipointsensordatainterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/support/texts.h"

namespace sensortest {

using testsupport::as;
using testsupport::entitiesOf;
namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::pointsensor;
using DataPointer = Zyn::ZynSmartPointer<modeling::IPointSensorDataInterface>;
using SensorPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointSensorInterface>;

inline constexpr double BlockLength = 100.0;
inline constexpr double BlockWidth = 50.0;
inline constexpr double BlockHeight = 40.0;
inline constexpr double BlockBOffset = 200.0;
inline constexpr std::uint32_t Divisions = 2;

struct SensorBlocks {
    SensorBlocks()
        : blockA(bench.addBlock("Block A", {BlockLength, BlockWidth, BlockHeight})),
          blockB(bench.addBlock("Block B", {BlockLength, BlockWidth, BlockHeight}, {BlockBOffset, 0.0, 0.0})),
          meshA(bench.meshHexes(blockA, Divisions, Divisions, Divisions)),
          meshB(bench.meshHexes(blockB, Divisions, Divisions, Divisions)) {}

    // The reference of the mesh's node at `index` in its arrays.
    static host::EntityReference node(const host::MeshBodyObject* mesh, std::uint32_t index) {
        return host::nodeReference(mesh->id(), mesh->mesh()->nodeId(index));
    }
    DataPointer data() const {
        const auto registry = as<modeling::ZynIBizLogicInterface>(bench.registry());
        return as<modeling::IPointSensorDataInterface>(registry->getFeatureDataService(key::Panel));
    }
    static std::vector<SensorPointer> sensors() {
        std::vector<SensorPointer> out;
        for (const auto& entity : entitiesOf(host::entitytype::PointSensor)) {
            out.push_back(as<Zyn::EOM::IEOMPointSensorInterface>(entity));
        }
        return out;
    }

    host::Workbench bench;
    host::BenchPart blockA;
    host::BenchPart blockB;
    host::MeshBodyObject* meshA;
    host::MeshBodyObject* meshB;
};

}  // namespace sensortest
