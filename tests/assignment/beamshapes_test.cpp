// Standard beam shapes in the host: a form and its dimensions written as the beam commands write
// them, the section values the host gives for them, and the shapes it refuses values for.

#include <gtest/gtest.h>

#include <numbers>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/beamhelper.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/properties.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "tests/geometry/required.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Standard = Zyn::ZynSmartPointer<modeling::IBeamShapeStandardEntityInterface>;

constexpr std::int32_t TubeForm = 1;
constexpr std::int32_t IForm = 4;
constexpr std::int32_t BarForm = 8;

Zyn::CmdParameters shapeParameters(std::int32_t form, const std::vector<double>& dimensions) {
    modeling::SettedFloatValueSequence values;
    for (const double value : dimensions) {
        values.push_back({value, host::UnitCode::Length});
    }
    Zyn::ZynAny_22_3 formValue;
    formValue <<= form;
    Zyn::ZynAny_22_3 dimensionValues;
    dimensionValues <<= values;
    Zyn::CmdParameters parameters;
    parameters.push_back({host::beamkey::StandardType, formValue});
    parameters.push_back({host::beamkey::StandardValues, dimensionValues});
    return parameters;
}

// A standard shape made and given its form and dimensions, as one user action.
Standard makeShape(host::Workbench& bench, std::int32_t form, const std::vector<double>& dimensions) {
    Standard shape;
    bench.act([&] {
        const auto manager = host::ServiceHelper::getEntityFactory()->getEntityManager(
            icu::UnicodeString(host::entitytype::BeamShapeStandard));
        shape.narrowFrom(manager->createEntity(u"Shape", {}).target(), false);
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
        EXPECT_TRUE(shape->applyParameters(shapeParameters(form, dimensions), command).isOk());
    });
    return shape;
}

std::optional<host::BeamSectionProperties> valuesOf(const Standard& shape) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> object;
    object.narrowFrom(shape.target(), false);
    host::BeamSectionProperties values;
    if (!host::BeamHelper::getAreaGeomProperties(object, values).isOk()) {
        return std::nullopt;
    }
    return values;
}

bool isValid(const Standard& shape) {
    Zyn::ZynSmartPointer<modeling::IValidationDataInterface> validation;
    validation.narrowFrom(shape.target(), false);
    return !validation.isNull() && validation->isValid();
}

TEST(BeamShapes, AStandardShapeHasTheValuesOfItsForm) {
    host::Workbench bench;
    const auto tube = makeShape(bench, TubeForm, {5, 4});
    ASSERT_EQ(tube->getShapeType(), TubeForm);
    ASSERT_EQ(tube->getDimensions().size(), 2U);
    const auto values = host::required(valuesOf(tube));
    constexpr double Pi = std::numbers::pi;
    EXPECT_NEAR(values.area, 9 * Pi, 1e-6);
    EXPECT_NEAR(values.inertia1, 369 * Pi / 4, 1e-6);
    EXPECT_NEAR(values.inertia2, 369 * Pi / 4, 1e-6);
    EXPECT_NEAR(values.productOfInertia, 0, 1e-6);
    EXPECT_NEAR(values.torsionalStiffness, 369 * Pi / 2, 1e-6);
    EXPECT_NEAR(values.shearCentreOffsetX, 0, 1e-9);
    EXPECT_NEAR(values.angle, 0, 1e-6);
    EXPECT_TRUE(isValid(tube));

    const auto beam = makeShape(bench, IForm, {10, 5, 5, 1, 1, 1});
    const auto iValues = host::required(valuesOf(beam));
    EXPECT_NEAR(iValues.area, 18, 1e-9);
    EXPECT_NEAR(iValues.inertia1, 246, 1e-6);
    EXPECT_NEAR(iValues.inertia2, 21.5, 1e-6);
    EXPECT_NEAR(iValues.torsionalStiffness, 19.0 / 3, 1e-9);
    EXPECT_NEAR(iValues.centroidY, 5, 1e-9);
    EXPECT_NEAR(iValues.shearCentreOffsetY, 0, 1e-9);
}

// The values follow the dimensions as undo puts them back.
TEST(BeamShapes, TheValuesFollowAnEditAndItsUndo) {
    host::Workbench bench;
    const auto rod = makeShape(bench, 0, {1});
    const double small = host::required(valuesOf(rod)).area;
    bench.act([&] {
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
        EXPECT_TRUE(rod->applyParameters(shapeParameters(0, {2}), command).isOk());
    });
    EXPECT_NEAR(host::required(valuesOf(rod)).area, 4 * small, 1e-9);
    ASSERT_TRUE(bench.undo());
    EXPECT_NEAR(host::required(valuesOf(rod)).area, small, 1e-9);
}

// The values are kept for the form and the dimensions they were computed from: a new form with the
// same numbers, or the numbers of another form's prefix, gives new ones.
TEST(BeamShapes, TheValuesFollowTheFormAsWellAsTheNumbers) {
    host::Workbench bench;
    const auto shape = makeShape(bench, TubeForm, {5, 4});
    ASSERT_NEAR(host::required(valuesOf(shape)).area, 9 * std::numbers::pi, 1e-6);
    bench.act([&] {
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
        EXPECT_TRUE(shape->applyParameters(shapeParameters(BarForm, {5, 4}), command).isOk());
    });
    EXPECT_NEAR(host::required(valuesOf(shape)).area, 20, 1e-9);
    ASSERT_TRUE(bench.undo());
    EXPECT_NEAR(host::required(valuesOf(shape)).area, 9 * std::numbers::pi, 1e-6);

    const auto beam = makeShape(bench, IForm, {10, 5, 5, 1, 1, 1});
    ASSERT_NEAR(host::required(valuesOf(beam)).area, 18, 1e-9);
    bench.act([&] {
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
        EXPECT_TRUE(beam->applyParameters(shapeParameters(IForm, {10, 5, 5}), command).isOk());
    });
    EXPECT_FALSE(valuesOf(beam).has_value());
}

TEST(BeamShapes, AShapeWithoutAFaceOfPositiveAreaHasNoValues) {
    host::Workbench bench;
    const auto closed = makeShape(bench, TubeForm, {5, 5});
    EXPECT_FALSE(valuesOf(closed).has_value());
    EXPECT_FALSE(isValid(closed));
    const auto short_ = makeShape(bench, IForm, {10, 5, 5});
    EXPECT_FALSE(valuesOf(short_).has_value());

    // A form the catalogue has not is refused, with the dimensions beside it.
    const auto before = bench.fingerprint();
    bench.act([&] {
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
        EXPECT_FALSE(closed->applyParameters(shapeParameters(22, {5, 4}), command).isOk());
    });
    EXPECT_EQ(closed->getShapeType(), TubeForm);
    EXPECT_EQ(closed->getDimensions()[1].value, 5.0);
    EXPECT_EQ(bench.fingerprint(), before);
}

}  // namespace
