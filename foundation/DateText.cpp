/*
 * Converts between DateTime and month-first text without consulting a locale. Both writers take
 * the time apart with Split and pad its fields. Parse moves one position through the text with
 * Number and Expect, which advance it only on success, then checks ranges and calendar before it
 * builds a time.
 */
#include "foundation/DateText.h"

#include <fmt/format.h>

#include <charconv>

namespace starcue {

namespace {

using namespace std::chrono;

struct Fields {
    int year, month, day, hour, minute, second;
};

Fields Split(DateTime time) {
    // floor rounds towards the past, so times before 1970 split correctly too: one second before
    // the epoch gives 12/31/1969 23:59:59, not a negative clock.
    const auto day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count())};
}

// Reads 1 to `maxDigits` digits at `pos`; advances past them.
std::optional<int> Number(std::string_view text, size_t& pos, int maxDigits) {
    size_t end = pos;
    while (end < text.size() && end - pos < static_cast<size_t>(maxDigits) && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == pos) return std::nullopt;
    int value = 0;
    // Callers ask for at most four digits, so the value cannot overflow.
    std::from_chars(text.data() + pos, text.data() + end, value);
    pos = end;
    return value;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::string DateText::Format(DateTime time) {
    const Fields f = Split(time);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", f.month, f.day, f.year, f.hour, f.minute);
}

std::string DateText::FormatGeneral(DateTime time) {
    const Fields f = Split(time);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", f.month, f.day, f.year, f.hour, f.minute, f.second);
}

std::optional<DateTime> DateText::Parse(std::string_view text) {
    size_t pos = 0;
    const auto month = Number(text, pos, 2);
    if (!month || !Expect(text, pos, '/')) return std::nullopt;
    const auto day = Number(text, pos, 2);
    if (!day || !Expect(text, pos, '/')) return std::nullopt;
    const size_t yearStart = pos;
    const auto yearNumber = Number(text, pos, 4);
    // Number also accepts fewer digits, so the width is checked apart: "26" is refused, not read
    // as the year 26.
    if (!yearNumber || pos - yearStart != 4) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    // A text that ends after the year means midnight.
    if (pos < text.size()) {
        if (!Expect(text, pos, ' ')) return std::nullopt;
        const auto h = Number(text, pos, 2);
        if (!h || !Expect(text, pos, ':')) return std::nullopt;
        const size_t minuteStart = pos;
        const auto m = Number(text, pos, 2);
        // Minutes need two digits, the hour does not: "7:05" passes, "7:5" fails.
        if (!m || pos - minuteStart != 2) return std::nullopt;
        hour = *h;
        minute = *m;
        if (pos < text.size()) {
            if (!Expect(text, pos, ':')) return std::nullopt;
            const size_t secondStart = pos;
            const auto s = Number(text, pos, 2);
            if (!s || pos - secondStart != 2) return std::nullopt;
            second = *s;
        }
        // Catches what follows complete seconds, such as a third digit.
        if (pos != text.size()) return std::nullopt;
    }
    // The range keeps every difference of two dates inside the clock's 64-bit nanoseconds.
    if (*yearNumber < 1900 || *yearNumber > 2100 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const year_month_day ymd{year{*yearNumber}, std::chrono::month{static_cast<unsigned>(*month)},
                             std::chrono::day{static_cast<unsigned>(*day)}};
    // Knows month lengths and leap years. Without this check 02/29/2027 would quietly turn into
    // March 1.
    if (!ymd.ok()) return std::nullopt;
    return DateTime{local_days{ymd}} + hours{hour} + minutes{minute} + seconds{second};
}

double DateText::HoursBetween(DateTime then, DateTime now) {
    // Counting in double keeps the fraction: 90 minutes give 1.5.
    return duration<double, std::ratio<3600>>(now - then).count();
}

}  // namespace starcue
