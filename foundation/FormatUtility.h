#pragma once
// Numbers and times as display texts: scores and coins with thousands separators, the music time
// bar's clock and the countdowns of timed offers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace starcue {

class FormatUtility {
public:
    FormatUtility() = delete;

    // Nearest whole number (halves away from zero), digits grouped by three with ",":
    // 1234567.6 -> "1,234,568", 0 -> "0". Not-a-number gives "NaN", infinities "∞" / "-∞".
    static std::string FormatThousands(double value);

    // "05", "01:23", "10:00", "1:05" (zero minutes left out), "1:02:05", "1:1:01:01" (days from
    // 86400 s on). Negative times show as 0.
    static std::string FormatClock(int64_t seconds);

    // "1h 2m 5sec", "59sec", "1d 5sec": only the parts above 0, seconds always. Negative times
    // show as 0.
    static std::string FormatDuration(int64_t seconds);

    // Whether some element equals `text` when both are case-folded (the whole of Unicode:
    // "ÉCOLE" holds "école"); false when empty.
    static bool ContainsIgnoreCase(const std::vector<std::string>& texts, std::string_view text);
    // The text under Unicode's full case folding ("ĐẠI" -> "đại", "Straße" -> "strasse"), for
    // case-blind searches; text that is not UTF-8 comes back as it is.
    static std::string FoldCase(std::string_view text);

    // Whether the animator (or controller) has a parameter of exactly that name; false when it
    // is none or has no controller. Test before setting a parameter an animator may lack.
    static bool HasAnimParameter(std::string_view name, engine::Animator* animator);
    static bool HasAnimParameter(std::string_view name, const engine::AnimatorController* controller);
};

}  // namespace starcue
