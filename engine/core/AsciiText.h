#pragma once
// Case-blind tests on ASCII text: address schemes, file extensions, device names. Letters
// outside ASCII compare as they are.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace engine {

inline char ToLowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

inline std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return ToLowerAscii(c); });
    return lower;
}

inline bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) { return ToLowerAscii(a) == ToLowerAscii(b); });
}

}  // namespace engine
