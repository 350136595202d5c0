// One assigned face edited in the thickness tool's edit panel, as a user does it: the face under
// the mouse opened with the space bar, its values shown, and thickness and largest thickness typed
// in, refused where they cannot stand and applied as one undoable step where they can.

#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/uielement.h"
#include "host/api/units/unitcodes.h"
#include "host/api/units/zyniunitsinterface.h"
#include "host/gesture/gesturedelivery.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessstages.h"
#include "tests/thickness/thicknessmodels.h"

namespace {

using namespace thicknesstests;
namespace panel = host::panelkey::thickness;
namespace item = host::panelkey::thickness::edititem;
namespace text = modeling::thickness::text;

Zyn::ZynAny_22_3 length(double value) {
    return Zyn::ZynAny_22_3(modeling::SettedFloatValue{value, host::UnitCode::Length});
}

const host::PresentationModel& toolPanel() {
    return *host::IPMAccessManager::instance().findPresentationModel(host::commandname::thickness::Gesture);
}

// An item of the edit container.
const host::PresentationModel::Element* editItem(const char* key) {
    return toolPanel().findElement(host::PresentationModel::childPath(panel::EditThickContainer, key));
}

double boxValue(const char* key) {
    const auto* element = editItem(key);
    modeling::SettedFloatValue value;
    return element != nullptr && (element->value >>= value) ? value.value : -1.0;
}

// What a number box shows: its number, or its default text in place of it.
struct BoxShows {
    icu::UnicodeString defaultText;
    bool useDefault = false;
};

BoxShows boxShows(const char* key) {
    BoxShows shown;
    const std::string path = host::PresentationModel::childPath(panel::EditThickContainer, key);
    (void)(toolPanel().elementProperty(path, host::elementproperty::DefaultValueString) >>=
           shown.defaultText);
    (void)(toolPanel().elementProperty(path, host::elementproperty::UseDefaultValue) >>= shown.useDefault);
    return shown;
}

void expectNumber(const char* key, double value) {
    SCOPED_TRACE(key);
    EXPECT_DOUBLE_EQ(boxValue(key), value);
    EXPECT_EQ(boxShows(key).defaultText, icu::UnicodeString());
    EXPECT_FALSE(boxShows(key).useDefault);
}

void expectBlank(const char* key) {
    SCOPED_TRACE(key);
    EXPECT_EQ(boxShows(key).defaultText, icu::UnicodeString(u" "));
    EXPECT_TRUE(boxShows(key).useDefault);
}

std::int32_t approachShown() {
    std::int32_t approach = 0;
    return editItem(item::Approaches) != nullptr && (editItem(item::Approaches)->value >>= approach)
               ? approach
               : -1;
}

bool isShown(const char* key) {
    const auto* element = toolPanel().findElement(key);
    return element != nullptr && element->visible;
}

std::string lastKey(const host::Workbench& bench) {
    return bench.messages().empty() ? std::string() : bench.messages().back().key;
}

// The plate assigned through the tool, and the tool still running over it.
struct AssignedPlate {
    AssignedPlate() : tool(model.bench.startTool(host::commandname::thickness::Gesture)) {
        (void)tool.set(panel::Name, "Plate shell");
        (void)tool.set(panel::MaxThickness, length(5.0));
        (void)tool.set(panel::Tolerance, length(0.1));
        (void)tool.pick(model.midFace());
        (void)tool.confirm();
        (void)tool.pick(model.plate.bodyRef());
        (void)tool.confirm();
    }

    // The user points at the mid face and presses the space bar with the pointer at (x, y).
    void openEditPanel(int x, int y) {
        // The tool takes the face from the pre-selection; it does not answer the mouse move itself.
        (void)tool.hover({model.midFace()}, {x, y});
        auto space = host::GestureDelivery::makeEvent(host::GestureEventType::Key);
        space.keyCode = modeling::thickness::SpaceBar;
        space.x = x;
        space.y = y;
        ASSERT_TRUE(tool.send(space).isOk());
    }

