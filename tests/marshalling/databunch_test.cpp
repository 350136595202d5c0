// The typed accessors of parameter bundles and their conversions to and from parameter lists.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/databunch.h"

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::DataBunch;
using modeling::SettedFloatValue;
using modeling::SettedFloatValueWraper;
using Zyn::ZynAny_22_3;

TEST(DataBunch, StoresAndReadsTypedValues) {
    DataBunch bunch;
    bunch.setValue("alpha", SettedFloatValueWraper(true, 0.5, 61));
    bunch.setValue("name", icu::UnicodeString(u"Force 1"));
    bunch.setValue("count", 4);

    SettedFloatValueWraper alpha;
    ASSERT_TRUE(bunch.getValue("alpha", alpha));
    EXPECT_EQ(alpha, SettedFloatValueWraper(true, 0.5, 61));
    EXPECT_EQ(bunch.getValueOr("name", icu::UnicodeString(u"none")), icu::UnicodeString(u"Force 1"));
    EXPECT_EQ(bunch.getValueOr("count", 0), 4);

    // The wraper holds a value, but is not one.
    SettedFloatValue value(7.0, 7);
    EXPECT_FALSE(bunch.getValue("alpha", value));
    EXPECT_EQ(value, SettedFloatValue(7.0, 7));
}

TEST(DataBunch, MissingKeysAndOtherTypesGiveTheFallback) {
    DataBunch bunch;
    bunch.setValue("key", 1);
    bunch.setValue("key", icu::UnicodeString(u"text"));
    EXPECT_EQ(bunch.size(), 1U);
    int number = 9;
    EXPECT_FALSE(bunch.getValue("key", number));
    EXPECT_EQ(number, 9);
    EXPECT_EQ(bunch.getValueOr("key", 5), 5);

    EXPECT_FALSE(bunch.getValue("missing", number));
    EXPECT_EQ(bunch.getValueOr("missing", icu::UnicodeString(u"fallback")), icu::UnicodeString(u"fallback"));

    bunch.setAny("empty", ZynAny_22_3());
    EXPECT_TRUE(bunch.hasData("empty"));
    EXPECT_FALSE(bunch.getValue("empty", number));
    SettedFloatValue value;
    EXPECT_FALSE(bunch.getValue("empty", value));
}

TEST(DataBunch, ConvertsToParametersInKeyOrderAndBack) {
    DataBunch bunch;
    bunch.setValue("b", 2);
    bunch.setValue("ab", 1);
    bunch.setValue("a", SettedFloatValue(3.0, 1));

    const Zyn::CmdParameters parameters = bunch.toCmdParams();
    ASSERT_EQ(parameters.size(), 3U);
    EXPECT_EQ(parameters[0].name, "a");
    EXPECT_EQ(parameters[1].name, "ab");
    EXPECT_EQ(parameters[2].name, "b");

    const DataBunch back(parameters);
    EXPECT_EQ(back.getValueOr("ab", 0), 1);
    SettedFloatValue value;
    EXPECT_TRUE(back.getValue("a", value));
    EXPECT_EQ(value, SettedFloatValue(3.0, 1));

    const DataBunch throughAny(bunch.toZynAny());
    EXPECT_EQ(throughAny.size(), 3U);
    EXPECT_EQ(throughAny.getValueOr("b", 0), 2);
    // An any that holds no parameter list gives an empty bundle.
    EXPECT_TRUE(DataBunch(ZynAny_22_3(1.5)).empty());
}

TEST(DataBunch, NestsParameterListsAndRemovesEntries) {
    DataBunch inner;
    inner.setValue("magnitude", SettedFloatValueWraper(true, 10.0, 41));
    DataBunch outer;
    outer.setValue("fmparam", inner.toCmdParams());

    Zyn::CmdParameters parameters;
    ASSERT_TRUE(outer.getValue("fmparam", parameters));
    EXPECT_EQ(DataBunch(parameters).getValueOr("magnitude", SettedFloatValueWraper()).value.value, 10.0);

    outer.setValue("indices", Zyn::ZynSequence<std::uint32_t>{7, 8});
    Zyn::ZynSequence<std::uint32_t> indices;
    ASSERT_TRUE(outer.getValue("indices", indices));
    EXPECT_EQ(indices.size(), 2U);
    EXPECT_TRUE(outer.remove("indices"));

    EXPECT_TRUE(outer.remove("fmparam"));
    EXPECT_FALSE(outer.remove("fmparam"));
    EXPECT_TRUE(outer.empty());
}
