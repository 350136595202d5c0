// The records a tool hands the view for a preview of its own: a fresh record's text attributes,
// and the labels of a part shown as its text attributes write them.

#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/api/display/previewrecords.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/display/displaystate.h"
#include "host/workbench/workbench.h"

namespace {

constexpr std::uint32_t LabelSize = 12;
constexpr host::PreviewAttributes::Colour LabelColour{255, 0, 0};

TEST(PreviewRecords, APartsLabelsAreShownAsItsTextAttributesWriteThemAndAFreshPartSetsNone) {
    host::Workbench bench;
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> manager;
    manager.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
    ASSERT_FALSE(manager.isNull());

    // Two records are made and just one is given text attributes. If fresh records shared one
    // attribute object, the font and colour set on the first would turn up in the second part as
    // well.
    host::D3DPreviewTessData labelled = host::initD3DPreviewTessData();
    const host::D3DPreviewTessData plain = host::initD3DPreviewTessData();
    ASSERT_FALSE(labelled.textAttributes.isNull());
    ASSERT_FALSE(plain.textAttributes.isNull());
    // A fresh record starts with no indices, no attributes and no primitive kind; the text
    // attributes alone are there from the start, ready to be set.
    EXPECT_TRUE(labelled.indices.empty());
    EXPECT_TRUE(labelled.attributes.isNull());
    EXPECT_EQ(labelled.primitiveKind, static_cast<std::uint32_t>(host::PreviewPrimitive::None));
    labelled.labels.push_back(u"2.5 kg");
    labelled.textAttributes->setFont("Sans", LabelSize);
    labelled.textAttributes->setTextColor(LabelColour[0], LabelColour[1], LabelColour[2]);
    labelled.textAttributes->setFramed(true);

    host::PreviewDisplayRecord record;
    record.points.push_back({0, 0, 0});
    record.records.push_back(labelled);
    record.records.push_back(plain);
    Zyn::ZynSmartPointer<host::IDisplay3DPreviewAdapterInterface> preview;
    ASSERT_TRUE(manager->create3DPreview(record, preview).isOk());
    const auto shown = host::DisplayState::instance().previews();
    // Both sizes are asserted because the lines below index into the lists. The parts keep the
    // order in which the records were pushed, labelled first and plain second.
    ASSERT_EQ(shown.size(), 1U);
    ASSERT_EQ(shown[0].parts.size(), 2U);
    const host::PreviewTextAttributes& text = shown[0].parts[0].text;
    EXPECT_EQ(text.fontName, "Sans");
    EXPECT_EQ(text.fontSize, LabelSize);
    EXPECT_EQ(text.color, LabelColour);
    EXPECT_EQ(text.framed, true);
    const host::PreviewTextAttributes& none = shown[0].parts[1].text;
    EXPECT_FALSE(none.fontName || none.fontSize || none.color || none.framed);
    // Labels are read from the preview as a whole and not from a part; the plain record had none
    // to add, so there is one.
    EXPECT_EQ(shown[0].labels, std::vector<icu::UnicodeString>{u"2.5 kg"});
}

}  // namespace
