#pragma once
// Rich-text colours of progress texts: red for a condition not met, green for one met. Callers
// index COLORS with the pass flag.
#include <array>
#include <string_view>

namespace starcue {

struct ColorHexConstants {
    static constexpr std::string_view RED = "#FF0000";
    static constexpr std::string_view GREEN = "#00FF00";
    static constexpr std::array<std::string_view, 2> COLORS = {RED, GREEN};

    static constexpr std::string_view For(bool met) { return COLORS[met ? 1 : 0]; }
};

}  // namespace starcue