    PlateWithMidSurface model;
    host::ToolDriver tool;
};

TEST(ThicknessEditPanel, TheSpaceBarShowsTheFaceUnderTheMouseBesideThePointerAndClosesItAgain) {
    AssignedPlate plate;
    ASSERT_EQ(shellSections().size(), 1U);
    plate.openEditPanel(100, 100);

    ASSERT_TRUE(isShown(panel::EditThickContainer));
    const auto* container = toolPanel().findElement(panel::EditThickContainer);
    EXPECT_EQ(container->x, 110);
    EXPECT_EQ(container->y, 310);
    EXPECT_EQ(approachShown(), modeling::thickness::approach::Constant);
    EXPECT_TRUE(editItem(item::Approaches)->enabled);
    expectNumber(item::ThicknessBox, 2.0);
    expectNumber(item::OffsetBox, 0.0);
    expectNumber(item::MaxThicknessBox, 5.0);
    EXPECT_FALSE(editItem(item::VariableThickness)->visible);
    EXPECT_FALSE(editItem(item::VariableOffset)->visible);
    EXPECT_TRUE(editItem(item::Recalculate)->enabled);

    plate.openEditPanel(100, 100);
    EXPECT_FALSE(isShown(panel::EditThickContainer));
    // Near the view's right and bottom edges the panel opens to the left and above.
    plate.openEditPanel(210, 210);
    EXPECT_EQ(toolPanel().findElement(panel::EditThickContainer)->x, -10);
    EXPECT_EQ(toolPanel().findElement(panel::EditThickContainer)->y, 200);
}

// A face the tool did not measure: without a section both boxes are blank; once a thickness is
// typed, the thickness box shows it and the offset box stays blank, since the new section keeps no
// offset. The measuring items stay off.
TEST(ThicknessEditPanel, AFaceTheToolDidNotMeasureShowsItsValuesOrBlankBoxesWithTheMeasuringItemsOff) {
    PlateWithMidSurface model;
    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    (void)tool.hover({model.midFace()}, {100, 100});
    auto space = host::GestureDelivery::makeEvent(host::GestureEventType::Key);
    space.keyCode = modeling::thickness::SpaceBar;
    space.x = 100;
    space.y = 100;
    ASSERT_TRUE(tool.send(space).isOk());
    ASSERT_TRUE(isShown(panel::EditThickContainer));
    const auto expectMeasuringItemsOff = [] {
        EXPECT_EQ(approachShown(), modeling::thickness::approach::Constant);
        EXPECT_FALSE(editItem(item::Approaches)->enabled);
        EXPECT_FALSE(editItem(item::MaxThicknessLabel)->enabled);
        EXPECT_FALSE(editItem(item::MaxThicknessBox)->enabled);
        expectBlank(item::MaxThicknessBox);
        EXPECT_FALSE(editItem(item::Recalculate)->enabled);
        EXPECT_TRUE(editItem(item::ThicknessBox)->visible);
        EXPECT_TRUE(editItem(item::OffsetBox)->visible);
    };
    expectBlank(item::ThicknessBox);
    expectBlank(item::OffsetBox);
    expectMeasuringItemsOff();

    const auto steps = model.bench.undoStack().undoCount();
    ASSERT_TRUE(tool.set(panel::SurfaceThickValue, length(1.5)).isOk());
    ASSERT_EQ(shellSections().size(), 1U);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    expectNumber(item::ThicknessBox, 1.5);
    expectBlank(item::OffsetBox);
    expectMeasuringItemsOff();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(shellSections().empty());
}

// The ids of the texts shown since the first `since` messages, in order.
std::vector<std::string> shownSince(const host::Workbench& bench, std::size_t since) {
    std::vector<std::string> keys;
    for (std::size_t i = since; i < bench.messages().size(); ++i) {
        if (!bench.messages()[i].key.empty()) {
            keys.push_back(bench.messages()[i].key);
        }
    }
    return keys;
}

// The values of a field over elements, as it was written.
std::vector<double> fieldValues(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionInterface>& region) {
    const auto data = as<Zyn::EOM::IEOMDiscreteRegionDataInterface>(region);
    Zyn::ZynSequence<std::int64_t> ids;
    Zyn::ZynSequence<double> values;
    Zyn::ZynSequence<std::int64_t> meshes;
    if (!data.isNull()) {
        data->readData(Zyn::EOM::IEOMDiscreteRegionDataInterface::AllEntries, ids, values, meshes);
    }
    return {values.begin(), values.end()};
}

struct RefusedEdit {
    const char* why;
    const char* key;
    double value;
    int message;
};

TEST(ThicknessEditPanel, RefusesValuesThatCannotStandAndChangesNothing) {
    const RefusedEdit kRefused[] = {
        {"a thickness above the largest", panel::SurfaceThickValue, 6.0, text::AboveMaximum},
        {"the thickness the face has, within the tolerance", panel::SurfaceThickValue, 2.0000004,
         text::ThicknessUnchanged},
        {"a negative thickness", panel::SurfaceThickValue, -1.0, text::NegativeThickness},
        {"a negative largest thickness", host::thicknesskey::MaxThickness, -1.0, text::MaximumNotReadable},
        {"the offset the face has", panel::SurfOffsetValue, 0.0, text::ValueNotReadable},
    };
    AssignedPlate plate;
    plate.openEditPanel(100, 100);
    const auto before = plate.model.bench.fingerprint();
    const auto steps = plate.model.bench.undoStack().undoCount();
    for (const RefusedEdit& c : kRefused) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(plate.tool.set(c.key, length(c.value)).isOk());
        EXPECT_EQ(lastKey(plate.model.bench), std::to_string(c.message));
        EXPECT_EQ(plate.model.bench.messages().back().severity, host::Severity::Error);
        EXPECT_EQ(plate.model.bench.undoStack().undoCount(), steps);
        EXPECT_EQ(plate.model.bench.fingerprint(), before);
    }
}

