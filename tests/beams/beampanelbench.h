#pragma once
// A workbench with the host's beam-section panel attached to the loaded library's beam section
// data service, and what the beam tests do through it as the user does: a standard shape sent from
// the panel, the shapes of the model, and the records the panel takes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/beams.h"
#include "host/panels/beamsectionpanel.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/beamsectiondataservicebase.h"
#include "tests/support/texts.h"

namespace beamtests {

namespace modeling = drovek::vorla::plugin::modeling;
using Standard = Zyn::ZynSmartPointer<modeling::IBeamShapeStandardEntityInterface>;

inline constexpr std::int32_t tubeForm = 1;
inline constexpr std::int32_t iForm = 4;
inline const std::vector<double> iHundred{10, 5, 5, 1, 1, 1};

inline modeling::BeamShapeRecord standardRecord(std::int32_t form, const std::wstring& name,
                                                const std::vector<double>& dimensions) {
    modeling::BeamShapeRecord record;
    record.kind = modeling::beamshapekind::Standard;
    record.subType = form;
    record.name = name;
    record.dimensions = dimensions;
    record.loadInputSet = 1;
    record.loadInput = 1;
    return record;
}

struct BeamPanelBench {
    host::Workbench bench;
    host::BeamSectionPanel panel;

    BeamPanelBench() { EXPECT_TRUE(panel.attach()); }

    modeling::BeamSectionDataServiceBase& service() { return *panel.service(); }

    // Sends the record from the panel as one user action.
    void submit(const modeling::BeamShapeRecord& record) {
        bench.act([&] { service().submitShape(record); });
    }

    static std::vector<Standard> standardShapes() {
        std::vector<Standard> shapes;
        for (const auto& entity : testsupport::entitiesOf(host::entitytype::BeamShapeStandard)) {
            shapes.push_back(testsupport::as<modeling::IBeamShapeStandardEntityInterface>(entity));
        }
        return shapes;
    }

    // The one standard shape of the model, after a submit that made it.
    static std::uint32_t onlyShapeId() {
        const auto shapes = standardShapes();
        EXPECT_EQ(shapes.size(), 1U);
        return shapes.empty() ? 0U : shapes.front()->getId();
    }

    modeling::BeamShapeRecords takeAdded() {
        modeling::BeamShapeRecords records;
        service().takeAddedShapes(records);
        return records;
    }
};

}  // namespace beamtests
