#pragma once
// The models the auto-thickness tests measure: a solid plate with a meshed mid-surface sheet inside
// it, and the requests the assignment commands take.

#include <string>

#include "host/api/entity/entityreferencelist.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/thickness.h"
#include "host/api/properties/properties.h"
#include "host/api/properties/sectionthickness.h"
#include "host/api/properties/thicknessrecords.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/display/displaystate.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace thicknesstests {

namespace modeling = drovek::vorla::plugin::modeling;

// A solid plate 100 by 50 of the given thickness centred on z = 0, and the sheet "Mid" at
// `midHeight` inside it, meshed by 10 by 5 quadrilaterals.
struct PlateWithMidSurface {
    static constexpr double Length = 100.0;
    static constexpr double Width = 50.0;
    static constexpr std::uint32_t Columns = 10;
    static constexpr std::uint32_t Rows = 5;
    // The elements of the sheet's mesh: all of them are painted while the contour shows the sheet.
    static constexpr std::size_t Elements = std::size_t{Columns} * Rows;

    explicit PlateWithMidSurface(double thickness = 2.0, double midHeight = 0.0)
        : plate(bench.addPlate("Plate", {Length, Width, thickness}, {0.0, 0.0, -thickness / 2.0})),
          mid(bench.addSheet("Mid", {Length, Width}, {0.0, 0.0, midHeight})),
          mesh(bench.meshQuads(mid, testsupport::topFaceIndex(mid), Columns, Rows)) {}

    host::EntityReference midFace() const { return mid.topFace(); }
    // How many elements of the sheet's mesh the view's thickness contour paints now.
    std::size_t paintedElements() const {
        return host::DisplayState::instance().contour().paintedElementCount(mesh->id());
    }

    host::Workbench bench;
    host::BenchPart plate;
    host::BenchPart mid;
    host::MeshBodyObject* mesh = nullptr;
};

inline modeling::EntityListPointer listOf(std::initializer_list<host::EntityReference> references) {
    host::EntityReferenceSequence sequence;
    for (const auto& reference : references) {
        sequence.push_back(reference);
    }
    return host::EntConvert::toEntRefList(sequence);
}

inline modeling::AutoAssignData autoRequest(const PlateWithMidSurface& model, double maximum = 5.0,
                                            const char* approach = modeling::ApproachAuto) {
    modeling::AutoAssignData request;
    request.name = u"Plate shell";
    request.description = u"measured";
    request.midSurfaces = listOf({model.midFace()});
    request.solids = listOf({model.plate.bodyRef()});
    request.maxThickness = {maximum, host::UnitCode::Length};
    request.tolerance = {0.1, host::UnitCode::Length};
    request.approach = approach;
    return request;
}

inline Zyn::ZynResult_22_3 runAutoAssign(host::Workbench& bench, const modeling::AutoAssignData& request) {
    modeling::DataBunch bundle;
    bundle.setValue(host::thicknesskey::AssignData, request);
    return testsupport::runCommand(bench, host::commandname::thickness::AutoAssign, bundle);
}

inline Zyn::ZynResult_22_3 runSemiAutoAssign(host::Workbench& bench,
                                             const modeling::SemiAutoAssignData& request) {
    modeling::DataBunch bundle;
    bundle.setValue(host::thicknesskey::AssignData, request);
    return testsupport::runCommand(bench, host::commandname::thickness::SemiAutoAssign, bundle);
}

// The shell sections of the model, in creation order.
inline std::vector<Zyn::ZynSmartPointer<modeling::IShellSectionPropertyEntityInterface>> shellSections() {
    std::vector<Zyn::ZynSmartPointer<modeling::IShellSectionPropertyEntityInterface>> out;
    for (const auto& entity : testsupport::entitiesOf(host::entitytype::ShellSectionProperty)) {
        Zyn::ZynSmartPointer<modeling::IShellSectionPropertyEntityInterface> section;
        section.narrowFrom(entity.target(), false);
        out.push_back(section);
    }
    return out;
}

template <class I, class From>
Zyn::ZynSmartPointer<I> as(const From& pointer) {
    Zyn::ZynSmartPointer<I> out;
    out.narrowFrom(pointer.target(), false);
    return out;
}

}  // namespace thicknesstests
