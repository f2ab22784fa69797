#pragma once
// Upper- and lower-casing of UTF-8 text by Unicode's simple case mappings ("élan" becomes
// "Élan"), for names of charts and tracks. Bytes that are not UTF-8 are kept as they are.
#include <string>
#include <string_view>

namespace starcue {

std::string ToLowerText(std::string_view text);
std::string UpperFirst(std::string_view text);   // the first character upper-cased, the rest kept

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace starcue
