#pragma once
// Rich-text markup of interface texts, and line layout. Tags: <color=#RRGGBB> (or #RRGGBBAA, or a
// colour name), <b>, <i>, <size=N>, each closed by its </tag>. A tag that is malformed or not
// closed is shown as plain text, as is anything else in angle brackets.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Font;

struct TextStyle {
    Color color = Color::white();
    bool bold = false;
    bool italic = false;
    int size = 14;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct StyledRun {
    std::string text;
    TextStyle style;
};

// Splits marked-up text into runs of one style; line feeds stay inside the runs.
std::vector<StyledRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText = true);
// The text without its markup.
std::string StripRichText(std::string_view text);

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct LaidOutRun {
    std::string text;
    TextStyle style;
    const Font* font = nullptr;  // the face that draws it (fallbacks resolved)
    float x = 0, y = 0;          // box bottom-left, relative to the layout box's top-left (y down is negative)
    float width = 0, height = 0;
    int line = 0;
};

struct TextLayout {
    std::vector<LaidOutRun> runs;
    std::vector<float> lineWidths;
    float width = 0, height = 0;  // extent of the laid-out text
    int lineCount = 0;
};

struct TextLayoutSettings {
    float width = 0;             // box width; wrapping only when `wrap` is set
    bool wrap = true;
    float lineSpacing = 1.f;
    float pixelsPerUnit = 1.f;   // glyph pixels per layout unit (canvas scale)
};

// Lays styled runs out in lines from the top-left of a box of the given width, splitting runs
// where the face changes (fallback glyphs) and wrapping at spaces (or anywhere in a word that
// does not fit alone).
TextLayout LayoutText(const std::vector<StyledRun>& runs, const Font& font, const TextLayoutSettings& settings);

}  // namespace engine
