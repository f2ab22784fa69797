/*
 * Counts and cuts rich text by visible characters, and reveals it with a float tween. Counting and
 * cutting go through one walker that yields whole tags and whole UTF-8 characters, so both agree
 * on what is visible. TweenText runs a character count from 0 to the total and writes a new prefix
 * when the floored count changes.
 */
#include "engine/tween/Typewriter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>

namespace engine {
namespace {

// Largest distance in bytes from '<' to its '>'; beyond it the '<' is ordinary text.
constexpr size_t kLongestTag = 128;

constexpr std::array<std::string_view, 31> kTagNames = {
    "b",      "i",          "u",         "s",           "color",  "size",   "alpha",     "mark",
    "sup",    "sub",        "material",  "quad",        "font",   "align",  "indent",    "line-height",
    "nobr",   "lowercase",  "uppercase", "smallcaps",   "sprite", "link",   "cspace",    "mspace",
    "voffset", "pos",       "rotate",    "width",       "margin", "style",  "gradient",
};

bool IsTagName(std::string_view name) {
    std::string lower(name);
    // Tags match in any case. The unsigned char parameter matters, as tolower is undefined for
    // negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(kTagNames.begin(), kTagNames.end(), lower) != kTagNames.end();
}

// Length of the tag starting at `at` (a '<'), or 0 when none starts there.
size_t TagLength(std::string_view text, size_t at) {
    size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos || close - at > kLongestTag) return 0;
    std::string_view inner = text.substr(at + 1, close - at - 1);
    // In "a < b <b>" the first '<' finds the '>' of the real tag; the inner '<' rejects it, and
    // the walk still meets <b> later.
    if (inner.empty() || inner.find('<') != std::string_view::npos) return 0;
    if (inner[0] == '#') return close - at + 1;  // <#RRGGBB>
    if (inner[0] == '/') inner.remove_prefix(1);
    // "color=#FF0000" yields "color". In "a < b > c" the name before the space is empty, so it is
    // no tag.
    size_t end = inner.find_first_of("= ");
    std::string_view name = inner.substr(0, end);
    return IsTagName(name) ? close - at + 1 : 0;
}

// Bytes of the UTF-8 character at `at`; a stray byte counts as one character.
size_t CharLength(std::string_view text, size_t at) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A cut-off or malformed sequence advances by one byte, so the walk always moves on and stays
    // inside the text.
    if (at + n > text.size()) return 1;
    for (size_t i = 1; i < n; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

// Walks the text: f(begin, length, isTag) per tag or visible character; f returns false to stop.
template <class F>
void ForEachUnit(std::string_view text, F&& f) {
    size_t i = 0;
    while (i < text.size()) {
        size_t tag = text[i] == '<' ? TagLength(text, i) : 0;
        size_t len = tag ? tag : CharLength(text, i);
        if (!f(i, len, tag != 0)) return;
        i += len;
    }
}

}  // namespace

int CountVisibleCharacters(std::string_view richText) {
    int count = 0;
    ForEachUnit(richText, [&](size_t, size_t, bool isTag) {
        if (!isTag) ++count;
        return true;
    });
    return count;
}

std::string RichTextPrefix(std::string_view richText, int visibleCount) {
    // Without this, a count of 0 would return the leading tags.
    if (visibleCount <= 0) return {};
    int shown = 0;
    size_t end = richText.size();
    // For "<b>Hello</b> there" and 5, the walk passes </b> and stops at the space, giving
    // "<b>Hello</b>". If the text runs out first, end keeps the full size.
    ForEachUnit(richText, [&](size_t at, size_t, bool isTag) {
        if (isTag) return true;
        if (shown == visibleCount) {  // the next character: stop before it, tags included
            end = at;
            return false;
        }
        ++shown;
        return true;
    });
    return std::string(richText.substr(0, end));
}

Tween TweenText(std::function<void(const std::string&)> setter, std::string text, float duration) {
    if (!setter) return Tween::To<float>(nullptr, nullptr, 0.f, 0.f);  // logs the missing setter
    const int total = CountVisibleCharacters(text);
    // No clamped count equals -1, so the first call writes even "" and clears old text. The
    // pointer lets copies of the function share one count.
    auto shown = std::make_shared<int>(-1);
    auto write = [setter = std::move(setter), text = std::move(text), total, shown](float progress) {
        // The clamp holds eases that overshoot within 0 and total; 5.5 shows 5 characters.
        int count = std::clamp(static_cast<int>(std::floor(progress)), 0, total);
        if (count == *shown) return;
        *shown = count;
        setter(RichTextPrefix(text, count));
    };
    return Tween::To<float>([] { return 0.f; }, std::move(write), static_cast<float>(total), duration);
}

}  // namespace engine
