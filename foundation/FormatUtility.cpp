/*
 * Turns numbers and seconds into display text, and compares or folds text without regard to case.
 * The two time formatters clamp negative input to 0 and share one split into days, hours, minutes
 * and seconds; they differ in how they print the parts. The case-blind functions convert UTF-8 to
 * UTF-16 for ICU and fall back to the plain bytes when the conversion fails. No state is kept
 * between calls.
 */
#include "foundation/FormatUtility.h"

#include <fmt/format.h>

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace starcue {

namespace {

// The text as UTF-16; none when it is not well-formed UTF-8.
std::optional<std::u16string> Utf16(std::string_view text) {
    // ICU takes lengths as int32_t, so a longer text is refused before the casts below could cut
    // its size.
    if (text.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // Without a buffer this call just measures: a non-empty text yields U_BUFFER_OVERFLOW_ERROR
    // together with the needed length, so that one error is expected.
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    std::u16string wide(static_cast<size_t>(length), u'\0');
    // ICU functions return at once when the status already holds an error, so the overflow from
    // measuring has to be cleared first.
    status = U_ZERO_ERROR;
    // The buffer leaves no room for a terminator; ICU reports that as a warning, which U_FAILURE
    // does not count.
    u_strFromUTF8(wide.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) return std::nullopt;
    return wide;
}

// Equal under Unicode's full case folding ("ÉCOLE" and "école", "STRASSE" and "straße"); text
// that is not UTF-8 only equals itself byte for byte.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto wideA = Utf16(a);
    const auto wideB = Utf16(b);
    if (!wideA || !wideB) return a == b;
    UErrorCode status = U_ZERO_ERROR;
    const int32_t order = u_strCaseCompare(wideA->data(), static_cast<int32_t>(wideA->size()), wideB->data(),
                                           static_cast<int32_t>(wideB->size()), U_FOLD_CASE_DEFAULT, &status);
    return U_SUCCESS(status) && order == 0;
}

// Days, hours, minutes and seconds of a time, each part below its next unit.
struct ClockParts {
    int64_t d, h, m, r;
};

// Expects s >= 0, which both callers ensure. For 90061: d = 1, h = 25 - 24 = 1, m = 86461 / 60 -
// 1440 = 1, and 1 second remains.
ClockParts Split(int64_t s) {
    const int64_t d = s / 86400;
    const int64_t h = s / 3600 - 24 * d;
    const int64_t m = (s - 3600 * h) / 60 - 1440 * d;
    return {d, h, m, s - 86400 * d - 3600 * h - 60 * m};
}

}  // namespace

std::string FormatUtility::FormatThousands(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    const double rounded = std::round(value);  // halves away from zero, as the game always showed
    // The rounded value is a whole number, so fixed notation without decimals prints it exactly.
    std::string digits = fmt::format("{:.0f}", std::fabs(rounded));
    std::string text;
    if (rounded < 0) text.push_back('-');  // a value that rounds to 0 shows "0", never "-0"
    // The first group takes 1 to 3 digits so that the rest divides by three and no comma leads:
    // 1234567 has 7 digits, so lead is 1; 100000 has 6, so lead is 3.
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) {
        text.push_back(',');
        text.append(digits, i, 3);
    }
    return text;
}

std::string FormatUtility::FormatClock(int64_t seconds) {
    const int64_t s = std::max<int64_t>(seconds, 0);
    const auto [d, h, m, r] = Split(s);
    std::string text;
    if (s >= 86400) text += fmt::format("{}:", d);
    if (h > 0) text += fmt::format("{}:", h);
    // Minutes from 1 to 9 are padded even when they come first (83 gives 01:23); hours and days
    // are not padded. Zero minutes vanish with their colon.
    if (m >= 1 && m <= 9) text += '0';
    if (m > 0) text += fmt::format("{}:", m);
    if (r <= 9) text += '0';
    text += fmt::format("{}", r);
    return text;
}

std::string FormatUtility::FormatDuration(int64_t seconds) {
    const int64_t s = std::max<int64_t>(seconds, 0);
    const auto [d, h, m, r] = Split(s);
    std::string text;
    if (s >= 86400) text += fmt::format("{}d ", d);
    if (h > 0) text += fmt::format("{}h ", h);
    if (m > 0) text += fmt::format("{}m ", m);
    text += fmt::format("{}sec", r);
    return text;
}

bool FormatUtility::ContainsIgnoreCase(const std::vector<std::string>& texts, std::string_view text) {
    // Compares whole elements, not parts of them, and stops at the first match.
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return EqualsIgnoreCase(t, text); });
}

std::string FormatUtility::FoldCase(std::string_view text) {
    const auto wide = Utf16(text);
    if (!wide || wide->empty()) return std::string(text);
    const int32_t length = static_cast<int32_t>(wide->size());
    UErrorCode status = U_ZERO_ERROR;
    // Folding can change the length (ß becomes ss), so the result is measured rather than given
    // the input's size.
    const int32_t foldedLength = u_strFoldCase(nullptr, 0, wide->data(), length, U_FOLD_CASE_DEFAULT, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::string(text);
    std::u16string folded(static_cast<size_t>(foldedLength), u'\0');
    status = U_ZERO_ERROR;
    u_strFoldCase(folded.data(), foldedLength, wide->data(), length, U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status)) return std::string(text);
    int32_t utf8Length = 0;
    status = U_ZERO_ERROR;
    // The folded text needs its own UTF-8 measurement, since one UTF-16 unit can take up to three
    // bytes.
    u_strToUTF8(nullptr, 0, &utf8Length, folded.data(), foldedLength, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::string(text);
    std::string out(static_cast<size_t>(utf8Length), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), utf8Length, nullptr, folded.data(), foldedLength, &status);
    return U_SUCCESS(status) ? out : std::string(text);
}

bool FormatUtility::HasAnimParameter(std::string_view name, engine::Animator* animator) {
    return animator != nullptr && animator->HasParameter(name);
}

bool FormatUtility::HasAnimParameter(std::string_view name, const engine::AnimatorController* controller) {
    if (controller == nullptr) return false;
    const auto& parameters = controller->parameters();
    // A linear search with an exact, case-sensitive comparison.
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const engine::AnimatorParameter& p) { return p.name == name; });
}

}  // namespace starcue
