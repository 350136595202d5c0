// The equality and fingerprint every journaled state gets from its fields: the two agree, a value
// equals itself (NaN included), and -0 is 0.

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynpoint3d.h"
#include "host/api/units/unitcodes.h"
#include "host/journal/rarepart.h"
#include "host/journal/statefields.h"
#include "host/model/objectids.h"

namespace host::testing {
namespace {

using drovek::vorla::plugin::modeling::SettedFloatValue;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Sample {
    double value = 0.0;
    SettedFloatValue valued;
    Zyn::ZynDouble3DPoint point;
    std::vector<double> series;
    icu::UnicodeString text;
};

Fingerprint printOf(const Sample& sample) {
    Fingerprint print;
    feedState(print, sample);
    return print;
}

TEST(StateFields, EqualityAndFingerprintAgreeFieldByField) {
    const double otherNaN = std::nan("7");
    struct Case {
        const char* name;
        Sample a;
        Sample b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same values",
         {1.5, {2.0, host::UnitCode::Acceleration}, {1, 2, 3}, {4.0}, u"g"},
         {1.5, {2.0, host::UnitCode::Acceleration}, {1, 2, 3}, {4.0}, u"g"},
         true},
        {"NaN and another NaN", {NaN, {}, {}, {}, {}}, {otherNaN, {}, {}, {}, {}}, true},
        {"-0 and 0", {-0.0, {}, {0, -0.0, 0}, {}, {}}, {0.0, {}, {}, {}, {}}, true},
        {"NaN in a valued number",
         {0, {NaN, host::UnitCode::Acceleration}, {}, {}, {}},
         {0, {NaN, host::UnitCode::Acceleration}, {}, {}, {}},
         true},
        {"NaN in a point and a series",
         {0, {}, {NaN, 0, 0}, {NaN}, {}},
         {0, {}, {NaN, 0, 0}, {NaN}, {}},
         true},
        {"NaN and a number", {NaN, {}, {}, {}, {}}, {0.0, {}, {}, {}, {}}, false},
        {"another unit",
         {0, {1.0, host::UnitCode::Acceleration}, {}, {}, {}},
         {0, {1.0, 1}, {}, {}, {}},
         false},
        {"a longer series", {0, {}, {}, {1.0}, {}}, {0, {}, {}, {1.0, 0.0}, {}}, false},
        {"another point", {0, {}, {0, 0, 1}, {}, {}}, {0, {}, {0, 0, -1}, {}, {}}, false},
        {"another text", {0, {}, {}, {}, u"g"}, {0, {}, {}, {}, u"h"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameState(c.a, c.b), c.equal) << c.name;
        EXPECT_EQ(printOf(c.a) == printOf(c.b), c.equal) << c.name;
    }
}

TEST(StateFields, AValuedNumberEqualsItselfNaNIncluded) {
    EXPECT_EQ(SettedFloatValue(NaN, host::UnitCode::Acceleration),
              SettedFloatValue(NaN, host::UnitCode::Acceleration));
    EXPECT_NE(SettedFloatValue(NaN, host::UnitCode::Acceleration), SettedFloatValue(NaN, 1));
    EXPECT_NE(SettedFloatValue(NaN, host::UnitCode::Acceleration),
              SettedFloatValue(0.0, host::UnitCode::Acceleration));
    EXPECT_EQ(SettedFloatValue(-0.0, host::UnitCode::Acceleration),
              SettedFloatValue(0.0, host::UnitCode::Acceleration));
}

// The same fields kept in place and kept apart while blank.
struct Noted {
    std::set<std::int64_t> children;
    icu::UnicodeString label;
};
struct InPlace {
    std::int32_t status = 0;
    std::set<std::int64_t> children;
    icu::UnicodeString label;
};
struct Apart {
    std::int32_t status = 0;
    RarePart<Noted> noted;
};

Apart apart(std::int32_t status, const Noted* noted) {
    Apart state{status, {}};
    if (noted != nullptr) {
        state.noted.edit() = *noted;
    }
    return state;
}

template <class State>
Fingerprint printOfState(const State& state) {
    Fingerprint print;
    feedState(print, state);
    return print;
}

TEST(StateFields, APartKeptApartReadsAsItsContentOrABlankOne) {
    const Noted blank;
    const Noted some{{3, 7}, u"shown"};
    // Held or not, a blank part is one state; a part reads as the same fields kept in place.
    EXPECT_TRUE(sameState(apart(1, nullptr), apart(1, &blank)));
    EXPECT_EQ(printOfState(apart(1, nullptr)), printOfState(apart(1, &blank)));
    EXPECT_EQ(printOfState(apart(1, nullptr)), printOfState(InPlace{1, {}, {}}));
    EXPECT_EQ(printOfState(apart(2, &some)), printOfState(InPlace{2, {3, 7}, u"shown"}));
    EXPECT_FALSE(sameState(apart(2, &some), apart(2, nullptr)));
    EXPECT_NE(printOfState(apart(2, &some)), printOfState(apart(2, nullptr)));

    // A copy holds its own content, as an image of the state must.
    Apart original = apart(2, &some);
    const Apart copy = original;
    original.noted.edit().children.insert(9);
    EXPECT_FALSE(sameState(original, copy));
    EXPECT_EQ(copy.noted.get().children, (std::set<std::int64_t>{3, 7}));

    // Altering the part alters what it holds, so the contract check reaches it.
    Apart altered = apart(2, nullptr);
    statefields::alterField(altered, 1);
    EXPECT_FALSE(sameState(altered, apart(2, nullptr)));
    EXPECT_EQ(statefields::fieldCount<Apart>(), 2u);
}

// What an image of a state may be let go without: a copy of a value that keeps nothing apart keeps
// nothing apart either, and any value that holds a block of the heap or a share is visited.
TEST(StateFields, AValueKeepsNothingApartOnlyWhileItHoldsNoBlockOrShare) {
    const icu::UnicodeString longText(u"a name longer than any string keeps within itself");
    icu::UnicodeString bogus;
    bogus.setToBogus();
    ObjectIds few{1, 2, 3};
    ObjectIds many{1, 2, 3, 4};
    const struct {
        const char* what;
        bool nothingApart;
        bool answered;
    } cases[] = {
        {"short text", true, statefields::keepsNothingApart(icu::UnicodeString(u"Rep"))},
        {"long text", false, statefields::keepsNothingApart(longText)},
        {"bogus text", true, statefields::keepsNothingApart(bogus)},
        {"short string", true, statefields::keepsNothingApart(std::string("id"))},
        {"long string", false, statefields::keepsNothingApart(std::string(64, 'x'))},
        {"empty list", true, statefields::keepsNothingApart(std::vector<int>{})},
        {"list", false, statefields::keepsNothingApart(std::vector<int>{1})},
        {"no share", true, statefields::keepsNothingApart(std::shared_ptr<const int>())},
        {"share", false, statefields::keepsNothingApart(std::make_shared<const int>(1))},
        {"blank part", true, statefields::keepsNothingApart(apart(1, nullptr))},
        {"ids in place", true, statefields::keepsNothingApart(few)},
        {"ids on the heap", false, statefields::keepsNothingApart(many)},
        {"state of short fields", true, statefields::keepsNothingApart(Sample{})},
        {"state with a list", false, statefields::keepsNothingApart(Sample{0.0, {}, {}, {1.0}, {}})},
        {"state with a long text", false, statefields::keepsNothingApart(Sample{0.0, {}, {}, {}, longText})},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(each.answered, each.nothingApart) << each.what;
    }
    // Ids back within their place give their block back.
    many.erase(4);
    EXPECT_TRUE(statefields::keepsNothingApart(many));
    const Noted some{{3}, u"shown"};
    EXPECT_FALSE(statefields::keepsNothingApart(apart(1, &some)));
}

}  // namespace
}  // namespace host::testing
