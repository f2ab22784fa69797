/*
 * Lays out marked-up text in its rectangle and hands the render context one text run at a time.
 * Preferred sizes and drawing share Layout, so both follow the same font, style and spacing rules.
 * They differ in pixels per unit: measuring uses the root canvas scale, drawing the length of the
 * transformed x axis.
 */
#include "engine/render/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetField.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderContext.h"

namespace engine {

const std::shared_ptr<Font>& Text::activeFont() const {
    if (font) return font;
    // Looked up on first need and then kept; a null result is not remembered, so the next call
    // asks again. Callers must still expect null.
    if (!fallbackFont) fallbackFont = Font::Default();
    return fallbackFont;
}

float Text::CanvasScale() const {
    Canvas* c = canvas();
    return c ? c->rootCanvas()->scaleFactor() : 1.f;
}

TextLayout Text::Layout(float ppu, bool wrapped) const {
    const auto& f = activeFont();
    if (!f) return {};
    TextStyle base;
    base.color = color;
    base.size = fontSize;
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    TextLayoutSettings settings;
    RectTransform* rt = rectTransform();
    settings.width = rt ? rt->rect().width : 0.f;
    settings.wrap = wrapped && horizontalOverflow == HorizontalWrapMode::Wrap;
    settings.lineSpacing = lineSpacing;
    settings.pixelsPerUnit = ppu;
    return LayoutText(ParseRichText(text, base, supportRichText), *f, settings);
}

float Text::preferredWidth() const { return Layout(CanvasScale(), false).width; }
float Text::preferredHeight() const { return Layout(CanvasScale(), true).height; }

void Text::Populate(RenderContext& ctx, const Affine& local) {
    RectTransform* rt = rectTransform();
    const auto& f = activeFont();
    if (!rt || !f || text.empty()) return;
    Affine m = ctx.toScreen * local;
    float ppu = m.x.magnitude();
    if (ppu <= 0) return;
    Rect r = rt->rect();
    TextLayout layout = Layout(ppu, true);
    // The arithmetic relies on the anchors being numbered row by row, three to a row from the top
    // left: 4 gives column 1 and row 1, the centre.
    int a = static_cast<int>(alignment);
    int column = a % 3, row = a / 3;
    // Measured downwards from the top edge: a layout 20 high in a box 100 high starts 40 down in
    // the middle row. Text taller than the box gives a negative offset and rises above the top.
    float offsetY = row == 0 ? 0.f : row == 1 ? (r.height - layout.height) * 0.5f : r.height - layout.height;
    for (auto& run : layout.runs) {
        float lineWidth = run.line < static_cast<int>(layout.lineWidths.size()) ? layout.lineWidths[run.line] : layout.width;
        float offsetX = column == 0 ? 0.f : column == 1 ? (r.width - lineWidth) * 0.5f : r.width - lineWidth;
        Rect box{r.x + offsetX + run.x, r.yMax() - offsetY + run.y, run.width, run.height};
        // Drops whole runs instead of cutting them; with the bottom at 0, a run at -0.4 stays and
        // one at -0.6 goes.
        if (verticalOverflow == VerticalWrapMode::Truncate && box.y < r.y - 0.5f) continue;  // lines past the bottom
        Color c = run.style.color;
        // The graphic's tint (button states, fades) applies to every run.
        Color t = currentTint();
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
        // Size 20 at 2 pixels per unit asks for 40-pixel glyphs; tiny scales still ask for at
        // least 1.
        int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(run.style.size) * ppu)));
        // The run holds a plain pointer, so shared ownership is recovered from the font itself; a
        // font without a shared owner is replaced by the active face.
        std::shared_ptr<const Font> face = run.font ? run.font->weak_from_this().lock() : nullptr;
        if (!face) face = f;
        ctx.TextRun(local, box, run.text, face, px, run.style.bold, run.style.italic, c);
    }
}

void Text::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("text", text);
    r.Field("font", font);
    r.Field("fontSize", fontSize);
    r.Field("fontStyle", fontStyle);
    r.Field("alignment", alignment);
    r.Field("supportRichText", supportRichText);
    r.Field("horizontalOverflow", horizontalOverflow);
    r.Field("verticalOverflow", verticalOverflow);
    r.Field("lineSpacing", lineSpacing);
}

}  // namespace engine
