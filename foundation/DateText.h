#pragma once
// Dates as the stores keep them: the invariant text "MM/dd/yyyy HH:mm", the same whatever the
// player's language, so a save written in one language reads back in any other.
#include <optional>
#include <string>
#include <string_view>

#include "foundation/GameClock.h"

namespace starcue {

class DateText {
public:
    DateText() = delete;

    // "12/30/2026 07:05" (minutes; seconds are dropped).
    static std::string Format(DateTime time);
    // "12/30/2026 07:05:09", the general form of display texts and saved dates of records.
    static std::string FormatGeneral(DateTime time);

    // Reads the invariant forms "M/d/yyyy", "M/d/yyyy H:mm" and "M/d/yyyy H:mm:ss" (leading
    // zeros optional), years 1900 to 2100. None for anything else: no trailing text, no
    // impossible dates such as 02/30.
    static std::optional<DateTime> Parse(std::string_view text);

    // Fractional hours from `then` to `now` (negative when `then` is later).
    static double HoursBetween(DateTime then, DateTime now);

    // What a missing or unreadable stored date reads as: the start of 1970, long before any
    // date the game writes, so "a day has passed since" checks hold for it.
    static constexpr DateTime kMinDate{};
};

}  // namespace starcue
