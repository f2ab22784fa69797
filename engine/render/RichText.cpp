/*
 * Turns tagged text into styled runs, then styled runs into positioned lines. Parsing finds the
 * tags that pair up, cuts the text at them and keeps any other tag as visible text. Layout splits
 * the runs into tokens, measures them, breaks them into lines and merges neighbours back into
 * runs. Measuring happens in whole pixel sizes, while widths, positions and heights come out in
 * layout units.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/render/Font.h"

namespace engine {

namespace {

enum class TagKind { Color, Bold, Italic, Size };

// One recognised tag. The colour and size mean something only on an opening tag of that kind; a
// closing tag just ends the innermost one.
struct Tag {
    size_t begin = 0, end = 0;  // byte range of the tag text
    TagKind kind = TagKind::Bold;
    bool closing = false;
    Color color;
    int size = 0;
    // Set on both halves of a pair; tags without it are dropped from the list and so stay in the
    // text.
    bool matched = false;
};

// Names match exactly, lower case only; an unknown name leaves out untouched and makes the whole
// tag plain text.
bool NamedColor(std::string_view n, Color& out) {
    struct Entry {
        const char* name;
        Color color;
    };
    static const Entry table[] = {
        {"red", {1, 0, 0, 1}},         {"green", {0, 0.5f, 0, 1}},     {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},        {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},        {"aqua", {0, 1, 1, 1}},         {"magenta", {1, 0, 1, 1}},
        {"fuchsia", {1, 0, 1, 1}},     {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.647f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}}, {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"lime", {0, 1, 0, 1}},        {"navy", {0, 0, 0.5f, 1}},      {"teal", {0, 0.5f, 0.5f, 1}},
        {"silver", {0.75f, 0.75f, 0.75f, 1}}, {"maroon", {0.5f, 0, 0, 1}}, {"olive", {0.5f, 0.5f, 0, 1}},
    };
    for (auto& e : table) {
        if (n == e.name) {
            out = e.color;
            return true;
        }
    }
    return false;
}

// Reads a tag starting at text[i] == '<'; false when it is not one we know.
bool ReadTag(std::string_view text, size_t i, Tag& tag) {
    size_t close = text.find('>', i);
    if (close == std::string_view::npos) return false;
    std::string_view body = text.substr(i + 1, close - i - 1);
    tag.begin = i;
    tag.end = close + 1;
    tag.closing = !body.empty() && body[0] == '/';
    if (tag.closing) body.remove_prefix(1);
    std::string_view key = body.substr(0, body.find('='));
    // Without an '=' the key is the whole body, and substr past its end would throw, hence the
    // size check.
    std::string_view value = key.size() < body.size() ? body.substr(key.size() + 1) : std::string_view{};
    // Strips one pair of equal quotes, single or double; the length check keeps a lone quote from
    // counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    // The size comparison rejects a bold tag with an '=' and nothing after it, which an empty
    // value alone would let through.
    if (key == "b" && value.empty() && key.size() == body.size()) {
        tag.kind = TagKind::Bold;
        return true;
    }
    if (key == "i" && value.empty() && key.size() == body.size()) {
        tag.kind = TagKind::Italic;
        return true;
    }
    if (key == "color") {
        tag.kind = TagKind::Color;
        if (tag.closing) return body == "color";
        std::string v(value);
        if (!v.empty() && v[0] == '#') return TryParseHtmlColor(v.c_str(), tag.color);
        return NamedColor(v, tag.color);
    }
    if (key == "size") {
        tag.kind = TagKind::Size;
        if (tag.closing) return body == "size";
        int n = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // The number must fill the whole value and lie in 1 to 1000: "24" passes, "24px" stops at
        // the p and is refused.
        if (ec != std::errc() || p != value.data() + value.size() || n <= 0 || n > 1000) return false;
        tag.size = n;
        return true;
    }
    return false;
}

// Gives the paired tags in text order and without overlap, which ParseRichText relies on when it
// cuts the text between them.
std::vector<Tag> MatchedTags(std::string_view text) {
    std::vector<Tag> tags;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        Tag t;
        if (ReadTag(text, i, t)) {
            tags.push_back(t);
            // Lands on the '>' so that the loop's increment moves past the tag. After a failed
            // read only the '<' is skipped, so a real tag further on is still found.
            i = t.end - 1;
        }
    }
    // Pair each closing tag with the nearest open tag of its kind; the rest stay plain text.
    std::vector<size_t> open;
    for (size_t k = 0; k < tags.size(); ++k) {
        if (!tags[k].closing) {
            open.push_back(k);
            continue;
        }
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (tags[*it].kind == tags[k].kind) {
                tags[*it].matched = tags[k].matched = true;
                // A reverse iterator's base is one element further on, so next(it).base() is the
                // matched element itself. Open tags of other kinds stay in the list, so
                // overlapping pairs such as bold, italic, end bold, end italic all match.
                open.erase(std::next(it).base());
                break;
            }
        }
    }
    std::erase_if(tags, [](const Tag& t) { return !t.matched; });
    return tags;
}

}  // namespace

std::vector<StyledRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText) {
    std::vector<StyledRun> runs;
    // Joins a piece to the previous run when the styles are equal, so a tag that changes nothing
    // does not split the text. Empty pieces add no run, and empty text gives no runs at all.
    auto append = [&](std::string_view piece, const TextStyle& style) {
        if (piece.empty()) return;
        if (!runs.empty() && runs.back().style == style) runs.back().text += piece;
        else runs.push_back({std::string(piece), style});
    };
    if (!richText) {
        append(text, base);
        return runs;
    }
    auto tags = MatchedTags(text);
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0, italic = 0;
    // Style at the current point: the innermost colour and size win, and a size tag replaces the
    // base size instead of scaling it. With a base alpha of 0.5, an opaque red tag draws at 0.5.
    // Tags can add bold or italic but cannot remove them from the base.
    auto current = [&] {
        TextStyle s = base;
        if (!colors.empty()) s.color = colors.back().WithAlpha(colors.back().a * base.color.a);  // a fading text fades its colours too
        if (!sizes.empty()) s.size = sizes.back();
        s.bold = base.bold || bold > 0;
        s.italic = base.italic || italic > 0;
        return s;
    };
    size_t pos = 0;
    for (auto& t : tags) {
        // Text before the tag takes the style from before it, so this must run before the switch
        // changes the state.
        append(text.substr(pos, t.begin - pos), current());
        pos = t.end;
        switch (t.kind) {
            case TagKind::Color:
                if (t.closing) {
                    if (!colors.empty()) colors.pop_back();
                } else {
                    colors.push_back(t.color);
                }
                break;
            case TagKind::Size:
                if (t.closing) {
                    if (!sizes.empty()) sizes.pop_back();
                } else {
                    sizes.push_back(t.size);
                }
                break;
            case TagKind::Bold:
                // A depth count rather than a flag: with bold nested in bold it goes 1, 2, 1, 0,
                // and the text stays bold until the outer tag closes.
                bold += t.closing ? -1 : 1;
                break;
            case TagKind::Italic:
                italic += t.closing ? -1 : 1;
                break;
        }
    }
    append(text.substr(pos), current());
    return runs;
}

// Uses the same parser as drawing, so exactly the tags that would take effect are removed and
// unpaired or unknown ones remain.
std::string StripRichText(std::string_view text) {
    std::string out;
    for (auto& r : ParseRichText(text, {}, true)) out += r.text;
    return out;
}

namespace {

// The smallest piece layout moves as a whole. Newline tokens carry no font or width and never
// enter a line, so code that walks the lines can use the font directly.
struct Token {
    std::string text;
    TextStyle style;
    const Font* font = nullptr;
    bool space = false, newline = false;
    float width = 0;
};

// Rounds to whole pixels and never goes below 1: size 14 at 1.5 pixels per unit gives 21.
int PixelSize(const TextStyle& s, float ppu) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(s.size) * ppu))); }

// Words, spaces and line breaks, each split where the drawing face changes.
std::vector<Token> Tokenize(const std::vector<StyledRun>& runs, const Font& font) {
    std::vector<Token> out;
    for (auto& run : runs) {
        const std::string& s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            size_t start = i;
            char32_t cp = DecodeUtf8(s, i);
            Token t;
            t.style = run.style;
            if (cp == '\n') {
                t.newline = true;
                out.push_back(std::move(t));
                continue;
            }
            // Carriage returns vanish, so text with CR LF line ends breaks once per line.
            if (cp == '\r') continue;
            bool isSpace = cp == ' ' || cp == '\t';
            // CJK characters break anywhere: each is its own word.
            bool cjk = cp >= 0x2E80 && cp <= 0xFFEF;
            t.space = isSpace;
            t.font = font.FontFor(cp);
            t.text = s.substr(start, i - start);
            if (!isSpace && !cjk) {
                while (i < s.size()) {
                    // Decodes ahead on a copy of the index, so a character that ends the word is
                    // left for the next round.
                    size_t j = i;
                    char32_t next = DecodeUtf8(s, j);
                    if (next == ' ' || next == '\t' || next == '\n' || next == '\r' || (next >= 0x2E80 && next <= 0xFFEF)) break;
                    if (font.FontFor(next) != t.font) break;
                    t.text += s.substr(i, j - i);
                    i = j;
                }
            }
            out.push_back(std::move(t));
        }
    }
    return out;
}

}  // namespace

// Lays text out from y = 0 downwards, with x starting at 0 on each line; alignment is not applied
// here. Empty input still gives one line of normal height.
TextLayout LayoutText(const std::vector<StyledRun>& runs, const Font& font, const TextLayoutSettings& settings) {
    TextLayout layout;
    // A zero or negative scale falls back to 1, which also keeps the divisions below valid.
    const float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1.f;
    std::vector<Token> tokens = Tokenize(runs, font);
    for (auto& t : tokens) {
        if (!t.newline) t.width = static_cast<float>(t.font->MeasureWidth(t.text, PixelSize(t.style, ppu), t.style.bold, t.style.italic)) / ppu;
    }
    // Break into lines.
    std::vector<std::vector<Token>> lines(1);
    float lineWidth = 0;
    // Ends the current line. Trailing blanks go first, so they do not count towards its width.
    auto newLine = [&] {
        while (!lines.back().empty() && lines.back().back().space) lines.back().pop_back();
        lines.emplace_back();
        lineWidth = 0;
    };
    for (auto& t : tokens) {
        if (t.newline) {
            newLine();
            continue;
        }
        // Blanks never start a new line; they may hang over the edge and are trimmed when the line
        // ends. The 0.01 slack keeps rounding from wrapping text that just fits.
        if (settings.wrap && settings.width > 0 && !t.space && lineWidth + t.width > settings.width + 0.01f) {
            // An empty line is used as it is, so an overlong word at the start does not leave a
            // blank line above it.
            if (!lines.back().empty()) newLine();
            if (t.width > settings.width + 0.01f) {
                // A word wider than the box breaks between characters.
                size_t i = 0;
                std::string piece;
                while (i < t.text.size()) {
                    size_t j = i;
                    DecodeUtf8(t.text, j);
                    std::string candidate = piece + t.text.substr(i, j - i);
                    float w = static_cast<float>(t.font->MeasureWidth(candidate, PixelSize(t.style, ppu), t.style.bold, t.style.italic)) / ppu;
                    // With a box 50 wide and characters of 20, "abcde" becomes "ab", "cd" and "e".
                    // The check for an empty piece lets one character wider than the box stand
                    // alone, so each round moves on.
                    if (w > settings.width + 0.01f && !piece.empty()) {
                        Token part = t;
                        part.text = piece;
                        part.width = static_cast<float>(t.font->MeasureWidth(piece, PixelSize(t.style, ppu), t.style.bold, t.style.italic)) / ppu;
                        lines.back().push_back(part);
                        newLine();
                        piece = t.text.substr(i, j - i);
                    } else {
                        piece = candidate;
                    }
                    i = j;
                }
                // The tail stays on the open line and sets its width, so following words can
                // continue beside it.
                Token rest = t;
                rest.text = piece;
                rest.width = static_cast<float>(t.font->MeasureWidth(piece, PixelSize(t.style, ppu), t.style.bold, t.style.italic)) / ppu;
                lines.back().push_back(rest);
                lineWidth = rest.width;
                continue;
            }
        }
        if (t.space && lines.back().empty() && lines.size() > 1) continue;  // no leading blanks on wrapped lines
        lines.back().push_back(t);
        lineWidth += t.width;
    }
    while (!lines.back().empty() && lines.back().back().space) lines.back().pop_back();

    // Place lines top-down; merge neighbours of one style and face into runs.
    float y = 0;
    int baseSize = runs.empty() ? 14 : runs.front().style.size;
    for (size_t li = 0; li < lines.size(); ++li) {
        auto& line = lines[li];
        float height = 0;
        for (auto& t : line) {
            height = std::max(height, static_cast<float>(t.font->Metrics(PixelSize(t.style, ppu), t.style.bold).lineHeight) / ppu);
        }
        // A blank line has no token to take a height from, so it uses the first run's size, or 14
        // when there are no runs.
        if (line.empty()) {
            TextStyle s;
            s.size = baseSize;
            height = static_cast<float>(font.Metrics(PixelSize(s, ppu)).lineHeight) / ppu;
        }
        height *= settings.lineSpacing;
        float x = 0;
        // Marks where this line's runs begin, so its first token never merges into the line above.
        size_t firstRun = layout.runs.size();
        for (auto& t : line) {
            if (layout.runs.size() > firstRun && layout.runs.back().style == t.style && layout.runs.back().font == t.font) {
                layout.runs.back().text += t.text;
            } else {
                // The y stored is the line's bottom edge: two lines of height 20 get -20 and -40,
                // and the total height is 40.
                layout.runs.push_back({t.text, t.style, t.font, x, y - height, 0, height});
            }
            x += t.width;
            layout.runs.back().width = x - layout.runs.back().x;
        }
        for (size_t k = firstRun; k < layout.runs.size(); ++k) {
            // Re-measure merged runs as drawn (kerning across the join).
            auto& r = layout.runs[k];
            r.width = static_cast<float>(r.font->MeasureWidth(r.text, PixelSize(r.style, ppu), r.style.bold, r.style.italic)) / ppu;
            r.line = static_cast<int>(li);
        }
        layout.lineWidths.push_back(x);
        layout.width = std::max(layout.width, x);
        y -= height;
    }
    layout.height = -y;
    layout.lineCount = static_cast<int>(lines.size());
    return layout;
}

}  // namespace engine
