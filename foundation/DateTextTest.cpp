/*
 * Checks the two written forms, a table of accepted and refused texts, and the sign and fraction
 * of hour differences.
 */
#include "foundation/DateText.h"

#include <gtest/gtest.h>

namespace starcue {
namespace {

TEST(DateText, WritesTheInvariantForms) {
    // The 900 milliseconds show that fractions are cut, not rounded: 42.9 seconds are written as
    // 42.
    const DateTime t = DateTime{std::chrono::local_days{std::chrono::year{2026} / 3 / 7}} + std::chrono::hours(9) +
                       std::chrono::minutes(5) + std::chrono::seconds(42) + std::chrono::milliseconds(900);
    EXPECT_EQ(DateText::Format(t), "03/07/2026 09:05");
    EXPECT_EQ(DateText::FormatGeneral(t), "03/07/2026 09:05:42");
    // The short form has no seconds, so the way back yields the time floored to its minute.
    EXPECT_EQ(DateText::Parse(DateText::Format(t)), std::chrono::floor<std::chrono::minutes>(t));
}

TEST(DateText, ReadsOnlyWholeValidDates) {
    struct Case { const char* text; bool valid; };
    // Refused rows include a one-digit minute, a doubled blank, a colon with no seconds after it
    // and a minus sign, which is not a digit.
    const Case cases[] = {
        {"12/30/2026 07:05", true}, {"1/2/2026 7:05", true}, {"12/30/2026", true}, {"12/30/2026 07:05:09", true},
        {"02/29/2028 00:00", true},  // a leap day
        {"02/29/2027 00:00", false}, {"13/01/2026 00:00", false}, {"12/30/2026 24:00", false},
        {"12/30/2026 07:60", false}, {"30.12.2026 07:05", false}, {"12/30/26 07:05", false},
        {"12/30/2026 07:05 PM", false}, {"12/30/2026 7:5", false}, {"", false}, {"12/30/1800 00:00", false},
        {"12/30/2026  07:05", false}, {"12/30/2026 07:05:", false}, {"-1/30/2026", false},
    };
    for (const auto& c : cases) EXPECT_EQ(DateText::Parse(c.text).has_value(), c.valid) << c.text;
}

TEST(DateText, HoursBetweenAreFractional) {
    const DateTime a = *DateText::Parse("12/30/2026 07:00");
    const DateTime b = *DateText::Parse("12/31/2026 08:30");
    // One full day plus an hour and a half.
    EXPECT_DOUBLE_EQ(DateText::HoursBetween(a, b), 25.5);
    EXPECT_DOUBLE_EQ(DateText::HoursBetween(b, a), -25.5);
    EXPECT_GT(DateText::HoursBetween(DateText::kMinDate, b), 24 * 365 * 50.0) << "the minimum date is long ago";
}

}  // namespace
}  // namespace starcue