TEST(ThicknessEditPanel, ATypedThicknessAndALowerLargestThicknessEachMakeOneStep) {
    AssignedPlate plate;
    plate.openEditPanel(100, 100);
    const auto section = shellSections().at(0);
    const auto steps = plate.model.bench.undoStack().undoCount();

    ASSERT_TRUE(plate.tool.set(panel::SurfaceThickValue, length(2.5)).isOk());
    EXPECT_DOUBLE_EQ(section->getThickness().value, 2.5);
    EXPECT_EQ(lastKey(plate.model.bench), std::to_string(text::ThicknessEdited));
    EXPECT_EQ(plate.model.bench.undoStack().undoCount(), steps + 1);
    EXPECT_DOUBLE_EQ(boxValue(item::ThicknessBox), 2.5);
    ASSERT_TRUE(plate.tool.set(panel::SurfaceThickValue, length(2.5000004)).isOk());
    EXPECT_EQ(lastKey(plate.model.bench), std::to_string(text::ThicknessUnchanged));

    ASSERT_TRUE(plate.tool.set(host::thicknesskey::MaxThickness, length(1.5)).isOk());
    EXPECT_DOUBLE_EQ(section->getThickness().value, 1.5);
    EXPECT_DOUBLE_EQ(as<Zyn::EOM::IEOMShellThicknessInterface>(section)->getMaxThickness().value, 1.5);
    EXPECT_EQ(lastKey(plate.model.bench), std::to_string(text::MaximumChanged));
    EXPECT_EQ(plate.model.bench.undoStack().undoCount(), steps + 2);

    ASSERT_TRUE(plate.model.bench.undo());
    EXPECT_DOUBLE_EQ(section->getThickness().value, 2.5);
    ASSERT_TRUE(plate.model.bench.undo());
    EXPECT_DOUBLE_EQ(section->getThickness().value, 2.0);
}

// An undo of an edit while the panel is open shows the face's thickness as it is again, and says
// nothing: the panel's new value is the section's, not one the user typed. A redo closes the panel
// (as every redo of the tool's commands does); opened again it shows the redone thickness.
TEST(ThicknessEditPanel, AnUndoneEditShowsTheFacesThicknessAgainWithoutARefusal) {
    AssignedPlate plate;
    plate.openEditPanel(100, 100);
    const auto section = shellSections().at(0);
    ASSERT_TRUE(plate.tool.set(panel::SurfaceThickValue, length(2.5)).isOk());
    const std::size_t shown = plate.model.bench.messages().size();

    ASSERT_TRUE(plate.model.bench.undo());
    EXPECT_DOUBLE_EQ(section->getThickness().value, 2.0);
    EXPECT_TRUE(isShown(panel::EditThickContainer));
    expectNumber(item::ThicknessBox, 2.0);
    EXPECT_EQ(shownSince(plate.model.bench, shown), std::vector<std::string>{});

    ASSERT_TRUE(plate.model.bench.redo());
    EXPECT_DOUBLE_EQ(section->getThickness().value, 2.5);
    EXPECT_FALSE(isShown(panel::EditThickContainer));
    plate.openEditPanel(100, 100);
    expectNumber(item::ThicknessBox, 2.5);
}

