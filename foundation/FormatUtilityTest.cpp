/*
 * Checks the formatters, the case-blind text functions and the parameter lookup, mostly through
 * tables of inputs and expected results. Each table loop streams its input into the failure
 * message, so a failing row can be told from the others. The lookup tests need engine objects and
 * therefore run on the engine's fixture; the rest are plain tests.
 */
#include "foundation/FormatUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestSupport.h"
#include "foundation/TextUtils.h"

namespace starcue {
namespace {

TEST(FormatUtility, ClockTexts) {
    struct Case { int64_t seconds; const char* text; };
    // The rows sit on the edges of the padding and skipping rules: 9 is still padded, 600 has
    // two-digit minutes, and 3605 and 86400 have zero minutes, which leaves 1:05 and 1:00 for an
    // hour and for a day.
    const Case cases[] = {
        {0, "00"},          {5, "05"},           {9, "09"},      {83, "01:23"},
        {600, "10:00"},     {3605, "1:05"},      {3725, "1:02:05"}, {86400, "1:00"},
        {90061, "1:1:01:01"}, {-5, "00"},        // a time past its end shows 0, never "0-5"
    };
    for (const auto& c : cases) EXPECT_EQ(FormatUtility::FormatClock(c.seconds), c.text) << c.seconds;
}

TEST(FormatUtility, DurationTexts) {
    struct Case { int64_t seconds; const char* text; };
    // Zero parts are dropped except the seconds, so 120 ends in 0sec and 86400 shows neither hours
    // nor minutes.
    const Case cases[] = {
        {3725, "1h 2m 5sec"}, {59, "59sec"}, {0, "0sec"}, {120, "2m 0sec"},
        {86400, "1d 0sec"},   {90061, "1d 1h 1m 1sec"}, {-30, "0sec"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatUtility::FormatDuration(c.seconds), c.text) << c.seconds;
}

TEST(FormatUtility, ThousandsTexts) {
    struct Case { double value; const char* text; };
    // 2.5 and -1234.5 pin halves going away from zero, where rounding to even would give 2 and
    // -1,234. -0.4 rounds to negative zero, which must print without a sign. 999, 1000 and 100000
    // check where the first comma falls.
    const Case cases[] = {
        {1234567.6, "1,234,568"}, {0, "0"},       {999, "999"},      {1000, "1,000"},
        {100000, "100,000"},      {2.5, "3"},     {0.49, "0"},       {-1234.5, "-1,235"},
        {-0.4, "0"},              {1e15, "1,000,000,000,000,000"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "∞"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatUtility::FormatThousands(c.value), c.text) << c.value;
        // TextUtils has a function of the same name that must give the same text for every row, so
        // a change to one formatter has to hold for the other.
        EXPECT_EQ(TextUtils::FormatThousands(c.value), c.text) << c.value;
    }
}

TEST(FormatUtility, ContainsIgnoreCase) {
    const std::vector<std::string> names = {"Idle", "singLEFT"};
    EXPECT_TRUE(FormatUtility::ContainsIgnoreCase(names, "idle"));
    EXPECT_TRUE(FormatUtility::ContainsIgnoreCase(names, "SINGLEFT"));
    // A mere prefix of singLEFT must not match.
    EXPECT_FALSE(FormatUtility::ContainsIgnoreCase(names, "sing"));
    EXPECT_FALSE(FormatUtility::ContainsIgnoreCase({}, ""));

    struct Case {
        const char* listed;
        const char* asked;
        bool found;
    };
    // The last two rows are not valid UTF-8 and so take the byte comparison: equal bytes match,
    // different ones do not, though neither can be folded.
    const Case cases[] = {
        {"ÉCOLE", "école", true},
        {"ĐẠI HỌC", "đại học", true},    // Vietnamese
        {"ΣΟΦΙΑ", "σοφια", true},        // Greek
        {"МОСКВА", "москва", true},      // Cyrillic
        {"STRASSE", "straße", true},     // full folding: ß is ss
        {"école", "ecole", false},       // folding keeps the marks
        {"\xff\xfe", "\xff\xfe", true},  // not UTF-8: only the same bytes
        {"\xff", "\xfe", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatUtility::ContainsIgnoreCase({c.listed}, c.asked), c.found) << c.listed << " / " << c.asked;
    }
}

TEST(FormatUtility, FoldCase) {
    // The expected texts are themselves in folded form, so the comparison is byte for byte.
    const std::pair<const char*, const char*> cases[] = {
        {"Neon RIDE", "neon ride"},
        {"ĐÊM ĐÔNG", "đêm đông"},   // Vietnamese capitals keep their marks
        {"Straße", "strasse"},      // full folding
        {"МОСКВА", "москва"},
        {"", ""},
        {"\xff\xfe", "\xff\xfe"},  // not UTF-8: as it was
    };
    for (const auto& [text, folded] : cases) EXPECT_EQ(FormatUtility::FoldCase(text), folded) << text;
}

class HasAnimParameterTest : public engine::testing::EngineTest {};

TEST_F(HasAnimParameterTest, OnlyAnExactlyNamedParameterOfAPresentController) {
    engine::AnimatorController controller;
    controller.AddParameter("Sing0", engine::AnimatorParameterType::Trigger);
    controller.AddParameter("IdleSpeed", engine::AnimatorParameterType::Float);
    auto* animator = engine::GameObject::Create("singer")->AddComponent<engine::Animator>();

    // Has to run before the controller is assigned below, as it covers an animator that exists but
    // has none.
    EXPECT_FALSE(FormatUtility::HasAnimParameter("Sing0", animator)) << "no controller yet";
    animator->runtimeAnimatorController = &controller;

    struct Case { const char* name; bool has; };
    // Both parameter types are found by name; a different case, a shortened name and the empty
    // name are not.
    const Case cases[] = {{"Sing0", true}, {"IdleSpeed", true}, {"sing0", false}, {"Sing", false}, {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatUtility::HasAnimParameter(c.name, animator), c.has) << c.name;
        EXPECT_EQ(FormatUtility::HasAnimParameter(c.name, &controller), c.has) << c.name;
    }
    // The casts choose the overload: a bare nullptr converts to either pointer type and the call
    // would be ambiguous.
    EXPECT_FALSE(FormatUtility::HasAnimParameter("Sing0", static_cast<engine::Animator*>(nullptr)));
    EXPECT_FALSE(FormatUtility::HasAnimParameter("Sing0", static_cast<engine::AnimatorController*>(nullptr)));
}

}  // namespace
}  // namespace starcue
