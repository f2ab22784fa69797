#pragma once
// Text checks and foldings shared by forms, song search and sorting.
#include <string>
#include <string_view>
#include <vector>

namespace starcue {

class TextUtils {
public:
    TextUtils() = delete;

    // Whether the whole text (one trailing "\n" tolerated) is an address, ignoring case: a local
    // part of dot-separated runs of letters, digits and !#$%&'*+/=?^_`{|}~- ; "@"; then two or
    // more dot-separated labels of letters, digits and inner hyphens. Checked in one linear pass,
    // so a hostile text cannot make it slow.
    static bool IsValidEmail(std::string_view text);

    // The same text as FormatUtility::FormatThousands.
    static std::string FormatThousands(double value);

    // A translated pattern with its numbered places ("{0}", "{1:#,###0}") filled by the already
    // formatted arguments; a place without an argument stays as it is.
    static std::string FillIndexed(std::string_view pattern, const std::vector<std::string>& args);

    // UTF-8 text with the Vietnamese marked vowels and the d with stroke, in both cases, folded
    // to plain letters: "Tiếng Việt" -> "Tieng Viet", "ĐẠI" -> "DAI". Other characters, and bytes
    // that are not valid UTF-8, stay as they are.
    static std::string RemoveVietnameseMarks(std::string_view text);
};

}  // namespace starcue
