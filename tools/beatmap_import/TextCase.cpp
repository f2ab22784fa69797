/*
 * Changes the case of UTF-8 text one character at a time. Both public case functions run MapText,
 * which decodes a character, maps it with MapCase and writes it back with AppendUtf8. The locale
 * facet is looked up once, when the first character outside ASCII needs it, and its absence is
 * remembered too.
 */
#include "tools/beatmap_import/TextCase.h"

#include <locale>
#include <optional>

namespace starcue {
namespace {

// The C.UTF-8 locale carries the Unicode mappings whatever the process's own locale is; where
// it is missing only ASCII letters change case.
const std::ctype<wchar_t>* UnicodeCase() {
    static const std::ctype<wchar_t>* facet = []() -> const std::ctype<wchar_t>* {
        try {
            // The locale is static because the facet pointer stays valid only while a locale
            // holding the facet exists.
            static const std::locale locale("C.UTF-8");
            return &std::use_facet<std::ctype<wchar_t>>(locale);
        } catch (const std::exception&) {
            return nullptr;
        }
    }();
    return facet;
}

char32_t MapCase(char32_t c, bool upper) {
    // C.UTF-8 maps ASCII as plain ASCII; its tables are opened only for other characters.
    if (c >= 0x80) {
        if (const auto* facet = UnicodeCase()) {
            auto w = static_cast<wchar_t>(c);
            return static_cast<char32_t>(upper ? facet->toupper(w) : facet->tolower(w));
        }
    }
    if (upper && c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if (!upper && c >= 'A' && c <= 'Z') return c - 'A' + 'a';
    return c;
}

// Decodes the character at `pos` and moves past it; none for bytes that are not UTF-8.
std::optional<char32_t> Decode(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || pos + length > text.size()) return std::nullopt;
    // The shift leaves the data bits of the lead byte, 0x1F for two bytes and 0x07 for four. For
    // C3 A9 this gives 3, and the loop makes it (3 << 6) | 0x29 = 0xE9, "é".
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    // The position moves only after the whole character has been accepted, so a failure leaves it
    // at the lead byte.
    pos += length;
    return c;
}

std::string MapText(std::string_view text, bool upper, std::size_t count) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t mapped = 0; pos < text.size() && mapped < count; ++mapped) {
        std::size_t start = pos;
        if (auto c = Decode(text, pos)) {
            AppendUtf8(out, MapCase(*c, upper));
        } else {
            // Copies one bad byte and tries again at the next, which keeps the loop moving and
            // finds the next good character. The byte counts as a character, so UpperFirst stops
            // after it.
            out.push_back(text[start]);
            pos = start + 1;
        }
    }
    // Adds what lies beyond the count unchanged; after a full pass this is empty.
    out.append(text.substr(pos));
    return out;
}

}  // namespace

std::string ToLowerText(std::string_view text) { return MapText(text, false, std::string_view::npos); }

std::string UpperFirst(std::string_view text) { return MapText(text, true, 1); }

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace starcue