TEST(ThicknessEditPanel, AnotherApproachMeasuresTheFaceAgainPerElementInOneStep) {
    AssignedPlate plate;
    plate.openEditPanel(100, 100);
    ASSERT_TRUE(plate.tool.set(panel::SurfaceThickValue, length(2.5)).isOk());
    const auto section = shellSections().at(0);
    const auto before = plate.model.bench.fingerprint();
    const auto steps = plate.model.bench.undoStack().undoCount();
    const auto shown = plate.model.bench.messages().size();

    ASSERT_TRUE(plate.tool.set(panel::SurfaceThickApproach, modeling::thickness::approach::Variable).isOk());
    EXPECT_EQ(shownSince(plate.model.bench, shown),
              (std::vector<std::string>{std::to_string(text::PairAssigned),
                                        std::to_string(text::ApproachChanged)}));
    EXPECT_EQ(plate.model.bench.messages().back().utf8(),
              "The face was measured again in the approach chosen.");
    ASSERT_EQ(shellSections().size(), 1U);
    EXPECT_FALSE(section->isThicknessSet());
    const auto shell = as<Zyn::EOM::IEOMShellSectionPropertyInterface>(section);
    EXPECT_EQ(fieldValues(shell->getThicknessRegion()),
              std::vector<double>(PlateWithMidSurface::Elements, 2.0));
    EXPECT_EQ(fieldValues(shell->getOffsetRegion()), std::vector<double>(PlateWithMidSurface::Elements, 0.0));
    EXPECT_EQ(plate.model.bench.undoStack().undoCount(), steps + 1);
    // The panel shows the ranges in place of the boxes, and the largest thickness still.
    EXPECT_EQ(approachShown(), modeling::thickness::approach::Variable);
    EXPECT_FALSE(editItem(item::ThicknessBox)->visible);
    EXPECT_FALSE(editItem(item::OffsetBox)->visible);
    EXPECT_TRUE(editItem(item::VariableThickness)->visible);
    EXPECT_TRUE(editItem(item::VariableOffset)->visible);
    // Each range is its bounds as the units service writes them, lower and upper, joined by "-".
    const auto units = as<host::IUnitsInterface>(host::ServiceHelper::getUnitsService());
    icu::UnicodeString lower;
    icu::UnicodeString upper;
    ASSERT_TRUE(units->formatValue(2.0, lower, host::IUnitsInterface::RoundDown).isOk());
    ASSERT_TRUE(units->formatValue(2.0, upper, host::IUnitsInterface::RoundUp).isOk());
    icu::UnicodeString range;
    ASSERT_TRUE(editItem(item::VariableThickness)->value >>= range);
    EXPECT_EQ(range, lower + u"-" + upper);
    ASSERT_TRUE(units->formatValue(0.0, lower, host::IUnitsInterface::RoundDown).isOk());
    ASSERT_TRUE(units->formatValue(0.0, upper, host::IUnitsInterface::RoundUp).isOk());
    ASSERT_TRUE(editItem(item::VariableOffset)->value >>= range);
    EXPECT_EQ(range, lower + u"-" + upper);
    EXPECT_TRUE(editItem(item::MaxThicknessBox)->enabled);
    expectNumber(item::MaxThicknessBox, 5.0);

    ASSERT_TRUE(plate.model.bench.undo());
    EXPECT_EQ(plate.model.bench.fingerprint(), before);
    EXPECT_DOUBLE_EQ(section->getThickness().value, 2.5);
}

TEST(ThicknessEditPanel, TheRecalculateButtonMeasuresTheOpenFaceAgain) {
    AssignedPlate plate;
    plate.openEditPanel(100, 100);
    ASSERT_TRUE(plate.tool.set(panel::SurfaceThickValue, length(2.5)).isOk());
    const auto section = shellSections().at(0);
    const auto steps = plate.model.bench.undoStack().undoCount();

    ASSERT_TRUE(testsupport::runCommand(plate.model.bench, host::commandname::thickness::RecalculateButton,
                                        modeling::DataBunch())
                    .isOk());
    EXPECT_DOUBLE_EQ(section->getThickness().value, 2.0);
    EXPECT_DOUBLE_EQ(boxValue(item::ThicknessBox), 2.0);
    EXPECT_EQ(lastKey(plate.model.bench), std::to_string(text::FaceRecalculated));
    EXPECT_EQ(plate.model.bench.messages().back().utf8(), "The face was measured again.");
    EXPECT_EQ(plate.model.bench.undoStack().undoCount(), steps + 1);
    ASSERT_TRUE(plate.model.bench.undo());
    EXPECT_DOUBLE_EQ(section->getThickness().value, 2.5);
}

}  // namespace
